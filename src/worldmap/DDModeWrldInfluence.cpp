// The mini-map's switches (the influence overlay's two and the castle icons' three, whose icons
// DDModeWrldCastleIcons.cpp draws) and the influence overlay: whose land is whose, at a glance. Two
// switches show it, one by the nations' colours, the other by their standing toward the player (his own lands and
// his allies' one colour, his enemies' another, everyone else's a third). The campaign reckons each
// cell's tile; here the tiles are painted into one picture a quarter of the world's size, which a
// translucent field sprite stretches over the map. The picture is painted again only when a switch
// is pressed or the player's turn begins, never per frame.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/InfluenceTiles.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/PathMapInformation.h"
#include "nations/Nation.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"
#include "ui/Renderer.h"

#include <algorithm>
#include <memory>
#include <string>

namespace
{
constexpr int32_t INFLUENCE_SWITCH_DEPTH = 32667;
constexpr int32_t INFLUENCE_SWITCH_SET_ZONES = 2453;
constexpr int32_t INFLUENCE_SWITCH_SET_TREATY = 2454;
constexpr int32_t INFLUENCE_SWITCH_FILE = 2869;
constexpr const char* INFLUENCE_TREATY_SWITCH_PATH = "Images\\wrld\\wrld_btn_MiniMap_ShowTreaty.bmp";
constexpr int32_t INFLUENCE_LOOK_NORMAL = 0;
constexpr int32_t INFLUENCE_LOOK_PRESSED = 2;
// Just above the map's picture, under every castle, army and marker.
constexpr int32_t INFLUENCE_OVERLAY_DEPTH = 16383;
constexpr float INFLUENCE_OVERLAY_ALPHA = 0.45f;

// The overlay's picture for a grid of w x h pixels in the tile sheet's format: the scene's set when
// it fits, else a new set in its place (the overlay's sprite goes with the old one and is made
// again). Null when the picture cannot be made.
CDDImageSet* InfluenceOverlaySet(CDDScrollScene& scene, int32_t nWidth, int32_t nHeight, DWORD dwFormat)
{
    CDDImageSet* pSet = scene.GetImageSet(CDDModeWrld::INFLUENCE_OVERLAY_SET);
    const CMyImage* pOld = pSet ? pSet->GetImage() : nullptr;
    if (pOld && pOld->GetWidth() == nWidth && pOld->GetHeight() == nHeight && pOld->GetFormat() == dwFormat)
        return pSet;
    const int32_t nBytes = static_cast<int32_t>(CMyImage::GetBPPForImageFormat(dwFormat) / 8);
    auto pPicture = std::make_unique<CMyImage>();
    if (nBytes <= 0 || FAILED(pPicture->Create(nHeight, nWidth, (nWidth * nBytes + 3) & ~3, dwFormat)))
        return nullptr;
    scene.RemoveSprite(CDDModeWrld::INFLUENCE_AREA_SPRITE, true);
    scene.RemoveImageSet(CDDModeWrld::INFLUENCE_OVERLAY_SET, true);
    pSet = new CDDImageSet(CDDModeWrld::INFLUENCE_OVERLAY_SET, 1, 1, nWidth, nHeight, false, false, pPicture.release(),
                           nullptr);
    scene.m_ImageSets.AddTail(pSet);
    return pSet;
}
} // namespace

void CDDModeWrld::CreateMiniMapSwitches()
{
    CDDScrollScene* pScene = GetScrollScene();
    const CDDSprite* pMiniMap = pScene ? pScene->GetSprite(MINIMAP_SPRITE) : nullptr;
    if (!pMiniMap)
        return;
    // Two rows right of the mini-map, each switch a pixel right of the one before.
    struct SSwitch
    {
        int32_t nID;
        int32_t nSetID;
        std::string path;
        const char* pTip;
    };
    const SSwitch rows[2][3] = {
        {{INFLUENCE_ZONES_BUTTON, INFLUENCE_SWITCH_SET_ZONES, FILE_GetFileName(INFLUENCE_SWITCH_FILE),
          "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_INFLUENCE_ZONES"},
         {TREATY_MAP_BUTTON, INFLUENCE_SWITCH_SET_TREATY, GAME_GetEditionPath(INFLUENCE_TREATY_SWITCH_PATH),
          "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_MINIMAP_SHOW_TREATY"},
         {CASTLE_CONTROL_BUTTON, 2456, GAME_GetEditionPath("Images\\wrld\\wrld_btn_MiniMap_ShowGovernment.bmp"),
          "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_MINIMAP_SHOW_CITY_GOVERNMENT"}},
        {{CASTLE_SOLDIERS_BUTTON, 2458, GAME_GetEditionPath("Images\\wrld\\wrld_btn_MiniMap_ShowArmy.bmp"),
          "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_MINIMAP_SHOW_CITY_ARMY"},
         {CASTLE_SUPPLY_BUTTON, 2455, GAME_GetEditionPath("Images\\wrld\\wrld_btn_MiniMap_ShowSupply.bmp"),
          "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_MINIMAP_SHOW_CITY_SUPPLY"},
         {SPY_SWITCH_BUTTON, 2461, GAME_GetEditionPath("Images\\wrld\\wrld_btn_MiniMap_ShowNinja.bmp"),
          "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_MINIMAP_SHOW_NINJA"}}};
    const int32_t x0 = pMiniMap->m_nX + pMiniMap->m_nWidth;
    int32_t y = pMiniMap->m_nY + 3;
    for (const auto& row : rows)
    {
        int32_t x = x0, nBottom = y;
        for (const SSwitch& entry : row)
        {
            if (entry.nID < 0)
                continue;
            CDDSprite* pSwitch = pScene->NewOverlayImageSprite(entry.path.c_str(), entry.nSetID, entry.nID, 1, 3, x, y,
                                                               INFLUENCE_SWITCH_DEPTH, true);
            if (!pSwitch)
                continue;
            if (const CTextBlock* pText = DLG_GetTextTemplate(entry.pTip))
                pScene->NewToolTip(pSwitch, pText, 28, 744);
            x = pSwitch->m_nX + pSwitch->m_nWidth + 1;
            nBottom = std::max(nBottom, pSwitch->m_nY + pSwitch->m_nHeight);
        }
        y = nBottom + 1;
    }
}

bool CDDModeWrld::IsInfluenceOverlayShown() const
{
    const CDDScrollScene* pScene = GetScrollScene();
    for (int32_t nID : {INFLUENCE_ZONES_BUTTON, TREATY_MAP_BUTTON})
        if (const CDDSprite* pSwitch = pScene ? pScene->GetSprite(nID) : nullptr)
            if (pSwitch->m_nColumn == INFLUENCE_LOOK_PRESSED)
                return true;
    return false;
}

bool CDDModeWrld::HandleMiniMapSwitch(int32_t nSpriteID)
{
    const bool bCastleSwitch =
        nSpriteID == CASTLE_SUPPLY_BUTTON || nSpriteID == CASTLE_CONTROL_BUTTON || nSpriteID == CASTLE_SOLDIERS_BUTTON;
    if (nSpriteID == SPY_SWITCH_BUTTON)
    {
        if (IsMapFree())
            ToggleSpySwitch();
        return true;
    }
    if (nSpriteID != INFLUENCE_ZONES_BUTTON && nSpriteID != TREATY_MAP_BUTTON && !bCastleSwitch)
        return false;
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pSwitch = pScene ? pScene->GetSprite(nSpriteID) : nullptr;
    if (!pSwitch || !IsMapFree())
        return true;
    if (bCastleSwitch)
    {
        SwitchCityOverlay(pSwitch);
        return true;
    }
    const bool bOn = pSwitch->m_nColumn != INFLUENCE_LOOK_PRESSED;
    pSwitch->SetCellColumn(bOn ? INFLUENCE_LOOK_PRESSED : INFLUENCE_LOOK_NORMAL);
    const int32_t nOtherID = nSpriteID == INFLUENCE_ZONES_BUTTON ? TREATY_MAP_BUTTON : INFLUENCE_ZONES_BUTTON;
    if (CDDSprite* pOther = pScene->GetSprite(nOtherID))
        pOther->SetCellColumn(INFLUENCE_LOOK_NORMAL);
    m_nInfluenceDisplayMode = nSpriteID == INFLUENCE_ZONES_BUTTON ? INFLUENCE_VIEW_COLOURS : INFLUENCE_VIEW_RELATIONS;
    UpdateInfluenceMap();
    if (CDDSprite* pOverlay = pScene->GetSprite(INFLUENCE_AREA_SPRITE))
        pOverlay->SetVisible(bOn);
    return true;
}

std::map<int32_t, int32_t> CDDModeWrld::GetInfluenceColourRows() const
{
    std::map<int32_t, int32_t> rows;
    if (m_pCampaignData)
        for (const CNation* pNation : m_pCampaignData->GetNationList())
            rows[pNation->GetID()] = GetNationColorIndex(pNation->GetID());
    return rows;
}

void CDDModeWrld::UpdateInfluenceMap()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !m_pCampaignData || !IsInfluenceOverlayShown())
        return;
    const CDDImageSet* pTiles = pScene->GetImageSet(INFLUENCE_TILE_SET);
    if (!pTiles || !pTiles->GetImage())
        return;
    GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true);
    const std::map<int32_t, int32_t> rows =
        m_nInfluenceDisplayMode == INFLUENCE_VIEW_RELATIONS
            ? CInfluenceTiles::GetRelationRows(m_pCampaignData->GetNationList(),
                                               m_pCampaignData->FindNation(GetPlayerNationID()))
            : GetInfluenceColourRows();
    CInfluenceTiles tiles;
    const CCampaignData& campaign = *m_pCampaignData;
    const bool bBuilt = tiles.Build(
        campaign.m_InfluenceMap,
        [&campaign](int32_t nCastleID)
        {
            const CCastle* pCastle = campaign.FindCastle(nCastleID);
            return pCastle ? pCastle->GetNationID() : -1;
        },
        rows);
    const CSize2i& cell = m_pCampaignData->m_PathMapInfo.GetCellSize();
    const int32_t nCellW = std::max(1, static_cast<int32_t>(cell.cx) / INFLUENCE_OVERLAY_SCALE);
    const int32_t nCellH = std::max(1, static_cast<int32_t>(cell.cy) / INFLUENCE_OVERLAY_SCALE);
    const CMyImage& sheet = *pTiles->GetImage();
    CDDImageSet* pOverlaySet =
        bBuilt ? InfluenceOverlaySet(*pScene, tiles.GetColumns() * nCellW, tiles.GetRows() * nCellH, sheet.GetFormat())
               : nullptr;
    if (pOverlaySet)
    {
        CMyImage& picture = *pOverlaySet->GetImage();
        // The sheet holds a colour per column and the borders' flags per row.
        for (int32_t x = 0; x < tiles.GetColumns(); ++x)
            for (int32_t y = 0; y < tiles.GetRows(); ++y)
            {
                const CInfluenceTiles::STile tile = tiles.GetTile(CPoint2i(x, y));
                CRect2i source;
                if (FAILED(pTiles->GetSrcRect(tile.nBorders, tile.nRow, &source)))
                    continue;
                const CRect2i target(x * nCellW, y * nCellH, (x + 1) * nCellW, (y + 1) * nCellH);
                sheet.Draw2(picture.GetPixels(), picture.GetFormat(), picture.GetPitch(), &source, &target,
                            DRAW_STYLE_COPY, nullptr);
            }
        ++m_nInfluencePaintCount;
        CDDSprite* pOverlay = pScene->GetSprite(INFLUENCE_AREA_SPRITE);
        if (!pOverlay)
        {
            pOverlay = pScene->NewFieldSprite2(pOverlaySet, INFLUENCE_AREA_SPRITE, 0, 0, INFLUENCE_OVERLAY_DEPTH);
            if (pOverlay)
            {
                pOverlay->SetTranslucent(true, false);
                pOverlay->SetAlpha(INFLUENCE_OVERLAY_ALPHA);
            }
        }
        if (pOverlay)
        {
            pOverlay->m_nWidth = tiles.GetColumns() * static_cast<int32_t>(cell.cx);
            pOverlay->m_nHeight = tiles.GetRows() * static_cast<int32_t>(cell.cy);
        }
    }
    if (g_pRenderer)
        g_pRenderer->PopCursor();
}
