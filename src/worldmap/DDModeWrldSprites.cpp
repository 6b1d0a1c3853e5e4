// The world map's sprites of castles and armies: every castle's town picture by size, its name, its
// flag in its nation's colours, its dot on the mini-map and its hidden markers; every world army's
// symbol and flag in its nation's colours, its strength badge and its mini-map dot. The frame pass
// and the turn processing find them again by id (castle or army id plus a base).
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "shell/Game.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"

namespace
{
constexpr int32_t CITY_ICON_DEPTH = 16384;
constexpr int32_t CITY_DOT_DEPTH = 25374;
constexpr int32_t SMALL_EXCLAMATION_DEPTH = 25375;
constexpr int32_t DOLV_CASTLE_NAME_ROW = 27;
// The castle of the Cirn edition's map that has no place on it.
constexpr int32_t CIRN_CASTLE_WITHOUT_SPRITES = 28;
const CPoint2i OFF_SCREEN(-1000, -1000);

// The hidden markers of a castle: sprite base, image set, offset from the castle's point, depth
// below the default.
struct SCastleMarker
{
    int32_t nSpriteBase;
    int32_t nSetID;
    CPoint2i offset;
    int32_t nDepthDelta;
};
const SCastleMarker CASTLE_MARKERS[] = {
    {CDDModeWrld::CASTLE_PERSON_MARK_SPRITE_BASE, 2996, CPoint2i(0, -10), 0}, // exclamation mark
    {93963, 2998, CPoint2i(65, 7), -1},                                       // city status
    {94001, 2999, CPoint2i(-20, 10), 0},                                      // production
    {94039, 1176, CPoint2i(-20, 20), 0},                                      // army status
};
constexpr int32_t CITY_FIRE_SET = 2995;
constexpr int32_t SMALL_EXCLAMATION_SET = 2997;

// A field sprite centred on the point; a default depth (-1) is the point's y plus the field band.
CDDSprite* NewCentredField(CDDScrollScene& scene, int32_t nSetID, int32_t nID, const CPoint2i& point, int32_t nDepth)
{
    CDDSprite* pSprite = scene.NewFieldSprite1(nSetID, nID, point.x, point.y, nDepth);
    if (pSprite)
        pSprite->SetPosition(point.x, point.y, true);
    return pSprite;
}

CPoint2i MiniMapPoint(const CDDScrollScene& scene, const CPoint2i& mapPoint)
{
    return scene.MiniMapToScreen(scene.FieldToMiniMap(mapPoint));
}

void CreateCastleMarkers(CDDScrollScene& scene, const CCastle& castle)
{
    const int32_t n = castle.m_nCastleID;
    const CPoint2i p = castle.GetMapPoint();
    if (CDDSprite* pFire = NewCentredField(scene, CITY_FIRE_SET, n + CDDModeWrld::REVOLT_MARK_SPRITE_BASE, p, -1))
    {
        const CDDImageSet* pSet = pFire->GetImageSet();
        // A look only: drawn from the stream of visual effects, never the game's.
        pFire->SetCellColumn(pSet ? MATH_RandomInRange(0, pSet->GetColumns() - 1, 1, __FILE__, __LINE__) : 0);
        pFire->SetVisible(false);
    }
    for (const SCastleMarker& marker : CASTLE_MARKERS)
        if (CDDSprite* pSprite = NewCentredField(scene, marker.nSetID, n + marker.nSpriteBase, p + marker.offset, -1))
        {
            pSprite->SetDepth(pSprite->m_nDepth + marker.nDepthDelta);
            pSprite->m_nUserData1 = n;
            pSprite->SetVisible(false);
        }
}
} // namespace

int32_t CDDModeWrld::GetCitySizeGrade(int32_t nPopulation)
{
    if (nPopulation < 0 || nPopulation >= 150000)
        return 4;
    if (nPopulation >= 80000)
        return 3;
    if (nPopulation >= 50000)
        return 2;
    return nPopulation >= 25000 ? 1 : 0;
}

void CDDModeWrld::CreateCastleSprites(const CCastle& castle)
{
    CDDScrollScene& scene = *GetScrollScene();
    const int32_t n = castle.m_nCastleID;
    const CPoint2i p = castle.GetMapPoint();
    CDDSprite* pIcon = NewCentredField(scene, n + CITY_ICON_SET_BASE, n + CITY_ICON_SPRITE_BASE, p, CITY_ICON_DEPTH);
    if (pIcon)
    {
        pIcon->SetCellColumn(GetCitySizeGrade(castle.GetPopulation()));
        pIcon->m_nUserData1 = n;
        const int32_t w = pIcon->GetImageSet() ? pIcon->GetImageSet()->GetCellWidth() / 2 : 0;
        if (CDDSprite* pName = NewCentredField(scene, CASTLE_NAMES_SET, n + CASTLE_NAME_SPRITE_BASE,
                                               CPoint2i(p.x - w + 85, p.y + 50), CITY_ICON_DEPTH + 1))
            pName->SetCellRow(GAME_GetEdition() == EDITION_DOLV ? DOLV_CASTLE_NAME_ROW : n - 1);
    }
    const CPoint2i m = MiniMapPoint(scene, p);
    // A castle without a nation has no colour to show on the mini-map.
    const int32_t nColor = GetNationColorIndex(castle.GetNationID());
    if (nColor >= 0)
        scene.NewSprite1(CITY_DOT_SET_BASE + nColor, n + CITY_DOT_SPRITE_BASE, m.x, m.y, CITY_DOT_DEPTH);
    if (CDDSprite* pMark = scene.NewSprite1(SMALL_EXCLAMATION_SET, n + CASTLE_PERSON_MINI_MARK_SPRITE_BASE, m.x,
                                            m.y - 7, SMALL_EXCLAMATION_DEPTH))
        pMark->SetVisible(false);
    const CNation* pNation = castle.GetNation();
    if (pNation && scene.GetImageSet(pNation->GetID() + CASTLE_FLAG_SET_BASE))
        if (CDDSprite* pFlag = scene.NewFieldSprite1(pNation->GetID() + CASTLE_FLAG_SET_BASE,
                                                     n + CASTLE_FLAG_SPRITE_BASE, p.x, p.y, -1))
        {
            pFlag->m_nUserData1 = n;
            UpdateCastleFlagSprite(castle);
        }
    CreateCastleMarkers(scene, castle);
}

int32_t CDDModeWrld::InitSprites()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !m_pCampaignData)
        return 1;
    for (const CCastle* pCastle : m_pCampaignData->GetCastleList())
    {
        if (GAME_GetEdition() == EDITION_CIRN && pCastle->m_nCastleID == CIRN_CASTLE_WITHOUT_SPRITES)
            continue;
        CreateCastleSprites(*pCastle);
    }
    UpdateCastleStatusSprites();
    CreateTerritoryGateSprites();
    CreateVillageSprites();
    UpdateFacilitySymbols();
    CreateStoneSymbols();
    CreateMarkerPools();
    if ((g_dwEditionFlags & HEXAGON_GRID_FLAG) != 0)
        DrawHexagonGridOverlay();
    for (const CWorldArmy* pArmy : m_pCampaignData->m_WorldArmyList)
    {
        CreateArmySprites(*pArmy);
        UpdateArmySprite(*pArmy);
    }
    return 1;
}
