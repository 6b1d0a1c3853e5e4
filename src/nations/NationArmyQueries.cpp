// What a nation sees of the world armies: which stand near its lands, which of its castles' armies
// hunt an army, which enemies can strike a point and who would come to defend it, and the armies it
// keeps in mind from one turn start to the next.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationList.h"

#include "campaign/IntClamp.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyList.h"

#include "foundation/MathHelpers.h"

namespace
{
// Armies this close to a city of the nation weigh on its picture of the world.
constexpr int32_t NEAR_CITY_DISTANCE = 500;
constexpr int32_t ALL_CATEGORIES = -1;

// Within the distance, or no distance asked for (-1).
bool StandsWithin(const CWorldArmy& army, const CPoint2i& point, int32_t nDistance)
{
    // A distance of -1 makes this false, so a caller that passes -1 relies on the army's reach
    // alone.
    return nDistance != -1 && MATH_IsWithinDistance(army.GetPosition(true), point, nDistance);
}
} // namespace

// The tests run in order: own territory, castles, then own armies, and the first hit decides. The
// distance plays no part in the territory test, and with all three switches off the answer is
// false.
bool CNation::IsArmyNear(const CWorldArmy* pArmy, int32_t nDistance, bool bNearCastles, bool bInTerritory,
                         bool bNearArmies) const
{
    if (!pArmy || !m_pCampaignData)
        return false;
    if (bInTerritory && IsArmyInOwnTerritory(*pArmy))
        return true;
    const CPoint2i position = pArmy->GetPosition(true);
    if (bNearCastles)
    {
        CIntList castles;
        m_pCampaignData->CollectCastleIDsOf(m_nID, castles);
        CPoint2i point;
        for (int32_t nCastleID : castles)
            if (m_pCampaignData->GetCastleMapPoint(nCastleID, point) &&
                MATH_IsWithinDistance(position, point, nDistance))
                return true;
    }
    if (!bNearArmies)
        return false;
    // The list holds ids, and an id the campaign can't resolve to an army is skipped.
    for (int32_t nArmyID : m_listArmies)
        if (const CWorldArmy* pOwn = m_pCampaignData->FindWorldArmy(nArmyID))
            if (MATH_IsWithinDistance(position, pOwn->GetPosition(true), nDistance))
                return true;
    // Armies based in the castles are collected apart from m_listArmies, so they need a search of
    // their own.
    CWorldArmyList castleArmies;
    m_pCampaignData->CollectCastleArmies(m_nID, castleArmies);
    for (const CWorldArmy* pOwn : castleArmies)
        if (MATH_IsWithinDistance(position, pOwn->GetPosition(true), nDistance))
            return true;
    return false;
}

// With bOwnOrAlly, the nation's own armies and those of its treaty partners are in sight at any
// distance. Every other army must pass the nearness tests, where standing on the nation's
// territory doesn't count, because false is handed on for it.
bool CNation::IsArmyInSight(const CWorldArmy* pArmy, int32_t nRange, bool bOwnOrAlly, bool bNearCastles,
                            bool bNearArmies) const
{
    if (!pArmy)
        return false;
    const int32_t nArmyNationID = pArmy->GetNationID();
    if (bOwnOrAlly && nArmyNationID != -1 && (nArmyNationID == m_nID || m_setMilitaryTreaties.Contains(nArmyNationID)))
        return true;
    return IsArmyNear(pArmy, nRange, bNearCastles, false, bNearArmies);
}

// Reads the castle lists that AI_DefineFrontLineAndInnerCities fills, so the answer is only as
// fresh as its last run. The rounded distance must be strictly below the limit: at a limit of 500,
// an army at 499 is near and one at 500 is not.
bool CNation::IsArmyNearFrontOrInnerCities(const CWorldArmy* pArmy, int32_t nDistance) const
{
    if (!pArmy || !m_pCampaignData)
        return false;
    const CPoint2i position = pArmy->GetPosition(true);
    CPoint2i point;
    for (const CIntList* pCities : {&m_listFrontLineCastles, &m_listInnerCastles})
        for (int32_t nCastleID : *pCities)
            if (m_pCampaignData->GetCastleMapPoint(nCastleID, point) &&
                MATH_RoundedDistance(point, position) < nDistance)
                return true;
    return false;
}

// Counts only armies based in the nation's castles; those known solely through m_listArmies are
// not looked at.
int32_t CNation::CountArmiesTargeting(const CWorldArmy* pArmy) const
{
    if (!pArmy || !m_pCampaignData)
        return 0;
    CWorldArmyList castleArmies;
    m_pCampaignData->CollectCastleArmies(m_nID, castleArmies);
    int32_t nCount = 0;
    for (const CWorldArmy* pHunter : castleArmies)
        nCount += pHunter->m_nTargetArmyID == pArmy->GetID() ? 1 : 0;
    return nCount;
}

int32_t CNation::GetWorldArmyTroops() const
{
    const CWorldArmyList* pArmies = m_pCampaignData ? m_pCampaignData->GetWorldArmies() : nullptr;
    if (!pArmies)
        return 0;
    // Summed in 64 bits so that many large armies can't overflow before the total is clamped to
    // the 32-bit result.
    int64_t nTroops = 0;
    for (const CWorldArmy* pArmy : *pArmies)
        if (pArmy->GetNationID() == m_nID)
            nTroops += pArmy->GetSoldiers(ALL_CATEGORIES);
    return ClampToInt(nTroops);
}

// Matches are appended, and the result tells whether the whole list holds anything, so entries the
// caller put there earlier also make it true. Pass an empty list to learn about this point alone.
bool CNation::CollectEnemyArmiesNear(const CPoint2i& point, CWorldArmyList* pOut, bool bOnWater,
                                     int32_t nDistance) const
{
    const CWorldArmyList* pArmies = m_pCampaignData ? m_pCampaignData->GetWorldArmies() : nullptr;
    if (!pOut || !pArmies)
        return pOut && !pOut->IsEmpty();
    for (CWorldArmy* pArmy : *pArmies)
    {
        const CNation* pNation = pArmy->GetNation();
        // War is asked of the other nation, not read from this nation's own set. Armies without a
        // nation drop out here, and armies on land and on water are never mixed.
        if (!pNation || pNation == this || !pNation->IsAtWarWith(m_nID) || pArmy->IsOnWater() != bOnWater)
            continue;
        if (pArmy->CanReach(point) || StandsWithin(*pArmy, point, nDistance))
            pOut->Add(pArmy);
    }
    return !pOut->IsEmpty();
}

// Own armies always qualify as defenders, those of other nations only through bDefends. As with
// the enemies, matches are appended and the result covers entries already in the list.
bool CNation::CollectDefendingArmies(const CPoint2i& point, CWorldArmyList* pOut, bool bOnWater,
                                     const CNationList* pAttackers, int32_t nDistance1, int32_t nDistance2) const
{
    const CWorldArmyList* pArmies = m_pCampaignData ? m_pCampaignData->GetWorldArmies() : nullptr;
    if (!pOut || !pArmies)
        return pOut && !pOut->IsEmpty();
    // An ally comes only when it already fights every attacker: it would not start a war for us.
    auto bDefends = [this, pAttackers](const CNation& defender)
    {
        if (&defender == this)
            return true;
        // The treaty must stand in the defender's own set; this nation's set is not consulted.
        if (!defender.m_setMilitaryTreaties.Contains(m_nID))
            return false;
        // Without an attacker list the treaty alone is enough. An attacker that is the defender
        // itself is passed over, since it can't be at war with itself.
        if (pAttackers)
            for (const CNation* pAttacker : *pAttackers)
                if (pAttacker && pAttacker != &defender && !defender.IsAtWarWith(pAttacker->m_nID))
                    return false;
        return true;
    };
    for (CWorldArmy* pArmy : *pArmies)
    {
        const CNation* pNation = pArmy->GetNation();
        if (!pNation || pArmy->IsOnWater() != bOnWater || !bDefends(*pNation))
            continue;
        // Any one of the three tests is enough, and since they form a single condition an army is
        // added once even if it passes them all. A distance of -1 switches off its own test only.
        if (StandsWithin(*pArmy, point, nDistance1) || pArmy->CanReach(point) ||
            StandsWithin(*pArmy, point, nDistance2))
            pOut->Add(pArmy);
    }
    return !pOut->IsEmpty();
}

// Adds army ids to the three intelligence lists without emptying them first, and returns the
// summed strength of the armies near the nation's cities. AddNearArmyStrength can book such a sum
// under a relation level.
int64_t CNation::GatherArmyIntelligence()
{
    const CWorldArmyList* pArmies = m_pCampaignData ? m_pCampaignData->GetWorldArmies() : nullptr;
    if (!pArmies)
        return 0;
    int64_t nNearStrength = 0;
    for (const CWorldArmy* pArmy : *pArmies)
    {
        m_Intelligence.m_listAllArmies.Add(pArmy->GetID());
        // This comes before the nation is looked at, so the nation's own armies and those of no
        // nation count toward the near strength too.
        if (IsArmyNearFrontOrInnerCities(pArmy, NEAR_CITY_DISTANCE))
            nNearStrength += pArmy->GetStrength(true, true);
        // An army of no nation is seen, but counted neither as enemy nor as ally.
        const CNation* pNation = pArmy->GetNation();
        if (!pNation || pNation == this)
            continue;
        // War is tested first, so a nation found in both sets is listed as an enemy only.
        if (m_setAtWar.Contains(pNation->m_nID))
            m_Intelligence.m_listEnemyArmies.Add(pArmy->GetID());
        else if (m_setMilitaryTreaties.Contains(pNation->m_nID))
            m_Intelligence.m_listAlliedArmies.Add(pArmy->GetID());
    }
    return nNearStrength;
}

void CNation::AddNearArmyStrength(int64_t nNearStrength, const CNation* pOther)
{
    int32_t& nSlot =
        m_Intelligence.m_anStrength[CNationalIntelligence::STRENGTH_NEARBY_ARMIES][GetRelationLevel(pOther)];
    // The sum is formed in 64 bits: 2,000,000,000 plus 500,000,000 would pass the 32-bit maximum
    // of 2,147,483,647 before the clamp could act.
    nSlot = ClampToInt(int64_t{nSlot} + nNearStrength);
}
