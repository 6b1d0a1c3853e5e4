// Point sets, squared distances and intersection tests of the 3-D engine (terrain picking, mesh
// bounds) and the 2-D triangle overlap of map-object footprints. Float throughout; nothing is
// allocated and no state is kept.
#pragma once

#include "foundation/Vector2f.h"
#include "foundation/Vector3f.h"

// The points origin + t direction, t >= 0.
struct CRay3f
{
    CVector3f origin;
    CVector3f direction;
};

// The points origin + s edge0 + t edge1 with s, t >= 0 and s + t <= 1.
struct CTriangle3f
{
    CVector3f origin;
    CVector3f edge0;
    CVector3f edge1;
};

// min and max start at the first point; nCount must be at least 1 (nothing changes otherwise).
void MATH_BoundingBoxOfPoints(int nCount, const CVector3f* pPoints, CVector3f& min, CVector3f& max);

// Squared distance and the triangle parameters of the closest point.
float MATH_SqrDistPointTriangle(const CVector3f& point, const CTriangle3f& triangle, float* pS, float* pT);
// Squared distance between a ray and the segment origin + u edge (u in 0..1), with the parameters.
float MATH_SqrDistRaySegment(const CRay3f& ray, const CVector3f& segmentOrigin, const CVector3f& segmentEdge,
                             float* pRayT, float* pSegmentU);
float MATH_SqrDistRayTriangle(const CRay3f& ray, const CTriangle3f& triangle, float* pT, float* pS0, float* pS1);
// True when the ray meets the triangle (squared distance <= 1e-12); then the point is set.
bool MATH_RayIntersectsTriangle(const CRay3f& ray, const CTriangle3f& triangle, CVector3f& point);

// +1 when all three points lie strictly on the normal's side of the line through start, -1
// when all lie strictly on the other side, 0 otherwise.
int MATH_WhichSide2D(const CVector2f points[3], const CVector2f& start, const CVector2f& normal);
// False only when an edge of one triangle separates it from the other (touching counts as
// overlapping). The positive side is the outer side for counter-clockwise triangles (y up).
bool MATH_TrianglesOverlap2D(const CVector2f a[3], const CVector2f b[3]);
