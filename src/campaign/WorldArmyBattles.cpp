// What a fight does to a world army: losses of food and troops, fame and rewards for its officers
// and the nation's leaders, recruits joining its divisions, and a territory founded where it stands.
#include "campaign/WorldArmy.h"

#include "campaign/AbilityCap.h"
#include "campaign/CampaignData.h"
#include "campaign/WorldArmyCampaign.h"
#include "campaign/WorldArmySupplies.h"

#include "castles/Castle.h"
#include "castles/CastleCampaign.h"
#include "castles/CastleList.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int32_t POPULARITY_CAUSE_BATTLE = 1;
constexpr int32_t RECRUIT_MARKER_TURNS = 2;

constexpr int32_t REWARD_COUNTER_MERIT = 5;
constexpr int32_t REWARD_COUNTER_DEMERIT = 6;
constexpr int32_t MAX_STARS = 5;
constexpr int32_t MAX_LEVEL_UP_ROUNDS = 10;

void AddFame(CPerson* pPerson, int32_t nFame)
{
    if (pPerson)
        pPerson->AdjustPopularity(nFame, POPULARITY_CAUSE_BATTLE, __FILE__, __LINE__);
}
} // namespace

// The food shrinks first, by the fraction that the officers' damage also gets: 400 supplies at
// 0.25 become 300. After a hit the rest is capped at MAX_SUPPLY_TURNS of the nominal consumption,
// worked out from the army as the losses left it.
bool CWorldArmy::TakeLosses(double dFraction, int32_t nArg)
{
    m_nSupplies = MATH_Round((1.0 - dFraction) * m_nSupplies);
    // A wound that kills takes the officer out of the army, and the last one the army with him:
    // the army is looked up again by its id before it is touched.
    CCampaignData* pCampaign = m_pCampaignData;
    const int32_t nArmyID = m_nArmyID;
    // A copy, because officers who die leave m_Officers while the damage is still being dealt.
    const CPersonList officers(m_Officers);
    const bool bHit = officers.ApplyDamageToAll(dFraction, nArg);
    // Null once the campaign has deleted the army. From here on only pSelf and the locals may be
    // used, no member of this object.
    CWorldArmy* pSelf = pCampaign ? pCampaign->m_WorldArmyList.FindByID(nArmyID) : this;
    if (bHit && pSelf)
        pSelf->m_nSupplies = std::min(pSelf->m_nSupplies, MAX_SUPPLY_TURNS * pSelf->GetFoodConsumption(true));
    return bHit;
}

// d is the commander's fame and e the leaders'. With 2000 against 1000 at factor 1.0, d starts at
// 1000 / 25 = 40. A win makes it 120 and e 12: the commander gets 120, each other officer 12, the
// ruler 4 and the governor 12. The division by 25 is done in integers, so a difference below 25
// counts as 0.
void CWorldArmy::ApplyEngagementFame(int32_t nOwn, int32_t nOther, double dFactor, bool bWon)
{
    int32_t d = static_cast<int32_t>(((nOwn - nOther) / 25) * dFactor);
    int32_t e = 0;
    bool bOfficers = true;
    if (bWon)
    {
        d = std::max(3 * d, 50);
        e = d / 10;
    }
    else
    {
        // e is taken from d before d is halved below. After a defeat only a factor above 1.5 gives
        // the officers fame, and then d is at least 1: a d of -80 gives e = -16 and d = 1, of
        // which the other officers' tenth is 0.
        e = d >= 0 ? d / 20 : d / 5;
        if (dFactor > 1.5)
            d = std::max(d / 2, 1);
        else
            bOfficers = false;
    }
    CPerson* pCommander = GetCommander();
    if (bOfficers)
        for (CPerson* pOfficer : CPersonList(m_Officers))
            if (pOfficer)
                AddFame(pOfficer, pOfficer == pCommander ? d : d / 10);
    const CNation* pNation = GetNation();
    if (!pNation)
        return;
    // The commander is left out here, so one who is also ruler, minister or governor is not paid a
    // second time for his office.
    auto reward = [&](CPerson* pPerson, int32_t nFame)
    {
        if (pPerson && pPerson != pCommander)
            AddFame(pPerson, nFame);
    };
    if (m_bNationalArmy)
    {
        reward(pNation->GetRuler(false), e / 3);
        reward(pNation->GetPrimeMinister(false), e / 2);
        reward(pNation->GetMinister4(false), e);
        return;
    }
    reward(pNation->GetRuler(false), e / 3);
    if (const CCastle* pCastle = GetBaseCastle())
        reward(pCastle->GetGovernor(), e);
}

// Deals the recruits out in rounds to the officers of the type, higher job ranks first. nStep is
// what one officer may still gain, so nPercent of a full division caps his total, and recruits
// beyond that are not placed. With nFull 100, 10 percent and 15 recruits for two officers holding
// 50 each, the first round gives 7 each, and the second gives the last one to the first officer.
void CWorldArmy::AddRecruits(int32_t nType, int32_t nCount, int32_t nPercent)
{
    CPersonList candidates;
    for (CPerson* pOfficer : m_Officers)
        if (pOfficer && pOfficer->m_nUnitType == nType)
            candidates.Add(pOfficer);
    candidates.SortByJobRankDesc();
    const int32_t nFull = CCastle::GetDivisionFullStrength(nType);
    int32_t nStep = std::max(1, nFull * nPercent / 100);
    int32_t nLeft = nCount;
    bool bRan = false;
    while (candidates.GetCount() > 0 && nLeft > 0)
    {
        bRan = true;
        // An even share rounds down to 0 when there are fewer recruits than officers. It is raised
        // to 1 so that the round still places someone and the loop comes to an end.
        int32_t nGive = std::min(nStep, nLeft / candidates.GetCount());
        if (nGive < 2)
            nGive = 1;
        std::vector<CPerson*> full;
        for (CPerson* pOfficer : candidates)
        {
            if (nLeft < nGive)
                continue;
            if (pOfficer->m_nTroops + nGive < nFull)
            {
                pOfficer->SetTroopCount(pOfficer->m_nTroops + nGive);
                nLeft -= nGive;
            }
            else
            {
                // Only the missing men are taken from the pool. The floor of 0 keeps an officer
                // above full strength from adding to nLeft.
                nLeft -= std::max(nFull - pOfficer->m_nTroops, 0);
                pOfficer->SetTroopCount(nFull);
                full.push_back(pOfficer);
            }
        }
        // Filled officers are removed only after the pass, since the loop above is walking the
        // same list. With fewer candidates the next round's shares grow.
        for (CPerson* pOfficer : full)
            candidates.Remove(pOfficer, false);
        nStep -= nGive;
        if (nStep <= 0)
            break;
    }
    if (bRan)
        m_nRecruitMarker = RECRUIT_MARKER_TURNS;
}

CTerritory* CWorldArmy::FoundTerritory(int32_t nKind)
{
    const CCastle* pBase = GetBaseCastle();
    const int32_t nNationID = GetNationID();
    if (!pBase || !pBase->m_pCampaignData || nNationID == -1)
        return nullptr;
    // Everything that can be missing is looked up before CreateTerritory, so a failed call leaves
    // no half-filled territory in the campaign.
    CCastleCampaign& campaign = *pBase->m_pCampaignData;
    CCastle* pCapital = campaign.GetCastleList().FindByID(campaign.GetNationCapitalID(nNationID));
    if (!pCapital)
        return nullptr;
    CTerritory* pTerritory = campaign.CreateTerritory(-1);
    if (!pTerritory)
        return nullptr;
    // The territory names the capital as its castle and the capital lists it among its
    // developments. The two links have to agree.
    pTerritory->m_dwKindFlags |= static_cast<DWORD>(nKind);
    pTerritory->m_nCastleID = pCapital->m_nCastleID;
    pTerritory->m_nNationID = nNationID;
    pTerritory->m_ptCenter = m_ptPosition;
    pCapital->m_lstDevelopments.Add(pTerritory);
    return pTerritory;
}

void CWorldArmy::GrantBattleRewards(int32_t nStars, double, int32_t nValue, int32_t nPoints, bool bVictory, bool bShare,
                                    double dX)
{
    CPerson* pCommander = GetCommander();
    if (GAME_GetEdition() == EDITION_YARV)
    {
        if (pCommander && nPoints != 0)
        {
            pCommander->GetReward().m_anCounters[REWARD_COUNTER_MERIT] += static_cast<int32_t>(nPoints * dX * 0.1);
            // A scratch record that only turns the battle's points into a score; the commander's
            // own counters are not part of it. The integer division comes first, so leadership
            // rises in steps of 3: a score of 12000 gives 2 * 3 = 6, and one of 4999 gives
            // nothing.
            CReward score;
            score.m_anCounters[REWARD_COUNTER_MERIT] = nPoints;
            score.m_anCounters[REWARD_COUNTER_DEMERIT] = nValue;
            const int32_t nGain = score.GetScore(true) / 5000 * 3;
            pCommander->m_nLeadership =
                static_cast<int8_t>(std::clamp(nGain + pCommander->GetLeadership(false), 1, MAX_ABILITY));
        }
    }
    else if (pCommander && nStars > 0)
    {
        // Below 30 honour the commander takes all of nStars at once. From 30 up he gets a single
        // star, and only while he has fewer than MAX_STARS.
        if (pCommander->m_nHonour < 30)
            pCommander->AdjustRewardStars(nStars);
        else if (pCommander->GetRewardStars() < MAX_STARS)
            pCommander->AdjustRewardStars(1);
        // The officers are ordered for the stars left, which go to no one: the draw is still made.
        MATH_RandomInRange(1, 3, 0, __FILE__, __LINE__);
    }
    const int32_t nTotal = m_Officers.GetTotalStrength();
    if (bShare && pCommander && nTotal > 0)
    {
        const int32_t nPlayerNationID = m_pArmyCampaign ? m_pArmyCampaign->GetPlayerNationID() : -1;
        for (CPerson* pOfficer : CPersonList(m_Officers))
        {
            if (!pOfficer)
                continue;
            // Officers outside the player's nation who are already above 90 in their division type
            // get no share. Without an army campaign this test is skipped.
            if (m_pArmyCampaign && pOfficer->m_nNationID != nPlayerNationID &&
                pOfficer->GetDivisionTypeSkill(pOfficer->m_nUnitType) > 90)
                continue;
            if (!pOfficer->HasStatAbove(90) && !pOfficer->m_bRareFlag)
                continue;
            // The officer's part of the total strength is cut to a whole percentage before it is
            // multiplied. With 300 of 900 and 200 points that is 33 * 200 = 6600, which at dX 1.0
            // makes 66 merit below; a part under one percent earns nothing.
            const int32_t nShare =
                static_cast<int32_t>(pOfficer->GetUnitTypeStrength(pOfficer->m_nUnitType, -1) * 100 / nTotal) * nPoints;
            CReward share;
            share.m_anCounters[REWARD_COUNTER_MERIT] = static_cast<int32_t>(dX * nShare / 100);
            pOfficer->GetReward().AddKills(CReward::GetKillKindOfDivisionType(pOfficer->m_nUnitType),
                                           share.GetBaseScore());
            // The order matters: the tables are rebuilt from the kills just added, and the level
            // check follows.
            pOfficer->RecomputeTablesFromKills();
            pOfficer->CheckLevelUp();
            // Each round tries one ability drawn at random. The limit ends the loop even if points
            // are left over, for instance when a raise spends none.
            for (int32_t nRound = 0; nRound < MAX_LEVEL_UP_ROUNDS && pOfficer->GetLevelUpPoints() > 0; ++nRound)
                switch (MATH_RandomInRange(1, 3, 0, __FILE__, __LINE__))
                {
                case 1:
                    pOfficer->RaiseLeadershipWithPoints(1, 0);
                    break;
                case 2:
                    pOfficer->RaiseCombatSkillWithPoints(1, 0);
                    break;
                default:
                    pOfficer->RaiseIntelligenceWithPoints(1, 0);
                    break;
                }
        }
    }
    // Runs for every officer, including those the share above passed over, and also when there is
    // no commander.
    for (CPerson* pOfficer : m_Officers)
        if (pOfficer)
            ++(bVictory ? pOfficer->GetReward().m_nBattlesA : pOfficer->GetReward().m_nBattlesB);
}
