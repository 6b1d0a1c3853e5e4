// Single-precision 2-D vectors, 2x2 matrices and oriented boxes (map-object footprints).
#pragma once

#include <cmath>

class CVector2f
{
public:
    constexpr CVector2f() = default;
    constexpr CVector2f(float fX, float fY) : x(fX), y(fY) {}

    void Set(float fX, float fY)
    {
        x = fX;
        y = fY;
    }
    CVector2f operator+(const CVector2f& v) const { return CVector2f(x + v.x, y + v.y); }
    CVector2f operator-(const CVector2f& v) const { return CVector2f(x - v.x, y - v.y); }
    bool operator==(const CVector2f& v) const { return x == v.x && y == v.y; }
    float Dot(const CVector2f& v) const { return x * v.x + y * v.y; }
    float Length() const { return std::sqrt(x * x + y * y); }
    // Divides by the length and returns it when it exceeds the minimum; else returns 0.
    float Normalize(float fMinimum);

    float x = 0.0f;
    float y = 0.0f;
};

CVector2f MATH_ScaleVector2(float s, const CVector2f& v);

// Row-major (m00, m01, m10, m11).
class CMatrix2f
{
public:
    void Set(float m00, float m01, float m10, float m11);
    CVector2f Transform(const CVector2f& v) const;
    // (cos, -sin; sin, cos)
    void SetRotation(float fAngle);
    // Solves this x out = b by Cramer's rule; false (out unchanged) when |det| < 0.000001.
    bool Solve(const CVector2f& b, CVector2f& out) const;

    float m[4] = {};
};

// An oriented box: centre, two perpendicular unit axes and the half-lengths along them.
class CBox2f
{
public:
    // C - e0 A0 - e1 A1, C + e0 A0 - e1 A1, C + e0 A0 + e1 A1, C - e0 A0 + e1 A1.
    void GetCorners(CVector2f corners[4]) const;

    CVector2f centre;
    CVector2f axis[2];
    float extent[2] = {};
};
