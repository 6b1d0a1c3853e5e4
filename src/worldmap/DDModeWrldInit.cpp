// Building the world map: the frame (background, mini-map, info slot), the campaign and its map
// data, the map's image sets and sprites, and the player's first view of his nation.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignRound.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "dialogs/DlgHelp.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "platform/MessageBox.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/ModeNumbers.h"
#include "shell/OptionsFile.h"
#include "shell/OptionsInfo.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/GameFont.h"
#include "ui/MyImage.h"
#include "ui/RenderObjFactory.h"
#include "ui/Renderer.h"
#include "ui/TextBlock.h"

#include <algorithm>

namespace
{
constexpr const char* BACKGROUND_PATH = "images\\wrld\\CampaignLong\\wrld_bkgnd_big.bmp";
constexpr const char* INFO_SLOT_PATH = "images\\wrld\\wrld_icon_infoSlot.BMP";
constexpr const char* COLOR_CONVERSION_PATH = "data\\cmn\\cmn_data_PurpleToAll18.cdb";
const CPoint2i MINIMAP_FRAME_AT(0, 577);
const CPoint2i INFO_SLOT_AT(0, 747);
const CPoint2i INFO_TEXT_OFFSET(50, 5);
const CPoint2i LOADING_TEXT_AT(20, 20);
constexpr int32_t INFO_TEXT_DEPTH = 110;
constexpr int32_t INFO_TEXT_HEIGHT = 20;
constexpr int32_t INFO_TEXT_RIGHT_MARGIN = 8;

// The loading texts' keys: the stage's word after the edition's prefix.
std::string LoadingKey(const char* pStage)
{
    const bool bJusk = GAME_GetEdition() == EDITION_JUSK;
    return std::string(bJusk ? "LOCALTEXT_JUSK_WRLD_LOADING_TXT_" : "LOCALTEXT_STD_WRLD_LOADING_TXT_") + pStage;
}

CPoint2i MiniMapTopLeft()
{
    const bool bBexaAlone = GAME_GetEdition() == EDITION_BEXA;
    return bBexaAlone ? CPoint2i(45, 587) : CPoint2i(47, 583);
}
} // namespace

int32_t CDDModeWrld::Init()
{
    GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true);
    if (!InitFrame())
    {
        LOG_Message(100, "CDDModeWrld::Init - the world map's background %s does not load\n", BACKGROUND_PATH);
        FailToMainMenu("The world map's picture is missing from the game folder.");
        return 0;
    }
    if (!InitData())
    {
        FailToMainMenu("The campaign's map data is missing or damaged; the campaign cannot start.");
        return 0;
    }
    // Back from a battle: its outcome closes the engagement the player fought.
    if (m_WorldInfo.m_nType == CWorldInfo::TYPE_AFTER_BATTLE)
        ApplyBattleResultToCampaign();
    const int32_t nPlayer = GetPlayerNationID();
    m_pSelectedCastle = m_pCampaignData->GetCastleList().FindCapitalOf(nPlayer);
    m_nSelectedCastleID = m_pSelectedCastle ? m_pSelectedCastle->m_nCastleID : -1;
    PlayRandomBattleMusic();
    InitImageSets();
    InitClouds();
    InitSprites();
    CreateGameStatusArea();
    BuildCityStatusArea();
    CreateMiniMapSwitches();
    CreateCitySelectionMarkers();
    // A castle in the sea would be drawn where no army can reach it: the map data is at fault.
    if (!AreAllCastlesOnLand())
        LOG_Message(100, "warning: a castle of the campaign stands on a port or water cell of the map\n");
    if (m_pSelectedCastle)
        m_ptViewCenter = m_pSelectedCastle->GetMapPoint();
    if (CDDSprite* pInfluence = m_pScene->GetSprite(INFLUENCE_AREA_SPRITE))
        pInfluence->SetVisible(false);
    if (m_WorldInfo.m_nType == CWorldInfo::TYPE_NEW_CAMPAIGN)
    {
        QueueFirstVisitHelp();
        GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true);
        m_pCampaignData->BeginNewCampaign();
        // The new campaign's gates and villages are set as it begins: their marks follow.
        CreateGateMarkers();
        CreateVillageMarkers();
        CreateMissingArmySprites();
        if (g_pRenderer)
            g_pRenderer->PopCursor();
        BeginPlayerTurn(true);
    }
    else if (m_WorldInfo.m_nType == CWorldInfo::TYPE_AFTER_BATTLE && m_pCampaignData->GetRound().IsRunning())
        ResumeRoundAfterBattle();
    else
        BeginPlayerTurn(false);
    if (m_pSelectedCastle)
        SelectCastle(m_nSelectedCastleID);
    if (g_pRenderer)
        g_pRenderer->PopCursor();
    GAME_SetCursorStyle(CURSOR_STYLE_POINTER_1, false);
    LOG_Message(200, "CDDModeWrld: the world map opens on nation %d in %d, month %d\n", nPlayer,
                m_pCampaignData->GetCurrentYear(), m_pCampaignData->GetCurrentDate().GetMonth() + 1);
    return 0;
}

bool CDDModeWrld::InitFrame()
{
    auto* pScene = new CDDScrollScene;
    m_pScene = pScene;
    CRect2i rcView(0, 0, 1024, 768);
    int32_t nPitch = 1024 * 4;
    DWORD nFormat = IMAGE_FORMAT_B8G8R8A8;
    if (g_pRenderer)
    {
        rcView = CRect2i(g_pRenderer->m_rcScreen.left, g_pRenderer->m_rcScreen.top, g_pRenderer->m_rcScreen.right,
                         g_pRenderer->m_rcScreen.bottom);
        if (const CMyImage* pBuffer = g_pRenderer->GetImageBuffer())
        {
            nPitch = pBuffer->GetPitch();
            nFormat = pBuffer->GetFormat();
        }
    }
    rcView.bottom -= PANEL_STRIP_HEIGHT;
    m_nBkgndWidth = 0;
    if (!pScene->NewBackground(GAME_GetEditionPath(BACKGROUND_PATH), rcView, nPitch, nFormat))
        return false;
    m_nBkgndWidth = pScene->m_rcField.Width();
    m_nBkgndHeight = pScene->m_rcField.Height();
    const CPoint2i topLeft = MiniMapTopLeft();
    const CPoint2i size = GetMiniMapSize();
    const std::string miniMap = FILE_GetFileName(MINIMAP_FILE);
    const std::string frame = FILE_GetFileName(MINIMAP_FRAME_FILE);
    pScene->SetMiniMap(miniMap.c_str(), frame.c_str(), MINIMAP_SET, MINIMAP_FRAME_SET, MINIMAP_SPRITE,
                       MINIMAP_FRAME_SPRITE, MINIMAP_FRAME_AT.x, MINIMAP_FRAME_AT.y,
                       CRect2i(topLeft.x, topLeft.y, topLeft.x + size.x, topLeft.y + size.y));
    const CDDSprite* pFrame = pScene->GetSprite(MINIMAP_FRAME_SPRITE);
    const int32_t nFrameDepth = pFrame ? pFrame->m_nDepth : SCROLL_OVERLAY_DEPTH;
    const CDDSprite* pSlot =
        pScene->NewOverlayImageSprite(GAME_GetEditionPath(INFO_SLOT_PATH), INFO_SLOT_SET, INFO_SLOT_SPRITE, 1, 1,
                                      INFO_SLOT_AT.x, INFO_SLOT_AT.y, nFrameDepth, true);
    if (CTextBlock* pText = pScene->NewTextBlockFromText(INFO_SLOT_TEXT, 0, u"", INFO_SLOT_AT + INFO_TEXT_OFFSET))
    {
        // The slot lies on the panels' layer, far above the map's depths: the line is drawn
        // just above the slot, not under it, and ends at the slot's right end.
        pText->m_nDepth = (pSlot ? pSlot->m_nDepth : nFrameDepth) + INFO_TEXT_DEPTH;
        pText->m_nWidth = pSlot ? pSlot->m_nWidth - INFO_TEXT_OFFSET.x - INFO_TEXT_RIGHT_MARGIN : 0;
        pText->m_nHeight = INFO_TEXT_HEIGHT;
        // The slot is lower than the line with the taller letters of our font: the line is raised
        // to stand whole inside it, above the screen's bottom edge.
        if (const CGameFont* pFont = pSlot ? UI_GetFont(pText->m_nFontID) : nullptr)
        {
            const int32_t nLineHeight = static_cast<int32_t>(pFont->GetHeight());
            pText->m_nY = std::min(pText->m_nY, pSlot->m_nY + std::max(0, (pSlot->m_nHeight - nLineHeight) / 2));
        }
    }
    return true;
}

bool CDDModeWrld::InitData()
{
    SetLoadingText("CAMPAIGN_DATA");
    ClearStatsFolder();
    CFileStream conversion;
    if (conversion.Open(GAME_GetEditionPath(COLOR_CONVERSION_PATH), "rb"))
    {
        m_ColorConversionDB.Read(conversion);
        conversion.Close();
    }
    m_pCampaignData = m_WorldInfo.GetCampaign();
    bool bFresh = true;
    switch (m_WorldInfo.m_nType)
    {
    case CWorldInfo::TYPE_NEW_CAMPAIGN:
        // A new campaign takes the game's story events; a saved one carries its own.
        LoadEventDatabase();
        if (m_pCampaignData)
            if (CNation* pPlayer = m_pCampaignData->FindNation(m_pCampaignData->m_nPlayerNationID))
                pPlayer->m_bComputerControlled = false;
        break;
    case CWorldInfo::TYPE_AFTER_BATTLE:
    case CWorldInfo::TYPE_CONTINUE:
        bFresh = false;
        break;
    case CWorldInfo::TYPE_LOAD:
        // A saved campaign: read here, the screen's own; its map structures are built fresh.
        m_pCampaignData = ReadSavedCampaign();
        break;
    default:
        break;
    }
    if (!m_pCampaignData)
    {
        LOG_Message(100, "CDDModeWrld::InitData - the world map was entered (type %d) without a campaign\n",
                    m_WorldInfo.m_nType);
        RemoveLoadingText();
        return false;
    }
    m_pCampaignData->VerifyIntegrity();
    m_pCampaignData->SetCampaignInterface(this, false);
    const bool bMapped = !bFresh || m_pCampaignData->InitMapStructures(this);
    SetLoadingText("IMGSP");
    RemoveLoadingText();
    return bMapped;
}

void CDDModeWrld::OnMapLoadStage(const char* pStage)
{
    SetLoadingText(pStage);
}

void CDDModeWrld::OnMapLoadProgress(const char* pText)
{
    CTextBlock* pLoading = m_pScene ? m_pScene->GetTextBlock(LOADING_TEXT) : nullptr;
    if (!pLoading)
        return;
    std::u16string text;
    for (const char* p = pText ? pText : ""; *p; ++p)
        text += static_cast<char16_t>(static_cast<unsigned char>(*p));
    pLoading->SetText(text);
    if (g_pRenderer && g_pCurrentMode == this)
        GAME_DrawScene();
}

void CDDModeWrld::QueueFirstVisitHelp()
{
    if (!g_pOptionsInfo || g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP])
        return;
    m_DialogQueue.push_back(new CDlgHelp(CDlgHelp::HELP_WORLD_MAP, true));
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
    GAME_WriteOptions();
}

void CDDModeWrld::FailToMainMenu(const char* pReason)
{
    m_bInitFailed = true;
    if (g_pRenderer)
        g_pRenderer->PopCursor();
    GAME_SetCursorStyle(CURSOR_STYLE_POINTER_1, false);
    PLAT_MessageBox(nullptr, pReason, "World map", MB_OK | MB_ICONERROR);
    SignalModeChange(MODE_MENU);
}

void CDDModeWrld::SetLoadingText(const char* pStage)
{
    if (!m_pScene)
        return;
    m_pScene->RemoveTextBlock(LOADING_TEXT, true);
    m_pScene->NewTextBlock(LOADING_TEXT, DLG_GetTextTemplate(LoadingKey(pStage).c_str()), LOADING_TEXT_AT);
    // The loading screen shows each stage as it begins.
    if (g_pRenderer && g_pCurrentMode == this)
        GAME_DrawScene();
}

void CDDModeWrld::RemoveLoadingText()
{
    if (m_pScene)
        m_pScene->RemoveTextBlock(LOADING_TEXT, true);
}

void CDDModeWrld::LoadEventDatabase()
{
    if (!m_pCampaignData)
        return;
    // Without its file (or with a broken one) the campaign plays on without story events; the
    // reader says why in the log.
    m_pCampaignData->m_EventDB.Load(GAME_GetEditionPath(CEventDB::FILE_PATH));
}
