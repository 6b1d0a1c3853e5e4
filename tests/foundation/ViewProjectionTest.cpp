// The view maths of the 3-D pass: frustum planes against the analytic view volume, and screen
// points un-projected onto the near and far planes.
#include "foundation/ViewProjection.h"

#include "PathFixtures.h"
#include "platform/D3DX.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
void ExpectPlane(const CPlane& plane, CVector3f normal, float d)
{
    EXPECT_NEAR(plane.normal.x, normal.x, 1e-5);
    EXPECT_NEAR(plane.normal.y, normal.y, 1e-5);
    EXPECT_NEAR(plane.normal.z, normal.z, 1e-5);
    EXPECT_NEAR(plane.d, d, 1e-2 * (1.0f + std::fabs(d)) * 1e-3 + 1e-3);
}
} // namespace

TEST(ViewProjection, FrustumPlanesMatchTheAnalyticVolume)
{
    // The eye at the origin looking down -z with y up, 45 degrees high, 4:3.
    CViewProjection view(45.0, 1024, 768);
    view.SetCamera(CVector3f(0, 0, 0), CVector3f(0, 0, -1), CVector3f(0, 1, 0));
    CPlane planes[6];
    view.ExtractFrustumPlanes(planes);
    double dHalfY = 22.5 * 3.14159265358979323846 / 180.0;
    double dHalfX = std::atan(std::tan(dHalfY) * 1024.0 / 768.0);
    float cx = static_cast<float>(std::cos(dHalfX)), sx = static_cast<float>(std::sin(dHalfX));
    float cy = static_cast<float>(std::cos(dHalfY)), sy = static_cast<float>(std::sin(dHalfY));
    ExpectPlane(planes[0], CVector3f(cx, 0, -sx), 0);  // left
    ExpectPlane(planes[1], CVector3f(-cx, 0, -sx), 0); // right
    ExpectPlane(planes[2], CVector3f(0, -cy, -sy), 0); // top
    ExpectPlane(planes[3], CVector3f(0, cy, -sy), 0);  // bottom
    ExpectPlane(planes[4], CVector3f(0, 0, -1), 50);   // near
    EXPECT_NEAR(planes[5].normal.z, 1.0f, 1e-5);       // far
    EXPECT_NEAR(planes[5].d, -250000.0f, 1.0f);

    // Moved and turned, the planes move with the camera: the eye at (100, 0, 0) looking down +x.
    view.SetCamera(CVector3f(100, 0, 0), CVector3f(200, 0, 0), CVector3f(0, 1, 0));
    view.ExtractFrustumPlanes(planes);
    ExpectPlane(planes[4], CVector3f(1, 0, 0), 150);
    ExpectPlane(planes[0], CVector3f(sx, 0, cx), 100 * sx);
}

TEST(ViewProjection, ScreenPointsLieOnTheNearAndFarPlanes)
{
    CViewProjection view(45.0, 1024, 768);
    CVector3f eye(10, 20, 30);
    view.SetCamera(eye, CVector3f(10, 20, -70), CVector3f(0, 1, 0));
    // Screen row 384 is window row 383 from the bottom: one row below the middle line.
    CVector3f nearPoint = view.ScreenToWorld(CPoint2i(512, 384), 0.0);
    CVector3f farPoint = view.ScreenToWorld(CPoint2i(512, 384), 1.0);
    EXPECT_NEAR(nearPoint.z, 30 - 50, 1e-3);
    EXPECT_NEAR(farPoint.z, 30 - 250000, 5.0);
    EXPECT_NEAR(nearPoint.x, 10.0f, 1e-3);
    double dPixelAngle = 2.0 * std::tan(22.5 * 3.14159265358979323846 / 180.0) / 768.0;
    EXPECT_NEAR(nearPoint.y, 20 - 50 * dPixelAngle, 1e-3);
    // Screen row -1 is the window's top edge.
    CVector3f corner = view.ScreenToWorld(CPoint2i(0, -1), 0.0);
    double dHalfHeight = 50 * std::tan(22.5 * 3.14159265358979323846 / 180.0);
    EXPECT_NEAR(corner.y, 20 + dHalfHeight, 1e-3);
    EXPECT_NEAR(corner.x, 10 - dHalfHeight * 1024.0 / 768.0, 1e-3);
}

TEST(ViewProjection, WithoutADisplayTheDefaultScreenIsUsed)
{
    CViewProjection view(45.0, 0, 0);
    EXPECT_EQ(view.GetWidth(), 1024);
    EXPECT_EQ(view.GetHeight(), 768);
    CMatrix4d inverse;
    EXPECT_FALSE(CMatrix4d().Invert(inverse));
    CMatrix4d product;
    ASSERT_TRUE(view.GetProjection().Invert(inverse));
    product = view.GetProjection().Multiply(inverse);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(product.At(r, c), r == c ? 1.0 : 0.0, 1e-9);
}

// The 3-D device's matrix inverse and ours are one elimination: on the same matrices they give
// the same inverse to the last bit of a float, refuse the same singular ones, and the device's
// determinant is the product of the pivots with the sign of the row swaps.
TEST(ViewProjection, DeviceInverseMatchesOurs)
{
    CFixtureRandom random(31337);
    int32_t nSingular = 0;
    for (int32_t nMatrix = 0; nMatrix < 400; ++nMatrix)
    {
        D3DXMATRIX device;
        CMatrix4d ours;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
            {
                // Small whole numbers and zeros make singular matrices and exact pivots common.
                const float f = random.Below(3) == 0 ? 0.0f : static_cast<float>(random.Below(9)) - 4.0f;
                device.m[r][c] = random.Below(5) == 0 ? f / 8.0f : f;
                ours.At(r, c) = device.m[r][c];
            }
        D3DXMATRIX deviceInverse;
        float fDeterminant = 0.0f;
        CMatrix4d oursInverse;
        const bool bOurs = ours.Invert(oursInverse);
        ASSERT_EQ(D3DXMatrixInverse(&deviceInverse, &fDeterminant, &device) != nullptr, bOurs) << nMatrix;
        if (!bOurs)
        {
            ++nSingular;
            continue;
        }
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                ASSERT_EQ(deviceInverse.m[r][c], static_cast<float>(oursInverse.At(r, c))) << nMatrix;
    }
    EXPECT_GT(nSingular, 10);
    EXPECT_LT(nSingular, 300);

    // Rows swapped once: a determinant of -(2 x 3 x 4 x 5).
    D3DXMATRIX swapped = {};
    swapped.m[0][1] = 3.0f;
    swapped.m[1][0] = 2.0f;
    swapped.m[2][2] = 4.0f;
    swapped.m[3][3] = 5.0f;
    D3DXMATRIX inverse;
    float fDeterminant = 0.0f;
    ASSERT_NE(D3DXMatrixInverse(&inverse, &fDeterminant, &swapped), nullptr);
    EXPECT_EQ(fDeterminant, -120.0f);
    EXPECT_EQ(inverse.m[1][0], 1.0f / 3.0f);
    EXPECT_EQ(inverse.m[0][1], 0.5f);
}
