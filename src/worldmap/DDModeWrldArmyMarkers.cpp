// How far the selected army gets and where it goes: translucent tiles over the cells it reaches
// this turn (red where an enemy can strike at it), and a chain of tiles along its route, bright
// while this turn's move points last and dark beyond. The tiles come from pools made once with
// the map; each redraw shows as many as it needs and hides the rest. The Yarv and Jusk editions
// draw the route as a chain of lines instead, made anew at each redraw.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyReachMap.h"
#include "castles/Castle.h"
#include "foundation/FlagWords.h"
#include "foundation/PathMapInformation.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/RenderObj.h"
#include "ui/RenderShapes.h"

#include <utility>

namespace
{
constexpr int32_t TILE_SET = 2472;
constexpr int32_t TILE_DEPTH = 16384;
constexpr float TILE_ALPHA = 0.4f;
// Tile colours: danger, the ground the army holds, a step it makes this turn, one beyond.
constexpr int32_t DANGER_COLUMN = 0;
constexpr int32_t RANGE_COLUMN = 2;
constexpr int32_t WITHIN_REACH_COLUMN = 4;
constexpr int32_t BEYOND_REACH_COLUMN = 9;
constexpr int32_t ROUTE_ITSELF_COLUMN = 11;
// An enemy castle this close to a cell makes it dangerous ground.
constexpr int32_t ENEMY_CASTLE_DISTANCE = 65;
constexpr int32_t CASTLE_RELATION_AT_WAR = 1;
// Route line colours (0x00BBGGRR): the planned route dark green while this turn's points last and
// grey beyond, the route being chosen bright green and black; the lines lie above the tiles.
constexpr DWORD PLANNED_ROUTE_REACHED = 0x006400;
constexpr DWORD PLANNED_ROUTE_BEYOND = 0x464646;
constexpr DWORD PREVIEW_ROUTE_REACHED = 0x00FF00;
constexpr DWORD PREVIEW_ROUTE_BEYOND = 0x000000;
constexpr int32_t ROUTE_LINE_DEPTH = 0x4801;

bool DrawsRouteLines()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_YARV || edition == EDITION_JUSK;
}

DWORD RouteLineColour(bool bPlanned, bool bReached)
{
    if (bPlanned)
        return bReached ? PLANNED_ROUTE_REACHED : PLANNED_ROUTE_BEYOND;
    return bReached ? PREVIEW_ROUTE_REACHED : PREVIEW_ROUTE_BEYOND;
}

struct SPool
{
    int32_t nFirst;
    int32_t nCount;
    int32_t nColumn;
};
const SPool POOLS[] = {
    {CDDModeWrld::REACH_MARKER_FIRST, CDDModeWrld::REACH_MARKER_COUNT, DANGER_COLUMN},
    {CDDModeWrld::RANGE_MARKER_FIRST, CDDModeWrld::RANGE_MARKER_COUNT, RANGE_COLUMN},
    {CDDModeWrld::ROUTE_MARKER_FIRST, CDDModeWrld::ROUTE_MARKER_COUNT, ROUTE_ITSELF_COLUMN},
    {CDDModeWrld::SUPPLY_MARKER_FIRST, CDDModeWrld::SUPPLY_MARKER_COUNT, ROUTE_ITSELF_COLUMN},
};

// With the hexagon grid a marker stands on the centre of its cell.
CPoint2i MarkerPoint(const CPathMapInformation& map, const CPoint2i& point)
{
    if ((g_dwEditionFlags & CDDModeWrld::HEXAGON_GRID_FLAG) == 0 || !map.GetHexagon().IsActive())
        return point;
    const CPoint2i centre = map.GetHexagon().GetCellCentreAt(point);
    return centre.IsUndefined() ? point : centre;
}

void HidePool(CDDScrollScene& scene, int32_t nFirst, int32_t nFrom, int32_t nCount)
{
    for (int32_t n = nFrom; n < nCount; ++n)
        if (CDDSprite* pMarker = scene.GetSprite(nFirst + n))
            pMarker->SetVisible(false);
}

void ShowMarker(CDDSprite& marker, int32_t nColumn, const CPoint2i& at)
{
    marker.SetCellColumn(nColumn);
    marker.MoveTo(at, true);
    marker.SetVisible(true);
}
} // namespace

void CDDModeWrld::CreateMarkerPools()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !pScene->GetImageSet(TILE_SET))
        return;
    for (const SPool& pool : POOLS)
        for (int32_t n = 0; n < pool.nCount; ++n)
            if (CDDSprite* pMarker =
                    pScene->NewFieldSprite1(TILE_SET, pool.nFirst + n, OFF_SCREEN, OFF_SCREEN, TILE_DEPTH))
            {
                pMarker->SetCellColumn(pool.nColumn);
                pMarker->SetTranslucent(true, false);
                pMarker->SetAlpha(TILE_ALPHA);
                pMarker->SetVisible(false);
            }
}

int32_t CDDModeWrld::GetReachMarkerColumn(const CWorldArmy& army, const CPoint2i& point) const
{
    if (army.IsPointThreatened(point))
        return DANGER_COLUMN;
    if (army.IsFleet() || !m_pCampaignData)
        return BEYOND_REACH_COLUMN;
    if (m_pCampaignData->m_InfluenceMap.IsWaterAt(m_pCampaignData->m_PathMapInfo.WorldToCell(point)))
        return BEYOND_REACH_COLUMN;
    const CCastle* pBase = army.GetBaseCastle();
    const int32_t nNationID = pBase ? pBase->GetNationID() : army.GetNationID();
    const bool bEnemyCastleNear =
        m_pCampaignData->GetCastleList().FindNearestWithin(point, nNationID, CASTLE_RELATION_AT_WAR,
                                                           ENEMY_CASTLE_DISTANCE, false) != nullptr;
    return bEnemyCastleNear ? DANGER_COLUMN : BEYOND_REACH_COLUMN;
}

void CDDModeWrld::UpdateArmyReachMarkers(const CWorldArmy* pArmy)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !pArmy || pArmy->m_bEncamped || !pArmy->m_pPathMap)
        return;
    int32_t n = 0;
    // The picked army's reach is the one reckoned when it was picked.
    const CUIntMap& reach = pArmy->GetID() == m_nPickedReachArmyID ? m_PickedArmyReach : pArmy->m_ReachMap;
    for (const auto& [dwCell, dwValue] : reach)
    {
        if (n >= REACH_MARKER_COUNT)
            break;
        if (static_cast<double>(dwValue & REACH_COST_MASK) > pArmy->m_dMovePointsLeft)
            continue;
        CDDSprite* pMarker = pScene->GetSprite(REACH_MARKER_FIRST + n);
        if (!pMarker)
            break;
        const CPoint2i point =
            pArmy->m_pPathMap->CellToWorld(pArmy->m_pPathMap->IndexToCell(static_cast<int32_t>(dwCell)));
        ShowMarker(*pMarker, GetReachMarkerColumn(*pArmy, point), MarkerPoint(*pArmy->m_pPathMap, point));
        ++n;
    }
    HidePool(*pScene, REACH_MARKER_FIRST, n, REACH_MARKER_COUNT);
}

void CDDModeWrld::HideReachMarkers()
{
    if (CDDScrollScene* pScene = GetScrollScene())
        HidePool(*pScene, REACH_MARKER_FIRST, 0, REACH_MARKER_COUNT);
}

void CDDModeWrld::HideRouteMarkers()
{
    if (CDDScrollScene* pScene = GetScrollScene())
        HidePool(*pScene, ROUTE_MARKER_FIRST, 0, ROUTE_MARKER_COUNT);
}

int32_t CDDModeWrld::MarkRoute(const CWorldArmy& army, const CPt2iList& route, int32_t n, bool bPlanned)
{
    CDDScrollScene& scene = *GetScrollScene();
    const CPathMapInformation& map = *army.m_pPathMap;
    const bool bLines = DrawsRouteLines();
    CPoint2i previous = army.m_ptPosition;
    double dCost = 0.0;
    // The route's own step costs add up from where the army stands; a step the points left still
    // pay is within reach.
    for (const CPoint2i& point : route)
    {
        if (n >= ROUTE_MARKER_COUNT)
            break;
        dCost += map.GetMoveCost(map.WorldToCell(previous), map.WorldToCell(point));
        const bool bReached = dCost <= army.m_dMovePointsLeft;
        if (bLines)
        {
            CRenderLine* pLine =
                scene.NewRenderLine(n, previous, point, RouteLineColour(bPlanned, bReached), ROUTE_LINE_DEPTH);
            if (pLine)
                pLine->m_dwFlags |= RENDER_FLAG_FIELD;
        }
        else
        {
            CDDSprite* pMarker = scene.GetSprite(ROUTE_MARKER_FIRST + n);
            if (!pMarker)
                break;
            ShowMarker(*pMarker, bReached ? WITHIN_REACH_COLUMN : BEYOND_REACH_COLUMN, MarkerPoint(map, point));
        }
        previous = point;
        ++n;
    }
    return n;
}

void CDDModeWrld::RemoveRouteLines()
{
    // Route lines have a list of their own in the scene: ids from 0 name no sprite.
    if (CDDScrollScene* pScene = GetScrollScene())
        for (int32_t n = 0; n < m_nPathMarkerCount; ++n)
            pScene->RemoveLine(n, true);
    m_nPathMarkerCount = 0;
}

void CDDModeWrld::UpdateArmyRouteMarkers()
{
    if (DrawsRouteLines())
        RemoveRouteLines();
    else
        HideRouteMarkers();
    m_nPathMarkerCount = 0;
    CDDScrollScene* pScene = GetScrollScene();
    const CWorldArmy* pArmy = GetSelectedArmy();
    if (!pScene || !pArmy || !pArmy->m_pPathMap)
        return;
    int32_t n = 0;
    // The planned route shows unless the player has switched it off.
    const CDDSprite* pSwitch = pScene->GetSprite(PLANNED_ROUTE_SWITCH_SPRITE);
    if (!pSwitch || pSwitch->m_nColumn == 2)
        n = MarkRoute(*pArmy, pArmy->m_PlannedRoute, n, true);
    n = MarkRoute(*pArmy, pArmy->m_PreviewRoute, n, false);
    m_nPathMarkerCount = n;
}

void CDDModeWrld::UpdateArmyRangeMarkers(const CWorldArmy* pArmy)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !pArmy || pArmy->m_bEncamped || !pArmy->m_pPathMap)
        return;
    int32_t n = 0;
    // The picked army's cells are those reckoned when it was picked; it strikes where it marches.
    const bool bPicked = pArmy->GetID() == m_nPickedReachArmyID;
    for (const auto& entry : bPicked ? m_PickedArmyReach : pArmy->m_ReachMap)
    {
        CDDSprite* pMarker = n < RANGE_MARKER_COUNT ? pScene->GetSprite(RANGE_MARKER_FIRST + n) : nullptr;
        if (!pMarker)
            break;
        const CPoint2i point =
            pArmy->m_pPathMap->CellToWorld(pArmy->m_pPathMap->IndexToCell(static_cast<int32_t>(entry.first)));
        if (bPicked ? static_cast<double>(entry.second & REACH_COST_MASK) > pArmy->m_dMovePoints
                    : !pArmy->CanReach(point))
            continue;
        ShowMarker(*pMarker, RANGE_COLUMN, MarkerPoint(*pArmy->m_pPathMap, point));
        ++n;
    }
    HidePool(*pScene, RANGE_MARKER_FIRST, n, RANGE_MARKER_COUNT);
}

void CDDModeWrld::HideRangeMarkers()
{
    if (CDDScrollScene* pScene = GetScrollScene())
        HidePool(*pScene, RANGE_MARKER_FIRST, 0, RANGE_MARKER_COUNT);
}

void CDDModeWrld::HideSupplyMarkers()
{
    if (CDDScrollScene* pScene = GetScrollScene())
        HidePool(*pScene, SUPPLY_MARKER_FIRST, 0, SUPPLY_MARKER_COUNT);
}

int32_t CDDModeWrld::GetSupplyMarkerColumn(int32_t nSupplies, int32_t nUsePerTurn)
{
    // Enough for the turn, more than half, more than a quarter, a little, nothing.
    if (nSupplies >= nUsePerTurn)
        return ROUTE_ITSELF_COLUMN;
    if (nSupplies > nUsePerTurn / 2)
        return RANGE_COLUMN;
    if (nSupplies > nUsePerTurn / 4)
        return 1;
    return nSupplies >= 1 ? DANGER_COLUMN : BEYOND_REACH_COLUMN;
}

void CDDModeWrld::UpdateArmySupplyMarkers()
{
    HideRouteMarkers();
    HideSupplyMarkers();
    m_nSupplyMarkerCount = 0;
    CDDScrollScene* pScene = GetScrollScene();
    const CDDSprite* pSwitch = pScene ? pScene->GetSprite(SUPPLY_SWITCH_SPRITE) : nullptr;
    const CWorldArmy* pArmy = GetSelectedArmy();
    if (!pSwitch || pSwitch->m_nColumn != 2 || !pArmy || !pArmy->m_pPathMap || pArmy->m_PathPoints.GetCount() == 0)
        return;
    const int32_t nUse = pArmy->GetFoodConsumption(true);
    auto supplies = pArmy->m_PathSupplies.begin();
    int32_t n = 0;
    bool bOwnPoint = true;
    // The first point is where the army stands.
    for (const CPoint2i& point : pArmy->m_PathPoints)
    {
        if (std::exchange(bOwnPoint, false))
            continue;
        CDDSprite* pMarker = n < SUPPLY_MARKER_COUNT ? pScene->GetSprite(SUPPLY_MARKER_FIRST + n) : nullptr;
        if (!pMarker)
            break;
        int32_t nColumn = DANGER_COLUMN;
        if (supplies != pArmy->m_PathSupplies.end())
            nColumn = GetSupplyMarkerColumn(*supplies++, nUse);
        ShowMarker(*pMarker, nColumn, MarkerPoint(*pArmy->m_pPathMap, point));
        ++n;
    }
    m_nSupplyMarkerCount = n;
}

CWorldArmy* CDDModeWrld::GetSelectedArmy() const
{
    if (!m_bArmySelected || !m_pCampaignData)
        return nullptr;
    for (CWorldArmy* pArmy : m_pCampaignData->m_WorldArmyList)
        if (pArmy->GetID() == m_nSelectedArmyID)
            return pArmy;
    return nullptr;
}
