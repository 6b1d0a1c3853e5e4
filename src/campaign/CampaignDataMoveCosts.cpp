// The move-cost tables of a campaign that no world-map screen has set up: a campaign run without a
// screen computes them itself, as the world map's cost builder does, so that castles and nations lie
// as far apart as the land between them and not all at one point.
#include "campaign/CampaignData.h"

#include "campaign/WrldPathfinderColorMap.h"
#include "campaign/WrldTerrainColorMap.h"

#include "castles/Castle.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/PathFinder.h"

#include <algorithm>
#include <vector>

namespace
{
// The cost bound of the world map's flood, and the bits of a packed value that hold the cost.
constexpr double MAX_FLOOD_COST = 10000000.0;
constexpr DWORD COST_BITS = 0x3FFF;
} // namespace

bool CCampaignData::SetUpPathCosts(const CMyImage& picture)
{
    SetUpGrids();
    return CWrldPathfinderColorMap::ReadColorMap(picture, GAME_GetEdition(), m_PathMapInfo, m_SeaPathMap);
}

bool CCampaignData::PrepareInfluenceMap(const CMyImage* pPicture)
{
    SetUpGrids();
    if (pPicture && !SetUpPathCosts(*pPicture))
        LOG_Message(75, "CCampaignData::BuildMoveCostTables - the path-map picture does not fit the grids\n");
    std::vector<SWrldCity> cities;
    for (const CCastle* pCastle : m_CastleList)
    {
        SWrldCity city;
        city.nCastleID = pCastle->m_nCastleID;
        city.ptMapPoint = pCastle->GetMapPoint();
        cities.push_back(city);
    }
    if (!m_InfluenceMap.Init(&m_PathMapInfo, &m_NationList, cities))
        return false;
    if (pPicture)
        CWrldTerrainColorMap::ReadColorMap(*pPicture, GAME_GetEdition(), m_InfluenceMap);
    return true;
}

void CCampaignData::ComputeCityMoveCosts(CPathFinder& finder, int32_t nCity)
{
    const SWrldCity* pCity = m_InfluenceMap.GetCity(nCity);
    if (!pCity)
        return;
    CUIntMap costs;
    const CPt2iList excluded;
    finder.ComputeCostTable(pCity->ptMapPoint, MAX_FLOOD_COST, &costs, &m_PathMapInfo, &excluded);
    for (const auto& [nCell, dwValue] : costs)
        m_InfluenceMap.SetMoveCostByIndex(nCity, static_cast<int32_t>(nCell),
                                          static_cast<uint16_t>(dwValue & COST_BITS));
}

bool CCampaignData::BuildMoveCostTables(const CMyImage* pPicture)
{
    if (!PrepareInfluenceMap(pPicture))
        return false;
    CPathFinder finder(MOVE_COST_NODE_CAP);
    for (int32_t nCity = 0; nCity < m_InfluenceMap.GetCityCount(); ++nCity)
        ComputeCityMoveCosts(finder, nCity);
    m_InfluenceMap.AssignCellOwners();
    return true;
}
