// The 3-D scene's registries (meshes, mesh files, instances, billboards) and the scrolling battle
// scene's camera: zoom, tilt, scroll and their limits, centring, screen-to-field round trips,
// picking and the selection volume. All without a display, on the null renderer.
#include "engine3d/3DScrollScene.h"
#include "engine3d/AltitudeMap3D.h"
#include "engine3d/BillboardType.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "engine3d/ObjLoader.h"
#include "foundation/Plane.h"
#include "foundation/ViewProjection.h"
#include "support/TempFolder.h"
#include "ui/NullRenderer.h"
#include "ui/RenderShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
const char* const TRIANGLE = "v 0 0 0\nv 1 0 0\nv 0 0 1\nf 1 2 3\n";

// A flat square of ground from -half to +half at the height.
void MakeGround(CMesh& mesh, float fHalf, float fHeight)
{
    // Twelve numbers of at most 12 characters each as %g prints them, with the letters, blanks and
    // face lines, come to about 180 characters, so 256 holds any finite size and height.
    char acText[256];
    snprintf(acText, sizeof(acText), "v %g %g %g\nv %g %g %g\nv %g %g %g\nv %g %g %g\nf 1 2 3\nf 1 3 4\n", -fHalf,
             fHeight, -fHalf, fHalf, fHeight, -fHalf, fHalf, fHeight, fHalf, -fHalf, fHeight, fHalf);
    CObjLoader loader;
    // A fatal assertion in a helper leaves only the helper: after a failed load the calling test
    // goes on with whatever the mesh then holds.
    ASSERT_TRUE(loader.LoadObjFromMemory(&mesh, 0, acText, strlen(acText)));
}

// The screen point of a world point in the scene's own view maths (y downwards).
CPoint2i ProjectInSceneView(const C3DScrollScene& scene, const CVector3f& p, double* pX = nullptr, double* pY = nullptr)
{
    // The projection is built here instead of asking the scene for it, so picking is checked
    // against separate maths. The 1024 by 768 must match the display the fixture creates.
    CViewProjection view(45.0, 1024, 768);
    view.SetCamera(scene.m_camera.m_vEye, scene.m_camera.m_vLookAt, scene.m_camera.m_vUp);
    CMatrix4d c = view.GetProjection().Multiply(view.GetView());
    double in[4] = {p.x, p.y, p.z, 1.0};
    double out[4] = {};
    // The matrix is applied to a column vector, which is why the projection stands to the left of
    // the view in the product above.
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k)
            out[r] += c.At(r, k) * in[k];
    // Dividing by out[3] gives coordinates from -1 to 1, which are then stretched to pixels. A
    // point on the view axis gives 0 and lands at x = 512, y = 768 - 1 - 384 = 383.
    double x = (out[0] / out[3] + 1.0) / 2.0 * 1024.0;
    double y = 768.0 - 1.0 - (out[1] / out[3] + 1.0) / 2.0 * 768.0;
    // The unrounded position is handed out only on request, for tests that compare to within half
    // a pixel.
    if (pX)
        *pX = x;
    if (pY)
        *pY = y;
    // Adding a half and taking the floor rounds to the nearest pixel for negative values too; a
    // bare cast would cut towards zero, turning -1.7 into -1 instead of -2.
    return CPoint2i(static_cast<int32_t>(std::floor(x + 0.5)), static_cast<int32_t>(std::floor(y + 0.5)));
}

// Records, for every instance the scene hands over, whether the renderer's view test drops it.
class CCullRecorder : public CNullRenderer
{
public:
    // Takes the place of drawing: the inherited view test runs on exactly what the scene passed,
    // and its answer is kept, one entry per call in the order of the calls.
    void DrawMeshInst(const S3DMeshDraw& mesh, CPlane* pPlanes) override
    {
        aCulled.push_back(IsMeshInstCulled(mesh, pPlanes));
    }
    std::vector<bool> aCulled;
};

class ScrollSceneTest : public testing::Test
{
protected:
    // The renderer is declared before the scene, so it is destroyed after it and the pointer given
    // to the scene stays valid for the scene's whole life.
    ScrollSceneTest() : scene(&renderer)
    {
        renderer.CreateDisplay(nullptr, 1024, 768, false);
        // A field of 20000 by 20000 centred on the origin; the scroll limits, the clamping of far
        // rays and the mini map scale in the tests below all follow from it.
        scene.m_rcField = CRect2i(-10000, -10000, 10000, 10000);
    }
    CNullRenderer renderer;
    C3DScrollScene scene;
};
} // namespace

TEST(C3DScene, BillboardIdsAreUniqueAmongCulledInstances)
{
    C3DScene scene;
    EXPECT_EQ(scene.m_nSceneType, SCENE_TYPE_3D);
    CBillboardType* pType = scene.NewBillboardType(3, 100, 1);
    // A second type under the same id is accepted, but lookups and new instances still get the
    // first one.
    scene.NewBillboardType(3, 200, 1);
    EXPECT_EQ(scene.GetBillboardType(3), pType) << "the first of duplicate types";
    CBillboardInst* pInst = scene.NewBillboardInst(7, 3, false);
    ASSERT_NE(pInst, nullptr);
    EXPECT_EQ(pInst->m_pType, pType);
    EXPECT_EQ(scene.NewBillboardInst(7, 3, false), nullptr);
    // The last argument asks for a detached instance, one the scene does not register. The id is
    // checked against the registered ones even then.
    EXPECT_EQ(scene.NewBillboardInst(7, 3, true), nullptr) << "refused while the culled map holds the id";
    EXPECT_EQ(scene.GetBillboardInst(7), pInst);
    // Type 99 does not exist. The instance is made all the same, with a null type, so code that
    // uses instances must expect m_pType to be null.
    CBillboardInst* pDetached = scene.NewBillboardInst(8, 99, true);
    ASSERT_NE(pDetached, nullptr);
    EXPECT_EQ(pDetached->m_pType, nullptr);
    EXPECT_EQ(scene.GetBillboardInst(8), nullptr) << "detached instances are not looked up";
    // Without planes no view test takes place, so the count follows m_bVisible. It is 1 and not 2
    // because the detached instance 8 takes no part.
    scene.CullBillboards(nullptr);
    EXPECT_EQ(scene.m_nVisibleBillboards, 1);
    pInst->m_bVisible = 0;
    scene.CullBillboards(nullptr);
    EXPECT_EQ(scene.m_nVisibleBillboards, 0);
    // With false as the last argument the object stays with the caller, who deletes it on the next
    // line. Instance 7 below is removed with true, and the test does not delete it.
    scene.RemoveBillboardInst(8, true, false);
    delete pDetached;
    scene.RemoveBillboardInst(7, false, true);
    EXPECT_EQ(scene.GetBillboardInst(7), nullptr);
}

TEST(C3DScene, InstancesHandTheirFrameNumbersAndNeverCullFlagToTheViewTest)
{
    C3DScene scene;
    CMesh* pMesh = scene.NewMesh(5);
    CObjLoader loader;
    ASSERT_TRUE(loader.LoadObjFromMemory(pMesh, 0, TRIANGLE, strlen(TRIANGLE)));
    CMeshInst* pInst = scene.NewMeshInst(1, 5, false, false);
    // The triangle reaches from x = 0 to x = 1, so moved by -1000 it lies wholly on the far side
    // of the x = 0 plane, and only the rules under test can save it from being dropped.
    pInst->m_vPosition = CVector3f(-1000.0f, 0.0f, 0.0f);
    CPlane aPlanes[6];
    aPlanes[0] = CPlane(CVector3f(1.0f, 0.0f, 0.0f), 0.0f); // keeps x >= 0: the instance lies behind it
    struct SCase
    {
        int32_t nFrameA;
        int32_t nFrameB;
        BYTE bNeverCulled;
        bool bCulled;
    };
    // Frame 1 of this one-frame mesh does not exist: the instance draws frame 0 alone at any
    // blend, and is still on its way between two frames.
    const SCase cases[] = {{0, 0, 0, true}, {1, 0, 0, false}, {0, 0, 1, false}};
    // Equal frames are tested and culled; differing frame numbers or the never-culled flag each
    // suffice to keep the instance, though it lies out of view in every case.
    for (const SCase& c : cases)
    {
        pInst->m_nFrameA = c.nFrameA;
        pInst->m_nFrameB = c.nFrameB;
        pInst->m_bNeverCulled = c.bNeverCulled;
        // A fresh recorder for each case, so that comparing the whole vector also proves the
        // instance was handed over exactly once.
        CCullRecorder renderer;
        scene.DrawMeshes(renderer, aPlanes, false);
        EXPECT_EQ(renderer.aCulled, std::vector<bool>{c.bCulled}) << c.nFrameA << " " << int(c.bNeverCulled);
    }
}

TEST(C3DScene, MeshFilesAreKeyedFromTheLastBackslash)
{
    // The key keeps the backslash itself and loses the extension. A name without a backslash is
    // keyed from its start, so "\tree" and "tree" are different keys.
    EXPECT_EQ(C3DScene::GetMeshFileKey("meshes\\tree.obj"), "\\tree");
    EXPECT_EQ(C3DScene::GetMeshFileKey("tree.obj"), "tree");
    EXPECT_EQ(C3DScene::GetMeshFileKey("a\\b\\x.obj"), "\\x");
    EXPECT_EQ(C3DScene::GetMeshFileKey("ab"), "");

    CTempFolder folder;
    // Two files of the same name in different folders: the folder is not part of the key, so they
    // compete for one entry.
    folder.WriteBytes("a/x.obj", TRIANGLE);
    folder.WriteBytes("b/x.obj", TRIANGLE);
    C3DScene scene;
    CMesh* pFirst = scene.NewMesh(1);
    CMesh* pSecond = scene.NewMesh(2);
    ASSERT_TRUE(scene.AddMeshFile(pFirst, "a\\x.obj", 0));
    EXPECT_EQ(scene.GetMeshByFileName("a\\x.obj"), pFirst);
    ASSERT_TRUE(scene.AddMeshFile(pSecond, "b\\x.obj", 0));
    EXPECT_EQ(scene.GetMeshByFileName("a\\x.obj"), pSecond) << "both share the key \\x; the later one wins";
    // When the second mesh takes over the key, the first one loses its entry in the id-to-name map
    // as well, which keeps both maps in step.
    EXPECT_EQ(scene.m_meshIdToName.count(1), 0u);
    EXPECT_EQ(scene.m_meshIdToName[2], "\\x");
    // This name gives the key "x" without a backslash, which does not match the registered "\x".
    EXPECT_EQ(scene.GetMeshByFileName("x.obj"), nullptr);
    // The load fails and no key is registered, but mesh 3 itself, created in the argument, stays
    // in the scene. That is why removing it succeeds once below and fails the second time.
    EXPECT_FALSE(scene.AddMeshFile(scene.NewMesh(3), "a\\missing.obj", 0));
    EXPECT_EQ(scene.GetMeshByFileName("a\\missing.obj"), nullptr);
    EXPECT_TRUE(scene.RemoveMesh(3, true));
    EXPECT_FALSE(scene.RemoveMesh(3, true));
}

TEST(C3DScene, InstancesGoToTheirListsAndResortAfterChanges)
{
    C3DScene scene;
    CMesh* pMesh = scene.NewMesh(5);
    CObjLoader loader;
    ASSERT_TRUE(loader.LoadObjFromMemory(pMesh, 0, TRIANGLE, strlen(TRIANGLE)));
    // Changed before any instance is made, because a new instance takes its material and its saved
    // material from the mesh at creation.
    pMesh->m_aMaterials[0].m_afDiffuse[0] = 0.25f;
    // Ids 20 and 10 are created in descending order, so that the sort has something to change.
    CMeshInst* pStatic = scene.NewMeshInst(20, 5, true, false);
    CMeshInst* pStaticLow = scene.NewMeshInst(10, 5, true, false);
    CMeshInst* pDynamic = scene.NewMeshInst(30, 5, false, false);
    // Mesh 99 does not exist: the instance is still created and filed by its flags in the dynamic
    // transparent list, with a null mesh.
    CMeshInst* pGlass = scene.NewMeshInst(40, 99, false, true);
    EXPECT_EQ(pStatic->m_pMesh, pMesh);
    EXPECT_EQ(pStatic->m_bStatic, 1);
    EXPECT_FLOAT_EQ(pStatic->m_material.m_afDiffuse[0], 0.25f);
    EXPECT_FLOAT_EQ(pStatic->m_savedMaterial.m_afDiffuse[0], 0.25f);
    EXPECT_EQ(pGlass->m_pMesh, nullptr);
    EXPECT_EQ(scene.m_dynamicTransparentInsts.GetCount(), 1);
    EXPECT_EQ(scene.GetMeshInst(30), pDynamic);

    scene.PrepareForRendering();
    EXPECT_EQ(scene.m_bResortStatic, 0);
    EXPECT_EQ(*scene.m_staticInsts.begin(), pStaticLow);
    // Writing the priority directly does not raise m_bResortStatic, so the next preparation leaves
    // the order as it was. Removing an instance does raise the flag.
    pStatic->m_nPriority = -1;
    scene.PrepareForRendering();
    EXPECT_EQ(*scene.m_staticInsts.begin(), pStaticLow) << "static lists are sorted only after a change";
    EXPECT_TRUE(scene.RemoveMeshInst(10, true));
    EXPECT_EQ(scene.m_bResortStatic, 1);
    scene.PrepareForRendering();
    EXPECT_EQ(*scene.m_staticInsts.begin(), pStatic);

    pStatic->m_bMarked = 1;
    pDynamic->m_nKindBits = 4;
    CMeshInstList out;
    scene.CollectMeshInsts(out, false, true, 6);
    scene.CollectMeshInsts(out, true, false, 0);
    scene.CollectMeshInsts(out, false, false, 1);
    // The count is checked once, after all three collections, so it covers their combined result
    // and does not tell which call added which instance.
    EXPECT_EQ(out.GetCount(), 2);
    std::list<CMesh*> meshes;
    scene.CollectMarkedMeshes(meshes);
    // Two instances use this mesh, but only the static one is marked, and the mesh is listed once.
    EXPECT_EQ(meshes, std::list<CMesh*>{pMesh});
    EXPECT_FALSE(scene.RemoveMeshInst(10, true));
}

TEST_F(ScrollSceneTest, ZoomAndTiltStayWithinTheirLimits)
{
    EXPECT_EQ(scene.m_nSceneType, SCENE_TYPE_3D_SCROLL);
    // Zoom adds to the current value and then limits it: 80 to 95 normally, 0 to 100 with the free
    // camera. The overshooting steps show that the result is limited and not refused.
    scene.Zoom(100);
    EXPECT_EQ(scene.m_nZoom, 95);
    scene.Zoom(-1000);
    EXPECT_EQ(scene.m_nZoom, 80);
    scene.SetFreeCamera(true);
    scene.Zoom(100);
    EXPECT_EQ(scene.m_nZoom, 100);
    // The eye sinks as the zoom grows: it is on the ground at 100 and at the full 3500 at 0.
    EXPECT_FLOAT_EQ(scene.m_camera.m_vEye.y, 3500.0f - 3500.0f);
    scene.Zoom(-150);
    EXPECT_EQ(scene.m_nZoom, 0);
    EXPECT_FLOAT_EQ(scene.m_camera.m_vEye.y, 3500.0f);
    scene.AddTilt(100.0f);
    EXPECT_FLOAT_EQ(scene.m_fTilt, 90.0f);
    scene.SetFreeCamera(false);
    // Adding nothing still applies the limits of the current mode, which brings the 90 degrees
    // allowed to the free camera back to 25. The lower limit here is 12.
    scene.AddTilt(0.0f);
    EXPECT_FLOAT_EQ(scene.m_fTilt, 25.0f);
    scene.AddTilt(-100.0f);
    EXPECT_FLOAT_EQ(scene.m_fTilt, 12.0f);
}

TEST_F(ScrollSceneTest, CameraLooksDownAtTheTiltAlongTheView)
{
    scene.m_ptCentre = CPoint2i(100, 200);
    // The centre was written directly, so the camera must be recomputed before it is read.
    scene.UpdateCamera();
    const CCamera& camera = scene.m_camera;
    // Field coordinates are flat: the field's y becomes the world's z, and the world's y is the
    // height.
    EXPECT_EQ(camera.m_vEye, CVector3f(100, 3500, 200));
    // Facing 0 looks towards -z: the looked-at point is H / tan(18.5) in front, on the ground.
    EXPECT_NEAR(camera.m_vLookAt.x, 100.0f, 1e-3);
    EXPECT_NEAR(camera.m_vLookAt.y, 0.0f, 1e-3);
    // 3500 / tan 18.5 is about 10460, so the looked-at z is near -10260.
    EXPECT_NEAR(camera.m_vLookAt.z, 200.0f - 3500.0f / std::tan(18.5f * g_fMathDegToRad), 0.5);
    // The view vector is about 11000 long and not normalised, which is why the product is compared
    // with so wide a tolerance.
    EXPECT_NEAR(camera.m_vUp.Dot(camera.m_vLookAt - camera.m_vEye), 0.0f, 1e-1) << "up is square to the view";
    // Turned by 90 degrees the view looks towards +x.
    COrientation east;
    east.SetAngle(90.0f);
    scene.SetViewOrientation(east);
    // Setting the orientation refreshes the camera by itself; the reference taken above sees the
    // new values, here x = 100 + 10460.
    EXPECT_GT(camera.m_vLookAt.x, 10000.0f);
    EXPECT_NEAR(camera.m_vLookAt.z, 200.0f, 1e-2);
}

TEST_F(ScrollSceneTest, ScrollingClampsToTheFieldGrownByTheMargin)
{
    scene.Scroll(CPoint2i(50000, -50000), false);
    // The centre may leave the field by 1000 on each side, or by 2000 with the free camera.
    EXPECT_EQ(scene.m_ptCentre, CPoint2i(11000, -11000));
    scene.SetFreeCamera(true);
    scene.Scroll(CPoint2i(50000, -50000), false);
    EXPECT_EQ(scene.m_ptCentre, CPoint2i(12000, -12000));
    // Along the view: turned 90 degrees, screen-up (-y) moves towards +x.
    scene.m_ptCentre = CPoint2i(0, 0);
    COrientation east;
    east.SetAngle(90.0f);
    scene.SetViewOrientation(east);
    scene.Scroll(CPoint2i(0, -100), true);
    EXPECT_EQ(scene.m_ptCentre, CPoint2i(100, 0));
}

TEST_F(ScrollSceneTest, ZoomKeepingTheTargetMovesTheCentreAlongTheView)
{
    // Computes the camera for the starting zoom first, so that the target remembered on the next
    // line is a current one.
    scene.UpdateCamera();
    float fTargetZ = scene.m_camera.m_vLookAt.z;
    // A lower camera meets the ground nearer to itself, so the centre has to move forward to keep
    // the same target. Facing 0 this changes only y; whole field units explain the tolerance of 1.
    scene.SetZoom(50, true);
    EXPECT_EQ(scene.m_nZoom, 50);
    EXPECT_EQ(scene.m_ptCentre.x, 0);
    EXPECT_NEAR(scene.m_camera.m_vLookAt.z, fTargetZ, 1.0f);
    scene.SetZoom(200, false);
    EXPECT_EQ(scene.m_nZoom, 200) << "no clamping";
}

TEST_F(ScrollSceneTest, CenterViewOnSearchesAlongTheView)
{
    // The camera is moved back against the view until its sight line roughly meets the point. At d
    // = 10960 it has dropped 10960 x sin 18.5 = 3478, leaving about 22 of the 3500.
    scene.CenterViewOn(CPoint2i(0, 0));
    // Stops at d = 10960, the first step whose height difference is below 25.
    double dBack = 10960.0 * std::cos(18.5 * 3.14159265358979323846 / 180.0);
    EXPECT_EQ(scene.m_ptCentre.x, 0);
    EXPECT_NEAR(scene.m_ptCentre.y, dBack, 1.0);
    EXPECT_NEAR(scene.m_ptCentre.y, 10394, 1.0);
    // The search stops short of the exact distance: the looked-at point lies a little in front.
    CPoint2i centre = scene.m_ptCentre;
    // Copied by value, because the next centring changes the camera.
    float fLookAtZ = scene.m_camera.m_vLookAt.z;
    EXPECT_LT(fLookAtZ, 0.0f);
    EXPECT_GT(fLookAtZ, -100.0f);
    // Centring on the screen point under the looked-at ground moves the view by that much again.
    scene.CenterViewOnScreenPoint(ProjectInSceneView(scene, scene.m_camera.m_vLookAt));
    EXPECT_NEAR(scene.m_ptCentre.y, centre.y + fLookAtZ, 5);
}

TEST_F(ScrollSceneTest, ScreenToFieldRoundTrips)
{
    scene.CenterViewOn(CPoint2i(300, -200));
    const CPoint2i screens[] = {CPoint2i(512, 384), CPoint2i(100, 600), CPoint2i(900, 300), CPoint2i(0, 767)};
    for (const CPoint2i& screen : screens)
    {
        SCOPED_TRACE(testing::Message() << screen.x << ", " << screen.y);
        // True as the second argument asks for the plane at height 0 and passes over any ground
        // meshes.
        CPoint2i field = scene.ScreenToField(screen, true, false, 0);
        double x = 0, y = 0;
        ProjectInSceneView(scene, CVector3f(static_cast<float>(field.x), 0, static_cast<float>(field.y)), &x, &y);
        EXPECT_NEAR(x, screen.x, 0.5);
        EXPECT_NEAR(y, screen.y, 0.5);
    }
    // Field to screen to field: within the ground covered by one pixel.
    const CPoint2i fields[] = {CPoint2i(300, -200), CPoint2i(-500, -1500), CPoint2i(1200, 400)};
    for (const CPoint2i& field : fields)
    {
        CPoint2i screen =
            ProjectInSceneView(scene, CVector3f(static_cast<float>(field.x), 0, static_cast<float>(field.y)));
        // False lets marked meshes count as ground; this scene has none, so the plane answers
        // again.
        CPoint2i back = scene.ScreenToField(screen, false, false, 0);
        EXPECT_NEAR(back.x, field.x, 20);
        // The ground is seen at about 18.5 degrees, which stretches a pixel in depth by roughly 1
        // / sin 18.5 = 3.2, so y needs the wider tolerance.
        EXPECT_NEAR(back.y, field.y, 40);
    }
}

TEST_F(ScrollSceneTest, RaysAboveTheHorizonStayInsideTheField)
{
    scene.CenterViewOn(CPoint2i(0, 0));
    CPoint2i field = scene.ScreenToField(CPoint2i(512, 0), false, false, 0);
    EXPECT_EQ(field.y, -10000) << "far beyond the field, clamped to its edge";
    // The field shrinks around a camera that stays some 10400 behind it, so the eye itself is now
    // outside; the result must still be brought inside, edges included.
    scene.m_rcField = CRect2i(-100, -100, 100, 100);
    field = scene.ScreenToField(CPoint2i(0, 0), true, false, 0);
    EXPECT_TRUE(scene.m_rcField.ContainsInclusive(field));
}

TEST_F(ScrollSceneTest, PickingPrefersTheGroundMeshesAndHonoursExclusions)
{
    scene.CenterViewOn(CPoint2i(0, 0));
    CMesh* pGround = scene.NewMesh(1);
    // Larger than the field on every side, so the ray meets this ground well away from its edges.
    MakeGround(*pGround, 20000.0f, 500.0f);
    CMeshInst* pInst = scene.NewMeshInst(1, 1, true, false);
    CPoint2i onPlane = scene.ScreenToField(CPoint2i(512, 384), true, false, 0);
    CPoint2i unmarked = scene.ScreenToField(CPoint2i(512, 384), false, false, 0);
    EXPECT_EQ(unmarked, onPlane) << "only marked instances are ground";
    pInst->m_bMarked = 1;
    CPoint2i onMesh = scene.ScreenToField(CPoint2i(512, 384), false, false, 0);
    // The ground at 500 is met 500 / tan(tilt) nearer to the camera.
    EXPECT_NEAR(onMesh.y - onPlane.y, 500.0 / std::tan(18.5 * 3.14159265358979323846 / 180.0), 60.0);
    pInst->m_nKindBits = 2;
    // The last argument is a mask of kinds to leave out. It shares bit 2 with the instance, so the
    // mesh is skipped and the plane at 0 answers.
    EXPECT_EQ(scene.ScreenToField(CPoint2i(512, 384), false, false, 2), onPlane);
    CVector3f hit;
    C3DRay ray = scene.GetScreenRay(CPoint2i(512, 384));
    ASSERT_TRUE(scene.RayHitsMeshInst(ray, pInst, hit, true));
    EXPECT_NEAR(hit.y, 500.0f, 1e-2);
    EXPECT_FALSE(scene.RayHitsMeshInst(ray, nullptr, hit, false));
}

TEST_F(ScrollSceneTest, PicksTheFirstBillboardUnderTheCursor)
{
    scene.CenterViewOn(CPoint2i(0, 0));
    CBillboardType* pType = scene.NewBillboardType(1, 0, 1);
    pType->m_aFrameRects = {CRect2i(-100, 0, 100, 200)};
    pType->m_aTextureRects.resize(1);
    // Id 9 is created before id 4, so the order of creation differs from the order of ids.
    CBillboardInst* pFar = scene.NewBillboardInst(9, 1, false);
    CBillboardInst* pNear = scene.NewBillboardInst(4, 1, false);
    pFar->m_vPosition = CVector3f(0, 0, -100);
    pNear->m_vPosition = CVector3f(0, 0, 100);
    // The sight line through this point passes z = 100 at a height of about 83 and z = -100 at
    // about 17, both within the frame's 0 to 200, so both billboards lie under the cursor.
    CPoint2i screen = ProjectInSceneView(scene, CVector3f(0, 50, 0));
    EXPECT_EQ(scene.PickBillboardInst(screen), pNear) << "ascending id, not distance";
    pNear->m_bVisible = 0;
    EXPECT_EQ(scene.PickBillboardInst(screen), pFar);
    EXPECT_EQ(scene.PickBillboardInst(CPoint2i(5, 5)), nullptr);
}

TEST_F(ScrollSceneTest, SelectionPlanesBoundTheDraggedBox)
{
    scene.CenterViewOn(CPoint2i(0, 0));
    scene.SetSelectionRect(400, 300, 600, 450);
    EXPECT_FLOAT_EQ(scene.GetSelectionRect().right, 600.0f);
    CPlane planes[4];
    scene.GetSelectionPlanes(planes);
    CVector3f inside(scene.ScreenToField(CPoint2i(500, 380), true, false, 0).x, 0,
                     scene.ScreenToField(CPoint2i(500, 380), true, false, 0).y);
    // Which side counts as inside is taken from plane 0, so the test needs only that all four
    // planes agree, not which way their normals point.
    int nInsideSide = planes[0].ClassifyPoint(inside);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(planes[i].ClassifyPoint(inside), nInsideSide) << "plane " << i;
    // Each point crosses just one edge, in the order of the planes: left (300 < 400), right (700 >
    // 600), top (250 < 300) and bottom (500 > 450).
    const CPoint2i outsidePoints[4] = {CPoint2i(300, 380), CPoint2i(700, 380), CPoint2i(500, 250), CPoint2i(500, 500)};
    for (int i = 0; i < 4; ++i)
    {
        CPoint2i field = scene.ScreenToField(outsidePoints[i], true, false, 0);
        EXPECT_NE(planes[i].ClassifyPoint(CVector3f(field.x, 0, field.y)), nInsideSide) << "side " << i;
    }
}

TEST_F(ScrollSceneTest, MiniMapConversionsAndTheViewMarker)
{
    scene.SetMiniMapRect(CRect2i(800, 560, 1000, 760), 100);
    ASSERT_NE(scene.m_pViewMarker, nullptr);
    EXPECT_EQ(scene.m_pViewMarker->m_nID, C3DScrollScene::VIEW_MARKER_ID);
    // The field's 20000 units share 200 pixels, 100 units each: (0 + 10000) / 100 = 100. The last
    // unit, 9999, gives 199.99, which is cut to 199 and so stays on the map.
    EXPECT_EQ(scene.FieldToMiniMap(CPoint2i(0, 0)), CPoint2i(100, 100));
    EXPECT_EQ(scene.FieldToMiniMap(CPoint2i(-10000, 9999)), CPoint2i(0, 199));
    EXPECT_EQ(scene.MiniMapPointToField(CPoint2i(100, 50)), CPoint2i(0, -5000));
    EXPECT_EQ(scene.AddMiniMapOrigin(CPoint2i(10, 20)), CPoint2i(810, 580));
    EXPECT_EQ(scene.ScreenToMiniMap(CPoint2i(810, 580), false), CPoint2i(10, 20));
    COrientation turned;
    turned.SetAngle(90.0f);
    scene.m_orientation = turned;
    // Turned back by 90 degrees about the mini map's centre: the top middle goes to the right middle.
    EXPECT_EQ(scene.ScreenToMiniMap(CPoint2i(900, 560), true), CPoint2i(200, 100));
    // Back to facing 0, because the centring and the marker checks below assume a view towards -y.
    scene.m_orientation = COrientation();

    scene.CenterViewOnMiniMapPoint(CPoint2i(100, 100));
    EXPECT_NEAR(scene.m_camera.m_vLookAt.z, 0.0f, 100.0f);
    CPoint2i centre = scene.m_ptCentre;
    // The map is 200 wide, so x = 300 lies off it.
    scene.CenterViewOnMiniMapPoint(CPoint2i(300, 10));
    EXPECT_EQ(scene.m_ptCentre, centre) << "a point off the mini map leaves the view";

    // The cone: centre at the camera, corners 12.5k ahead and 8k to each side.
    CPolygon before = scene.m_pViewMarker->m_Polygon;
    ASSERT_EQ(before.GetCount(), 3);
    EXPECT_EQ(before.GetPoint(0), scene.AddMiniMapOrigin(scene.FieldToMiniMap(CPoint2i(0, centre.y))));
    // At 100 units a pixel the corner lies 8 x 10 = 80 units...
    EXPECT_EQ(before.GetPoint(1) - before.GetPoint(0), CPoint2i(10, -16)) << "k = 1.25 at zoom 0";
    scene.AddTilt(3.0f);
    EXPECT_EQ(scene.m_pViewMarker->m_Polygon.GetPoint(1), before.GetPoint(1)) << "tilting leaves the marker";
    // From zoom 0 this lands on 90, within the normal limits; the cone shrinks to 8 x 0.8 = 6.4 by
    // 12.5 x 0.8 = 10 pixels.
    scene.Zoom(90);
    EXPECT_EQ(scene.m_pViewMarker->m_Polygon.GetPoint(1) - scene.m_pViewMarker->m_Polygon.GetPoint(0), CPoint2i(6, -10))
        << "k = 0.8 at zoom 90";
}

TEST_F(ScrollSceneTest, CameraFollowsTheGround)
{
    CAltitudeMap3D map;
    CMyImage& image = map.GetImage();
    ASSERT_EQ(image.Create(2, 2, 4, IMAGE_FORMAT_P8), S_OK);
    // Every pixel gets the same index, so the height is the same wherever and however the map is
    // sampled.
    for (int i = 0; i < 4; ++i)
        image.SetIndex(i % 2, i / 2, 255);
    map.SetExtent(20000, 20000);
    scene.SetAltitudeMap(&map);
    EXPECT_FLOAT_EQ(scene.GetHeightAt(CPoint2i(0, 0)), 3000.0f);
    // The ground's 3000 and the camera's own 3500 add up to 6500.
    EXPECT_FLOAT_EQ(scene.GetCameraHeightAt(CPoint2i(0, 0)), 6500.0f);
    scene.UpdateCamera();
    EXPECT_FLOAT_EQ(scene.m_camera.m_vEye.y, 6500.0f);
}
