/*
 * Loads a battle map into the battlefield, clears it again, and answers simple questions about the
 * map's kind and the armies. Init runs in a fixed order: Reset, the ".ted" map, its companion
 * files, the cell grid, the altitude map, the terrain objects. The later steps work on what the
 * map file left in m_BattlefieldInfo, and the grid takes its extent from the path controller in
 * there. Reset empties the contents but keeps the grid's storage, and also cleans up after a load
 * that fails partway; the destructor frees the grid as well.
 */
#include "battlefield/Battlefield.h"

#include "battlefield/BattlefieldTerrain.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
// The grid finder's node cap.
constexpr int32_t PATH_FINDER_NODES = 500;
// How far past its first value the cell side is looked for.
constexpr int64_t CELL_SIDE_SEARCH = 100000;
// The free-zone list keeps its last two rectangles.
constexpr int32_t FREE_ZONES_KEPT = 2;
// The gate map G3's id, a castle map in the Cirn and Dolv editions.
constexpr int32_t SCENARIO_GATE_MAP_G3 = 93;

bool OpenForReading(CFileStream& stream, const std::string& path)
{
    return stream.Open(FILE_GetPath(path.c_str()).c_str(), "rb");
}

bool IsInList(int32_t nValue, std::initializer_list<int32_t> values)
{
    return std::find(values.begin(), values.end(), nValue) != values.end();
}
} // namespace

CBattlefield::CBattlefield() : m_PathFinder(PATH_FINDER_NODES)
{
    LOG_Message(100, "Entering CBattlefield::CBattlefield()\n");
    Reset();
    LOG_Message(100, "Exiting CBattlefield::CBattlefield()\n");
}

CBattlefield::~CBattlefield()
{
    // Reset comes first, while there are still cells to clear; it never gives up the grid itself.
    Reset();
    FreeCellGrid();
    LOG_Message(100, "Exiting CBattlefield::~CBattlefield()\n");
}

// The cell size and its divisor go to 0 together with the cells. GetCellRange answers a size of 0
// with an empty range, so area searches then visit no cell instead of indexing an empty vector.
void CBattlefield::FreeCellGrid()
{
    m_Cells.clear();
    m_CellsWithUnits.clear();
    m_nRowWords = 0;
    m_nColumns = 0;
    m_nRows = 0;
    m_nWidth = 0;
    m_nHeight = 0;
    m_nCellSize = 0;
    SetCellDivisor(0);
    m_WorldRect = CRect2i();
}

int32_t CBattlefield::Reset()
{
    LOG_Message(100, "Entering CBattlefield::Reset()\n");
    // The armies are owned here, while the division and battalion lists and m_pPlayerArmy are bare
    // pointers. They are all emptied in the same call so that none outlives what it points to.
    m_ArmyList.clear();
    m_BattList.clear();
    m_DivList.clear();
    m_UnitList.RemoveAll();
    m_UnitRects.clear();
    m_BattlefieldInfo.Reset();
    m_TerrainObjects.RemoveAll();
    m_OwnedTerrain.clear();
    ClearTerrainViews();
    m_FiringUnits.RemoveAll();
    for (CBattlefieldCell& cell : m_Cells)
        cell.Clear();
    // The marks must follow the cells. A clear bit promises a cell without units and lets searches
    // skip it, so clearing the bits alone would hide units that are still in the cells.
    std::fill(m_CellsWithUnits.begin(), m_CellsWithUnits.end(), uint64_t{0});
    m_pPlayerArmy = nullptr;
    m_BoundingRect = CRect2i();
    m_dSharedHeight = 0.0;
    LOG_Message(100, "Exiting CBattlefield::Reset()\n");
    return 0;
}

// The value 0.0 stands for nothing cached. If the first water has its top at 12.0, a later one at
// 15.0 still yields 12.0 until the cache is cleared.
double CBattlefield::GetSharedHeight(const CBattlefieldTerrain* pWater)
{
    // The first level found serves every unit after it: the water's top, not its own height.
    if (m_dSharedHeight == 0.0 && pWater)
        m_dSharedHeight = pWater->GetTopHeight();
    return m_dSharedHeight;
}

void CBattlefield::ClearTerrainViews()
{
    for (CBattlefieldTerrainList& view : m_aTerrainViews)
        view.RemoveAll();
}

bool CBattlefield::Init(const char* szMapName)
{
    if (!szMapName)
        szMapName = "";
    LOG_Message(25, "Entering CBattlefield::Init()\n");
    LOG_Message(100, "BttlFieldName = %s\n", szMapName);
    Reset();
    const std::string path = std::string(GAME_GetTerrainDir()) + szMapName + ".ted";
    LOG_Message(100, "CBattlefield::Init - load battlefieldinfo (%s)\n", szMapName);
    CFileStream stream;
    if (!OpenForReading(stream, path))
    {
        LOG_Message(100, "CBattlefield::Init(%s) - Error: could not load battlefieldinfo (%s)!\n", szMapName,
                    path.c_str());
        // The Reset above has already emptied the field and nothing was loaded since, so this exit
        // needs no second one.
        return false;
    }
    LOG_Message(100, "File found, Reading Batlle info from file\n");
    const bool bRead = m_BattlefieldInfo.Read(stream);
    stream.Close();
    if (!bRead)
    {
        // A map that cannot be read leaves nothing to build a battle on.
        LOG_Message(100, "CBattlefield::Init(%s) - Error: could not read battlefieldinfo (%s)!\n", szMapName,
                    path.c_str());
        Reset();
        return false;
    }
    // Has to follow the map: a companion is read only for a table the map did not bring, and its
    // rows are counted by the map's graph.
    ReadCompanionFiles(szMapName, path.c_str());
    m_BattlefieldInfo.SetScenarioID(-1, szMapName);
    int32_t nWidth = 0, nHeight = 0, nCellSize = 0;
    if (!ChooseCellGrid(szMapName, &nWidth, &nHeight, &nCellSize))
    {
        Reset();
        return false;
    }
    // Takes the height before the width, the other way round from ChooseCellGrid.
    CreateCellGrid(nHeight, nWidth, nCellSize);
    LOG_Message(100, "InitAltitudeMap()\n");
    InitAltitudeMap();
    LOG_Message(100, "InitTerrainObjects()\n");
    InitTerrainObjects();
    LOG_Message(25, "Exiting CBattlefield::Init()\n");
    return true;
}

bool CBattlefield::ChooseCellGrid(const char* szMapName, int32_t* pWidth, int32_t* pHeight, int32_t* pCellSize) const
{
    const CBattlePathController& controller = GetPathController();
    // Multiplied in 64 bits so that an extent too large for int32_t can be recognised and refused
    // below instead of overflowing.
    const int64_t nWidth = static_cast<int64_t>(controller.GetCellSize().cx) * controller.GetGridSize().cx;
    const int64_t nHeight = static_cast<int64_t>(controller.GetCellSize().cy) * controller.GetGridSize().cy;
    if (nWidth <= 0 || nHeight <= 0 || nWidth > INT32_MAX || nHeight > INT32_MAX)
    {
        LOG_Message(100, "CBattlefield::Init(%s) - Error: the battle map's extent (%lld x %lld) cannot be used!\n",
                    szMapName, static_cast<long long>(nWidth), static_cast<long long>(nHeight));
        return false;
    }
    // The smallest side from a hundredth of the width up that divides both extents. Extents
    // without a common divisor in reach keep the first side: the last cells are then partial.
    const int32_t nFirst = std::max<int32_t>(1, static_cast<int32_t>(nWidth / 100));
    // No side longer than the shorter extent can divide both. For a map 100000 wide and 500 high
    // the first side, 1000, is already past this limit of 500, so the search is skipped and 1000
    // is kept.
    const int32_t nLast = static_cast<int32_t>(std::min({nWidth, nHeight, int64_t{nFirst} + CELL_SIDE_SEARCH}));
    int32_t nCellSize = nFirst;
    // For 10240 x 10240 the search starts at 102 and stops at 128, which gives 80 x 80 = 6400
    // cells.
    while (nCellSize <= nLast && (nWidth % nCellSize != 0 || nHeight % nCellSize != 0))
        ++nCellSize;
    if (nCellSize > nLast)
        nCellSize = nFirst;
    // Rounded up so that partial cells count. An extent of 1009 x 997 has no common divisor from
    // 10 up, keeps side 10 and needs 101 x 100 cells.
    const int64_t nCells = ((nWidth + nCellSize - 1) / nCellSize) * ((nHeight + nCellSize - 1) / nCellSize);
    // The side starts from the width alone, so a narrow, tall map can need too many cells: 100 x
    // 20000 gets side 1 and 2000000 cells, and is refused.
    if (nCells > MAX_GRID_CELLS)
    {
        LOG_Message(100, "CBattlefield::Init(%s) - Error: the battle map would need %lld cells!\n", szMapName,
                    static_cast<long long>(nCells));
        return false;
    }
    *pWidth = static_cast<int32_t>(nWidth);
    *pHeight = static_cast<int32_t>(nHeight);
    *pCellSize = nCellSize;
    return true;
}

void CBattlefield::ReadCompanionFiles(const char* szMapName, const char* szMapPath)
{
    // Cuts the last four characters, so the path must end in an extension of that length, as the
    // ".ted" that Init appends.
    const std::string base(szMapPath, std::strlen(szMapPath) - 4);
    CBattlePathController& controller = GetPathController();
    struct SCompanion
    {
        const char* pExtension;
        const void* pTable;
        bool (CBattlePathController::*read)(CFileStream&, bool);
        const char* pWhat;
    };
    // The table pointers are taken before any file is read. That holds because each reader
    // replaces only its own table.
    const SCompanion companions[] = {
        {".tnf", controller.GetNodeFindingDB(), &CBattlePathController::ReadNodeFindingDB, "node finding"},
        {".tlf", controller.GetLineIsFreeDB(), &CBattlePathController::ReadLineIsFreeDB, "node line is free"},
        {".tnv", controller.GetVicinityDB(), &CBattlePathController::ReadVicinityDB, "node vicinity finding"},
    };
    for (const SCompanion& companion : companions)
    {
        const std::string path = base + companion.pExtension;
        CFileStream stream;
        if (!companion.pTable && OpenForReading(stream, path))
        {
            if (!(controller.*companion.read)(stream, true))
                LOG_Message(100, "CBattlefield::Init(%s) - Error: could not read file for %s (%s)!\n", szMapName,
                            companion.pWhat, path.c_str());
            continue;
        }
        // Also reached when the map already holds the table and the file was never tried.
        // Companions are optional, and Init goes on without them.
        LOG_Message(100, "CBattlefield::Init(%s) - Error: could not load file for %s (%s)!\n", szMapName,
                    companion.pWhat, path.c_str());
    }
    const std::string zonesPath = base + ".tfz";
    CFileStream zones;
    if (controller.GetFreeZones().IsEmpty() && OpenForReading(zones, zonesPath))
        controller.ReadFreeZoneRects(zones);
    else
        LOG_Message(100, "CBattlefield::Init(%s) - Error: could not load file name for free zone (%s)!\n", szMapName,
                    zonesPath.c_str());
    // Drops from the front, whether the zones came from the map or from the file: of five, the
    // first three go.
    while (controller.GetFreeZones().GetCount() > FREE_ZONES_KEPT)
        controller.GetFreeZones().PopFront();
}

void CBattlefield::InitAltitudeMap()
{
    LOG_Message(25, "Entering CBattlefield::InitAltitudeMap()\n");
    // An empty name means the map has no altitude file, and nothing is loaded.
    if (!m_BattlefieldInfo.m_szText2[0])
        return;
    char path[CBattlefieldInfo::TEXT_CHARS + 16];
    snprintf(path, sizeof(path), "terrain\\%s", m_BattlefieldInfo.m_szText2);
    m_BattlefieldInfo.m_AltitudeMap.LoadData(path);
}

bool CBattlefield::IsCastleMap() const
{
    // The same id can differ between editions: 33 is a castle in Bexa and in the default edition,
    // but not in Cirn, Dolv or Yarv. The initial id of -1 is a castle in none.
    const int32_t n = m_nMapID;
    switch (GAME_GetEdition())
    {
    case EDITION_CIRN:
    case EDITION_DOLV:
        // C29, C30 and the gate map G3 hold castles as C1 to C28 do.
        return (n >= 1 && n <= 30) || n == SCENARIO_GATE_MAP_G3;
    case EDITION_BEXA:
        return (n >= 1 && n <= 15) || n == 33;
    case EDITION_YARV:
        return n >= 1 && n <= 8;
    default:
        return IsInList(n, {1, 2, 10, 17, 18, 22, 23, 25, 33, 36, 42});
    }
}

bool CBattlefield::IsSpecialMap() const
{
    // In Cirn and Dolv the ids 20, 21 and 28 also lie in the castle range, so a map there can be
    // both kinds; do not treat the two tests as exclusive.
    switch (GAME_GetEdition())
    {
    case EDITION_CIRN:
    case EDITION_DOLV:
    case EDITION_YARV:
        return IsInList(m_nMapID, {20, 21, 28});
    case EDITION_BEXA:
        return IsInList(m_nMapID, {24, 25, 26});
    default:
        return m_nMapID == 43;
    }
}

// Looks for the army's own index, not its place in the list. The result is null when no army has
// it, and the army stays owned by the battlefield.
CBattlefieldArmy* CBattlefield::GetArmy(int32_t nArmyIndex) const
{
    for (const std::unique_ptr<CBattlefieldArmy>& pArmy : m_ArmyList)
        if (pArmy->GetArmyIndex() == nArmyIndex)
            return pArmy.get();
    return nullptr;
}

int32_t CBattlefield::GetBattleMood(int32_t nArmyIndex) const
{
    const CBattlefieldArmy* pArmy = GetArmy(nArmyIndex);
    if (!pArmy)
        return 4;
    if (!pArmy->IsEngaged())
        return 0;
    const float fRatio = pArmy->GetAdvantageRatio();
    // Both limits are strict: 0.9 gives 2 and 0.2 gives 3, while exactly 0.85 or 0.3 falls through
    // to 1.
    if (fRatio > 0.85f)
        return 2;
    if (fRatio < 0.3f)
        return 3;
    return 1;
}
