// Culling of mesh instances against the view volume, on plain draw data without a display.
#include "foundation/Plane.h"
#include "ui/NullRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A thin box from x = -100 to -10 at the origin, and a view volume whose only side keeps x >= 0
// (the other five planes are zero: nothing lies behind them).
struct SCullFixture
{
    SCullFixture()
    {
        aVertices = {CVector3f(-100.0f, 0.0f, -5.0f), CVector3f(-10.0f, 10.0f, 5.0f)};
        mesh.pVertices = mesh.pPrevVertices = aVertices.data();
        mesh.nVertexCount = 2;
        mesh.vMin = aVertices[0];
        mesh.vMax = aVertices[1];
        aPlanes[0] = CPlane(CVector3f(1.0f, 0.0f, 0.0f), 0.0f);
    }
    std::vector<CVector3f> aVertices;
    S3DMeshDraw mesh;
    CPlane aPlanes[6];
    CNullRenderer renderer;
};
} // namespace

TEST(MeshCull, BoxWhollyBehindOnePlaneIsCulledAsPlacedTurnedAndScaled)
{
    SCullFixture f;
    EXPECT_TRUE(f.renderer.IsMeshInstCulled(f.mesh, f.aPlanes));
    EXPECT_FALSE(f.renderer.IsMeshInstCulled(f.mesh, nullptr));

    // Moved across the plane it shows.
    f.mesh.vPosition = CVector3f(50.0f, 0.0f, 0.0f);
    EXPECT_FALSE(f.renderer.IsMeshInstCulled(f.mesh, f.aPlanes));

    // Turned half round about y it lies in front: a turned instance is never culled while it shows.
    f.mesh.vPosition = CVector3f();
    f.mesh.qRotation = CQuaternion(0.0f, 0.0f, 1.0f, 0.0f);
    EXPECT_FALSE(f.renderer.IsMeshInstCulled(f.mesh, f.aPlanes));

    // Scaled by -1 it is mirrored into view as well.
    f.mesh.qRotation = CQuaternion(1.0f, 0.0f, 0.0f, 0.0f);
    f.mesh.fScale = -1.0f;
    EXPECT_FALSE(f.renderer.IsMeshInstCulled(f.mesh, f.aPlanes));

    // Between two frames an instance is always drawn.
    f.mesh.fScale = 1.0f;
    std::vector<CVector3f> prev = f.aVertices;
    f.mesh.pPrevVertices = prev.data();
    f.mesh.fTween = 0.5f;
    EXPECT_FALSE(f.renderer.IsMeshInstCulled(f.mesh, f.aPlanes));
}
