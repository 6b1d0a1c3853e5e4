/*
 * Pins down the conventions of the vector, matrix, quaternion, plane and geometry code with small
 * cases that can be worked by hand. Rotations are built one way and read back another, through
 * Euler angles, matrices, quaternions and axis-angle pairs, so a changed sign or order in one
 * conversion shows up against the others. The geometry tests concentrate on boundaries: touching
 * shapes, closest points on corners, and rays that start past their target. Outputs are often
 * preset to values that cannot be right, which exposes a result that was not written.
 */
#include "foundation/Geometry3D.h"
#include "foundation/Matrix3f.h"
#include "foundation/Plane.h"
#include "foundation/Quaternion.h"
#include "foundation/Vector2f.h"
#include "foundation/Vector3f.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace
{
constexpr float TOLERANCE = 1e-5f;

// A tolerance of 0 demands equal elements, which the Euler order test uses to require the same
// result as the explicit matrix products, without rounding differences.
void ExpectMatrixNear(const CMatrix3f& a, const CMatrix3f& b, float fTolerance = TOLERANCE)
{
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(a.m[i], b.m[i], fTolerance) << "element " << i;
}

void ExpectVectorNear(const CVector3f& a, const CVector3f& b, float fTolerance = TOLERANCE)
{
    EXPECT_NEAR(a.x, b.x, fTolerance);
    EXPECT_NEAR(a.y, b.y, fTolerance);
    EXPECT_NEAR(a.z, b.z, fTolerance);
}

// The middle angle stays within a quarter turn either way and the outer two within a half turn.
// Beyond these ranges another triple describes the same rotation, and reading the angles back
// would not return the ones put in.
const float ANGLE_SETS[][3] = {{0.3f, -0.7f, 1.1f}, {-2.0f, 0.2f, 0.05f}, {1.0f, 1.2f, -2.9f}, {0.0f, 0.0f, 0.0f}};
} // namespace

TEST(Vector3f, ArithmeticAndEdgeCases)
{
    CVector3f v(1, 2, 3);
    EXPECT_EQ(v + CVector3f(1, 1, 1), CVector3f(2, 3, 4));
    EXPECT_EQ(v - CVector3f(1, 1, 1), CVector3f(0, 1, 2));
    EXPECT_EQ(v.Dot(CVector3f(4, 5, 6)), 32.0f);
    EXPECT_EQ(CVector3f(1, 0, 0).Cross(CVector3f(0, 1, 0)), CVector3f(0, 0, 1));
    // The plain cross product is (-6, 0, 0), so both the sign and the scaling to length 1 are
    // checked.
    EXPECT_EQ(CVector3f(0, 0, 2).CrossNormalized(CVector3f(0, 3, 0)), CVector3f(-1, 0, 0));
    EXPECT_EQ(MATH_ScaleVector3(2.0f, v), CVector3f(2, 4, 6));
    EXPECT_EQ(MATH_AddVector3(v, v), CVector3f(2, 4, 6));
    EXPECT_EQ(v / 2.0f, CVector3f(0.5f, 1.0f, 1.5f));
    // Division by zero gives FLT_MAX in each component instead of an infinity.
    EXPECT_EQ(v / 0.0f, CVector3f(FLT_MAX, FLT_MAX, FLT_MAX));
    // The literal rounds to the next float above 3, so the comparison has no tolerance.
    EXPECT_TRUE(v != CVector3f(1, 2, 3.0000002f));

    CVector3f zero;
    EXPECT_EQ(zero.Normalize(0.000001f), 0.0f);
    EXPECT_EQ(zero, CVector3f());
    // A length of 0.0000005 is below the tolerance passed in: Normalize returns 0 and leaves the
    // vector as it was. Otherwise it returns the length from before the scaling, 5 for (0, 3, 4).
    CVector3f small(0.0000005f, 0, 0);
    EXPECT_EQ(small.Normalize(0.000001f), 0.0f);
    EXPECT_EQ(small.x, 0.0000005f);
    CVector3f w(0, 3, 4);
    EXPECT_EQ(w.Normalize(0.000001f), 5.0f);
    EXPECT_EQ(w, CVector3f(0, 0.6f, 0.8f));
}

TEST(Matrix3f, EulerOrdersComposeAsDocumented)
{
    for (const auto& angles : ANGLE_SETS)
    {
        float a = angles[0], b = angles[1], c = angles[2];
        CMatrix3f xyz;
        xyz.SetFromEuler(a, b, c);
        ExpectMatrixNear(
            xyz, CMatrix3f::RotationX(a).Multiply(CMatrix3f::RotationY(b)).Multiply(CMatrix3f::RotationZ(c)), 0);

        CMatrix3f zyx;
        MATH_EulerToMatrix(zyx, a, b, c);
        ExpectMatrixNear(
            zyx, CMatrix3f::RotationZ(c).Multiply(CMatrix3f::RotationY(b)).Multiply(CMatrix3f::RotationX(a)), 0);

        float ra = 0, rb = 0, rc = 0;
        EXPECT_TRUE(xyz.ToEulerAngles(ra, rb, rc));
        EXPECT_NEAR(ra, a, 1e-4f);
        EXPECT_NEAR(rb, b, 1e-4f);
        EXPECT_NEAR(rc, c, 1e-4f);
    }

    // The two orders differ: a vector along x turned by Rx then Rz (or Rz then Rx).
    CMatrix3f xyz, zyx;
    xyz.SetFromEuler(g_fMathHalfPi, 0, g_fMathHalfPi);
    MATH_EulerToMatrix(zyx, g_fMathHalfPi, 0, g_fMathHalfPi);
    // The rightmost factor acts first. For xyz that is Rz, which takes x to y, and Rx then takes y
    // to z. For zyx, Rx leaves x where it is and Rz takes it to y.
    ExpectVectorNear(xyz.Transform(CVector3f(1, 0, 0)), CVector3f(0, 0, 1));
    ExpectVectorNear(zyx.Transform(CVector3f(1, 0, 0)), CVector3f(0, 1, 0));
}

TEST(Matrix3f, EulerAnglesAtThePoles)
{
    float a = 9, b = 9, c = 9;
    CMatrix3f up = CMatrix3f::RotationY(g_fMathHalfPi);
    // Element (0, 2) is the sine of the middle angle. At exactly 1 or -1 the outer two turns share
    // an axis and cannot be told apart, so ToEulerAngles returns false, sets the third angle to 0
    // and leaves the whole turn to the first.
    up(0, 2) = 1.0f; // exactly at the pole
    EXPECT_FALSE(up.ToEulerAngles(a, b, c));
    EXPECT_EQ(b, g_fMathHalfPi);
    EXPECT_EQ(c, 0.0f);

    CMatrix3f down = CMatrix3f::RotationX(0.4f).Multiply(CMatrix3f::RotationY(-g_fMathHalfPi));
    down(0, 2) = -1.0f;
    EXPECT_FALSE(down.ToEulerAngles(a, b, c));
    EXPECT_EQ(b, -g_fMathHalfPi);
    EXPECT_EQ(c, 0.0f);
    // Here element (1, 0) is -sin(0.4) and (1, 1) is cos(0.4), so the negated atan2 gives back the
    // 0.4 the matrix was built from.
    EXPECT_NEAR(a, -std::atan2(down(1, 0), down(1, 1)), 0);
}

TEST(Quaternion, MatrixRoundTrips)
{
    for (const auto& angles : ANGLE_SETS)
    {
        CMatrix3f m;
        m.SetFromEuler(angles[0], angles[1], angles[2]);
        CQuaternion q;
        q.SetFromMatrix(m);
        // Matrices are compared, not quaternions, because q and -q stand for the same rotation.
        ExpectMatrixNear(q.ToMatrix(), m, 2e-5f);
    }
    // Turns of 180 degrees take the branch without a positive trace, one per axis.
    const CVector3f axes[] = {CVector3f(1, 0, 0), CVector3f(0, 1, 0), CVector3f(0, 0, 1)};
    for (const CVector3f& axis : axes)
    {
        CQuaternion q;
        q.SetFromAxisAngle(g_fMathPi, axis);
        CMatrix3f m = q.ToMatrix();
        CQuaternion back;
        back.SetFromMatrix(m);
        ExpectMatrixNear(back.ToMatrix(), m);
        float fAngle = 0;
        CVector3f backAxis;
        back.ToAxisAngle(fAngle, backAxis);
        EXPECT_NEAR(fAngle, g_fMathPi, 1e-5f);
        // At a half turn an axis and its opposite describe the same rotation; the test settles for
        // the positive one.
        ExpectVectorNear(backAxis, axis);
    }
}

TEST(Quaternion, AxisAngle)
{
    CQuaternion identity(1, 0, 0, 0);
    float fAngle = 5;
    CVector3f axis(7, 7, 7);
    identity.ToAxisAngle(fAngle, axis);
    EXPECT_EQ(fAngle, 0.0f);
    // No turn has no axis of its own, so x is reported and the 7s are overwritten.
    EXPECT_EQ(axis, CVector3f(1, 0, 0));

    CQuaternion q;
    q.SetFromAxisAngle(0.8f, CVector3f(0, 0.6f, 0.8f));
    q.ToAxisAngle(fAngle, axis);
    EXPECT_NEAR(fAngle, 0.8f, 1e-5f);
    ExpectVectorNear(axis, CVector3f(0, 0.6f, 0.8f));
    ExpectVectorNear(q.ToMatrix().Transform(CVector3f(0, 0.6f, 0.8f)), CVector3f(0, 0.6f, 0.8f));

    // w beyond 1 from rounding is taken as no turn, not as a NaN.
    CQuaternion over(1.0000001f, 0.0001f, 0, 0);
    over.ToAxisAngle(fAngle, axis);
    EXPECT_EQ(fAngle, 0.0f);
    // At the other end w counts as -1, whose half angle is pi, so the result is a full turn of 2 *
    // pi.
    CQuaternion under(-1.0000001f, 0.0001f, 0, 0);
    under.ToAxisAngle(fAngle, axis);
    EXPECT_EQ(fAngle, 2 * g_fMathPi);
}

TEST(Plane, FrustumTests)
{
    // A box frustum -10..10 on every axis, normals pointing inwards.
    const CVector3f o(0, 0, 0);
    CPlane planes[6];
    // The normal is (second - first) x (third - first), here (0, 1, 0) x (0, 0, 1) = (1, 0, 0).
    // Swapping the last two points turns it round, and the box would then cull what is inside it.
    // The offset d is normal · point, hence -10 for this plane.
    planes[0].SetFromPoints(CVector3f(-10, 0, 0), CVector3f(-10, 1, 0), CVector3f(-10, 0, 1)); // left, +x
    planes[1].SetFromPoints(CVector3f(10, 0, 0), CVector3f(10, 0, 1), CVector3f(10, 1, 0));    // right, -x
    planes[2].SetFromPoints(CVector3f(0, -10, 0), CVector3f(0, -10, 1), CVector3f(1, -10, 0)); // bottom, +y
    planes[3].SetFromPoints(CVector3f(0, 10, 0), CVector3f(1, 10, 0), CVector3f(0, 10, 1));    // top, -y
    planes[4].SetFromPoints(CVector3f(0, 0, -10), CVector3f(1, 0, -10), CVector3f(0, 1, -10)); // near, +z
    planes[5].SetFromPoints(CVector3f(0, 0, 10), CVector3f(0, 1, 10), CVector3f(1, 0, 10));    // far, -z
    ExpectVectorNear(planes[0].normal, CVector3f(1, 0, 0));
    EXPECT_EQ(planes[0].d, -10.0f);
    for (const CPlane& plane : planes)
    {
        EXPECT_EQ(plane.ClassifyPoint(o), CPlane::IN_FRONT);
        EXPECT_EQ(plane.normal.Length(), 1.0f);
    }
    EXPECT_EQ(planes[0].ClassifyPoint(CVector3f(-10, 3, 3)), CPlane::ON_PLANE);
    EXPECT_EQ(planes[0].ClassifyPoint(CVector3f(-11, 3, 3)), CPlane::BEHIND);

    // A sphere is culled as soon as it lies wholly behind one plane; being partly behind is not
    // enough. The last argument tells MATH_SphereBehindPlane that the normal already has length 1.
    auto culled = [&](const CSphere3f& sphere)
    {
        for (const CPlane& plane : planes)
            if (MATH_SphereBehindPlane(plane, sphere, true))
                return true;
        return false;
    };
    EXPECT_FALSE(culled({CVector3f(0, 0, 0), 1}));
    EXPECT_FALSE(culled({CVector3f(-10.5f, 0, 0), 1})); // straddles the left plane
    EXPECT_TRUE(culled({CVector3f(-11, 0, 0), 1}));     // touches it from behind
    // The far plane gives this centre a distance of 10 - 12 = -2, so a radius of 1.5 stays behind
    // it and 2.5 reaches through.
    EXPECT_TRUE(culled({CVector3f(0, 0, 12), 1.5f}));
    EXPECT_FALSE(culled({CVector3f(0, 0, 12), 2.5f}));

    // An unnormalised plane is normalised first, on a copy.
    CPlane scaled(CVector3f(2, 0, 0), -20);
    EXPECT_TRUE(MATH_SphereBehindPlane(scaled, {CVector3f(-11, 0, 0), 1}, false));
    // This case shows that the normalising matters: with the raw values the distance would be 2 *
    // -10.5 + 20 = -1, which counts as touching from behind, while the true distance is -0.5.
    EXPECT_FALSE(MATH_SphereBehindPlane(scaled, {CVector3f(-10.5f, 0, 0), 1}, false));
    EXPECT_EQ(scaled.normal.x, 2.0f);
    EXPECT_TRUE(scaled.IsSphereOutside(CVector3f(-11, 0, 0), 1, false));
    scaled.Normalize();
    EXPECT_EQ(scaled.normal.x, 1.0f);
    EXPECT_EQ(scaled.d, -10.0f);
}

TEST(Math2D, VectorsMatricesAndBoxes)
{
    CMatrix2f m;
    m.Set(2, 1, 1, 3);
    CVector2f x(9, 9);
    // The determinant is 2 * 3 - 1 * 1 = 5, so x = (3 * 5 - 1 * 10) / 5 = 1 and y = (2 * 10 - 1 *
    // 5) / 5 = 3.
    ASSERT_TRUE(m.Solve(CVector2f(5, 10), x));
    EXPECT_NEAR(x.x, 1.0f, 1e-6f);
    EXPECT_NEAR(x.y, 3.0f, 1e-6f);
    EXPECT_EQ(m.Transform(CVector2f(1, 3)), CVector2f(5, 10));
    CMatrix2f singular;
    singular.Set(1, 2, 2, 4);
    CVector2f untouched(7, 8);
    // The determinant is 1 * 4 - 2 * 2 = 0. Solve reports failure and does not write the output,
    // so a caller keeps its earlier value.
    EXPECT_FALSE(singular.Solve(CVector2f(1, 1), untouched));
    EXPECT_EQ(untouched, CVector2f(7, 8));

    CMatrix2f rotation;
    rotation.SetRotation(g_fMathHalfPi);
    CVector2f turned = rotation.Transform(CVector2f(1, 0));
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);

    CVector2f v(3, 4);
    EXPECT_EQ(v.Normalize(0.000001f), 5.0f);
    EXPECT_NEAR(v.Dot(CVector2f(3, 4)), 5.0f, 1e-6f);
    EXPECT_EQ(MATH_ScaleVector2(2, CVector2f(1, -1)), CVector2f(2, -2));

    CBox2f box;
    box.centre.Set(10, 20);
    box.axis[0].Set(1, 0);
    box.axis[1].Set(0, 1);
    box.extent[0] = 2;
    box.extent[1] = 3;
    CVector2f corners[4];
    box.GetCorners(corners);
    // Extents are half sizes measured from the centre: 10 - 2 = 8 and 20 - 3 = 17. The corners run
    // round the outline, with neighbours in the array sharing a side.
    EXPECT_EQ(corners[0], CVector2f(8, 17));
    EXPECT_EQ(corners[1], CVector2f(12, 17));
    EXPECT_EQ(corners[2], CVector2f(12, 23));
    EXPECT_EQ(corners[3], CVector2f(8, 23));
}

TEST(Geometry3D, BoundingBoxOfPoints)
{
    const CVector3f points[] = {CVector3f(1, 5, -1), CVector3f(-2, 6, 0), CVector3f(3, -4, 2)};
    CVector3f min, max;
    MATH_BoundingBoxOfPoints(3, points, min, max);
    EXPECT_EQ(min, CVector3f(-2, -4, -1));
    EXPECT_EQ(max, CVector3f(3, 6, 2));
    CVector3f keep(9, 9, 9);
    // With no points nothing is written, so a caller must set min and max itself if the count can
    // be 0.
    MATH_BoundingBoxOfPoints(0, points, keep, keep);
    EXPECT_EQ(keep, CVector3f(9, 9, 9));
}

TEST(Geometry3D, PointToTriangleRegions)
{
    // The right triangle (0,0,0), (1,0,0), (0,1,0) in the plane z = 0.
    const CTriangle3f triangle{CVector3f(0, 0, 0), CVector3f(1, 0, 0), CVector3f(0, 1, 0)};
    // The expected s and t are the weights of the closest point along the edges to (1, 0, 0) and
    // (0, 1, 0). For (1, 1, 0) that point is (0.5, 0.5, 0), at a squared distance of 0.25 + 0.25 =
    // 0.5. Together the cases cover the inside and the six regions around the triangle.
    struct SCase
    {
        CVector3f point;
        float fSqrDist, s, t;
    } cases[] = {
        {{0.25f, 0.25f, 2}, 4, 0.25f, 0.25f}, // inside
        {{0.5f, -1, 0}, 1, 0.5f, 0},          // beyond edge 0
        {{-1, 0.5f, 0}, 1, 0, 0.5f},          // beyond edge 1
        {{1, 1, 0}, 0.5f, 0.5f, 0.5f},        // beyond the far edge
        {{-1, -1, 0}, 2, 0, 0},               // beyond the origin
        {{2, -1, 0}, 2, 1, 0},                // beyond the end of edge 0
        {{-1, 2, 0}, 2, 0, 1},                // beyond the end of edge 1
    };
    for (const SCase& c : cases)
    {
        float s = -1, t = -1;
        EXPECT_NEAR(MATH_SqrDistPointTriangle(c.point, triangle, &s, &t), c.fSqrDist, 1e-5f)
            << c.point.x << "," << c.point.y << "," << c.point.z;
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(t, c.t, 1e-5f);
    }
}

TEST(Geometry3D, RayDistancesAndIntersections)
{
    // A ray crossing above a segment, and one parallel to it.
    float t = -1, u = -1;
    CRay3f across{CVector3f(0.5f, -1, 1), CVector3f(0, 1, 0)};
    EXPECT_NEAR(MATH_SqrDistRaySegment(across, CVector3f(0, 0, 0), CVector3f(1, 0, 0), &t, &u), 1, 1e-6f);
    EXPECT_NEAR(t, 1, 1e-6f);
    EXPECT_NEAR(u, 0.5f, 1e-6f);
    CRay3f parallel{CVector3f(-2, 1, 0), CVector3f(1, 0, 0)};
    // Many pairs of points are equally close on parallel lines, so only the distance is checked,
    // not t and u.
    EXPECT_NEAR(MATH_SqrDistRaySegment(parallel, CVector3f(0, 0, 0), CVector3f(1, 0, 0), &t, &u), 1, 1e-6f);
    CRay3f away{CVector3f(3, 0, 2), CVector3f(1, 0, 0)};
    // The ray starts past the segment and runs on, so t is held at 0 and u at 1: from (3, 0, 2) to
    // (1, 0, 0) is 4 + 4 = 8.
    EXPECT_NEAR(MATH_SqrDistRaySegment(away, CVector3f(0, 0, 0), CVector3f(1, 0, 0), &t, &u), 8, 1e-5f);
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(u, 1.0f);

    const CTriangle3f triangle{CVector3f(0, 0, 0), CVector3f(4, 0, 0), CVector3f(0, 0, 4)};
    CVector3f hit;
    CRay3f down{CVector3f(1, 5, 1), CVector3f(0, -1, 0)};
    ASSERT_TRUE(MATH_RayIntersectsTriangle(down, triangle, hit));
    ExpectVectorNear(hit, CVector3f(1, 0, 1));

    CRay3f throughVertex{CVector3f(4, 3, 0), CVector3f(0, -1, 0)};
    // A hit on the very corner counts as an intersection.
    ASSERT_TRUE(MATH_RayIntersectsTriangle(throughVertex, triangle, hit));
    ExpectVectorNear(hit, CVector3f(4, 0, 0));

    // Pointing away: the line would meet the triangle, the ray does not.
    CRay3f up{CVector3f(1, 5, 1), CVector3f(0, 1, 0)};
    EXPECT_FALSE(MATH_RayIntersectsTriangle(up, triangle, hit));
    float s0 = -1, s1 = -1;
    // With t held at 0 the closest point of the ray is its origin, 5 above the triangle, which
    // gives 25.
    EXPECT_NEAR(MATH_SqrDistRayTriangle(up, triangle, &t, &s0, &s1), 25, 1e-4f);
    EXPECT_EQ(t, 0.0f);

    CRay3f beside{CVector3f(10, 1, 0), CVector3f(0, 0, 1)};
    EXPECT_FALSE(MATH_RayIntersectsTriangle(beside, triangle, hit));
    // The nearest corner is (4, 0, 0), 6 across and 1 down from the ray's origin: 36 + 1 = 37.
    EXPECT_NEAR(MATH_SqrDistRayTriangle(beside, triangle, &t, &s0, &s1), 37, 1e-4f);
}

TEST(Geometry3D, TrianglesOverlapIn2D)
{
    const CVector2f a[3] = {{0, 0}, {2, 0}, {0, 2}};
    // This triangle shares the whole slanted side of a, and the next one only the point (2, 0);
    // both count as overlapping.
    const CVector2f touchingEdge[3] = {{2, 0}, {2, 2}, {0, 2}};
    const CVector2f touchingVertex[3] = {{2, 0}, {3, 0}, {3, 1}};
    const CVector2f apart[3] = {{3, 3}, {4, 3}, {3, 4}};
    const CVector2f inside[3] = {{0.2f, 0.2f}, {0.5f, 0.2f}, {0.2f, 0.5f}};
    EXPECT_TRUE(MATH_TrianglesOverlap2D(a, touchingEdge));
    EXPECT_TRUE(MATH_TrianglesOverlap2D(a, touchingVertex));
    EXPECT_FALSE(MATH_TrianglesOverlap2D(a, apart));
    EXPECT_FALSE(MATH_TrianglesOverlap2D(apart, a));
    // One triangle lies wholly within the other, so no edges cross. The test runs both ways round,
    // since the answer must not depend on which comes first.
    EXPECT_TRUE(MATH_TrianglesOverlap2D(a, inside));
    EXPECT_TRUE(MATH_TrianglesOverlap2D(inside, a));

    EXPECT_EQ(MATH_WhichSide2D(apart, CVector2f(0, 0), CVector2f(1, 1)), 1);
    EXPECT_EQ(MATH_WhichSide2D(apart, CVector2f(0, 0), CVector2f(-1, -1)), -1);
    // Projected on (1, 1), the vertices of a give 0, 2 and 2. The one on the line itself is enough
    // for the answer 0, whereas those of apart give 6, 7 and 7 and lie strictly on one side.
    EXPECT_EQ(MATH_WhichSide2D(a, CVector2f(0, 0), CVector2f(1, 1)), 0);
}
