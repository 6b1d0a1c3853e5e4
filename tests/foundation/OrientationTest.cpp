/*
 * Checks angle arithmetic and integer geometry against fixed expected values, much of it at the
 * points where a result changes. Two helpers build the facings: one goes through SetAngle and gets
 * a normalised angle, the other unpacks a hand-written record and keeps the angle as stored. Most
 * tests walk a local table of cases and print the failing input. Floats are compared exactly where
 * the expected value has to be met to the bit, and with a tolerance elsewhere. The random-point
 * and sine-table tests depend on call order: the stream is seeded before drawing, and the tables
 * are filled before they are read.
 */
#include "foundation/Orientation.h"
#include "foundation/FileStream.h"
#include "foundation/MathHelpers.h"
#include "foundation/Point2i.h"
#include "foundation/Pt2iList.h"
#include "foundation/RandStream.h"
#include "foundation/RecordPacking.h"
#include "foundation/Rect2i.h"
#include "foundation/Vector2d.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Goes through SetAngle, so an angle outside the circle is folded in: Facing(725) holds 5. Use
// RawFacing where the unfolded angle matters.
COrientation Facing(float fAngle)
{
    COrientation facing;
    facing.SetAngle(fAngle);
    return facing;
}

// A facing holding the angle as it is, as a version-2 record leaves it.
COrientation RawFacing(float fAngle)
{
    // The record is eight bytes, a four-byte version followed by the float, which is the size
    // handed to the unpacking call below.
    CFileStream stream;
    stream.OpenMemoryForWrite();
    stream.WriteValue(int32_t(2));
    stream.WriteValue(fAngle);
    // Return this one local by name. Copy construction normalises, so a return that made a copy
    // would turn a stored 400 into 40.
    COrientation facing;
    EXPECT_TRUE(STREAM_UnpackFromBuffer(facing, stream.GetMemory().data(), 8));
    return facing;
}
} // namespace

// The range is closed at both ends. Whole turns from zero upwards end at 0 (720 gives 0), while
// negative whole turns end at 360 (-720 gives 360). Code that compares angles has to expect both
// forms of north.
TEST(Orientation, SetAngleNormalises)
{
    struct SCase
    {
        float fIn;
        float fOut;
    } cases[] = {{-0.5f, 359.5f},   {720.0f, 0.0f}, {-720.0f, 360.0f}, {-10.0f, 350.0f},   {-370.0f, 350.0f},
                 {-360.0f, 360.0f}, {360.0f, 0.0f}, {725.0f, 5.0f},    {359.75f, 359.75f}, {0.0f, 0.0f}};
    for (const SCase& c : cases)
        EXPECT_EQ(Facing(c.fIn).GetAngle(), c.fOut) << c.fIn;
}

TEST(Orientation, BuiltFromDirections)
{
    // The first argument is the number of directions in the circle, the second the index, which
    // wraps either way: index 5 of 4 is 450 degrees and gives 90, index -1 of 8 is -45 and gives
    // 315. A count of 5 gives 0, not 72.
    EXPECT_EQ(COrientation(4, 1).GetAngle(), 90.0f);
    EXPECT_EQ(COrientation(4, 5).GetAngle(), 90.0f);
    EXPECT_EQ(COrientation(8, -1).GetAngle(), 315.0f);
    EXPECT_EQ(COrientation(16, 3).GetAngle(), 67.5f);
    EXPECT_EQ(COrientation(360, 45).GetAngle(), 45.0f);
    EXPECT_EQ(COrientation(5, 1).GetAngle(), 0.0f);
    // Turn counts of a damaged file far beyond any int angle still give an angle of the circle.
    for (int32_t k : {75497472, INT32_MAX, INT32_MIN})
        for (int32_t n : {4, 8})
        {
            // 75497472 eighths of 45 degrees make 3397386240, more than an int32_t holds. The
            // upper bound is inclusive because 360 is a valid normalised angle.
            EXPECT_GE(COrientation(n, k).GetAngle(), 0.0f) << n << " " << k;
            EXPECT_LE(COrientation(n, k).GetAngle(), 360.0f) << n << " " << k;
        }
    // Steps of 22.5 are exact in a float, so the table can be compared without a tolerance.
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(g_aCompassFacings[k].GetAngle(), k * 22.5f);
    EXPECT_EQ(COrientation::COrientationFromPoints(CPoint2i(5, 5), CPoint2i(5, 0)).GetAngle(), 0.0f);
}

// Screen y grows downwards and angles run clockwise from up, so (0, -1) is 0 and (1, 0) is 90. The
// zero vector has no direction and gives 0.
TEST(Orientation, FromScreenVectors)
{
    struct SCase
    {
        CPoint2i vector;
        float fAngle;
    } cases[] = {{{0, -1}, 0.0f}, {{1, 0}, 90.0f}, {{0, 1}, 180.0f}, {{-1, 0}, 270.0f}, {{0, 0}, 0.0f}};
    for (const SCase& c : cases)
    {
        COrientation facing;
        facing.SetFromVector(c.vector);
        EXPECT_EQ(facing.GetAngle(), c.fAngle) << c.vector.x << "," << c.vector.y;
    }
    // The four axes must come out exact; the diagonal is allowed a small error.
    COrientation diagonal;
    diagonal.SetFromVector(CPoint2i(1, -1));
    EXPECT_NEAR(diagonal.GetAngle(), 45.0f, 0.0001f);
}

// In exact mode a boundary angle belongs to the lower index: with 16 directions 11.25 gives 0 and
// 11.26 gives 1. With 4 directions the change comes half a degree late, after 45.5. In rounded
// mode 11.4 counts as 11 and gives 0, 11.6 counts as 12 and gives 1. Close to the wrap rounding
// alone does not explain the index: with 8 directions 336.9 and 337.2 both round to 337, yet give
// 7 and 0. A count of 0 gives index 0.
TEST(Orientation, DirectionBoundaries)
{
    struct SCase
    {
        float fAngle;
        int32_t n;
        bool bExact;
        int32_t nIndex;
    } cases[] = {
        {11.25f, 16, true, 0},   {11.26f, 16, true, 1},   {11.4f, 16, false, 0},   {11.6f, 16, false, 1},
        {240.0f, 16, true, 11},  {240.0f, 16, false, 11}, {230.0f, 16, true, 10},  {230.0f, 16, false, 10},
        {348.75f, 16, true, 15}, {348.76f, 16, true, 0},  {349.4f, 16, false, 15}, {349.5f, 16, false, 0},
        {337.2f, 8, false, 0},   {337.2f, 8, true, 7},    {337.5f, 8, true, 7},    {337.6f, 8, true, 0},
        {22.5f, 8, true, 0},     {22.6f, 8, true, 1},     {22.4f, 8, false, 0},    {22.5f, 8, false, 1},
        {67.4f, 8, false, 1},    {67.5f, 8, false, 2},    {292.6f, 8, false, 7},   {336.9f, 8, false, 7},
        {45.3f, 4, true, 0},     {45.5f, 4, true, 0},     {45.6f, 4, true, 1},     {45.3f, 4, false, 0},
        {45.6f, 4, false, 1},    {135.5f, 4, true, 1},    {135.6f, 4, true, 2},    {315.5f, 4, true, 3},
        {315.6f, 4, true, 0},    {315.2f, 4, false, 0},   {314.9f, 4, false, 3},   {225.4f, 4, false, 2},
        {90.0f, 0, false, 0},    {90.0f, 0, true, 0},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Facing(c.fAngle).GetDirection(c.n, c.bExact), c.nIndex)
            << c.fAngle << " n=" << c.n << (c.bExact ? " exact" : " rounded");

    // The result is used directly as an index into sixteen flags, so it must stay within 0 to 15
    // for these whole degrees.
    std::vector<bool> seen(16, false);
    for (int d = 0; d < 360; ++d)
        seen[Facing(static_cast<float>(d)).GetDirection(16)] = true;
    EXPECT_EQ(seen, std::vector<bool>(16, true));
    // The first whole degree of each rounded 16-direction index.
    const int32_t first[15] = {12, 35, 57, 80, 102, 125, 147, 170, 192, 215, 237, 259, 282, 305, 327};
    // Testing the degree before as well pins the change to one place. For k = 2, 35 gives 2 and 34
    // still gives 1, although the even division lies at 33.75.
    for (int k = 1; k < 16; ++k)
    {
        EXPECT_EQ(Facing(static_cast<float>(first[k - 1])).GetDirection(16), k);
        EXPECT_EQ(Facing(static_cast<float>(first[k - 1] - 1)).GetDirection(16), k - 1);
    }
    EXPECT_EQ(g_aCompassFacings[3].GetDirection4(), 1);
}

// Distances take the shorter way round and have no sign; turn deltas count clockwise from the
// object to the argument and so run from 0 up to one less than the direction count.
TEST(Orientation, DifferencesAndDeltas)
{
    EXPECT_EQ(Facing(350.0f).GetAngleDifference(Facing(10.0f)), 20);
    // The fraction is dropped before the shorter way is chosen; the short way of 179.1 degrees
    // would give 179.
    EXPECT_EQ(Facing(0.0f).GetAngleDifference(Facing(180.9f)), 180);
    // Nearly equal means within half a sixteenth, 11.25 degrees, with the limit included, and it
    // holds across north: 348.75 is as near to 0 as 11.25 is.
    EXPECT_TRUE(Facing(0.0f).IsNearlyEqual(Facing(11.25f)));
    EXPECT_FALSE(Facing(0.0f).IsNearlyEqual(Facing(11.3f)));
    EXPECT_TRUE(Facing(0.0f).IsNearlyEqual(Facing(348.75f)));

    const COrientation north = g_aCompassFacings[0];
    const COrientation nnw = g_aCompassFacings[15];
    // From index 0 to index 15 is fifteen steps clockwise, not minus one. The same facings counted
    // in eighths give 7.
    EXPECT_EQ(north.GetTurnDelta(nnw, 16), 15);
    EXPECT_EQ(north.GetTurnDelta(nnw, 8), 7);
    // Whole degrees 10 and 5 give -5, which wraps to 355. Rounding to 11 and 5 first would give
    // 354.
    EXPECT_EQ(Facing(10.7f).GetTurnDelta(Facing(5.2f), 360), 355);
    // The same pair that is fifteen steps apart clockwise is one step apart here, because the
    // distance takes the shorter way.
    EXPECT_EQ(north.GetDirectionDistance16(nnw), 1);
    EXPECT_EQ(north.GetDirectionDistance8(g_aCompassFacings[8]), 4);
    EXPECT_EQ(nnw.GetDirectionDelta16(north), 1);
    // Five sixteenths are two and a half eighths; the half is dropped.
    EXPECT_EQ(north.GetHalfDirectionDelta(g_aCompassFacings[5]), 2);

    // Results are normalised again: 390 becomes 30 and -60 becomes 300. Further down, two
    // sixteenths add 45 to 350 and give 35, and turning back 40 from there gives 355.
    EXPECT_EQ((Facing(300.0f) + Facing(90.0f)).GetAngle(), 30.0f);
    EXPECT_EQ((Facing(30.0f) - Facing(90.0f)).GetAngle(), 300.0f);
    EXPECT_EQ(Facing(270.0f).GetOpposite().GetAngle(), 90.0f);
    COrientation turning = Facing(350.0f);
    turning.TurnBySixteenths(2);
    EXPECT_EQ(turning.GetAngle(), 35.0f);
    turning.Rotate(-40.0f);
    EXPECT_EQ(turning.GetAngle(), 355.0f);

    // The mathematical angle runs anticlockwise from the x axis, so it is 90 minus the facing: 135
    // gives -45, which wraps to 315.
    EXPECT_EQ(north.GetMathAngle(), 90.0);
    EXPECT_EQ(Facing(135.0f).GetMathAngle(), 315.0);
}

// The facing tests compare rounded sixteenths: every angle a facing may hold, whole, half and
// between, normalised or as a record leaves it, gives the same sixteenth there as GetDirection(16).
TEST(Orientation, FacingTestsRoundAsTheDirectionDoes)
{
    const COrientation north = g_aCompassFacings[0];
    // Quarter degrees over two full turns each way and three steps more, 720.75 at the far ends.
    // The second angle of each pair is the neighbouring float nearer zero, which catches a
    // rounding that differs by the last bit at a boundary.
    for (int32_t q = -2 * 1440 - 3; q <= 2 * 1440 + 3; ++q)
    {
        for (const float fAngle : {static_cast<float>(q) * 0.25f, std::nextafter(static_cast<float>(q) * 0.25f, 0.0f)})
        {
            // The raw form is needed here: SetAngle would fold the negative and oversized angles
            // before they were tested.
            const COrientation facing = RawFacing(fAngle);
            const int32_t nDirection = facing.GetDirection(16);
            EXPECT_EQ(north.GetDirectionDelta16(facing), nDirection) << fAngle;
            // Direction 13 is thirteen steps one way and three the other, so the expected distance
            // is 3. The operands are swapped against the line above, which a distance must not
            // notice.
            EXPECT_EQ(facing.GetDirectionDistance16(north), std::min(nDirection, 16 - nDirection)) << fAngle;
        }
    }
}

TEST(Orientation, RecordVersions)
{
    COrientation facing = Facing(123.25f);
    std::vector<BYTE> bytes = WrittenBytes<std::vector<BYTE>>(facing);
    ASSERT_EQ(bytes.size(), 8u);
    COrientation copy;
    EXPECT_TRUE(STREAM_UnpackFromBuffer(copy, bytes.data(), 8));
    EXPECT_EQ(copy.GetAngle(), 123.25f);

    // Version 1 holds a 16-direction index.
    const BYTE version1[] = {1, 0, 0, 0, 3, 0, 0, 0};
    // Index 3 of 16 is 3 * 22.5 = 67.5 degrees, so an old record is converted to an angle while it
    // is read.
    EXPECT_TRUE(STREAM_UnpackFromBuffer(copy, version1, 8));
    EXPECT_EQ(copy.GetAngle(), 67.5f);
    const BYTE version3[] = {3, 0, 0, 0, 3, 0, 0, 0};
    // A version above 2 is refused.
    EXPECT_FALSE(STREAM_UnpackFromBuffer(copy, version3, 8));

    // Version 2 keeps the angle as stored; a copy normalises it, an assignment does not.
    COrientation raw = RawFacing(400.0f);
    EXPECT_EQ(raw.GetAngle(), 400.0f);
    COrientation constructed(raw);
    EXPECT_EQ(constructed.GetAngle(), 40.0f);
    // Built empty first and assigned afterwards. Writing it as an initialisation from raw would
    // call the copy constructor and give 40.
    COrientation assigned;
    assigned = raw;
    EXPECT_EQ(assigned.GetAngle(), 400.0f);
}

TEST(Vector2d, FacingsBySlope)
{
    // These are the tangents of 67.5 and 11.25 degrees, where the 8 and 16 facings meet. They are
    // floats on purpose: widened to double they keep the float's value, and the boundary cases
    // need exactly that value.
    const float fSlope8 = 2.4142f;
    const float fSlope16 = 0.1989f;
    // With 4 facings a diagonal goes to the next one clockwise, so (1, -1) gives 90 and (-1, -1)
    // gives 0. With 8, the steep boundary itself gives 0 and a slope slightly flatter gives 45.
    // The zero vector gives 270 here, unlike SetFromVector, which gives 0. With 360 facings the
    // fraction is dropped: (-10, -1) lies at about 275.7 and gives 275.
    struct SCase
    {
        double x, y;
        int32_t n;
        float fAngle;
    } cases[] = {
        {1, -1, 16, 45.0f},
        {1, -1, 8, 45.0f},
        {1, -1, 4, 90.0f},
        {-1, -1, 4, 0.0f},
        {-1, 1, 4, 270.0f},
        {1, 1, 4, 180.0f},
        {1, -fSlope8, 8, 0.0f},
        {1, -fSlope8 * 0.999, 8, 45.0f},
        {1, -0.4142f, 8, 90.0f},
        {-1, 0.4142f, 8, 270.0f},
        // Exactly on a 16-facing boundary: the facing next clockwise in every quadrant.
        {1, -fSlope16, 16, 90.0f},
        {1, fSlope16, 16, 112.5f},
        {-1, fSlope16, 16, 270.0f},
        {-1, -fSlope16, 16, 292.5f},
        {1, -5.0273f, 16, 22.5f},
        {-1, -5.0273f, 16, 0.0f},
        {-1, 5.0273f, 16, 202.5f},
        {1, 5.0273f, 16, 180.0f},
        {1, 0, 16, 90.0f},
        {0, 0, 16, 270.0f},
        {0, -3, 8, 0.0f},
        {0, 3, 4, 180.0f},
        {1, -1, 360, 45.0f},
        {-10, -1, 360, 275.0f},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CVector2d(c.x, c.y).GetOrientation(c.n).GetAngle(), c.fAngle) << c.x << "," << c.y << " n=" << c.n;
}

// Whole-degree rotation must give these values exactly, including sine and cosine of 1 degree to
// six decimals, and whole turns drop out: 450 acts as 90.
TEST(Vector2d, RotationsAndLengths)
{
    struct SCase
    {
        int32_t nDegrees;
        double x, y;
    } cases[] = {{90, 0, 1},   {-90, 0, -1},           {450, 0, 1}, {-450, 0, -1}, {360, 1, 0},
                 {-360, 1, 0}, {1, 0.999848, 0.017452}};
    for (const SCase& c : cases)
    {
        CVector2d v(1, 0);
        v.RotateDegrees(c.nDegrees);
        EXPECT_EQ(v.x, c.x) << c.nDegrees;
        EXPECT_EQ(v.y, c.y) << c.nDegrees;
    }
    CVector2d half(1, 0);
    // The flag tells the unit: false takes degrees, fractions included, and true takes radians.
    half.Rotate(0.5, false);
    EXPECT_NEAR(half.y, 0.0087265, 1e-6);
    CVector2d radians(1, 0);
    radians.Rotate(3.141592653589793 / 2, true);
    EXPECT_NEAR(radians.y, 1.0, 1e-12);

    CVector2d v(3, 4);
    // Length 5 becomes 10, so both parts double. The zero vector below has no direction to stretch
    // and stays zero.
    v.SetLength(10);
    EXPECT_EQ(v.x, 6.0);
    EXPECT_EQ(v.y, 8.0);
    CVector2d zero(0, 0);
    zero.SetLength(10);
    EXPECT_EQ(zero.x, 0.0);
    // Differences of 0.000009 on both axes still count as equal; 0.00002 on one axis does not.
    EXPECT_TRUE(CVector2d(1, 1).IsNearlyEqual(CVector2d(1.000009, 0.999991)));
    EXPECT_FALSE(CVector2d(1, 1).IsNearlyEqual(CVector2d(1.00002, 1)));
    EXPECT_FALSE(CVector2d(100001, 0).IsWithin(-100000, 100000));
    // The flag mirrors y. (0, -1) points down in the mathematical sense, three quarters of a turn,
    // and up on a screen, one quarter.
    EXPECT_NEAR(CVector2d(0, -1).GetAngle(false), 3 * 3.141592653589793 / 2, 1e-12);
    EXPECT_NEAR(CVector2d(0, -1).GetAngle(true), 3.141592653589793 / 2, 1e-12);
}

TEST(MathHelpers, RoundingAndMultiples)
{
    // Halves go up, not away from zero: 2.5 gives 3 but -2.5 gives -2.
    EXPECT_EQ(MATH_Round(2.5), 3);
    EXPECT_EQ(MATH_Round(-2.5), -2);
    EXPECT_EQ(MATH_Round(-2.51), -3);
    // In single precision 0.49999997 + 0.5 rounds to 1; in double it stays below.
    EXPECT_EQ(MATH_RoundFloat(0.49999997f), 1);
    EXPECT_EQ(MATH_Round(0.49999997f), 0);
    EXPECT_EQ(MATH_RoundFloat(-0.5f), 0);
    // Beyond the int range the nearest end, for no number 0 (never an undefined conversion).
    EXPECT_EQ(MATH_Round(2.30745e9), INT32_MAX);
    EXPECT_EQ(MATH_Round(-1e300), INT32_MIN);
    EXPECT_EQ(MATH_Round(std::nan("")), 0);
    EXPECT_EQ(MATH_RoundFloat(3e9f), INT32_MAX);
    // At the edges of the int range and of every fraction the quick rounding is floor(x + 0.5).
    for (double x : {2147483646.4, 2147483646.5, 2147483647.0, -2147483648.4, -2147483648.5, -2147483649.0, -0.5,
                     -0.49999999999999994, 0.49999999999999994, -7.5, -7.25, 1e-300, -1e-300})
        EXPECT_EQ(MATH_Round(x), static_cast<int32_t>(std::clamp(std::floor(x + 0.5), -2147483648.0, 2147483647.0)))
            << x;
    // The half is added in single precision, as the expected value must share that rounding:
    // 16777215 plus a half has no float of its own and becomes 16777216. The clamp is done in
    // double, which holds both int ends exactly, before the cast.
    for (float x : {2147483520.0f, -2147483648.0f, -2147483904.0f, -0.5f, -7.5f, -7.25f, 16777215.0f, -16777215.0f})
        EXPECT_EQ(MATH_RoundFloat(x),
                  static_cast<int32_t>(std::clamp(double(std::floor(x + 0.5f)), -2147483648.0, 2147483647.0)))
            << x;
    EXPECT_EQ(MATH_TruncateToInt(-2.7), -2);
    EXPECT_EQ(MATH_TruncateToInt(2.7), 2);
    EXPECT_EQ(MATH_TruncateToInt(-3.08701e9), INT32_MIN);
    // 2000000000 * 1.5 is beyond the int range, so scaling stops at the ends instead of wrapping.
    EXPECT_EQ(CPoint2i(2000000000, -2000000000).GetScaled(1.5f), CPoint2i(INT32_MAX, INT32_MIN));
    // Up and down mean towards larger and smaller numbers for negative values too: -7 goes up to
    // -4 and down to -8. Since -7 % 4 is -3 in C++, plain remainder arithmetic would not do this.
    // Multiples stay as they are.
    struct SCase
    {
        int32_t nValue, nStep, nUp, nDown;
    } cases[] = {{-7, 4, -4, -8}, {7, 4, 8, 4}, {8, 4, 8, 8}, {-8, 4, -8, -8}, {0, 4, 0, 0}};
    for (const SCase& c : cases)
    {
        EXPECT_EQ(MATH_RoundUpToMultiple(c.nValue, c.nStep), c.nUp) << c.nValue;
        EXPECT_EQ(MATH_RoundDownToMultiple(c.nValue, c.nStep), c.nDown) << c.nValue;
    }
}

TEST(MathHelpers, DistancesAndTurns)
{
    // The approximate distance gives 6 where the true one is 5, so the two functions cannot stand
    // in for each other.
    EXPECT_EQ(MATH_ApproxDistance(3, 4), 6);
    EXPECT_EQ(MATH_RoundedDistance(CPoint2i(0, 0), CPoint2i(3, 4)), 5);
    // The limit itself is outside: distance 5 is not within 5, but it is within 6.
    EXPECT_FALSE(MATH_IsWithinDistance(CPoint2i(0, 0), CPoint2i(3, 4), 5));
    EXPECT_TRUE(MATH_IsWithinDistance(CPoint2i(0, 0), CPoint2i(3, 4), 6));
    // 60000 squared is 3600000000, which overflows a signed 32-bit product.
    EXPECT_TRUE(MATH_IsWithinDistanceXY(0, 0, 60000, 0, 60001));
    EXPECT_TRUE(MATH_IsInRange(5, 5, 7));
    EXPECT_FALSE(MATH_IsInRange(8, 5, 7));
    EXPECT_NEAR(MATH_AngleBetween(0, 1, 1, 0, 0, 0), 3 * 3.141592653589793 / 2, 1e-12);

    // The return value is true when the shorter way goes upwards: 350 to 10 is 20 up through zero.
    // No turn and an exact half turn both return false.
    struct SCase
    {
        int32_t a, b, nTurn;
        bool bIncreasing;
    } cases[] = {{350, 10, 20, true}, {10, 350, 20, false}, {30, 30, 0, false}, {0, 180, 180, false}};
    for (const SCase& c : cases)
    {
        int32_t nTurn = -1;
        EXPECT_EQ(MATH_GetShortestTurn(c.a, c.b, &nTurn), c.bIncreasing) << c.a << "->" << c.b;
        EXPECT_EQ(nTurn, c.nTurn) << c.a << "->" << c.b;
    }
}

TEST(MathHelpers, ClampsAndSegmentTests)
{
    const CRect2i narrow(0, 0, 10, 10);
    // A margin of 8 in a rectangle 10 wide leaves a low limit of 8 and a high limit of 2. The high
    // limit wins, giving 2.
    EXPECT_EQ(MATH_ClampPointToRect(narrow, CPoint2i(9, 9), 8), CPoint2i(2, 2));
    EXPECT_EQ(MATH_ClampPointToRect(narrow, CPoint2i(-5, 5), 1), CPoint2i(1, 5));

    const CRect2i rect(10, 10, 20, 20);
    EXPECT_TRUE(MATH_SegmentIntersectsRect(CPoint2i(0, 0), CPoint2i(30, 30), rect));
    // Between x = 10 and x = 20 this segment has y below 3.4, so it passes above the rectangle.
    EXPECT_FALSE(MATH_SegmentIntersectsRect(CPoint2i(0, 0), CPoint2i(30, 5), rect));
    EXPECT_TRUE(MATH_SegmentIntersectsRect(CPoint2i(0, 30), CPoint2i(30, 0), rect));
    EXPECT_TRUE(MATH_SegmentIntersectsRect(CPoint2i(50, 0), CPoint2i(50, 15), rect)); // x is not compared
    // Reaching the top edge at y = 10 without going further does not count as an intersection.
    EXPECT_FALSE(MATH_SegmentIntersectsRect(CPoint2i(15, 0), CPoint2i(15, 10), rect));
}

TEST(MathHelpers, RandomPointInRectDrawsYFirst)
{
    const CRect2i rect(-3, 10, 4, 12);
    MATH_SeedRandomStream(1, 777);
    // Two separate statements fix the order of the draws. The stream is then seeded again with the
    // same number, so the function must consume the same two values, y first.
    int32_t y = MATH_RandomInRange(10, 12, 1, __FILE__, __LINE__);
    int32_t x = MATH_RandomInRange(-3, 4, 1, __FILE__, __LINE__);
    MATH_SeedRandomStream(1, 777);
    EXPECT_EQ(MATH_RandomPointInRect(rect, 1, __FILE__, __LINE__), CPoint2i(x, y));

    // Both edges of each axis are included: x takes 8 values and y takes 3, 24 points in all, so
    // 2000 draws are ample to meet each edge.
    bool bReachedEdges[4] = {};
    for (int i = 0; i < 2000; ++i)
    {
        CPoint2i p = MATH_RandomPointInRect(rect, 1, __FILE__, __LINE__);
        ASSERT_TRUE(rect.ContainsInclusive(p));
        bReachedEdges[0] |= p.x == rect.left;
        bReachedEdges[1] |= p.x == rect.right;
        bReachedEdges[2] |= p.y == rect.top;
        bReachedEdges[3] |= p.y == rect.bottom;
    }
    EXPECT_TRUE(bReachedEdges[0] && bReachedEdges[1] && bReachedEdges[2] && bReachedEdges[3]);
}

TEST(MathHelpers, BresenhamLines)
{
    CPoint2i points[10];
    // The result is the number of points written, both ends included: the longer axis spans 3
    // cells, so 4 points. With room for two, the line stops after two and returns 2.
    ASSERT_EQ(MATH_BresenhamLine(0, 0, 3, 1, points, 10), 4);
    EXPECT_EQ(std::vector<CPoint2i>(points, points + 4), (std::vector<CPoint2i>{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
    EXPECT_EQ(MATH_BresenhamLine(0, 0, 3, 1, points, 2), 2);
    ASSERT_EQ(MATH_BresenhamLine(2, 2, 1, -1, points, 10), 4);
    EXPECT_EQ(std::vector<CPoint2i>(points, points + 4), (std::vector<CPoint2i>{{2, 2}, {2, 1}, {1, 0}, {1, -1}}));
    ASSERT_EQ(MATH_BresenhamLine(5, 5, 5, 5, points, 10), 1);

    CPt2iList list;
    // With a step of 10 on both axes this is the 3 by 1 line above scaled by ten.
    MATH_ForEachLinePoint(0, 0, 30, 10, list, 10, 10);
    EXPECT_EQ(std::vector<CPoint2i>(list.begin(), list.end()),
              (std::vector<CPoint2i>{{0, 0}, {10, 0}, {20, 10}, {30, 10}}));
}

// The shift is the position of the lowest set bit and the count is the width of the run: 0x07E0
// starts at bit 5 and is 6 wide. An empty mask succeeds with 0 and 0.
TEST(MathHelpers, MasksAndBlendTable)
{
    struct SCase
    {
        DWORD dwMask;
        int32_t nShift, nBits;
    } cases[] = {{0xF800, 11, 5}, {0x07E0, 5, 6}, {0x001F, 0, 5}, {0xFF000000u, 24, 8}, {0, 0, 0}};
    for (const SCase& c : cases)
    {
        // Starting from -1 shows up an output that was not written, even where the right answer is
        // 0.
        int32_t nShift = -1, nBits = -1;
        EXPECT_EQ(MATH_GetMaskShiftAndBits(c.dwMask, &nShift, &nBits), S_OK);
        EXPECT_EQ(nShift, c.nShift) << std::hex << c.dwMask;
        EXPECT_EQ(nBits, c.nBits) << std::hex << c.dwMask;
    }
    int32_t nShift = 0;
    EXPECT_EQ(MATH_GetMaskShiftAndBits(0xF800, &nShift, nullptr), E_INVALIDARG);
    EXPECT_EQ(MATH_GetPaletteBlend(12, 200, 255), 0);
}

// The expected values keep single-precision error, such as 0.49999997 for the cosine of 60
// degrees, so a table filled with more exact arithmetic would fail here.
TEST(MathHelpers, StartUpTrigTables)
{
    MATH_InitTrigTables();
    ASSERT_TRUE(MATH_AreTrigTablesReady());
    struct SCase
    {
        int32_t nDegrees;
        float fSin, fCos;
    } cases[] = {
        {0, 0.0f, 1.0f},
        {1, 0.0174524058f, 0.99984771f},
        {30, 0.5f, 0.866025388f},
        {45, 0.707106769f, 0.707106769f},
        {60, 0.866025448f, 0.49999997f},
        {90, 1.0f, -4.37113883e-08f},
        {180, -8.74227766e-08f, -1.0f},
        {270, -1.0f, 1.19248806e-08f},
        {359, -0.017452132f, 0.99984771f},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(MATH_SinTable(c.nDegrees), c.fSin) << c.nDegrees;
        EXPECT_EQ(MATH_CosTable(c.nDegrees), c.fCos) << c.nDegrees;
    }
}
