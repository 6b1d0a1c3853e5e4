/*
 * Builds rotation matrices from angles in radians, multiplies them, applies them to column vectors
 * and takes the angles out again. Elements are set row by row. ToEulerAngles undoes the product
 * order of SetFromEuler; MATH_EulerToMatrix multiplies in the reverse order, so its matrices
 * generally give back other angles.
 */
#include "foundation/Matrix3f.h"

#include <cmath>

CMatrix3f CMatrix3f::Identity()
{
    CMatrix3f result;
    result.Set(1, 0, 0, 0, 1, 0, 0, 0, 1);
    return result;
}

CMatrix3f CMatrix3f::RotationX(float a)
{
    float c = std::cos(a);
    float s = std::sin(a);
    CMatrix3f result;
    result.Set(1, 0, 0, 0, c, -s, 0, s, c);
    return result;
}

CMatrix3f CMatrix3f::RotationY(float b)
{
    float c = std::cos(b);
    float s = std::sin(b);
    CMatrix3f result;
    result.Set(c, 0, s, 0, 1, 0, -s, 0, c);
    return result;
}

CMatrix3f CMatrix3f::RotationZ(float c)
{
    float co = std::cos(c);
    float s = std::sin(c);
    CMatrix3f result;
    result.Set(co, -s, 0, s, co, 0, 0, 0, 1);
    return result;
}

void CMatrix3f::Set(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21, float m22)
{
    m[0] = m00;
    m[1] = m01;
    m[2] = m02;
    m[3] = m10;
    m[4] = m11;
    m[5] = m12;
    m[6] = m20;
    m[7] = m21;
    m[8] = m22;
}

// The right-hand matrix acts first: a.Multiply(b) transforms a vector by b, then by a.
CMatrix3f CMatrix3f::Multiply(const CMatrix3f& other) const
{
    CMatrix3f result;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            result(r, c) = (*this)(r, 0) * other(0, c) + (*this)(r, 1) * other(1, c) + (*this)(r, 2) * other(2, c);
    return result;
}

CVector3f CMatrix3f::Transform(const CVector3f& v) const
{
    return CVector3f(m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
                     m[6] * v.x + m[7] * v.y + m[8] * v.z);
}

void CMatrix3f::SetFromEuler(float a, float b, float c)
{
    *this = RotationX(a).Multiply(RotationY(b)).Multiply(RotationZ(c));
}

bool CMatrix3f::ToEulerAngles(float& a, float& b, float& c) const
{
    // In the product X * Y * Z this element is sin(b) alone, and the others used below carry
    // cos(b) as a common factor that atan2 cancels.
    float m02 = (*this)(0, 2);
    if (m02 < 1.0f)
    {
        if (m02 > -1.0f)
        {
            a = std::atan2(-(*this)(1, 2), (*this)(2, 2));
            b = std::asin(m02);
            c = std::atan2(-(*this)(0, 1), (*this)(0, 0));
            return true;
        }
        // At b = -90 degrees cos(b) is 0 and a and c turn about the same axis, leaving just a - c
        // to be found. It is given to a, with c set to 0, and false reports that the split is not
        // unique.
        a = -std::atan2((*this)(1, 0), (*this)(1, 1));
        b = -g_fMathHalfPi;
        c = 0.0f;
        return false;
    }
    // At b = +90 degrees the sum a + c is what remains. A sine rounded slightly above 1 also lands
    // here instead of reaching asin.
    a = std::atan2((*this)(1, 0), (*this)(1, 1));
    b = g_fMathHalfPi;
    c = 0.0f;
    return false;
}

void MATH_EulerToMatrix(CMatrix3f& out, float a, float b, float c)
{
    out = CMatrix3f::RotationZ(c).Multiply(CMatrix3f::RotationY(b)).Multiply(CMatrix3f::RotationX(a));
}
