// The DirectDraw renderer against the OpenGL renderer in real windows (the test command gives a
// virtual display with software OpenGL): the same 2-D scene, composed in software by both, must
// reach the screen pixel for pixel the same; the same untextured, lit, fogged and tweened meshes,
// handed to both as the same plain draw data, must look the same within a small tolerance. Both
// frames are saved as PNG pictures in the test folder for a person to look at.
#include "TestWndProc.h"
#include "UiFixtures.h"
#include "engine3d/MyDXMesh.h"
#include "foundation/IntList.h"
#include "foundation/Pt2iList.h"
#include "platform/GLContext.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "support/Display.h"
#include "support/GLFrame.h"
#include "support/PngWriter.h"
#include "ui/Display.h"
#include "ui/GLRenderer.h"
#include "ui/MyImage.h"
#include "ui/Scene.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace
{
constexpr int32_t SCREEN_WIDTH = 1024;
constexpr int32_t SCREEN_HEIGHT = 768;

// The current context's back buffer, top row first, as red, green, blue bytes.
std::vector<BYTE> ReadFrame()
{
    return TEST_ReadBackBufferRgb(SCREEN_WIDTH, SCREEN_HEIGHT);
}

void SaveFrame(const std::vector<BYTE>& aFrame, const char* pName)
{
    std::string path = (std::filesystem::current_path() / pName).string();
    EXPECT_TRUE(TEST_SavePng(path, aFrame.data(), SCREEN_WIDTH, SCREEN_HEIGHT));
    printf("saved %s\n", path.c_str());
}

// The two renderers, each in its own window at the game's screen size.
class DisplayCompareTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEST_NEED_DISPLAY();
        PLAT_ResetMessageQueue();
        CIntList depths;
        depths.Add(24);
        m_pGL = std::make_unique<CGLRenderer>();
        ASSERT_EQ(m_pGL->CreateAppWindow(nullptr, SW_SHOW, TestWndProc, "Cirn OpenGL", false), S_OK);
        ASSERT_EQ(m_pGL->CreateDisplay(&depths, SCREEN_WIDTH, SCREEN_HEIGHT, false), S_OK);
        m_pDX = std::make_unique<CDisplay>();
        ASSERT_EQ(m_pDX->CreateAppWindow(nullptr, SW_SHOW, TestWndProc, "Cirn DirectX", false), S_OK);
        ASSERT_EQ(m_pDX->CreateDisplay(&depths, SCREEN_WIDTH, SCREEN_HEIGHT, false), S_OK);
    }
    void TearDown() override
    {
        if (m_pDX)
        {
            HWND hWnd = m_pDX->GetWindow();
            m_pDX->Shutdown();
            m_pDX.reset();
            PLAT_DestroyWindow(hWnd);
            PLAT_UnregisterClass(CDisplay::WINDOW_CLASS, nullptr);
        }
        if (m_pGL)
            m_pGL->Shutdown();
    }
    // The OpenGL renderer draws with its own context, which the other window's took over.
    void UseGL() { ASSERT_TRUE(PLAT_MakeCurrent(m_pGL->GetWindow(), m_pGL->m_hRC)); }

    std::unique_ptr<CGLRenderer> m_pGL;
    std::unique_ptr<CDisplay> m_pDX;
};

// Meshes as the 3-D engine hands them over: per face three vertex, three normal and three
// texture-coordinate indices.
struct SMesh
{
    std::vector<CVector3f> aFrom, aTo, aNormals;
    std::vector<int32_t> anIndices, anFaces;
    S3DMeshDraw draw;

    void AddFace(int32_t a, int32_t b, int32_t c, int32_t nNormal)
    {
        anFaces.push_back(static_cast<int32_t>(anFaces.size()));
        for (int32_t n : {a, b, c, nNormal, nNormal, nNormal, -1, -1, -1})
            anIndices.push_back(n);
    }
    // Faces with counter-clockwise corners seen from outside get the normal of that side.
    void AddFlatFace(int32_t a, int32_t b, int32_t c)
    {
        const CVector3f &p = aTo[a], &q = aTo[b], &r = aTo[c];
        CVector3f u(q.x - p.x, q.y - p.y, q.z - p.z), v(r.x - p.x, r.y - p.y, r.z - p.z);
        CVector3f n(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
        float fLength = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        aNormals.push_back(CVector3f(n.x / fLength, n.y / fLength, n.z / fLength));
        AddFace(a, b, c, static_cast<int32_t>(aNormals.size()) - 1);
    }
    void Finish(float r, float g, float b)
    {
        draw.pVertices = aTo.data();
        draw.pPrevVertices = aFrom.empty() ? aTo.data() : aFrom.data();
        draw.pNormals = draw.pPrevNormals = aNormals.data();
        draw.nVertexCount = static_cast<int32_t>(aTo.size());
        draw.nNormalCount = static_cast<int32_t>(aNormals.size());
        draw.pVertexIndex = anIndices.data();
        draw.pNormalIndex = anIndices.data() + 3;
        draw.pTexCoordIndex = anIndices.data() + 6;
        draw.nFaceCount = static_cast<int32_t>(anFaces.size());
        draw.vMin = draw.vMax = aTo[0];
        for (const CVector3f& v : aTo)
        {
            draw.vMin =
                CVector3f(std::fmin(draw.vMin.x, v.x), std::fmin(draw.vMin.y, v.y), std::fmin(draw.vMin.z, v.z));
            draw.vMax =
                CVector3f(std::fmax(draw.vMax.x, v.x), std::fmax(draw.vMax.y, v.y), std::fmax(draw.vMax.z, v.z));
        }
        S3DFaceGroup group;
        const float afColour[4] = {r, g, b, 1.0f};
        std::copy(afColour, afColour + 4, group.surface.afDiffuse);
        std::copy(afColour, afColour + 4, group.surface.afAmbient);
        std::copy(afColour, afColour + 4, group.surface.afColour);
        group.pFaces = anFaces.data();
        group.nFaces = static_cast<int32_t>(anFaces.size());
        draw.groups = {group};
    }
};

// A pyramid whose second key frame is twice as tall, shown half way between the two; its faces
// keep the normals of the shape half way.
void BuildPyramid(SMesh& mesh)
{
    for (float fTop : {150.0f, 300.0f})
    {
        std::vector<CVector3f>& frame = fTop < 200.0f ? mesh.aFrom : mesh.aTo;
        frame = {{-90, 0, -90}, {90, 0, -90}, {90, 0, 90}, {-90, 0, 90}, {0, fTop, 0}};
    }
    std::vector<CVector3f> aMiddle = {{-90, 0, -90}, {90, 0, -90}, {90, 0, 90}, {-90, 0, 90}, {0, 225, 0}};
    std::swap(mesh.aTo, aMiddle);
    for (auto [a, b, c] : {std::tuple{3, 2, 4}, std::tuple{2, 1, 4}, std::tuple{1, 0, 4}, std::tuple{0, 3, 4}})
        mesh.AddFlatFace(a, b, c);
    std::swap(mesh.aTo, aMiddle);
    mesh.Finish(0.85f, 0.2f, 0.15f);
    mesh.draw.fTween = 0.5f;
    mesh.draw.vPosition = CVector3f(-60.0f, 0.0f, 0.0f);
}

// A cube turned a third of a right angle about y and drawn half as large again.
void BuildCube(SMesh& mesh)
{
    for (int i = 0; i < 8; ++i)
        mesh.aTo.push_back(CVector3f(i & 1 ? 50.0f : -50.0f, i & 2 ? 50.0f : -50.0f, i & 4 ? 50.0f : -50.0f));
    const int32_t aQuads[6][4] = {{4, 5, 7, 6}, {1, 0, 2, 3}, {5, 1, 3, 7}, {0, 4, 6, 2}, {6, 7, 3, 2}, {0, 1, 5, 4}};
    for (const auto& q : aQuads)
    {
        mesh.AddFlatFace(q[0], q[1], q[2]);
        mesh.anFaces.push_back(static_cast<int32_t>(mesh.anFaces.size()));
        for (int32_t n : {q[0], q[2], q[3], static_cast<int32_t>(mesh.aNormals.size()) - 1,
                          static_cast<int32_t>(mesh.aNormals.size()) - 1,
                          static_cast<int32_t>(mesh.aNormals.size()) - 1, -1, -1, -1})
            mesh.anIndices.push_back(n);
    }
    mesh.Finish(0.2f, 0.35f, 0.9f);
    mesh.draw.qRotation.SetFromAxisAngle(0.5236f, CVector3f(0.0f, 1.0f, 0.0f));
    mesh.draw.fScale = 1.5f;
    mesh.draw.vPosition = CVector3f(260.0f, 75.0f, -60.0f);
}

class CMeshSource : public C3DPassSource
{
public:
    void Get3DView(S3DView& view) override { view = m_View; }
    void DrawMeshes(CRenderer& renderer, CPlane* pPlanes, bool bTransparent) override
    {
        if (bTransparent)
            return;
        for (SMesh* pMesh : m_apMeshes)
            renderer.DrawMeshInst(pMesh->draw, pPlanes);
    }
    void PrepareBillboards(const CPlane*, bool) override {}
    void DrawBillboards(CRenderer&, COrientation) override {}

    S3DView m_View;
    std::vector<SMesh*> m_apMeshes;
};

class C3DTestScene : public CScene
{
public:
    C3DTestScene() { m_nSceneType = SCENE_TYPE_3D; }
    C3DPassSource* Get3DPassSource() override { return &m_Source; }
    CMeshSource m_Source;
};

// Billboards as the scene hands them over, in its order.
class CBillboardSource : public C3DPassSource
{
public:
    void Get3DView(S3DView& view) override { view = m_View; }
    void DrawMeshes(CRenderer&, CPlane*, bool) override {}
    void PrepareBillboards(const CPlane*, bool) override {}
    void DrawBillboards(CRenderer& renderer, COrientation viewFacing) override
    {
        renderer.DrawBillboards(m_aDraws.data(), static_cast<int32_t>(m_aDraws.size()), viewFacing);
    }

    S3DView m_View;
    std::vector<S3DBillboardDraw> m_aDraws;
};

class C3DBillboardScene : public CScene
{
public:
    C3DBillboardScene() { m_nSceneType = SCENE_TYPE_3D; }
    C3DPassSource* Get3DPassSource() override { return &m_Source; }
    CBillboardSource m_Source;
};

// An untextured upright quad of one colour, 100 wide and 100 high, at the point.
S3DBillboardDraw MakeSoldier(float z, float r, float g, bool bUnderneath)
{
    S3DBillboardDraw draw;
    draw.vPosition = CVector3f(0.0f, 0.0f, z);
    draw.fLeft = -50.0f;
    draw.fRight = 50.0f;
    draw.fUpper = 100.0f;
    for (float* pColour : {draw.surface.afAmbient, draw.surface.afDiffuse, draw.surface.afEmission})
    {
        pColour[0] = r;
        pColour[1] = g;
        pColour[2] = 0.0f;
    }
    draw.surface.nTextureId = -1;
    draw.bUnderneath = bUnderneath;
    return draw;
}

void Build2DScene(CDDStaticScene& scene, CDDImageSet* pSolid, CDDImageSet* pAlpha)
{
    scene.NewSprite2(pSolid, 1, 40, 40, 1);
    scene.NewSprite2(pAlpha, 2, 100, 90, 2);
    CDDSprite* pTranslucent = scene.NewSprite2(pAlpha, 3, 330, 200, 3);
    pTranslucent->m_dwFlags |= 0x200;
    pTranslucent->m_fAlpha = 0.5f;
    // Stretched and mirrored, and one half off the screen's corner.
    CDDSprite* pStretched = scene.NewSprite2(pAlpha, 4, 520, 120, 4);
    pStretched->m_nWidth = 230;
    pStretched->m_nHeight = 180;
    pStretched->m_dwFlags |= 0x008;
    scene.NewSprite2(pSolid, 5, 960, 720, 5);
    scene.NewRenderLine(6, CPoint2i(10, 700), CPoint2i(900, 420), 0x0000FFFF, 6);
    scene.NewRenderRect(7, CRect2i(600, 400, 800, 600), 0x00FF8000, 7);
    CPt2iList corners;
    corners.AddTail(CPoint2i(200, 500));
    corners.AddTail(CPoint2i(420, 650));
    corners.AddTail(CPoint2i(150, 740));
    CPolygon triangle;
    triangle.SetFromList(corners);
    scene.NewRenderPoly(8, triangle, 0x0040FF40, 8);
    scene.PrepareForRendering();
}
} // namespace

TEST_F(DisplayCompareTest, TwoDimensionalFramesArePixelForPixelTheSame)
{
    std::unique_ptr<CDDImageSet> pSolid(MakeSolidSet(10, 1, 1, 120, 80, 0x00306090));
    std::unique_ptr<CDDImageSet> pAlpha(
        MakeAlphaSet(11, 1, 1, 128, 128,
                     [](int32_t x, int32_t y)
                     {
                         int32_t dx = x - 64, dy = y - 64;
                         int32_t nDistance = static_cast<int32_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
                         return SPixel{static_cast<DWORD>((x * 2) | ((y * 2) << 8) | 0x800000),
                                       static_cast<BYTE>(nDistance < 64 ? 255 - nDistance * 4 : 0)};
                     }));
    CDDStaticScene scene;
    Build2DScene(scene, pSolid.get(), pAlpha.get());

    UseGL();
    ASSERT_EQ(m_pGL->Render(&scene), S_OK);
    ASSERT_EQ(m_pGL->Present(), S_OK);
    std::vector<BYTE> aGL = ReadFrame();

    ASSERT_EQ(m_pDX->Render(&scene), S_OK);
    ASSERT_EQ(m_pDX->Present(), DD_OK);
    std::vector<BYTE> aDX = ReadFrame();
    SaveFrame(aGL, "display_2d_opengl.png");
    SaveFrame(aDX, "display_2d_directdraw.png");

    ASSERT_EQ(memcmp(m_pGL->GetImageBuffer()->GetPixels(), m_pDX->GetImageBuffer()->GetPixels(),
                     static_cast<size_t>(SCREEN_HEIGHT) * m_pGL->GetImageBuffer()->GetPitch()),
              0)
        << "both compose the same picture";
    size_t nDiffering = 0, nFirst = aGL.size();
    for (size_t i = 0; i < aGL.size(); ++i)
        if (aGL[i] != aDX[i])
        {
            ++nDiffering;
            nFirst = std::min(nFirst, i);
        }
    EXPECT_EQ(nDiffering, 0u) << "first at pixel " << nFirst / 3 % SCREEN_WIDTH << "," << nFirst / 3 / SCREEN_WIDTH;
    // The frame is the scene, not an empty screen.
    size_t nLit = 0;
    for (BYTE b : aDX)
        nLit += b != 0;
    EXPECT_GT(nLit, aDX.size() / 40);
}

TEST_F(DisplayCompareTest, LitFoggedTweenedMeshesLookTheSame)
{
    SMesh pyramid, cube;
    BuildPyramid(pyramid);
    BuildCube(cube);
    C3DTestScene scene;
    S3DView& view = scene.m_Source.m_View;
    view.vEye = CVector3f(0.0f, 380.0f, 900.0f);
    view.vTarget = CVector3f(60.0f, 90.0f, 0.0f);
    view.nFogMode = 0;
    view.fFogDensity = 0.0006f;
    view.abFogColour[0] = 170;
    view.abFogColour[1] = 185;
    view.abFogColour[2] = 205;
    view.abLightColour[0] = 255;
    view.abLightColour[1] = 240;
    view.abLightColour[2] = 220;
    scene.m_Source.m_apMeshes = {&pyramid, &cube};

    // The sunlight shines down from the front left: both renderers take the scene's direction as
    // the way towards the light.
    const CVector3f shining(0.5f, -1.0f, -0.6f);
    UseGL();
    ASSERT_TRUE(m_pGL->Begin3D());
    view.vLightDirection = CVector3f(-shining.x, -shining.y, -shining.z);
    ASSERT_EQ(m_pGL->Render(&scene), S_OK);
    ASSERT_EQ(m_pGL->Present(), S_OK);
    std::vector<BYTE> aGL = ReadFrame();

    // The pyramid is drawn first: one step on from four tenths blends it half way.
    CDisplay::s_Tweening = SMeshTweening{4, {0, 1}};
    ASSERT_EQ(m_pDX->Render(&scene), S_OK);
    ASSERT_EQ(m_pDX->Present(), D3D_OK);
    std::vector<BYTE> aDX = ReadFrame();
    SaveFrame(aGL, "display_3d_opengl.png");
    SaveFrame(aDX, "display_3d_direct3d.png");
    EXPECT_EQ(CDisplay::s_Tweening.nTenths, 6);

    // The OpenGL pass clears to black, this one to red; the meshes must cover the same pixels
    // in nearly the same colours.
    size_t nMesh = 0, nOnlyOne = 0, nClose = 0, nReddish = 0, nBluish = 0;
    int nWorst = 0;
    for (size_t i = 0; i < aGL.size(); i += 3)
    {
        bool bGL = aGL[i] != 0 || aGL[i + 1] != 0 || aGL[i + 2] != 0;
        bool bDX = !(aDX[i] == 255 && aDX[i + 1] == 0 && aDX[i + 2] == 0);
        if (bGL != bDX)
            ++nOnlyOne;
        if (!bGL || !bDX)
            continue;
        ++nMesh;
        int nDiff = 0;
        for (int c = 0; c < 3; ++c)
            nDiff = std::max(nDiff, std::abs(aGL[i + c] - aDX[i + c]));
        nWorst = std::max(nWorst, nDiff);
        nClose += nDiff <= 3;
        nReddish += aDX[i] > aDX[i + 2] + 40;
        nBluish += aDX[i + 2] > aDX[i] + 40;
    }
    printf("mesh pixels %zu, on one side only %zu, within 3: %zu, worst difference %d\n", nMesh, nOnlyOne, nClose,
           nWorst);
    EXPECT_GT(nReddish, 3000u) << "the pyramid";
    EXPECT_GT(nBluish, 3000u) << "the cube";
    EXPECT_LT(nOnlyOne, nMesh / 200 + 20) << "the outlines agree";
    EXPECT_GE(nClose, nMesh * 99 / 100) << "the colours agree";
    EXPECT_LE(nWorst, 16);
}

// A fallen soldier is drawn first, under the living: nearer the camera than a living one, he
// never hides him, also when the billboards write depth (the options' sorting switched off).
TEST_F(DisplayCompareTest, AFallenSoldierNearerTheCameraNeverHidesALivingOneBehindHim)
{
    UseGL();
    ASSERT_TRUE(m_pGL->Begin3D());
    for (bool bSorted : {true, false})
    {
        C3DBillboardScene scene;
        S3DView& view = scene.m_Source.m_View;
        view.vEye = CVector3f(0.0f, 50.0f, 600.0f);
        view.vTarget = CVector3f(0.0f, 50.0f, 0.0f);
        view.nFogMode = 0;
        // The fallen (red) stands nearer the camera; the living (green) behind him.
        scene.m_Source.m_aDraws = {MakeSoldier(200.0f, 1.0f, 0.0f, true), MakeSoldier(0.0f, 0.0f, 1.0f, false)};
        m_pGL->m_bSortBillboardsByView = bSorted;
        ASSERT_EQ(m_pGL->Render(&scene), S_OK);
        ASSERT_EQ(m_pGL->Present(), S_OK);
        const std::vector<BYTE> aFrame = ReadFrame();
        // Along the middle row: the living one in the middle, the fallen (the larger on the screen,
        // being nearer) only beside him.
        const size_t nRow = static_cast<size_t>(SCREEN_HEIGHT / 2) * SCREEN_WIDTH * 3;
        const auto isGreen = [&](int32_t x) { return aFrame[nRow + 3 * x + 1] > aFrame[nRow + 3 * x] + 40; };
        const auto isRed = [&](int32_t x) { return aFrame[nRow + 3 * x] > aFrame[nRow + 3 * x + 1] + 40; };
        EXPECT_TRUE(isGreen(SCREEN_WIDTH / 2)) << "sorted " << bSorted << ": the living one is seen";
        int32_t nRedLeft = 0, nRedRight = 0;
        for (int32_t x = 0; x < SCREEN_WIDTH; ++x)
            (x < SCREEN_WIDTH / 2 ? nRedLeft : nRedRight) += isRed(x) ? 1 : 0;
        EXPECT_GT(nRedLeft, 0) << "sorted " << bSorted << ": the fallen one is seen beside him";
        EXPECT_GT(nRedRight, 0) << "sorted " << bSorted;
        for (int32_t x = SCREEN_WIDTH / 2 - 10; x <= SCREEN_WIDTH / 2 + 10; ++x)
            EXPECT_FALSE(isRed(x)) << "sorted " << bSorted << ": the fallen one hides the living at " << x;
        if (!bSorted)
            SaveFrame(aFrame, "display_fallen_under_living.png");
    }
    m_pGL->m_bSortBillboardsByView = true;
}

// A run of textured soldiers whose materials change along it, with one that is not upright among
// them (drawn by itself) and a mirrored one: each shows its own material. Along the run the
// renderer sets a material only when it differs from the last one set, keeps texturing on and
// culling off, so a wrong skip would show a soldier in his neighbour's colour or untextured.
TEST_F(DisplayCompareTest, EachSoldierOfABatchedRunShowsHisOwnMaterial)
{
    UseGL();
    ASSERT_TRUE(m_pGL->Begin3D());
    constexpr int32_t WHITE_TEXTURE_ID = 7101;
    CMyImage white;
    ASSERT_EQ(white.Create(8, 8, 8 * 4, IMAGE_FORMAT_B8G8R8A8), S_OK);
    std::fill(white.GetPixels(), white.GetPixels() + 8 * 8 * 4, static_cast<BYTE>(255));
    m_pGL->CreateTextureFromImage(&white, WHITE_TEXTURE_ID);
    C3DBillboardScene scene;
    S3DView& view = scene.m_Source.m_View;
    view.vEye = CVector3f(0.0f, 50.0f, 1200.0f);
    view.vTarget = CVector3f(0.0f, 50.0f, 0.0f);
    view.nFogMode = 0;
    // Left to right: red, red (one batch), green, red, red not upright, red, green mirrored.
    const std::vector<bool> abRed = {true, true, false, true, true, true, false};
    for (size_t i = 0; i < abRed.size(); ++i)
    {
        S3DBillboardDraw draw = MakeSoldier(0.0f, abRed[i] ? 1.0f : 0.0f, abRed[i] ? 0.0f : 1.0f, false);
        draw.vPosition.x = -450.0f + 150.0f * static_cast<float>(i);
        draw.surface.nTextureId = WHITE_TEXTURE_ID;
        if (i == 4)
            draw.nRotationAxes = 2 | 4;
        draw.bMirrored = i == 6;
        scene.m_Source.m_aDraws.push_back(draw);
    }
    ASSERT_EQ(m_pGL->Render(&scene), S_OK);
    ASSERT_EQ(m_pGL->Present(), S_OK);
    const std::vector<BYTE> aFrame = ReadFrame();
    // The colours met along the middle row, one entry per soldier (black between them).
    const size_t nRow = static_cast<size_t>(SCREEN_HEIGHT / 2) * SCREEN_WIDTH * 3;
    std::vector<bool> abSeen;
    char cLast = 'k';
    for (int32_t x = 0; x < SCREEN_WIDTH; ++x)
    {
        const int r = aFrame[nRow + 3 * x], g = aFrame[nRow + 3 * x + 1];
        const char c = r > g + 40 ? 'r' : (g > r + 40 ? 'g' : 'k');
        if (c != 'k' && c != cLast)
            abSeen.push_back(c == 'r');
        cLast = c;
    }
    EXPECT_EQ(abSeen, abRed);
    SaveFrame(aFrame, "display_batched_run_materials.png");
    m_pGL->DeleteTexture(WHITE_TEXTURE_ID, 0);
}

// A mesh that keeps its own device buffers is drawn from them: the cube of the engine's own mesh
// class, its buffers made on the device, covers the same pixels as the OpenGL renderer draws from
// the mesh's arrays. The draw data handed to the device lacks the face arrays, so only the
// buffers can draw it; without buffers the same draw data draws nothing.
TEST_F(DisplayCompareTest, AMeshIsDrawnFromItsOwnDeviceBuffers)
{
    CMyDXMesh cube;
    cube.SetFrameCount(1);
    auto pFrame = std::make_unique<CFrameData>(8, 8);
    for (int32_t i = 0; i < 8; ++i)
    {
        CVector3f v(i & 1 ? 60.0f : -60.0f, i & 2 ? 60.0f : -60.0f, i & 4 ? 60.0f : -60.0f);
        pFrame->m_aVertices[i] = v;
        pFrame->m_aNormals[i] = CVector3f(v.x / 104.0f, v.y / 104.0f, v.z / 104.0f);
    }
    cube.m_apFrames[0] = std::move(pFrame);
    const int32_t anQuads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& q : anQuads)
        for (const std::array<int32_t, 3>& triangle :
             {std::array<int32_t, 3>{q[0], q[1], q[2]}, std::array<int32_t, 3>{q[0], q[2], q[3]}})
        {
            CFace face;
            for (int c = 0; c < 3; ++c)
                face.m_anVertex[c] = face.m_anNormal[c] = face.m_anTexCoord[c] = triangle[c];
            cube.m_aFaces.push_back(face);
        }
    cube.m_nFaceCount = static_cast<int32_t>(cube.m_aFaces.size());
    cube.m_nVertexCount = cube.m_nNormalCount = 8;
    cube.SetTexCoordCount(8);
    cube.SetSingleGroupAndMaterial();
    ASSERT_EQ(cube.CreateBuffers(m_pDX->m_pDevice), D3D_OK);

    S3DMeshDraw draw;
    const CFrameData& frame = *cube.m_apFrames[0];
    draw.pVertices = draw.pPrevVertices = frame.m_aVertices.data();
    draw.pNormals = draw.pPrevNormals = frame.m_aNormals.data();
    draw.nVertexCount = draw.nNormalCount = 8;
    draw.vMin = CVector3f(-60.0f, -60.0f, -60.0f);
    draw.vMax = CVector3f(60.0f, 60.0f, 60.0f);
    draw.qRotation.SetFromAxisAngle(0.6f, CVector3f(0.0f, 1.0f, 0.0f));
    draw.nFaceCount = cube.m_nFaceCount;
    draw.nIndexStride = static_cast<int32_t>(sizeof(CFace) / sizeof(int32_t));
    draw.pVertexIndex = cube.m_aFaces[0].m_anVertex;
    draw.pNormalIndex = cube.m_aFaces[0].m_anNormal;
    draw.pTexCoordIndex = cube.m_aFaces[0].m_anTexCoord;
    S3DFaceGroup group;
    const float afColour[4] = {0.2f, 0.4f, 0.95f, 1.0f};
    std::copy(afColour, afColour + 4, group.surface.afDiffuse);
    std::copy(afColour, afColour + 4, group.surface.afAmbient);
    std::copy(afColour, afColour + 4, group.surface.afColour);
    group.pFaces = cube.m_aGroups[0].m_anFaces.data();
    group.nFaces = static_cast<int32_t>(cube.m_aGroups[0].m_anFaces.size());
    draw.groups = {group};

    SMesh holder;
    holder.draw = draw;
    C3DTestScene scene;
    S3DView& view = scene.m_Source.m_View;
    view.vEye = CVector3f(0.0f, 250.0f, 500.0f);
    view.vTarget = CVector3f(0.0f, 0.0f, 0.0f);
    view.nFogMode = -1;
    view.abLightColour[0] = view.abLightColour[1] = view.abLightColour[2] = 255;
    view.vLightDirection = CVector3f(0.0f, 1.0f, 0.0f);
    scene.m_Source.m_apMeshes = {&holder};
    UseGL();
    ASSERT_TRUE(m_pGL->Begin3D());
    ASSERT_EQ(m_pGL->Render(&scene), S_OK);
    ASSERT_EQ(m_pGL->Present(), S_OK);
    std::vector<BYTE> aGL = ReadFrame();

    // The device gets the buffers and no face arrays.
    holder.draw.pVertexIndex = nullptr;
    holder.draw.pDeviceBuffers = &cube;
    CDisplay::s_Tweening = SMeshTweening{};
    ASSERT_EQ(m_pDX->Render(&scene), S_OK);
    ASSERT_EQ(m_pDX->Present(), D3D_OK);
    std::vector<BYTE> aDX = ReadFrame();
    SaveFrame(aGL, "display_buffers_opengl.png");
    SaveFrame(aDX, "display_buffers_direct3d.png");
    size_t nGL = 0, nDX = 0, nOnlyOne = 0;
    for (size_t i = 0; i < aGL.size(); i += 3)
    {
        const bool bGL = aGL[i] != 0 || aGL[i + 1] != 0 || aGL[i + 2] != 0;
        const bool bDX = !(aDX[i] == 255 && aDX[i + 1] == 0 && aDX[i + 2] == 0);
        nGL += bGL;
        nDX += bDX;
        nOnlyOne += bGL != bDX;
    }
    printf("cube pixels: OpenGL %zu, from the buffers %zu, on one side only %zu\n", nGL, nDX, nOnlyOne);
    EXPECT_GT(nGL, 20000u);
    EXPECT_LT(nOnlyOne, nGL / 100 + 20) << "the outlines agree";

    // Without its buffers the same draw data has nothing to draw from.
    cube.ReleaseBuffers();
    ASSERT_EQ(m_pDX->Render(&scene), S_OK);
    std::vector<BYTE> aNone = ReadFrame();
    size_t nNone = 0;
    for (size_t i = 0; i < aNone.size(); i += 3)
        nNone += !(aNone[i] == 255 && aNone[i + 1] == 0 && aNone[i + 2] == 0);
    EXPECT_EQ(nNone, 0u);
}

// A mesh drawn from its device buffers shows each face group in its own surface, as the OpenGL
// renderer does: two quads side by side, the left group red and the right one blue.
TEST_F(DisplayCompareTest, EachFaceGroupOfTheDeviceBuffersKeepsItsSurface)
{
    CMyDXMesh strip;
    strip.SetFrameCount(1);
    auto pFrame = std::make_unique<CFrameData>(6, 1);
    for (int32_t i = 0; i < 6; ++i)
        pFrame->m_aVertices[i] = CVector3f(-200.0f + 200.0f * (i % 3), i < 3 ? -100.0f : 100.0f, 0.0f);
    pFrame->m_aNormals[0] = CVector3f(0.0f, 0.0f, 1.0f);
    strip.m_apFrames[0] = std::move(pFrame);
    for (const std::array<int32_t, 3>& triangle : {std::array<int32_t, 3>{0, 1, 4}, std::array<int32_t, 3>{0, 4, 3},
                                                   std::array<int32_t, 3>{1, 2, 5}, std::array<int32_t, 3>{1, 5, 4}})
    {
        CFace face;
        for (int c = 0; c < 3; ++c)
        {
            face.m_anVertex[c] = face.m_anTexCoord[c] = triangle[c];
            face.m_anNormal[c] = 0;
        }
        strip.m_aFaces.push_back(face);
    }
    strip.m_nFaceCount = 4;
    strip.m_nVertexCount = 6;
    strip.m_nNormalCount = 1;
    strip.SetTexCoordCount(6);
    for (CTexCoord& t : strip.m_aTexCoords)
        t = CTexCoord{0.0f, 0.0f};
    strip.m_aGroups = {CFaceGroup{{0, 1}, 0}, CFaceGroup{{2, 3}, 1}};
    ASSERT_EQ(strip.CreateBuffers(m_pDX->m_pDevice), D3D_OK);
    ASSERT_TRUE(strip.AreNormalsByVertex());

    SMesh holder;
    S3DMeshDraw& draw = holder.draw;
    const CFrameData& frame = *strip.m_apFrames[0];
    draw.pVertices = draw.pPrevVertices = frame.m_aVertices.data();
    draw.pNormals = draw.pPrevNormals = frame.m_aNormals.data();
    draw.nVertexCount = 6;
    draw.nNormalCount = 1;
    draw.vMin = CVector3f(-200.0f, -100.0f, 0.0f);
    draw.vMax = CVector3f(200.0f, 100.0f, 0.0f);
    draw.nFaceCount = 4;
    draw.nIndexStride = static_cast<int32_t>(sizeof(CFace) / sizeof(int32_t));
    draw.pVertexIndex = strip.m_aFaces[0].m_anVertex;
    draw.pNormalIndex = strip.m_aFaces[0].m_anNormal;
    draw.pTexCoordIndex = strip.m_aFaces[0].m_anTexCoord;
    const float afColours[2][4] = {{0.9f, 0.15f, 0.1f, 1.0f}, {0.1f, 0.2f, 0.9f, 1.0f}};
    for (int32_t g = 0; g < 2; ++g)
    {
        S3DFaceGroup group;
        for (float* pColour : {group.surface.afDiffuse, group.surface.afAmbient, group.surface.afColour})
            std::copy(afColours[g], afColours[g] + 4, pColour);
        group.pFaces = strip.m_aGroups[g].m_anFaces.data();
        group.nFaces = 2;
        draw.groups.push_back(group);
    }
    C3DTestScene scene;
    S3DView& view = scene.m_Source.m_View;
    view.vEye = CVector3f(0.0f, 0.0f, 600.0f);
    view.vTarget = CVector3f(0.0f, 0.0f, 0.0f);
    // No haze: both renderers leave fog off.
    view.nFogMode = -1;
    m_pGL->m_bFogEnabled = m_pDX->m_bFogEnabled = false;
    view.abLightColour[0] = view.abLightColour[1] = view.abLightColour[2] = 200;
    view.vLightDirection = CVector3f(0.0f, 0.0f, 1.0f);
    scene.m_Source.m_apMeshes = {&holder};
    UseGL();
    ASSERT_TRUE(m_pGL->Begin3D());
    ASSERT_EQ(m_pGL->Render(&scene), S_OK);
    ASSERT_EQ(m_pGL->Present(), S_OK);
    const std::vector<BYTE> aGL = ReadFrame();

    // Only the buffers can draw it on the device.
    draw.pVertexIndex = nullptr;
    draw.pDeviceBuffers = &strip;
    CDisplay::s_Tweening = SMeshTweening{};
    ASSERT_EQ(m_pDX->Render(&scene), S_OK);
    ASSERT_EQ(m_pDX->Present(), D3D_OK);
    const std::vector<BYTE> aDX = ReadFrame();
    SaveFrame(aGL, "display_groups_opengl.png");
    SaveFrame(aDX, "display_groups_direct3d.png");
    size_t nRed = 0, nBlue = 0, nShared = 0, nClose = 0;
    for (size_t i = 0; i < aGL.size(); i += 3)
    {
        const bool bGL = aGL[i] != 0 || aGL[i + 1] != 0 || aGL[i + 2] != 0;
        const bool bDX = !(aDX[i] == 255 && aDX[i + 1] == 0 && aDX[i + 2] == 0);
        if (!bGL || !bDX)
            continue;
        ++nShared;
        const bool bLeft = (i / 3) % SCREEN_WIDTH < SCREEN_WIDTH / 2;
        nRed += bLeft && aDX[i] > aDX[i + 2] + 60;
        nBlue += !bLeft && aDX[i + 2] > aDX[i] + 60;
        int nDiff = 0;
        for (int c = 0; c < 3; ++c)
            nDiff = std::max(nDiff, std::abs(aGL[i + c] - aDX[i + c]));
        nClose += nDiff <= 3;
    }
    printf("strip pixels %zu: red on the left %zu, blue on the right %zu, within 3: %zu\n", nShared, nRed, nBlue,
           nClose);
    EXPECT_GT(nShared, 20000u);
    EXPECT_GT(nRed, nShared * 4 / 10) << "the left group in its own red";
    EXPECT_GT(nBlue, nShared * 4 / 10) << "the right group in its own blue";
    EXPECT_GE(nClose, nShared * 99 / 100);

    // A frame whose normals the device could not keep (here the mesh counts a vertex more than
    // the frame holds) is drawn from the draw data's arrays, not left out.
    strip.m_nVertexCount = 7;
    ASSERT_EQ(strip.CreateBuffers(m_pDX->m_pDevice), D3D_OK);
    ASSERT_EQ(strip.GetFrameNormalBuffer(0), nullptr);
    draw.pVertexIndex = strip.m_aFaces[0].m_anVertex;
    ASSERT_EQ(m_pDX->Render(&scene), S_OK);
    const std::vector<BYTE> aArrays = ReadFrame();
    size_t nDrawn = 0;
    for (size_t i = 0; i < aArrays.size(); i += 3)
        nDrawn += !(aArrays[i] == 255 && aArrays[i + 1] == 0 && aArrays[i + 2] == 0);
    EXPECT_GT(nDrawn, nShared * 9 / 10);
}
