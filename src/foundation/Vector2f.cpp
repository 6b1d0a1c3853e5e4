/*
 * Implements the float vector, matrix and box operations whose results take more than one
 * expression.
 */
#include "foundation/Vector2f.h"

float CVector2f::Normalize(float fMinimum)
{
    float fLength = Length();
    // Written as a negated "greater than" so that a NaN length also returns 0 and leaves the
    // vector alone.
    if (!(fLength > fMinimum))
        return 0.0f;
    x /= fLength;
    y /= fLength;
    return fLength;
}

CVector2f MATH_ScaleVector2(float s, const CVector2f& v)
{
    return CVector2f(s * v.x, s * v.y);
}

void CMatrix2f::Set(float m00, float m01, float m10, float m11)
{
    m[0] = m00;
    m[1] = m01;
    m[2] = m10;
    m[3] = m11;
}

CVector2f CMatrix2f::Transform(const CVector2f& v) const
{
    return CVector2f(m[0] * v.x + m[1] * v.y, m[2] * v.x + m[3] * v.y);
}

void CMatrix2f::SetRotation(float fAngle)
{
    float c = std::cos(fAngle);
    float s = std::sin(fAngle);
    Set(c, -s, s, c);
}

bool CMatrix2f::Solve(const CVector2f& b, CVector2f& out) const
{
    // For the matrix (2, 0; 0, 4) and b = (2, 4) the determinant is 8 and out becomes (8 / 8, 8 /
    // 8) = (1, 1).
    float fDet = m[0] * m[3] - m[2] * m[1];
    if (std::fabs(fDet) < 0.000001f)
        return false;
    out.Set((m[3] * b.x - m[1] * b.y) / fDet, (m[0] * b.y - m[2] * b.x) / fDet);
    return true;
}

void CBox2f::GetCorners(CVector2f corners[4]) const
{
    CVector2f a0 = MATH_ScaleVector2(extent[0], axis[0]);
    CVector2f a1 = MATH_ScaleVector2(extent[1], axis[1]);
    // The corners run round the outline, so neighbours share an edge: extents 2 and 1 along x and
    // y give (-2, -1), (2, -1), (2, 1), (-2, 1) about the centre.
    corners[0] = centre - a0 - a1;
    corners[1] = centre + a0 - a1;
    corners[2] = centre + a0 + a1;
    corners[3] = centre - a0 + a1;
}
