// A row-major 3x3 float matrix acting on column vectors: element (row, column) at 3 x row +
// column, and the product matrix x vector gives x' = m00 x + m01 y + m02 z.
#pragma once

#include "foundation/Vector3f.h"

class CMatrix3f
{
public:
    CMatrix3f() = default;

    static CMatrix3f Identity();
    static CMatrix3f RotationX(float a);
    static CMatrix3f RotationY(float b);
    static CMatrix3f RotationZ(float c);

    void Set(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21, float m22);
    float& operator()(int nRow, int nColumn) { return m[3 * nRow + nColumn]; }
    float operator()(int nRow, int nColumn) const { return m[3 * nRow + nColumn]; }

    // this x other
    CMatrix3f Multiply(const CMatrix3f& other) const;
    // this x v
    CVector3f Transform(const CVector3f& v) const;
    // Rx(a) x Ry(b) x Rz(c).
    void SetFromEuler(float a, float b, float c);
    // The angles of a matrix built as Rx(a) Ry(b) Rz(c); false at a pole (m02 at or beyond
    // +-1), where c is 0.
    bool ToEulerAngles(float& a, float& b, float& c) const;

    float m[9] = {};
};

// The other Euler order: out = Rz(c) x Ry(b) x Rx(a) (angles in radians).
void MATH_EulerToMatrix(CMatrix3f& out, float a, float b, float c);
