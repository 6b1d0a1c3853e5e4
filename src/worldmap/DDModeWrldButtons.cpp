// The world map's buttons and the left button on the map: the zoom buttons beside the mini-map,
// the end-turn and home buttons right of it, the castle buttons on the status area (the
// management panel, the previous and next castle) and those of the management panel itself. A
// push button takes its pressed look when the button goes down and acts when it comes up over it.
// A click on a castle selects it; the player's own castle opens its management panel.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "platform/VirtualKeys.h"
#include "platform/Window.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
constexpr int32_t BUTTONS_LOOK_NORMAL = 0;
constexpr int32_t LOOK_ROLLOVER = 1;
constexpr int32_t BUTTONS_LOOK_PRESSED = 2;
constexpr int32_t BUTTON_DEPTH = 32667;
constexpr int32_t ZOOM_X = 11;
constexpr int32_t ZOOM_FIRST_Y = 577 + 12;
constexpr int32_t ZOOM_SPACING = 31;
constexpr int32_t ZOOM_FIRST_SET = 2465;
constexpr int32_t ZOOM_FIRST_FILE = 2871;
// The turn row stands right of the mini-map under the two rows of its switches.
const CPoint2i END_TURN_AT(47 + 218, 583 + 3 + 2 * 41);
constexpr int32_t END_TURN_SET = 2451;
constexpr int32_t END_TURN_FILE = 2865;
constexpr int32_t HOME_SET = 2470;
constexpr int32_t HOME_FILE = 10241;
constexpr int32_t SECTION_COVER_SET = 203267;
constexpr const char* SECTION_COVER_PATH = "images\\wrld\\wrld_interface_mini_map_section_cover.bmp";
constexpr float SECTION_COVER_ALPHA = 0.6f;
constexpr int32_t SECTION_COVER_DEPTH = 32717;
constexpr const char* FRAME_PATH = "images\\wrld\\wrld_icon_CityStatusAreaFrame_citymanagement.bmp";

// The castle buttons on the status area and the management panel's buttons: sprite, picture,
// place on their parent, tool tip and caption (null: none).
struct SPanelButton
{
    int32_t nID;
    int32_t nSetID;
    const char* pPath;
    CPoint2i at;
    const char* pToolTip;
    const char* pCaption;
};
const SPanelButton STATUS_AREA_BUTTONS[] = {
    {CDDModeWrld::OPEN_CITY_PANEL_BUTTON, 203350, "images\\wrld\\wrld_btn_CityPanelOpen.bmp", CPoint2i(556, 21),
     "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_OPEN_CITY_PANEL", nullptr},
    {CDDModeWrld::CLOSE_CITY_PANEL_BUTTON, 203351, "images\\wrld\\wrld_btn_CityPanelClose.bmp", CPoint2i(556, 21),
     "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_CLOSE_CITY_PANEL", nullptr},
    {CDDModeWrld::PREVIOUS_CASTLE_BUTTON, 203352, "images\\wrld\\wrld_btn_PrevCastle.bmp", CPoint2i(120, 22),
     "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_PREVIOUS_CASTLE", nullptr},
    {CDDModeWrld::NEXT_CASTLE_BUTTON, 203353, "images\\wrld\\wrld_btn_NextCastle.bmp", CPoint2i(468, 22),
     "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_NEXT_CASTLE", nullptr},
};
// The develop row under the grounds: one button a building kind, then the demolition, each a
// pixel right of the one before.
struct SDevelopButton
{
    const char* pKind;
    const char* pToolTip;
};
const SDevelopButton DEVELOP_BUTTONS[] = {
    {"barrack", "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_CASTLE_DEVELOP_BARRACK"},
    {"blacksmith", "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_CASTLE_DEVELOP_BLACKSMITH"},
    {"research", "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_CASTLE_DEVELOP_RESEARCH"},
    {"farm", "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_CASTLE_DEVELOP_FARM"},
    {"hotel", "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_CASTLE_DEVELOP_HOTEL"},
    {"lumbermill", "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_CASTLE_DEVELOP_LUMBERMILL"},
    {"market", "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_CASTLE_DEVELOP_MARKET"},
    {"stable", "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_CASTLE_DEVELOP_STABLE"},
    {"destroy", "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_CASTLE_DEVELOP_DESTROY"},
};
constexpr int32_t DEVELOP_FIRST_SET = 203230;
const CPoint2i DEVELOP_ROW_AT(33, 372);
const SPanelButton FRAME_BUTTONS[] = {
    {CDDModeWrld::POLICY_AGGRESSIVE_BUTTON, 203354, "images\\wrld\\wrld_btn_CityPolicy.bmp", CPoint2i(100, 400),
     "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_POLICY_AGGRESSIVE", "LOCALTEXT_CITY_MANAGEMENT_POLICY_AGGRESSIVE"},
    {CDDModeWrld::POLICY_DEFENSIVE_BUTTON, 203354, "images\\wrld\\wrld_btn_CityPolicy.bmp", CPoint2i(214, 400),
     "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_POLICY_DEFENSIVE", "LOCALTEXT_CITY_MANAGEMENT_POLICY_DEFENSIVE"},
    {CDDModeWrld::POLICY_MANUAL_BUTTON, 203354, "images\\wrld\\wrld_btn_CityPolicy.bmp", CPoint2i(328, 400),
     "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_POLICY_MANUAL", "LOCALTEXT_CITY_MANAGEMENT_POLICY_MANUAL"},
    {CDDModeWrld::OPEN_ARMY_PANEL_BUTTON, 203316, "images\\wrld\\wrld_btn_CityArmies.bmp", CPoint2i(468, 400),
     "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_RAISE_ARMY", "LOCALTEXT_CITY_MANAGEMENT_RAISE_ARMY_BUTTON"},
};
constexpr int32_t HIGHLIGHT_SET = 203355;
constexpr const char* HIGHLIGHT_PATH = "images\\wrld\\wrld_icon_CityBuildingHighlight.bmp";

constexpr const char* ADVISOR_BUTTON_PATH = "images\\cmn\\advisor_btn.bmp";
constexpr int32_t ADVISOR_BUTTON_SET = 203275;
const CPoint2i ADVISOR_BUTTON_AT(942, 12);
constexpr int32_t ADVISOR_BUTTON_DEPTH = 32666;

// The push buttons in the order the button's release visits them.
constexpr int32_t PUSH_BUTTONS[] = {60227,
                                    60228,
                                    60229,
                                    60230,
                                    60231,
                                    CDDModeWrld::END_TURN_BUTTON,
                                    CDDModeWrld::HOME_BUTTON,
                                    CDDModeWrld::PALACE_BUTTON,
                                    CDDModeWrld::OPEN_CITY_PANEL_BUTTON,
                                    CDDModeWrld::CLOSE_CITY_PANEL_BUTTON,
                                    CDDModeWrld::PREVIOUS_CASTLE_BUTTON,
                                    CDDModeWrld::NEXT_CASTLE_BUTTON,
                                    CDDModeWrld::AUTO_ARMY_BUTTON,
                                    CDDModeWrld::ADVISOR_BUTTON};

// The rows of the status area's castle information, labels and values.
constexpr int32_t CITY_INFO_ROWS[] = {104100, 104101, 104103, 104104, 104106, 104107, 104112, 104113, 104114, 104116,
                                      104117, 104119, 104120, 104125, 104108, 104109, 104110, 104121, 104122, 104123};

// Sprite families a map click knows a castle by, in the order they are tried; the last is the mark
// over the castle (news waiting there, a person who would speak), which opens the castle too.
constexpr int32_t CASTLE_FAMILIES[] = {
    2, 78, 116, 93963, 94001, 94039, 40, 30157, CDDModeWrld::CASTLE_PERSON_MARK_SPRITE_BASE};
constexpr int32_t HIGHEST_CASTLE_ID = 37;

bool IsMapButton(int32_t nID)
{
    return nID == CDDModeWrld::END_TURN_BUTTON || nID == CDDModeWrld::HOME_BUTTON ||
           nID == CDDModeWrld::PALACE_BUTTON ||
           (nID >= CDDModeWrld::FIRST_ZOOM_BUTTON &&
            nID < CDDModeWrld::FIRST_ZOOM_BUTTON + CDDModeWrld::ZOOM_BUTTON_COUNT);
}

void AddToolTip(CScene& scene, CDDSprite* pSprite, const char* pKey)
{
    if (const CTextBlock* pText = pSprite && pKey ? DLG_GetTextTemplate(pKey) : nullptr)
        scene.NewToolTip(pSprite, pText, 28, 744);
}
} // namespace

void CDDModeWrld::CreatePanelButtons()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return;
    for (int32_t i = 0; i < ZOOM_BUTTON_COUNT; ++i)
        if (CDDSprite* pZoom = pScene->NewOverlayImageSprite(FILE_GetFileName(ZOOM_FIRST_FILE + i), ZOOM_FIRST_SET + i,
                                                             FIRST_ZOOM_BUTTON + i, 1, 3, ZOOM_X,
                                                             ZOOM_FIRST_Y + i * ZOOM_SPACING, BUTTON_DEPTH, true))
        {
            constexpr const char* ZOOM_TIPS[] = {
                "LOCALTEXT_STD_TOOLTIP_WRLD_ZOOM_MAX", "LOCALTEXT_STD_TOOLTIP_WRLD_ZOOM_IN",
                "LOCALTEXT_STD_TOOLTIP_WRLD_ZOOM_NORMAL", "LOCALTEXT_STD_TOOLTIP_WRLD_ZOOM_OUT",
                "LOCALTEXT_STD_TOOLTIP_WRLD_ZOOM_MIN"};
            AddToolTip(*pScene, pZoom, ZOOM_TIPS[i]);
        }
    CDDSprite* pEndTurn = pScene->NewOverlayImageSprite(FILE_GetFileName(END_TURN_FILE), END_TURN_SET, END_TURN_BUTTON,
                                                        1, 3, END_TURN_AT.x, END_TURN_AT.y, BUTTON_DEPTH, true);
    AddToolTip(*pScene, pEndTurn, "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_NEXT_TURN");
    const int32_t nHomeX = pEndTurn ? pEndTurn->m_nX + pEndTurn->m_nWidth + 1 : END_TURN_AT.x;
    CDDSprite* pHome = pScene->NewOverlayImageSprite(FILE_GetFileName(HOME_FILE), HOME_SET, HOME_BUTTON, 1, 3, nHomeX,
                                                     END_TURN_AT.y, BUTTON_DEPTH, true);
    AddToolTip(*pScene, pHome, "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_HOME");
    CreatePalaceButton(pHome ? pHome->m_nX + pHome->m_nWidth + 1 : nHomeX, END_TURN_AT.y);
    CDDSprite* pAdvisor =
        pScene->NewOverlayImageSprite(GAME_GetEditionPath(ADVISOR_BUTTON_PATH), ADVISOR_BUTTON_SET, ADVISOR_BUTTON, 1,
                                      3, ADVISOR_BUTTON_AT.x, ADVISOR_BUTTON_AT.y, ADVISOR_BUTTON_DEPTH, true);
    AddToolTip(*pScene, pAdvisor, "LOCALTEXT_STD_TOOLTIP_ADVISOR_BUTTON");
    if (CDDSprite* pCover =
            pScene->NewOverlayImageSprite(GAME_GetEditionPath(SECTION_COVER_PATH), SECTION_COVER_SET,
                                          SECTION_COVER_SPRITE, 1, 1, 0, 577, SECTION_COVER_DEPTH, true))
    {
        pCover->SetTranslucent(true, false);
        pCover->SetAlpha(SECTION_COVER_ALPHA);
        pCover->SetVisible(false);
    }
    ShowCastlePicture(m_pSelectedCastle);
    CDDSprite* pArea = pScene->GetSprite(CITY_STATUS_AREA_SPRITE);
    // The management panel waits below the screen; it rises over the strip under the status area.
    const CDDSprite* pStrip = pScene->GetSprite(MINIMAP_FRAME_SPRITE);
    const int32_t nFrameDepth = (pStrip ? pStrip->m_nDepth : SCROLL_OVERLAY_DEPTH) + 1;
    CDDSprite* pFrame = pScene->NewOverlayImageSprite(GAME_GetEditionPath(FRAME_PATH), CITY_MANAGEMENT_FRAME_SET,
                                                      CITY_MANAGEMENT_FRAME_SPRITE, 1, 1, CITY_PANEL_X,
                                                      CITY_PANEL_CLOSED_Y, nFrameDepth, true);
    auto newButton = [&](CDDSprite* pParent, const SPanelButton& button)
    {
        CDDSprite* pButton =
            pParent ? pScene->NewOverlayImageSetSlaveSprite(pParent, GAME_GetEditionPath(button.pPath), button.nSetID,
                                                            button.nID, 1, 3, button.at.x, button.at.y, 2, true)
                    : nullptr;
        AddToolTip(*pScene, pButton, button.pToolTip);
        if (pButton && button.pCaption)
        {
            AttachLabel(pButton, button.nID, button.pCaption);
            // The caption stands in the middle of the plate's height.
            if (CRenderObj* pCaption = pButton->GetLabel())
                pCaption->m_nY = 2;
        }
        return pButton;
    };
    for (const SPanelButton& button : STATUS_AREA_BUTTONS)
        if (CDDSprite* pButton = newButton(pArea, button))
            pButton->SetVisible(false);
    if (pArea)
        BuildAutoArmyButton(*pArea);
    int32_t nDevelopX = DEVELOP_ROW_AT.x;
    for (int32_t i = 0; i < BUILD_BUTTON_COUNT; ++i)
    {
        const std::string path = std::string("images\\wrld\\wrld_btn_develop_") + DEVELOP_BUTTONS[i].pKind + ".BMP";
        const CDDSprite* pButton =
            newButton(pFrame, {FIRST_BUILD_BUTTON + i, DEVELOP_FIRST_SET + i, path.c_str(),
                               CPoint2i(nDevelopX, DEVELOP_ROW_AT.y), DEVELOP_BUTTONS[i].pToolTip, nullptr});
        nDevelopX += (pButton ? pButton->m_nWidth : 0) + 1;
    }
    for (const SPanelButton& button : FRAME_BUTTONS)
        newButton(pFrame, button);
    if (CDDSprite* pHighlight =
            pFrame ? pScene->NewOverlayImageSetSlaveSprite(pFrame, GAME_GetEditionPath(HIGHLIGHT_PATH), HIGHLIGHT_SET,
                                                           BUILDING_HIGHLIGHT_SPRITE, 1, 1, 400, 213, 1, true)
                   : nullptr)
    {
        pHighlight->m_bNoHitTest = true;
        pHighlight->SetVisible(false);
    }
    BuildCityInfoPanel();
    BuildArmyInfoPanel();
}

void CDDModeWrld::ShowFlipButtons(const CCastle* pCastle)
{
    if (!m_pScene)
        return;
    const bool bOwn = pCastle && pCastle->GetNationID() == GetPlayerNationID();
    const bool bResting = !m_bCityPanelMoving;
    const std::pair<int32_t, bool> shown[] = {
        {OPEN_CITY_PANEL_BUTTON, bOwn && bResting && !m_bCityPanelOpen},
        {CLOSE_CITY_PANEL_BUTTON, bOwn && bResting && m_bCityPanelOpen},
        {AUTO_ARMY_BUTTON, bOwn && bResting && !m_bCityPanelOpen},
        {PREVIOUS_CASTLE_BUTTON, bOwn && bResting},
        {NEXT_CASTLE_BUTTON, bOwn && bResting},
    };
    for (const auto& [nID, bShow] : shown)
        if (CDDSprite* pButton = m_pScene->GetSprite(nID))
            pButton->SetVisible(bShow);
    // The status area's rows tell of the castle chosen: without one they stand empty, and go. The
    // soldier rows of the light and heavy infantry and the archers go with the cavalry's.
    for (const int32_t nRowID : CITY_INFO_ROWS)
        if (CDDSprite* pRow = m_pScene->GetSprite(nRowID))
            pRow->SetVisible(pCastle != nullptr);
}

int32_t CDDModeWrld::FindCastleAtPoint(const CPoint2i& point) const
{
    const CDDSprite* pHit = GetMapSpriteAtPoint(point, false, false, false);
    if (!pHit)
        return -1;
    for (int32_t nBase : CASTLE_FAMILIES)
        if (pHit->m_nID >= nBase && pHit->m_nID - nBase <= HIGHEST_CASTLE_ID)
            return pHit->m_nID - nBase;
    return -1;
}

int32_t CDDModeWrld::HandleLButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    CDDScrollScene* pScene = GetScrollScene();
    const CPoint2i point = DLG_PointOf(lParam);
    if (m_bArmyPanelOpen && HandleArmyPanelPress(point))
        return static_cast<int32_t>(PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam));
    if (m_bCityPanelOpen && !m_bCityPanelMoving && HandleCityPanelClick(point))
        return static_cast<int32_t>(PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam));
    CDDSprite* pHit = pScene->GetSpriteAtPoint(point, false, false, false);
    // The army menu's buttons come before everything else on the panels.
    if (pHit && (pHit->m_dwFlags & RENDER_FLAG_OVERLAY) != 0 && HandleArmyMenuPress(*pHit))
        return static_cast<int32_t>(PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam));
    if (pHit && (pHit->m_dwFlags & RENDER_FLAG_OVERLAY) != 0 && HandleOfficerRowPress(*pHit))
        return static_cast<int32_t>(PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam));
    if (pHit && (pHit->m_dwFlags & RENDER_FLAG_OVERLAY) != 0)
    {
        const int32_t nID = pHit->m_nID;
        if (HandleMiniMapSwitch(nID))
            return static_cast<int32_t>(PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam));
        const bool bPanelResting = !m_bCityPanelMoving && m_pSelectedCastle;
        bool bPress = false;
        if (IsMapButton(nID))
            bPress = IsMapFree() && !pHit->IsTranslucent();
        else if (nID == OPEN_CITY_PANEL_BUTTON)
            bPress = bPanelResting && !m_bCityPanelOpen;
        else if (nID == CLOSE_CITY_PANEL_BUTTON)
            bPress = bPanelResting && m_bCityPanelOpen;
        else if (nID == PREVIOUS_CASTLE_BUTTON || nID == NEXT_CASTLE_BUTTON || nID == ADVISOR_BUTTON ||
                 nID == AUTO_ARMY_BUTTON)
            bPress = true;
        if (bPress)
            pHit->SetCellColumn(BUTTONS_LOOK_PRESSED);
        else if (IsMapFree() && pScene->m_rcMiniMap.Contains(point))
        {
            // A click on the mini-map takes the view there.
            pScene->CenterOnMiniMapPoint(pScene->ScreenToMiniMap(point));
            m_ptViewCenter = pScene->m_rcView.GetCenter();
        }
        return static_cast<int32_t>(PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam));
    }
    // The mini-map's castle dots lie on the mini-map, not on the map: a click on one moves the
    // view there like any click on the mini-map, and gives no order.
    if (pScene->m_rcMiniMap.Contains(point))
    {
        if (IsMapFree())
        {
            pScene->CenterOnMiniMapPoint(pScene->ScreenToMiniMap(point));
            m_ptViewCenter = pScene->m_rcView.GetCenter();
        }
        return static_cast<int32_t>(PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam));
    }
    // An armed move order takes the map click, wherever it lands.
    if (CommitMoveOrder(point))
        return static_cast<int32_t>(PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam));
    if (!IsMapFree())
        return static_cast<int32_t>(PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam));
    const int32_t nCastleID = FindCastleAtPoint(point);
    const int32_t nArmyID = nCastleID >= 0 ? -1 : FindArmyAtPoint(point);
    if (nArmyID >= 0 && m_pCampaignData->m_WorldArmyList.FindByID(nArmyID))
        PickWorldArmy(nArmyID);
    else if (nCastleID >= 0 && m_pCampaignData->FindCastle(nCastleID))
    {
        SelectCastle(nCastleID);
        // The player's own castle opens for him to rule it.
        if (m_pSelectedCastle && m_pSelectedCastle->GetNationID() == GetPlayerNationID())
            OpenCityPanel();
    }
    else
    {
        // The open map puts every selection away.
        SelectWorldArmy(nullptr);
        m_nSelectedCastleID = -1;
        ShowFlipButtons(nullptr);
        ClearCityInfoPanel();
    }
    return static_cast<int32_t>(PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam));
}

int32_t CDDModeWrld::HandleLButtonUp(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    CDDScrollScene* pScene = GetScrollScene();
    const CPoint2i point = DLG_PointOf(lParam);
    HandleArmyPanelRelease(point);
    HandleArmyMenuRelease(point);
    HandleOfficerRowRelease(point);
    for (int32_t nID : PUSH_BUTTONS)
    {
        CDDSprite* pButton = pScene->GetSprite(nID);
        if (!pButton)
            continue;
        const bool bAct = pButton->m_nColumn == BUTTONS_LOOK_PRESSED && pButton->IsVisible() &&
                          pButton->ContainsPoint(point, false, false, false);
        pButton->SetCellColumn(BUTTONS_LOOK_NORMAL);
        if (!bAct)
            continue;
        if (nID >= FIRST_ZOOM_BUTTON && nID < FIRST_ZOOM_BUTTON + ZOOM_BUTTON_COUNT && IsMapFree())
        {
            constexpr double ZOOMS[] = {SCROLL_ZOOM_LARGEST, 0.05, SCROLL_ZOOM_HALFWAY, -0.05, SCROLL_ZOOM_SMALLEST};
            const int32_t k = nID - FIRST_ZOOM_BUTTON;
            if (k == 1 || k == 3)
                pScene->Zoom(ZOOMS[k]);
            else
                pScene->SetZoom(ZOOMS[k]);
        }
        else if (nID == END_TURN_BUTTON && IsMapFree())
            OnEndTurnButton();
        else if (nID == HOME_BUTTON && IsMapFree())
        {
            if (const CCastle* pCapital = m_pCampaignData->GetCastleList().FindCapitalOf(GetPlayerNationID()))
            {
                pScene->CenterOn(pCapital->GetMapPoint());
                m_ptViewCenter = pCapital->GetMapPoint();
                SelectCastle(pCapital->m_nCastleID);
            }
        }
        else if (nID == PALACE_BUTTON && IsMapFree())
            OpenPalace();
        else if (nID == OPEN_CITY_PANEL_BUTTON)
            OpenCityPanel();
        else if (nID == CLOSE_CITY_PANEL_BUTTON)
            CloseCityPanel();
        else if ((nID == PREVIOUS_CASTLE_BUTTON || nID == NEXT_CASTLE_BUTTON) && IsMapFree())
            CycleCastles(nID == NEXT_CASTLE_BUTTON);
        else if (nID == ADVISOR_BUTTON)
            ShowAdvisor();
        else if (nID == AUTO_ARMY_BUTTON)
            RaiseArmyAutomatically();
    }
    return static_cast<int32_t>(PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam));
}

int32_t CDDModeWrld::HandleMouseMove(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    m_bPointerSeen = true;
    const CPoint2i point = DLG_PointOf(lParam);
    // The panels' buttons light up under the pointer while a panel is up.
    if (m_bCityPanelOpen || m_bArmyPanelOpen)
        UpdatePanelButtonFrames(point);
    if (m_bCityPanelOpen && !m_bCityPanelMoving)
        HandleCityPanelMouseMove(point);
    HandleArmyPanelDrag(point);
    // The push buttons light up under the pointer; a pressed one keeps its look until released.
    CDDScrollScene* pScene = GetScrollScene();
    const CDDSprite* pHit = pScene->GetSpriteAtPoint(point, false, false, false);
    for (int32_t nID : PUSH_BUTTONS)
        if (CDDSprite* pButton = pScene->GetSprite(nID); pButton && pButton->m_nColumn != BUTTONS_LOOK_PRESSED)
            pButton->SetCellColumn(pButton == pHit ? LOOK_ROLLOVER : BUTTONS_LOOK_NORMAL);
    // The castle under the pointer is ringed in its standing's colour.
    const int32_t nHoverBefore = m_nHoverCastleID;
    m_nHoverCastleID = pHit && (pHit->m_dwFlags & RENDER_FLAG_OVERLAY) == 0 ? FindCastleAtPoint(point) : -1;
    if (m_nHoverCastleID != nHoverBefore)
        UpdateArmiesOfCastles(nHoverBefore, m_nHoverCastleID);
    // Over the map, an armed move order shows the route to where the pointer is.
    if (!pHit || (pHit->m_dwFlags & RENDER_FLAG_OVERLAY) == 0)
        PreviewMoveOrder(point);
    return static_cast<int32_t>(PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam));
}

void CDDModeWrld::OnEndTurnButton()
{
    // The button ends the turn exactly as the Enter key does.
    SpecificHandleMessage(nullptr, WM_KEYDOWN, VK_RETURN, 0);
}
