#include "battle/DDModeBattle3D.h"

#include "army/Army.h"
#include "battle/BattleLockstep.h"
#include "battle/DDModeBattle3DNetworkStart.h"
#include "battle/DDModeBattle3DPeerLink.h"

#include "battle/BattleSoundView.h"
#include "battle/DDModeBattle3DEffectView.h"
#include "battle/DDModeBattle3DInput.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "campaign/CampaignData.h"
#include "divisions/AfbtInfo.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/BillboardType.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "foundation/ColorConversionDB.h"
#include "foundation/Edition.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "foundation/SysTimer.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "platform/VirtualKeys.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/NationColorName.h"
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"
#include "shell/TestRunSettings.h"
#include "ui/DDDialog.h"
#include "ui/GLRenderer.h"
#include "ui/MyImage.h"
#include "ui/Renderer.h"
#include "ui/TextBlock.h"
#include "units/Unit.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace
{
constexpr const char* COLOUR_TABLE_PATH = "data\\cmn\\cmn_data_PurpleToAll18.cdb";
// The ground's colour where the battle map gives no texture.
constexpr float GROUND_RGB[3] = {0.42f, 0.62f, 0.28f};
// The zoom level the battle opens at: the camera low enough to tell the soldiers apart.
constexpr int32_t START_ZOOM = 70;
// The soldiers are drawn larger than their cells, so that a player tells them apart from afar.
constexpr float UNIT_SCALE = 1.5f;
// A unit's billboard stands this high over its place.
constexpr float UNIT_LIFT = 4.0f;
// A fallen unit fades to this alpha, by this factor per pass.
constexpr float FADE_FLOOR = 0.2f;
constexpr float FADE_FACTOR = 0.97f;
// The field's edge within which a unit is still drawn.
constexpr int32_t FIELD_MARGIN = 10;
constexpr float FOG_START = 8000.0f;
constexpr float FOG_END = 40000.0f;
constexpr int32_t SKY_SIZE_MULTIPLE = 8;
// The ground's picture where the battle map names none, repeated every this many world units.
constexpr const char* DEFAULT_GROUND_TEXTURE = "terrain\\bttl_tex_DefaultGround.bmp";
constexpr float GROUND_TEXTURE_SPAN = 2048.0f;
constexpr int32_t GROUND_TEXTURE_ID = 32478000;
constexpr int32_t SKY_BOTTOM_FACE = 1;
// The sky's faces where the battle map names none (top, bottom, north, east, south, west).
constexpr const char* DEFAULT_SKY_FACES[CSkyBoxInfo::FACE_COUNT] = {
    "bttl_sky_DefaultTop.bmp",  "bttl_sky_DefaultBottom.bmp", "bttl_sky_DefaultNorth.bmp",
    "bttl_sky_DefaultEast.bmp", "bttl_sky_DefaultSouth.bmp",  "bttl_sky_DefaultWest.bmp"};
} // namespace

CDDModeBattle3D::CDDModeBattle3D(CDDInterModeData* pRecord)
{
    SetModeType(MODE_BTTL3D);
    m_EffectPools.Clear((g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) != 0);
    if (pRecord)
    {
        CDDInterModeDataObj* pData = pRecord->TakeData();
        if (auto* pSetup = dynamic_cast<CBattleInfo*>(pData))
        {
            m_pSetup.reset(pSetup);
            if (pSetup->m_pCampaignData)
                pSetup->m_pCampaignData->NoteBattleScreenBuilt();
        }
        else if (auto* pNetStart = dynamic_cast<CNetBattleStartInfo*>(pData))
            m_pNetworkStart =
                std::make_unique<CDDModeBattle3DNetworkStart>(std::unique_ptr<CNetBattleStartInfo>(pNetStart));
        else
            delete pData;
        delete pRecord;
    }
    if (g_pOptionsInfo)
        m_dwStepInterval = static_cast<DWORD>(std::max(1, g_pOptionsInfo->m_nStepInterval));
}

CDDModeBattle3D::~CDDModeBattle3D()
{
    Release();
    LeaveBattleDisplay();
}

void CDDModeBattle3D::Release()
{
    // The battle's textures and recorded geometry go with it (a looping playback would pile them
    // up battle after battle); the next screen makes its own again.
    if (g_pRenderer && m_pScene)
        g_pRenderer->DeleteAllTextures(true);
    if (auto* pGL = dynamic_cast<CGLRenderer*>(g_pRenderer); pGL && m_pScene)
        pGL->ResetState();
    StopPassTimer();
    m_pInput.reset();
    m_pPicker.reset();
    m_pInputHost.reset();
    m_pEffectView.reset();
    // The scene owns the open dialog; without a scene the dialog is the screen's to free.
    if (m_pScene)
        delete m_pScene;
    else
        delete m_pDialog;
    m_pScene = nullptr;
    m_pDialog = nullptr;
    m_bDialogOpen = 0;
    m_p3DScene = nullptr;
    m_pClockText = nullptr;
    m_pDestMarkerTop = m_pDestMarkerBottom = m_pWindMarkerTop = m_pWindMarkerBottom = nullptr;
    m_pLockstep.reset();
    m_pPeerLink.reset();
    m_pBattle.reset();
    // The sound manager outlives the screen: it keeps no pointer into it.
    if (g_pSoundManager && m_pSoundView)
    {
        g_pSoundManager->SetCamera(nullptr);
        g_pSoundManager->SetShuffleDraw(nullptr);
    }
    m_pSoundView.reset();
    m_pColourTable.reset();
}

void CDDModeBattle3D::FailStart(const char* szWhy)
{
    LOG_Message(200, "CDDModeBattle3D::Init - the battle cannot start: %s\n", szWhy);
    PLAT_MessageBox(nullptr, szWhy, "Battle", MB_OK | MB_ICONERROR);
    if (QuitsAfterBattle())
        PLAT_PostQuitMessage(1);
    SignalModeChange(MODE_MENU);
}

int32_t CDDModeBattle3D::Init()
{
    LOG_Message(25, "Entering CDDModeBattle3D::Init()\n");
    if (m_pNetworkStart && !StartCommandLineNetworkBattle())
        return 0;
    if (!m_pSetup)
    {
        FailStart("no battle set-up was handed over");
        return 0;
    }
    if (!EnterBattleDisplay())
    {
        PLAT_PostQuitMessage(1);
        return E_FAIL;
    }
    CreateScene();
    OpenLoadingDialog();
    m_pBattle = std::make_unique<CBattle>(m_pSetup.get());
    // Before the start: a network battle's start draws as one with remote players.
    StartLockstep();
    if (!m_pBattle->Init())
    {
        FailStart(m_pBattle->GetStartError().c_str());
        return 0;
    }
    ShowLoadingProgress(LOADING_BATTLE_BUILT);
    if (!InitScene())
    {
        FailStart("the battle scene cannot be built");
        return 0;
    }
    ShowLoadingProgress(LOADING_SCENE_BUILT);
    InitImageSets();
    InitSprites();
    // The pools stand full before the structures: the water's waves take their ids from them.
    m_EffectPools.Fill((g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) != 0);
    CreateTerrainObjects();
    InitFlags();
    CreateCamps();
    CreateInput();
    // The player first sees his own army from behind it, not the middle of the field.
    if (m_pBattle->GetLocalArmy())
        SetArmyOverviewView();
    CreateSelectionMarks();
    InitSound();
    CreateMiniMapDots();
    CreateReinforcementMarkers();
    InitEffectLooks();
    ShowLoadingProgress(LOADING_SHEETS_LOADED);
    if (CreateMoraleBalanceBar())
        UpdateMoraleBalanceBar(GetLocalMoraleShare());
    FinishLoading();
    // A network battle shows them once both sides are ready, so that the peer never waits on a
    // player reading them before the start.
    if (!m_pLockstep)
        ShowFirstBattleHelp();
    StartPassTimer();
    m_bStarted = true;
    m_dwLastStepTime = SYS_GetTime();
    // The screens' log keeps level-200 lines only: the start, the hashes and the end are kept.
    LOG_Message(200, "CDDModeBattle3D: the battle starts, replay \"%s\", %d units\n",
                m_pSetup->m_bPlayReplay ? m_pSetup->GetReplayName() : "",
                m_pBattle->GetBattlefield()->GetUnitList().GetCount());
    return 0;
}

void CDDModeBattle3D::CreateScene()
{
    if (m_p3DScene || !g_pRenderer)
        return;
    // The OpenGL renderer draws the 3-D pass from here on; the next screen's 2-D frames leave it.
    if (auto* pGL = dynamic_cast<CGLRenderer*>(g_pRenderer))
        pGL->Begin3D();
    m_p3DScene = new C3DScrollScene(g_pRenderer);
    m_pScene = m_p3DScene;
}

bool CDDModeBattle3D::InitScene()
{
    CBattlefield* pBattlefield = m_pBattle->GetBattlefield();
    if (!pBattlefield || !m_p3DScene)
        return false;
    // The scene's field is centred on the origin (the sky box stands around it): scene points are
    // battlefield points moved by the field's left and top.
    const int32_t nWidth = pBattlefield->GetWidth(), nHeight = pBattlefield->GetHeight();
    m_p3DScene->m_rcField = CRect2i(-nWidth / 2, -nHeight / 2, nWidth - nWidth / 2, nHeight - nHeight / 2);
    m_p3DScene->SetAltitudeMap(&pBattlefield->GetBattlefieldInfo().m_AltitudeMap);
    BuildTerrain();
    BuildSky();
    // A haze towards the horizon, in the sky's colour.
    const CSkyBoxInfo& sky = pBattlefield->GetBattlefieldInfo().m_SkyBoxInfo;
    m_p3DScene->m_nFogMode = FOG_MODE_LINEAR;
    m_p3DScene->m_fFogStart = FOG_START;
    m_p3DScene->m_fFogEnd = FOG_END;
    m_p3DScene->m_abFogColour[0] = sky.GetRed();
    m_p3DScene->m_abFogColour[1] = sky.GetGreen();
    m_p3DScene->m_abFogColour[2] = sky.GetBlue();
    // The sun stands high over the field's back; the view looks down as steeply as it may.
    m_p3DScene->m_vLightDirection = CVector3f(0.3f, 1.0f, 0.4f);
    m_p3DScene->m_fTilt = m_p3DScene->m_fMaxTilt;
    m_p3DScene->SetZoom(START_ZOOM, false);
    m_p3DScene->CenterViewOn(CPoint2i(0, 0));
    m_p3DScene->UpdateCamera();
    InitMiniMap();
    m_pClockText =
        m_p3DScene->NewTextBlockFromText(CLOCK_TEXT_ID, CLOCK_FONT_ID, u"", CPoint2i(MINIMAP_LEFT, CLOCK_TOP));
    UpdateClock();
    if (CTextBlock* pSpeed =
            m_p3DScene->NewTextBlockFromText(SPEED_TEXT_ID, CLOCK_FONT_ID, u"FFx1", CPoint2i(SPEED_LEFT, CLOCK_TOP)))
        pSpeed->SetVisible(false);
    InitWindIndicator();
    InitWeatherIndicator();
    UpdateWindIndicator();
    UpdateWeatherIndicator();
    InitMissionTimer();
    InitEndButton();
    if (CreateDestinationMarkerTop())
        CreateDestinationMarkerBottom();
    InitDivOrderSubmenus();
    if (CreateWindMarkerTop())
        CreateWindMarkerBottom();
    // The colour table; without it the sheets stay purple.
    m_pColourTable = std::make_unique<CColorConversionDB>();
    CFileStream stream;
    if (!stream.Open(GAME_GetEditionPath(COLOUR_TABLE_PATH), "rb") || !m_pColourTable->Read(stream))
        LOG_Message(200, "CDDModeBattle3D: the colour conversion table cannot be read\n");
    return true;
}

void CDDModeBattle3D::SetArmyOverviewView()
{
    const SBattleOverviewView& view = m_pBattle->GetArmyOverviewView();
    if (!m_p3DScene || !view.m_bSet)
        return;
    m_p3DScene->SetViewOrientation(view.m_Facing);
    // At the camera's widest distance and lowest tilt: the army seen from behind, toward the foe.
    // The camera is placed last, for the distance and tilt it then has, so that it looks at the
    // first division.
    m_p3DScene->Zoom(static_cast<int32_t>(m_p3DScene->m_fMaxZoom));
    m_p3DScene->AddTilt(-90.0f);
    m_p3DScene->CenterViewOn(view.m_ptCentre + m_p3DScene->m_rcField.GetTopLeft());
}

void CDDModeBattle3D::CopyMaterialColors(CMaterial* pDest, const CMaterial* pSource)
{
    if (!pDest || !pSource || pDest == pSource)
        return;
    std::copy(pSource->m_afAmbient, pSource->m_afAmbient + 4, pDest->m_afAmbient);
    std::copy(pSource->m_afDiffuse, pSource->m_afDiffuse + 4, pDest->m_afDiffuse);
    std::copy(pSource->m_afSpecular, pSource->m_afSpecular + 4, pDest->m_afSpecular);
    pDest->m_fShininess = pSource->m_fShininess;
    std::copy(pSource->m_afEmission, pSource->m_afEmission + 4, pDest->m_afEmission);
    std::copy(pSource->m_afColour, pSource->m_afColour + 4, pDest->m_afColour);
}

void CDDModeBattle3D::BuildTerrain()
{
    CBattlefield* pBattlefield = m_pBattle->GetBattlefield();
    CAltitudeMap3D& altitudes = pBattlefield->GetBattlefieldInfo().m_AltitudeMap;
    const int32_t nColumns = std::max(1, pBattlefield->GetWidth() / TERRAIN_GRID_STEP);
    const int32_t nRows = std::max(1, pBattlefield->GetHeight() / TERRAIN_GRID_STEP);
    const int32_t nVertices = (nColumns + 1) * (nRows + 1);
    CMesh* pMesh = m_p3DScene->NewMesh(TERRAIN_MESH_ID);
    auto pFrame = std::make_unique<CFrameData>(nVertices, nVertices);
    std::vector<float> heights(static_cast<size_t>(nVertices));
    auto index = [&](int32_t i, int32_t j) { return j * (nColumns + 1) + i; };
    for (int32_t j = 0; j <= nRows; ++j)
        for (int32_t i = 0; i <= nColumns; ++i)
        {
            const int32_t x = pBattlefield->GetWidth() * i / nColumns, z = pBattlefield->GetHeight() * j / nRows;
            // The altitude map takes scene points (from the field's middle).
            const float y =
                altitudes.GetAltitude(CPoint2i(m_p3DScene->m_rcField.left + x, m_p3DScene->m_rcField.top + z), true);
            heights[static_cast<size_t>(index(i, j))] = y;
            pFrame->m_aVertices[static_cast<size_t>(index(i, j))] =
                CVector3f(static_cast<float>(m_p3DScene->m_rcField.left + x), y,
                          static_cast<float>(m_p3DScene->m_rcField.top + z));
        }
    // Normals from the neighbours' heights, so that the light shows the hills.
    for (int32_t j = 0; j <= nRows; ++j)
        for (int32_t i = 0; i <= nColumns; ++i)
        {
            const float dx = heights[static_cast<size_t>(index(std::min(i + 1, nColumns), j))] -
                             heights[static_cast<size_t>(index(std::max(i - 1, 0), j))];
            const float dz = heights[static_cast<size_t>(index(i, std::min(j + 1, nRows)))] -
                             heights[static_cast<size_t>(index(i, std::max(j - 1, 0)))];
            CVector3f normal(-dx, 2.0f * TERRAIN_GRID_STEP, -dz);
            const float len = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
            pFrame->m_aNormals[static_cast<size_t>(index(i, j))] =
                CVector3f(normal.x / len, normal.y / len, normal.z / len);
        }
    pFrame->ComputeBounds(nVertices);
    pMesh->m_apFrames.push_back(std::move(pFrame));
    // The ground's picture repeats across the field.
    pMesh->SetTexCoordCount(nVertices);
    for (int32_t j = 0; j <= nRows; ++j)
        for (int32_t i = 0; i <= nColumns; ++i)
        {
            CTexCoord& t = pMesh->m_aTexCoords[static_cast<size_t>(index(i, j))];
            t.u = static_cast<float>(pBattlefield->GetWidth() * i / nColumns) / GROUND_TEXTURE_SPAN;
            t.v = static_cast<float>(pBattlefield->GetHeight() * j / nRows) / GROUND_TEXTURE_SPAN;
        }
    auto addTriangle = [&](int32_t a, int32_t b, int32_t c)
    {
        CFace face;
        face.m_pMesh = pMesh;
        const int32_t corners[3] = {a, b, c};
        for (int k = 0; k < 3; ++k)
        {
            face.m_anVertex[k] = corners[k];
            face.m_anNormal[k] = corners[k];
            face.m_anTexCoord[k] = corners[k];
        }
        pMesh->m_aFaces.push_back(face);
    };
    for (int32_t j = 0; j < nRows; ++j)
        for (int32_t i = 0; i < nColumns; ++i)
        {
            const int32_t a = index(i, j), b = a + 1, c = index(i + 1, j + 1), d = index(i, j + 1);
            addTriangle(a, d, c);
            addTriangle(a, c, b);
        }
    pMesh->m_nFrameCount = 1;
    pMesh->m_nVertexCount = nVertices;
    pMesh->m_nNormalCount = nVertices;
    pMesh->m_nFaceCount = static_cast<int32_t>(pMesh->m_aFaces.size());
    pMesh->SetSingleGroupAndMaterial();
    CMaterial& material = pMesh->m_aMaterials[0];
    const float colour[4] = {GROUND_RGB[0], GROUND_RGB[1], GROUND_RGB[2], 1.0f};
    std::copy(colour, colour + 4, material.m_afColour);
    std::copy(colour, colour + 4, material.m_afAmbient);
    std::copy(colour, colour + 4, material.m_afDiffuse);
    m_bGroundTextured = LoadGroundTexture();
    if (m_bGroundTextured)
    {
        // The picture carries the ground's colour: the light alone shades it, as the map's first
        // material lights it in the editions that read it (white in the maps of our tree).
        const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        std::copy(white, white + 4, material.m_afColour);
        std::copy(white, white + 4, material.m_afAmbient);
        std::copy(white, white + 4, material.m_afDiffuse);
        if (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES)
            CopyMaterialColors(&material, &pBattlefield->GetBattlefieldInfo().m_aMaterial[0]);
        material.m_nTextureId = GROUND_TEXTURE_ID;
        // The picture repeats: clamped, its edge rows would stretch over the field as streaks.
        material.m_nWrapMode = MATERIAL_WRAP_REPEAT;
    }
    if (CMeshInst* pInst = m_p3DScene->NewMeshInst(TERRAIN_MESH_ID, TERRAIN_MESH_ID, true, false))
        pInst->m_bMarked = 1;
}

bool CDDModeBattle3D::LoadGroundTexture()
{
    // A renderer that draws meshes without their pictures shows the ground in its colour.
    if (!g_pRenderer || !g_pRenderer->DrawsMeshTextures())
        return false;
    // The map's first named texture, else ours; without either the ground keeps its colour.
    const CIntToStrMap& names = m_pBattle->GetBattlefield()->GetBattlefieldInfo().m_TextMap;
    for (const auto& entry : names)
        if (!entry.second.empty())
        {
            const std::string path = std::string(GAME_GetEditionPath("terrain\\")) + entry.second;
            if (g_pRenderer->LoadTexture(FILE_GetPath(path.c_str()).c_str(), GROUND_TEXTURE_ID, 0, nullptr, true))
                return true;
            break;
        }
    const std::string path = GAME_GetEditionPath(DEFAULT_GROUND_TEXTURE);
    return g_pRenderer->LoadTexture(FILE_GetPath(path.c_str()).c_str(), GROUND_TEXTURE_ID, 0, nullptr, true);
}

std::string CDDModeBattle3D::GetMiniMapFileName() const
{
    // The map's own picture, else the default one.
    std::string path = GAME_GetEditionPath(
        (std::string("Images\\bttl\\mapdata\\") + m_pBattle->m_BattleInfo.m_strTerrainName.GetText() + "Minimap.bmp")
            .c_str());
    if (!std::filesystem::exists(FILE_GetPath(path.c_str())))
        path = GAME_GetEditionPath("Images\\bttl\\mapdata\\bttl_data_TerrainDataDefaultMinimap.bmp");
    return path;
}

void CDDModeBattle3D::InitMiniMap()
{
    // Without a picture the battle shows no minimap.
    const std::string path = GetMiniMapFileName();
    m_p3DScene->SetMiniMap(path.c_str(), "", MINIMAP_SET_ID, MINIMAP_FRAME_SET_ID, MINIMAP_SPRITE_ID,
                           MINIMAP_FRAME_SPRITE_ID, 0, 0,
                           CRect2i(MINIMAP_LEFT, MINIMAP_TOP, MINIMAP_LEFT + MINIMAP_SIDE, MINIMAP_TOP + MINIMAP_SIDE));
}

void CDDModeBattle3D::UpdateClock()
{
    if (!m_pClockText)
        return;
    const CDate& clock = m_pBattle->GetBattlefield()->m_BattleClock;
    const std::string text = BTTL3D::GetTimerText(clock.GetHour(), clock.GetMinute());
    m_pClockText->SetText(std::u16string(text.begin(), text.end()));
}

void CDDModeBattle3D::BuildSky()
{
    // The box must hold the camera over every point of the field: a copy of the map's sky box, grown.
    CSkyBoxInfo sky = m_pBattle->GetBattlefield()->GetBattlefieldInfo().m_SkyBoxInfo;
    sky.m_nSizeMultiple = std::max(sky.m_nSizeMultiple, SKY_SIZE_MULTIPLE);
    for (int32_t i = 0; i < CSkyBoxInfo::FACE_COUNT; ++i)
        if (sky.m_aNames[i].GetLength() == 0 && i != SKY_BOTTOM_FACE)
            sky.m_aNames[i] = DEFAULT_SKY_FACES[i];
    CMeshInst* pSky =
        m_p3DScene->BuildSkyBox(sky, SKY_MESH_ID, SKY_MESH_ID, SKY_TEXTURE_BASE, GAME_GetEditionPath("terrain\\"));
    // The view sees the box's bottom beyond the field's edges up to the horizon: it carries the
    // ground's picture, so that the land goes on into the haze instead of a band in the sky's colour.
    if (!pSky || !pSky->m_pMesh || !m_bGroundTextured)
        return;
    std::vector<CMaterial>& materials = pSky->m_pMesh->m_aMaterials;
    if (static_cast<int32_t>(materials.size()) <= SKY_BOTTOM_FACE)
        return;
    CMaterial& bottom = materials[static_cast<size_t>(SKY_BOTTOM_FACE)];
    const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const float none[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    std::copy(white, white + 4, bottom.m_afColour);
    std::copy(white, white + 4, bottom.m_afAmbient);
    std::copy(white, white + 4, bottom.m_afDiffuse);
    std::copy(none, none + 4, bottom.m_afEmission);
    bottom.m_nTextureId = GROUND_TEXTURE_ID;
    bottom.m_nWrapMode = MATERIAL_WRAP_REPEAT;
}

void CDDModeBattle3D::LoadBillboard(int32_t nFileId)
{
    CBillboardDesc desc;
    BTTL3D::GetBillboardDesc(nFileId, desc);
    if (desc.m_nTypeId < 0 || m_p3DScene->GetBillboardType(desc.m_nTypeId) || m_FailedSheets.count(nFileId))
        return;
    const char* szPath = FILE_GetFileName(nFileId);
    CMyImage image;
    if (!szPath || image.LoadBmp(FILE_GetPath(szPath).c_str()) != S_OK)
    {
        // A sheet that cannot be loaded leaves its units out; the battle goes on.
        LOG_Message(200, "CDDModeBattle3D: the unit sheet %d (%s) cannot be loaded\n", nFileId, szPath ? szPath : "");
        m_FailedSheets.insert(nFileId);
        return;
    }
    // A renderer that draws runs of billboards gets the whole sheet as one texture, so that all
    // the soldiers of the sheet make one run.
    const int32_t nTextureMode = g_pRenderer && g_pRenderer->m_bBatchBillboards ? BILLBOARD_ONE_TEXTURE : 0;
    CBillboardType* pType = m_p3DScene->NewBillboardType(desc.m_nTypeId, desc.m_nBaseTextureId, nTextureMode);
    if (!pType)
        return;
    // Our sheets carry no shrink data: their cells are a regular grid.
    pType->LoadGrid(desc.m_nColumns, desc.m_nRows, szPath);
    pType->m_ptPivot = desc.m_ptAnchor;
    if (desc.m_nRecolourColour >= 0 && m_pColourTable)
    {
        const std::string name = std::string("Purple to ") + GAME_GetNationColorName(desc.m_nRecolourColour);
        if (const CColorConversion* pEntry = m_pColourTable->GetEntry(m_pColourTable->FindByName(name.c_str())))
            BTTL3D::RecolourImage(image, *pEntry);
    }
    C3DScene::CreateCellTextures(*pType, *g_pRenderer, &image);
}

int32_t CDDModeBattle3D::GetUnitBillboardFileId(const CUnit& unit) const
{
    const int32_t nArmy = unit.GetArmyNo();
    if (nArmy < 0 || nArmy >= CBattleInfo::ARMY_COUNT)
        return -1;
    const CArmyInfo& info = m_pBattle->m_BattleInfo.m_aArmies[nArmy];
    return BTTL3D::GetUnitBillboardFileId(info.m_eCivilization, info.m_nNationID, info.m_nNationColor,
                                          unit.GetUnitType(), GetCivilization6Side(nArmy));
}

int32_t CDDModeBattle3D::GetUnitBillboardTypeId(const CUnit& unit) const
{
    CBillboardDesc desc;
    BTTL3D::GetBillboardDesc(GetUnitBillboardFileId(unit), desc);
    return desc.m_nTypeId;
}

BTTL3D::ECivilization6Side CDDModeBattle3D::GetCivilization6Side(int32_t nArmy) const
{
    const bool bYarv = (g_dwEditionFlags & EDITION_FLAG_YARV) != 0;
    if (!bYarv && (g_dwEditionFlags & EDITION_FLAG_CIRN) == 0)
        return BTTL3D::CIVILIZATION_6_ANY_SIDE;
    const CBattleInfo& setup = m_pBattle->m_BattleInfo;
    const int32_t nNation = setup.m_aArmies[nArmy].m_nNationID;
    bool bOwn = false;
    if (setup.m_nBattleKind == NETWORK_BATTLE_KIND)
        bOwn = nArmy == m_pBattle->m_nLocalArmyIndex;
    else if (setup.m_pCampaignData)
        bOwn = nNation == setup.m_pCampaignData->m_nPlayerNationID;
    else
        bOwn = bYarv && nNation == 1;
    return bOwn ? BTTL3D::CIVILIZATION_6_OWN : BTTL3D::CIVILIZATION_6_OTHER;
}

void CDDModeBattle3D::InitImageSets()
{
    InitWaterBoxes();
    for (const CBattlefieldTerrain* pEntry : m_pBattle->GetBattlefield()->GetTerrainObjects())
        if (const CTerrain* pObject = CTerrain::From(pEntry); pObject && pObject->IsMapObject())
            LoadTerrainObjectBillboards(*pObject);
    // Every soldier's sheet, once: the soldiers of one sheet share it.
    if (IsUnitModelMode())
        return;
    for (const CBattlefieldUnit* pFieldUnit : m_pBattle->GetBattlefield()->GetUnitList())
        if (const auto* pUnit = dynamic_cast<const CUnit*>(pFieldUnit))
            LoadBillboard(GetUnitBillboardFileId(*pUnit));
}

void CDDModeBattle3D::InitSprites()
{
    CreateTerrainObjBillboards();
    CreateUnitBillboards();
    InitUnitEmotionBillboards();
}

void CDDModeBattle3D::CreateUnitBillboards()
{
    for (const CBattlefieldUnit* pFieldUnit : m_pBattle->GetBattlefield()->GetUnitList())
    {
        const auto* pUnit = dynamic_cast<const CUnit*>(pFieldUnit);
        if (!pUnit)
            continue;
        if (IsUnitModelMode())
        {
            CreateUnitModel(*pUnit);
            continue;
        }
        const int32_t nTypeId = GetUnitBillboardTypeId(*pUnit);
        if (nTypeId < 0 || !m_p3DScene->GetBillboardType(nTypeId))
            continue;
        const int32_t nId = BTTL3D::GetUnitBillboardId(pUnit->GetArmyNo(), pUnit->GetDivisionNo(),
                                                       pUnit->GetBattalionNo(), pUnit->GetUnitNo());
        if (CBillboardInst* pInst = m_p3DScene->NewBillboardInst(nId, nTypeId, false))
        {
            // The sheets carry their own shading: the billboard takes the light whole.
            for (int k = 0; k < 4; ++k)
                pInst->m_material.m_afAmbient[k] = pInst->m_material.m_afDiffuse[k] = pInst->m_material.m_afColour[k] =
                    1.0f;
            pInst->m_bUseColourFactor = 1;
            pInst->m_fScale = UNIT_SCALE;
        }
        UpdateUnitBillboard(*pUnit);
    }
}

void CDDModeBattle3D::UpdateUnitBillboard(const CUnit& unit)
{
    if (m_bSpritesInitialised)
    {
        UpdateUnitModelPass(unit);
        return;
    }
    const int32_t nId =
        BTTL3D::GetUnitBillboardId(unit.GetArmyNo(), unit.GetDivisionNo(), unit.GetBattalionNo(), unit.GetUnitNo());
    CBillboardInst* pInst = m_p3DScene->GetBillboardInst(nId);
    if (!pInst || !pInst->m_pType)
        return;
    if (!IsUnitOnField(unit))
    {
        pInst->m_bVisible = 0;
        return;
    }
    const CRect2i& rcField = m_p3DScene->m_rcField;
    pInst->m_bVisible = 1;
    pInst->m_vPosition = CVector3f(static_cast<float>(rcField.left + unit.GetPositionX()),
                                   static_cast<float>(unit.GetAltitude()) + UNIT_LIFT,
                                   static_cast<float>(rcField.top + unit.GetPositionY()));
    const CBillboardType& type = *pInst->m_pType;
    pInst->m_nFrameColumn = type.m_nColumns > 0 ? std::max(0, unit.GetAnimFrame()) % type.m_nColumns : 0;
    // The facing row: the unit's facing against the view, corrected for where it stands in the view.
    const CPoint2i ptUnit(static_cast<int32_t>(pInst->m_vPosition.x), static_cast<int32_t>(pInst->m_vPosition.z));
    const CPoint2i delta(ptUnit.x - m_p3DScene->m_ptCentre.x, ptUnit.y - m_p3DScene->m_ptCentre.y);
    COrientation toUnit;
    toUnit.SetFromVector(delta);
    const COrientation relative = toUnit - m_p3DScene->GetViewOrientation();
    const int32_t nDistance =
        static_cast<int32_t>(std::floor(std::hypot(static_cast<double>(delta.x), static_cast<double>(delta.y)) + 0.5));
    COrientation facing = unit.GetFacing() - m_p3DScene->GetViewOrientation();
    facing.Rotate(BTTL3D::GetFacingCorrection(relative.GetDirection(16, false), nDistance));
    bool bMirrored = false;
    pInst->m_nFrameRow = BTTL3D::GetFacingRow(type.m_nRows, facing, bMirrored);
    pInst->m_bMirrored = bMirrored ? 1 : 0;
    // A replay shows every unit; a battle of the local player what his army sees.
    pInst->m_afColourFactor[3] = GetShownVisibility(unit);
    if (unit.IsAlive())
        SwitchWallSheet(unit, *pInst);
    if (!unit.IsAlive())
    {
        for (int k = 0; k < 3 && pInst->m_afColourFactor[0] > BTTL3D::DARKEN_FLOOR; ++k)
            pInst->m_afColourFactor[k] = BTTL3D::Darken(pInst->m_afColourFactor[k]);
        if (pInst->m_afColourFactor[3] > FADE_FLOOR)
            pInst->m_afColourFactor[3] *= FADE_FACTOR;
        pInst->m_nLayer = -1;
    }
}

void CDDModeBattle3D::SwitchWallSheet(const CUnit& unit, CBillboardInst& inst)
{
    if ((g_dwEditionFlags & (EDITION_FLAG_CIRN | EDITION_FLAG_DOLV | EDITION_FLAG_YARV)) == 0 ||
        !BTTL3D::HasWallSheet(unit.GetUnitType()) || !inst.m_pType)
        return;
    const int32_t nSheet = inst.m_pType->m_nId + BTTL3D::UNIT_SHEET_FIRST_FILE_ID;
    const CArmy* pLocal = m_pBattle->GetLocalArmy();
    const bool bLocal = pLocal && unit.GetArmyNo() == m_pBattle->m_nLocalArmyIndex && pLocal->m_Player.IsHuman();
    const bool bOnWall = (unit.GetStateFlags() & BTTL3D::WALL_SHEET_STATES) != 0;
    const int32_t nWanted = BTTL3D::GetWallSheet(nSheet, bLocal, unit.IsBattalionLeader() || unit.IsDivisionLeader(),
                                                 bOnWall, GetUnitBillboardFileId(unit));
    if (nWanted == nSheet || nWanted < 0)
        return;
    // Loaded the first time a soldier needs it; without it he keeps his sheet.
    LoadBillboard(nWanted);
    CBillboardDesc desc;
    BTTL3D::GetBillboardDesc(nWanted, desc);
    if (CBillboardType* pType = desc.m_nTypeId >= 0 ? m_p3DScene->GetBillboardType(desc.m_nTypeId) : nullptr)
        inst.m_pType = pType;
}

bool CDDModeBattle3D::IsUnitOnField(const CUnit& unit) const
{
    const CRect2i rc = unit.GetOccupiedRect();
    const CBattlefield* pBattlefield = m_pBattle->GetBattlefield();
    return rc.top >= -FIELD_MARGIN && rc.left >= -FIELD_MARGIN &&
           rc.bottom < pBattlefield->GetHeight() + FIELD_MARGIN && rc.right < pBattlefield->GetWidth() + FIELD_MARGIN;
}

float CDDModeBattle3D::GetShownVisibility(const CUnit& unit) const
{
    // A replay shows every unit; a battle of the local player what his army sees.
    return (m_pBattle->m_nLocalArmyIndex < 0 ? 1.0f : unit.GetVisibility()) * GetNightVisibility(unit);
}

void CDDModeBattle3D::SetStepsPerPass(int32_t nSteps)
{
    m_nStepsPerPass = std::clamp(nSteps, 1, MAX_STEPS_PER_PASS);
    // The player sees how fast he runs the battle while it runs faster than its pace.
    if (CTextBlock* pLabel = m_p3DScene ? m_p3DScene->GetTextBlock(SPEED_TEXT_ID) : nullptr)
    {
        const std::string text = "FFx" + std::to_string(m_nStepsPerPass);
        pLabel->SetText(std::u16string(text.begin(), text.end()));
        pLabel->SetVisible(m_nStepsPerPass > 1);
    }
}

bool CDDModeBattle3D::IsPassDue(DWORD dwNow) const
{
    // The clock wraps: the difference counts.
    if (dwNow - m_dwLastStepTime < m_dwStepInterval)
        return false;
    if (!m_pLockstep || !m_pLockstep->HasRemotePlayers() || m_dwMPMinTickAllowedToProcessNextFrame == 0)
        return true;
    return static_cast<int32_t>(dwNow - m_dwMPMinTickAllowedToProcessNextFrame) >= 0;
}

void CDDModeBattle3D::RunPass(DWORD dwNow)
{
    MeasurePass(dwNow);
    m_dwLastStepTime = dwNow;
    const int32_t nStepsBefore = m_nSteps;
    CBattle::EEndSighting eEnd = CBattle::END_NONE;
    for (int32_t i = 0; i < (m_pLockstep ? 1 : m_nStepsPerPass); ++i)
    {
        // A fast-forwarded playback stops at the recorded battle's last step, not at its pass's.
        if (m_pBattle->IsPlaybackAtEnd() || IsAtTestStepBound())
            break;
        UpdateTimerVars();
        if (!m_pLockstep)
            m_pBattle->ProcessFrame();
        else if (!RunLockstepStep())
            break;
        ProcessEffectLooks();
        ++m_nSteps;
        m_dwBattleClock += CBattle::STEP_MS;
        if (m_nSteps % HASH_LOG_STEPS == 0)
            LOG_Message(200, "CDDModeBattle3D: step %d hash %016llx\n", m_nSteps,
                        static_cast<unsigned long long>(m_pBattle->Hash()));
        // The end is looked for after every step, and a fast-forwarded pass stops at the step that
        // ends the battle or brings its end dialog: the battle ends at the same step at any speed.
        eEnd = m_pBattle->CheckEnd(m_dwBattleClock);
        if (m_pBattle->m_bBattleOver || (m_pBattle->m_bEndDialogShown && eEnd != CBattle::END_NONE))
            break;
    }
    if (m_nSteps == nStepsBefore)
        eEnd = m_pBattle->CheckEnd(m_dwBattleClock);
    if (m_pInput && m_pInput->m_bRandomEventsOn && m_nSteps % CDDModeBattle3DInput::RANDOM_EVENT_STEPS == 0)
        m_pInput->RunRandomEvent();
    EndAtTestStepBound();
    AnnounceWeather();
    UpdateNightSighting();
    CopyCarrierFade();
    if (GAME_GetEdition() == EDITION_JUSK)
        AdvanceAnimationCounters();
    if (m_nSteps % MORALE_BAR_STEPS == 0)
        UpdateMoraleBalanceBar(GetLocalMoraleShare());
    UpdateClock();
    UpdateWindIndicator();
    UpdateWeatherIndicator();
    UpdateMissionTimer();
    UpdateCheckpointMarker();
    for (const CBattlefieldUnit* pFieldUnit : m_pBattle->GetBattlefield()->GetUnitList())
        if (const auto* pUnit = dynamic_cast<const CUnit*>(pFieldUnit))
        {
            UpdateUnitBillboard(*pUnit);
            UpdateUnitEmotion(*pUnit);
            UpdateUnitHighlight(*pUnit);
            UpdateMiniMapDot(*pUnit);
        }
    UpdateDivisionMarkers();
    UpdateReinforcementMarkers();
    HandleWeatherSound();
    if (IsBattleMusicDue())
        StartBattleMusic();
    UpdateTerrainObjMeshInsts();
    UpdateTerrainObjBillboards();
    UpdateFlagMeshInsts();
    UpdateProjectileBillboards();
    UpdateWeatherObjBillboards();
    UpdateEffectLooks();
    UpdateInputView();
    ReportPassCost(dwNow, m_nSteps != nStepsBefore);
    const bool bPlaybackEnded = m_pBattle->IsPlayback() && m_pBattle->SeePlaybackEnd() != CBattle::END_NONE;
    // The end tests show the end dialog; its answer, or the end button, ends the battle.
    if (m_pBattle->m_bEndDialogShown && !m_bEndDialogOpened && eEnd != CBattle::END_NONE)
        OpenEndDialog(eEnd == CBattle::END_VICTORY, m_pBattle->IsObjectiveLost());
    if ((m_pBattle->m_bBattleOver || bPlaybackEnded || eEnd == CBattle::END_SIDE_GONE) && IsReadyToHandOver())
        HandOverAtEnd();
}

int32_t CDDModeBattle3D::GetHandOverMode(bool bPlayback, int32_t nGameFlowValue, int32_t nBattleKind)
{
    if (bPlayback)
        return MODE_MENU;
    if (nGameFlowValue == GAME_FLOW_RETRY && nBattleKind == BATTLE_KIND_RETRIABLE)
        return MODE_TCTC;
    if (nGameFlowValue == GAME_FLOW_TO_MENU)
        return MODE_MENU;
    return MODE_AFBT;
}

int32_t CDDModeBattle3D::GetReachableMode(int32_t nMode)
{
    // A screen the program does not have yet hands the battle back to the main menu.
    if (nMode == MODE_MENU || nMode == MODE_BTTL3D)
        return nMode;
    const char* szClass = GAME_GetModeClassName(nMode);
    return szClass && GAME_IsModeClassRegistered(szClass) ? nMode : MODE_MENU;
}

bool CDDModeBattle3D::IsAtTestStepBound() const
{
    if (m_pLockstep || m_pBattle->IsPlayback())
        return false;
    const int32_t nBound = GAME_GetTestBattleStepBound();
    return nBound > 0 && m_nSteps >= nBound;
}

void CDDModeBattle3D::EndAtTestStepBound()
{
    if (m_pBattle->m_bBattleOver || !IsAtTestStepBound())
        return;
    LOG_Message(200, "CDDModeBattle3D: the test run's bound ends the battle after %d steps\n", m_nSteps);
    EndAtPlayersRequest();
}

void CDDModeBattle3D::HandOverAtEnd()
{
    if (QuitsAfterBattle() && !IsTimeToQuit())
        return;
    LOG_Message(200, "CDDModeBattle3D: the battle ends after %d steps, hash %016llx\n", m_nSteps,
                static_cast<unsigned long long>(m_pBattle->Hash()));
    const CBattleInfo& setup = m_pBattle->m_BattleInfo;
    const int32_t nFlow = setup.m_pCampaignData ? setup.m_pCampaignData->m_nGameFlowValue : 0;
    const int32_t nMode = GetHandOverMode(m_pBattle->IsPlayback(), nFlow, setup.m_nBattleKind);
    // The player's formations are kept only when the battle goes on to its results.
    if (nMode == MODE_AFBT)
        m_pBattle->SaveFormations();
    if (QuitsAfterBattle())
        PLAT_PostQuitMessage(0);
    SignalModeChange(nMode);
}

int32_t CDDModeBattle3D::SpecificAction()
{
    const DWORD dwNow = SYS_GetTime();
    if (m_pInput && !IsModeChangePending())
        m_pInput->OnPass(dwNow);
    if (m_bStarted && !IsModeChangePending() && IsNetworkReady() && IsPassDue(dwNow))
        RunPass(dwNow);
    if (m_bStarted && !IsModeChangePending())
        UpdateChatLines();
    // The end dialog's answer ends the battle between passes too.
    if (m_bStarted && !IsModeChangePending() && m_pBattle->m_bBattleOver && IsReadyToHandOver())
        HandOverAtEnd();
    if (m_bStarted && !IsModeChangePending())
    {
        ServiceDialogQueue();
        // The generals' words: an open one ends after its time, the next due one opens.
        ClosePopupAfterItsTime(dwNow);
        ShowNextPopup();
    }
    return CDDMode::SpecificAction();
}

void CDDModeBattle3D::SignalModeChange(int32_t nMode)
{
    if (!m_bAcceptsModeChange)
        return;
    if (m_pBattle)
    {
        if (m_pBattle->IsRecording())
            m_pBattle->WriteReplay();
        else if (m_pBattle->IsPlayback() && m_pBattle->m_BattleInfo.m_bReplayLoop)
        {
            // A looping playback starts another replay of the folder, whatever was asked.
            if (std::unique_ptr<CBattleInfo> pNext = m_pBattle->PickNextLoopReplay())
            {
                HandOver(pNext.release());
                CDDMode::SignalModeChange(MODE_BTTL3D);
                return;
            }
            nMode = MODE_MENU;
        }
        nMode = GetReachableMode(nMode);
        if (nMode == MODE_AFBT)
            HandOver(m_pBattle->BuildAfbtInfo().release());
        else
            m_pBattle->DeleteBattalionCommanders();
    }
    CDDMode::SignalModeChange(nMode);
}

LRESULT CDDModeBattle3D::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    // The buttons act where they are pressed, as the last mouse move would place them.
    if (nMessage == WM_LBUTTONDOWN || nMessage == WM_LBUTTONUP || nMessage == WM_RBUTTONDOWN ||
        nMessage == WM_RBUTTONUP)
        m_ptMouse = CPoint2i(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    if (nMessage == WM_LBUTTONUP && m_p3DScene && !IsModeChangePending() && ReleaseEndButton(m_ptMouse))
        return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
    // Tab turns the portrait panel between the player's generals and the friendly army's.
    if (nMessage == WM_KEYDOWN && wParam == VK_TAB && m_bStarted && !IsModeChangePending())
        SetPortraitPanelArmy(m_nPortraitPanelArmy == 0 ? 1 : 0);
    if (m_p3DScene && !IsModeChangePending() && HandleChatMessage(nMessage, wParam))
        return 0;
    if (m_pInput && m_p3DScene && !IsModeChangePending())
        m_pInput->HandleMessage(nMessage, wParam, lParam);
    return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

bool CDDModeBattle3D::HandleBattleEscKey()
{
    // A waiting order or the range ring goes first.
    if (m_pInput && m_pInput->HandleEscKey())
        return true;
    // Then the Esc menu, which holds the battle while it is open; without one Esc leaves for the
    // main menu.
    if (m_pDialog)
        return true;
    if (OpenEscMenu(false, false, 1) == 0 && !m_pDialog)
        SignalModeChange(MODE_MENU);
    return true;
}

namespace
{
CDDMode* BuildBattle3D(CDDInterModeData* pRecord)
{
    return new CDDModeBattle3D(pRecord);
}
const SModeClassRegistration s_registration("CDDModeBattle3D", BuildBattle3D);
} // namespace
