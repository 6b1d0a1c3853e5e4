/*
 * Lengths and rotations are worked out in doubles and rounded back to whole coordinates, so
 * repeated turns of one point gather rounding error. Scaling runs in float and truncates instead.
 * RotateAround moves the point into the centre's frame and leaves the turn to Rotate, while the
 * two length factories rest on SetToLength.
 */
#include "foundation/Point2i.h"

#include "foundation/FileStream.h"
#include "foundation/MathHelpers.h"
#include "foundation/Orientation.h"
#include "foundation/Rect2i.h"
#include "foundation/Vector2d.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr double POINT_PI = 3.141592653589793;

// Points read from a damaged file may lie anywhere: results stay in the int range.
int32_t Negated(int32_t n)
{
    // -INT32_MIN does not fit an int32_t, so it becomes INT32_MAX, one short of the exact value.
    return n == INT32_MIN ? INT32_MAX : -n;
}
} // namespace

CPoint2i CPoint2i::CPoint2iWithLength(const CPoint2i& point, double dLength)
{
    CPoint2i result;
    result.SetToLength(point, dLength);
    return result;
}

CPoint2i CPoint2i::CPoint2iWithLengthInt(const CPoint2i& point, int32_t nLength)
{
    return CPoint2iWithLength(point, static_cast<double>(nLength));
}

void CPoint2i::SetToLength(const CPoint2i& point, double dLength)
{
    // The vector is a copy, so point may be this very object; (3, 4) at length 10 gives (6, 8).
    CVector2d v(point);
    v.SetLength(dLength);
    x = MATH_Round(v.x);
    y = MATH_Round(v.y);
}

CPoint2i CPoint2i::GetScaled(float fFactor) const
{
    return CPoint2i(MATH_TruncateToInt(static_cast<float>(x) * fFactor),
                    MATH_TruncateToInt(static_cast<float>(y) * fFactor));
}

void CPoint2i::Rotate(double dRadians, bool bFlipY)
{
    // Both old coordinates are kept because the formula for y still needs the old x after x is
    // overwritten. Turning (10, 0) by 90 degrees gives (0, 10), or (0, -10) with bFlipY.
    double dX = x;
    double dY = bFlipY ? -static_cast<double>(y) : static_cast<double>(y);
    double dCos = std::cos(dRadians);
    double dSin = std::sin(dRadians);
    x = MATH_Round(dX * dCos - dY * dSin);
    y = MATH_Round(dY * dCos + dX * dSin);
    if (bFlipY)
        y = Negated(y);
}

void CPoint2i::RotateAround(const CPoint2i& centre, double dDegrees, bool bFlipY)
{
    x -= centre.x;
    y -= centre.y;
    Rotate(dDegrees * POINT_PI / 180.0, bFlipY);
    x += centre.x;
    y += centre.y;
}

void CPoint2i::SetFromOrientation(const COrientation& facing, double dLength, bool bFlipY)
{
    CVector2d v(dLength, 0.0);
    v.Rotate(facing.GetMathAngle(), false);
    x = MATH_Round(v.x);
    y = MATH_Round(v.y);
    if (bFlipY)
        y = -y;
}

COrientation CPoint2i::GetOrientation(bool bFlipY) const
{
    COrientation facing;
    facing.SetFromVector(bFlipY ? CPoint2i(x, y) : CPoint2i(x, -y));
    return facing;
}

CRect2i CPoint2i::GetOffsetRect(const CRect2i& rect) const
{
    return rect.GetOffsetBy(*this);
}

bool CPoint2i::Write(CFileStream& stream) const
{
    return stream.WriteValue(x) && stream.WriteValue(y);
}

bool CPoint2i::Read(CFileStream& stream)
{
    // When y cannot be read, x already holds the new value.
    return stream.ReadValue(x) && stream.ReadValue(y);
}
