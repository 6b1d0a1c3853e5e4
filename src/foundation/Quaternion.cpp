/*
 * Converts rotations between quaternion, 3x3 matrix and axis-angle form. The conversions share no
 * state beyond the four components and do not normalize, so they expect unit quaternions and pure
 * rotation matrices.
 */
#include "foundation/Quaternion.h"

#include <cmath>

void CQuaternion::Set(float fW, float fX, float fY, float fZ)
{
    w = fW;
    x = fX;
    y = fY;
    z = fZ;
}

void CQuaternion::SetFromMatrix(const CMatrix3f& m)
{
    float fTrace = m(0, 0) + m(1, 1) + m(2, 2);
    // For a rotation the trace is 4w² - 1, so r is 2w and the divisor stays well away from 0. The
    // identity has trace 3, giving r = 2 and w = 1.
    if (fTrace > 0.0f)
    {
        float r = std::sqrt(fTrace + 1.0f);
        w = r / 2.0f;
        float f = 0.5f / r;
        x = (m(2, 1) - m(1, 2)) * f;
        y = (m(0, 2) - m(2, 0)) * f;
        z = (m(1, 0) - m(0, 1)) * f;
        return;
    }
    // The largest diagonal element picks the component that is computed from the square root.
    static const int NEXT[3] = {1, 2, 0};
    int i = 0;
    if (m(1, 1) > m(0, 0))
        i = 1;
    if (m(2, 2) > m(i, i))
        i = 2;
    int j = NEXT[i];
    int k = NEXT[j];
    // Here r is twice the chosen component. A half turn about x has diagonal (1, -1, -1): i = 0, r
    // = 2, x = 1 and w = 0.
    float r = std::sqrt(m(i, i) - m(j, j) - m(k, k) + 1.0f);
    float q[3];
    q[i] = r / 2.0f;
    float f = 0.5f / r;
    w = (m(k, j) - m(j, k)) * f;
    q[j] = (m(j, i) + m(i, j)) * f;
    q[k] = (m(k, i) + m(i, k)) * f;
    x = q[0];
    y = q[1];
    z = q[2];
}

CMatrix3f CQuaternion::ToMatrix() const
{
    CMatrix3f m;
    m.Set(1 - 2 * y * y - 2 * z * z, 2 * x * y - 2 * w * z, 2 * x * z + 2 * w * y, //
          2 * x * y + 2 * w * z, 1 - 2 * x * x - 2 * z * z, 2 * y * z - 2 * w * x, //
          2 * x * z - 2 * w * y, 2 * y * z + 2 * w * x, 1 - 2 * x * x - 2 * y * y);
    return m;
}

void CQuaternion::SetFromAxisAngle(float fAngle, const CVector3f& axis)
{
    float fHalf = fAngle / 2.0f;
    float s = std::sin(fHalf);
    w = std::cos(fHalf);
    x = s * axis.x;
    y = s * axis.y;
    z = s * axis.z;
}

void CQuaternion::ToAxisAngle(float& fAngle, CVector3f& axis) const
{
    float fLengthSquared = x * x + y * y + z * z;
    // The negated test also sends NaN to the default axis.
    if (!(fLengthSquared > 0.0f))
    {
        fAngle = 0.0f;
        axis.Set(1.0f, 0.0f, 0.0f);
        return;
    }
    // Rounding can push w slightly beyond 1, where acos would return NaN.
    float fHalf = w <= -1.0f ? g_fMathPi : (w >= 1.0f ? 0.0f : std::acos(w));
    fAngle = 2.0f * fHalf;
    float fLength = std::sqrt(fLengthSquared);
    axis.Set(x / fLength, y / fLength, z / fLength);
}
