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
}

TEST(MeshCull, BetweenTwoFramesByTheirNumbersAndNeverCulledInstancesAreDrawn)
{
    // The box lies wholly behind the plane; only the frame numbers and the never-cull flag
    // decide. The blend says nothing: frames 3 and 4 at a blend of 1 are still between two
    // frames, and one frame's vertices blended with a copy of themselves are not.
    struct SCase
    {
        int32_t nFrame;
        int32_t nPrevFrame;
        float fTween;
        bool bPrevCopy;
        bool bNeverCulled;
        bool bCulled;
    };
    const SCase cases[] = {
        {0, 0, 1.0f, false, false, true},  // one frame, wholly behind
        {4, 3, 1.0f, false, false, false}, // between frames, the blend already at the new one
        {4, 3, 0.5f, true, false, false},  // between frames, half way
        {2, 2, 0.5f, true, false, true},   // one frame, however it is blended
        {0, 0, 1.0f, false, true, false},  // asks never to be culled
    };
    for (const SCase& c : cases)
    {
        SCullFixture f;
        std::vector<CVector3f> copy = f.aVertices;
        f.mesh.nFrame = c.nFrame;
        f.mesh.nPrevFrame = c.nPrevFrame;
        f.mesh.fTween = c.fTween;
        f.mesh.pPrevVertices = c.bPrevCopy ? copy.data() : f.aVertices.data();
        f.mesh.bNeverCulled = c.bNeverCulled;
        EXPECT_EQ(f.renderer.IsMeshInstCulled(f.mesh, f.aPlanes), c.bCulled)
            << c.nFrame << " from " << c.nPrevFrame << " at " << c.fTween << (c.bNeverCulled ? " never culled" : "");
    }
}
