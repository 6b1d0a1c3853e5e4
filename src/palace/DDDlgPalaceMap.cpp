// The palace's map panel and the overview's panels. The realm's map is drawn into the palace's
// background; over it each castle shows a flag in its nation's colour and each army an icon, both
// placed by scaling the world point to the panel. Three view buttons choose what the map and the
// person list show: the whole nation, one city, or the armies. The players-information panel sums
// the nation's supplies, cities, generals, soldiers and armies.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "palace/PalaceText.h"
#include "shell/EditionPaths.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* PALACE_CASTLE_FLAG = "images\\wrld\\dlgPalace_icon_CityNationFlagGeneric.bmp";
constexpr const char* PALACE_CASTLE_RING = "images\\wrld\\dlgPalace_icon_CityRing.bmp";
constexpr const char* PALACE_ARMY_ICON = "images\\wrld\\dlgPalace_btn_ArmySmallGeneric.bmp";
constexpr int32_t PALACE_CASTLE_FLAG_SET_BASE = 200549;
constexpr int32_t PALACE_CASTLE_RING_SET = 200548;
constexpr int32_t PALACE_ARMY_ICON_SET_BASE = 201576;
constexpr int32_t PALACE_MAP_SPRITE_DEPTH = 1200;
const CPoint2i PALACE_MAP_SPRITE_OFFSET(8, 8);

struct SPalaceViewButton
{
    int32_t nID;
    int32_t nSetID;
    const char* pPath;
    int32_t y;
    const char* pToolTip;
};
constexpr SPalaceViewButton PALACE_VIEW_BUTTONS[] = {
    {CDDDlgPalace::MAP_VIEW_NATION_BUTTON, 19, "images\\wrld\\dlgPalace_btn_MapViewNation.bmp", 72,
     "LOCALTEXT_PALACE_TOOLTIP_VIEW_NATION"},
    {CDDDlgPalace::MAP_VIEW_CITY_BUTTON, 20, "images\\wrld\\dlgPalace_btn_MapViewCity.bmp", 115,
     "LOCALTEXT_PALACE_TOOLTIP_VIEW_CITY"},
    {CDDDlgPalace::MAP_VIEW_ARMIES_BUTTON, 21, "images\\wrld\\dlgPalace_btn_MapViewArmies.bmp", 158,
     "LOCALTEXT_PALACE_TOOLTIP_VIEW_ARMIES"},
};
constexpr int32_t PALACE_VIEW_BUTTON_X = 912;
constexpr int32_t PALACE_VIEW_BUTTON_DEPTH = 1272;

// The players-information panel: labels and values, one line each, right of the person list.
constexpr const char* PALACE_INFO_LABELS[] = {"LOCALTEXT_PALACE_INFO_SUPPLIES", "LOCALTEXT_PALACE_INFO_CITIES",
                                              "LOCALTEXT_PALACE_INFO_GENERALS", "LOCALTEXT_PALACE_INFO_SOLDIERS",
                                              "LOCALTEXT_PALACE_INFO_ARMIES"};
// The nation's figures run in a strip between the map and the lower panel, two lines of three
// columns (the name first), so that the overview's city table has the panel's right box.
const CPoint2i PALACE_INFO_NAME_AT(40, 346);
const CPoint2i PALACE_INFO_FIRST_LINE_AT(300, 342);
constexpr int32_t PALACE_INFO_COLUMNS = 3;
constexpr int32_t PALACE_INFO_COLUMN_WIDTH = 240;
constexpr int32_t PALACE_INFO_LINE_HEIGHT = 20;
constexpr int32_t PALACE_INFO_VALUE_DX = 120;
constexpr int32_t PALACE_INFO_DEPTH = 20;
} // namespace

CPoint2i CDDDlgPalace::WorldToMapPoint(const CPoint2i& worldPoint) const
{
    return WorldToRectPoint(worldPoint, MAP_RECT);
}

void CDDDlgPalace::InitMapImagesAndSprites()
{
    for (const SPalaceViewButton& view : PALACE_VIEW_BUTTONS)
    {
        CDDImageSet* pSet = NewButtonImageSet(GAME_GetEditionPath(view.pPath), view.nSetID, 3, true);
        CDDRolloverCmdBtn* pButton = NewRolloverCmb(pSet, view.nID, PALACE_VIEW_BUTTON_X, view.y,
                                                    PALACE_VIEW_BUTTON_DEPTH, true, CPoint2i(0, 0));
        if (const CTextBlock* pTip = pButton ? DLG_GetTextTemplate(view.pToolTip) : nullptr)
            NewToolTip(pButton, pTip, 28, 744);
    }
    InitMapOverlayToggles();
    InitTradeRouteOverlay();
    CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return;
    NewRulerMiniPortraits();
    CDDImageSet* pRingSet = NewImageSet(GAME_GetEditionPath(PALACE_CASTLE_RING), PALACE_CASTLE_RING_SET, 1, 1, true);
    for (const CCastle* pCastle : pCampaign->GetCastleList())
    {
        const int32_t c = pCastle->m_nCastleID;
        const int32_t n = pCastle->GetNationID();
        if (n < 0 || c < 0 || c >= OBJECT_RANGE)
            continue;
        const CPoint2i at = WorldToMapPoint(pCastle->GetMapPoint()) - PALACE_MAP_SPRITE_OFFSET;
        CDDImageSet* pFlag =
            NewImageSet(GAME_GetEditionPath(PALACE_CASTLE_FLAG), PALACE_CASTLE_FLAG_SET_BASE + c, 1, 1, true);
        m_pModeWrld->RecolorImageSet(pFlag, m_pModeWrld->GetNationColorIndex(n));
        NewSprite2(pFlag, CASTLE_FLAG_BASE + c, at.x, at.y, PALACE_MAP_SPRITE_DEPTH);
        NewMapGovernorPortrait(*pCastle, at);
        NewMapGovernorMiniPortrait(*pCastle, at);
        if (CDDSprite* pMark =
                NewSprite2(pRingSet, CASTLE_RING_BASE + c, at.x - 4, at.y - 4, PALACE_MAP_SPRITE_DEPTH - 1))
        {
            pMark->m_bNoHitTest = true;
            pMark->SetVisible(false);
        }
        NewMapCityFlag(*pCastle, at);
    }
    for (const CWorldArmy* pArmy : pCampaign->m_WorldArmyList)
    {
        const int32_t a = pArmy->GetID();
        const int32_t n = pArmy->GetNationID();
        if (pArmy->IsFleet() || a < 0 || a >= ARMY_RANGE || n < 0)
            continue;
        const CPoint2i at = WorldToMapPoint(pArmy->GetPosition(true)) - PALACE_MAP_SPRITE_OFFSET;
        CDDImageSet* pIcon = GetImageSet(PALACE_ARMY_ICON_SET_BASE + n);
        if (!pIcon)
        {
            pIcon = NewButtonImageSet(GAME_GetEditionPath(PALACE_ARMY_ICON), PALACE_ARMY_ICON_SET_BASE + n, 3, true);
            m_pModeWrld->RecolorImageSet(pIcon, m_pModeWrld->GetNationColorIndex(n));
        }
        CDDSprite* pSprite = NewSprite2(pIcon, ARMY_ICON_BASE + a, at.x, at.y, PALACE_MAP_SPRITE_DEPTH + 1);
        if (!pSprite)
            continue;
        pSprite->SetVisible(false);
        // The army's ring, centred on its icon, under it.
        if (CDDSprite* pRing = NewSprite2(pRingSet, ARMY_RING_BASE + a, 0, 0, PALACE_MAP_SPRITE_DEPTH - 2))
        {
            pRing->SetPosition(at.x + (pSprite->m_nWidth - pRing->m_nWidth) / 2,
                               at.y + (pSprite->m_nHeight - pRing->m_nHeight) / 2, false);
            pRing->m_bNoHitTest = true;
            pRing->SetVisible(false);
        }
    }
}

void CDDDlgPalace::InitPlayersInfoPanel()
{
    if (const CTextBlock* pName = DLG_GetTextTemplate("LOCALTEXT_PALACE_INFO_NATION"))
        NewTextBlock(INFO_NATION_NAME_TEXT, pName, PALACE_INFO_NAME_AT);
    const CTextBlock* pValue = DLG_GetTextTemplate("LOCALTEXT_PALACE_INFO_VALUE");
    for (int32_t i = 0; i < 5; ++i)
    {
        const CPoint2i at(PALACE_INFO_FIRST_LINE_AT.x + (i % PALACE_INFO_COLUMNS) * PALACE_INFO_COLUMN_WIDTH,
                          PALACE_INFO_FIRST_LINE_AT.y + (i / PALACE_INFO_COLUMNS) * PALACE_INFO_LINE_HEIGHT);
        if (const CTextBlock* pLabel = DLG_GetTextTemplate(PALACE_INFO_LABELS[i]))
            NewTextBlock(INFO_FIRST_LABEL_TEXT + i, pLabel, at);
        if (pValue)
            NewTextBlock(INFO_FIRST_VALUE_TEXT + i, pValue, CPoint2i(at.x + PALACE_INFO_VALUE_DX, at.y));
    }
    for (int32_t nID :
         {INFO_NATION_NAME_TEXT, INFO_FIRST_LABEL_TEXT, INFO_FIRST_LABEL_TEXT + 1, INFO_FIRST_LABEL_TEXT + 2,
          INFO_FIRST_LABEL_TEXT + 3, INFO_FIRST_LABEL_TEXT + 4, INFO_FIRST_VALUE_TEXT, INFO_FIRST_VALUE_TEXT + 1,
          INFO_FIRST_VALUE_TEXT + 2, INFO_FIRST_VALUE_TEXT + 3, INFO_FIRST_VALUE_TEXT + 4})
        if (CTextBlock* pText = GetTextBlock(nID))
            pText->m_nDepth = PALACE_INFO_DEPTH;
    ShowPlayersInfo(false);
}

void CDDDlgPalace::ShowPlayersInfo(bool bShow)
{
    for (int32_t i = 0; i < 5; ++i)
        for (int32_t nID : {INFO_FIRST_LABEL_TEXT + i, INFO_FIRST_VALUE_TEXT + i})
            if (CTextBlock* pText = GetTextBlock(nID))
                pText->SetVisible(bShow);
    if (CTextBlock* pName = GetTextBlock(INFO_NATION_NAME_TEXT))
        pName->SetVisible(bShow);
}

void CDDDlgPalace::ShowTabPanels(bool bShow, bool bRefresh)
{
    ClampListScrollPositions();
    const int32_t nTab = GetCurrentTab();
    // The cities tab's candidates' panel takes the person list's place where it stands.
    const bool bPersonList = nTab == PALACE_TAB_MAIN || nTab == PALACE_TAB_DIPLOMACY ||
                             (nTab == PALACE_TAB_CITIES && !CandidatesTakeThePersonListsPlace()) ||
                             nTab == PALACE_TAB_MARRIAGE || nTab == PALACE_TAB_SPECIAL_ITEMS ||
                             nTab == PALACE_TAB_NATIONS || nTab == PALACE_TAB_RANKING;
    if (bPersonList)
        UpdatePersonRows(bShow);
    // The government view's seats show the campaign as a move (or its answered warning) left it.
    if (nTab == PALACE_TAB_GOVERNMENT)
        UpdateGovernmentPanel(bShow);
    // The court ranking lies over the map: the list scrolls under it, the map stays hidden.
    // So does the item list of the editions that list the items.
    const bool bMap = bShow && nTab != PALACE_TAB_RANKING && !(nTab == PALACE_TAB_SPECIAL_ITEMS && HasItemList());
    // The treaty mode's figures lie over the map's right side, where its view buttons stand.
    ShowMapButtons(bMap && nTab != PALACE_TAB_TREATIES);
    ShowListArrows(bShow && bPersonList);
    ShowSpreadSheetFrame(bShow && bPersonList);
    ShowMapOverlays(bMap, bRefresh);
    ShowTradeRouteOverlay(bMap);
    ShowCastleSprites(bMap);
    if (nTab != PALACE_TAB_TECH_TREE)
        ShowGoverningPanels(bMap);
    // The selection's details beside the map, each in its own view; the learning page covers the map.
    const bool bDetails = bMap && nTab != PALACE_TAB_TECH_TREE;
    ShowCityViewDetails(bDetails && m_nMapViewMode == 1 && m_nSelectedCastleID != -1);
    ShowCityGovernorDetails(bDetails && m_nMapViewMode == 2 && m_nSelectedCastleID != -1);
    ShowArmyDetails(bDetails && m_nMapViewMode == 3 && m_lstSelectedArmyIDs.size() == 1);
}

void CDDDlgPalace::ShowMapButtons(bool bShow)
{
    const int32_t nPressed = m_nMapViewMode == 0   ? MAP_VIEW_NATION_BUTTON
                             : m_nMapViewMode == 3 ? MAP_VIEW_ARMIES_BUTTON
                                                   : MAP_VIEW_CITY_BUTTON;
    for (const SPalaceViewButton& view : PALACE_VIEW_BUTTONS)
        if (CDDSprite* pButton = GetSprite(view.nID))
        {
            pButton->SetVisible(bShow);
            pButton->SetCellColumn(view.nID == nPressed ? 2 : 0);
        }
}

void CDDDlgPalace::ShowListArrows(bool bShow)
{
    for (int32_t nID : {LIST_UP_ARROW, LIST_DOWN_ARROW})
        if (CDDSprite* pArrow = GetSprite(nID))
            pArrow->SetVisible(bShow);
}

void CDDDlgPalace::ShowCastleSprites(bool bShow)
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return;
    for (const CCastle* pCastle : pCampaign->GetCastleList())
    {
        // The city view shows the governors in the flags' places; the view that tells their
        // loyalty keeps the cities' own flags under them.
        if (CDDSprite* pFlag = GetSprite(CASTLE_FLAG_BASE + pCastle->m_nCastleID))
            pFlag->SetVisible(bShow && m_nMapViewMode != GetCityViewMode());
        if (CDDSprite* pCityFlag = GetSprite(MAP_CITY_FLAG_BASE + pCastle->m_nCastleID))
            pCityFlag->SetVisible(bShow && m_nMapViewMode == 2);
    }
    ShowMapGovernorPortraits(bShow);
    ShowMapGovernorMiniPortraits(bShow);
    for (const CWorldArmy* pArmy : pCampaign->m_WorldArmyList)
        if (CDDSprite* pIcon = GetSprite(ARMY_ICON_BASE + pArmy->GetID()))
        {
            const bool bChosen = std::find(m_lstSelectedArmyIDs.begin(), m_lstSelectedArmyIDs.end(), pArmy->GetID()) !=
                                 m_lstSelectedArmyIDs.end();
            pIcon->SetVisible(bShow && m_nMapViewMode == 3);
            pIcon->SetCellColumn(bChosen ? 2 : 0);
        }
    UpdateMapHighlight(bShow);
}

void CDDDlgPalace::SetMapViewNation()
{
    m_nMapViewMode = 0;
    m_nSelectedNationID = m_pPlayerNation ? m_pPlayerNation->GetID() : -1;
    RefreshPersonList(0);
    PaintTradeRoutes();
    m_nListScrollPos = 0;
    ShowTabPanels(true, true);
}

void CDDDlgPalace::SetMapViewCity()
{
    m_nMapViewMode = GetCityViewMode();
    if (m_nSelectedCastleID == -1 && m_pCapital)
        m_nSelectedCastleID = m_pCapital->m_nCastleID;
    RefreshPersonList(m_nPersonSortOrder);
    PaintTradeRoutes();
    m_nListScrollPos = 0;
    ShowTabPanels(true, true);
}

void CDDDlgPalace::SetMapViewArmies()
{
    m_nMapViewMode = 3;
    RefreshPersonList(m_nPersonSortOrder);
    PaintTradeRoutes();
    m_nListScrollPos = 0;
    ShowTabPanels(true, true);
}

void CDDDlgPalace::OnMainTabLButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool bEntered)
{
    bool bHandled = false;
    HandleListAndMapClick(hWnd, nMessage, wParam, lParam, bHandled, bEntered);
}

void CDDDlgPalace::OnMainTabLButtonUp(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM /*wParam*/, LPARAM lParam)
{
    // A portrait dropped on one of the nation's castle flags asks to send the chosen generals there.
    const CPoint2i point = DLG_PointOf(lParam);
    if (!HandleListButtonUp(point))
        HandleCityTableButtonUp(point);
}
