// The maneuver's split of the free divisions among the three band areas: by the maneuver step,
// one division at a time goes to the band pair the step's draw names, the nearest free one to the
// hostile division that stands for that pair.
#include "army/Army.h"

#include "divisions/Division.h"
#include "maneuver/ManeuverConfig.h"

#include <span>

namespace
{
enum EBandPair : int32_t
{
    PAIR_01,
    PAIR_23,
    PAIR_45,
    BAND_PAIRS,
};

constexpr EBandPair DRAWS_CENTRE[] = {PAIR_45, PAIR_01, PAIR_45, PAIR_01, PAIR_45, PAIR_01, PAIR_23,
                                      PAIR_45, PAIR_01, PAIR_45, PAIR_01, PAIR_45, PAIR_01, PAIR_23};
constexpr EBandPair DRAWS_FLANK01[] = {PAIR_23, PAIR_45, PAIR_01, PAIR_23, PAIR_45, PAIR_23,
                                       PAIR_45, PAIR_23, PAIR_45, PAIR_23, PAIR_01, PAIR_45};
constexpr EBandPair DRAWS_FLANK45[] = {PAIR_23, PAIR_01, PAIR_45, PAIR_23, PAIR_01, PAIR_23,
                                       PAIR_01, PAIR_23, PAIR_45, PAIR_23, PAIR_45, PAIR_01};
constexpr EBandPair DRAWS_STRONG01[] = {PAIR_23, PAIR_45, PAIR_23, PAIR_23, PAIR_45, PAIR_01, PAIR_23,
                                        PAIR_45, PAIR_01, PAIR_23, PAIR_45, PAIR_01, PAIR_01};
constexpr EBandPair DRAWS_STRONG45[] = {PAIR_23, PAIR_01, PAIR_23, PAIR_23, PAIR_01, PAIR_45, PAIR_23,
                                        PAIR_01, PAIR_45, PAIR_23, PAIR_01, PAIR_45, PAIR_45};
constexpr EBandPair DRAWS_DEFEND[] = {PAIR_23, PAIR_45, PAIR_01, PAIR_23, PAIR_45, PAIR_01, PAIR_23, PAIR_45,
                                      PAIR_01, PAIR_23, PAIR_45, PAIR_01, PAIR_23, PAIR_45, PAIR_01};

std::span<const EBandPair> GetDrawsOfStep(int32_t nStep)
{
    switch (nStep)
    {
    case CArmy::STANCE_CENTRE:
        return DRAWS_CENTRE;
    case CArmy::STANCE_FLANK01:
        return DRAWS_FLANK01;
    case CArmy::STANCE_FLANK45:
        return DRAWS_FLANK45;
    case CArmy::STANCE_STRONG_FLANK01:
        return DRAWS_STRONG01;
    case CArmy::STANCE_STRONG_FLANK45:
        return DRAWS_STRONG45;
    case CArmy::STANCE_DEFEND:
    case STANCE_DEFEND_LIKE:
        return DRAWS_DEFEND;
    default:
        return {};
    }
}

// The farthest along the army's facing first; a facing off the four axes keeps the draw order.
void SortAlongFacing(const COrientation& facing, CDivList& list)
{
    if (facing.IsNearlyEqual(g_aCompassFacings[4]))
        list.SortByX(false);
    else if (facing.IsNearlyEqual(g_aCompassFacings[12]))
        list.SortByX(true);
    else if (facing.IsNearlyEqual(g_aCompassFacings[8]))
        list.SortByY(false);
    else if (facing.IsNearlyEqual(g_aCompassFacings[0]))
        list.SortByY(true);
}
} // namespace

void CArmy::SplitFreeDivisionsByBand(const CDivList& freeDivisions, CDivList& band01, CDivList& band23,
                                     CDivList& band45, CDivList& stepGroup, CDivision* pTarget23, CDivision* pTarget01,
                                     CDivision* pTarget45, CRect2i search)
{
    // The band targets are the strongest hostile divisions; the split goes by the nearest ones.
    (void)pTarget23, (void)pTarget01, (void)pTarget45;
    CDivList work;
    work.AppendList(freeDivisions);
    CDivision* const apAnchors[BAND_PAIRS] = {FindNearestEnemyDivInBands0And1(false, true, search),
                                              FindNearestEnemyDivInBands2And3(false, true, search),
                                              FindNearestEnemyDivInBands4And5(false, true, search)};
    CDivList* const apGroups[BAND_PAIRS] = {&band01, &band23, &band45};
    for (EBandPair ePair : GetDrawsOfStep(m_nStance))
    {
        if (!apAnchors[ePair])
            continue;
        CDivision* pDrawn = work.GetNearestDivisionTo(apAnchors[ePair], 10000, -1, CDivList::NO_SECTOR);
        if (!pDrawn)
            continue;
        apGroups[ePair]->Add(pDrawn);
        work.Remove(pDrawn);
    }
    stepGroup.AppendList(work);
    for (CDivList* pList : {&band01, &band23, &band45, &stepGroup})
        SortAlongFacing(m_Orientation, *pList);
}
