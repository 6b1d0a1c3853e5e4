// The highway graphs of the land and the sea grids. Long marches are not searched cell by cell:
// each grid carries a graph of hand-placed vertices (the vertex bitmap: every pixel that is not
// black a vertex, one pixel a square of map pixels), whose one-way edges are real paths between
// vertices less than 1000 map pixels apart, and a table that tells every cell the vertex to join
// the graph at. Both are read from the game folder, or built and written when their file is
// missing; a cell that reaches no vertex is logged and shown in a result picture.
#include "campaign/CampaignData.h"

#include "campaign/MapDataFiles.h"
#include "campaign/MapLoadProgress.h"

#include "ui/MyImage.h"

#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/PathFinder.h"

#include <cfloat>
#include <cstdio>

namespace
{
constexpr int FILEID_VERTEX_BITMAP_LAND = 2334;
constexpr int FILEID_NEARBY_TABLE_LAND = 2336;
constexpr int FILEID_GRAPH_LAND = 2338;
// Vertices this far apart or more are not joined directly; paths are searched within this budget.
constexpr int32_t HIGHWAY_REACH = 1000;
constexpr int32_t HIGHWAY_SEARCH_NODES = 1000;
// The nearby-vertex table names a vertex in 16 bits.
constexpr int32_t MAX_HIGHWAY_VERTICES = 32767;
// The vertices a cell tries to join, nearest first.
constexpr int32_t NEARBY_CANDIDATES = 5;
// The result picture's values: a cell that cannot be entered, joined, detached.
constexpr BYTE RESULT_BLOCKED = 29;
constexpr BYTE RESULT_JOINED = 156;
constexpr BYTE RESULT_DETACHED = 9;

const char* LandWord(bool bLand)
{
    return bLand ? "true" : "false";
}

// The picture's scale, map pixels a pixel; 0 when the map's width is not a whole multiple of it.
int32_t VertexScale(const CMyImage& picture, int32_t nMapWidth)
{
    const int32_t nWidth = picture.GetWidth();
    return nWidth > 0 && nMapWidth % nWidth == 0 ? nMapWidth / nWidth : 0;
}

bool LoadVertexBitmap(bool bLand, int32_t nMapWidth, CMyImage& picture, int32_t& nScale)
{
    const std::string path = MAPDATA_FilePath(FILEID_VERTEX_BITMAP_LAND + (bLand ? 0 : 1));
    if (!MAPDATA_LoadPicture(path, picture))
        return false;
    nScale = VertexScale(picture, nMapWidth);
    if (nScale > 0)
        return true;
    LOG_Message(100, "CCampaignData::InitHighwayGraph - the vertex bitmap '%s' is %d wide, no part of %d\n",
                path.c_str(), picture.GetWidth(), nMapWidth);
    return false;
}

void Report(CMapLoadProgress* pProgress, const char* pFormat, bool bLand, double dPercent)
{
    if (!pProgress)
        return;
    char szText[160] = {};
    std::snprintf(szText, sizeof(szText), pFormat, LandWord(bLand), dPercent);
    pProgress->OnMapLoadProgress(szText);
}
} // namespace

bool CCampaignData::InitHighwayGraph(bool bLand, CMapLoadProgress* pProgress)
{
    CPathMapInformation& map = bLand ? m_PathMapInfo : m_SeaPathMap;
    const std::string graphPath = MAPDATA_FilePath(FILEID_GRAPH_LAND + (bLand ? 0 : 1));
    if (MAPDATA_Exists(graphPath))
    {
        CFileStream stream;
        if (!MAPDATA_OpenForRead(graphPath, stream))
            return false;
        if (!map.GetGraph().Read(stream))
        {
            LOG_Message(100, "CCampaignData::InitHighwayGraph - the highway graph '%s' is damaged\n",
                        graphPath.c_str());
            return false;
        }
    }
    else
    {
        if (!BuildHighwayGraph(bLand, pProgress))
            return false;
        MAPDATA_WriteCache(graphPath, [&map](CFileStream& stream) { return map.GetGraph().Write(stream); });
    }

    const std::string tablePath = MAPDATA_FilePath(FILEID_NEARBY_TABLE_LAND + (bLand ? 0 : 1));
    if (!MAPDATA_Exists(tablePath))
    {
        if (!BuildNearbyVertexTable(bLand, pProgress))
            return false;
        MAPDATA_WriteCache(tablePath, [&map](CFileStream& stream) { return map.GetNearbyVertices().Write(stream); });
        return true;
    }
    CFileStream stream;
    if (!MAPDATA_OpenForRead(tablePath, stream))
        return false;
    if (!map.GetNearbyVertices().Read(stream))
    {
        LOG_Message(100, "CCampaignData::InitHighwayGraph - the nearby-vertex table '%s' is damaged\n",
                    tablePath.c_str());
        return false;
    }
    return true;
}

bool CCampaignData::BuildHighwayGraph(bool bLand, CMapLoadProgress* pProgress)
{
    CPathMapInformation& map = bLand ? m_PathMapInfo : m_SeaPathMap;
    CMyImage picture;
    int32_t nScale = 0;
    if (!LoadVertexBitmap(bLand, WORLD_WIDTH, picture, nScale))
        return false;
    CGraph& graph = map.GetGraph();
    graph.Clear();
    for (int32_t y = 0; y < picture.GetHeight(); ++y)
        for (int32_t x = 0; x < picture.GetWidth(); ++x)
            if ((picture.GetPixelColor(x, y) & 0xFFFFFF) != 0)
                graph.AddVertex(graph.GetVertexCount(), CPoint2i(x * nScale, y * nScale));
    const int32_t nCount = graph.GetVertexCount();
    if (nCount > MAX_HIGHWAY_VERTICES)
    {
        LOG_Message(100,
                    "CCampaignData::InitHighwayGraph - %d vertices in the vertex bitmap, more than a cell can name\n",
                    nCount);
        return false;
    }
    CPathFinder finder(MOVE_COST_NODE_CAP);
    for (int32_t i = 0; i < nCount; ++i)
    {
        Report(pProgress, "Creating highway graph (bLand?%s)- %.4f percent complete", bLand, i * 100.0 / nCount);
        const CPoint2i from = graph.GetVertexPosition(i);
        for (int32_t j = 0; j < nCount; ++j)
        {
            const CPoint2i to = graph.GetVertexPosition(j);
            CPt2iList path;
            if (j != i && MATH_IsWithinDistance(from, to, HIGHWAY_REACH) &&
                finder.FindPath(from, to, false, &path, &map, HIGHWAY_SEARCH_NODES, nullptr))
                graph.AddEdge(i, j, map.GetPointListCost(path), 0.0, false);
        }
    }
    return true;
}

bool CCampaignData::BuildNearbyVertexTable(bool bLand, CMapLoadProgress* pProgress)
{
    CPathMapInformation& map = bLand ? m_PathMapInfo : m_SeaPathMap;
    CMyImage result;
    int32_t nScale = 0;
    if (!LoadVertexBitmap(bLand, WORLD_WIDTH, result, nScale))
        return false;
    const CGraph& graph = map.GetGraph();
    if (graph.GetMaxVertexId() > MAX_HIGHWAY_VERTICES)
    {
        LOG_Message(100, "CCampaignData::InitHighwayGraph - vertex %d is more than a cell can name\n",
                    graph.GetMaxVertexId());
        return false;
    }
    CNearbyVertexTable& table = map.GetNearbyVertices();
    const CSize2i grid = map.GetGridSize();
    const CSize2i cellSize = map.GetCellSize();
    const int32_t nCells = grid.cx * grid.cy;
    CPathFinder finder(MOVE_COST_NODE_CAP);
    bool bDetached = false;
    for (int32_t c = 0; c < nCells; ++c)
    {
        if (c % 50 == 0)
            Report(pProgress,
                   "computing closest highway vertices for all points on map (Land?%s): %.4f percent complete", bLand,
                   c * 100.0 / nCells);
        const CPoint2i cell(c % grid.cx, c / grid.cx);
        int16_t nWinner = -1;
        BYTE nValue = RESULT_BLOCKED;
        if (map.IsPassable(cell))
        {
            const CPoint2i centre = map.CellToWorld(cell);
            CIntList nearest;
            graph.FindNearestVertices(NEARBY_CANDIDATES, centre, &nearest);
            double dBest = DBL_MAX;
            for (int32_t nVertex : nearest)
            {
                const CPoint2i position = graph.GetVertexPosition(nVertex);
                CPt2iList path;
                if (!MATH_IsWithinDistance(centre, position, HIGHWAY_REACH) ||
                    !finder.FindPath(centre, position, false, &path, &map, HIGHWAY_SEARCH_NODES, nullptr))
                    continue;
                const double dCost = map.GetPointListCost(path);
                if (dCost < dBest)
                {
                    dBest = dCost;
                    nWinner = static_cast<int16_t>(nVertex);
                }
            }
            nValue = nWinner >= 0 ? RESULT_JOINED : RESULT_DETACHED;
            if (nWinner < 0)
            {
                bDetached = true;
                LOG_Message(100,
                            "CDDModeWorld::InitHighwayGraph(bLand?%s) - found a detached map pos: (%d,%d).  See "
                            "'highwaymapresult.bmp'\n",
                            LandWord(bLand), cell.x, cell.y);
            }
        }
        table.SetEntry(c, nWinner);
        // The cell's square of the picture shows what became of it.
        for (int32_t py = cell.y * cellSize.cy / nScale; py < (cell.y + 1) * cellSize.cy / nScale; ++py)
            for (int32_t px = cell.x * cellSize.cx / nScale; px < (cell.x + 1) * cellSize.cx / nScale; ++px)
                result.SetPixel(px, py, nValue);
    }
    if (bDetached && FAILED(result.Save(bLand ? "highwaymapresult_land.bmp" : "highwaymapresult_sea.bmp")))
        LOG_Message(100, "CCampaignData::InitHighwayGraph - the result picture could not be written\n");
    return true;
}
