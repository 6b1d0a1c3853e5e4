// The battle screen on the Direct3D-like renderer: the program runs the castle assault of the data
// tree with that renderer, so the battle scene gets its device and its meshes (the ground, walls,
// gates, towers, the keep, the camps and the flags) keep their buffers on it. That renderer draws
// the scene's opaque meshes; the OpenGL renderer, in a window of its own, draws the same meshes of
// the same scene, and the two frames must look the same within a small tolerance. Both frames are
// kept under <build>/tests/screens for a person to look at.
#include "BattleWindowTest.h"
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DStructureLooks.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/MeshInst.h"
#include "engine3d/MyDXMesh.h"
#include "platform/Direct3D9.h"
#include "platform/GLContext.h"
#include "platform/Window.h"
#include "ui/Display.h"
#include "ui/GLRenderer.h"
#include "ui/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
LRESULT PlainWndProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
}

// What the Direct3D-like renderer draws of a battle scene, its opaque meshes, handed to any
// renderer: the scene's own view and meshes, no billboards, no overlay.
class CSceneMeshesSource : public C3DPassSource
{
public:
    explicit CSceneMeshesSource(C3DPassSource& scene) : m_Scene(scene) {}
    void Get3DView(S3DView& view) override { m_Scene.Get3DView(view); }
    void DrawMeshes(CRenderer& renderer, CPlane* pPlanes, bool bTransparent) override
    {
        if (!bTransparent)
            m_Scene.DrawMeshes(renderer, pPlanes, false);
    }
    void PrepareBillboards(const CPlane*, bool) override {}
    void DrawBillboards(CRenderer&, COrientation) override {}

private:
    C3DPassSource& m_Scene;
};

class CSceneMeshes : public CScene
{
public:
    explicit CSceneMeshes(C3DPassSource& scene) : m_Source(scene) { m_nSceneType = SCENE_TYPE_3D; }
    C3DPassSource* Get3DPassSource() override { return &m_Source; }

private:
    CSceneMeshesSource m_Source;
};

// How two frames of the same meshes compare: the OpenGL pass clears to black, the device's to
// red; pixels either covers, and of those shared the ones within a few steps of colour.
struct SFrameComparison
{
    size_t nMesh = 0;
    size_t nOnlyOne = 0;
    size_t nClose = 0;
    int nWorst = 0;
};

SFrameComparison Compare(const std::vector<BYTE>& aGL, const std::vector<BYTE>& aDX)
{
    SFrameComparison result;
    for (size_t i = 0; i + 2 < aGL.size() && i + 2 < aDX.size(); i += 3)
    {
        const bool bGL = aGL[i] != 0 || aGL[i + 1] != 0 || aGL[i + 2] != 0;
        const bool bDX = !(aDX[i] == 255 && aDX[i + 1] == 0 && aDX[i + 2] == 0);
        result.nOnlyOne += bGL != bDX;
        if (!bGL || !bDX)
            continue;
        ++result.nMesh;
        int nDiff = 0;
        for (int c = 0; c < 3; ++c)
            nDiff = std::max(nDiff, std::abs(aGL[i + c] - aDX[i + c]));
        result.nClose += nDiff <= 8;
        result.nWorst = std::max(result.nWorst, nDiff);
    }
    return result;
}

size_t Differing(const std::vector<BYTE>& a, const std::vector<BYTE>& b)
{
    size_t n = 0;
    for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
        n += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 30;
    return n;
}

class BattleRenderersWindowTest : public CBattleWindowTest
{
protected:
    void SetUp() override
    {
        TEST_NEED_DISPLAY();
        ASSERT_NO_FATAL_FAILURE(CopyBuiltTree());
        ASSERT_NO_FATAL_FAILURE(OpenGameWindow(true, true));
    }
    void TearDown() override
    {
        if (m_pGL)
            m_pGL->Shutdown();
        m_pGL.reset();
        CBattleWindowTest::TearDown();
    }
    // The sample battle started on the Direct3D-like renderer, its scene on the device, and run
    // some passes.
    void StartBattle(const char* szSample)
    {
        CBattleSetupFile file;
        ASSERT_TRUE(ReadSample(file, szSample));
        TakeHumanPlayer(file);
        ASSERT_GE(GAME_Init(HandOver(file), MODE_BTTL3D), 0);
        ASSERT_NE(Screen(), nullptr);
        ASSERT_NE(Screen()->GetInput(), nullptr) << "the battle did not start";
        ASSERT_EQ(Screen()->GetScrollScene()->m_pDevice, dynamic_cast<CDisplay*>(g_pRenderer)->m_pDevice)
            << "the scene has the device";
        for (int i = 0; i < 20; ++i)
            Pass();
    }
    // Every mesh of the battle's instances is the device's kind, and every one drawn (the hidden
    // ones never are) keeps its buffers and draws from them: the ground, the sky, the structures,
    // the camps and the flags.
    static void ExpectMeshesFromDeviceBuffers(int32_t nAtLeast)
    {
        C3DScrollScene& scene = *Screen()->GetScrollScene();
        int32_t nMeshes = 0, nFromBuffers = 0;
        std::set<const CMesh*> drawn;
        for (const CMeshInst* pInst : scene.m_staticInsts)
            drawn.insert(pInst->m_pMesh);
        for (const CMeshInst* pInst : scene.m_dynamicInsts)
            drawn.insert(pInst->m_pMesh);
        for (const CMesh* pMesh : drawn)
        {
            const auto* pDXMesh = dynamic_cast<const CMyDXMesh*>(pMesh);
            ASSERT_NE(pDXMesh, nullptr) << "mesh " << (pMesh ? pMesh->GetId() : -1) << " has no device buffers";
            if (!pDXMesh->m_bBuffersTried)
                continue;
            ++nMeshes;
            const bool bFromBuffers = pDXMesh->AreBuffersReady() && pDXMesh->AreNormalsByVertex();
            nFromBuffers += bFromBuffers;
            if (!bFromBuffers)
                printf("mesh %d: buffers %d %d %d, normals by vertex %d\n", pDXMesh->GetId(),
                       pDXMesh->m_bIndexBufferReady, pDXMesh->m_bFrameBuffersReady, pDXMesh->m_bTexCoordBufferReady,
                       pDXMesh->AreNormalsByVertex());
        }
        printf("meshes drawn %d, from their device buffers %d\n", nMeshes, nFromBuffers);
        EXPECT_GE(nMeshes, nAtLeast);
        EXPECT_EQ(nFromBuffers, nMeshes);
    }
    // The OpenGL renderer in a window of its own at the game's screen size.
    void OpenOpenGLWindow()
    {
        CIntList depths;
        depths.Add(24);
        m_pGL = std::make_unique<CGLRenderer>();
        ASSERT_EQ(m_pGL->CreateAppWindow(nullptr, SW_SHOW, PlainWndProc, "OpenGL beside", false), S_OK);
        ASSERT_EQ(m_pGL->CreateDisplay(&depths, GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT, false), S_OK);
    }
    // The battle scene as the Direct3D-like renderer draws it, and as the OpenGL renderer draws its
    // opaque meshes; the pictures are kept under the names given.
    void DrawBoth(std::vector<BYTE>& aGL, std::vector<BYTE>& aDX, const std::string& name)
    {
        C3DScrollScene& scene = *Screen()->GetScrollScene();
        CSceneMeshes meshes(scene);
        ASSERT_TRUE(PLAT_MakeCurrent(m_pGL->GetWindow(), m_pGL->m_hRC));
        ASSERT_TRUE(m_pGL->Begin3D());
        ASSERT_EQ(m_pGL->Render(&meshes), S_OK);
        ASSERT_EQ(m_pGL->Present(), S_OK);
        aGL = TEST_ReadBackBufferRgb(GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT);
        // The flags tween by the device's own blend: a known phase on every run.
        CDisplay::s_Tweening = SMeshTweening{};
        ASSERT_EQ(g_pRenderer->Render(&scene), S_OK);
        ASSERT_EQ(g_pRenderer->Present(), D3D_OK);
        aDX = Shot(name + "_direct3d");
        SaveShot(aGL, name + "_opengl");
    }
    static void SaveShot(const std::vector<BYTE>& aFrame, const std::string& name)
    {
        const std::filesystem::path folder = std::filesystem::path(GAME_TEST_SCREENS_DIR);
        EXPECT_TRUE(
            TEST_SavePng((folder / (name + ".png")).string(), aFrame.data(), GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT));
    }
    static void ExpectAlike(const std::vector<BYTE>& aGL, const std::vector<BYTE>& aDX, const char* pWhat)
    {
        const SFrameComparison c = Compare(aGL, aDX);
        printf("%s: mesh pixels %zu, on one side only %zu, within 8: %zu, worst difference %d\n", pWhat, c.nMesh,
               c.nOnlyOne, c.nClose, c.nWorst);
        EXPECT_GT(c.nMesh, static_cast<size_t>(GAME_SCREEN_WIDTH * GAME_SCREEN_HEIGHT / 2)) << pWhat;
        EXPECT_LT(c.nOnlyOne, c.nMesh / 200 + 50) << pWhat << ": the outlines agree";
        EXPECT_GE(c.nClose, c.nMesh * 999 / 1000) << pWhat << ": the colours agree";
    }

    std::unique_ptr<CGLRenderer> m_pGL;
};
} // namespace

TEST_F(BattleRenderersWindowTest, TheCastleAssaultsMeshesLookTheSameOnBothRenderers)
{
    ASSERT_NO_FATAL_FAILURE(StartBattle("castle_assault"));
    C3DScrollScene& scene = *Screen()->GetScrollScene();

    // Over the castle's keep (or a gate), where walls, towers and the keep stand on the ground.
    const CBattlefieldTerrainList& objects = Screen()->GetBattle()->GetBattlefield()->GetTerrainObjects();
    const CTerrain* pMiddle = nullptr;
    for (int32_t i = 0; i < objects.GetCount(); ++i)
        if (const auto* pObject = dynamic_cast<const CTerrain*>(objects.GetAt(i)))
        {
            const BTTL3D::EStructureLook eLook = BTTL3D::GetStructureLook(pObject->m_dwTypeFlags).eLook;
            if (eLook == BTTL3D::LOOK_KEEP || (!pMiddle && eLook == BTTL3D::LOOK_GATE))
                pMiddle = pObject;
        }
    ASSERT_NE(pMiddle, nullptr);
    const CRect2i& rcField = scene.m_rcField;
    scene.CenterViewOn(CPoint2i(rcField.left + pMiddle->GetPosition().x, rcField.top + pMiddle->GetPosition().y));
    Pass();

    ASSERT_NO_FATAL_FAILURE(ExpectMeshesFromDeviceBuffers(6));

    OpenOpenGLWindow();
    ASSERT_TRUE(g_pRenderer->m_bFogEnabled) << "the options' fog is on";
    std::vector<BYTE> aGL, aDX;
    // Without the haze, the whole frame: the sky, the ground and the castle.
    m_pGL->m_bFogEnabled = g_pRenderer->m_bFogEnabled = false;
    ASSERT_NO_FATAL_FAILURE(DrawBoth(aGL, aDX, "renderers_castle_clear"));
    ExpectAlike(aGL, aDX, "the castle without haze");

    // In the haze the sky box's few great faces take the device's fog by each corner's distance
    // (paler all over), where OpenGL fogs each pixel by its depth: the sky is left out of this
    // comparison, the ground and the castle are not.
    m_pGL->m_bFogEnabled = g_pRenderer->m_bFogEnabled = true;
    CMeshInst* pSky = scene.GetMeshInst(CDDModeBattle3D::SKY_MESH_ID);
    ASSERT_NE(pSky, nullptr);
    pSky->m_bVisible = 0;
    ASSERT_NO_FATAL_FAILURE(DrawBoth(aGL, aDX, "renderers_castle"));
    ExpectAlike(aGL, aDX, "the castle in the haze");
    // The device draws no pictures on meshes: the ground keeps its own green, never the white a
    // picture would be lit through.
    size_t nGreen = 0;
    for (size_t i = 0; i + 2 < aDX.size(); i += 3)
        nGreen += aDX[i + 1] > aDX[i] + 40 && aDX[i + 1] > aDX[i + 2] + 40;
    EXPECT_GT(nGreen, aDX.size() / 3 / 3) << "the ground is not green";

    // Closer: the walls fill more of the picture.
    scene.Zoom(8);
    Pass();
    ASSERT_NO_FATAL_FAILURE(DrawBoth(aGL, aDX, "renderers_castle_close"));
    ExpectAlike(aGL, aDX, "the castle from closer");
    pSky->m_bVisible = 1;

    // The ground the device shows is its buffer's: raised there alone, it moves on the screen.
    ASSERT_EQ(g_pRenderer->Render(&scene), S_OK);
    ASSERT_EQ(g_pRenderer->Present(), D3D_OK);
    const std::vector<BYTE> aBefore = TEST_ReadBackBufferRgb(GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT);
    auto* pGround = dynamic_cast<CMyDXMesh*>(scene.GetMeshInst(CDDModeBattle3D::TERRAIN_MESH_ID)->m_pMesh);
    ASSERT_NE(pGround, nullptr);
    IDirect3DVertexBuffer9* pPositions = pGround->GetFrameVertexBuffer(0);
    ASSERT_NE(pPositions, nullptr);
    float* pData = nullptr;
    ASSERT_EQ(pPositions->Lock(0, 0, reinterpret_cast<void**>(&pData), 0), D3D_OK);
    for (UINT i = 1; i < pPositions->GetSize() / sizeof(float); i += 3)
        pData[i] += 400.0f;
    pPositions->Unlock();
    ASSERT_EQ(g_pRenderer->Render(&scene), S_OK);
    ASSERT_EQ(g_pRenderer->Present(), D3D_OK);
    EXPECT_GT(Differing(aBefore, Shot("renderers_castle_ground_raised")), 20000u);
}

// A field battle: the ground's hills and the armies' flags, in the haze as the options have it.
TEST_F(BattleRenderersWindowTest, AFieldBattlesMeshesLookTheSameOnBothRenderers)
{
    ASSERT_NO_FATAL_FAILURE(StartBattle("field_duel"));
    C3DScrollScene& scene = *Screen()->GetScrollScene();
    ASSERT_NO_FATAL_FAILURE(ExpectMeshesFromDeviceBuffers(3));
    OpenOpenGLWindow();
    CMeshInst* pSky = scene.GetMeshInst(CDDModeBattle3D::SKY_MESH_ID);
    ASSERT_NE(pSky, nullptr);
    pSky->m_bVisible = 0;
    std::vector<BYTE> aGL, aDX;
    ASSERT_NO_FATAL_FAILURE(DrawBoth(aGL, aDX, "renderers_field"));
    ExpectAlike(aGL, aDX, "the field in the haze");
    pSky->m_bVisible = 1;
}
