/*
 * Finds closest distances by writing the squared distance as a quadratic in the line or triangle
 * parameters, trying its free minimum first and searching the boundary when that falls outside the
 * allowed range. The ray-triangle distance is built from the ray-segment and point-triangle ones,
 * and the yes/no ray test only compares its result with a tolerance. The 2-D overlap test stands
 * apart and looks for an edge that separates the triangles.
 */
#include "foundation/Geometry3D.h"

#include "foundation/SysHooks.h"

#include <cmath>

namespace
{
// Determinants below this count as parallel or degenerate and are not divided by. The limit is
// absolute, so the lengths of the direction and the edges matter as well as the angle between
// them.
constexpr float REGULAR_DETERMINANT = 0.00001f;

// Lets callers pass null for any parameter they do not need.
void SetIf(float* pOut, float fValue)
{
    if (pOut)
        *pOut = fValue;
}

// The squared distance at (s, t) of the quadratic a00 s^2 + 2 a01 s t + a11 t^2 + 2 b0 s + 2 b1 t + c.
float Quadratic(float a00, float a01, float a11, float b0, float b1, float c, float s, float t)
{
    return s * (a00 * s + a01 * t + 2.0f * b0) + t * (a01 * s + a11 * t + 2.0f * b1) + c;
}

// Minimum over u in [0, 1] of a u^2 + 2 b u + c.
float MinimiseOnUnit(float a, float b, float c, float& u)
{
    // Half the slope at u = 0 is b, so from there the value cannot fall. The two early returns
    // also leave a > -b > 0 for the division below, so a zero a never reaches it.
    if (b >= 0.0f)
    {
        u = 0.0f;
        return c;
    }
    if (-b >= a)
    {
        u = 1.0f;
        return a + 2.0f * b + c;
    }
    u = -b / a;
    // The quadratic with u = -b / a put in. For a = 4, b = -2, c = 3, u is 0.5 and the minimum is
    // 2.
    return b * u + c;
}

// Minimum over t >= 0 of a t^2 + 2 b t + c.
float MinimiseOnHalfLine(float a, float b, float c, float& t)
{
    // The negated comparison also sends a direction of zero length, where a is 0, to t = 0 instead
    // of dividing by it.
    if (b >= 0.0f || !(a > 0.0f))
    {
        t = 0.0f;
        return c;
    }
    t = -b / a;
    return b * t + c;
}

float Determinant(const CVector3f& a, const CVector3f& b, const CVector3f& c)
{
    // The scalar triple product, which is zero when the three vectors lie in one plane.
    return a.Dot(b.Cross(c));
}
} // namespace

void MATH_BoundingBoxOfPoints(int nCount, const CVector3f* pPoints, CVector3f& min, CVector3f& max)
{
    SYS_Assert(nCount >= 1 && pPoints, __FILE__, __LINE__);
    if (nCount < 1 || !pPoints)
        return;
    min = pPoints[0];
    max = pPoints[0];
    for (int i = 1; i < nCount; ++i)
    {
        const CVector3f& p = pPoints[i];
        float* apMin[3] = {&min.x, &min.y, &min.z};
        float* apMax[3] = {&max.x, &max.y, &max.z};
        const float afValue[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k)
        {
            // One comparison per value is enough: both corners start at the same point, so min
            // never exceeds max and a value below min cannot also be above max.
            if (afValue[k] < *apMin[k])
                *apMin[k] = afValue[k];
            else if (afValue[k] > *apMax[k])
                *apMax[k] = afValue[k];
        }
    }
}

float MATH_SqrDistPointTriangle(const CVector3f& point, const CTriangle3f& triangle, float* pS, float* pT)
{
    CVector3f diff = triangle.origin - point;
    float a00 = triangle.edge0.LengthSquared();
    float a01 = triangle.edge0.Dot(triangle.edge1);
    float a11 = triangle.edge1.LengthSquared();
    float b0 = diff.Dot(triangle.edge0);
    float b1 = diff.Dot(triangle.edge1);
    float c = diff.LengthSquared();
    // s and t below stay multiplied by this determinant until the inside case, so the regions are
    // told apart without dividing. For edges (1,0,0) and (0,1,0) at the origin and the point
    // (0.25, 0.25, 1), s = t = 0.25, fDet = 1 and the squared distance is 1.
    float fDet = std::fabs(a00 * a11 - a01 * a01);
    float s = a01 * b1 - a11 * b0;
    float t = a01 * b0 - a00 * b1;
    float fSqrDist = 0.0f;

    // In scaled form this is s + t <= 1, the origin's side of the edge opposite it.
    if (s + t <= fDet)
    {
        if (s < 0.0f)
        {
            // With s and t both negative, b0 < 0 means the distance falls on leaving the origin
            // along edge 0, so that edge is searched. Otherwise edge 1 is, and its clamp also
            // covers the origin itself.
            if (t < 0.0f && b0 < 0.0f)
            {
                // Beyond the origin vertex, closest along edge 0.
                t = 0.0f;
                fSqrDist = MinimiseOnUnit(a00, b0, c, s);
            }
            else
            {
                // Beyond edge 1 (or the origin vertex, closest along edge 1).
                s = 0.0f;
                fSqrDist = MinimiseOnUnit(a11, b1, c, t);
            }
        }
        else if (t < 0.0f)
        {
            // Beyond edge 0.
            t = 0.0f;
            fSqrDist = MinimiseOnUnit(a00, b0, c, s);
        }
        else
        {
            // Inside.
            float fInverse = 1.0f / fDet;
            s *= fInverse;
            t *= fInverse;
            fSqrDist = Quadratic(a00, a01, a11, b0, b1, c, s, t);
        }
    }
    else
    {
        // The squared length of the edge opposite the origin. On that edge t = 1 - s, and the
        // minimum is at s = (a11 + b1 - a01 - b0) / fDenominator.
        float fDenominator = a00 - 2.0f * a01 + a11;
        if (s < 0.0f)
        {
            // Beyond the vertex at the end of edge 1.
            float fTmp0 = a01 + b0;
            float fTmp1 = a11 + b1;
            // Half the slope at the end of edge 1, going towards the end of edge 0, is fTmp0 -
            // fTmp1. When it is negative the closest point is on the opposite edge, otherwise on
            // edge 1.
            if (fTmp1 > fTmp0)
            {
                float fNumerator = fTmp1 - fTmp0;
                if (fNumerator >= fDenominator)
                {
                    s = 1.0f;
                    t = 0.0f;
                    fSqrDist = a00 + 2.0f * b0 + c;
                }
                else
                {
                    s = fNumerator / fDenominator;
                    t = 1.0f - s;
                    fSqrDist = Quadratic(a00, a01, a11, b0, b1, c, s, t);
                }
            }
            else
            {
                s = 0.0f;
                // fTmp1 is half the slope along edge 1 at t = 1. If the distance is still falling
                // there, the vertex is closest.
                if (fTmp1 <= 0.0f)
                {
                    t = 1.0f;
                    fSqrDist = a11 + 2.0f * b1 + c;
                }
                else
                    fSqrDist = MinimiseOnUnit(a11, b1, c, t);
            }
        }
        else if (t < 0.0f)
        {
            // Beyond the vertex at the end of edge 0.
            float fTmp0 = a01 + b1;
            // The mirror of the case above, with the edges and s and t exchanged.
            float fTmp1 = a00 + b0;
            if (fTmp1 > fTmp0)
            {
                float fNumerator = fTmp1 - fTmp0;
                if (fNumerator >= fDenominator)
                {
                    t = 1.0f;
                    s = 0.0f;
                    fSqrDist = a11 + 2.0f * b1 + c;
                }
                else
                {
                    t = fNumerator / fDenominator;
                    s = 1.0f - t;
                    fSqrDist = Quadratic(a00, a01, a11, b0, b1, c, s, t);
                }
            }
            else
            {
                t = 0.0f;
                if (fTmp1 <= 0.0f)
                {
                    s = 1.0f;
                    fSqrDist = a00 + 2.0f * b0 + c;
                }
                else
                    fSqrDist = MinimiseOnUnit(a00, b0, c, s);
            }
        }
        else
        {
            // Beyond the edge opposite the origin.
            float fNumerator = a11 + b1 - a01 - b0;
            // For the same unit triangle and the point (1, 1, 0), the numerator is 1 and the
            // denominator 2, giving s = t = 0.5 and a squared distance of 0.5.
            if (fNumerator <= 0.0f)
            {
                s = 0.0f;
                t = 1.0f;
                fSqrDist = a11 + 2.0f * b1 + c;
            }
            else if (fNumerator >= fDenominator)
            {
                s = 1.0f;
                t = 0.0f;
                fSqrDist = a00 + 2.0f * b0 + c;
            }
            else
            {
                s = fNumerator / fDenominator;
                t = 1.0f - s;
                fSqrDist = Quadratic(a00, a01, a11, b0, b1, c, s, t);
            }
        }
    }

    SetIf(pS, s);
    SetIf(pT, t);
    // Rounding can leave a tiny negative sum when the point lies on the triangle.
    return std::fabs(fSqrDist);
}

float MATH_SqrDistRaySegment(const CRay3f& ray, const CVector3f& segmentOrigin, const CVector3f& segmentEdge,
                             float* pRayT, float* pSegmentU)
{
    // |O + t D - (P + u E)|^2 = a t^2 + 2 b t u + c u^2 + 2 d t + 2 e u + f
    CVector3f diff = ray.origin - segmentOrigin;
    float a = ray.direction.LengthSquared();
    float b = -ray.direction.Dot(segmentEdge);
    float c = segmentEdge.LengthSquared();
    float d = ray.direction.Dot(diff);
    float e = -segmentEdge.Dot(diff);
    float f = diff.LengthSquared();
    float fDet = std::fabs(a * c - b * b);

    float t = 0.0f;
    float u = 0.0f;
    float fSqrDist = 0.0f;
    bool bInterior = false;
    // Parallel lines have no single closest pair, but one of their closest pairs always includes
    // an end, so the boundary search is enough.
    if (fDet >= REGULAR_DETERMINANT)
    {
        // Setting both derivatives to zero gives a t + b u = -d and b t + c u = -e, solved here
        // for t and u.
        float fT = b * e - c * d;
        float fU = b * d - a * e;
        float fDen = a * c - b * b;
        t = fT / fDen;
        u = fU / fDen;
        // The quadratic is convex, so a stationary point within the ranges is the minimum. If it
        // lies outside, the minimum is on the boundary.
        if (t >= 0.0f && u >= 0.0f && u <= 1.0f)
        {
            bInterior = true;
            fSqrDist = t * (a * t + b * u + 2.0f * d) + u * (b * t + c * u + 2.0f * e) + f;
        }
    }
    if (!bInterior)
    {
        // The boundary of the domain: the ray's origin against the segment, then the ray against
        // each end of the segment.
        float uStart = 0.0f;
        if (c > 0.0f)
            fSqrDist = MinimiseOnUnit(c, e, f, uStart);
        else
            fSqrDist = f;
        t = 0.0f;
        u = uStart;

        float tAtStart = 0.0f;
        float fAtStart = MinimiseOnHalfLine(a, d, f, tAtStart);
        // Only a strictly smaller distance replaces the candidate, so ties keep t = 0.
        if (fAtStart < fSqrDist)
        {
            fSqrDist = fAtStart;
            t = tAtStart;
            u = 0.0f;
        }
        float tAtEnd = 0.0f;
        // With u = 1 the linear term becomes b + d, and the constant is the squared distance from
        // the ray's origin to the segment's end.
        float fAtEnd = MinimiseOnHalfLine(a, b + d, c + 2.0f * e + f, tAtEnd);
        if (fAtEnd < fSqrDist)
        {
            fSqrDist = fAtEnd;
            t = tAtEnd;
            u = 1.0f;
        }
    }

    SetIf(pRayT, t);
    SetIf(pSegmentU, u);
    return std::fabs(fSqrDist);
}

float MATH_SqrDistRayTriangle(const CRay3f& ray, const CTriangle3f& triangle, float* pT, float* pS0, float* pS1)
{
    // origin + t direction = triangle origin + s0 edge0 + s1 edge1, solved by Cramer's rule.
    CVector3f diff = ray.origin - triangle.origin;
    CVector3f minusDirection(-ray.direction.x, -ray.direction.y, -ray.direction.z);
    float fDet = Determinant(triangle.edge0, triangle.edge1, minusDirection);
    // The determinant is near zero when the ray runs parallel to the triangle's plane or the
    // triangle has almost no area. Its sign is not tested, so hits from either face count.
    if (std::fabs(fDet) >= REGULAR_DETERMINANT)
    {
        float s0 = Determinant(diff, triangle.edge1, minusDirection) / fDet;
        float s1 = Determinant(triangle.edge0, diff, minusDirection) / fDet;
        float t = Determinant(triangle.edge0, triangle.edge1, diff) / fDet;
        if (t >= 0.0f && s0 >= 0.0f && s1 >= 0.0f && s0 + s1 <= 1.0f)
        {
            SetIf(pT, t);
            SetIf(pS0, s0);
            SetIf(pS1, s1);
            // An exact zero, so a hit does not depend on the tolerance of the intersection test.
            return 0.0f;
        }
    }

    // The ray misses the inside: the nearest of the three edges and of the ray's origin.
    float t = 0.0f, u = 0.0f;
    float fBest = MATH_SqrDistRaySegment(ray, triangle.origin, triangle.edge0, &t, &u);
    float fBestT = t, fBestS0 = u, fBestS1 = 0.0f;

    float f = MATH_SqrDistRaySegment(ray, triangle.origin, triangle.edge1, &t, &u);
    if (f < fBest)
    {
        fBest = f;
        fBestT = t;
        fBestS0 = 0.0f;
        fBestS1 = u;
    }
    // This edge runs from the end of edge 0 to the end of edge 1, so its points have s0 = 1 - u
    // and s1 = u.
    f = MATH_SqrDistRaySegment(ray, triangle.origin + triangle.edge0, triangle.edge1 - triangle.edge0, &t, &u);
    if (f < fBest)
    {
        fBest = f;
        fBestT = t;
        fBestS0 = 1.0f - u;
        fBestS1 = u;
    }
    float s = 0.0f;
    // Needed when the ray starts over the inside and points away: its origin is then nearest to
    // the face, not to an edge. Here u receives the parameter along edge 1.
    f = MATH_SqrDistPointTriangle(ray.origin, triangle, &s, &u);
    if (f < fBest)
    {
        fBest = f;
        fBestT = 0.0f;
        fBestS0 = s;
        fBestS1 = u;
    }

    SetIf(pT, fBestT);
    SetIf(pS0, fBestS0);
    SetIf(pS1, fBestS1);
    return std::fabs(fBest);
}

bool MATH_RayIntersectsTriangle(const CRay3f& ray, const CTriangle3f& triangle, CVector3f& point)
{
    float t = 0.0f;
    // The tolerance lets rays that graze an edge count as hits. The point is then taken on the
    // ray, and stays unchanged on a miss.
    if (MATH_SqrDistRayTriangle(ray, triangle, &t, nullptr, nullptr) > 1e-12f)
        return false;
    point = ray.origin + MATH_ScaleVector3(t, ray.direction);
    return true;
}

int MATH_WhichSide2D(const CVector2f points[3], const CVector2f& start, const CVector2f& normal)
{
    int nPositive = 0;
    int nNegative = 0;
    for (int i = 0; i < 3; ++i)
    {
        // A point exactly on the line raises neither count, so neither can reach 3 and the result
        // is 0.
        float f = normal.Dot(points[i] - start);
        if (f > 0.0f)
            ++nPositive;
        else if (f < 0.0f)
            ++nNegative;
    }
    if (nPositive == 3)
        return 1;
    if (nNegative == 3)
        return -1;
    return 0;
}

namespace
{
// True when an edge of `edges` (in the order 2-0, 0-1, 1-2) has all of `points` strictly outside.
bool HasSeparatingEdge(const CVector2f edges[3], const CVector2f points[3])
{
    for (int i0 = 0, i1 = 2; i0 < 3; i1 = i0, ++i0)
    {
        CVector2f edge = edges[i0] - edges[i1];
        // The edge turned clockwise by a right angle: the bottom edge (1, 0) of a
        // counter-clockwise triangle gives (0, -1), pointing out. With clockwise corners it would
        // point inwards, and a triangle strictly inside would be reported as separated.
        CVector2f normal(edge.y, -edge.x);
        if (MATH_WhichSide2D(points, edges[i1], normal) > 0)
            return true;
    }
    return false;
}
} // namespace

bool MATH_TrianglesOverlap2D(const CVector2f a[3], const CVector2f b[3])
{
    // Both directions are needed, since the separating edge may belong to either triangle. For
    // convex shapes in the plane, testing the edges of both is sufficient.
    if (HasSeparatingEdge(a, b))
        return false;
    return !HasSeparatingEdge(b, a);
}
