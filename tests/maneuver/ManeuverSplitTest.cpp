/*
 * Checks how SplitFreeDivisionsByBand deals the free divisions out to three band groups and leaves
 * the rest to the step group. Divisions are drawn one at a time in a sequence that depends on the
 * army's stance, and a draw for a band area without a hostile division is passed over. The tests
 * therefore place the enemies and set the stance before the split. The first test checks the size
 * and order of the groups, the second which division a draw picks.
 */
#include "ManeuverEnemyBands.h"
#include "ManeuverFixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// Equal values pass, and so do lists that are empty or hold one division.
bool IsAscendingInY(const CDivList& list)
{
    int32_t y = INT32_MIN;
    for (const CDivision* pDivision : list)
    {
        if (pDivision->GetPosition().y < y)
            return false;
        y = pDivision->GetPosition().y;
    }
    return true;
}
} // namespace

TEST(ManeuverSplit, EachStepDrawsItsShareForEveryBandWithAHostileDivision)
{
    const struct
    {
        int32_t nStep;
        bool bCentreEnemy;
        // The four counts add up to fourteen in each row. The centre step draws 6 + 2 + 6 and
        // leaves none, while STANCE_FLANK01 draws 2 + 5 + 5 = 12 and leaves 2 for the step group.
        int32_t n01, n23, n45, nRest;
    } cases[] = {
        {CArmy::STANCE_CENTRE, true, 6, 2, 6, 0},
        {CArmy::STANCE_FLANK01, true, 2, 5, 5, 2},
        {CArmy::STANCE_FLANK45, true, 4, 5, 3, 2},
        {CArmy::STANCE_STRONG_FLANK01, true, 4, 5, 4, 1},
        {CArmy::STANCE_STRONG_FLANK45, true, 4, 5, 4, 1},
        // Fifteen draws for fourteen divisions: the last one finds none.
        {CArmy::STANCE_DEFEND, true, 4, 5, 5, 0},
        {0x800, true, 4, 5, 5, 0},
        {CArmy::STANCE_NONE, true, 0, 0, 0, 14},
        {CArmy::STANCE_ALL_OUT, true, 0, 0, 0, 14},
        {CArmy::STANCE_ENGAGE_NEAREST, true, 0, 0, 0, 14},
        {3, true, 0, 0, 0, 14},
        // A band area without a hostile division gets none; its draws are skipped.
        {CArmy::STANCE_CENTRE, false, 6, 0, 6, 2},
    };
    for (const auto& c : cases)
    {
        SManeuverField f;
        CArmy& army = f.Own();
        // The y of a division grows with its number, from 3037 for 1 to 3888 for 24, so no two are
        // level and the order within a list is definite. The x wraps at 7600 to stay on the field:
        // division 20 stands at (2600, 3740).
        CDivList freeDivisions;
        // The numbers the frame leaves free: 1 to 6, 8 to 10 and 20 to 24.
        for (int32_t nDivNo : {1, 2, 3, 4, 5, 6, 8, 9, 10, 20, 21, 22, 23, 24})
            freeDivisions.Add(f.AddDivision(army, nDivNo, CPoint2i(500 * nDivNo % 7600 + 200, 3000 + 37 * nDivNo)));
        AddEnemyInBands(f, 1, CArmy::ZONE_BANDS_0_AND_1);
        if (c.bCentreEnemy)
            AddEnemyInBands(f, 2, CArmy::ZONE_BANDS_2_AND_3);
        AddEnemyInBands(f, 3, CArmy::ZONE_BANDS_4_AND_5);
        army.m_nStance = c.nStep;

        CDivList band01, band23, band45, stepGroup;
        army.SplitFreeDivisionsByBand(freeDivisions, band01, band23, band45, stepGroup, nullptr, nullptr, nullptr,
                                      army.m_aZoneRects[CArmy::ZONE_WHOLE_GRID]);
        EXPECT_EQ(band01.GetCount(), c.n01) << "step " << c.nStep;
        EXPECT_EQ(band23.GetCount(), c.n23) << "step " << c.nStep;
        EXPECT_EQ(band45.GetCount(), c.n45) << "step " << c.nStep;
        EXPECT_EQ(stepGroup.GetCount(), c.nRest) << "step " << c.nStep;
        // Every free division in exactly one list, the free list itself untouched; facing north,
        // each list runs from the front (least y) backward.
        std::set<const CDivision*> seen;
        for (const CDivList* pList : {&band01, &band23, &band45, &stepGroup})
        {
            EXPECT_TRUE(IsAscendingInY(*pList)) << "step " << c.nStep;
            for (const CDivision* pDivision : *pList)
                EXPECT_TRUE(seen.insert(pDivision).second);
        }
        EXPECT_EQ(seen.size(), 14u);
        EXPECT_EQ(freeDivisions.GetCount(), 14);
    }
}

TEST(ManeuverSplit, ADrawTakesTheFreeDivisionNearestToTheBandsHostileDivision)
{
    SManeuverField f;
    CArmy& army = f.Own();
    army.m_nStance = CArmy::STANCE_FLANK01; // draws 23, 45, 01, 23, ...
    const CDivision* pEnemy01 = AddEnemyInBands(f, 1, CArmy::ZONE_BANDS_0_AND_1);
    const CDivision* pEnemy45 = AddEnemyInBands(f, 3, CArmy::ZONE_BANDS_4_AND_5);
    const CPoint2i a01 = pEnemy01->GetPosition();
    const CPoint2i a45 = pEnemy45->GetPosition();
    CDivList freeDivisions;
    CDivision* pNear01 = f.AddDivision(army, 1, a01 + CPoint2i(0, 2000));
    CDivision* pFar01 = f.AddDivision(army, 2, a01 + CPoint2i(0, 2600));
    CDivision* pNear45 = f.AddDivision(army, 3, a45 + CPoint2i(0, 2100));
    // pFar01 goes in first, so a draw that took the head of the list instead of the nearest
    // division would give it to the first 45 draw and fail.
    for (CDivision* pDivision : {pFar01, pNear45, pNear01})
        freeDivisions.Add(pDivision);

    CDivList band01, band23, band45, stepGroup;
    army.SplitFreeDivisionsByBand(freeDivisions, band01, band23, band45, stepGroup, nullptr, nullptr, nullptr,
                                  army.m_aZoneRects[CArmy::ZONE_WHOLE_GRID]);
    // No centre division: the 45 draw comes first and takes its nearest, then 01 takes its own.
    ASSERT_EQ(band45.GetCount(), 2);
    EXPECT_EQ(band45.GetHead(false), pNear45);
    // After the first 45 and 01 draws pFar01 is the only one left. The next centre draw is passed
    // over as well, so the second 45 draw gets it before bands 0-1 can draw again, although it
    // stands nearer to their enemy.
    EXPECT_EQ(band45.GetTail(), pFar01);
    ASSERT_EQ(band01.GetCount(), 1);
    EXPECT_EQ(band01.GetHead(false), pNear01);
}
