// A plane {normal, d}: the points p with normal . p = d. The renderers keep the view frustum as
// planes and cull spheres against them.
#pragma once

#include "foundation/Vector3f.h"

struct CSphere3f
{
    CVector3f centre;
    float radius = 0.0f;
};

class CPlane
{
public:
    enum
    {
        ON_PLANE = 0,
        IN_FRONT = 1,
        BEHIND = 2,
    };

    CPlane() = default;
    CPlane(const CVector3f& n, float fD) : normal(n), d(fD) {}

    // normal = (p1 - p0) x (p2 - p0) normalised; d = normal . p0.
    void SetFromPoints(const CVector3f& p0, const CVector3f& p1, const CVector3f& p2);
    // BEHIND when normal . p - d < 0, IN_FRONT when > 0, ON_PLANE otherwise.
    int ClassifyPoint(const CVector3f& p) const;
    // Divides normal and d by the normal's length (which must not be 0).
    void Normalize();
    // The whole sphere lies behind the plane; an unnormalised plane is normalised first (on a copy).
    bool IsSphereOutside(const CVector3f& centre, float fRadius, bool bNormalised) const;

    CVector3f normal;
    float d = 0.0f;
};

bool MATH_SphereBehindPlane(const CPlane& plane, const CSphere3f& sphere, bool bNormalised);
