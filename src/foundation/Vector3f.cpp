/*
 * Implements the float 3-D vector arithmetic, with fixed results for zero divisors and for lengths
 * too short to normalise.
 */
#include "foundation/Vector3f.h"

#include <cfloat>

CVector3f& CVector3f::operator+=(const CVector3f& v)
{
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}

void CVector3f::Scale(float s)
{
    x *= s;
    y *= s;
    z *= s;
}

CVector3f CVector3f::operator/(float s) const
{
    if (s == 0.0f)
        return CVector3f(FLT_MAX, FLT_MAX, FLT_MAX);
    float fInverse = 1.0f / s;
    return CVector3f(x * fInverse, y * fInverse, z * fInverse);
}

CVector3f CVector3f::Cross(const CVector3f& v) const
{
    // Order matters: (1, 0, 0) cross (0, 1, 0) is (0, 0, 1), and swapping the operands flips the
    // sign.
    return CVector3f(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
}

float CVector3f::Normalize(float fMinimum)
{
    float fLength = Length();
    // The negated test also stops a NaN length from reaching the divisions.
    if (!(fLength > fMinimum))
        return 0.0f;
    x /= fLength;
    y /= fLength;
    z /= fLength;
    return fLength;
}

CVector3f CVector3f::CrossNormalized(const CVector3f& v) const
{
    CVector3f result = Cross(v);
    // Nearly parallel inputs give a product too short to normalise; it is then returned as it is,
    // not at unit length.
    result.Normalize(0.000001f);
    return result;
}

CVector3f MATH_ScaleVector3(float s, const CVector3f& v)
{
    return CVector3f(s * v.x, s * v.y, s * v.z);
}

CVector3f MATH_AddVector3(CVector3f a, CVector3f b)
{
    return a + b;
}
