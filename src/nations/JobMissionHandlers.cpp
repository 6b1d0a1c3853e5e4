// What each mission does to its target on the result drawn. Every handler looks its target up
// again by id (an earlier step may have killed or moved persons) and works on copies of the
// castle's person lists, since a killing takes the victim off those lists.
#include "nations/Job.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "persons/PersonEditions.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

#include <algorithm>
#include <map>
#include <vector>

namespace
{
// Turns the result already drawn for a mission into its effect on a castle, an army or a person,
// and settles what the job records about it. Most handlers zero m_nCost, find the target, change
// it only when the success bit is set in the result, and end in ApplyCaughtRule with the result
// they were given. m_dwResultType carries the outcome: handlers overwrite it when the target is
// gone or the mission ends otherwise than drawn. Castle damage to stocks and rumours scale with
// m_dSuccessValue through ShareOfSuccess, and further chances are drawn through
// DrawForMissionHandler.
constexpr int32_t SATISFACTION_CAUSE_CORRUPTION = 8;
constexpr int32_t POPULARITY_CAUSE_CORRUPTION = 3;
// Written to m_dwResultType by the interference, corruption and castle assassination handlers when
// the castle cannot be found; the other handlers that look up a target write JOB_RESULTS_FAILURE
// there.
constexpr int32_t HANDLER_NO_TARGET = 48;
// An exclusive bound: a person with exactly 200 rank points is left alone, one with 201 is reached
// by the rumour.
constexpr int32_t RUMOUR_RANK_POINTS = 200;

// Callers count on both ends being possible, as where they subtract 1 from the draw to index an
// array. The file and line passed on are those of this wrapper, the same for every handler.
int32_t DrawForMissionHandler(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

// A bit test rather than a comparison, so a result that carries other bits besides still counts as
// a success. Where one exact outcome matters, the handlers compare with == instead.
bool IsSuccess(int32_t nResult)
{
    return (nResult & JOB_MISSION_SUCCEEDED) != 0;
}

bool IsGreatSuccess(int32_t nResult)
{
    return (nResult & JOB_RESULTS_GREAT_SUCCESS) != 0;
}

// The amount of the success value times k, as whole points.
int32_t ShareOfSuccess(double dSuccessValue, double k)
{
    // For a success value of 0.6 and k of 0.75 this is 0.6 * 100 * 0.75 = 45 points.
    return MATH_Round(dSuccessValue * 100.0 * k);
}

// A null stock is passed over, so what GetSoldierCount returns can be handed in unchecked. The
// stock stops at 0: 30 men less 45 leaves 0, not -15.
void LowerStock(int32_t* pStock, int32_t nAmount)
{
    if (pStock)
        *pStock = std::max(0, *pStock - nAmount);
}

// The persons at home in the castle, as the mission finds them there.
void CollectCastlePersons(const CCastle& castle, std::vector<int32_t>& ids)
{
    CPersonList persons;
    castle.CollectPersons(persons, true, true, -1, true, false, true);
    // Ids are handed on instead of pointers, so callers look each person up again and skip those
    // no longer found. The vector is appended to, not cleared first.
    for (const CPerson* pPerson : persons)
        if (pPerson)
            ids.push_back(pPerson->GetID());
}

// The first part of the order not yet destroyed; 0 when every one is down.
DWORD FirstStandingPart(DWORD dwDamage, std::initializer_list<DWORD> order)
{
    // The list gives the order of destruction: with gate 1 already down, the order gate 1, gate 2,
    // gate 3 yields gate 2.
    for (DWORD dwPart : order)
        if ((dwDamage & dwPart) == 0)
            return dwPart;
    return 0;
}

// The -1 is for a part that is no gate. The caller indexes m_anGateStates with the answer, which
// holds because it passes only a part taken from a list of the three gates, after the 0 case has
// returned.
int32_t GateIndex(DWORD dwPart)
{
    return dwPart == DAMAGE_GATE_1 ? 0 : dwPart == DAMAGE_GATE_2 ? 1 : dwPart == DAMAGE_GATE_3 ? 2 : -1;
}

// Null both when the castle belongs to no nation and when the nation gives no ruler, so callers
// must check it.
CPerson* RulerOfCapital(const CCastle& castle)
{
    const CNation* pNation = castle.GetNation();
    return pNation ? pNation->GetRuler(false) : nullptr;
}
} // namespace

void CJob::HandleCastleMissionSpy(int32_t nResult)
{
    m_nCost = 0;
    // A spy who got his report is never caught after it: the report itself is the result.
    if (nResult == JOB_RESULTS_SUCCESS_CAUGHT)
        m_dwResultType = nResult = JOB_RESULTS_SUCCESS;
    // The local result was changed along with m_dwResultType, so the rule is applied to a plain
    // success and not to the caught one.
    ApplyCaughtRule(nResult);
}

// The edition decides what is hit. EDITION_CIRN loses gates only, EDITION_BEXA gates or towers,
// EDITION_DOLV gates on a lesser success and gates or towers on a great one, and the remaining
// editions lose soldiers or supplies from the castle's stock. The job's m_dwDamageFlags notes what
// this mission hit.
void CJob::HandleCastleMissionDamage(int32_t nResult)
{
    m_nCost = 0;
    CCastle* pCastle = FindTargetCastle();
    if (!pCastle)
    {
        LOG_Message(100, "CJob::HandleCastleMissionDamage(): bad pTargetCastle pointer\n");
        m_dwResultType = JOB_RESULTS_FAILURE;
        return;
    }
    if (IsSuccess(nResult))
    {
        const EEdition edition = GAME_GetEdition();
        const bool bGreat = nResult == JOB_RESULTS_GREAT_SUCCESS;
        SCastleSabotage& sabotage = pCastle->m_Sabotage;
        if (edition == EDITION_CIRN || (edition == EDITION_DOLV && !bGreat))
        {
            DrawForMissionHandler(1, 5);
            const DWORD dwGate =
                FirstStandingPart(sabotage.m_dwDamageFlags, {DAMAGE_GATE_1, DAMAGE_GATE_2, DAMAGE_GATE_3});
            // With all three gates down nothing is left to destroy: the handler ends here with
            // castle and result type untouched, before ApplyCaughtRule.
            if (dwGate == 0)
                return;
            m_dwDamageFlags |= dwGate;
            // The castle's flags add up over missions, and FirstStandingPart reads them to move on
            // to the next gate. Assigning instead of or-ing would make gates felled earlier count
            // as standing again.
            sabotage.m_dwDamageFlags |= dwGate;
            sabotage.m_anGateStates[GateIndex(dwGate)] = CASTLE_GATE_DESTROYED;
            sabotage.m_dwSabotageFlags |= CASTLE_SABOTAGED;
            sabotage.m_nSaboteurID = m_nAgentID;
        }
        else if (edition == EDITION_BEXA || edition == EDITION_DOLV)
        {
            // Draws of 1 to 3 try the gates first, 4 and 5 the towers. Each list ends with the
            // other kind, so a castle without gates still loses a tower on a draw of 2, and 0
            // comes back only when all six parts are down.
            const DWORD dwPart =
                DrawForMissionHandler(1, 5) <= 3
                    ? FirstStandingPart(sabotage.m_dwDamageFlags, {DAMAGE_GATE_1, DAMAGE_GATE_2, DAMAGE_GATE_3,
                                                                   DAMAGE_TOWER_1, DAMAGE_TOWER_2, DAMAGE_TOWER_3})
                    : FirstStandingPart(sabotage.m_dwDamageFlags, {DAMAGE_TOWER_1, DAMAGE_TOWER_2, DAMAGE_TOWER_3,
                                                                   DAMAGE_GATE_1, DAMAGE_GATE_2, DAMAGE_GATE_3});
            if (dwPart == 0)
                return;
            m_dwDamageFlags |= dwPart;
            sabotage.m_dwDamageFlags |= dwPart;
        }
        else if (bGreat)
        {
            // An even choice between two stocks with different rates: at a success value of 0.8
            // the first branch takes 40 men, the second 60.
            if (DrawForMissionHandler(1, 4) <= 2)
            {
                m_dwDamageFlags = DAMAGE_INVENTORY_RIFLEMEN;
                LowerStock(pCastle->m_Resource.GetSoldierCount(6), ShareOfSuccess(m_dSuccessValue, 0.5));
            }
            else
            {
                m_dwDamageFlags = DAMAGE_INVENTORY_CAVALRY;
                LowerStock(pCastle->m_Resource.GetSoldierCount(2), ShareOfSuccess(m_dSuccessValue, 0.75));
            }
        }
        else
        {
            // Supplies, heavy infantry, light infantry, archers.
            constexpr DWORD adwParts[4] = {DAMAGE_INVENTORY_SUPPLIES, DAMAGE_INVENTORY_HEAVY_INFANTRY,
                                           DAMAGE_INVENTORY_LIGHT_INFANTRY, DAMAGE_INVENTORY_ARCHERS};
            // Runs parallel to adwParts and holds the argument for GetSoldierCount. The -1 belongs
            // to supplies, a plain field that the n == 0 case below takes by address, so it is
            // never passed on.
            constexpr int32_t anDivisionTypes[4] = {-1, 1, 0, 3};
            // The draw counts from 1 and the arrays from 0: a draw of 3 gives n = 2, the light
            // infantry flag with division type 0.
            const int32_t n = DrawForMissionHandler(1, 4) - 1;
            m_dwDamageFlags = adwParts[n];
            int32_t* pStock =
                n == 0 ? &pCastle->m_Resource.m_nSupplies : pCastle->m_Resource.GetSoldierCount(anDivisionTypes[n]);
            LowerStock(pStock, ShareOfSuccess(m_dSuccessValue, 0.75));
        }
    }
    ApplyCaughtRule(nResult);
}

void CJob::HandleCastleMissionRumour(int32_t nResult)
{
    m_nCost = 0;
    if (IsSuccess(nResult))
    {
        CCastle* pCastle = FindTargetCastle();
        if (!pCastle)
        {
            LOG_Message(100, "CJob::HandleCastleMissionRumour(): bad pTargetCastle pointer\n");
            m_dwResultType = JOB_RESULTS_FAILURE;
            return;
        }
        const double dFactor = IsGreatSuccess(nResult) ? 0.4 : 0.25;
        std::vector<int32_t> ids;
        CollectCastlePersons(*pCastle, ids);
        for (int32_t nID : ids)
        {
            // The amount is the same for each person reached. With a success value of 0.8 and a
            // factor of 0.25, loyalty is adjusted by -20.
            CPerson* pPerson = m_pCampaignData->FindPerson(nID);
            if (pPerson && pPerson->m_nRankPoints > RUMOUR_RANK_POINTS)
                pPerson->AdjustLoyalty(-ShareOfSuccess(m_dSuccessValue, dFactor));
        }
    }
    ApplyCaughtRule(nResult);
}

// Sets the castle's interference level outright, so a later mission replaces an earlier level,
// even a higher one. A result that is none of the three successes leaves the level as it was.
void CJob::HandleCastleMissionInterfere(int32_t nResult)
{
    CCastle* pCastle = FindTargetCastle();
    if (!pCastle)
    {
        LOG_Message(100, "CJob::HandleCastleMissionInterfere(): pTargetCastle bad pointer\n");
        m_dwResultType = HANDLER_NO_TARGET;
        return;
    }
    if (nResult == JOB_RESULTS_GREAT_SUCCESS)
        pCastle->m_Sabotage.m_nInterferenceLevel = DrawForMissionHandler(1, 3);
    else if (nResult == JOB_RESULTS_SUCCESS || nResult == JOB_RESULTS_SUCCESS_CAUGHT)
    {
        // Weighted towards the low levels: 1 to 3 give level 1, 4 and 5 give level 2, and only 6
        // gives level 3. A great success draws the three levels evenly instead.
        const int32_t r = DrawForMissionHandler(1, 6);
        pCastle->m_Sabotage.m_nInterferenceLevel = r <= 3 ? 1 : r <= 5 ? 2 : 3;
    }
}

void CJob::HandleCastleMissionCorruption(int32_t nResult)
{
    m_nCost = 0;
    CCastle* pCastle = FindTargetCastle();
    if (!pCastle)
    {
        LOG_Message(100, "CJob::HandleCastleMissionCorruption(): pTargetCastle bad pointer\n");
        m_dwResultType = HANDLER_NO_TARGET;
        return;
    }
    if (!IsSuccess(nResult))
        return;
    LOG_Message(25, "CJob::HandleCastleMissionCorruption(): JOB_MISSION_SUCCEEDED\n");
    const bool bCapital = pCastle->IsCapital();
    CPerson* pTarget = bCapital ? RulerOfCapital(*pCastle) : pCastle->GetGovernor();
    // The kind of castle, not the drawn result, decides between great and plain success. It is set
    // before the target is checked, so a missing ruler or governor can still turn it into a
    // failure.
    m_dwResultType = bCapital ? JOB_RESULTS_GREAT_SUCCESS : JOB_RESULTS_SUCCESS;
    if (!pTarget)
    {
        m_dwResultType = JOB_RESULTS_FAILURE;
        return;
    }
    if (bCapital)
    {
        pTarget->ScalePopularity(-0.9, POPULARITY_CAUSE_CORRUPTION, __FILE__, __LINE__);
        // A corrupted ruler loses the governors who hold to their honour.
        const int32_t nNationID = pCastle->GetNationID();
        for (CCastle* pOther : m_pCampaignData->GetCastleList())
        {
            // The capital is left out because its own target, the ruler, has been dealt with
            // above.
            if (!pOther || pOther->GetNationID() != nNationID || pOther->IsCapital())
                continue;
            CPerson* pGovernor = pOther->GetGovernor();
            if (pGovernor && pGovernor->m_nHonour < 95)
            {
                // Drawn anew for each governor, so their satisfaction falls by different amounts
                // from 55 to 99, while the loyalty adjustment is the same 75 for each.
                pGovernor->AdjustSatisfaction(-DrawForMissionHandler(55, 99), SATISFACTION_CAUSE_CORRUPTION);
                pGovernor->AdjustLoyalty(-75);
            }
        }
    }
    else if (pTarget->IsCastleGovernor())
    {
        // The governor who was himself the target takes fixed amounts, higher in loyalty than the
        // 75 taken from governors when their ruler is corrupted.
        pTarget->AdjustSatisfaction(-99, SATISFACTION_CAUSE_CORRUPTION);
        pTarget->AdjustLoyalty(-95);
    }
    // Draws of 11 to 100 mark the agent as killed, nine in ten, though the corruption succeeded.
    // This handler settles his fate here and does not call ApplyCaughtRule.
    if (DrawForMissionHandler(1, 100) > 10)
        m_bAttackingNinjaKilled = true;
}

// An ordinary success strikes a person drawn from the candidates. A great success goes for the
// ruler in a capital or the governor elsewhere, and turns to the candidates only where a castle
// other than the capital has no governor; a capital without a ruler yields no victim.
void CJob::HandleCastleMissionAssassination(int32_t nResult)
{
    m_nCost = 0;
    CCastle* pCastle = FindTargetCastle();
    if (!pCastle)
    {
        LOG_Message(100, "CJob::HandleCastleMissionAssassination(): pTargetCastle bad pointer\n");
        m_dwResultType = HANDLER_NO_TARGET;
        return;
    }
    if (IsSuccess(nResult))
    {
        LOG_Message(25, "CJob::HandleCastleMissionAssassination(): JOB_MISSION_SUCCEEDED\n");
        // Generals and other listed persons: neither the castle's leaders nor agents.
        std::vector<int32_t> all;
        CollectCastlePersons(*pCastle, all);
        // Filled from the front, so it stands in reverse of the castle's order: ids 4, 7, 9 become
        // 9, 7, 4, and a draw of 1 picks 9. Appending would change whom a given draw hits.
        std::vector<int32_t> candidates;
        for (int32_t nID : all)
        {
            CPerson* pPerson = m_pCampaignData->FindPerson(nID);
            if (pPerson && !pPerson->IsCastleGovernor() && !pPerson->IsRuler() &&
                pPerson->m_dwJob != PERSON_JOB_NINJA && pPerson->m_bListed)
                candidates.insert(candidates.begin(), nID);
        }
        const auto DrawCandidate = [&]() -> CPerson*
        {
            // Checked before the draw, since a range from 1 to 0 holds no number and the index
            // would have nothing to point at.
            if (candidates.empty())
                return nullptr;
            return m_pCampaignData->FindPerson(
                candidates[DrawForMissionHandler(1, static_cast<int32_t>(candidates.size())) - 1]);
        };
        CPerson* pVictim = nullptr;
        if (nResult == JOB_RESULTS_GREAT_SUCCESS)
        {
            LOG_Message(25, "CJob::HandleCastleMissionAssassination(): JOB_RESULTS_GREAT_SUCCESS\n");
            // A ruler or governor killed is reported as killed, whatever other victims the castle
            // held: the result never reads as a failure after a death.
            if (pCastle->IsCapital())
            {
                // The ruler's death is entered in the result before the attempt is made;
                // AttemptOnRuler replaces it when he survives.
                pVictim = RulerOfCapital(*pCastle);
                if (pVictim)
                    m_dwResultType = JOB_RESULTS_GREAT_SUCCESS | JOB_RESULTS_RULER_KILLED;
            }
            else if ((pVictim = pCastle->GetGovernor()) != nullptr)
                m_dwResultType = JOB_RESULTS_GREAT_SUCCESS | JOB_RESULTS_GOVERNOR_KILLED;
            else
                pVictim = DrawCandidate();
        }
        else
            pVictim = DrawCandidate();
        // A victim already dead counts as none, and this overrides a killed result set above. A
        // ruler is handed to AttemptOnRuler because he can survive; anyone else dies without a
        // further draw here.
        if (!pVictim || !pVictim->m_bAlive)
            m_dwResultType = JOB_RESULTS_FAILURE;
        else if (pVictim->IsRuler())
            AttemptOnRuler(*pVictim);
        else
            pVictim->Kill(KILL_CAUSE_ASSASSINATED, -1, true);
    }
    ApplyCaughtRule(nResult);
}

// Leaves the result type set by the caller when the ruler dies and replaces it otherwise. The
// outcome map goes from a person's id to the cause of death, and both the agent and the ruler may
// be in it.
void CJob::AttemptOnRuler(CPerson& ruler)
{
    // The agent who reached the ruler still has to get past his guards and the ruler himself.
    CPerson* pAgent = FindAgent();
    if (!pAgent)
    {
        m_dwResultType = JOB_RESULTS_FAILURE;
        return;
    }
    std::map<int32_t, int32_t> outcome;
    const int32_t nAttempt = pAgent->TryToAssassinateThisPerson(&ruler, &outcome);
    // The mission's end deals with its own agent: a caught agent is marked, not killed here.
    if (outcome.count(pAgent->GetID()) != 0)
        m_bAttackingNinjaKilled = true;
    // The agent's entry in the outcome tells a caught failure from a plain one. His mark was set
    // above this test, so it also stands when he and the ruler both fell.
    if ((nAttempt & ASSASSINATION_TARGET_KILLED) == 0)
    {
        m_dwResultType = outcome.count(pAgent->GetID()) != 0 ? JOB_RESULTS_FAILURE_CAUGHT : JOB_RESULTS_FAILURE;
        return;
    }
    // The cause noted by the attempt goes before the general one, which serves only when the ruler
    // was killed without an entry of his own.
    const auto found = outcome.find(ruler.GetID());
    ruler.Kill(found != outcome.end() ? found->second : KILL_CAUSE_ASSASSINATED, -1, true);
}

void CJob::HandleArmyMissionDelay(int32_t nResult)
{
    m_nCost = 0;
    if (IsSuccess(nResult))
    {
        CWorldArmy* pArmy = FindTargetArmy();
        if (!pArmy)
        {
            LOG_Message(100, "CJob::HandleArmyMissionDelay(): bad pTargetArmy pointer\n");
            m_dwResultType = JOB_RESULTS_FAILURE;
            return;
        }
        pArmy->m_dMovePointsLeft = 0.0;
        // Assigned, not added: a second delay on an army whose count stands at 2 brings it to 3,
        // not 5.
        pArmy->m_nDelayTurns = 3;
    }
    ApplyCaughtRule(nResult);
}

void CJob::HandleArmyMissionFalseNews(int32_t nResult)
{
    m_nCost = 0;
    if (IsSuccess(nResult))
    {
        CWorldArmy* pArmy = FindTargetArmy();
        if (!pArmy)
        {
            LOG_Message(100, "CJob::HandleArmyMissionFalseNews(): bad pTargetArmy pointer\n");
            m_dwResultType = JOB_RESULTS_FAILURE;
            return;
        }
        // The army takes no food from castles while it believes the false news.
        pArmy->m_nResupplyCooldown = 3;
        pArmy->AddMorale(-10);
    }
    ApplyCaughtRule(nResult);
}

// The effect has a fixed size, as with delay and false news: m_dSuccessValue is not read, and a
// great success does no more than a plain one.
void CJob::HandleArmyMissionBurnSupplies(int32_t nResult)
{
    m_nCost = 0;
    if (IsSuccess(nResult))
    {
        CWorldArmy* pArmy = FindTargetArmy();
        if (!pArmy)
        {
            LOG_Message(100, "CJob::HandleArmyMissionBurnSupplies(): bad pTargetArmy pointer\n");
            m_dwResultType = JOB_RESULTS_FAILURE;
            return;
        }
        pArmy->m_nSupplies = 0;
        pArmy->AddMorale(-50);
        pArmy->m_nBurnedSuppliesTurns = 2;
    }
    ApplyCaughtRule(nResult);
}

// Only a great success kills the commander. A plain success is recorded as a failure and a caught
// success as a caught failure, though ApplyCaughtRule still receives the result as drawn.
void CJob::HandleArmyMissionAssassination(int32_t nResult)
{
    m_nCost = 0;
    if (nResult == JOB_RESULTS_GREAT_SUCCESS)
    {
        CWorldArmy* pArmy = FindTargetArmy();
        CPerson* pCommander = pArmy ? pArmy->GetCommander() : nullptr;
        // The home castle is needed to take back the soldiers, so a commander without one ends the
        // mission as a failure and stays alive.
        CCastle* pHome = pCommander ? pCommander->GetCastle() : nullptr;
        if (!pArmy || !pCommander || !pHome)
        {
            LOG_Message(100, !pArmy        ? "CJob::HandleArmyMissionAssassination(): bad pTargetArmy pointer\n"
                             : !pCommander ? "CJob::HandleArmyMissionAssassination(): bad pTargetPerson pointer\n"
                                           : "CJob::HandleArmyMissionAssassination(): bad "
                                             "pTargetPersonsHomeCastle pointer\n");
            m_dwResultType = JOB_RESULTS_FAILURE;
            return;
        }
        // His soldiers but one go back to his castle's stock of their kind.
        const int32_t nType = pCommander->GetUnitType();
        // Unit types 4 and 5 return nothing to the stock. For the others 500 troops give back 499,
        // and a commander with 0 troops gives back 0 instead of taking one away.
        if (nType != 4 && nType != 5)
            if (int32_t* pStock = pHome->m_Resource.GetSoldierCount(nType))
                *pStock += std::max(0, pCommander->GetTroops() - 1);
        // Must follow the return of the soldiers: with the count already at 1, GetTroops() - 1
        // would give the castle nothing.
        pCommander->SetTroopCount(1);
        pCommander->Kill(KILL_CAUSE_ASSASSINATED, -1, true);
    }
    else if (nResult == JOB_RESULTS_SUCCESS)
        m_dwResultType = JOB_RESULTS_FAILURE;
    else if (nResult == JOB_RESULTS_SUCCESS_CAUGHT)
        m_dwResultType = JOB_RESULTS_FAILURE_CAUGHT;
    ApplyCaughtRule(nResult);
}
