// A rotation quaternion {w, x, y, z}, w first.
#pragma once

#include "foundation/Matrix3f.h"
#include "foundation/Vector3f.h"

class CQuaternion
{
public:
    CQuaternion() = default;
    CQuaternion(float fW, float fX, float fY, float fZ) : w(fW), x(fX), y(fY), z(fZ) {}

    void Set(float fW, float fX, float fY, float fZ);
    void SetFromMatrix(const CMatrix3f& m);
    CMatrix3f ToMatrix() const;
    // The axis is taken as a unit vector.
    void SetFromAxisAngle(float fAngle, const CVector3f& axis);
    // Angle 0 and axis (1, 0, 0) when x, y and z are all 0.
    void ToAxisAngle(float& fAngle, CVector3f& axis) const;

    float w = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};
