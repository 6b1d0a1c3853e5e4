// A computer nation's mission planning: it picks agents at one of its castles and sends each
// against the castles and armies of the nation it aims at: the armies that threaten its weak
// castles or the enemy's strongest, the enemy castles its own armies stand before, and the castle
// of the enemy's least loyal governor. Agents are held by id while missions kill and move persons.
#include "nations/Nation.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "nations/Job.h"
#include "persons/Person.h"
#include "persons/PersonEditions.h"

#include "foundation/Log.h"
#include "foundation/RandStream.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace
{
// An army this near a castle (in move time) stands before it.
constexpr int32_t NEAR_CASTLE_MOVE_TIME = 2 * 900;
constexpr int32_t NEAR_RELATIONS = 0x5f;
constexpr int32_t STRONG_FIGHTER = 80;
constexpr int32_t KEPT_FIGHTER = 90;
constexpr int32_t MIN_AGENT_INTELLIGENCE = 60;
constexpr int32_t STRONG_FIGHTERS_TO_SPARE = 3;
constexpr DWORD POLICY_BOLD_MISSIONS = 0x100 | 0x80000;
constexpr int32_t NINJA_CATEGORY = 0x2000;

int32_t DrawForMission(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

// What one attempt found: a mission and its target, or a reason to put the agent back.
struct SMissionChoice
{
    DWORD dwType = 0;
    int32_t nTargetID = -1;
    bool bPutBack = false;
};

class CMissionPlanner
{
public:
    CMissionPlanner(CNation& nation, CCampaignData& campaign, const CNation& enemy)
        : m_Nation(nation), m_Campaign(campaign), m_Enemy(enemy)
    {
    }

    SMissionChoice Choose()
    {
        const int32_t r = DrawForMission(1, 100);
        if (r <= 32)
            return ChooseArmyMission();
        if (r <= 65)
            return ChooseCastleNearOurArmies();
        const int32_t r5 = DrawForMission(1, 100);
        if (r5 < 70)
            return {};
        if (r5 < 90)
            return ChooseRumourAgainstDisloyalGovernor();
        if (PERSON_IsMessengerEdition())
            return {};
        return ChooseAssassinationTarget();
    }

private:
    void CollectArmiesNear(const CCastle& castle, std::vector<CWorldArmy*>& out) const
    {
        CWorldArmyList near;
        m_Campaign.CollectArmiesInRange(castle.GetNationID(), NEAR_RELATIONS, NEAR_CASTLE_MOVE_TIME,
                                        castle.GetMapPoint(), near);
        for (CWorldArmy* pArmy : near)
            out.push_back(pArmy);
    }

    std::vector<CCastle*> CastlesOf(int32_t nNationID) const
    {
        std::vector<CCastle*> castles;
        for (CCastle* pCastle : m_Campaign.GetCastleList())
            if (pCastle && pCastle->GetNationID() == nNationID)
                castles.push_back(pCastle);
        return castles;
    }

    SMissionChoice ChooseArmyMission()
    {
        CWorldArmy* pTarget = nullptr;
        if (DrawForMission(1, 100) <= 50)
        {
            // The enemy armies before our castles that are too weak to face them.
            const CPerson* pRuler = m_Nation.GetRulerNoCheck();
            const double g = pRuler ? pRuler->GetAggressiveness() : 0.5;
            std::vector<CWorldArmy*> candidates;
            for (CCastle* pCastle : CastlesOf(m_Nation.GetID()))
            {
                if (pCastle->GetStrengthRatio(2, nullptr, nullptr) >= 2.0 - 2.0 * g)
                    continue;
                std::vector<CWorldArmy*> near;
                CollectArmiesNear(*pCastle, near);
                for (CWorldArmy* pArmy : near)
                    if (pArmy->GetNationID() == m_Enemy.GetID())
                        candidates.push_back(pArmy);
            }
            if (candidates.empty())
                return {0, -1, true};
            pTarget = candidates[static_cast<size_t>(DrawForMission(1, static_cast<int32_t>(candidates.size())) - 1)];
        }
        else
        {
            // The enemy's strongest army; the first listed among equals.
            int32_t nBest = -1;
            for (CWorldArmy* pArmy : m_Campaign.m_WorldArmyList)
            {
                if (!pArmy || pArmy->GetNationID() != m_Enemy.GetID())
                    continue;
                const int32_t nStrength = pArmy->GetStrength(true, true);
                if (!pTarget || nStrength > nBest)
                {
                    pTarget = pArmy;
                    nBest = nStrength;
                }
            }
            if (!pTarget)
                return {};
        }
        return {ChooseArmyMissionType(*pTarget), pTarget->m_nArmyID, false};
    }

    DWORD ChooseArmyMissionType(const CWorldArmy& army) const
    {
        const int32_t r = DrawForMission(1, 100);
        if (PERSON_IsMessengerEdition())
            return r <= 45   ? NINJA_ACTION_ARMY_DELAY
                   : r <= 70 ? NINJA_ACTION_ARMY_FALSE_NEWS
                             : NINJA_ACTION_ARMY_BURN_SUPPLIES;
        if (r <= 25)
            return NINJA_ACTION_ARMY_DELAY;
        if (r <= 50)
            return NINJA_ACTION_ARMY_FALSE_NEWS;
        if (r > 75)
            return NINJA_ACTION_ARMY_BURN_SUPPLIES;
        // The player's ruler leading his own army is spared a killing the player could not answer.
        const CPerson* pCommander = army.GetCommander();
        const bool bPlayerRuler =
            pCommander && pCommander->IsRuler() && army.GetNationID() == m_Campaign.GetPlayerNationID();
        return bPlayerRuler ? NINJA_ACTION_ARMY_BURN_SUPPLIES : NINJA_ACTION_ARMY_ASSASSINATION;
    }

    SMissionChoice ChooseCastleNearOurArmies()
    {
        // A castle is listed once for every army of ours before it: more armies, likelier chosen.
        std::vector<CCastle*> entries;
        for (CCastle* pCastle : CastlesOf(m_Enemy.GetID()))
        {
            std::vector<CWorldArmy*> near;
            CollectArmiesNear(*pCastle, near);
            for (CWorldArmy* pArmy : near)
                if (pArmy->GetNationID() == m_Nation.GetID())
                    entries.push_back(pCastle);
        }
        if (entries.empty())
            return {0, -1, true};
        CCastle* pCastle = entries[static_cast<size_t>(DrawForMission(1, static_cast<int32_t>(entries.size())) - 1)];
        const int32_t r = DrawForMission(1, 100);
        DWORD dwType = NINJA_ACTION_CASTLE_RUMOUR;
        if (PERSON_IsMessengerEdition())
            dwType = r <= 50 ? NINJA_ACTION_CASTLE_DAMAGE : NINJA_ACTION_CASTLE_RUMOUR;
        else if (r <= 33)
            dwType = NINJA_ACTION_CASTLE_DAMAGE;
        else if (r <= 66 && !pCastle->IsCapital())
            dwType = NINJA_ACTION_CASTLE_ASSASSINATION;
        return {dwType, pCastle->m_nCastleID, false};
    }

    SMissionChoice ChooseRumourAgainstDisloyalGovernor()
    {
        CPersonList governors;
        for (CCastle* pCastle : CastlesOf(m_Enemy.GetID()))
            if (CPerson* pGovernor = pCastle->GetGovernor())
                governors.Add(pGovernor);
        governors.SortByLoyaltyAsc();
        const CPerson* pLeast = governors.GetCount() > 0 ? *governors.begin() : nullptr;
        const CCastle* pCastle = pLeast ? pLeast->GetCastle() : nullptr;
        if (!pCastle)
            return {0, -1, true};
        return {NINJA_ACTION_CASTLE_RUMOUR, pCastle->m_nCastleID, false};
    }

    SMissionChoice ChooseAssassinationTarget()
    {
        std::vector<CCastle*> castles;
        for (CCastle* pCastle : CastlesOf(m_Enemy.GetID()))
            if (!pCastle->IsCapital() && pCastle->GetGovernor())
                castles.push_back(pCastle);
        if (castles.empty())
            return {0, -1, true};
        const CCastle* pCastle =
            castles[static_cast<size_t>(DrawForMission(1, static_cast<int32_t>(castles.size())) - 1)];
        return {NINJA_ACTION_CASTLE_ASSASSINATION, pCastle->m_nCastleID, false};
    }

    CNation& m_Nation;
    CCampaignData& m_Campaign;
    const CNation& m_Enemy;
};

// The castle's living agents: persons of the agent's job whom a castle recruited, whatever
// skills they have learned.
void CollectLivingAgents(const CCastle& home, CPersonList& out)
{
    for (CPerson* pPerson : home.m_PersonList)
        if (pPerson && pPerson->m_bAlive && pPerson->GetJob() == PERSON_JOB_NINJA &&
            (pPerson->m_dwCategory & NINJA_CATEGORY) != 0)
            out.Add(pPerson);
}

// The persons of the castle who go: in the messenger editions clever persons, and the best
// fighters only when the castle has three strong ones to spare; in the others its agents.
std::deque<int32_t> ChooseAgents(CCastle& home)
{
    CPersonList candidates;
    const bool bMessenger = PERSON_IsMessengerEdition();
    if (bMessenger)
        home.SelectGeneralsForArmy(&candidates, true, -1, false, false, 0, nullptr);
    else
        CollectLivingAgents(home, candidates);
    int32_t nStrong = 0;
    for (const CPerson* pPerson : candidates)
        if (pPerson && pPerson->m_nAwayState == 0 && pPerson->GetCombatSkill(true) > STRONG_FIGHTER)
            ++nStrong;
    std::deque<int32_t> agents;
    for (const CPerson* pPerson : candidates)
    {
        if (!pPerson || pPerson->m_nAwayState != 0)
            continue;
        if (bMessenger && (pPerson->GetIntelligence(true) < MIN_AGENT_INTELLIGENCE ||
                           (pPerson->GetCombatSkill(true) > KEPT_FIGHTER && nStrong < STRONG_FIGHTERS_TO_SPARE)))
            continue;
        agents.push_back(pPerson->GetID());
    }
    return agents;
}
} // namespace

CJob* CNation::AI_HandleNinjaMissions(int32_t nCastleID)
{
    auto* pCampaign = dynamic_cast<CCampaignData*>(m_pCampaignData);
    const int32_t nEnemyID = m_Intelligence.m_nTargetEnemyID;
    const CNation* pEnemy = pCampaign && nEnemyID != -1 ? pCampaign->FindNation(nEnemyID) : nullptr;
    CCastle* pHome = nullptr;
    if (pCampaign)
        pHome = pCampaign->FindCastleOfNation(nCastleID == -1 ? m_nCapitalID : nCastleID, m_nID);
    if (!pEnemy || !pHome)
        return nullptr;
    std::deque<int32_t> agents = ChooseAgents(*pHome);
    int32_t nLiving = 0;
    for (int32_t nID : agents)
        if (const CPerson* pAgent = pCampaign->FindPerson(nID); pAgent && pAgent->m_bAlive)
            ++nLiving;
    const double dShare = (m_dwPolicyFlags & POLICY_BOLD_MISSIONS) != 0 ? 0.6 : 0.4;
    int32_t nBudget = static_cast<int32_t>(nLiving * dShare);
    if (nBudget == 0 || agents.empty())
        return nullptr;
    const int32_t nMaxAttempts = 10 * nBudget;
    CMissionPlanner planner(*this, *pCampaign, *pEnemy);
    for (int32_t nAttempt = 0; nBudget > 0 && nAttempt < nMaxAttempts && !agents.empty(); ++nAttempt)
    {
        const int32_t nAgentID = agents.front();
        agents.pop_front();
        const SMissionChoice choice = planner.Choose();
        if (choice.bPutBack)
            agents.push_back(nAgentID);
        CPerson* pAgent = pCampaign->FindPerson(nAgentID);
        if (choice.dwType == 0 || !pAgent || !pAgent->m_bAlive || !CanCapitalAfford(choice.dwType))
            continue;
        CJob* pJob = SendAgentOnMission(*pAgent, choice.dwType, choice.nTargetID);
        --nBudget;
        if (nEnemyID == pCampaign->GetPlayerNationID())
            return pJob;
    }
    return nullptr;
}

void CNation::AI_PlanMissions()
{
    m_pMissionThisTurn = nullptr;
    if (!PERSON_IsMessengerEdition())
    {
        m_pMissionThisTurn = AI_HandleNinjaMissions(-1);
        return;
    }
    // The castles are taken by id: a mission may change what the nation owns.
    CIntList castles;
    if (m_pCampaignData)
        m_pCampaignData->CollectCastleIDsOf(m_nID, castles);
    for (int32_t nCastleID : castles)
        if ((m_pMissionThisTurn = AI_HandleNinjaMissions(nCastleID)) != nullptr)
            return;
}
