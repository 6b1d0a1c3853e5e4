// Single-precision 3-D vectors: y is the height axis of the 3-D scenes. All arithmetic is float.
#pragma once

#include <cmath>

// The angle constants of the 3-D maths, in float, pi taken as 4 atan(1).
inline const float g_fMathPi = 4.0f * std::atan(1.0f);
inline const float g_fMathTwoPi = 2.0f * g_fMathPi;
inline const float g_fMathHalfPi = g_fMathPi * 0.5f;
inline const float g_fMathInvTwoPi = 1.0f / g_fMathTwoPi;
inline const float g_fMathDegToRad = g_fMathPi / 180.0f;
inline const float g_fMathRadToDeg = 180.0f / g_fMathPi;

class CVector3f
{
public:
    constexpr CVector3f() = default;
    constexpr CVector3f(float fX, float fY, float fZ) : x(fX), y(fY), z(fZ) {}

    void Set(float fX, float fY, float fZ)
    {
        x = fX;
        y = fY;
        z = fZ;
    }

    CVector3f operator+(const CVector3f& v) const { return CVector3f(x + v.x, y + v.y, z + v.z); }
    CVector3f operator-(const CVector3f& v) const { return CVector3f(x - v.x, y - v.y, z - v.z); }
    CVector3f& operator+=(const CVector3f& v);
    void Scale(float s);
    // Each component times 1/s; s = 0 gives FLT_MAX in every component.
    CVector3f operator/(float s) const;
    // Exact comparisons: the group's tolerance is 0.
    bool operator!=(const CVector3f& v) const { return x != v.x || y != v.y || z != v.z; }
    bool operator==(const CVector3f& v) const { return !(*this != v); }

    float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    float Dot(const CVector3f& v) const { return x * v.x + y * v.y + z * v.z; }
    CVector3f Cross(const CVector3f& v) const;
    // Divides by the length and returns it when it exceeds the minimum; else returns 0 and
    // leaves the vector as it is.
    float Normalize(float fMinimum);
    // The cross product normalised with minimum 0.000001.
    CVector3f CrossNormalized(const CVector3f& v) const;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

CVector3f MATH_ScaleVector3(float s, const CVector3f& v);
CVector3f MATH_AddVector3(CVector3f a, CVector3f b);
