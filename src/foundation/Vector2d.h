// A 2-D vector of two doubles: unit positions and velocities in double precision. Construction
// and arithmetic check through the assertion hook that both components lie in
// [-100000, 100000]; nothing clamps them. A plain value of two doubles without virtual members.
#pragma once

#include "platform/WinTypes.h"

#include <cmath>

class COrientation;
class CPoint2i;

class CVector2d
{
public:
    static constexpr double RANGE_LIMIT = 100000.0;

    CVector2d() = default;
    // Inline with the range test: every unit's walk makes and adds vectors many times a step.
    CVector2d(double dX, double dY) : x(dX), y(dY) { CheckRange(); }
    explicit CVector2d(const CPoint2i& point);
    CVector2d(const CVector2d& other) : x(other.x), y(other.y) { CheckRange(); }
    CVector2d& operator=(const CVector2d& other) = default;

    static CVector2d CVector2dFromXY(double dX, double dY) { return CVector2d(dX, dY); }
    static CVector2d CVector2dFromPoint(const CPoint2i& point) { return CVector2d(point); }
    static CVector2d CVector2dCopy(const CVector2d& other) { return CVector2d(other); }

    CVector2d operator+(const CVector2d& other) const { return CVector2d(x + other.x, y + other.y); }
    CVector2d operator-(const CVector2d& other) const { return CVector2d(x - other.x, y - other.y); }
    CVector2d operator*(double dFactor) const;
    void Scale(double dFactor)
    {
        x *= dFactor;
        y *= dFactor;
    }

    // Both components differ by less than 0.00001.
    bool IsNearlyEqual(const CVector2d& other) const;
    bool IsWithin(double dMin, double dMax) const { return dMin <= x && x <= dMax && dMin <= y && y <= dMax; }
    double GetLength() const { return std::sqrt(x * x + y * y); }
    // A zero vector stays zero.
    void SetLength(double dLength);
    // atan2(y, x) in [0, 2 pi); bFlipY negates y first.
    double GetAngle(bool bFlipY) const;
    // By degrees unless bRadians; whole degrees go through the constant rotation tables.
    void Rotate(double dAngle, bool bRadians);
    void RotateDegrees(int32_t nDegrees);
    // One of the compass facings for n = 4, 8 or 16, or whole degrees for n = 360.
    COrientation GetOrientation(int32_t n) const;

    double x = 0.0;
    double y = 0.0;

private:
    // The assertion hook is told only of a component out of range.
    void CheckRange() const
    {
        if (!IsWithin(-RANGE_LIMIT, RANGE_LIMIT))
            ReportOutOfRange();
    }
    static void ReportOutOfRange();
};
