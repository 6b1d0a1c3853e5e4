// The 3-D device's matrix helpers against the game's own view maths: the right-handed look-at is
// the same view, the right-handed perspective sees the same volume with depth from 0 to 1, a
// quaternion turns points the same way, and un-projecting a pixel finds the same world point.
#include "foundation/Quaternion.h"
#include "foundation/ViewProjection.h"
#include "platform/D3DX.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct SCamera
{
    CVector3f eye, target, up;
};

const SCamera CAMERAS[] = {
    {{0.0f, 800.0f, 1900.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
    {{-300.0f, 50.0f, -20.0f}, {400.0f, 90.0f, 700.0f}, {0.0f, 1.0f, 0.0f}},
    {{10.0f, 20.0f, 30.0f}, {10.0f, -500.0f, 31.0f}, {0.0f, 0.0f, 1.0f}},
};

D3DXVECTOR3 V(const CVector3f& v)
{
    return D3DXVECTOR3{v.x, v.y, v.z};
}

// (x, y, z, 1) x m, divided by w.
D3DXVECTOR3 Transform(const D3DXVECTOR3& v, const D3DXMATRIX& m)
{
    float r[4];
    for (int c = 0; c < 4; ++c)
        r[c] = v.x * m.m[0][c] + v.y * m.m[1][c] + v.z * m.m[2][c] + m.m[3][c];
    return D3DXVECTOR3{r[0] / r[3], r[1] / r[3], r[2] / r[3]};
}
} // namespace

TEST(DisplayMaths, LookAtIsTheGameViewForRowVectors)
{
    for (const SCamera& camera : CAMERAS)
    {
        D3DXVECTOR3 eye = V(camera.eye), target = V(camera.target), up = V(camera.up);
        D3DXMATRIX view;
        D3DXMatrixLookAtRH(&view, &eye, &target, &up);
        CMatrix4d expected = CViewProjection::LookAt(camera.eye, camera.target, camera.up);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_NEAR(view.m[r][c], expected.At(c, r), 1e-3 * (1.0 + std::fabs(expected.At(c, r))))
                    << r << "," << c;
    }
}

TEST(DisplayMaths, PerspectiveKeepsTheVolumeWithDepthFromZeroToOne)
{
    D3DXMATRIX projection;
    D3DXMatrixPerspectiveFovRH(&projection, static_cast<float>(45.0 * 3.14159265358979 / 180.0), 4.0f / 3.0f, 50.0f,
                               250000.0f);
    CMatrix4d gl = CViewProjection::Perspective(45.0, 4.0 / 3.0, 50.0, 250000.0);
    // Points on the near and far planes and off the axis land where the game's projection puts
    // them across the screen, at depth 0 and 1.
    struct SCase
    {
        float x, y, z, fDepth;
    };
    const SCase aCases[] = {{0.0f, 0.0f, -50.0f, 0.0f},
                            {10.0f, -7.0f, -50.0f, 0.0f},
                            {0.0f, 0.0f, -250000.0f, 1.0f},
                            {300.0f, 200.0f, -1000.0f, -1.0f}};
    for (const SCase& c : aCases)
    {
        D3DXVECTOR3 p = Transform(D3DXVECTOR3{c.x, c.y, c.z}, projection);
        double w = -c.z;
        EXPECT_NEAR(p.x, gl.At(0, 0) * c.x / w, 1e-5);
        EXPECT_NEAR(p.y, gl.At(1, 1) * c.y / w, 1e-5);
        if (c.fDepth >= 0.0f)
        {
            EXPECT_NEAR(p.z, c.fDepth, 1e-4);
        }
    }
}

TEST(DisplayMaths, QuaternionTurnsPointsAsTheGameDoes)
{
    CQuaternion q;
    q.SetFromAxisAngle(0.7f, CVector3f(0.36f, 0.48f, 0.8f));
    D3DXQUATERNION dq{q.x, q.y, q.z, q.w};
    D3DXMATRIX m;
    D3DXMatrixRotationQuaternion(&m, &dq);
    CVector3f p(3.0f, -2.0f, 5.0f);
    CVector3f expected = q.ToMatrix().Transform(p);
    D3DXVECTOR3 turned = Transform(D3DXVECTOR3{p.x, p.y, p.z}, m);
    EXPECT_NEAR(turned.x, expected.x, 1e-4);
    EXPECT_NEAR(turned.y, expected.y, 1e-4);
    EXPECT_NEAR(turned.z, expected.z, 1e-4);
}

TEST(DisplayMaths, UnprojectFindsTheGamesWorldPointAndProjectsBack)
{
    const int32_t nWidth = 1024, nHeight = 768;
    D3DVIEWPORT9 viewport{0, 0, nWidth, nHeight, 0.0f, 1.0f};
    D3DXMATRIX projection;
    D3DXMatrixPerspectiveFovRH(&projection, static_cast<float>(45.0 * 3.14159265358979 / 180.0),
                               static_cast<float>(nWidth) / nHeight, 50.0f, 250000.0f);
    const CPoint2i aPoints[] = {{512, 384}, {0, 0}, {1023, 767}, {100, 700}};
    for (const SCamera& camera : CAMERAS)
    {
        D3DXVECTOR3 eye = V(camera.eye), target = V(camera.target), up = V(camera.up);
        D3DXMATRIX view;
        D3DXMatrixLookAtRH(&view, &eye, &target, &up);
        CViewProjection game(45.0, nWidth, nHeight);
        game.SetCamera(camera.eye, camera.target, camera.up);
        for (const CPoint2i& pt : aPoints)
            for (double dDepth : {0.0, 0.5, 0.99})
            {
                D3DXVECTOR3 screen{static_cast<float>(pt.x), static_cast<float>(pt.y), static_cast<float>(dDepth)};
                D3DXVECTOR3 world;
                ASSERT_NE(D3DXVec3Unproject(&world, &screen, &viewport, &projection, &view, nullptr), nullptr);
                // The game counts rows from the pixel's lower edge, the device from its upper one.
                CVector3f expected = game.ScreenToWorld(CPoint2i(pt.x, pt.y - 1), dDepth);
                double dTolerance =
                    1e-3 * (1.0 + std::fabs(expected.x) + std::fabs(expected.y) + std::fabs(expected.z));
                EXPECT_NEAR(world.x, expected.x, dTolerance);
                EXPECT_NEAR(world.y, expected.y, dTolerance);
                EXPECT_NEAR(world.z, expected.z, dTolerance);
                D3DXVECTOR3 back;
                ASSERT_NE(D3DXVec3Project(&back, &world, &viewport, &projection, &view, nullptr), nullptr);
                EXPECT_NEAR(back.x, screen.x, 0.05);
                EXPECT_NEAR(back.y, screen.y, 0.05);
            }
    }
    // A singular transform un-projects nothing.
    D3DXMATRIX zero;
    D3DXVECTOR3 screen{1.0f, 1.0f, 0.5f}, world;
    EXPECT_EQ(D3DXVec3Unproject(&world, &screen, &viewport, &zero, &zero, nullptr), nullptr);
}
