/*
 * Lays the army's sector grid over fields of several sizes and facings and checks what the army
 * reads from it: rectangles, strength shares, flank comparisons, front lines and the front zone.
 * CSectorField builds the grid in its constructor, so another size needs a new field. The
 * comparison tests clear the tallies and set sectors by hand for exact numbers, while the tally
 * tests place units and call UpdateSectorStrengths. That call starts from nothing, so hand-set
 * values last only until it runs. Rows count forward along the facing, and bands lie side by side
 * across it.
 */
#include "army/ArmySectorsFixtures.h"
#include "battlefield/BattlefieldFixtures.h"

#include <gtest/gtest.h>

namespace
{
// Must match the layout that CSectorField::SetSector writes: the twelve rows of a band lie
// together, so band 2, row 3 is entry 27.
int32_t Sector(int32_t nBand, int32_t nRow)
{
    return nBand * CArmy::SECTOR_ROWS + nRow;
}

// The centre of a sector of the 2400 x 2400 grid facing +x: rows 200 wide along x, bands 400 high.
CPoint2i CentreOnSquareFacingPlusX(int32_t nBand, int32_t nRow)
{
    // Rectangles include their last pixel, so a row from 0 to 199 has its centre at 99 after
    // integer division, and a band from 0 to 399 at 199.
    return CPoint2i(nRow * 200 + 99, nBand * 400 + 199);
}
} // namespace

TEST(ArmySectors, TheGridLiesAlongTheFacingOverTheWholeField)
{
    struct Case
    {
        int32_t nWidth, nHeight;
        float fFacing;
        int32_t nBand, nRow;
        CRect2i expected;
    };
    // The divisions are whole numbers. At 2410 facing +x a row is 200 and a band 401; twelve rows
    // end at 2399 and the last is stretched to 2409. On the 3000 field the bands are eighths of
    // 375, with bands 2 and 3 taking two each.
    const Case cases[] = {
        // Facing +x: rows along x from x = 0, bands along y from y = 0, the last ones reaching the edges.
        {2400, 2400, 90.0f, 0, 0, CRect2i(0, 0, 199, 399)},
        {2400, 2400, 90.0f, 2, 3, CRect2i(600, 800, 799, 1199)},
        {2400, 2400, 90.0f, 5, 11, CRect2i(2200, 2000, 2399, 2399)},
        {2410, 2410, 90.0f, 5, 11, CRect2i(2200, 2005, 2409, 2409)},
        // A high field: centre bands 750 wide, the others 375; row 0 at the y = 3000 edge.
        {3000, 3000, 0.0f, 0, 0, CRect2i(0, 2750, 374, 2999)},
        {3000, 3000, 0.0f, 2, 0, CRect2i(750, 2750, 1499, 2999)},
        {3000, 3000, 0.0f, 5, 11, CRect2i(2625, 0, 2999, 249)},
        // Facing +y: band 0 at the x = 3000 edge, row 0 at y = 0.
        {3000, 3000, 180.0f, 0, 0, CRect2i(2625, 0, 2999, 249)},
        {3000, 3000, 180.0f, 5, 0, CRect2i(0, 0, 374, 249)},
        {3000, 3000, 180.0f, 3, 11, CRect2i(750, 2750, 1499, 2999)},
        // Facing -y on a field 2410 wide: bands 401 wide, nothing stretched.
        {2410, 2400, 0.0f, 5, 0, CRect2i(2005, 2200, 2405, 2399)},
        // Facing -x: both counted from the far edges, the last ones stretched down to 0.
        {2410, 2410, 270.0f, 0, 0, CRect2i(2210, 2009, 2409, 2409)},
        {2410, 2410, 270.0f, 5, 11, CRect2i(0, 0, 209, 404)},
    };
    for (const Case& c : cases)
    {
        CSectorField field(c.nWidth, c.nHeight, c.fFacing);
        EXPECT_EQ(field.Army().m_aSectorRects[Sector(c.nBand, c.nRow)], c.expected)
            << c.nWidth << " x " << c.nHeight << " facing " << c.fFacing << ", band " << c.nBand << " row " << c.nRow;
    }
}

TEST(ArmySectors, TheRemainderOfANarrowDivisionLiesInNoBand)
{
    CSectorField field(2410, 2400, 0.0f);
    // Six bands of 401 end at x = 2405, and the zone is made of sectors, so it stops there too
    // instead of at the field's edge.
    const CRect2i whole = field.Army().m_aZoneRects[CArmy::ZONE_WHOLE_GRID];
    EXPECT_EQ(whole, CRect2i(0, 0, 2405, 2399)) << "x = 2406 to 2409 lie in no band";
}

TEST(ArmySectors, ZonesAreBlocksOfTheGrid)
{
    CSectorField field(2400, 2400, 90.0f);
    const CArmy& army = field.Army();
    // With rows 200 wide, the own rear is rows 0 and 1, the own half rows 0 to 5, the middle rows
    // 4 to 7, the far third rows 8 to 11 and the enemy rear rows 10 and 11.
    EXPECT_EQ(army.m_aZoneRects[CArmy::ZONE_OWN_REAR], CRect2i(0, 0, 399, 2399));
    EXPECT_EQ(army.m_aZoneRects[CArmy::ZONE_OWN_HALF], CRect2i(0, 0, 1199, 2399));
    EXPECT_EQ(army.m_aZoneRects[CArmy::ZONE_MIDDLE], CRect2i(800, 0, 1599, 2399));
    EXPECT_EQ(army.m_aZoneRects[CArmy::ZONE_FAR_THIRD], CRect2i(1600, 0, 2399, 2399));
    EXPECT_EQ(army.m_aZoneRects[CArmy::ZONE_ENEMY_REAR], CRect2i(2000, 0, 2399, 2399));
    EXPECT_EQ(army.m_aZoneRects[CArmy::ZONE_BANDS_4_AND_5], CRect2i(0, 1600, 2399, 2399));
    EXPECT_EQ(army.m_aZoneRects[CArmy::ZONE_BANDS_2_AND_3], CRect2i(0, 800, 2399, 1599));
    EXPECT_EQ(army.m_aZoneRects[CArmy::ZONE_BANDS_0_AND_1], CRect2i(0, 0, 2399, 799));
    EXPECT_EQ(army.m_aZoneRects[CArmy::ZONE_WHOLE_GRID], CRect2i(0, 0, 2399, 2399));
    // This is only the starting value: the front-line zone equals the own half until
    // UpdateFrontZone replaces it.
    EXPECT_EQ(army.m_aZoneRects[CArmy::ZONE_FRONT_LINE], army.m_aZoneRects[CArmy::ZONE_OWN_HALF]);
    EXPECT_EQ(army.m_aZoneRects[CArmy::ZONE_EMPTY], CRect2i());

    EXPECT_EQ(army.GetSectorRect(-3, 9, -1, 20), army.m_aZoneRects[CArmy::ZONE_WHOLE_GRID]) << "clamped to the grid";
    EXPECT_EQ(army.GetSectorRect(2, 3, 0, 11), army.m_aZoneRects[CArmy::ZONE_BANDS_2_AND_3]);
    EXPECT_EQ(army.GetSectorRect(1, 1, 4, 4), army.m_aSectorRects[Sector(1, 4)]);
    // A range whose first band is above its last is not swapped round; it counts as empty.
    EXPECT_EQ(army.GetSectorRect(4, 2, 0, 11), CRect2i()) << "an empty block";
}

TEST(ArmySectors, ADiagonalFacingLaysOutNoGrid)
{
    CSectorField field(2400, 2400, 45.0f);
    CArmy& army = field.Army();
    for (const CRect2i& rc : army.m_aSectorRects)
        EXPECT_EQ(rc, CRect2i());
    for (const CRect2i& rc : army.m_aZoneRects)
        EXPECT_EQ(rc, CRect2i());
    EXPECT_EQ(army.GetSectorRect(0, 5, 0, 11), CRect2i());

    CTestArmy enemy(1);
    // The unit stands in the middle of the field and has entered, so the zero totals below come
    // from the missing grid and not from a missing unit.
    enemy.AddUnit(&field.m_Field, CPoint2i(1200, 1200))->Enter();
    army.UpdateSectorStrengths();
    EXPECT_EQ(army.m_nTotalEnemyStrength, 0);
    EXPECT_EQ(army.m_nTotalOwnStrength, 0);
}

TEST(ArmySectors, TalliesCountAUnitInEverySectorItMeets)
{
    CSectorField field(2400, 2400, 90.0f);
    CArmy& army = field.Army();
    CTestArmy own(0), enemy(1);
    CTestUnit* pOwn = own.AddUnit(&field.m_Field, CPoint2i(100, 200));
    pOwn->m_nCombatValue = 30;
    pOwn->Enter();
    // On the border of bands 0 and 1 in row 5.
    CTestUnit* pEnemy = enemy.AddUnit(&field.m_Field, CPoint2i(1100, 400));
    // The point lies at y = 400, the first line of band 1, and the unit's extent also reaches band
    // 0, which ends at 399. Both sectors get the full 10.
    pEnemy->m_nCombatValue = 10;
    pEnemy->Enter();

    army.UpdateSectorStrengths();
    EXPECT_EQ(army.m_aSectorOwnStrength[Sector(0, 0)], 30);
    EXPECT_EQ(army.m_aSectorOwnStrengthCopy[Sector(0, 0)], 30);
    EXPECT_EQ(army.m_aSectorEnemyStrength[Sector(0, 5)], 10);
    EXPECT_EQ(army.m_aSectorEnemyStrengthCopy[Sector(1, 5)], 10);
    EXPECT_EQ(army.m_aSectorEnemyStrength[Sector(2, 5)], 0);
    EXPECT_EQ(army.m_nTotalOwnStrength, 30);
    EXPECT_EQ(army.m_nTotalOwnStrengthCopy, 30);
    // The total sums the sectors, not the units, so this one enemy of value 10 adds 20. Code
    // comparing totals has to reckon with units on a border.
    EXPECT_EQ(army.m_nTotalEnemyStrength, 20) << "counted once in each sector it meets";
    EXPECT_EQ(army.m_nTotalEnemyStrengthCopy, 20);

    // An inactive unit is no longer tallied. Its old 30 disappears only because the refresh clears
    // the sectors before counting.
    pOwn->m_bActive = false;
    army.UpdateSectorStrengths();
    EXPECT_EQ(army.m_aSectorOwnStrength[Sector(0, 0)], 0) << "the refresh starts from nothing";
    EXPECT_EQ(army.m_nTotalOwnStrength, 0);
}

TEST(ArmySectors, TheFriendlyShareOfABlock)
{
    CSectorField field(2400, 2400, 90.0f);
    field.ClearTallies();
    const CArmy& army = field.Army();
    // With nothing on either side there is no quotient to form, and the answer is an even half.
    EXPECT_FLOAT_EQ(army.GetFriendlyShareInBlock(0, 5, 0, 11), 0.5f) << "no units";
    // The totals are not recounted after these changes, so the share has to come from the sectors
    // of the block itself.
    field.SetSector(1, 3, 0, 400);
    EXPECT_FLOAT_EQ(army.GetFriendlyShareInBlock(0, 1, 0, 11), 0.0f) << "only enemies";
    field.SetSector(4, 3, 300, 0);
    EXPECT_FLOAT_EQ(army.GetFriendlyShareInBlock(4, 5, 0, 11), 1.0f) << "only own units";
    field.SetSector(1, 7, 100, 0);
    // Band -2 is clamped to 0. Bands 0 and 1 then hold 100 own against 400 enemy, which is 100 /
    // 500.
    EXPECT_FLOAT_EQ(army.GetFriendlyShareInBlock(-2, 1, 0, 11), 0.2f);
    // Band 9 is clamped to 5, and only row 3 counts: 300 own in band 4 against 400 enemy in band
    // 1. The 100 in row 7 stays out.
    EXPECT_FLOAT_EQ(army.GetFriendlyShareInBlock(0, 9, 3, 3), 300.0f / 700.0f);
    EXPECT_FLOAT_EQ(army.GetFriendlyShareInBlock(5, 4, 0, 11), 0.5f) << "an empty band range";
}

TEST(ArmySectors, AFlankComparedWithoutARatioFollowsTheStance)
{
    struct Case
    {
        // No stance is not neutral: it answers for bands 4 and 5, as the all-out stance does,
        // while the defending stance answers for none of the three.
        int32_t nStance;
        bool b01, b23, b45;
    };
    // Bits 0x03 lean on bands 4-5, 0x18 on bands 2-3, 0xC0 on bands 0-1.
    const Case cases[] = {
        {CArmy::STANCE_NONE, false, false, true},    {CArmy::STANCE_ALL_OUT, false, false, true},
        {CArmy::STANCE_CENTRE, false, false, false}, {0x10, false, true, false},
        {CArmy::STANCE_FLANK01, true, false, false}, {CArmy::STANCE_FLANK45, true, false, false},
        {CArmy::STANCE_DEFEND, false, false, false},
    };
    CSectorField field(2400, 2400, 90.0f);
    field.ClearTallies();
    field.SetSector(4, 5, 5000, 0); // the tallies are not looked at
    CArmy& army = field.Army();
    for (const Case& c : cases)
    {
        army.m_nStance = c.nStance;
        EXPECT_EQ(army.IsStrongerInBands0And1(0.0), c.b01) << c.nStance;
        // Zero and a negative ratio both count as no ratio given, and the stance decides.
        EXPECT_EQ(army.IsStrongerInBands2And3(-1.0), c.b23) << c.nStance;
        EXPECT_EQ(army.IsStrongerInBands4And5(0.0), c.b45) << c.nStance;
    }
}

TEST(ArmySectors, AFlankWeighsItsOwnRowsTwoToNineAgainstThePlainEnemy)
{
    CSectorField field(2400, 2400, 90.0f);
    field.ClearTallies();
    // Row r weighs its own strength by 1 + r / 10, so 1000 counts as 1200 in row 2 and 1900 in row
    // 9. Eight rows make 12400 per band and 24800 for the two.
    for (int32_t b = 4; b <= 5; ++b)
    {
        for (int32_t r = 0; r < CArmy::SECTOR_ROWS; ++r)
            field.SetSector(b, r, 1000, 0);
    }
    const CArmy& army = field.Army();
    // 2 x (1200 + 1300 + ... + 1900) over 0 + 1; rows 0, 1, 10 and 11 left out.
    EXPECT_TRUE(army.IsStrongerInBands4And5(24799.0));
    // The comparison is strict: a quotient equal to the ratio asked for is not stronger. The 1
    // added to the enemy keeps the division valid when there is none.
    EXPECT_FALSE(army.IsStrongerInBands4And5(24800.0));
    EXPECT_FALSE(army.IsStrongerInBands0And1(0.5));

    field.SetSector(4, 9, 1000, 100); // the enemy is not weighted by its row: 24800 / 101
    // 24800 / 101 is about 245.54, between the two ratios tried. Weighted like the own side, the
    // 100 in row 9 would count as 190 and bring the quotient down to about 130.
    EXPECT_TRUE(army.IsStrongerInBands4And5(245.5));
    EXPECT_FALSE(army.IsStrongerInBands4And5(245.6));
}

TEST(ArmySectors, TheFarRowsCompareWithoutAStanceAndGiveNinetyNineWithoutEnemies)
{
    CSectorField field(2400, 2400, 90.0f);
    field.ClearTallies();
    CArmy& army = field.Army();
    army.m_nStance = CArmy::STANCE_NONE;
    EXPECT_FALSE(army.IsStrongerInFarRows(0.0, 0)) << "0 / 1 is not above 0";
    for (int32_t r = 9; r <= 11; ++r)
        field.SetSector(0, r, 1000, 0);
    // Row 8 lies just outside the far rows, so even 5000 there must leave the results unchanged.
    field.SetSector(0, 8, 5000, 0);
    // Without enemies the ratio is a fixed 99, not the weighted 6000 over some small divisor.
    EXPECT_FLOAT_EQ(army.GetFarRowsStrengthRatio(), 99.0f);
    field.SetSector(3, 10, 0, 300);
    // Weighted own 1900 + 2000 + 2100 = 6000.
    EXPECT_FLOAT_EQ(army.GetFarRowsStrengthRatio(), 20.0f);
    // The plain ratio divides by 300 and gives 20, but this comparison divides by 301 and gets
    // about 19.93, so it passes at 19.9 and fails at 20.
    EXPECT_TRUE(army.IsStrongerInFarRows(19.9, 0));
    EXPECT_FALSE(army.IsStrongerInFarRows(20.0, 0)) << "6000 / 301";
    // The second argument is added to the weighted own strength before dividing: 6100 / 301 is
    // about 20.27.
    EXPECT_TRUE(army.IsStrongerInFarRows(20.0, 100)) << "6100 / 301";
}

TEST(ArmySectors, FrontSectorsFallBackToRowsOneAndTen)
{
    CSectorField field(2400, 2400, 90.0f);
    field.ClearTallies();
    const CArmy& army = field.Army();
    EXPECT_EQ(army.GetOwnFrontSectorCenter(2), CentreOnSquareFacingPlusX(2, 1));
    EXPECT_EQ(army.GetEnemyFrontSectorCenter(2), CentreOnSquareFacingPlusX(2, 10));

    field.SetSector(2, 3, 300, 0);
    field.SetSector(2, 6, 300, 0);
    // Had exactly 200 been enough, the own front would move up from row 6 to row 8.
    field.SetSector(2, 8, 200, 0); // not above 200
    field.SetSector(2, 7, 0, 250);
    field.SetSector(2, 9, 0, 250);
    EXPECT_EQ(army.GetOwnFrontSectorCenter(2), CentreOnSquareFacingPlusX(2, 6)) << "the most advanced";
    EXPECT_EQ(army.GetEnemyFrontSectorCenter(2), CentreOnSquareFacingPlusX(2, 7)) << "the nearest";
}

TEST(ArmySectors, FrontLinesAndTheGapFollowTheFacing)
{
    {
        CSectorField field(2400, 2400, 90.0f);
        field.ClearTallies();
        field.SetSector(2, 6, 300, 0);
        field.SetSector(2, 7, 0, 250);
        const CArmy& army = field.Army();
        EXPECT_EQ(army.GetOwnFrontLine(0, 5), 1299) << "the largest x";
        // No own unit stands in bands 3 to 5, so each falls back to row 1, whose centre is at x =
        // 299.
        EXPECT_EQ(army.GetOwnFrontLine(3, 5), 299);
        EXPECT_EQ(army.GetOwnFrontLine(4, 2), 0) << "an empty range keeps the start";
        // Empty bands fall back to row 10 at x = 2099, and the smallest value wins, so row 7 in
        // band 2 sets the line at 1499.
        EXPECT_EQ(army.GetEnemyFrontLine(0, 5), 1499) << "the smallest x";
        EXPECT_EQ(army.GetEnemyFrontLine(4, 2), 2400);
        EXPECT_EQ(army.GetFrontGap(), 200);
    }
    {
        CSectorField field(3000, 3000, 0.0f);
        field.ClearTallies();
        field.SetSector(0, 4, 1000, 0);
        // Facing -y, rows are 250 high and counted from y = 2999 downwards. Own row 4 has its
        // centre at 1874 and enemy row 3 at 2124, behind it, which makes the gap -250.
        field.SetSector(3, 3, 0, 6000); // enemies among the own rows: the fronts overlap
        const CArmy& army = field.Army();
        EXPECT_EQ(army.GetOwnFrontLine(0, 5), 1874) << "the smallest y";
        EXPECT_EQ(army.GetEnemyFrontLine(0, 5), 2124) << "the largest y";
        EXPECT_EQ(army.GetFrontGap(), -250);
    }
    {
        // Off the axis by more than the tolerance, an army finds no enemy front line.
        CSectorField field(2400, 2400, 78.0f);
        field.ClearTallies();
        // -1 marks that no line was found, so it must not be used as a coordinate. 78 is 12
        // degrees away from the +x facing.
        EXPECT_EQ(field.Army().GetEnemyFrontLine(0, 5), -1);
    }
}

TEST(ArmySectors, TheFacingOffsetTable)
{
    struct Case
    {
        float fFacing;
        CPoint2i expected;
    };
    // Facings along x swap the two arguments, and 180 and 270 negate both. 100 and 355 are treated
    // as their nearest axis, while 45 and 112 are too far from one and give no offset.
    const Case cases[] = {
        {90.0f, CPoint2i(50, 100)}, {100.0f, CPoint2i(50, 100)}, {270.0f, CPoint2i(-50, -100)},
        {0.0f, CPoint2i(100, 50)},  {355.0f, CPoint2i(100, 50)}, {180.0f, CPoint2i(-100, -50)},
        {45.0f, CPoint2i(0, 0)},    {112.0f, CPoint2i(0, 0)},
    };
    CSectorField field(2400, 2400, 90.0f);
    CArmy& army = field.Army();
    for (const Case& c : cases)
    {
        // Only the angle changes and the grid stays laid out for +x, which is enough because the
        // offset is taken from the orientation.
        army.m_Orientation.SetAngle(c.fFacing);
        EXPECT_EQ(army.GetFacingOffset(100, 50), c.expected) << c.fFacing;
    }
}

TEST(ArmySectors, TheFrontZoneFollowsTheManningOfEveryBand)
{
    CSectorField field(2400, 2400, 90.0f);
    field.ClearTallies();
    // Band 2: a heavy enemy row 7 ends the scan, so row 9 does not count and own row 10 lies beyond.
    field.SetSector(2, 3, 0, 400);
    field.SetSector(2, 7, 0, 6000);
    field.SetSector(2, 9, 0, 400);
    field.SetSector(2, 4, 500, 0);
    field.SetSector(2, 10, 500, 0);
    // Bands 1 and 3 both have their own front in row 8, on either side of band 2, where the enemy
    // in row 7 bars the way.
    field.SetSector(1, 8, 500, 0);
    field.SetSector(3, 8, 500, 0);
    // Band 4: the heavy enemy stands in row 1, below the least front row.
    field.SetSector(4, 1, 0, 6000);
    CArmy& army = field.Army();

    // The stance is set before each update because the result depends on it; the front rows move
    // only when UpdateFrontZone runs.
    army.m_nStance = CArmy::STANCE_NONE;
    army.UpdateFrontZone();
    const int32_t expected[CArmy::SECTOR_BANDS] = {8, 8, 7, 8, 1, 2};
    for (int32_t b = 0; b < CArmy::SECTOR_BANDS; ++b)
        EXPECT_EQ(army.m_aFrontRow[b], expected[b]) << "band " << b;
    // The zone spans all bands from the lowest front row to the highest. Row 1 in band 4 begins at
    // x = 200 and row 8 ends at 1799.
    EXPECT_EQ(army.m_aZoneRects[CArmy::ZONE_FRONT_LINE], CRect2i(200, 0, 1799, 2399));

    // A flank stance keeps a band's own row where it has one.
    army.m_nStance = CArmy::STANCE_FLANK01;
    army.UpdateFrontZone();
    // Under no stance band 2 was taken forward to row 7; now it stays at row 4, where its own 500
    // stand.
    EXPECT_EQ(army.m_aFrontRow[2], 4);
    EXPECT_EQ(army.m_aFrontRow[0], 8) << "a band without an own row takes its neighbours'";
    EXPECT_EQ(army.m_aFrontRow[5], 2);
}
