// The second world map's mini map: the 33 territories of the whole sub-campaign as tiles, each in
// its owner's colour, so that the player sees the land of every part at a glance while the part's
// map shows only its own. The tiles are one packed sheet (a row per territory, a column per nation
// colour) cut by its shrink data; the frame lies over them, open where they show through. It stands
// at the left under the nation panel, clear of every part's regions.
#include "worldmap2/DDModeWrld2.h"

#include "campaign/CampaignData.h"
#include "castles/Territory.h"
#include "castles/TerritoryList.h"
#include "nations/Nation.h"
#include "shell/EditionPaths.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/Scene.h"
#include "worldmap2/World2Tables.h"

#include <string>

namespace
{
constexpr int32_t MINI_MAP_SET = 1611;
constexpr int32_t PROVINCE_SET = 1612;
constexpr int32_t MINI_MAP_SPRITE = 1323;
constexpr int32_t PROVINCE_SPRITE_BASE = 1324;
// The provinces: row 0 is the land behind the tiles, rows 1..33 the territories.
constexpr int32_t PROVINCE_ROWS = 34;
constexpr int32_t PROVINCE_COLOURS = 18;
constexpr int32_t PROVINCE_DEPTH = 60;
const CPoint2i MINI_MAP_AT(16, 222);
} // namespace

void CDDModeWrld2::LoadMiniMap()
{
    const std::string frame = GAME_GetEditionPath("images\\wrld2\\mapdata\\bexa_wrld_mini_map.bmp");
    m_pScene->NewImageSet(frame.c_str(), MINI_MAP_SET, 1, 1, nullptr, true);
    const std::string provinces = GAME_GetEditionPath("images\\wrld2\\mapdata\\bexa_wrld_mini_map_provinces.bmp");
    const std::string shrink = GAME_GetEditionPath("Data\\wrld2\\bexa_wrld_mini_map_provinces.isd");
    m_pScene->NewImageSet(provinces.c_str(), PROVINCE_SET, PROVINCE_ROWS, PROVINCE_COLOURS, shrink.c_str(), true);
}

void CDDModeWrld2::CreateTerritoryMarkers()
{
    CDDImageSet* pProvinces = m_pScene->GetImageSet(PROVINCE_SET);
    CDDImageSet* pFrame = m_pScene->GetImageSet(MINI_MAP_SET);
    if (!pProvinces || !pFrame)
        return;
    for (int32_t nRow = 0; nRow < PROVINCE_ROWS; ++nRow)
        if (CDDSprite* pTile = m_pScene->NewSprite2(pProvinces, PROVINCE_SPRITE_BASE + nRow, MINI_MAP_AT.x,
                                                    MINI_MAP_AT.y, PROVINCE_DEPTH))
        {
            pTile->SetCellRow(nRow);
            pTile->m_bNoHitTest = true; // a picture to look at: clicks go through to the map
        }
    if (CDDSprite* pMiniMap =
            m_pScene->NewSprite2(pFrame, MINI_MAP_SPRITE, MINI_MAP_AT.x, MINI_MAP_AT.y, PROVINCE_DEPTH + 1))
        pMiniMap->m_bNoHitTest = true;
    ShowTerritoryMarkers();
}

void CDDModeWrld2::ShowTerritoryMarkers()
{
    if (!m_pScene || !m_pCampaignData)
        return;
    for (int32_t nID = 1; nID < PROVINCE_ROWS; ++nID)
    {
        CDDSprite* pTile = m_pScene->GetSprite(PROVINCE_SPRITE_BASE + nID);
        if (!pTile)
            continue;
        // A territory without an owner of a colour is not drawn: the land shows through.
        const CTerritory* pTerritory = m_pCampaignData->GetTerritoryList().FindByID(nID);
        const CNation* pOwner = pTerritory ? m_pCampaignData->FindNation(pTerritory->m_nNationID) : nullptr;
        const int32_t nColour = pOwner ? pOwner->m_nColorIndex : -1;
        pTile->SetVisible(nColour >= 0 && nColour < PROVINCE_COLOURS);
        if (pTile->IsVisible())
            pTile->SetCellColumn(nColour);
    }
}
