// The world armies as the castles of a campaign see them: a castle's armies are those whose base
// castle it is; a nation's are those of its castles. Strengths with morale and commander factors
// unless said otherwise.
#include "campaign/CampaignData.h"

#include "campaign/IntClamp.h"
#include "campaign/MoveTimes.h"
#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <algorithm>
#include <climits>

namespace
{
// A turn of movement takes this much move time.
constexpr int64_t MOVE_TIME_PER_TURN = 900;
// A friendly army counts as near only when its last move started close by.
constexpr int32_t FRIENDLY_START_LIMIT = 65;
// These are bits of the word GetRelationFlag returns. One nation can carry both, so the order in
// which they are tested decides how its armies count.
constexpr int32_t RELATION_FLAG_HOSTILE = 0x1;
constexpr int32_t RELATION_FLAG_OWN_SIDE = 0x20;

// Membership goes by base castle alone: an army far out on the march still belongs here, and one
// camped beside the castle but based elsewhere does not.
bool IsOfCastle(const CWorldArmy& army, const CCastle& castle)
{
    return army.m_nBaseCastleID == castle.m_nCastleID;
}
} // namespace

int32_t CCampaignData::GetMoveTimeBetween(const CPoint2i& from, const CPoint2i& to) const
{
    // The cost is widened to 64 bits before the multiplication, so a very long way cannot overflow
    // before the result is brought back to 32 bits.
    return ClampToInt(int64_t{GetMoveCost(GetCastleAt(from), to)} * MOVE_TIME_PER_COST);
}

int32_t CCampaignData::GetArmySoldiers(const CCastle& castle, int32_t nSoldierKind) const
{
    int64_t nTotal = 0;
    for (const CWorldArmy* pArmy : m_WorldArmyList)
        if (IsOfCastle(*pArmy, castle))
            nTotal += pArmy->GetSoldiers(nSoldierKind);
    return ClampToInt(nTotal);
}

int32_t CCampaignData::GetArmySupplies(const CCastle& castle) const
{
    int64_t nTotal = 0;
    for (const CWorldArmy* pArmy : m_WorldArmyList)
        if (IsOfCastle(*pArmy, castle))
            nTotal += pArmy->m_nSupplies;
    return ClampToInt(nTotal);
}

int32_t CCampaignData::GetArmyOfficerCount(const CCastle& castle) const
{
    int32_t nTotal = 0;
    for (const CWorldArmy* pArmy : m_WorldArmyList)
        if (IsOfCastle(*pArmy, castle))
            nTotal += pArmy->m_Officers.GetCount();
    return nTotal;
}

int32_t CCampaignData::GetMilitaryPower(const CCastle& castle) const
{
    return castle.GetMilitaryPower();
}

// Sums the land armies whose nation shares at least one bit with nRelationMask and which can reach
// pt within nMaxMoveTime, the limit itself included. An unknown nation gives 0, and so does an
// empty mask.
int32_t CCampaignData::GetArmyStrengthInRange(int32_t nNationID, int32_t nRelationMask, int32_t nMaxMoveTime,
                                              const CPoint2i& pt) const
{
    const CNation* pNation = FindNation(nNationID);
    if (!pNation)
        return 0;
    int64_t nTotal = 0;
    for (const CWorldArmy* pArmy : m_WorldArmyList)
    {
        if (pArmy->m_nKind != CWorldArmy::KIND_LAND)
            continue;
        const CNation* pArmyNation = FindNation(pArmy->GetNationID());
        // The relation is read from the army's nation towards the asked one, the reverse of
        // GetArmyStrengthNear. Keep the direction if the two views can differ.
        if (!pArmyNation || (pArmyNation->GetRelationFlag(pNation) & nRelationMask) == 0)
            continue;
        if (GetMoveTimeBetween(pArmy->m_ptPosition, pt) <= nMaxMoveTime)
            nTotal += pArmy->GetStrength(true, true);
    }
    return ClampToInt(nTotal);
}

int32_t CCampaignData::GetNearbyArmyStrength(const CCastle& castle, bool bFriendly) const
{
    // Two turns of movement, a limit of 2 * 900 = 1800 in move time.
    return GetArmyStrengthNear(castle, 2, bFriendly);
}

// Unlike GetArmyStrengthInRange, this does not filter by kind of army, and it takes its range in
// turns instead of move time.
int32_t CCampaignData::GetArmyStrengthNear(const CCastle& castle, int32_t nRange, bool bFriendly) const
{
    const CNation* pNation = FindNation(castle.GetNationID());
    if (!pNation)
        return 0;
    const int64_t nMaxTime = int64_t{nRange} * MOVE_TIME_PER_TURN;
    int64_t nTotal = 0;
    for (const CWorldArmy* pArmy : m_WorldArmyList)
    {
        const CNation* pArmyNation = FindNation(pArmy->GetNationID());
        if (!pArmyNation)
            continue;
        const int32_t nFlag = pNation->GetRelationFlag(pArmyNation);
        const int64_t nTime = castle.GetMoveTimeTo(castle, pArmy->m_ptPosition);
        // The friendly test comes first: an army of our side is never counted as hostile.
        bool bCounts = false;
        // An army with both bits, 0x21, takes this branch, so a hostile query leaves it out. A
        // friendly one must also have started its last move within 65 of the castle: one now 300
        // away that set out from 400 away adds nothing, while a hostile army is judged by its
        // present distance only.
        if ((nFlag & RELATION_FLAG_OWN_SIDE) != 0)
            bCounts = bFriendly && nTime <= nMaxTime &&
                      GetMoveTimeBetween(pArmy->m_ptMoveStart, castle.GetMapPoint()) <= FRIENDLY_START_LIMIT;
        else if ((nFlag & RELATION_FLAG_HOSTILE) != 0)
            bCounts = !bFriendly && nTime <= nMaxTime;
        if (bCounts)
            nTotal += pArmy->GetStrength(true, true);
    }
    return ClampToInt(nTotal);
}

int32_t CCampaignData::GetArmiesStrength(const CCastle& castle, bool bNation) const
{
    int64_t nTotal = 0;
    // Without the test for -1, a castle that has no nation would gather every army that has none
    // either.
    for (const CWorldArmy* pArmy : m_WorldArmyList)
        if (bNation ? castle.GetNationID() != -1 && pArmy->GetNationID() == castle.GetNationID()
                    : IsOfCastle(*pArmy, castle))
            nTotal += pArmy->GetStrength(true, true);
    return ClampToInt(nTotal);
}

// Picks its armies by the same rule as GetArmiesStrength, so the two totals describe the same
// troops; change both together.
int32_t CCampaignData::GetArmiesSoldierTotal(const CCastle& castle, bool bNation) const
{
    int64_t nTotal = 0;
    for (const CWorldArmy* pArmy : m_WorldArmyList)
        if (bNation ? castle.GetNationID() != -1 && pArmy->GetNationID() == castle.GetNationID()
                    : IsOfCastle(*pArmy, castle))
            nTotal += pArmy->GetSoldiers(-1);
    return ClampToInt(nTotal);
}

int32_t CCampaignData::GetLandArmyCount(const CCastle& castle) const
{
    return static_cast<int32_t>(std::count_if(m_WorldArmyList.begin(), m_WorldArmyList.end(),
                                              [&castle](const CWorldArmy* pArmy) {
                                                  return IsOfCastle(*pArmy, castle) &&
                                                         pArmy->m_nKind == CWorldArmy::KIND_LAND;
                                              }));
}

// Appends one pair per army, supply turns first and plain strength second, without the morale and
// commander factors. Entries already in out are kept, so a caller wanting only this castle's
// armies passes an empty vector.
void CCampaignData::GetArmySupplyReserves(const CCastle& castle, std::vector<std::pair<int32_t, int32_t>>& out) const
{
    for (const CWorldArmy* pArmy : m_WorldArmyList)
        if (IsOfCastle(*pArmy, castle))
            out.emplace_back(static_cast<int32_t>(std::clamp(pArmy->GetSupplyTurns(), 0.0, 1000.0)),
                             pArmy->GetStrength(false, false));
}

int32_t CCampaignData::GetNationArmyCount(int32_t nNationID) const
{
    // -1 marks an army without a nation, so asking for it must not count those armies as if they
    // shared one.
    if (nNationID == -1)
        return 0;
    return static_cast<int32_t>(std::count_if(m_WorldArmyList.begin(), m_WorldArmyList.end(),
                                              [nNationID](const CWorldArmy* pArmy)
                                              { return pArmy->GetNationID() == nNationID; }));
}

bool CCampaignData::IsWorldArmyOfficer(int32_t nPersonID) const
{
    // The answer comes from the armies' own records, not from the person's job, so it changes as
    // soon as the army list does.
    return m_WorldArmyList.FindByOfficer(nPersonID) != nullptr;
}

bool CCampaignData::IsWorldArmyCommander(int32_t nPersonID) const
{
    return m_WorldArmyList.FindByCommander(nPersonID) != nullptr;
}
