/*
 * Checks a hexagon's size, hit test, cell lookup and corners, mostly around the cell centred at
 * (75, 42). Contains and the corner getters take a cell centre as an argument, and GetCellCentreAt
 * finds one from a point, so the sweep in CellCentres feeds one method's result into the other.
 * The edges fall on fractions while the points are integers, so many cases sit one unit either
 * side of an edge.
 */
#include "foundation/Hexagon2i.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// With this size the corners lie 30 to either side of a centre and 60 * tan(30°) / 2 = 17.32 above
// and below it; the expected coordinates in the tests rest on these numbers.
CHexagon2i MakeWorldHexagon()
{
    CHexagon2i hexagon;
    hexagon.Init(60.0, 60.0);
    return hexagon;
}
} // namespace

TEST(Hexagon2i, InitSetsTheHeightAndZeroKeepsIt)
{
    CHexagon2i hexagon = MakeWorldHexagon();
    EXPECT_NEAR(hexagon.GetHeight(), 34.641016, 1e-6);
    EXPECT_DOUBLE_EQ(hexagon.GetHeight(), 60.0 * std::tan(30.0 * 3.141592653589793 / 180.0));
    // Zeros leave the earlier size and the active state alone, whereas the nonzero pair 45, 60
    // below switches the hexagon off.
    hexagon.Init(0.0, 0.0);
    EXPECT_EQ(hexagon.GetWidth(), 60.0);
    EXPECT_TRUE(hexagon.IsActive());
    hexagon.Init(45.0, 60.0);
    EXPECT_FALSE(hexagon.IsActive());
}

TEST(Hexagon2i, Contains)
{
    const CHexagon2i hexagon = MakeWorldHexagon();
    const CPoint2i c(75, 42);
    struct SCase
    {
        CPoint2i p;
        bool bInside;
    };
    const SCase cases[] = {
        {{75, 42}, true}, {{45, 42}, true},  {{44, 42}, false}, {{105, 42}, true}, {{106, 42}, false},
        {{75, 25}, true}, {{75, 24}, false}, {{75, 59}, true},  {{75, 60}, false}, // c.y +- 17.32
        {{60, 33}, true}, {{60, 32}, false}, // 15 from the left corner reaches 8 + 1 rows up
        {{90, 51}, true}, {{90, 52}, false},
    };
    for (const SCase& t : cases)
        EXPECT_EQ(hexagon.Contains(c, t.p), t.bInside) << t.p.x << "," << t.p.y;
    CHexagon2i inactive;
    EXPECT_FALSE(inactive.Contains(c, c));
}

TEST(Hexagon2i, CellCentres)
{
    const CHexagon2i hexagon = MakeWorldHexagon();
    EXPECT_EQ(hexagon.GetCellCentreAt(CPoint2i(75, 42)), CPoint2i(75, 42));
    EXPECT_EQ(hexagon.GetCellCentreAt(CPoint2i(50, 42)), CPoint2i(75, 42));
    EXPECT_TRUE(hexagon.GetCellCentreAt(CPoint2i(0, 0)).IsUndefined());
    EXPECT_TRUE(CHexagon2i().GetCellCentreAt(CPoint2i(75, 42)).IsUndefined());

    // Every point found in a cell lies in it, and its cell's centre finds the same cell.
    int32_t nFound = 0;
    for (int32_t y = 100; y < 700; y += 7)
    {
        for (int32_t x = 100; x < 900; x += 7)
        {
            const CPoint2i centre = hexagon.GetCellCentreAt(CPoint2i(x, y));
            if (centre.IsUndefined())
                continue;
            ++nFound;
            EXPECT_TRUE(hexagon.Contains(centre, CPoint2i(x, y)));
            EXPECT_EQ(hexagon.GetCellCentreAt(centre), centre);
        }
    }
    // Points without a cell are skipped, so the loop alone could pass without checking anything;
    // of the 86 * 115 = 9890 points sampled, more than 8000 must have found a cell.
    EXPECT_GT(nFound, 8000);
}

TEST(Hexagon2i, Corners)
{
    const CHexagon2i hexagon = MakeWorldHexagon();
    const CPoint2i c(75, 42);
    // The fraction is dropped: 42 - 17.32 = 24.68 gives 24, and 42 + 17.32 = 59.32 gives 59. The
    // top corner is therefore a point that Contains rejects, since its first accepted row is 25.
    EXPECT_EQ(hexagon.GetTopCorner(c), CPoint2i(75, 24));
    EXPECT_EQ(hexagon.GetBottomCorner(c), CPoint2i(75, 59));
    EXPECT_EQ(hexagon.GetLeftCorner(c), CPoint2i(45, 42));
    EXPECT_EQ(hexagon.GetRightCorner(c), CPoint2i(105, 42));
}
