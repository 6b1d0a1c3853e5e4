/*
 * Holds the influence map in memory: one cost row and one route row per city, and terrain and
 * owner arrays with one entry per cell. Init sizes everything, so it must succeed before costs,
 * routes or terrain are stored. Callers pass castle ids and cells; these are turned into city and
 * cell indices, and the range checks on those indices turn bad input into -1, null, COST_UNREACHED
 * or no action. Cell owners are derived from the costs and do not follow later cost changes, so
 * AssignCellOwners has to run after the costs are filled in.
 */
#include "campaign/WrldInfluenceMap.h"

#include "nations/Nation.h"
#include "nations/NationList.h"

#include "foundation/Log.h"
#include "foundation/PathMapInformation.h"

#include <algorithm>

namespace
{
// GetRoute returns a reference, so its empty answer must be an object that outlives the call.
const std::vector<int32_t> NO_ROUTE;
} // namespace

bool CWrldInfluenceMap::Init(CPathMapInformation* pGrid, const CNationList* pNations,
                             const std::vector<SWrldCity>& cities)
{
    // Resetting first means that a failed Init leaves the map empty even if it was set up before.
    Reset();
    if (!pGrid || pGrid->GetGridSize().cx <= 0 || pGrid->GetGridSize().cy <= 0)
    {
        LOG_Message(100, "CWrldInfluenceMap::Init - the grid has no cells\n");
        return false;
    }
    // The index is built in a local map, so a castle id given twice is found before any member is
    // filled. Castles 12, 7 and 30 get indices 0, 1 and 2.
    CUIntMap cityIndexByID;
    for (size_t i = 0; i < cities.size(); ++i)
    {
        if (cityIndexByID.GetPointer(static_cast<DWORD>(cities[i].nCastleID)))
        {
            LOG_Message(100, "CWrldInfluenceMap::Init - castle %d is given twice\n", cities[i].nCastleID);
            return false;
        }
        cityIndexByID.Set(static_cast<DWORD>(cities[i].nCastleID), static_cast<DWORD>(i));
    }
    // The grid is kept by pointer and must outlive its use here, as SetRoute converts points
    // through it. Width and height are copied, so a later resize of the grid is not noticed.
    m_pPathMap = pGrid;
    m_nWidth = pGrid->GetGridSize().cx;
    m_nHeight = pGrid->GetGridSize().cy;
    m_aTerrain.assign(static_cast<size_t>(GetCellCount()), 0);
    m_nCityCount = static_cast<int32_t>(cities.size());
    m_aCities = cities;
    m_CityIndexByID = cityIndexByID;
    if (pNations)
        for (CNation* pNation : *pNations)
        {
            // The size before the push is the index the nation is about to take, so the first gets
            // 0.
            m_NationIndexByID.Set(static_cast<DWORD>(pNation->m_nID), static_cast<DWORD>(m_aNations.size()));
            m_aNations.push_back(pNation);
        }
    m_nNationCount = static_cast<int32_t>(m_aNations.size());
    m_aCellOwner.assign(static_cast<size_t>(GetCellCount()), -1);
    // Sizes its arrays from the city count, width and height, so those must be set by now.
    ClearCostsAndRoutes();
    return true;
}

void CWrldInfluenceMap::Reset()
{
    m_pPathMap = nullptr;
    // With these counts at zero, IsCity and IsCellIndex refuse every index, which keeps the
    // accessors off the emptied arrays.
    m_nWidth = m_nHeight = m_nNationCount = m_nCityCount = 0;
    m_aRoutes.clear();
    m_aCellOwner.clear();
    m_aMoveCost.clear();
    m_aTerrain.clear();
    m_aCities.clear();
    m_aNations.clear();
    m_CityIndexByID.Clear();
    m_NationIndexByID.Clear();
}

void CWrldInfluenceMap::ClearCostsAndRoutes()
{
    // Three cities on a 10 x 8 grid give three rows of 80 costs and a 3 x 3 table of routes.
    // Terrain and owners are not touched.
    m_aMoveCost.assign(static_cast<size_t>(m_nCityCount),
                       std::vector<uint16_t>(static_cast<size_t>(GetCellCount()), COST_UNREACHED));
    m_aRoutes.assign(static_cast<size_t>(m_nCityCount), std::vector<SRoute>(static_cast<size_t>(m_nCityCount)));
}

// Only the city's own row is emptied. For city 2 the route between 0 and 2 lies in row 0 and
// stays, and cell owners keep their values.
void CWrldInfluenceMap::ClearCity(int32_t nCity)
{
    if (!IsCity(nCity))
        return;
    m_aMoveCost[static_cast<size_t>(nCity)].assign(static_cast<size_t>(GetCellCount()), COST_UNREACHED);
    m_aRoutes[static_cast<size_t>(nCity)].assign(static_cast<size_t>(m_nCityCount), SRoute());
}

int32_t CWrldInfluenceMap::GetCityIndex(int32_t nCastleID) const
{
    DWORD nIndex = 0;
    if (!m_CityIndexByID.Get(static_cast<DWORD>(nCastleID), nIndex))
    {
        LOG_Message(75, "CWrldInfluenceMap::GetCityIndex could not find specified city\n");
        return -1;
    }
    return static_cast<int32_t>(nIndex);
}

int32_t CWrldInfluenceMap::GetNationIndex(int32_t nNationID) const
{
    DWORD nIndex = 0;
    return m_NationIndexByID.Get(static_cast<DWORD>(nNationID), nIndex) ? static_cast<int32_t>(nIndex) : -1;
}

const SWrldCity* CWrldInfluenceMap::GetCity(int32_t nCity) const
{
    return IsCity(nCity) ? &m_aCities[static_cast<size_t>(nCity)] : nullptr;
}

CNation* CWrldInfluenceMap::GetNation(int32_t nNation) const
{
    return nNation >= 0 && nNation < m_nNationCount ? m_aNations[static_cast<size_t>(nNation)] : nullptr;
}

// Cells are numbered row by row: on a grid 10 wide, cell (3, 2) is 2 * 10 + 3 = 23. Without the
// check on x, (10, 2) would give 30, which is cell (0, 3).
int32_t CWrldInfluenceMap::GetCellIndex(const CPoint2i& cell) const
{
    if (cell.x < 0 || cell.y < 0 || cell.x >= m_nWidth || cell.y >= m_nHeight)
        return -1;
    return cell.y * m_nWidth + cell.x;
}

int32_t CWrldInfluenceMap::GetClampedCellIndex(const CPoint2i& cell) const
{
    // std::clamp needs a lower bound no greater than the upper one, so an empty grid must leave
    // first. On a 10 x 8 grid (12, -1) becomes (9, 0), index 9.
    if (m_nWidth <= 0 || m_nHeight <= 0)
        return -1;
    return std::clamp(cell.y, 0, m_nHeight - 1) * m_nWidth + std::clamp(cell.x, 0, m_nWidth - 1);
}

uint16_t CWrldInfluenceMap::GetMoveCost(int32_t nCastleID, const CPoint2i& cell) const
{
    // Answers before the id lookup, so an empty map writes no log line. A map without cities also
    // gives 0 here.
    if (!m_pPathMap || m_aMoveCost.empty())
        return 0;
    return GetMoveCostByIndex(GetCityIndex(nCastleID), GetCellIndex(cell));
}

uint16_t CWrldInfluenceMap::GetMoveCostByIndex(int32_t nCity, int32_t nCell) const
{
    if (!IsCity(nCity) || !IsCellIndex(nCell))
        return COST_UNREACHED;
    return m_aMoveCost[static_cast<size_t>(nCity)][static_cast<size_t>(nCell)];
}

void CWrldInfluenceMap::SetMoveCost(int32_t nCastleID, const CPoint2i& cell, uint16_t nCost)
{
    SetMoveCostByIndex(GetCityIndex(nCastleID), GetCellIndex(cell), nCost);
}

void CWrldInfluenceMap::SetMoveCostByIndex(int32_t nCity, int32_t nCell, uint16_t nCost)
{
    if (IsCity(nCity) && IsCellIndex(nCell))
        m_aMoveCost[static_cast<size_t>(nCity)][static_cast<size_t>(nCell)] = nCost;
}

void CWrldInfluenceMap::AssignCellOwners()
{
    for (int32_t nCell = 0; nCell < GetCellCount(); ++nCell)
    {
        int32_t nOwner = -1;
        // One above the largest 16-bit cost, so even COST_UNREACHED beats it and city 0 takes a
        // cell nobody reaches. The strict comparison below keeps the earlier city on ties: costs
        // 40, 25, 25 give city 1.
        uint32_t nBest = 0x10000;
        for (int32_t nCity = 0; nCity < m_nCityCount; ++nCity)
        {
            const uint16_t nCost = m_aMoveCost[static_cast<size_t>(nCity)][static_cast<size_t>(nCell)];
            if (nCost < nBest)
            {
                nBest = nCost;
                nOwner = nCity;
            }
        }
        m_aCellOwner[static_cast<size_t>(nCell)] = static_cast<int16_t>(nOwner);
    }
}

int32_t CWrldInfluenceMap::GetCellOwner(const CPoint2i& cell) const
{
    const int32_t nCell = GetClampedCellIndex(cell);
    // Until AssignCellOwners has run, the array holds the -1 that Init put there.
    return nCell < 0 ? -1 : m_aCellOwner[static_cast<size_t>(nCell)];
}

int32_t CWrldInfluenceMap::GetCastleIDAt(const CPoint2i& cell, bool /*bAlternate*/) const
{
    const SWrldCity* pCity = GetCity(GetCellOwner(cell));
    return pCity ? pCity->nCastleID : -1;
}

int32_t CWrldInfluenceMap::GetTerrainAt(const CPoint2i& cell) const
{
    const int32_t nCell = GetCellIndex(cell);
    return nCell < 0 ? TERRAIN_NONE : m_aTerrain[static_cast<size_t>(nCell)];
}

void CWrldInfluenceMap::SetTerrainAt(const CPoint2i& cell, int32_t nCode)
{
    const int32_t nCell = GetCellIndex(cell);
    if (nCell >= 0)
        m_aTerrain[static_cast<size_t>(nCell)] = nCode;
}

bool CWrldInfluenceMap::IsWaterAt(const CPoint2i& cell) const
{
    // TERRAIN_NONE lies outside the water range, so a cell off the grid is not water.
    return IsWaterTerrain(GetTerrainAt(cell));
}

void CWrldInfluenceMap::SetRoute(int32_t i, int32_t j, const CPt2iList& points)
{
    // A valid city index also proves that Init succeeded, so m_pPathMap is set below.
    if (!IsCity(i) || !IsCity(j) || j < i)
        return;
    SRoute& route = m_aRoutes[static_cast<size_t>(i)][static_cast<size_t>(j)];
    route.nLength = points.GetCount();
    route.cells.clear();
    // Points are not merged: two points in one cell store its index twice, which keeps nLength
    // equal to the number of cells.
    for (const CPoint2i& point : points)
        route.cells.push_back(m_pPathMap->CellToIndex(m_pPathMap->WorldToCell(point)));
}

int32_t CWrldInfluenceMap::GetRouteLength(int32_t i, int32_t j) const
{
    if (!IsCity(i) || !IsCity(j) || j < i)
        return 0;
    return m_aRoutes[static_cast<size_t>(i)][static_cast<size_t>(j)].nLength;
}

const std::vector<int32_t>& CWrldInfluenceMap::GetRoute(int32_t i, int32_t j) const
{
    // For the way from city 5 to city 2, ask for (2, 5) and walk the cells backwards.
    if (!IsCity(i) || !IsCity(j) || j < i)
        return NO_ROUTE;
    return m_aRoutes[static_cast<size_t>(i)][static_cast<size_t>(j)].cells;
}
