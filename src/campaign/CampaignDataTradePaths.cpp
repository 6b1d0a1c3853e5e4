// The influence map of a campaign fresh from a file or a start list: a city per castle, the
// trade-path cost tables, and the terrain codes from the path-map colour map. The tables (every
// castle's cost to every cell, and the trade paths between castles) come from the combined
// move-cost file when it is there and fits the castles; otherwise each castle's own file is read
// when it fits, or the land is flooded from the castle and its file written, and the combined file
// is written last. A file made for castles that stood elsewhere is computed again; a file that is
// damaged fails the start.
#include "campaign/CampaignData.h"

#include "campaign/MapDataFiles.h"
#include "campaign/MapLoadProgress.h"

#include "castles/Castle.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/PathFinder.h"
#include "shell/FileCatalogue.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr double MAX_FLOOD_COST = 10000000.0;
// A flood value: the cost in the low bits, the cell it was reached from above them.
constexpr DWORD COST_BITS = 0x3FFF;
constexpr int32_t PREDECESSOR_SHIFT = 14;
// The diagnostic picture's cost of full green.
constexpr int32_t IMAGE_MAX_COST = 1500;

std::string CityFilePath(int32_t nCity)
{
    return nCity < CWrldInfluenceMap::MAX_TABLE_FILE_NUMBER ? MAPDATA_FilePath(FILEID_MOVE_COST_TABLE_FIRST + 1 + nCity)
                                                            : std::string();
}

// The combined file's city count, without reading the tables.
bool PeekCityCount(const std::string& path, int32_t& nCount)
{
    CFileStream stream;
    int32_t nVersion = 0;
    return stream.Open(path.c_str(), "rb") && stream.ReadValue(nVersion) && stream.ReadValue(nCount);
}
} // namespace

bool CCampaignData::InitInfluenceMap(CMapLoadProgress* pProgress)
{
    std::vector<SWrldCity> cities;
    for (const CCastle* pCastle : m_CastleList)
        cities.push_back({pCastle->m_nCastleID, pCastle->GetMapPoint()});
    if (!m_InfluenceMap.Init(&m_PathMapInfo, &m_NationList, cities))
        return false;
    return InitTradePathCostTables(pProgress) && ReadPathfinderColorMap();
}

bool CCampaignData::InitTradePathCostTables(CMapLoadProgress* pProgress)
{
    const std::string whole = MAPDATA_FilePath(FILEID_MOVE_COST_TABLE_FIRST);
    int32_t nCount = -1;
    if (MAPDATA_Exists(whole) && PeekCityCount(whole, nCount) && nCount == m_InfluenceMap.GetCityCount())
    {
        if (!m_InfluenceMap.ReadMoveCostTableFile(whole.c_str()))
        {
            LOG_Message(100, "CCampaignData::InitTradePathCostTables - the move-cost table '%s' is damaged\n",
                        whole.c_str());
            return false;
        }
        if (MoveCostsFitCastles())
        {
            m_InfluenceMap.AssignCellOwners();
            return true;
        }
        for (int32_t nCity = 0; nCity < m_InfluenceMap.GetCityCount(); ++nCity)
            m_InfluenceMap.ClearCity(nCity);
    }
    if (MAPDATA_Exists(whole))
        LOG_Message(25, "CCampaignData::InitTradePathCostTables - '%s' was made for other castles\n", whole.c_str());
    std::map<int32_t, int32_t> cityAtCell;
    for (int32_t nCity = 0; nCity < m_InfluenceMap.GetCityCount(); ++nCity)
        cityAtCell[m_PathMapInfo.CellToIndex(m_PathMapInfo.WorldToCell(m_InfluenceMap.GetCity(nCity)->ptMapPoint))] =
            nCity;
    std::vector<BYTE> visited(static_cast<size_t>(m_InfluenceMap.GetCellCount()));
    CPathFinder finder(MOVE_COST_NODE_CAP);
    for (int32_t nCity = 0; nCity < m_InfluenceMap.GetCityCount(); ++nCity)
    {
        if (pProgress)
        {
            char szText[96] = {};
            std::snprintf(szText, sizeof(szText), "Computing cost table, at castle #%d out of %d", nCity,
                          m_InfluenceMap.GetCityCount());
            pProgress->OnMapLoadProgress(szText);
        }
        if (!ReadOrComputeCityTradePaths(finder, nCity, cityAtCell, visited))
            return false;
        char szImage[96] = {};
        std::snprintf(szImage, sizeof(szImage), "data\\wrld\\campaignlong\\test_Cost%d.bmp", nCity);
        m_InfluenceMap.SaveMoveCostImage(MAPDATA_EditionPath(szImage).c_str(), nCity, IMAGE_MAX_COST);
    }
    MAPDATA_MakeFolderOf(whole);
    m_InfluenceMap.WriteMoveCostTableFile(whole.c_str());
    m_InfluenceMap.AssignCellOwners();
    return true;
}

bool CCampaignData::ReadOrComputeCityTradePaths(CPathFinder& finder, int32_t nCity,
                                                const std::map<int32_t, int32_t>& cityAtCell,
                                                std::vector<BYTE>& visited)
{
    const std::string path = CityFilePath(nCity);
    if (MAPDATA_Exists(path))
    {
        LOG_Message(25, "Reading cost table, at castle #%d out of %d\n", nCity, m_InfluenceMap.GetCityCount());
        if (!m_InfluenceMap.ReadCityMoveCostFile(path.c_str(), nCity))
        {
            LOG_Message(100, "CCampaignData::InitTradePathCostTables - the move-cost table '%s' is damaged\n",
                        path.c_str());
            return false;
        }
        LOG_Message(25, "Done reading cost table, for castle #%d out of %d\n", nCity, m_InfluenceMap.GetCityCount());
        if (CityMoveCostsFitCastle(nCity))
            return true;
        m_InfluenceMap.ClearCity(nCity);
    }
    if (!ComputeCityTradePaths(finder, nCity, cityAtCell, visited))
        return false;
    if (!path.empty())
    {
        MAPDATA_MakeFolderOf(path);
        m_InfluenceMap.WriteCityMoveCostFile(path.c_str(), nCity);
    }
    return true;
}

bool CCampaignData::ComputeCityTradePaths(CPathFinder& finder, int32_t nCity,
                                          const std::map<int32_t, int32_t>& cityAtCell, std::vector<BYTE>& visited)
{
    const SWrldCity* pCity = m_InfluenceMap.GetCity(nCity);
    if (!pCity)
        return false;
    LOG_Message(25, "Computing cost table, at castle #%d out of %d\n", nCity, m_InfluenceMap.GetCityCount());
    std::fill(visited.begin(), visited.end(), 0);
    CUIntMap flood;
    const CPt2iList excluded;
    finder.ComputeCostTable(pCity->ptMapPoint, MAX_FLOOD_COST, &flood, &m_PathMapInfo, &excluded);
    const int32_t nCells = m_InfluenceMap.GetCellCount();
    for (const auto& [nCell, dwValue] : flood)
    {
        if (static_cast<int32_t>(nCell) >= nCells)
            continue;
        visited[nCell] = 1;
        m_InfluenceMap.SetMoveCostByIndex(nCity, static_cast<int32_t>(nCell),
                                          static_cast<uint16_t>(dwValue & COST_BITS));
        // Each pair's path is kept once, by the flood of its lower city (SetTradePath).
        const auto other = cityAtCell.find(static_cast<int32_t>(nCell));
        if (other == cityAtCell.end() || other->second == nCity)
            continue;
        // The walk from the other castle back to this one, this castle's cell (its own
        // predecessor) included.
        CPt2iList path;
        DWORD nAt = nCell;
        for (int32_t nSteps = 0; nSteps <= nCells; ++nSteps)
        {
            path.AddTail(m_PathMapInfo.IndexToWorld(static_cast<int32_t>(nAt)));
            DWORD dwAt = 0;
            if (!flood.Get(nAt, dwAt) || (dwAt >> PREDECESSOR_SHIFT) == nAt)
                break;
            nAt = dwAt >> PREDECESSOR_SHIFT;
        }
        m_InfluenceMap.SetTradePath(nCity, other->second, path);
    }
    const CPoint2i source = pCity->ptMapPoint;
    for (int32_t nCell = 0; nCell < nCells; ++nCell)
    {
        if (visited[static_cast<size_t>(nCell)])
            continue;
        DWORD dwNearest = 0;
        uint16_t nCost = 0;
        if (m_NearestPassableCell.Get(static_cast<DWORD>(nCell), dwNearest))
            nCost = m_InfluenceMap.GetMoveCostByIndex(nCity, static_cast<int32_t>(dwNearest));
        else
        {
            LOG_Message(100, "Warning: Non occupied point found in pathfinder with no cost defined\n");
            const CPoint2i centre = m_PathMapInfo.IndexToWorld(nCell);
            nCost = static_cast<uint16_t>(
                std::clamp(MATH_ApproxDistance(centre.x - source.x, centre.y - source.y), 0, 0xFFFF));
        }
        m_InfluenceMap.SetMoveCostByIndex(nCity, nCell, nCost);
    }
    return true;
}

bool CCampaignData::MoveCostsFitCastles() const
{
    for (int32_t nCity = 0; nCity < m_InfluenceMap.GetCityCount(); ++nCity)
        if (!CityMoveCostsFitCastle(nCity))
            return false;
    return true;
}

bool CCampaignData::CityMoveCostsFitCastle(int32_t nCity) const
{
    // The flood starts at the castle's own cell: a table made for castles that stood elsewhere gives
    // that cell a cost.
    const SWrldCity* pCity = m_InfluenceMap.GetCity(nCity);
    return pCity && m_InfluenceMap.GetMoveCost(pCity->nCastleID, m_PathMapInfo.WorldToCell(pCity->ptMapPoint)) == 0;
}
