// The targets the battle plans share: the hostile division a wing or the centre goes for, and the
// shared deployment that spreads a pool of divisions over the nearest hostile division of each of
// the two wings and the centre. Nothing here draws or keeps state.
#include "army/Army.h"

#include "battleplans/PlanStances.h"
#include "divisions/Division.h"

#include <cmath>
#include <span>

namespace
{
// Where a band pair's target finder looks: the near rows (0-4) or the far rows (5-11) of its bands.
constexpr int32_t NEAR_ROWS_LAST = 4;
constexpr int32_t FAR_ROWS_FIRST = 5;

// The groups of the shared deployment.
enum class ETargetGroup
{
    Centre,
    Bands0And1,
    Bands4And5
};
constexpr ETargetGroup C = ETargetGroup::Centre;
constexpr ETargetGroup W0 = ETargetGroup::Bands0And1;
constexpr ETargetGroup W4 = ETargetGroup::Bands4And5;

// The order in which the groups take a division each, by stance.
constexpr ETargetGroup PICKS_CENTRE[] = {W4, W0, W4, W0, W4, W0, C, W4, W0, W4, W0, W4, W0, C};
constexpr ETargetGroup PICKS_FLANK01[] = {C, W4, W0, C, W4, C, W4, C, W4, C, W0, W4};
constexpr ETargetGroup PICKS_FLANK45[] = {C, W0, W4, C, W0, C, W0, C, W4, C, W4, W0};
constexpr ETargetGroup PICKS_STRONG_FLANK01[] = {C, W4, C, C, W4, W0, C, W4, W0, C, W4, W0, W0};
constexpr ETargetGroup PICKS_STRONG_FLANK45[] = {C, W0, C, C, W0, W4, C, W0, W4, C, W0, W4, W4};
constexpr ETargetGroup PICKS_DEFEND[] = {C, W4, W0, C, W4, W0, C, W4, W0, C, W4, C, W4, W0};

std::span<const ETargetGroup> GetPicksOfStance(int32_t nStance)
{
    switch (nStance)
    {
    case CArmy::STANCE_CENTRE:
        return PICKS_CENTRE;
    case CArmy::STANCE_FLANK01:
        return PICKS_FLANK01;
    case CArmy::STANCE_FLANK45:
        return PICKS_FLANK45;
    case CArmy::STANCE_STRONG_FLANK01:
        return PICKS_STRONG_FLANK01;
    case CArmy::STANCE_STRONG_FLANK45:
        return PICKS_STRONG_FLANK45;
    case CArmy::STANCE_DEFEND:
    case STANCE_DEFEND_WIDE:
        return PICKS_DEFEND;
    default:
        return {};
    }
}

// Sorts a list along the army's depth axis, from the front of the army toward its rear; a facing
// off the four axes leaves the list as it is.
void SortAlongFacing(CDivList& list, const COrientation& facing)
{
    const float fOffEast = std::fabs(facing.GetAngle() - 90.0f);
    if (fOffEast <= 11.25f || fOffEast >= 348.75f)
        list.SortByX(false);
    else if (facing.IsNearlyEqual(COrientation(360, 270)))
        list.SortByX(true);
    else if (facing.IsNearlyEqual(COrientation(360, 180)))
        list.SortByY(false);
    else if (facing.IsNearlyEqual(COrientation(360, 0)))
        list.SortByY(true);
}
} // namespace

CDivision* CArmy::FindTargetDivInBandPair(int32_t nFirstBand, int32_t nZone, bool bKind2Only, bool bFarRows) const
{
    const CRect2i aAreas[] = {bFarRows ? GetSectorRect(nFirstBand, nFirstBand + 1, FAR_ROWS_FIRST, SECTOR_ROWS - 1)
                                       : GetSectorRect(nFirstBand, nFirstBand + 1, 0, NEAR_ROWS_LAST),
                              m_aZoneRects[nZone], m_aZoneRects[ZONE_OWN_HALF], m_aZoneRects[ZONE_WHOLE_GRID]};
    for (const CRect2i& area : aAreas)
        if (CDivision* pTarget = GetStrongestEnemyDivInRect(area, bKind2Only, true))
            return pTarget;
    return nullptr;
}

CDivision* CArmy::FindTargetDivInBands4And5(bool bKind2Only, bool bFarRows) const
{
    return FindTargetDivInBandPair(4, ZONE_BANDS_4_AND_5, bKind2Only, bFarRows);
}

CDivision* CArmy::FindTargetDivInBands0And1(bool bKind2Only, bool bFarRows) const
{
    return FindTargetDivInBandPair(0, ZONE_BANDS_0_AND_1, bKind2Only, bFarRows);
}

CDivision* CArmy::FindTargetDivInBands2And3(bool bKind2Only, bool bFarRows) const
{
    return FindTargetDivInBandPair(2, ZONE_BANDS_2_AND_3, bKind2Only, bFarRows);
}

void CArmy::AssignDivisionsToTargets(CDivList* pPool, CDivList* pGroup01, CDivList* pCentreGroup, CDivList* pGroup45,
                                     CDivList* pRest, CDivision* /*pTarget01*/, CDivision* /*pCentreTarget*/,
                                     CDivision* /*pTarget45*/, CRect2i area) const
{
    CDivList work;
    if (pPool)
        work.AppendList(*pPool);
    CDivision* pCentreTarget = FindNearestEnemyDivInBands2And3(false, true, area);
    CDivision* pTarget01 = FindNearestEnemyDivInBands0And1(false, true, area);
    CDivision* pTarget45 = FindNearestEnemyDivInBands4And5(false, true, area);

    for (ETargetGroup group : GetPicksOfStance(m_nStance))
    {
        CDivision* pTarget = group == C ? pCentreTarget : group == W0 ? pTarget01 : pTarget45;
        CDivList* pGroup = group == C ? pCentreGroup : group == W0 ? pGroup01 : pGroup45;
        if (!pTarget)
            continue;
        CDivision* pPicked = work.GetNearestDivisionTo(pTarget, 10000, -1, CDivList::NO_SECTOR, true, true);
        if (!pPicked)
            continue;
        if (pGroup)
            pGroup->Add(pPicked);
        work.Remove(pPicked);
    }

    for (CDivList* pList : {pGroup01, pCentreGroup, pGroup45, pRest})
    {
        if (!pList)
            continue;
        if (pList == pRest)
            pList->AppendList(work);
        SortAlongFacing(*pList, m_Orientation);
    }
}
