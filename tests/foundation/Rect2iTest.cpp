/*
 * Fixes the edge rules of the integer and float rectangles and the bytes of their records, along
 * with those of CSize2i. A rectangle is four plain edges that may be empty or reversed, and
 * nothing sorts them until Normalize is called. Contains leaves the right and bottom edges out,
 * whereas intersecting and clamping count them in, so the same point can be outside for one call
 * and a valid result of another. The record tests write a value to bytes, read it back, then alter
 * the version or the length to see what is refused.
 */
#include "foundation/Rect2i.h"
#include "foundation/FileStream.h"
#include "foundation/Orientation.h"
#include "foundation/RecordPacking.h"
#include "foundation/Rect2f.h"
#include "foundation/Size2i.h"
#include "foundation/Vector2d.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

// The battle keeps these values in every unit, cell and route: they must stay dense plain values
// (no table pointer).
static_assert(sizeof(CPoint2i) == 8 && std::is_trivially_copyable_v<CPoint2i>);
// Four 32-bit edges make exactly 16 bytes; a single virtual function would add a table pointer and
// stop the build here.
static_assert(sizeof(CRect2i) == 16 && std::is_trivially_copyable_v<CRect2i>);
static_assert(sizeof(CSize2i) == 8 && std::is_trivially_copyable_v<CSize2i>);
// These two are only held to being trivially destructible, not trivially copyable.
static_assert(sizeof(CVector2d) == 16 && std::is_trivially_destructible_v<CVector2d>);
static_assert(sizeof(COrientation) == 8 && std::is_trivially_destructible_v<COrientation>);

namespace
{
// Copies the text into a std::string, so EXPECT_EQ compares characters and not pointers.
std::string Text(const CRect2i& rect)
{
    return rect.ToString();
}
} // namespace

TEST(Rect2i, EdgesAsBuiltAndPrinted)
{
    CRect2i rect(1, 2, 3, 4);
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(rect.top, 2);
    EXPECT_EQ(rect.right, 3);
    EXPECT_EQ(rect.bottom, 4);
    EXPECT_STREQ(rect.ToString(), "(l:1,t:2,r:3,b:4)");
    EXPECT_EQ(Text(CRect2i()), "(l:0,t:0,r:0,b:0)");
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus sign is applied.
    EXPECT_EQ(Text(CRect2i(-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647)),
              "(l:-2147483648,t:-2147483648,r:2147483647,b:2147483647)");

    RECT win{5, 6, 7, 8};
    EXPECT_EQ(CRect2i::CRect2iFromWinRect(win), CRect2i(5, 6, 7, 8));
    // The points become the corners as given: left 9 stays greater than right 1.
    EXPECT_EQ(CRect2i::CRect2iFromPoints(CPoint2i(9, 8), CPoint2i(1, 2)), CRect2i(9, 8, 1, 2));
}

TEST(Rect2i, ContainsLeavesRightAndBottomOutside)
{
    const CRect2i rect(0, 0, 10, 20);
    // The point (9, 19) is the last one inside; (10, 20) lies on the far corner and counts only
    // for the inclusive test.
    struct SCase
    {
        CPoint2i point;
        bool bContains;
        bool bInclusive;
    } cases[] = {
        {{0, 0}, true, true},    {{9, 19}, true, true},   {{10, 5}, false, true},
        {{5, 20}, false, true},  {{10, 20}, false, true}, {{-1, 5}, false, false},
        {{5, -1}, false, false}, {{11, 5}, false, false}, {{5, 21}, false, false},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(rect.Contains(c.point), c.bContains) << c.point.x << "," << c.point.y;
        EXPECT_EQ(rect.ContainsInclusive(c.point), c.bInclusive) << c.point.x << "," << c.point.y;
    }
}

TEST(Rect2i, IntersectionOfTouchingAndApartRectangles)
{
    CRect2i target(1, 2, 3, 4);
    EXPECT_TRUE(target.SetIntersection(CRect2i(0, 0, 10, 10), CRect2i(10, 0, 20, 10)));
    // Touching counts as meeting: the larger left and the smaller right are both 10, so the result
    // has no width but is still a success.
    EXPECT_EQ(target, CRect2i(10, 0, 10, 10));

    target = CRect2i(1, 2, 3, 4);
    EXPECT_FALSE(target.SetIntersection(CRect2i(0, 0, 10, 10), CRect2i(11, 0, 20, 10)));
    // Without an overlap the target keeps its old edges, so the return value has to be checked
    // before the target is used.
    EXPECT_EQ(target, CRect2i(1, 2, 3, 4));

    EXPECT_TRUE(CRect2i(0, 0, 10, 10).Intersects(CRect2i(5, 10, 6, 12)));
    EXPECT_FALSE(CRect2i(0, 0, 10, 10).Intersects(CRect2i(5, 11, 6, 12)));
    EXPECT_EQ(CRect2i(0, 0, 10, 10).GetIntersection(CRect2i(5, 5, 20, 20)), CRect2i(5, 5, 10, 10));
    EXPECT_EQ(CRect2i(0, 0, 10, 10).GetIntersection(CRect2i(50, 50, 60, 60)), CRect2i());

    CRect2i shrinking(0, 0, 10, 10);
    shrinking.IntersectWith(CRect2i(-5, 3, 4, 30));
    EXPECT_EQ(shrinking, CRect2i(0, 3, 4, 10));
    shrinking.IntersectWith(CRect2i(100, 100, 200, 200));
    // Unlike SetIntersection, IntersectWith clears the rectangle when nothing is shared.
    EXPECT_EQ(shrinking, CRect2i());
}

TEST(Rect2i, UnionIgnoresSinglePoints)
{
    EXPECT_EQ(CRect2i().GetUnion(CRect2i(5, 5, 8, 9)), CRect2i(5, 5, 8, 9));
    // A rectangle is left out of a union only when both its width and its height are zero. This
    // one has no width but is 10 high, so it still pulls the left and top edges to 0.
    EXPECT_EQ(CRect2i(0, 0, 0, 10).GetUnion(CRect2i(5, 5, 8, 9)), CRect2i(0, 0, 8, 10));
    EXPECT_EQ(CRect2i(5, 5, 8, 9).GetUnion(CRect2i(3, 3, 3, 3)), CRect2i(5, 5, 8, 9));

    CRect2i target;
    EXPECT_FALSE(target.SetUnion(CRect2i(1, 1, 1, 1), CRect2i(7, 7, 7, 7)));
    // With two single points the result is false, yet the target is overwritten with the first of
    // them.
    EXPECT_EQ(target, CRect2i(1, 1, 1, 1));
    EXPECT_TRUE(target.SetUnion(CRect2i(-4, 2, 0, 3), CRect2i(1, -1, 2, 0)));
    EXPECT_EQ(target, CRect2i(-4, -1, 2, 3));

    // A default rectangle is the single point (0, 0), so a union can be gathered from it without
    // the origin being drawn in.
    CRect2i growing;
    growing.UnionWith(CRect2i(2, 2, 4, 4));
    growing.UnionWith(CRect2i(-1, 3, 1, 9));
    EXPECT_EQ(growing, CRect2i(-1, 2, 4, 9));
}

TEST(Rect2i, CentreRoundsTowardMinusInfinity)
{
    // The sum -3 halves to -1.5 and goes down to -2; plain integer division would give -1 and
    // shift centres on the negative side.
    EXPECT_EQ(CRect2i(-3, -3, 0, 0).GetCenter(), CPoint2i(-2, -2));
    EXPECT_EQ(CRect2i(0, 0, 3, 5).GetCenter(), CPoint2i(1, 2));

    CRect2i rect(0, 0, 10, 6);
    rect.CenterOn(CPoint2i(100, -50));
    // The size stays 10 by 6: left is 100 - 5 = 95 and top is -50 - 3 = -53.
    EXPECT_EQ(rect, CRect2i(95, -53, 105, -47));
    EXPECT_EQ(rect.GetOffsetBy(CPoint2i(-95, 53)), CRect2i(0, 0, 10, 6));
    EXPECT_EQ(CPoint2i(1, 1).GetOffsetRect(CRect2i(0, 0, 2, 2)), CRect2i(1, 1, 3, 3));
}

TEST(Rect2i, InflateDeflateNormalize)
{
    CRect2i rect(10, 20, 30, 40);
    rect.Inflate(2, 3);
    // Each edge moves outward, so the width grows by twice the amount, from 20 to 24.
    EXPECT_EQ(rect, CRect2i(8, 17, 32, 43));
    rect.Deflate(2, 3);
    EXPECT_EQ(rect, CRect2i(10, 20, 30, 40));
    rect.InflateSides(1, 2, 3, 4);
    EXPECT_EQ(rect, CRect2i(9, 17, 32, 44));

    CRect2i reversed(30, 40, 10, 20);
    reversed.Normalize();
    EXPECT_EQ(reversed, CRect2i(10, 20, 30, 40));
}

TEST(Rect2i, ClampingAndMargins)
{
    const CRect2i rect(0, 0, 100, 50);
    // The far edges are allowed results: x becomes 100, a point that Contains would refuse.
    EXPECT_EQ(rect.ClampPoint(CPoint2i(150, -5)), CPoint2i(100, 0));
    EXPECT_EQ(rect.ClampPoint(CPoint2i(-1, 50)), CPoint2i(0, 50));
    // A margin of 10 leaves x from 10 to 90 and y from 10 to 40.
    EXPECT_EQ(rect.ClampPointWithMargin(CPoint2i(95, 2), 10), CPoint2i(90, 10));
    // Overlapping margins: the lower bound wins here, the upper one in the maths helper.
    const CRect2i narrow(0, 0, 10, 10);
    // The margin of 8 leaves the range 8 to 2. With the upper bound winning, the result would be
    // (2, 2).
    EXPECT_EQ(narrow.ClampPointWithMargin(CPoint2i(9, 9), 8), CPoint2i(8, 8));
}

TEST(Rect2i, SnapToGridFollowsTheYDirection)
{
    // Edges move outward to the next multiple of 4, so the snapped rectangle still covers the old
    // one.
    CRect2i down(-7, -7, 7, 7);
    down.SnapToGrid(4, true);
    EXPECT_EQ(down, CRect2i(-8, -8, 8, 8));

    CRect2i up(-7, 7, 7, -7);
    // With y pointing up, top is the larger value and must be rounded up. Rounding it down as
    // above would give 4 and shrink the rectangle.
    up.SnapToGrid(4, false);
    EXPECT_EQ(up, CRect2i(-8, 8, 8, -8));
}

TEST(Rect2i, RecordRoundTripAndVersion)
{
    CRect2i rect(-1, 2, -3, 4);
    std::vector<BYTE> bytes = WrittenBytes<std::vector<BYTE>>(rect);
    // The version 1 comes first, then left, top, right and bottom, 4 bytes each with the low byte
    // first; 0xFD, 0xFF, 0xFF, 0xFF is -3.
    const BYTE expected[] = {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF, 4, 0, 0, 0};
    EXPECT_EQ(bytes, std::vector<BYTE>(std::begin(expected), std::end(expected)));

    CRect2i copy;
    EXPECT_TRUE(STREAM_UnpackFromBuffer(copy, bytes.data(), static_cast<DWORD>(bytes.size())));
    EXPECT_EQ(copy, rect);
    EXPECT_EQ(WrittenBytes<std::vector<BYTE>>(copy), bytes);

    bytes[0] = 2;
    CRect2i untouched(7, 7, 7, 7);
    EXPECT_FALSE(STREAM_UnpackFromBuffer(untouched, bytes.data(), static_cast<DWORD>(bytes.size())));
    // An unknown version is refused before any edge is changed.
    EXPECT_EQ(untouched, CRect2i(7, 7, 7, 7));
    bytes[0] = 1;
    // Twelve bytes hold the version, left and top only, so the read fails at right.
    EXPECT_FALSE(STREAM_UnpackFromBuffer(copy, bytes.data(), 12));
}

TEST(Size2i, UnknownVersionReadsNothingMore)
{
    CSize2i size(640, 480);
    std::vector<BYTE> bytes = WrittenBytes<std::vector<BYTE>>(size);
    ASSERT_EQ(bytes.size(), 12u);
    CSize2i copy;
    EXPECT_TRUE(STREAM_UnpackFromBuffer(copy, bytes.data(), 12));
    EXPECT_EQ(copy, size);

    bytes[0] = 9;
    CSize2i other(1, 2);
    // Unlike the rectangle, a size with an unknown version reports success and keeps its old
    // values, so the return value does not tell a caller that nothing was read.
    EXPECT_TRUE(STREAM_UnpackFromBuffer(other, bytes.data(), 12));
    EXPECT_EQ(other, CSize2i(1, 2));
}

TEST(Rect2f, FloatRulesAndRecord)
{
    CRect2f a;
    a.Set(0.0f, 0.0f, 10.0f, 10.0f);
    CRect2f b;
    b.Set(10.0f, 2.5f, 20.0f, 5.0f);
    CRect2f c;
    c.Set(10.5f, 0.0f, 20.0f, 5.0f);
    // The float rectangle also counts a shared edge as meeting, here x = 10; a gap of half a unit
    // is enough to part a and c.
    EXPECT_TRUE(a.Intersects(b));
    EXPECT_FALSE(a.Intersects(c));
    CRect2f overlap;
    ASSERT_TRUE(overlap.SetIntersection(a, b));
    EXPECT_EQ(overlap.left, 10.0f);
    EXPECT_EQ(overlap.top, 2.5f);
    EXPECT_EQ(overlap.bottom, 5.0f);

    CRect2f reversed;
    reversed.Set(5.0f, 7.0f, 1.0f, 3.0f);
    reversed.Normalize();
    EXPECT_EQ(reversed.left, 1.0f);
    EXPECT_EQ(reversed.top, 3.0f);
    // The centre comes back in doubles: (1 + 5) / 2 = 3 and (3 + 7) / 2 = 5.
    CVector2d centre = reversed.GetCenter();
    EXPECT_EQ(centre.x, 3.0);
    EXPECT_EQ(centre.y, 5.0);

    std::vector<BYTE> bytes = WrittenBytes<std::vector<BYTE>>(b);
    ASSERT_EQ(bytes.size(), 20u);
    CRect2f copy;
    EXPECT_TRUE(STREAM_UnpackFromBuffer(copy, bytes.data(), 20));
    // Comparing the rewritten bytes checks all four edges and the version at once.
    EXPECT_EQ(WrittenBytes<std::vector<BYTE>>(copy), bytes);
    bytes[0] = 0;
    EXPECT_FALSE(STREAM_UnpackFromBuffer(copy, bytes.data(), 20));
    copy.Clear();
    EXPECT_EQ(copy.right, 0.0f);
}
