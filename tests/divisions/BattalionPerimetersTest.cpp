// The battalion's perimeters: their reach per battalion type, order type and light, the projection
// and widening of the base, the lists the intelligence pass fills, and the threat tests.
#include "BattalionSurroundingsFixtures.h"

#include "battlefield/Battlefield.h"
#include "divisions/Battalion.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// One row of the scale table: the four arguments handed to GetPerimeterScales and the scales they
// must give. A value of -1 for nFormationID gives the plain reach, while 19, 8 and -999 are the
// ids whose rows expect a shrunken one.
struct SScalesCase
{
    int32_t nType;
    int32_t nOrderType;
    double dLight;
    int32_t nFormationID;
    // Filled by position in the table: far front, whether the far front stands alone, front, rear,
    // left, right. The flag sits second, between two reaches, so a number moved by one place still
    // compiles and checks the wrong side.
    CBattalion::SPerimeterScales expected;
};

// Fields are compared one by one so that a failure names the reach that is off. The reaches use a
// comparison with a small rounding tolerance, because the table builds them as products such as
// 0.6 * 0.8 * o, whose last bits may depend on the order of multiplication.
void ExpectScales(const SScalesCase& c)
{
    CBattalion::SPerimeterScales s;
    // A refused type ends just this helper, before s is read; the caller's loop still goes on to
    // the next row.
    ASSERT_TRUE(CBattalion::GetPerimeterScales(c.nType, c.nOrderType, c.dLight, c.nFormationID, &s));
    EXPECT_DOUBLE_EQ(s.m_dFarFront, c.expected.m_dFarFront);
    EXPECT_EQ(s.m_bFarFrontAlone, c.expected.m_bFarFrontAlone);
    EXPECT_DOUBLE_EQ(s.m_dFront, c.expected.m_dFront);
    EXPECT_DOUBLE_EQ(s.m_dRear, c.expected.m_dRear);
    EXPECT_DOUBLE_EQ(s.m_dLeft, c.expected.m_dLeft);
    EXPECT_DOUBLE_EQ(s.m_dRight, c.expected.m_dRight);
}
} // namespace

// Rows come in groups by battalion type, and each row fixes one combination. Whether light matters
// depends on type and order together: order 0x10000 is dimmed for type 2 but not for types 0 and
// 3.
TEST(BattalionPerimeters, ReachPerTypeOrderClassAndLight)
{
    // The light enters as a factor, 1.1 at light 1.0 and 0.1 at light 0.0, so darkness still
    // leaves a tenth of the table's reach. For type 0 with order 2 in full light this gives far
    // front 1.76, front 1.1, rear 0.66 and flanks 0.77.
    const double o = 1.1; // full light
    const double d = 0.1; // darkness
    const SScalesCase cases[] = {
        // Foot battalions: the light scales the order classes A and B only.
        {0, 2, 1.0, -1, {1.6 * o, false, o, 0.6 * o, 0.7 * o, 0.7 * o}},
        {1, 2, 0.0, -1, {1.6 * d, false, d, 0.6 * d, 0.7 * d, 0.7 * d}},
        {0, 4, 1.0, -1, {1.6 * o, false, o, 0.5 * o, 0.3 * o, 0.3 * o}},
        {0, 0x20000, 0.0, -1, {1.6 * d, false, d, 0.5 * d, 0.3 * d, 0.3 * d}},
        {0, 8, 0.0, -1, {1.25, true, 1.0, 0.8, 2.0, 2.0}},
        {1, 32, 1.0, -1, {0.5, true, 0.3, 0.2, 0.2, 0.2}},
        {0, 256, 1.0, -1, {0.5, true, 0.3, 0.2, 0.2, 0.2}},
        {0, 0x800, 1.0, -1, {1.0, true, 0.6, 0.3, 0.5, 0.5}},
        {0, 0x10000, 1.0, -1, {1.2, true, 0.7, 0.8, 1.0, 1.0}},
        {0, 16, 0.0, -1, {1.25, true, 1.0, 0.8, 1.0, 1.0}},
        {1, -1, 1.0, -1, {1.25, true, 1.0, 0.8, 1.0, 1.0}},
        // Riders, elephants and engines: never the far front alone.
        {2, 2, 1.0, -1, {3.5 * o, false, 1.4 * o, 0.3 * o, 0.6 * o, 0.6 * o}},
        {4, 0x20000, 1.0, -1, {3.5 * o, false, 1.5 * o, 0.3 * o, 0.3 * o, 0.3 * o}},
        {7, 8, 1.0, -1, {2.0, false, 1.4, 0.7, 2.0, 2.0}},
        {2, 32, 1.0, -1, {0.5, false, 0.3, 0.2, 0.2, 0.2}},
        {2, 0x800, 1.0, -1, {1.0, false, 0.6, 0.3, 0.5, 0.5}},
        {2, 0x10000, 0.0, -1, {1.2 * d, false, 0.5 * d, 0.8 * d, d, d}},
        {4, 128, 1.0, -1, {2.5, false, 1.4, 1.0, 1.3, 1.3}},
        // Shooters.
        {3, 0x10000, 1.0, -1, {1.7, false, 1.0, 0.8, 1.0, 1.0}},
        {6, 2, 0.0, -1, {6.0, false, 3.0, 1.0, 1.2, 1.2}},
        // Division formation 19 shrinks the rear to 0.8 and the flanks to 0.3 of their light-scaled
        // reach; 8 and -999 shrink all three to 0.2.
        {0, 2, 1.0, 19, {1.6 * o, false, o, 0.6 * 0.8 * o, 0.7 * 0.3 * o, 0.7 * 0.3 * o}},
        {0, 2, 1.0, 8, {1.6 * o, false, o, 0.6 * 0.2 * o, 0.7 * 0.2 * o, 0.7 * 0.2 * o}},
        {2, 0x10000, 1.0, -999, {1.2 * o, false, 0.5 * o, 0.8 * 0.2 * o, 0.2 * o, 0.2 * o}},
        // Classes without the light do not shrink either.
        {0, 8, 1.0, 8, {1.25, true, 1.0, 0.8, 2.0, 2.0}},
    };
    for (const SScalesCase& c : cases)
    {
        // The checks sit in a shared helper, so a failure would point at the helper's line alone;
        // the trace adds which row was being tested.
        SCOPED_TRACE(testing::Message() << "type " << c.nType << " order " << c.nOrderType << " light " << c.dLight
                                        << " formation " << c.nFormationID);
        ExpectScales(c);
    }
    CBattalion::SPerimeterScales s;
    // Types 5, 8 and -1 have no scales, and the call reports this by returning false.
    // SetPerimeters meets the same refusal when a battalion's type is 5, as a later test shows.
    EXPECT_FALSE(CBattalion::GetPerimeterScales(5, 2, 1.0, -1, &s));
    EXPECT_FALSE(CBattalion::GetPerimeterScales(8, 2, 1.0, -1, &s));
    EXPECT_FALSE(CBattalion::GetPerimeterScales(-1, 2, 1.0, -1, &s));
}

// The step is base length x 1.1 x scale, cut to a whole number. With the far rectangle alone, the
// base is moved by that step. Otherwise the result spans both the base moved by one whole length
// and the base moved by the step, whichever of them reaches further.
TEST(BattalionPerimeters, ProjectionGoesOneBaseAheadAndTheScaledStepFurther)
{
    SBattleSide side;
    auto pBattalion = side.MakeBattalion(0, 1);
    // Both sides are at least 200, so the widening of small bases does not disturb the numbers
    // here. Width and height differ on purpose for the check: a step sideways must use 200 and a
    // step ahead 300.
    const CRect2i base(1000, 1000, 1200, 1300); // 200 wide, 300 high
    struct SCase
    {
        // Direction relative to the battalion's facing, in eighths of a turn clockwise: 0 ahead, 2
        // right, 4 rear, 6 left. The battalion faces north, where y falls, so ahead lowers y.
        int32_t nEighths;
        double dScale;
        bool bAlone;
        CRect2i expected;
    };
    // First row: 300 x 1.936 = 580.8, cut to 580. The near rectangle spans y 700 to 1000 and the
    // far one 420 to 720, so together they span 420 to 1000. Second row: the step is 52, the far
    // one spans 948 to 1248, and the near one now sets the front edge at 700.
    const SCase cases[] = {
        // Full light, order class A: 1.1 x 1.76 = 1.936 base lengths for the far rectangle.
        {0, 1.76, false, CRect2i(1000, 1000 - 580, 1200, 1300 - 300)},
        // At light 0: 1.1 x 0.16 = 0.176 base lengths; the near rectangle reaches further.
        {0, 0.16, false, CRect2i(1000, 1000 - 300, 1200, 1300 - 52)},
        {0, 1.25, true, CRect2i(1000, 1000 - 412, 1200, 1300 - 412)},
        {4, 1.0, false, CRect2i(1000, 1300, 1200, 1300 + 330)},
        {2, 1.0, true, CRect2i(1220, 1000, 1420, 1300)},
        {6, 1.0, false, CRect2i(1000 - 220, 1000, 1200 - 200, 1300)},
        // Diagonal: 0.7 of the width and height, truncated.
        {1, 1.0, true, CRect2i(1000 + 154, 1000 - 231, 1200 + 154, 1300 - 231)},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "relative " << c.nEighths << " scale " << c.dScale);
        EXPECT_EQ(pBattalion->GetProjectedRect(COrientation(8, c.nEighths), c.dScale, c.bAlone, base), c.expected);
    }
}

// A base grows about its centre: 100 x 50 at (1000, 1000) has its centre at (1050, 1025), and 100
// each way gives 950..1150 by 925..1125. The two calls differ in when they widen, which the 180 x
// 180 base brings out.
TEST(BattalionPerimeters, SmallBasesAreWidenedBeforeTheyAreUsed)
{
    SBattleSide side;
    auto pBattalion = side.MakeBattalion(0, 1);
    // 100 x 50 becomes 200 x 200 for both; 180 x 180 becomes 200 x 200 ahead but stays own ground.
    EXPECT_EQ(pBattalion->GetOwnGroundRect(CRect2i(1000, 1000, 1100, 1050)), CRect2i(950, 925, 1150, 1125));
    // Scale 0 with the far rectangle alone makes the step zero, so the result is the widened base
    // itself and shows the widening apart from any projection.
    EXPECT_EQ(pBattalion->GetProjectedRect(COrientation(8, 0), 0.0, true, CRect2i(1000, 1000, 1100, 1050)),
              CRect2i(950, 925, 1150, 1125));
    EXPECT_EQ(pBattalion->GetOwnGroundRect(CRect2i(1000, 1000, 1180, 1180)), CRect2i(1000, 1000, 1180, 1180));
    EXPECT_EQ(pBattalion->GetProjectedRect(COrientation(8, 0), 0.0, true, CRect2i(1000, 1000, 1180, 1180)),
              CRect2i(990, 990, 1190, 1190));
    // A battalion without units stands for the 200 x 200 square around (0, 0).
    pBattalion->m_Units.GetAt(0)->m_bEliminated = true;
    EXPECT_EQ(pBattalion->GetOwnGroundRect(CRect2i()), CRect2i(-100, -100, 100, 100));
}

// Expected rectangles are built from the same public pieces SetPerimeters must combine: the
// scales, the projection in each direction and the split into flanks. Their own values are covered
// by the tests above; this one checks that the right scale goes with the right side.
TEST(BattalionPerimeters, SetPerimetersCutsEachProjectionInThreeAlongThePresentFacing)
{
    SBattleSide side;
    // Light and order type must reach the scales through the army and the standing order, since
    // SetPerimeters takes the base alone. They have to be set before the call.
    side.army.m_dLight = 0.5;
    auto pBattalion = side.MakeBattalion(0, 1);
    pBattalion->m_StandingOrder.m_nType = 2;
    const CRect2i base(1000, 1000, 1300, 1300);
    pBattalion->SetPerimeters(base);

    CBattalion::SPerimeterScales s;
    ASSERT_TRUE(CBattalion::GetPerimeterScales(0, 2, 0.5, -1, &s));
    struct SCase
    {
        int32_t k;
        CRect2i rc;
    };
    // False is passed for the far front because type 0 with order 2 does not use the far rectangle
    // alone. Own ground is the plain base, as 300 x 300 needs no widening.
    const SCase cases[] = {
        {CBattalion::PERIMETER_FAR_FRONT, pBattalion->GetProjectedRect(COrientation(8, 0), s.m_dFarFront, false, base)},
        {CBattalion::PERIMETER_FRONT, pBattalion->GetProjectedRect(COrientation(8, 0), s.m_dFront, false, base)},
        {CBattalion::PERIMETER_OWN_GROUND, base},
        {CBattalion::PERIMETER_REAR, pBattalion->GetProjectedRect(COrientation(8, 4), s.m_dRear, false, base)},
        {CBattalion::PERIMETER_LEFT, pBattalion->GetProjectedRect(COrientation(8, 6), s.m_dLeft, false, base)},
        {CBattalion::PERIMETER_RIGHT, pBattalion->GetProjectedRect(COrientation(8, 2), s.m_dRight, false, base)},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "perimeter " << c.k);
        CRect2i left, centre, right;
        CBattlefield::SplitRectIntoFlanks(c.rc, pBattalion->m_Orientation, &left, &centre, &right);
        EXPECT_EQ(pBattalion->m_aPerimeters[c.k][0], left);
        EXPECT_EQ(pBattalion->m_aPerimeters[c.k][1], centre);
        EXPECT_EQ(pBattalion->m_aPerimeters[c.k][2], right);
    }
    // The rectangle read back from the three stored parts ends at 1299, one short of the base's
    // right edge at 1300. Code that compares it with the base must allow for this.
    EXPECT_EQ(pBattalion->GetOwnGroundPerimeterRect(), CRect2i(1000, 1000, 1299, 1300));
}

// SetPerimeters must empty the lists before FillPerimeterLists adds to them. If entries were
// carried over, the second pass would count 2 hostiles and 4 friends. Filling sorts units into
// hostile and friendly lists by itself, so both battalions go through the same call.
TEST(BattalionPerimeters, EachPassStartsFromEmptyLists)
{
    SBattleSide side, enemy(1);
    auto pBattalion = side.MakeBattalion(0, 2, CPoint2i(1000, 1000));
    auto pEnemy = enemy.MakeBattalion(0, 1, CPoint2i(1000, 1000));
    PutUnitAt(*pEnemy->m_Units.GetAt(0), CPoint2i(1000, 1000));
    // The base 900..1100 is cut into thirds of about 67, so x 990 and 1010 both fall in the centre
    // part, which is the one whose friends are counted below.
    PutUnitAt(*pBattalion->m_Units.GetAt(0), CPoint2i(990, 1000));
    PutUnitAt(*pBattalion->m_Units.GetAt(1), CPoint2i(1010, 1000));

    for (int32_t nPass = 0; nPass < 2; ++nPass)
    {
        pBattalion->SetPerimeters(CRect2i(900, 900, 1100, 1100));
        pBattalion->FillPerimeterLists(pBattalion->m_Units);
        pBattalion->FillPerimeterLists(pEnemy->m_Units);
        EXPECT_EQ(pBattalion->CountHostilesOnOwnGround(), 1);
        EXPECT_EQ(pBattalion->m_aFriendlyUnits[CBattalion::PERIMETER_OWN_GROUND][1].GetCount(), 2);
    }
    // A unit already lost is left out.
    pEnemy->m_Units.GetAt(0)->m_bEliminated = true;
    pBattalion->SetPerimeters(CRect2i(900, 900, 1100, 1100));
    pBattalion->FillPerimeterLists(pEnemy->m_Units);
    EXPECT_EQ(pBattalion->CountHostilesOnOwnGround(), 0);
}

// The two refusals differ in timing. A type without scales is noticed after the lists are emptied,
// so stale rectangles stay with no units in them. An eliminated battalion is left untouched, so
// its old hostile is still counted.
TEST(BattalionPerimeters, WrongTypeKeepsItsRectanglesWithEmptyListsAndAnEliminatedOneKeepsBoth)
{
    SBattleSide side, enemy(1);
    auto pBattalion = side.MakeBattalion(0, 1);
    auto pEnemy = enemy.MakeBattalion(0, 1);
    PutUnitAt(*pEnemy->m_Units.GetAt(0), CPoint2i(1000, 1000));
    pBattalion->SetPerimeters(CRect2i(900, 900, 1100, 1100));
    pBattalion->FillPerimeterLists(pEnemy->m_Units);
    const CRect2i before = pBattalion->m_aPerimeters[CBattalion::PERIMETER_FRONT][1];

    pBattalion->m_nBattalionType = 5;
    pBattalion->SetPerimeters(CRect2i(5000, 5000, 5200, 5200));
    EXPECT_EQ(pBattalion->m_aPerimeters[CBattalion::PERIMETER_FRONT][1], before);
    EXPECT_EQ(pBattalion->CountHostilesOnOwnGround(), 0);

    pBattalion->m_nBattalionType = 0;
    // The same base, order and facing as in the first pass bring back the rectangle saved in
    // before, so that one copy serves both halves of the test.
    pBattalion->SetPerimeters(CRect2i(900, 900, 1100, 1100));
    pBattalion->FillPerimeterLists(pEnemy->m_Units);
    pBattalion->m_bEliminated = true;
    pBattalion->SetPerimeters(CRect2i(5000, 5000, 5200, 5200));
    EXPECT_EQ(pBattalion->m_aPerimeters[CBattalion::PERIMETER_FRONT][1], before);
    EXPECT_EQ(pBattalion->CountHostilesOnOwnGround(), 1);
}

// Units of another army standing nowhere, to put into the lists by hand.
struct SListedUnits
{
    SListedUnits() : enemy(1, 2), pBattalion(enemy.MakeBattalion(0, 20)) {}

    // Lists n hostiles and f friends (friends are the same units: only the counts matter) in the parts
    // of perimeter k.
    void Fill(CBattalion& battalion, int32_t k, int32_t nHostiles, int32_t nFriends) const
    {
        // Entries are appended to what the lists already hold, dealt round the three parts. Units
        // repeat after 20, so a count of 21 lists unit 0 twice; the threat tests count entries,
        // not distinct units.
        for (int32_t i = 0; i < nHostiles; ++i)
            battalion.m_aHostileUnits[k][i % 3].AddTail(pBattalion->m_Units.GetAt(i % 20));
        for (int32_t i = 0; i < nFriends; ++i)
            battalion.m_aFriendlyUnits[k][i % 3].AddTail(pBattalion->m_Units.GetAt(i % 20));
    }

    // Must be declared before pBattalion: members are initialised in declaration order and the
    // battalion is made from this side. Destruction runs in reverse, so the battalion goes first.
    SBattleSide enemy;
    std::unique_ptr<CBattalion> pBattalion;
};

// A perimeter is threatened when its hostiles are present, reach the threshold, and have fewer
// than three friends apiece against them. With 7 hostiles, 20 friends give about 2.9 each and the
// threat stands.
TEST(BattalionPerimeters, ThreatRule)
{
    struct SCase
    {
        int32_t nHostiles, nFriends, nThreshold;
        bool bThreatened;
    };
    const SCase cases[] = {
        {1, 2, 1, true},                                       // 2 / 1 = 2 < 3
        {1, 3, 1, false},                                      // 3 / 1 = 3
        {7, 21, 1, false},                                     // too many friends about
        {7, 20, 1, true},  {0, 0, 1, false}, {1, 0, 2, false}, // below the threshold
        {2, 5, 2, true},
    };
    SListedUnits units;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nHostiles << " hostiles, " << c.nFriends << " friends, threshold "
                                        << c.nThreshold);
        // A new battalion for each case, because Fill adds to the lists and counts from the case
        // before would remain.
        SBattleSide side;
        auto pBattalion = side.MakeBattalion(0, 1);
        pBattalion->m_nHostileThreshold = c.nThreshold;
        // Every perimeter gets the same counts, so all six questions must give the same answer for
        // a battalion of type 0.
        for (int32_t k = 0; k < CBattalion::PERIMETER_COUNT; ++k)
            units.Fill(*pBattalion, k, c.nHostiles, c.nFriends);
        EXPECT_EQ(pBattalion->IsThreatenedInFront(), c.bThreatened);
        EXPECT_EQ(pBattalion->IsThreatenedFromRear(), c.bThreatened);
        EXPECT_EQ(pBattalion->IsThreatenedFarFront(), c.bThreatened);
        EXPECT_EQ(pBattalion->IsThreatenedOnLeft(), c.bThreatened);
        EXPECT_EQ(pBattalion->IsThreatenedOnRight(), c.bThreatened);
        EXPECT_EQ(pBattalion->IsThreatenedOnOwnGround(), c.bThreatened);
    }
}

// For type 2 the far front follows its own rule: hostiles must exceed twice the threshold, here 1,
// so 2 are too few and 3 are enough. Friends do not matter: 30 against 3 is ten apiece, which the
// ordinary rule would refuse.
TEST(BattalionPerimeters, RidersAnswerAFarThreatAboveTwiceTheThresholdWhateverTheirFriends)
{
    struct SCase
    {
        int32_t nHostiles, nFriends;
        bool bThreatened;
    };
    const SCase cases[] = {{2, 0, false}, {3, 0, true}, {3, 30, true}, {1, 0, false}};
    SListedUnits units;
    for (const SCase& c : cases)
    {
        SBattleSide side;
        auto pBattalion = side.MakeBattalion(2, 1);
        units.Fill(*pBattalion, CBattalion::PERIMETER_FAR_FRONT, c.nHostiles, c.nFriends);
        EXPECT_EQ(pBattalion->IsThreatenedFarFront(), c.bThreatened) << c.nHostiles << " / " << c.nFriends;
    }
}

TEST(BattalionPerimeters, OwnGroundThreatsOfLeadersAndOfDivisionsHoldingGround)
{
    SListedUnits units;
    SBattleSide side;
    auto pBattalion = side.MakeBattalion(0, 1);
    pBattalion->m_nHostileThreshold = 3;
    // Below the threshold only a hostile division leader counts.
    units.Fill(*pBattalion, CBattalion::PERIMETER_OWN_GROUND, 2, 0);
    EXPECT_FALSE(pBattalion->IsThreatenedOnOwnGround());
    CUnit* pLeader = units.pBattalion->m_Units.GetAt(0);
    ASSERT_TRUE(pLeader->IsLeaderUnit());
    // Battalion number 0 turns this leader unit into a division leader. It is already listed as a
    // hostile, so the answer changes without any new entry; the number is set back to 1 below so
    // that the next checks rest on counts alone.
    pLeader->m_nBattalionNo = 0;
    EXPECT_TRUE(pLeader->IsDivisionLeader());
    EXPECT_TRUE(pBattalion->HasHostileDivisionLeaderOnOwnGround());
    EXPECT_TRUE(pBattalion->IsThreatenedOnOwnGround());
    pLeader->m_nBattalionNo = 1;

    // At the threshold a defending or guarding division fights whatever its friends about.
    units.Fill(*pBattalion, CBattalion::PERIMETER_OWN_GROUND, 1, 12);
    EXPECT_FALSE(pBattalion->IsThreatenedOnOwnGround());
    for (int32_t nOrder : {ORDER_DEFEND, ORDER_STAND_GUARD})
    {
        side.division.m_nOrderType = nOrder;
        EXPECT_TRUE(pBattalion->IsThreatenedOnOwnGround());
    }
}

TEST(BattalionPerimeters, FarFrontHostilesAreAppendedOnce)
{
    SListedUnits units;
    SBattleSide side;
    auto pBattalion = side.MakeBattalion(0, 1);
    units.Fill(*pBattalion, CBattalion::PERIMETER_FAR_FRONT, 4, 0);
    // Unit 0 now stands in two parts, and unit 1 is put into the output beforehand. Plain
    // appending would give 6 entries; skipping units already present leaves units 0 to 3, each
    // once.
    pBattalion->m_aHostileUnits[CBattalion::PERIMETER_FAR_FRONT][2].AddTail(units.pBattalion->m_Units.GetAt(0));
    CUnitList out;
    out.AddTail(units.pBattalion->m_Units.GetAt(1));
    pBattalion->AppendFarFrontHostiles(out);
    EXPECT_EQ(out.GetCount(), 4);
}

TEST(BattalionPerimeters, AUnitIsAwayOnlyBeyondBothItsReachAndItsOwnGroundCentredOnTheBattalion)
{
    SBattleSide side;
    auto pBattalion = side.MakeBattalion(0, 1, CPoint2i(1000, 1000));
    ASSERT_EQ(pBattalion->GetPosition(), CPoint2i(1000, 1000));
    // The own ground's parts span 700..1500 by 950..1050; moved onto the battalion's centre they
    // span 600..1400.
    CRect2i(&parts)[CBattalion::PERIMETER_PARTS] = pBattalion->m_aPerimeters[CBattalion::PERIMETER_OWN_GROUND];
    // Writes through the reference into the battalion's own array. The parts together are centred
    // on (1100, 1000), 100 to the right of the battalion, so the moved and unmoved ground give
    // different answers at x 650 and 1450.
    parts[0] = CRect2i(700, 950, 900, 1050);
    parts[1] = CRect2i(900, 950, 1300, 1050);
    parts[2] = CRect2i(1300, 950, 1500, 1050);
    CUnit& unit = *pBattalion->m_Units.GetAt(0);
    struct SCase
    {
        CPoint2i pt;
        bool bAway;
    };
    const SCase cases[] = {
        {{1000, 1050}, false}, // within the reach and on the ground
        {{1000, 1099}, false}, // within the reach only
        {{1000, 1100}, true},  // the reach is strict: at 100 the unit is beyond it
        {{650, 1000}, false},  // on the moved ground only (the unmoved one ends at 700)
        {{1400, 1050}, false}, // the moved ground's corner counts
        {{1450, 1000}, true},  // beyond both (the unmoved ground would hold it)
        {{1000, 1300}, true},
    };
    for (const SCase& c : cases)
    {
        // Moving the only unit does not shift the battalion's position, so the distances stay
        // measured from (1000, 1000).
        unit.SetPosition(c.pt, false);
        EXPECT_EQ(unit.IsAwayFromBattalion(100), c.bAway) << c.pt.x << "," << c.pt.y;
    }
    // A unit with no battalion has nothing to be away from, and the question is answered with
    // false.
    unit.m_pBattalion = nullptr;
    EXPECT_FALSE(unit.IsAwayFromBattalion(100));
}
