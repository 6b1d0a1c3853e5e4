/*
 * Checks the integer geometry types with small worked cases: single points, point lists, rectangle
 * lists and polygons. Lists are built in memory, edited or queried, then compared in order with a
 * plain vector. The record tests write an object to bytes, read it back, then shorten or alter
 * those bytes to see that reading fails and what is left in the target. Rectangle lists also go
 * through real files in a temporary folder. Results for empty lists are pinned too, and they
 * differ from query to query.
 */
#include "Pt2iListPoints.h"
#include "foundation/FileStream.h"
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "foundation/Polygon.h"
#include "foundation/Pt2iList.h"
#include "foundation/RecordPacking.h"
#include "foundation/Rect2iList.h"
#include "foundation/Vector2d.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
CPt2iList MakePointList(std::initializer_list<CPoint2i> points)
{
    CPt2iList list;
    for (const CPoint2i& p : points)
        list.AddTail(p);
    return list;
}

// Low byte first, the order the records use. The cast to unsigned keeps the shifts well defined
// for negative values: -3 becomes FD FF FF FF.
void AppendInt(std::vector<BYTE>& bytes, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<BYTE>(static_cast<uint32_t>(value) >> (8 * i)));
}
} // namespace

TEST(Point2i, DefaultIsUndefined)
{
    CPoint2i point;
    EXPECT_TRUE(point.IsUndefined());
    EXPECT_EQ(point.x, -999999999);
    // Both coordinates must hold the marker: a point with only y at -999999999 still counts as
    // defined.
    point = CPoint2i(0, -999999999);
    EXPECT_FALSE(point.IsUndefined());
    point.SetUndefined();
    EXPECT_TRUE(point.IsUndefined());
}

TEST(Point2i, ArithmeticScalingAndRounding)
{
    EXPECT_EQ(CPoint2i(1, 2) + CPoint2i(10, 20), CPoint2i(11, 22));
    EXPECT_EQ(CPoint2i(1, 2) - CPoint2i(10, 20), CPoint2i(-9, -18));
    // Scaling truncates toward zero, so 3.5 gives 3 and -3.5 gives -3. Conversion from a vector
    // instead rounds halves upward: 2.5 gives 3, but -2.5 gives -2.
    EXPECT_EQ(CPoint2i(7, -7).GetScaled(0.5f), CPoint2i(3, -3));
    EXPECT_EQ(CPoint2i::CPoint2iFromVector(CVector2d(2.5, -2.5)), CPoint2i(3, -2));
    EXPECT_EQ(CPoint2i::CPoint2iWithLength(CPoint2i(3, 4), 10.0), CPoint2i(6, 8));
    // A negative length turns the direction round: (3, 4) has length 5, so -5 yields its exact
    // opposite.
    EXPECT_EQ(CPoint2i::CPoint2iWithLengthInt(CPoint2i(3, 4), -5), CPoint2i(-3, -4));
    EXPECT_EQ(CPoint2i::CPoint2iScaled(CPoint2i(0, 0), 10.0), CPoint2i(0, 0));
}

TEST(Point2i, RotationAndFacings)
{
    CPoint2i point(10, 0);
    point.Rotate(3.141592653589793 / 2, false);
    EXPECT_EQ(point, CPoint2i(0, 10));
    point = CPoint2i(10, 0);
    point.Rotate(3.141592653589793 / 2, true);
    EXPECT_EQ(point, CPoint2i(0, -10));

    CPoint2i around(12, 2);
    // This takes degrees, while Rotate takes radians. The offset from the centre is (10, 0); half
    // a turn makes it (-10, 0), and adding (2, 2) back gives (-8, 2).
    around.RotateAround(CPoint2i(2, 2), 180.0, false);
    EXPECT_EQ(around, CPoint2i(-8, 2));

    struct SCase
    {
        int32_t nBearing;
        // Bearing 0 points to negative y and 90 to positive x. At 45 each part is 70.71, which
        // rounds to 71.
        CPoint2i expected;
    } cases[] = {{0, {0, -100}}, {90, {100, 0}}, {180, {0, 100}}, {270, {-100, 0}}, {45, {71, -71}}};
    for (const SCase& c : cases)
    {
        CPoint2i p;
        p.SetFromOrientation(COrientation(360, c.nBearing), 100.0, true);
        EXPECT_EQ(p, c.expected) << c.nBearing;
    }
    // The rotation goes through the six-decimal whole-degree tables: cos 1 degree = 0.999848.
    CPoint2i p;
    p.SetFromOrientation(COrientation(360, 89), 1000000.0, true);
    EXPECT_EQ(p, CPoint2i(999848, -17452));

    // The flag picks which y direction is bearing 0: negative y with true, positive y with false.
    EXPECT_EQ(CPoint2i(0, -5).GetOrientation(true).GetAngle(), 0.0f);
    EXPECT_EQ(CPoint2i(0, 5).GetOrientation(false).GetAngle(), 0.0f);
    EXPECT_EQ(CPoint2i(5, 0).GetOrientation(false).GetAngle(), 90.0f);
}

TEST(Point2i, RecordHasNoVersion)
{
    CPoint2i point(-2, 3);
    std::vector<BYTE> bytes = WrittenBytes<std::vector<BYTE>>(point);
    EXPECT_EQ(bytes, (std::vector<BYTE>{0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0}));
    CPoint2i copy;
    EXPECT_TRUE(STREAM_UnpackFromBuffer(copy, bytes.data(), 8));
    EXPECT_EQ(copy, point);
    // Six bytes hold x but only half of y, so the read has to fail.
    EXPECT_FALSE(STREAM_UnpackFromBuffer(copy, bytes.data(), 6));
}

TEST(Pt2iList, AverageTruncatesTowardZero)
{
    EXPECT_EQ(MakePointList({{1, 1}, {2, 2}}).GetAverage(), CPoint2i(1, 1));
    // The mean is -1.5; rounding down would give -2.
    EXPECT_EQ(MakePointList({{-1, -1}, {-2, -2}}).GetAverage(), CPoint2i(-1, -1));
    EXPECT_EQ(CPt2iList().GetAverage(), CPoint2i(0, 0));
}

TEST(Pt2iList, OrderingAndEditing)
{
    CPt2iList list = MakePointList({{1, 1}, {2, 2}});
    list.AddHead(CPoint2i(0, 0));
    list.AppendReversed(MakePointList({{5, 5}, {6, 6}}));
    EXPECT_EQ(Points(list), (std::vector<CPoint2i>{{0, 0}, {1, 1}, {2, 2}, {6, 6}, {5, 5}}));
    list.Reverse();
    EXPECT_EQ(list.GetFirst(), CPoint2i(5, 5));
    EXPECT_EQ(list.GetLast(), CPoint2i(0, 0));

    CPoint2i third;
    // Positions count from 1. The list is now 5, 6, 2, 1, 0, so position 3 is (2, 2), while 0 and
    // 6 are both out of range.
    EXPECT_TRUE(list.GetAt(3, third));
    EXPECT_EQ(third, CPoint2i(2, 2));
    EXPECT_FALSE(list.GetAt(6, third));
    EXPECT_FALSE(list.GetAt(0, third));

    // Appending a list to itself must stop at the old tail, or it would chase its own new points
    // for ever.
    list.Append(list);
    EXPECT_EQ(list.GetCount(), 10);
    // The first of each set of equal points stays in place, and the result tells whether anything
    // was removed.
    EXPECT_TRUE(list.RemoveDuplicates());
    EXPECT_EQ(Points(list), (std::vector<CPoint2i>{{5, 5}, {6, 6}, {2, 2}, {1, 1}, {0, 0}}));
    EXPECT_FALSE(list.RemoveDuplicates());
    list.AddTail(CPoint2i(2, 2));
    // The list holds (2, 2) twice here and both go: 6 points become 4, and the PopFront below
    // leaves 3.
    list.Remove(CPoint2i(2, 2));
    EXPECT_FALSE(list.Contains(CPoint2i(2, 2)));
    EXPECT_EQ(list.PopFront(), CPoint2i(5, 5));
    EXPECT_EQ(list.GetCount(), 3);

    CPt2iList empty;
    EXPECT_TRUE(empty.PopFront().IsUndefined());
    EXPECT_EQ(empty.GetLast(), CPoint2i(-1000, -1000));
}

TEST(Pt2iList, SearchesAndDistances)
{
    CPt2iList list = MakePointList({{0, 0}, {3, 4}, {0, 0}, {-6, 8}, {10, 0}});
    // Each distance is measured from the first point, not along the path; the repeated (0, 0) adds
    // nothing.
    EXPECT_EQ(list.SumDistancesFromFirst(), 5 + 10 + 10);
    EXPECT_EQ(list.GetClosestPoint(CPoint2i(5, 2)), CPoint2i(3, 4));
    EXPECT_EQ(list.GetClosestPoint(CPoint2i(5, -1)), CPoint2i(0, 0)); // a tie with (10, 0): the first wins
    // The two (0, 0) points and (3, 4) count. (10, 0) lies on the right edge, which is outside.
    EXPECT_EQ(list.CountInRect(CRect2i(0, 0, 10, 8)), 3);
    EXPECT_EQ(CPt2iList().GetClosestPoint(CPoint2i(1, 1)), CPoint2i(0, 0));
}

TEST(Pt2iList, PointsAtTheEndsOfTheIntRangeCompareWithoutWrapping)
{
    // Points of a damaged file may lie at the ends of the int range: their squared distances pass
    // 64 signed bits and must not wrap into small ones.
    const CPoint2i low(INT32_MIN, INT32_MIN), high(INT32_MAX, INT32_MAX);
    CPt2iList list = MakePointList({{low.x, low.y}, {high.x, high.y}, {0, 0}});
    EXPECT_EQ(list.GetClosestPoint(CPoint2i(INT32_MAX, INT32_MAX - 1)), high);
    EXPECT_EQ(list.GetClosestPoint(CPoint2i(INT32_MIN + 3, INT32_MIN)), low);
    // The distance from low to high is about 6.07 billion, more than an int holds, so the sum
    // stops at the largest int.
    EXPECT_EQ(list.SumDistancesFromFirst(), INT32_MAX);

    CPt2iList sorted;
    // The reference point must be set before the insert, which sorts by it. Squared distances from
    // low are 0 for itself, 2^63 for (0, 0) and nearly 2^65 for high.
    sorted.SetRefPoint(low);
    sorted.InsertAllSortedByRefDistance(list);
    EXPECT_EQ(Points(sorted), (std::vector<CPoint2i>{low, CPoint2i(0, 0), high}));
    CPt2iList near;
    near.InsertSortedByDistance(high, low, INT32_MIN);
    EXPECT_TRUE(near.IsEmpty()) << "no int distance reaches across the whole range";
}

TEST(Pt2iList, InsertSortedByDistancePutsEqualDistancesFirst)
{
    const CPoint2i reference(0, 0);
    CPt2iList list;
    list.InsertSortedByDistance(CPoint2i(5, 0), reference, 100);
    list.InsertSortedByDistance(CPoint2i(1, 0), reference, 100);
    list.InsertSortedByDistance(CPoint2i(0, 5), reference, 100); // as far as (5, 0): goes before it
    // The limit is inclusive: 101 is dropped, while the point at exactly 100 is kept.
    list.InsertSortedByDistance(CPoint2i(0, 101), reference, 100);
    list.InsertSortedByDistance(CPoint2i(0, 100), reference, 100);
    EXPECT_EQ(Points(list), (std::vector<CPoint2i>{{1, 0}, {0, 5}, {5, 0}, {0, 100}}));

    CPt2iList byRef;
    byRef.SetRefPoint(CPoint2i(10, 10));
    byRef.InsertAllSortedByRefDistance(MakePointList({{0, 0}, {10, 11}, {100, 100}, {12, 10}}));
    EXPECT_EQ(Points(byRef), (std::vector<CPoint2i>{{10, 11}, {12, 10}, {0, 0}, {100, 100}}));
}

TEST(Pt2iList, RecordRoundTripAppendsAndChecksTheCount)
{
    CPt2iList list = MakePointList({{1, 2}, {-3, 4}});
    list.SetRefPoint(CPoint2i(7, 8));
    std::vector<BYTE> bytes = WrittenBytes<std::vector<BYTE>>(list);
    ASSERT_EQ(bytes.size(), 4u + 8 + 4 + 2 * 8);

    // The target starts with a point to show that reading appends to the points but replaces the
    // reference point.
    CPt2iList copy = MakePointList({{0, 0}});
    EXPECT_TRUE(STREAM_UnpackFromBuffer(copy, bytes.data(), static_cast<DWORD>(bytes.size())));
    EXPECT_EQ(Points(copy), (std::vector<CPoint2i>{{0, 0}, {1, 2}, {-3, 4}}));
    EXPECT_EQ(copy.GetRefPoint(), CPoint2i(7, 8));

    CPt2iList again;
    EXPECT_TRUE(STREAM_UnpackFromBuffer(again, bytes.data(), static_cast<DWORD>(bytes.size())));
    EXPECT_EQ(WrittenBytes<std::vector<BYTE>>(again), bytes);

    // A count the bytes cannot hold, or a negative one, fails before anything is appended.
    for (int32_t nCount : {3, -1, 0x7FFFFFFF})
    {
        // The count sits at offset 12, after four leading bytes and the reference point. Only it
        // is swapped; the 16 bytes of points stay, so a count of 3 asks for 24.
        std::vector<BYTE> bad(bytes.begin(), bytes.begin() + 12);
        AppendInt(bad, nCount);
        bad.insert(bad.end(), bytes.begin() + 16, bytes.end());
        CPt2iList target;
        EXPECT_FALSE(STREAM_UnpackFromBuffer(target, bad.data(), static_cast<DWORD>(bad.size()))) << nCount;
        EXPECT_TRUE(target.IsEmpty());
    }
}

TEST(Rect2iList, QueriesOverTheRectangles)
{
    CRect2iList list;
    list.AddTail(CRect2i(0, 0, 10, 10));
    list.AddTail(CRect2i(20, 0, 30, 10));
    list.AddTail(CRect2i(50, 50, 50, 50));
    EXPECT_TRUE(list.ContainsRect(CRect2i(20, 0, 30, 10)));
    EXPECT_FALSE(list.ContainsRect(CRect2i(20, 0, 30, 11)));
    // The flag decides whether the right edge, x = 10 here, belongs to the rectangle.
    EXPECT_FALSE(list.ContainsPoint(CPoint2i(10, 5), false));
    EXPECT_TRUE(list.ContainsPoint(CPoint2i(10, 5), true));
    EXPECT_TRUE(list.ContainsPoint(CPoint2i(25, 9), false));
    EXPECT_EQ(list.GetClosestPoint(CPoint2i(16, 5)), CPoint2i(20, 5));
    EXPECT_EQ(list.GetClosestPoint(CPoint2i(15, 5)), CPoint2i(10, 5)); // a tie: the first wins
    // An empty rectangle list answers with the undefined point, whereas an empty point list
    // answers (0, 0).
    EXPECT_TRUE(CRect2iList().GetClosestPoint(CPoint2i(1, 1)).IsUndefined());
    // The single-point rectangle takes no part in the bounds.
    EXPECT_EQ(list.GetBoundingRect(), CRect2i(0, 0, 30, 10));
    EXPECT_EQ(CRect2iList().GetBoundingRect(), CRect2i());

    list.Offset(CPoint2i(1, -1));
    EXPECT_EQ(list.PopFront(), CRect2i(1, -1, 11, 9));
    CRect2iList copy;
    copy = list;
    copy.Append(copy);
    EXPECT_EQ(copy.GetCount(), 4);
    EXPECT_EQ(CRect2iList().PopFront(), CRect2i());

    // Free zones of a damaged file may lie beyond any int distance: the nearest is still found.
    CRect2iList far;
    far.AddTail(CRect2i(INT32_MIN, INT32_MIN, INT32_MIN + 2, INT32_MIN + 2));
    far.AddTail(CRect2i(INT32_MAX - 9, 0, INT32_MAX - 1, 5));
    EXPECT_EQ(far.GetClosestPoint(CPoint2i(INT32_MAX, 3)), CPoint2i(INT32_MAX - 1, 3));
}

TEST(Rect2iList, FreeZoneFileRoundTrip)
{
    CTempFolder folder;
    CRect2iList zones;
    zones.AddTail(CRect2i(0, 0, 12, 7));
    zones.AddTail(CRect2i(-4, 3, 40, 9));
    {
        // The inner scope ends the stream's life before the file is read back below.
        CFileStream out;
        ASSERT_TRUE(out.Open("map.tfz", "wb"));
        EXPECT_TRUE(zones.Write(out));
    }
    std::string written = folder.ReadBytes("map.tfz");
    // Eight bytes of version and count, then 20 for each rectangle: its own version and four ints.
    EXPECT_EQ(written.size(), 8u + 2 * 20);

    CRect2iList read;
    CFileStream in;
    ASSERT_TRUE(in.Open("map.tfz", "rb"));
    EXPECT_TRUE(read.Read(in));
    in.Close();
    ASSERT_EQ(read.GetCount(), 2);
    {
        CFileStream out;
        ASSERT_TRUE(out.Open("again.tfz", "wb"));
        EXPECT_TRUE(read.Write(out));
    }
    EXPECT_EQ(folder.ReadBytes("again.tfz"), written);
}

TEST(Rect2iList, ShortOrInconsistentFreeZoneFilesFail)
{
    CTempFolder folder;
    CRect2iList zones;
    for (int i = 0; i < 3; ++i)
        zones.AddTail(CRect2i(i, i, i + 5, i + 5));
    std::vector<BYTE> good = WrittenBytes<std::vector<BYTE>>(zones);

    struct SCase
    {
        const char* pName;
        std::vector<BYTE> bytes;
        // Rectangles left in the list after the failed read; those read before the failure stay.
        int32_t nKept;
    };
    std::vector<SCase> cases;
    cases.push_back({"empty", {}, 0});
    cases.push_back({"no count", std::vector<BYTE>(good.begin(), good.begin() + 4), 0});
    // The count asks for 60 bytes and 59 remain. This fails before the first rectangle is read, so
    // none is kept rather than two.
    cases.push_back({"cut in the last rectangle", std::vector<BYTE>(good.begin(), good.end() - 1), 0});
    std::vector<BYTE> huge(good.begin(), good.begin() + 4);
    // This count times 20 bytes no longer fits in 32 bits, so the size check must not wrap.
    AppendInt(huge, 0x10000000);
    huge.insert(huge.end(), good.begin() + 8, good.end());
    cases.push_back({"count too large", huge, 0});
    std::vector<BYTE> negative(good.begin(), good.begin() + 4);
    AppendInt(negative, -3);
    cases.push_back({"negative count", negative, 0});
    std::vector<BYTE> badSecond = good;
    // The size still matches the count, so reading starts: the first rectangle is kept and the
    // second stops it.
    badSecond[8 + 20] = 5; // the second rectangle's version
    cases.push_back({"second rectangle of another version", badSecond, 1});
    std::vector<BYTE> badVersion = good;
    badVersion[0] = 2;
    cases.push_back({"list of another version", badVersion, 0});

    for (const SCase& c : cases)
    {
        folder.WriteBytes("bad.tfz", std::string(c.bytes.begin(), c.bytes.end()));
        CFileStream in;
        ASSERT_TRUE(in.Open("bad.tfz", "rb"));
        CRect2iList read;
        EXPECT_FALSE(read.Read(in)) << c.pName;
        EXPECT_EQ(read.GetCount(), c.nKept) << c.pName;
    }
}

TEST(Polygon, CopyKeepsAbsolutePoints)
{
    CPolygon empty;
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_EQ(empty.GetOrigin(), CPoint2i(-1000, -1000));

    CPolygon polygon;
    polygon.SetFromList(MakePointList({{10, 10}, {20, 10}, {15, 21}}));
    // The origin is the truncated average of the corners: 45 / 3 = 15 and 41 / 3 = 13.67, giving
    // 13.
    EXPECT_EQ(polygon.GetOrigin(), CPoint2i(15, 13));
    CPolygon copy(polygon);
    ASSERT_EQ(copy.GetCount(), 3);
    EXPECT_EQ(copy.GetOrigin(), CPoint2i(15, 13));
    EXPECT_EQ(copy.GetPoint(0), CPoint2i(10, 10));
    EXPECT_EQ(copy.GetPoint(2), CPoint2i(15, 21));
    EXPECT_TRUE(copy.GetPoint(3).IsUndefined());

    copy.Clear();
    EXPECT_EQ(copy.GetCount(), 0);
    EXPECT_EQ(copy.GetOrigin(), CPoint2i(-1000, -1000));
}
