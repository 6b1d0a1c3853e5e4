// Carrying out a mission: the agent goes against the target, the defending agents of the target's
// side stand against him, a success value is drawn around the chance of his strength against
// theirs and the target leader's, the mission's handler acts, and the agent earns experience and
// dies or travels home. Persons are named by id and looked up each time: a mission kills persons,
// and no pointer to a dead one's lists is kept across a handler.
#include "nations/Job.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonEditions.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

#include <algorithm>
#include <vector>

namespace
{
// The agent travels home to his own castle rather than to his nation's capital (set at start-up).
constexpr DWORD FLAG_AGENT_RETURNS_TO_OWN_CASTLE = 0x1000000;
constexpr int32_t KILL_CAUSE_MISSION_AGENT = 10;
constexpr int32_t DEFENDER_STAT_THRESHOLD = 90;
constexpr double SUCCESS_SIGMA = 0.15;
// The strength that stands against an agent when neither defenders nor a leader do.
constexpr double LONE_TARGET_STRENGTH = 25.0;
constexpr int32_t EXPERIENCE_PER_SKILL_POINT = 100;

bool IsAssassination(DWORD dwType)
{
    return (dwType & (NINJA_ACTION_CASTLE_ASSASSINATION | NINJA_ACTION_ARMY_ASSASSINATION)) != 0;
}

// A side is led by its best person for the mission: the best fighter for a killing, the cleverest
// for everything else; the first listed wins a tie.
CPerson* FindBestOfSide(const CCampaignData& campaign, const CIntList& ids, DWORD dwType)
{
    CPerson* pBest = nullptr;
    int32_t nBest = 0;
    for (int32_t nID : ids)
    {
        CPerson* pPerson = campaign.FindPerson(nID);
        if (!pPerson)
            continue;
        const int32_t nValue =
            IsAssassination(dwType) ? pPerson->GetCombatSkill(false) : pPerson->GetIntelligence(false);
        if (!pBest || nValue > nBest)
        {
            pBest = pPerson;
            nBest = nValue;
        }
    }
    return pBest;
}
} // namespace

CPerson* CJob::FindAgent() const
{
    return m_pCampaignData ? m_pCampaignData->FindPerson(m_nAgentID) : nullptr;
}

CCastle* CJob::FindTargetCastle() const
{
    return m_pCampaignData ? m_pCampaignData->FindCastle(m_nTargetID) : nullptr;
}

CWorldArmy* CJob::FindTargetArmy() const
{
    return m_pCampaignData ? m_pCampaignData->FindWorldArmy(m_nTargetID) : nullptr;
}

int32_t CJob::GetTargetNationID() const
{
    if (m_nTargetID == -1 || !m_pCampaignData)
        return -1;
    if ((m_dwMissionType & NINJA_ACTION_CASTLE_MISSION) != 0)
    {
        const CCastle* pCastle = FindTargetCastle();
        return pCastle ? pCastle->GetNationID() : -1;
    }
    if ((m_dwMissionType & NINJA_ACTION_ARMY_MISSION) != 0)
    {
        const CWorldArmy* pArmy = FindTargetArmy();
        return pArmy ? pArmy->GetNationID() : -1;
    }
    return -1;
}

void CJob::ExecuteMission()
{
    if (!m_pCampaignData)
        return;
    m_listAttackerIDs.Add(m_nAgentID);
    CCastle* pTargetCastle = nullptr;
    CWorldArmy* pTargetArmy = nullptr;
    CCastle* pDefendersCapital = nullptr;
    if ((m_dwMissionType & NINJA_ACTION_CASTLE_MISSION) != 0)
    {
        pTargetCastle = FindTargetCastle();
        if (!pTargetCastle)
        {
            LOG_Message(100, "CJob::ExecuteMission(): bad pTargetCastle pointer\n");
            return;
        }
        if (const CNation* pNation = m_pCampaignData->FindNation(pTargetCastle->GetNationID()))
            pDefendersCapital = pNation->GetCapital();
    }
    else if ((m_dwMissionType & NINJA_ACTION_ARMY_MISSION) != 0)
    {
        pTargetArmy = FindTargetArmy();
        if (!pTargetArmy)
        {
            LOG_Message(100, "CJob::ExecuteMission(): bad pTargetArmy pointer\n");
            return;
        }
        if (const CNation* pNation = m_pCampaignData->FindNation(pTargetArmy->GetNationID()))
            pDefendersCapital = pNation->GetCapital();
    }
    CollectDefenders(pTargetCastle, pTargetArmy, pDefendersCapital);
    // Where the agent sets off home from; taken now, as a killing may break up the target army.
    const CPoint2i ptArmy = pTargetArmy ? pTargetArmy->GetPosition(true) : CPoint2i();
    m_dSuccessValue = DrawSuccessValue(m_listAttackerIDs, m_listDefenderIDs);
    m_dwResultType = ComputeResultType(m_dSuccessValue);
    CallHandler();
    const CDate now = m_pCampaignData->GetCurrentDate();
    m_dateExecuted.SetMonth(now.GetMonth());
    m_dateExecuted.SetYear(now.GetYear());
    if (!PERSON_IsMessengerEdition())
        KillDefendingNinjas();
    BuildListOfDialogues();

    CPoint2i ptFrom;
    if (pTargetCastle)
        ptFrom = pTargetCastle->GetMapPoint();
    else if (pTargetArmy)
        ptFrom = ptArmy;
    else
    {
        LOG_Message(100, "m_dwMissionType & NINJA_ACTION_ARMY_MISSION == false && m_dwMissionType & "
                         "NINJA_ACTION_CASTLE_MISSION == false.. bad!\n");
        const CPerson* pAgent = FindAgent();
        const CNation* pNation = pAgent ? pAgent->GetNation() : nullptr;
        if (const CCastle* pCapital = pNation ? pNation->GetCapital() : nullptr)
            ptFrom = pCapital->GetMapPoint();
    }
    CPerson* pAgent = FindAgent();
    GrantExperience(pAgent);
    SendAgentHome(pAgent, ptFrom);
}

void CJob::CollectDefenders(CCastle* pTargetCastle, CWorldArmy* pTargetArmy, CCastle* pDefendersCapital)
{
    CPersonList defenders;
    if (PERSON_IsMessengerEdition() && pTargetArmy)
        defenders.Append(&pTargetArmy->m_Officers);
    else if (PERSON_IsMessengerEdition() && pTargetCastle)
        pTargetCastle->CollectPersons(defenders, true, true, -1, true, false, true);
    else if (pDefendersCapital)
        pDefendersCapital->CollectPersons(defenders, true, true, -1, true, false, true);
    for (const CPerson* pPerson : defenders)
        if (pPerson && pPerson->IsNinja() && pPerson->HasStatAbove(DEFENDER_STAT_THRESHOLD))
            m_listDefenderIDs.Add(pPerson->GetID());
}

void CJob::CallHandler()
{
    const DWORD t = m_dwMissionType;
    const int32_t nResult = m_dwResultType;
    if ((t & NINJA_ACTION_CASTLE_SPY) != 0)
        HandleCastleMissionSpy(nResult);
    else if ((t & NINJA_ACTION_CASTLE_DAMAGE) != 0)
        HandleCastleMissionDamage(nResult);
    else if ((t & NINJA_ACTION_CASTLE_RUMOUR) != 0)
        HandleCastleMissionRumour(nResult);
    else if ((t & NINJA_ACTION_CASTLE_INTERFERE) != 0)
        HandleCastleMissionInterfere(nResult);
    else if ((t & (0x400 | 0x4)) != 0)
        return;
    else if ((t & NINJA_ACTION_ARMY_DELAY) != 0)
        HandleArmyMissionDelay(nResult);
    else if ((t & NINJA_ACTION_ARMY_FALSE_NEWS) != 0)
        HandleArmyMissionFalseNews(nResult);
    else if ((t & 0x80) != 0)
        return;
    else if ((t & NINJA_ACTION_ARMY_BURN_SUPPLIES) != 0)
        HandleArmyMissionBurnSupplies(nResult);
    else if ((t & NINJA_ACTION_ARMY_ASSASSINATION) != 0)
        HandleArmyMissionAssassination(nResult);
    else if ((t & NINJA_ACTION_CASTLE_ASSASSINATION) != 0)
        HandleCastleMissionAssassination(nResult);
    else if ((t & NINJA_ACTION_CASTLE_CORRUPTION) != 0)
        HandleCastleMissionCorruption(nResult);
}

double CJob::GetSideStrength(const CIntList& ids, bool bDefender) const
{
    const CPerson* pBest = FindBestOfSide(*m_pCampaignData, ids, m_dwMissionType);
    if (!pBest)
        return 0.0;
    double dStrength = 0.0;
    if (IsAssassination(m_dwMissionType))
        dStrength = pBest->GetCombatSkill(true) + pBest->GetIntelligence(true);
    else if ((m_dwMissionType & NINJA_ACTION_CASTLE_CORRUPTION) != 0)
        // Age makes an agent less able to corrupt and a defender harder to corrupt.
        dStrength = bDefender ? pBest->GetIntelligence(true) + pBest->GetAge()
                              : pBest->GetIntelligence(true) + 70 - pBest->GetAge();
    else
        dStrength = pBest->GetIntelligence(true);
    // The best person's earlier missions count for his side.
    for (int32_t nJobID : pBest->m_lstJobs)
        if (nJobID != m_nID)
            if (const CJob* pJob = m_pCampaignData->m_JobList.FindByID(nJobID))
                dStrength += pJob->m_nExperienceGained;
    return dStrength;
}

int32_t CJob::GetTargetLeaderStrength() const
{
    if ((m_dwMissionType & NINJA_ACTION_CASTLE_MISSION) != 0)
    {
        const CCastle* pCastle = FindTargetCastle();
        if (!pCastle)
            return 0;
        const CPerson* pLeader = pCastle->GetGovernor();
        if (pCastle->IsCapital())
        {
            const CNation* pNation = pCastle->GetNation();
            pLeader = pNation ? pNation->GetRuler(false) : nullptr;
        }
        return pLeader ? pLeader->m_nPoliticalSkill : 0;
    }
    const CWorldArmy* pArmy = FindTargetArmy();
    const CPerson* pCommander = pArmy ? pArmy->GetCommander() : nullptr;
    return pCommander ? pCommander->GetLeadership(true) : 0;
}

double CJob::ComputeBaseChance(const CIntList& attackerIDs, const CIntList& defenderIDs) const
{
    if ((m_dwMissionType & (NINJA_ACTION_CASTLE_MISSION | NINJA_ACTION_ARMY_MISSION)) == 0 || !m_pCampaignData)
        return -1.0;
    const double a = GetSideStrength(attackerIDs, false);
    double d = GetSideStrength(defenderIDs, true) + GetTargetLeaderStrength();
    if (d == 0.0)
        d = LONE_TARGET_STRENGTH;
    // Nothing against nothing: the agent has no chance rather than an undefined one.
    return a + d == 0.0 ? 0.0 : a / (a + d);
}

double CJob::DrawSuccessValue(const CIntList& attackerIDs, const CIntList& defenderIDs) const
{
    const double dChance = ComputeBaseChance(attackerIDs, defenderIDs);
    const double x = MATH_RandomGaussian(dChance, SUCCESS_SIGMA, 0, __FILE__, __LINE__, true, 0.0, 2.0);
    return x > 1.0 ? 2.0 - x : x;
}

int32_t CJob::ComputeResultType(double dSuccessValue) const
{
    double y = dSuccessValue;
    if (const CPerson* pAgent = FindAgent())
    {
        const int32_t nAbilities = pAgent->GetAbilityFlags();
        if ((nAbilities & 0x800) != 0 && (m_dwMissionType & 0x210) != 0)
            y += 0.2;
        if ((nAbilities & 0x2000) != 0 && (m_dwMissionType & 0xC0F) != 0)
            y += 0.2;
        if ((nAbilities & 0x4000) != 0 && (m_dwMissionType & 0x1E0) != 0)
            y += 0.2;
        if ((m_dwMissionType & NINJA_ACTION_CASTLE_CORRUPTION) != 0)
            y += (nAbilities & 0x800) != 0 ? 0.7 : pAgent->m_nCharisma / 500.0;
    }
    if (y >= 0.95)
        return JOB_RESULTS_GREAT_SUCCESS;
    if (y < 0.2)
        return JOB_RESULTS_FAILURE_CAUGHT;
    if (y < 0.45)
        return JOB_RESULTS_FAILURE;
    if (y < 0.55)
        return JOB_RESULTS_SUCCESS_CAUGHT;
    return JOB_RESULTS_SUCCESS;
}

int32_t CJob::ComputeExperienceGained() const
{
    const int32_t nPct = MATH_Round(m_dSuccessValue * 100.0);
    const int32_t nResult = GetResultKind();
    double dFactor = -1.0;
    switch (m_dwMissionType)
    {
    case NINJA_ACTION_CASTLE_SPY:
    case NINJA_ACTION_ARMY_DELAY:
        dFactor = 0.075;
        break;
    case NINJA_ACTION_CASTLE_DAMAGE:
        dFactor = nResult == JOB_RESULTS_GREAT_SUCCESS ? 0.25 : nResult == JOB_RESULTS_SUCCESS ? 0.125 : -1.0;
        break;
    case NINJA_ACTION_CASTLE_RUMOUR:
    case NINJA_ACTION_ARMY_FALSE_NEWS:
    case NINJA_ACTION_ARMY_BURN_SUPPLIES:
    // Interfering earns what a rumour earns: an agent never loses experience by succeeding.
    case NINJA_ACTION_CASTLE_INTERFERE:
        dFactor = 0.1;
        break;
    case NINJA_ACTION_CASTLE_ASSASSINATION:
    {
        const CCastle* pCastle = FindTargetCastle();
        if (nResult == JOB_RESULTS_GREAT_SUCCESS)
            dFactor = pCastle && pCastle->IsCapital() ? 0.33333 : 0.25;
        else
            dFactor = 0.166666;
        break;
    }
    case NINJA_ACTION_CASTLE_CORRUPTION:
        dFactor = 0.5;
        break;
    case NINJA_ACTION_ARMY_ASSASSINATION:
        dFactor = 0.3;
        break;
    default:
        return -1;
    }
    return dFactor < 0.0 ? -1 : MATH_Round(nPct * dFactor);
}

void CJob::GrantExperience(CPerson* pAgent)
{
    if ((GetResultKind() & JOB_MISSION_SUCCEEDED) == 0 || m_bAttackingNinjaKilled)
        return;
    m_nExperienceGained = ComputeExperienceGained();
    if (!pAgent || !pAgent->m_bAlive)
        return;
    pAgent->m_nNinjaExperience += m_nExperienceGained;
    while (pAgent->m_nNinjaExperience > EXPERIENCE_PER_SKILL_POINT)
    {
        pAgent->SetCombatSkill(pAgent->m_nCombatSkill + 1);
        pAgent->m_nNinjaExperience -= EXPERIENCE_PER_SKILL_POINT;
    }
}

void CJob::SendAgentHome(CPerson* pAgent, const CPoint2i& ptFrom)
{
    // An agent whose id names nobody has no fate to meet: the job stays a record.
    if (!pAgent)
        return;
    if (m_bAttackingNinjaKilled)
    {
        LOG_Message(25, "ninja killed\n");
        if (pAgent->m_bAlive)
            pAgent->Kill(KILL_CAUSE_MISSION_AGENT, -1, true);
        return;
    }
    LOG_Message(25, "ninja not killed; transfer him back to capital\n");
    CCastle* pHome = pAgent->GetCastle();
    CCastle* pDestination = pHome;
    if ((g_dwEditionFlags & FLAG_AGENT_RETURNS_TO_OWN_CASTLE) == 0)
    {
        const CNation* pNation = pAgent->GetNation();
        pDestination = pNation ? pNation->GetCapital() : nullptr;
    }
    CCastle* pFrom = pHome ? pHome : pDestination;
    if (!pDestination || !pFrom || !pAgent->m_bAlive)
        return;
    const int32_t nJob = pAgent->m_dwJob;
    pFrom->TransferPerson(pAgent, pDestination, ptFrom, true, false);
    pAgent->m_dwJob = nJob;
    // The transfer made him a general for the journey; back in his own job he is no general of the
    // castle (a general list holds generals only, as a saved game reads it back).
    if (nJob != PERSON_JOB_GENERAL)
        pDestination->m_GeneralList.Remove(pAgent, false);
    pAgent->MarkChanged();
}

void CJob::ApplyCaughtRule(int32_t nResult)
{
    if ((nResult & JOB_RESULTS_CAUGHT) != 0 && !PERSON_IsMessengerEdition())
        m_bAttackingNinjaKilled = true;
}
