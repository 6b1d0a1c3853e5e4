// The map structures of a campaign fresh from a file or a start list, which the campaign does not
// save: the world map builds them before it shows the campaign, and a campaign run without a window
// builds the same ones the same way. The land and sea grids take their classes from the path-map
// colour map; cells where an army may not stop are linked to the nearest cell where it may (the
// links are kept in the link file), and every cell that cannot be entered learns its nearest
// passable cell. Then the seasonal terrain, the highway graphs, the influence map with its trade
// paths and terrain codes, and the ports, each castle tied to the port it stands on (its special units
// come from there), a castle port with no castle on it to the castle nearest to it.
#include "campaign/CampaignData.h"

#include "campaign/MapDataFiles.h"
#include "campaign/MapLoadProgress.h"
#include "campaign/WrldPathfinderColorMap.h"
#include "campaign/WrldSeasonColorMap.h"
#include "campaign/WrldTerrainColorMap.h"

#include "ui/MyImage.h"

#include "castles/Castle.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"

#include <algorithm>

namespace
{
constexpr int FILEID_PATH_COLOR_MAP = 2333;
constexpr int FILEID_CELL_LINKS = 2340;
// The port codes of a port that a castle stands on.
constexpr int32_t CASTLE_PORT_FIRST = 55;

// Land classes where an army may not stop: the link target must be none of them.
bool IsStoppingClass(BYTE nClass)
{
    return nClass != 8 && nClass != 9 && nClass != 10 && nClass != CWrldPathfinderColorMap::CLASS_BLOCKED;
}

bool ReadLinkFile(const std::string& path, CPt2iList& cells, CPt2iList& targets)
{
    CFileStream stream;
    if (!MAPDATA_OpenForRead(path, stream))
        return false;
    if (cells.Read(stream) && targets.Read(stream))
        return true;
    LOG_Message(100, "CCampaignData::InitPathfinderData - the link file '%s' is damaged\n", path.c_str());
    return false;
}
} // namespace

bool CCampaignData::InitMapStructures(CMapLoadProgress* pProgress)
{
    SetUpGrids();
    if (pProgress)
        pProgress->OnMapLoadStage("INIT_PATHFINDER_DATA");
    if (!InitPathfinderData() || !InitTerrainMapData())
        return false;
    if (pProgress)
        pProgress->OnMapLoadStage("INIT_HIGHWAY_GRAPH");
    if (!InitHighwayGraph(true, pProgress) || !InitHighwayGraph(false, pProgress))
        return false;
    if (pProgress)
        pProgress->OnMapLoadStage("INIT_INFLUMAP");
    if (!InitInfluenceMap(pProgress))
        return false;
    FillPortList();
    LinkCastlePorts();
    AssignSpecialUnitsToCastles();
    return true;
}

bool CCampaignData::InitPathfinderData()
{
    SetUpGrids();
    const std::string path = MAPDATA_FilePath(FILEID_PATH_COLOR_MAP);
    CMyImage picture;
    if (!MAPDATA_LoadPicture(path, picture))
        return false;
    const CSize2i grid = m_PathMapInfo.GetGridSize();
    const EEdition painted = MAPDATA_PictureEdition(FILEID_PATH_COLOR_MAP);
    if (picture.GetWidth() != grid.cx || picture.GetHeight() != grid.cy ||
        !CWrldPathfinderColorMap::ReadColorMap(picture, painted, m_PathMapInfo, m_SeaPathMap))
    {
        LOG_Message(100, "CCampaignData::InitPathfinderData - the colour map '%s' (%d x %d) does not fit the grid\n",
                    path.c_str(), picture.GetWidth(), picture.GetHeight());
        return false;
    }
    std::vector<CPoint2i> cellsToLink;
    for (int32_t y = 0; y < picture.GetHeight(); ++y)
        for (int32_t x = 0; x < picture.GetWidth(); ++x)
            if (CWrldPathfinderColorMap::IsLinkColor(painted, picture.GetPixelColor(x, y) & 0xFFFFFF))
                cellsToLink.emplace_back(x, y);
    if (!LinkImpassableCells(cellsToLink))
        return false;
    FindNearestPassableCells();
    return true;
}

bool CCampaignData::LinkImpassableCells(const std::vector<CPoint2i>& cellsToLink)
{
    const std::string path = MAPDATA_FilePath(FILEID_CELL_LINKS);
    CPt2iList cells;
    CPt2iList targets;
    if (MAPDATA_Exists(path))
    {
        if (!ReadLinkFile(path, cells, targets))
            return false;
    }
    else
    {
        for (const CPoint2i& cell : cellsToLink)
        {
            CPoint2i target;
            if (!FindCellInRings(
                    m_PathMapInfo, cell,
                    [this](const CPoint2i& c) { return IsStoppingClass(m_PathMapInfo.GetCellCost(c)); }, target))
                continue;
            cells.AddTail(cell);
            targets.AddTail(target);
        }
        // An edition without a link file keeps its links in memory only.
        if (!path.empty())
            MAPDATA_WriteCache(path, [&](CFileStream& stream) { return cells.Write(stream) && targets.Write(stream); });
    }
    const CSize2i grid = m_PathMapInfo.GetGridSize();
    auto onGrid = [&grid](const CPoint2i& c) { return c.x >= 0 && c.y >= 0 && c.x < grid.cx && c.y < grid.cy; };
    // A list longer than the other links only as many pairs as the shorter holds.
    const int32_t nPairs = std::min(cells.GetCount(), targets.GetCount());
    auto cell = cells.begin();
    auto target = targets.begin();
    for (int32_t i = 0; i < nPairs; ++i, ++cell, ++target)
    {
        if (!onGrid(*cell) || !onGrid(*target))
        {
            LOG_Message(100, "CCampaignData::InitPathfinderData - the link file '%s' links a cell off the map\n",
                        path.c_str());
            return false;
        }
        m_PathMapInfo.SetCellLink(*cell, *target);
    }
    return true;
}

void CCampaignData::FindNearestPassableCells()
{
    m_NearestPassableCell.Clear();
    const CSize2i grid = m_PathMapInfo.GetGridSize();
    auto passable = [this](const CPoint2i& c)
    { return m_PathMapInfo.GetCellCost(c) != CWrldPathfinderColorMap::CLASS_BLOCKED; };
    for (int32_t x = 0; x < grid.cx; ++x)
        for (int32_t y = 0; y < grid.cy; ++y)
        {
            const CPoint2i cell(x, y);
            CPoint2i found;
            if (!passable(cell) && FindCellInRings(m_PathMapInfo, cell, passable, found))
                m_NearestPassableCell.Set(static_cast<DWORD>(m_PathMapInfo.CellToIndex(cell)),
                                          static_cast<DWORD>(m_PathMapInfo.CellToIndex(found)));
        }
}

bool CCampaignData::FindCellInRings(const CPathMapInformation& map, const CPoint2i& centre,
                                    const std::function<bool(const CPoint2i&)>& test, CPoint2i& found)
{
    const CRect2i& valid = map.GetValidCells();
    auto inside = [&valid](const CPoint2i& c)
    { return c.x >= valid.left && c.x < valid.right && c.y >= valid.top && c.y < valid.bottom; };
    // Beyond the grid's larger side every ring lies wholly outside it.
    const int32_t nMaxRadius = std::max(map.GetGridSize().cx, map.GetGridSize().cy);
    for (int32_t r = 1; r <= nMaxRadius; ++r)
        for (int32_t i = -r; i < r; ++i)
            for (const CPoint2i& c : {CPoint2i(centre.x + i, centre.y - r), CPoint2i(centre.x + r, centre.y + i),
                                      CPoint2i(centre.x - i, centre.y + r), CPoint2i(centre.x - r, centre.y - i)})
                if (inside(c) && test(c))
                {
                    found = c;
                    return true;
                }
    return false;
}

bool CCampaignData::InitTerrainMapData()
{
    const bool bWinter = CWrldSeasonColorMap::IsWinterMonth(m_Date.GetMonth());
    const std::string path = MAPDATA_EditionPath(CWrldSeasonColorMap::GetFileName(bWinter));
    CMyImage picture;
    if (!MAPDATA_LoadPicture(path, picture))
        return false;
    if (!CWrldSeasonColorMap::ReadColorMap(picture, bWinter, m_TerrainMapInfo))
    {
        LOG_Message(100, "CCampaignData::InitTerrainMapData - the colour map '%s' does not fit the grid\n",
                    path.c_str());
        return false;
    }
    return true;
}

bool CCampaignData::ReadPathfinderColorMap()
{
    const std::string path = MAPDATA_FilePath(FILEID_PATH_COLOR_MAP);
    CMyImage picture;
    if (!MAPDATA_LoadPicture(path, picture))
        return false;
    if (picture.GetWidth() != m_PathMapInfo.GetGridSize().cx || picture.GetHeight() != m_PathMapInfo.GetGridSize().cy ||
        !CWrldTerrainColorMap::ReadColorMap(picture, MAPDATA_PictureEdition(FILEID_PATH_COLOR_MAP), m_InfluenceMap))
    {
        LOG_Message(100, "CCampaignData::ReadPathfinderColorMap - the colour map '%s' does not fit the grid\n",
                    path.c_str());
        return false;
    }
    return true;
}

void CCampaignData::FillPortList()
{
    m_MapNodeList.DeleteAll(true);
    const CSize2i grid = m_PathMapInfo.GetGridSize();
    int32_t nNextID = 0;
    for (int32_t x = 0; x < grid.cx; ++x)
        for (int32_t y = 0; y < grid.cy; ++y)
        {
            const int32_t nCode = m_InfluenceMap.GetTerrainAt(CPoint2i(x, y));
            if (!CWrldInfluenceMap::IsPortTerrain(nCode))
                continue;
            auto* pPort = new CWrldMapNode;
            pPort->m_nNodeID = nNextID++;
            pPort->m_ptMapPoint = m_PathMapInfo.CellToWorld(CPoint2i(x, y));
            pPort->m_nTerrainCode = nCode;
            m_MapNodeList.Add(pPort);
        }
}

void CCampaignData::LinkCastlePorts()
{
    // A castle keeps the port it stands on: the port names it, and the castle finds its port by it.
    for (CWrldMapNode* pPort : m_MapNodeList)
    {
        if (pPort->m_nTerrainCode < CASTLE_PORT_FIRST)
            continue;
        const CPoint2i cell = m_PathMapInfo.WorldToCell(pPort->m_ptMapPoint);
        for (CCastle* pCastle : m_CastleList)
            if (m_PathMapInfo.WorldToCell(pCastle->GetMapPoint()) == cell)
            {
                pPort->m_nLinkedID = pCastle->m_nCastleID;
                pCastle->m_nSpecialUnitID = pPort->m_nNodeID;
                break;
            }
    }
}

void CCampaignData::AssignSpecialUnitsToCastles()
{
    for (CWrldMapNode* pPort : m_MapNodeList)
    {
        if (pPort->m_nTerrainCode < CASTLE_PORT_FIRST || pPort->m_nLinkedID != -1)
            continue;
        if (CCastle* pNearest = m_CastleList.FindNearest(pPort->m_ptMapPoint))
        {
            pNearest->m_nSpecialUnitID = pPort->m_nNodeID;
            pPort->m_nLinkedID = pNearest->m_nCastleID;
        }
    }
}
