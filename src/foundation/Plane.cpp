/*
 * Tests points and spheres by the signed value normal . p - d, which is a true distance only for a
 * unit normal.
 */
#include "foundation/Plane.h"

void CPlane::SetFromPoints(const CVector3f& p0, const CVector3f& p1, const CVector3f& p2)
{
    normal = (p1 - p0).CrossNormalized(p2 - p0);
    d = normal.Dot(p0);
}

int CPlane::ClassifyPoint(const CVector3f& p) const
{
    float v = normal.Dot(p) - d;
    if (v < 0.0f)
        return BEHIND;
    if (v > 0.0f)
        return IN_FRONT;
    return ON_PLANE;
}

void CPlane::Normalize()
{
    float fLength = normal.Length();
    normal.x /= fLength;
    normal.y /= fLength;
    normal.z /= fLength;
    d /= fLength;
}

bool CPlane::IsSphereOutside(const CVector3f& centre, float fRadius, bool bNormalised) const
{
    CVector3f n = normal;
    float fD = d;
    if (!bNormalised)
    {
        // A degenerate normal is left as it is rather than dividing d by zero.
        float fLength = n.Normalize(0.000001f);
        if (fLength > 0.0f)
            fD /= fLength;
    }
    // A sphere that just touches the plane from behind counts as outside: normal (0, 0, 2) with d
    // = 6 becomes (0, 0, 1) and 3, so centre z = 1 gives -2, and radius 2 returns true.
    return n.Dot(centre) - fD <= -fRadius;
}

bool MATH_SphereBehindPlane(const CPlane& plane, const CSphere3f& sphere, bool bNormalised)
{
    return plane.IsSphereOutside(sphere.centre, sphere.radius, bNormalised);
}
