// The villages of the land in the editions whose start data has none: where armies in danger
// fall back to and find food. Each lies in the care of the castle nearest to it, which keeps the
// way to it; a saved campaign carries them with it.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "castles/Territory.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/PathFinder.h"

namespace
{
const CPoint2i CAMPAIGN_VILLAGE_POINTS[] = {{1200, 5995},  {1139, 4761},  {2754, 3798}, {2642, 3038},  {2963, 3257},
                                            {2990, 3060},  {3475, 3962},  {3630, 3302}, {5490, 5220},  {5940, 5041},
                                            {7230, 5220},  {7377, 2965},  {7530, 5500}, {7615, 3600},  {7950, 2700},
                                            {8940, 2797},  {9238, 3077},  {9238, 3841}, {10140, 4713}, {10590, 3900},
                                            {11461, 5154}, {10801, 1761}, {9053, 880},  {8936, 1601},  {7830, 2100}};
// The world map's path finder and the budget of the way from the castle.
constexpr int32_t VILLAGE_PATH_NODES = 500;

bool HasVillagePoints(EEdition edition)
{
    return edition == EDITION_BEXA || edition == EDITION_CIRN;
}
} // namespace

CPoint2i CCampaignData::PlaceOnLand(const CPoint2i& point) const
{
    // On the centre of its cell, where an army's path ends; a campaign without its grid keeps the
    // point as it is.
    const CSize2i& size = m_PathMapInfo.GetCellSize();
    if (size.cx <= 0 || size.cy <= 0)
        return point;
    CPoint2i cell = m_PathMapInfo.WorldToCell(point);
    // A point of the land's table on ground no army can enter (the map is ours, the table the
    // land's) moves to the nearest cell an army can: a village nobody reaches feeds nobody.
    CPoint2i found;
    if (!m_PathMapInfo.IsPassable(cell) &&
        FindCellInRings(
            m_PathMapInfo, cell, [this](const CPoint2i& c) { return m_PathMapInfo.IsPassable(c); }, found))
        cell = found;
    return m_PathMapInfo.CellToWorld(cell);
}

void CCampaignData::CreateCastleTerritories()
{
    if (!HasVillagePoints(GAME_GetEdition()))
        return;
    for (const CTerritory* pTerritory : m_TerritoryList)
        if (pTerritory && pTerritory->MatchesKind(TERRITORY_KIND_VILLAGE))
            return;
    CPathFinder finder(VILLAGE_PATH_NODES);
    for (const CPoint2i& point : CAMPAIGN_VILLAGE_POINTS)
    {
        CTerritory* pVillage = CreateTerritory(-1);
        pVillage->m_dwKindFlags |= TERRITORY_KIND_VILLAGE;
        pVillage->m_ptCenter = PlaceOnLand(point);
        CCastle* pCastle = m_CastleList.FindNearest(pVillage->m_ptCenter);
        if (!pCastle)
            continue;
        pVillage->m_nCastleID = pCastle->m_nCastleID;
        pCastle->m_lstDevelopments.Add(pVillage);
        CPt2iList way;
        if (finder.FindPath(pCastle->GetMapPoint(), pVillage->m_ptCenter, false, &way, &m_PathMapInfo,
                            VILLAGE_PATH_NODES, nullptr))
            pVillage->m_ptList = way;
    }
}
