// A 3-D battle scene drawn in the real window by the OpenGL renderer (the test command gives a
// virtual display with software OpenGL): terrain from an altitude map, the sky box, water, a mesh
// blending two animation frames, billboards and fog. The frame is saved as a picture for a person
// to look at, and a few properties are checked: the sky at the top, ground in the middle, fog
// changing the far colour, and the drawn ground lying where the scene picks it.
#include "engine3d/3DScrollScene.h"
#include "engine3d/AltitudeMap3D.h"
#include "engine3d/BillboardType.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "engine3d/SkyBoxInfo.h"
#include "engine3d/WaterBoxList.h"
#include "foundation/IntList.h"
#include "foundation/ViewProjection.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "support/Display.h"
#include "support/PngWriter.h"
#include "support/TempFolder.h"
#include "ui/DDSprite.h"
#include "ui/GLRenderer.h"
#include "ui/ImageFiles.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace
{
constexpr int32_t WIDTH = 1024;
constexpr int32_t HEIGHT = 768;
constexpr int32_t FIELD_HALF = 2000;
constexpr int32_t GRID = 32;
constexpr int32_t WATER_TEXTURE = 900;
constexpr int32_t BILLBOARD_TEXTURE = 950;
constexpr int32_t MIRROR_TEXTURE = 960;
constexpr int32_t MINIMAP_SIDE = 128;

LRESULT TestWndProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
}

struct SRgb
{
    int r = 0, g = 0, b = 0;
};

// A picture of one colour (0x00RRGGBB), or of two halves side by side.
void FillPicture(CMyImage& image, int32_t w, int32_t h, DWORD dwLeft, DWORD dwRight)
{
    image.Create(h, w, w * 3, IMAGE_FORMAT_B8G8R8);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
        {
            DWORD c = x < w / 2 ? dwLeft : dwRight;
            BYTE* p = image.GetPixels() + y * image.GetPitch() + x * 3;
            p[0] = static_cast<BYTE>(c & 0xFF);
            p[1] = static_cast<BYTE>((c >> 8) & 0xFF);
            p[2] = static_cast<BYTE>((c >> 16) & 0xFF);
        }
}

// A round hill in a 17 x 17 height picture over the field.
void MakeHill(CAltitudeMap3D& map)
{
    CMyImage& image = map.GetImage();
    image.Create(17, 17, 20, IMAGE_FORMAT_P8);
    for (int z = 0; z < 17; ++z)
        for (int x = 0; x < 17; ++x)
        {
            double d = std::hypot(x - 8.0, z - 8.0);
            image.SetIndex(x, z, static_cast<BYTE>(d < 8.0 ? 5.0 * (1.0 + std::cos(d * 3.14159 / 8.0)) : 0.0));
        }
    map.SetExtent(2 * FIELD_HALF, 2 * FIELD_HALF);
}

void SetColour(CMaterial& material, float r, float g, float b)
{
    const float c[4] = {r, g, b, 1.0f};
    std::copy(c, c + 4, material.m_afColour);
    std::copy(c, c + 4, material.m_afAmbient);
    std::copy(c, c + 4, material.m_afDiffuse);
}

void FinishMesh(CMesh* pMesh, int32_t nVertices, int32_t nNormals)
{
    pMesh->m_nFrameCount = static_cast<int32_t>(pMesh->m_apFrames.size());
    pMesh->m_nVertexCount = nVertices;
    pMesh->m_nNormalCount = nNormals;
    pMesh->m_nFaceCount = static_cast<int32_t>(pMesh->m_aFaces.size());
    pMesh->SetSingleGroupAndMaterial();
}

void AddTriangle(CMesh* pMesh, int32_t a, int32_t b, int32_t c, int32_t nNormal)
{
    CFace face;
    face.m_pMesh = pMesh;
    const int32_t corners[3] = {a, b, c};
    for (int i = 0; i < 3; ++i)
    {
        face.m_anVertex[i] = corners[i];
        face.m_anNormal[i] = nNormal;
        face.m_anTexCoord[i] = -1;
    }
    pMesh->m_aFaces.push_back(face);
}

// The ground: a grid over the field with the altitude map's heights, green.
void BuildTerrain(C3DScrollScene& scene, CAltitudeMap3D& map)
{
    CMesh* pMesh = scene.NewMesh(100);
    auto pFrame = std::make_unique<CFrameData>((GRID + 1) * (GRID + 1), 1);
    for (int32_t j = 0; j <= GRID; ++j)
        for (int32_t i = 0; i <= GRID; ++i)
        {
            int32_t x = -FIELD_HALF + 2 * FIELD_HALF * i / GRID, z = -FIELD_HALF + 2 * FIELD_HALF * j / GRID;
            pFrame->m_aVertices[j * (GRID + 1) + i] =
                CVector3f(static_cast<float>(x), map.GetAltitude(CPoint2i(x, z), true), static_cast<float>(z));
        }
    pFrame->m_aNormals[0] = CVector3f(0.0f, 1.0f, 0.0f);
    pFrame->ComputeBounds((GRID + 1) * (GRID + 1));
    pMesh->m_apFrames.push_back(std::move(pFrame));
    for (int32_t j = 0; j < GRID; ++j)
        for (int32_t i = 0; i < GRID; ++i)
        {
            int32_t a = j * (GRID + 1) + i, b = a + 1, c = a + GRID + 2, d = a + GRID + 1;
            // Counter-clockwise seen from above (y up, z towards the viewer).
            AddTriangle(pMesh, a, d, c, 0);
            AddTriangle(pMesh, a, c, b, 0);
        }
    FinishMesh(pMesh, (GRID + 1) * (GRID + 1), 1);
    SetColour(pMesh->m_aMaterials[0], 0.25f, 0.6f, 0.2f);
    CMeshInst* pInst = scene.NewMeshInst(100, 100, true, false);
    pInst->m_bMarked = 1;
}

// A pyramid whose second frame is twice as tall; the instance shows them half blended.
void BuildTweenedMesh(C3DScrollScene& scene, CAltitudeMap3D& map)
{
    CMesh* pMesh = scene.NewMesh(200);
    for (float fTop : {150.0f, 300.0f})
    {
        auto pFrame = std::make_unique<CFrameData>(5, 1);
        const CVector3f v[5] = {{-60, 0, -60}, {60, 0, -60}, {60, 0, 60}, {-60, 0, 60}, {0, fTop, 0}};
        std::copy(v, v + 5, pFrame->m_aVertices.begin());
        pFrame->m_aNormals[0] = CVector3f(0.0f, 0.6f, 0.8f);
        pFrame->ComputeBounds(5);
        pMesh->m_apFrames.push_back(std::move(pFrame));
    }
    AddTriangle(pMesh, 3, 2, 4, 0);
    AddTriangle(pMesh, 2, 1, 4, 0);
    AddTriangle(pMesh, 1, 0, 4, 0);
    AddTriangle(pMesh, 0, 3, 4, 0);
    FinishMesh(pMesh, 5, 1);
    SetColour(pMesh->m_aMaterials[0], 0.8f, 0.1f, 0.1f);
    CMeshInst* pInst = scene.NewMeshInst(200, 200, false, false);
    pInst->m_vPosition = CVector3f(300.0f, map.GetAltitude(CPoint2i(300, 700), true), 700.0f);
    pInst->m_nFrameA = 0;
    pInst->m_nFrameB = 1;
    pInst->m_fBlendWeight = 0.5f;
    pInst->m_material = pMesh->m_aMaterials[0];
}

void BuildWater(C3DScrollScene& scene, CGLRenderer& renderer)
{
    CMyImage picture;
    FillPicture(picture, 8, 8, 0x2050C0, 0x2050C0);
    renderer.CreateTextureFromImage(&picture, WATER_TEXTURE);
    CMesh* pMesh = scene.NewMesh(300);
    pMesh->SetSingleGroupAndMaterial();
    pMesh->SetMaterialTexture(WATER_TEXTURE, 0);
    CMeshInst* pInst = scene.NewMeshInst(300, 300, true, true);
    CWaterBox box;
    box.m_rcArea.Set(-700.0f, 1000.0f, -150.0f, 1500.0f);
    box.m_fHeight = 50.0f;
    scene.BuildWaterQuad(box, pInst);
}

void BuildBillboards(C3DScrollScene& scene, CGLRenderer& renderer, CAltitudeMap3D& map)
{
    CBillboardType* pType = scene.NewBillboardType(1, BILLBOARD_TEXTURE, 0);
    pType->m_nColumns = 2;
    pType->m_aFrameRects = {CRect2i(-40, 0, 40, 160), CRect2i(-40, 0, 40, 160)};
    CRect2f left, right;
    left.Set(0.0f, 1.0f, 0.5f, 0.0f);
    right.Set(0.5f, 1.0f, 1.0f, 0.0f);
    pType->m_aTextureRects = {left, right};
    CMyImage picture;
    FillPicture(picture, 32, 16, 0xF0E020, 0xE020E0);
    C3DScene::CreateCellTextures(*pType, renderer, &picture);
    for (int32_t i = 0; i < 4; ++i)
    {
        CBillboardInst* pInst = scene.NewBillboardInst(10 + i, 1, false);
        ASSERT_NE(pInst, nullptr);
        int32_t x = -500 + 330 * i;
        pInst->m_vPosition = CVector3f(static_cast<float>(x), map.GetAltitude(CPoint2i(x, 500), true), 500.0f);
        pInst->m_nFrameColumn = i % 2;
    }
}

class CTestScene
{
public:
    explicit CTestScene(CGLRenderer& renderer) : scene(&renderer)
    {
        scene.m_rcField = CRect2i(-FIELD_HALF, -FIELD_HALF, FIELD_HALF, FIELD_HALF);
        MakeHill(altitudes);
        BuildTerrain(scene, altitudes);
        CSkyBoxInfo sky;
        scene.BuildSkyBox(sky, 35104, 35104, 33981000, "terrain");
        BuildWater(scene, renderer);
        BuildTweenedMesh(scene, altitudes);
        BuildBillboards(scene, renderer, altitudes);
        scene.m_camera.m_vEye = CVector3f(0.0f, 800.0f, 1900.0f);
        scene.m_camera.m_vLookAt = CVector3f(0.0f, 0.0f, 0.0f);
        scene.m_camera.m_vUp = CVector3f(0.0f, 1.0f, 0.0f);
        scene.m_nFogMode = FOG_MODE_LINEAR;
        scene.m_fFogStart = 1500.0f;
        scene.m_fFogEnd = 4500.0f;
        scene.m_abFogColour[0] = scene.m_abFogColour[1] = scene.m_abFogColour[2] = 200;
    }
    CAltitudeMap3D altitudes;
    C3DScrollScene scene;
};

// The back buffer, bottom row first, as blue, green, red.
std::vector<BYTE> ReadFrame()
{
    std::vector<BYTE> frame(static_cast<size_t>(WIDTH) * HEIGHT * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, WIDTH, HEIGHT, GL_BGR, GL_UNSIGNED_BYTE, frame.data());
    return frame;
}

// The pixel at screen (x, y), y downwards.
SRgb PixelAt(const std::vector<BYTE>& frame, int32_t x, int32_t y)
{
    const BYTE* p = frame.data() + (static_cast<size_t>(HEIGHT - 1 - y) * WIDTH + x) * 3;
    return SRgb{p[2], p[1], p[0]};
}

// Saved as a PNG picture in the folder (the working folder when none is given).
std::string SaveFrame(const std::vector<BYTE>& frame, const char* pName,
                      const std::filesystem::path& folder = std::filesystem::current_path())
{
    std::vector<uint8_t> rgb(frame.size());
    for (int32_t y = 0; y < HEIGHT; ++y)
        for (int32_t x = 0; x < WIDTH; ++x)
        {
            const BYTE* p = frame.data() + (static_cast<size_t>(HEIGHT - 1 - y) * WIDTH + x) * 3;
            uint8_t* q = rgb.data() + (static_cast<size_t>(y) * WIDTH + x) * 3;
            q[0] = p[2];
            q[1] = p[1];
            q[2] = p[0];
        }
    std::string path = (folder / pName).string();
    EXPECT_TRUE(TEST_SavePng(path, rgb.data(), WIDTH, HEIGHT));
    return path;
}
// The screen point of a world point in the scene's view (y downwards).
CPoint2i ProjectInWindow(const C3DScene& scene, const CVector3f& p)
{
    CViewProjection view(45.0, WIDTH, HEIGHT);
    view.SetCamera(scene.m_camera.m_vEye, scene.m_camera.m_vLookAt, scene.m_camera.m_vUp);
    CMatrix4d c = view.GetProjection().Multiply(view.GetView());
    double in[4] = {p.x, p.y, p.z, 1.0}, out[4] = {};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k)
            out[r] += c.At(r, k) * in[k];
    return CPoint2i(static_cast<int32_t>(std::lround((out[0] / out[3] + 1.0) / 2.0 * WIDTH)),
                    static_cast<int32_t>(std::lround(HEIGHT - 1 - (out[1] / out[3] + 1.0) / 2.0 * HEIGHT)));
}

// The pixel of the most green among the 5 x 5 pixels about the point.
SRgb GreenestNear(const std::vector<BYTE>& frame, CPoint2i pt)
{
    SRgb best{255, 0, 255};
    for (int32_t dy = -2; dy <= 2; ++dy)
        for (int32_t dx = -2; dx <= 2; ++dx)
        {
            SRgb c = PixelAt(frame, pt.x + dx, pt.y + dy);
            if (c.g - c.r - c.b > best.g - best.r - best.b)
                best = c;
        }
    return best;
}

// A sheet of one frame, red on its left half and blue on its right, and a billboard showing it
// as it is and one mirrored, side by side in front of the camera.
void BuildMirroredPair(C3DScrollScene& scene, CGLRenderer& renderer, CAltitudeMap3D& map)
{
    CBillboardType* pType = scene.NewBillboardType(2, MIRROR_TEXTURE, 0);
    pType->m_aFrameRects = {CRect2i(-40, 0, 40, 160)};
    CRect2f whole;
    whole.Set(0.0f, 1.0f, 1.0f, 0.0f);
    pType->m_aTextureRects = {whole};
    CMyImage picture;
    FillPicture(picture, 16, 16, 0xE02020, 0x2020E0);
    C3DScene::CreateCellTextures(*pType, renderer, &picture);
    for (int32_t i = 0; i < 2; ++i)
    {
        CBillboardInst* pInst = scene.NewBillboardInst(20 + i, 2, false);
        ASSERT_NE(pInst, nullptr);
        int32_t x = i == 0 ? -250 : 250;
        pInst->m_vPosition = CVector3f(static_cast<float>(x), map.GetAltitude(CPoint2i(x, 900), true), 900.0f);
        pInst->m_bMirrored = static_cast<BYTE>(i);
    }
}

// The screen point of a point of the billboard's own plane, turned against the view as drawn.
CPoint2i ProjectOnBillboard(const C3DScrollScene& scene, const CBillboardInst& inst, float x, float y)
{
    float a = -scene.m_orientation.GetAngle() * 3.14159265f / 180.0f;
    CVector3f p = inst.m_vPosition + CVector3f(x * std::cos(a), y, -x * std::sin(a));
    return ProjectInWindow(scene, p);
}

// A mini-map picture: magenta with a yellow band along its top, so that its turn shows.
void WriteMiniMap(const char* pName)
{
    SBmpLayout bmp;
    bmp.nWidth = MINIMAP_SIDE;
    bmp.nHeight = MINIMAP_SIDE;
    for (int32_t y = 0; y < MINIMAP_SIDE; ++y)
    {
        std::vector<uint8_t> row;
        for (int32_t x = 0; x < MINIMAP_SIDE; ++x)
        {
            bool bBand = y < 16;
            row.insert(row.end(), {static_cast<uint8_t>(bBand ? 0x20 : 0xC0), static_cast<uint8_t>(bBand ? 0xE0 : 0x40),
                                   static_cast<uint8_t>(bBand ? 0xE0 : 0xC0)});
        }
        bmp.rows.push_back(row);
    }
    std::ofstream(pName, std::ios::binary) << MakeBmp(bmp);
}
} // namespace

TEST(Scene3DWindow, DrawsTerrainSkyWaterMeshesBillboardsAndFog)
{
    TEST_NEED_DISPLAY();
    PLAT_ResetMessageQueue();
    CGLRenderer renderer;
    ASSERT_EQ(renderer.CreateAppWindow(nullptr, SW_SHOW, TestWndProc, "Cirn", false), S_OK);
    CIntList depths;
    depths.Add(24);
    ASSERT_EQ(renderer.CreateDisplay(&depths, WIDTH, HEIGHT, false), S_OK);
    ASSERT_TRUE(renderer.Begin3D());
    CTestScene test(renderer);
    C3DScrollScene& scene = test.scene;
    scene.PrepareForRendering();

    renderer.m_bFogEnabled = false;
    ASSERT_EQ(renderer.Render(&scene), S_OK);
    std::vector<BYTE> clear = ReadFrame();
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The drawn ground lies where the scene's own maths un-projects the depth it left.
    float fDepth = 0.0f;
    glReadPixels(WIDTH / 2, HEIGHT / 2, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &fDepth);
    CVector3f ground;
    renderer.ScreenToWorld(ground, CPoint2i(WIDTH / 2, HEIGHT / 2 - 1), fDepth, &scene);
    CPoint2i ptPicked = scene.ScreenToField(CPoint2i(WIDTH / 2, HEIGHT / 2 - 1), false, false, 0);
    EXPECT_NEAR(ground.x, ptPicked.x, 25.0f);
    EXPECT_NEAR(ground.z, ptPicked.y, 25.0f);

    renderer.m_bFogEnabled = true;
    ASSERT_EQ(renderer.Render(&scene), S_OK);
    std::vector<BYTE> fogged = ReadFrame();
    printf("3-D scene without fog: %s\n", SaveFrame(clear, "scene3d_clear.png").c_str());
    printf("3-D scene with fog: %s\n", SaveFrame(fogged, "scene3d_fog.png").c_str());

    // The top of the view shows the sky's blue side.
    SRgb sky = PixelAt(clear, WIDTH / 2, 4);
    EXPECT_GT(sky.b, sky.r + 30) << sky.r << " " << sky.g << " " << sky.b;
    EXPECT_GT(sky.b, 120);
    // The middle shows green ground, not the black of the cleared screen.
    SRgb middle = PixelAt(clear, WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(middle.g, middle.b) << middle.r << " " << middle.g << " " << middle.b;
    EXPECT_GT(middle.g, 40);
    // The far sky turns towards the grey fog; the near ground at the bottom barely changes.
    SRgb farFogged = PixelAt(fogged, WIDTH / 2, 4);
    EXPECT_LT(std::abs(farFogged.r - 200) + std::abs(farFogged.b - 200), std::abs(sky.r - 200) + std::abs(sky.b - 200));
    EXPECT_GT(std::abs(farFogged.r - sky.r) + std::abs(farFogged.b - sky.b), 20);
    renderer.Shutdown();
}

TEST(Scene3DWindow, DrawsMirroredBillboardsTheTurnedMiniMapItsViewConeAndTheDraggedBox)
{
    TEST_NEED_DISPLAY();
    std::filesystem::path output = std::filesystem::current_path();
    CTempFolder folder;
    WriteMiniMap("minimap.bmp");
    PLAT_ResetMessageQueue();
    CGLRenderer renderer;
    ASSERT_EQ(renderer.CreateAppWindow(nullptr, SW_SHOW, TestWndProc, "Cirn", false), S_OK);
    CIntList depths;
    depths.Add(24);
    ASSERT_EQ(renderer.CreateDisplay(&depths, WIDTH, HEIGHT, false), S_OK);
    ASSERT_TRUE(renderer.Begin3D());
    renderer.m_bFogEnabled = false;
    CTestScene test(renderer);
    C3DScrollScene& scene = test.scene;
    BuildMirroredPair(scene, renderer, test.altitudes);
    // The view turned by 45 degrees: the mini map turns with it about its centre, the billboards
    // against it; the camera itself stays where the test put it.
    const CRect2i rcMiniMap(WIDTH - 36 - MINIMAP_SIDE, 40, WIDTH - 36, 40 + MINIMAP_SIDE);
    ASSERT_TRUE(scene.SetMiniMap("minimap.bmp", "", 70, 71, 80, 81, 0, 0, rcMiniMap));
    scene.m_orientation.SetAngle(45.0f);
    scene.UpdateViewMarker();
    scene.SetSelectionRect(100.0f, 500.0f, 300.0f, 650.0f);
    scene.PrepareForRendering();
    ASSERT_EQ(renderer.Render(&scene), S_OK);
    std::vector<BYTE> frame = ReadFrame();
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    printf("3-D scene with its overlay: %s\n", SaveFrame(frame, "scene3d_overlay.png", output).c_str());

    // The plain billboard shows red on its left, the mirrored one blue.
    for (int32_t i = 0; i < 2; ++i)
    {
        const CBillboardInst& inst = *scene.GetBillboardInst(20 + i);
        SRgb left = PixelAt(frame, ProjectOnBillboard(scene, inst, -25.0f, 80.0f).x,
                            ProjectOnBillboard(scene, inst, -25.0f, 80.0f).y);
        SRgb right = PixelAt(frame, ProjectOnBillboard(scene, inst, 25.0f, 80.0f).x,
                             ProjectOnBillboard(scene, inst, 25.0f, 80.0f).y);
        bool bMirrored = i == 1;
        EXPECT_EQ(left.r > left.b + 60, !bMirrored) << "left " << left.r << " " << left.g << " " << left.b;
        EXPECT_EQ(right.b > right.r + 60, !bMirrored) << "right " << right.r << " " << right.g << " " << right.b;
        EXPECT_EQ(left.b > left.r + 60, bMirrored);
        EXPECT_EQ(right.r > right.b + 60, bMirrored);
    }

    // Turned by 45 degrees the square map stands on a corner: its top-right corner (yellow band)
    // rises above the unturned rectangle, and the unturned top-right corner shows the sky.
    CPoint2i centre = rcMiniMap.GetCenter();
    SRgb above = PixelAt(frame, centre.x, centre.y - MINIMAP_SIDE / 2 - 15);
    EXPECT_GT(above.r + above.g, 2 * above.b + 150) << above.r << " " << above.g << " " << above.b;
    SRgb body = PixelAt(frame, centre.x, centre.y + 20);
    EXPECT_GT(body.r, body.g + 80) << body.r << " " << body.g << " " << body.b;
    SRgb corner = PixelAt(frame, centre.x + 58, centre.y - 58);
    EXPECT_GT(corner.b, corner.r + 30) << corner.r << " " << corner.g << " " << corner.b;

    // The cone points up from the camera's place on the turned map, white at its tip.
    CPoint2i apex = scene.m_pViewMarker->m_Polygon.GetPoint(0);
    apex.RotateAround(centre, -45.0, false);
    SRgb tip = PixelAt(frame, apex.x, apex.y - 4);
    EXPECT_GT(tip.r + tip.g + tip.b, 3 * 200) << tip.r << " " << tip.g << " " << tip.b;
    SRgb below = PixelAt(frame, apex.x, apex.y + 4);
    EXPECT_LT(below.r + below.g + below.b, 3 * 200) << "nothing of the cone behind the camera";

    // The dragged box is outlined in green.
    SRgb edge = GreenestNear(frame, CPoint2i(100, 575));
    EXPECT_GT(edge.g, 200);
    EXPECT_LT(edge.r + edge.b, 100);
    renderer.Shutdown();
}

// A fallen soldier lies under the living: nearer the camera than a living one, his billboard never
// hides him, whether the billboards are sorted by the view (and write no depth) or by texture (and
// write depth). The fallen's layer puts him first in either order and keeps him out of the depth.
TEST(Scene3DWindow, AFallenSoldierNearerTheCameraNeverHidesALivingOneBehindHim)
{
    TEST_NEED_DISPLAY();
    PLAT_ResetMessageQueue();
    CGLRenderer renderer;
    ASSERT_EQ(renderer.CreateAppWindow(nullptr, SW_SHOW, TestWndProc, "Cirn", false), S_OK);
    CIntList depths;
    depths.Add(24);
    ASSERT_EQ(renderer.CreateDisplay(&depths, WIDTH, HEIGHT, false), S_OK);
    ASSERT_TRUE(renderer.Begin3D());
    renderer.m_bFogEnabled = false;
    C3DScrollScene scene(&renderer);
    scene.m_rcField = CRect2i(-FIELD_HALF, -FIELD_HALF, FIELD_HALF, FIELD_HALF);
    scene.m_camera.m_vEye = CVector3f(0.0f, 100.0f, 1500.0f);
    scene.m_camera.m_vLookAt = CVector3f(0.0f, 100.0f, 0.0f);
    scene.m_camera.m_vUp = CVector3f(0.0f, 1.0f, 0.0f);
    // Two sheets of one colour each: red for the fallen, green for the living.
    const DWORD adwColour[2] = {0xE02020, 0x20E020};
    for (int32_t k = 0; k < 2; ++k)
    {
        CBillboardType* pType = scene.NewBillboardType(3 + k, MIRROR_TEXTURE + 10 * (k + 1), 0);
        pType->m_aFrameRects = {CRect2i(-100, 0, 100, 200)};
        CRect2f whole;
        whole.Set(0.0f, 1.0f, 1.0f, 0.0f);
        pType->m_aTextureRects = {whole};
        CMyImage picture;
        FillPicture(picture, 16, 16, adwColour[k], adwColour[k]);
        C3DScene::CreateCellTextures(*pType, renderer, &picture);
    }
    // The fallen one is made after the living one, so that no order of making puts him first.
    CBillboardInst* pLiving = scene.NewBillboardInst(31, 4, false);
    CBillboardInst* pFallen = scene.NewBillboardInst(30, 3, false);
    ASSERT_NE(pLiving, nullptr);
    ASSERT_NE(pFallen, nullptr);
    pLiving->m_vPosition = CVector3f(0.0f, 0.0f, 0.0f);
    pFallen->m_vPosition = CVector3f(0.0f, 0.0f, 700.0f);
    pFallen->m_nLayer = -1;
    const CPoint2i middle = ProjectInWindow(scene, CVector3f(0.0f, 100.0f, 0.0f));
    // The fallen one covers the living one's middle on the screen.
    const CPoint2i fallenLow = ProjectInWindow(scene, CVector3f(-100.0f, 0.0f, 700.0f));
    const CPoint2i fallenHigh = ProjectInWindow(scene, CVector3f(100.0f, 200.0f, 700.0f));
    ASSERT_TRUE(middle.x > fallenLow.x && middle.x < fallenHigh.x && middle.y < fallenLow.y && middle.y > fallenHigh.y);
    for (bool bSorted : {true, false})
    {
        renderer.m_bSortBillboardsByView = bSorted;
        scene.PrepareForRendering();
        ASSERT_EQ(renderer.Render(&scene), S_OK);
        const std::vector<BYTE> frame = ReadFrame();
        if (!bSorted)
            SaveFrame(frame, "scene3d_fallen_under_living.png");
        const SRgb seen = PixelAt(frame, middle.x, middle.y);
        EXPECT_GT(seen.g, seen.r + 100) << "sorted " << bSorted << ": " << seen.r << " " << seen.g << " " << seen.b;
        // Beside the living one the fallen one shows.
        const SRgb beside = PixelAt(frame, fallenLow.x + 4, middle.y);
        EXPECT_GT(beside.r, beside.g + 100) << "sorted " << bSorted << ": " << beside.r << " " << beside.g;
    }
    renderer.m_bSortBillboardsByView = true;
    renderer.Shutdown();
}

// The overlay's sprites of two sheets one after another, with a hidden one among them, each show
// their own sheet where they stand (runs of sprites of one sheet are drawn at once), and the hidden
// one shows nothing.
TEST(Scene3DWindow, OverlaySpritesOfTwoSheetsInTurnShowTheirOwnSheets)
{
    TEST_NEED_DISPLAY();
    PLAT_ResetMessageQueue();
    CGLRenderer renderer;
    ASSERT_EQ(renderer.CreateAppWindow(nullptr, SW_SHOW, TestWndProc, "Cirn", false), S_OK);
    CIntList depths;
    depths.Add(24);
    ASSERT_EQ(renderer.CreateDisplay(&depths, WIDTH, HEIGHT, false), S_OK);
    ASSERT_TRUE(renderer.Begin3D());
    CTestScene test(renderer);
    C3DScrollScene& scene = test.scene;
    constexpr int32_t SIDE = 30;
    const DWORD adwColour[2] = {0xE02020, 0x2020E0};
    for (int32_t k = 0; k < 2; ++k)
    {
        auto* pPicture = new CMyImage;
        FillPicture(*pPicture, SIDE, SIDE, adwColour[k], adwColour[k]);
        scene.m_ImageSets.AddTail(new CDDImageSet(501 + k, 1, 1, SIDE, SIDE, false, false, pPicture, nullptr));
    }
    // Red, blue, red, a hidden red, blue, red, red: one depth, so drawn in the order made.
    const int32_t anSheet[7] = {0, 1, 0, 0, 1, 0, 0};
    for (int32_t i = 0; i < 7; ++i)
    {
        CDDSprite* pSprite = scene.NewSprite1(501 + anSheet[i], 600 + i, 100 + 40 * i, 300, 5);
        ASSERT_NE(pSprite, nullptr);
        pSprite->SetVisible(i != 3);
    }
    scene.PrepareForRendering();
    ASSERT_EQ(renderer.Render(&scene), S_OK);
    std::vector<BYTE> frame = ReadFrame();
    printf("overlay sprites of two sheets: %s\n", SaveFrame(frame, "scene3d_sprite_runs.png").c_str());
    for (int32_t i = 0; i < 7; ++i)
    {
        const SRgb c = PixelAt(frame, 100 + 40 * i + SIDE / 2, 300 + SIDE / 2);
        const bool bRed = i != 3 && anSheet[i] == 0, bBlue = anSheet[i] == 1;
        EXPECT_EQ(c.r > 200 && c.g < 60 && c.b < 60, bRed) << i << ": " << c.r << " " << c.g << " " << c.b;
        EXPECT_EQ(c.b > 200 && c.r < 60 && c.g < 60, bBlue) << i << ": " << c.r << " " << c.g << " " << c.b;
    }
    renderer.Shutdown();
}
