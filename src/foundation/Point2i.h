// An integer point of the plane in which battlefields, maps and screens are measured (y grows
// downwards). A default point holds the undefined marker. A plain value of two ints without
// virtual members, so that the battle's arrays of points stay dense.
#pragma once

#include "foundation/MathHelpers.h"
#include "foundation/Vector2d.h"
#include "platform/WinTypes.h"

class CFileStream;
class COrientation;
class CRect2i;

class CPoint2i
{
public:
    static constexpr int32_t UNDEFINED = -999999999;
    // What battle code stores for an unset target point.
    static constexpr int32_t NO_POINT = -1000;

    constexpr CPoint2i() = default;
    constexpr CPoint2i(int32_t nX, int32_t nY) : x(nX), y(nY) {}
    constexpr CPoint2i(const CPoint2i& other) = default;
    constexpr CPoint2i& operator=(const CPoint2i& other) = default;

    static constexpr CPoint2i CPoint2iFromXY(int32_t nX, int32_t nY) { return CPoint2i(nX, nY); }
    // Each component rounded half up. Inline: every unit rounds its position on every move.
    static CPoint2i CPoint2iFromVector(const CVector2d& v) { return CPoint2i(MATH_Round(v.x), MATH_Round(v.y)); }
    // The point taken as a vector and rescaled to the length (components rounded half up; a zero
    // vector stays zero, a negative length reverses it).
    static CPoint2i CPoint2iWithLength(const CPoint2i& point, double dLength);
    static CPoint2i CPoint2iWithLengthInt(const CPoint2i& point, int32_t nLength);
    static CPoint2i CPoint2iScaled(const CPoint2i& point, double dLength) { return CPoint2iWithLength(point, dLength); }
    static CPoint2i CPoint2iScaledInt(const CPoint2i& point, int32_t nLength)
    {
        return CPoint2iWithLengthInt(point, nLength);
    }

    void AssignByValue(CPoint2i other) { *this = other; }
    void SetToLength(const CPoint2i& point, double dLength);
    void SetScaled(const CPoint2i& point, double dLength) { SetToLength(point, dLength); }

    bool operator==(const CPoint2i& other) const { return x == other.x && y == other.y; }
    bool operator!=(const CPoint2i& other) const { return x != other.x || y != other.y; }
    CPoint2i operator+(const CPoint2i& other) const { return CPoint2i(x + other.x, y + other.y); }
    CPoint2i operator-(const CPoint2i& other) const { return CPoint2i(x - other.x, y - other.y); }

    // Each coordinate times the factor in single precision, truncated toward zero.
    CPoint2i GetScaled(float fFactor) const;
    // In place by an angle in radians; bFlipY negates y before and after (y-up frames).
    void Rotate(double dRadians, bool bFlipY);
    void RotateAround(const CPoint2i& centre, double dDegrees, bool bFlipY);
    // This = the vector of the length along the facing; bFlipY gives the screen frame, in which
    // facing 0 points to -y.
    void SetFromOrientation(const COrientation& facing, double dLength, bool bFlipY);
    // The facing of (x, y) with bFlipY set, of (x, -y) without.
    COrientation GetOrientation(bool bFlipY) const;
    CRect2i GetOffsetRect(const CRect2i& rect) const;

    // x, y; no version. Read fails only on a short stream.
    bool Write(CFileStream& stream) const;
    bool Read(CFileStream& stream);

    bool IsUndefined() const { return x == UNDEFINED && y == UNDEFINED; }
    void SetUndefined() { x = y = UNDEFINED; }

    int32_t x = UNDEFINED;
    int32_t y = UNDEFINED;
};
