// The map structures a fresh campaign builds from its colour maps and cache files, on a world of
// plain in a working folder of the test's own: the land and sea grids and the seasonal terrain from
// the colour maps, the nearest passable cells, the highway graph and its file, the trade paths and
// their files, and a start that fails cleanly on a damaged or missing file.
#include "CampaignFixture.h"
#include "PathMapPicture.h"

#include "campaign/MapLoadProgress.h"
#include "campaign/WrldSeasonColorMap.h"
#include "support/EditionScope.h"
#include "support/TempFolder.h"

#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr DWORD PLAIN = 0x9CD3A3;      // land class 2
constexpr DWORD IMPASSABLE = 0x000000; // land class 0xFF
constexpr DWORD UNKNOWN = 0x123456;    // land class 1
constexpr DWORD SUMMER_OPEN = 0x3FEE1C;
constexpr DWORD WINTER_OPEN = 0x16B895;
constexpr int32_t COLUMNS = 216;
constexpr int32_t ROWS = 154;
// The vertex bitmap: one pixel for 10 x 10 map pixels.
constexpr int32_t VERTEX_COLUMNS = 1296;
constexpr int32_t VERTEX_ROWS = 616;
const std::string FOLDER = "Cirn/data/wrld/CampaignLong/";

class CRecordedProgress : public CMapLoadProgress
{
public:
    void OnMapLoadStage(const char* pStage) override { stages.emplace_back(pStage); }
    void OnMapLoadProgress(const char* pText) override { texts.emplace_back(pText); }
    bool Said(const std::string& start) const
    {
        for (const std::string& text : texts)
            if (text.rfind(start, 0) == 0)
                return true;
        return false;
    }

    std::vector<std::string> stages;
    std::vector<std::string> texts;
};

void SavePicture(CMyImage& image, const std::string& name)
{
    std::filesystem::create_directories(FOLDER);
    ASSERT_EQ(image.Save((FOLDER + name).c_str()), S_OK) << name;
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CampaignMapStructuresTest : public testing::Test
{
protected:
    void SetUp() override
    {
        PLAT_ClearPathCache();
        CMyImage paths;
        MakePathMapPicture(paths, COLUMNS, ROWS, PLAIN);
        // A block that cannot be entered and one pixel of a colour the table lacks.
        for (int32_t y = 60; y <= 62; ++y)
            for (int32_t x = 50; x <= 52; ++x)
                paths.SetPixel(x, y, IMPASSABLE);
        paths.SetPixel(5, 5, UNKNOWN);
        SavePicture(paths, "wrld_data_BigLandPathmap15.bmp");
        CMyImage summer, winter;
        MakePathMapPicture(summer, COLUMNS, ROWS, SUMMER_OPEN);
        MakePathMapPicture(winter, COLUMNS, ROWS, WINTER_OPEN);
        winter.SetPixel(7, 8, SUMMER_OPEN);
        SavePicture(summer, "wrld_data_TerrainMap.bmp");
        SavePicture(winter, "wrld_data_TerrainMapWinter.bmp");
        // Land vertices A (1000, 1000), B (1990, 1000) 990 from A, C (1000, 2000) 1000 from A.
        CMyImage land, sea;
        MakePathMapPicture(land, VERTEX_COLUMNS, VERTEX_ROWS, 0);
        MakePathMapPicture(sea, VERTEX_COLUMNS, VERTEX_ROWS, 0);
        for (const auto& [x, y] : {std::pair{100, 100}, std::pair{199, 100}, std::pair{100, 200}})
            land.SetPixel(x, y, 0xFFFFFF);
        sea.SetPixel(300, 300, 0xFFFFFF);
        SavePicture(land, "wrld_data_BigLandHighwaymap15Land.bmp");
        SavePicture(sea, "wrld_data_BigLandHighwaymap15Sea.bmp");
        PLAT_ClearPathCache();
        // Castles at the cells (10, 10), (20, 20) and (30, 30).
        m_campaign.m_nPlayerNationID = 1;
        AddFixtureNation(m_campaign, 1, "Aldmar", 0, 101, 10001);
        AddFixtureNation(m_campaign, 2, "Brenn", 1, 102, 10002);
        AddFixtureNation(m_campaign, 3, "Corvel", 2, 103, 10003);
        m_campaign.SetOwnerPointers();
        m_campaign.ConvertLinkIDsToRealPointers();
    }

    CEditionScope m_edition{GAME_EDITION_FLAGS};
    CTempFolder m_folder;
    CCampaignData m_campaign;
};
} // namespace

TEST_F(CampaignMapStructuresTest, TheLandAndSeaGridsTakeTheirClassesFromThePathColourMap)
{
    ASSERT_TRUE(m_campaign.InitPathfinderData());
    const CPathMapInformation& land = m_campaign.m_PathMapInfo;
    EXPECT_EQ(land.GetCellCost(CPoint2i(0, 0)), 2);
    EXPECT_EQ(land.GetCellCost(CPoint2i(51, 61)), 0xFF);
    EXPECT_EQ(land.GetCellCost(CPoint2i(5, 5)), 1) << "a colour the table lacks";
    EXPECT_EQ(m_campaign.m_SeaPathMap.GetCellCost(CPoint2i(0, 0)), 0xFF) << "no sea in the Cirn edition";
    // Each blocked cell's nearest passable cell, by the rings' order: ring 1 of (50, 60) starts at
    // (49, 59); ring 1 of the middle cell is all blocked, ring 2 starts at (49, 59) too; the
    // block's right-hand column finds the cell right of its ring's top first.
    const std::vector<std::pair<CPoint2i, CPoint2i>> cases = {{CPoint2i(50, 60), CPoint2i(49, 59)},
                                                              {CPoint2i(51, 61), CPoint2i(49, 59)},
                                                              {CPoint2i(52, 61), CPoint2i(53, 60)},
                                                              {CPoint2i(52, 62), CPoint2i(53, 61)}};
    for (const auto& [blocked, nearest] : cases)
    {
        DWORD dwFound = 0;
        ASSERT_TRUE(m_campaign.m_NearestPassableCell.Get(static_cast<DWORD>(land.CellToIndex(blocked)), dwFound))
            << blocked.x << "," << blocked.y;
        EXPECT_EQ(land.IndexToCell(static_cast<int32_t>(dwFound)), nearest) << blocked.x << "," << blocked.y;
    }
    EXPECT_EQ(m_campaign.m_NearestPassableCell.GetCount(), 9);
}

TEST_F(CampaignMapStructuresTest, TheRingSearchListsEachRingTopRightBottomLeftAndStopsAtTheGrid)
{
    CPathMapInformation map;
    map.Init(1200, 800, 60, 40, 2, 1, 0, nullptr, 0.0, 0.0); // 20 x 20 cells
    const CPoint2i centre(10, 10);
    struct SCase
    {
        std::set<std::pair<int32_t, int32_t>> passing;
        bool bFound;
        CPoint2i expected;
    };
    const std::vector<SCase> cases = {
        {{{9, 9}, {11, 10}, {10, 11}}, true, CPoint2i(9, 9)}, // the ring's first cell, top left
        {{{10, 11}, {11, 10}}, true, CPoint2i(11, 10)},       // right before bottom at the same step
        {{{10, 9}, {11, 9}}, true, CPoint2i(11, 9)},          // the right side's first cell before the top's second
        {{{9, 11}, {9, 10}}, true, CPoint2i(9, 11)},          // the left side's first cell is its lowest
        {{{12, 12}, {8, 8}}, true, CPoint2i(8, 8)},           // ring 2 in its own order
        {{{10, 12}, {11, 11}}, true, CPoint2i(11, 11)},       // a nearer ring first
        {{{0, 0}}, true, CPoint2i(0, 0)},                     // as far as the grid's corner
        {{{19, 19}}, false, CPoint2i(0, 0)},                  // the last column is outside the valid cells
        {{}, false, CPoint2i(0, 0)},                          // nothing passes: the search ends
    };
    for (const SCase& c : cases)
    {
        CPoint2i found(-1, -1);
        const bool bFound = CCampaignData::FindCellInRings(
            map, centre,
            [&c](const CPoint2i& cell) {
                return c.passing.count({cell.x, cell.y}) != 0;
            },
            found);
        EXPECT_EQ(bFound, c.bFound) << c.expected.x << "," << c.expected.y;
        if (c.bFound)
        {
            EXPECT_EQ(found, c.expected);
        }
    }
}

TEST_F(CampaignMapStructuresTest, TheSeasonTakesTheWinterMapInTheFirstThreeMonths)
{
    ASSERT_TRUE(m_campaign.InitPathfinderData());
    struct SCase
    {
        int32_t nMonth;
        BYTE nOpen;
        BYTE nAtSevenEight;
    };
    for (const SCase& c : {SCase{0, 4, 0}, SCase{2, 4, 0}, SCase{3, 1, 1}, SCase{11, 1, 1}})
    {
        m_campaign.m_Date.SetMonth(c.nMonth);
        ASSERT_TRUE(m_campaign.InitTerrainMapData()) << c.nMonth;
        EXPECT_EQ(m_campaign.m_TerrainMapInfo.GetCell(CPoint2i(0, 0)), c.nOpen) << c.nMonth;
        // The summer colour is not in the winter table.
        EXPECT_EQ(m_campaign.m_TerrainMapInfo.GetCell(CPoint2i(7, 8)), c.nAtSevenEight) << c.nMonth;
    }
}

TEST_F(CampaignMapStructuresTest, TheHighwayGraphJoinsNearVerticesOneWayAndItsFileReadsBackToTheSameBytes)
{
    CRecordedProgress progress;
    ASSERT_TRUE(m_campaign.InitMapStructures(&progress));
    EXPECT_EQ(progress.stages,
              (std::vector<std::string>{"INIT_PATHFINDER_DATA", "INIT_HIGHWAY_GRAPH", "INIT_INFLUMAP"}));
    EXPECT_TRUE(progress.Said("Creating highway graph (bLand?true)- 0.0000 percent complete"));
    EXPECT_TRUE(progress.Said("computing closest highway vertices for all points on map (Land?false)"));
    const CGraph& graph = m_campaign.m_PathMapInfo.GetGraph();
    ASSERT_EQ(graph.GetVertexCount(), 3);
    EXPECT_EQ(graph.GetVertexPosition(0), CPoint2i(1000, 1000));
    EXPECT_EQ(graph.GetVertexPosition(1), CPoint2i(1990, 1000));
    EXPECT_EQ(graph.GetVertexPosition(2), CPoint2i(1000, 2000));
    // A and B, 990 apart, are joined by an edge each way, each in its own vertex's list; C, 1000
    // from A, is joined to none.
    for (int32_t nVertex = 0; nVertex < 3; ++nVertex)
    {
        const CGraphEdgeList* pEdges = graph.GetEdgeList(nVertex);
        ASSERT_NE(pEdges, nullptr);
        EXPECT_EQ(pEdges->GetCount(), nVertex == 2 ? 0 : 1) << nVertex;
        if (nVertex < 2)
        {
            EXPECT_EQ((*pEdges)[0].m_nFrom, nVertex);
            EXPECT_EQ((*pEdges)[0].m_nTo, 1 - nVertex);
            EXPECT_GT((*pEdges)[0].m_dCost, 0.0);
        }
    }
    // The cell of a vertex joins it; a cell far from every vertex joins none.
    const CNearbyVertexTable& table = m_campaign.m_PathMapInfo.GetNearbyVertices();
    EXPECT_EQ(table.GetEntry(m_campaign.m_PathMapInfo.CellToIndex(CPoint2i(32, 25))), 1);
    EXPECT_EQ(table.GetEntry(m_campaign.m_PathMapInfo.CellToIndex(CPoint2i(200, 150))), -1);
    EXPECT_TRUE(std::filesystem::exists("highwaymapresult_land.bmp"));

    const std::string written = FileBytes(FOLDER + "wrld_data_PrecomputedHighwayMapLand.gph");
    CFileStream in;
    ASSERT_TRUE(in.OpenMemoryForRead(written.data(), static_cast<DWORD>(written.size())));
    CGraph read;
    ASSERT_TRUE(read.Read(in));
    CFileStream out;
    out.OpenMemoryForWrite();
    ASSERT_TRUE(read.Write(out));
    EXPECT_EQ(std::string(out.GetMemory().begin(), out.GetMemory().end()), written);

    // A later start reads both files and computes nothing.
    CCampaignData later;
    AddFixtureNation(later, 1, "Aldmar", 0, 101, 10001);
    CRecordedProgress quiet;
    ASSERT_TRUE(later.InitPathfinderData());
    ASSERT_TRUE(later.InitHighwayGraph(true, &quiet));
    EXPECT_TRUE(quiet.texts.empty());
    EXPECT_EQ(later.m_PathMapInfo.GetGraph().GetVertexCount(), 3);
    EXPECT_EQ(later.m_PathMapInfo.GetNearbyVertices().GetEntry(m_campaign.m_PathMapInfo.CellToIndex(CPoint2i(32, 25))),
              1);
}

TEST_F(CampaignMapStructuresTest, TradePathsAreKeptByTheLowerCastleFromItsFloodAndTheCombinedFileSparesTheFlood)
{
    ASSERT_TRUE(m_campaign.InitMapStructures(nullptr));
    const CWrldInfluenceMap& map = m_campaign.m_InfluenceMap;
    const CPathMapInformation& land = m_campaign.m_PathMapInfo;
    const int32_t nCell0 = land.CellToIndex(CPoint2i(10, 10));
    const int32_t nCell1 = land.CellToIndex(CPoint2i(20, 20));
    const int32_t nCell2 = land.CellToIndex(CPoint2i(30, 30));
    // The path of the pair (0, 1) is the walk of castle 0's flood back from castle 1's cell: it
    // begins there and ends at castle 0's own cell, ten diagonal steps on open plain.
    const std::vector<int32_t>& route = map.GetRoute(0, 1);
    ASSERT_EQ(route.size(), 11u);
    EXPECT_EQ(route.front(), nCell1);
    EXPECT_EQ(route.back(), nCell0);
    EXPECT_EQ(map.GetRoute(0, 2).front(), nCell2);
    EXPECT_EQ(map.GetRoute(1, 2).front(), nCell2);
    EXPECT_EQ(map.GetRoute(1, 2).back(), nCell1);
    // A castle's route to another runs from its own cell, whichever index is the lower.
    std::vector<CPoint2i> cityRoute;
    ASSERT_TRUE(m_campaign.GetCityRoute(101, 102, cityRoute));
    EXPECT_EQ(cityRoute.front(), land.IndexToWorld(nCell0));
    EXPECT_EQ(cityRoute.back(), land.IndexToWorld(nCell1));
    ASSERT_TRUE(m_campaign.GetCityRoute(103, 101, cityRoute));
    EXPECT_EQ(cityRoute.front(), land.IndexToWorld(nCell2));
    EXPECT_EQ(cityRoute.back(), land.IndexToWorld(nCell0));
    EXPECT_EQ(map.GetMoveCostByIndex(1, nCell1), 0);
    EXPECT_GT(map.GetMoveCostByIndex(0, nCell1), 0);
    EXPECT_EQ(map.GetCellOwner(CPoint2i(11, 11)), 0);
    EXPECT_EQ(map.GetCellOwner(CPoint2i(31, 31)), 2);
    // A blocked cell costs what its nearest passable cell costs.
    EXPECT_EQ(map.GetMoveCostByIndex(0, land.CellToIndex(CPoint2i(50, 60))),
              map.GetMoveCostByIndex(0, land.CellToIndex(CPoint2i(49, 59))));
    ASSERT_TRUE(std::filesystem::exists(FOLDER + "wrld_data_MoveCostTable0.tbl"));
    for (int32_t k = 0; k < 3; ++k)
        EXPECT_TRUE(std::filesystem::exists(FOLDER + "wrld_data_MoveCostTable" + std::to_string(k + 1) + ".tbl"));
    EXPECT_TRUE(std::filesystem::exists(FOLDER + "test_Cost2.bmp"));

    // With the combined file there, no castle is flooded and no diagnostic picture is written.
    for (int32_t k = 0; k < 3; ++k)
        std::filesystem::remove(FOLDER + "test_Cost" + std::to_string(k) + ".bmp");
    CCampaignData later;
    AddFixtureNation(later, 1, "Aldmar", 0, 101, 10001);
    AddFixtureNation(later, 2, "Brenn", 1, 102, 10002);
    AddFixtureNation(later, 3, "Corvel", 2, 103, 10003);
    CRecordedProgress progress;
    ASSERT_TRUE(later.InitMapStructures(&progress));
    EXPECT_TRUE(progress.texts.empty());
    EXPECT_FALSE(std::filesystem::exists(FOLDER + "test_Cost0.bmp"));
    EXPECT_EQ(later.m_InfluenceMap.GetRoute(0, 1), route);
}

TEST_F(CampaignMapStructuresTest, APortCellBecomesAPortAndTheCastleOnItKeepsIt)
{
    // Ports belong to the editions other than Cirn: the Bexa edition's port colour under a castle.
    CEditionScope bexa((GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_BEXA);
    std::filesystem::create_symlink(std::filesystem::absolute("Cirn"), "Bexa");
    CMyImage paths;
    ASSERT_EQ(paths.LoadBmp((FOLDER + "wrld_data_BigLandPathmap15.bmp").c_str()), S_OK);
    paths.SetPixel(20, 20, 0x00A2FF); // a port under castle 102, north band
    paths.SetPixel(3, 100, 0x00E1E1); // a port of no castle
    ASSERT_EQ(paths.Save((FOLDER + "wrld_data_BigLandPathmap15.bmp").c_str()), S_OK);
    PLAT_ClearPathCache();
    ASSERT_TRUE(m_campaign.InitMapStructures(nullptr));
    ASSERT_EQ(m_campaign.m_MapNodeList.GetCount(), 2);
    // Numbered in the cell scan's order, columns outer.
    const CWrldMapNode* pFirst = m_campaign.m_MapNodeList.FindByID(0);
    const CWrldMapNode* pSecond = m_campaign.m_MapNodeList.FindByID(1);
    EXPECT_EQ(pFirst->m_ptMapPoint, CPoint2i(3 * 60 + 30, 100 * 40 + 20));
    EXPECT_EQ(pFirst->m_nTerrainCode, 48);
    EXPECT_EQ(pFirst->m_nLinkedID, -1);
    EXPECT_EQ(pSecond->m_nTerrainCode, 55);
    EXPECT_EQ(pSecond->m_nLinkedID, 102);
    EXPECT_EQ(m_campaign.GetPortNodeID(102), 1);
    // The castle raises the port's special units; the others have none.
    for (const CCastle* pCastle : m_campaign.GetCastleList())
        EXPECT_EQ(pCastle->m_nSpecialUnitID, pCastle->m_nCastleID == 102 ? 1 : -1) << pCastle->m_nCastleID;
}

TEST_F(CampaignMapStructuresTest, AMissingColourMapOrADamagedFileFailsTheStartAndLeavesTheFileAsItIs)
{
    ASSERT_TRUE(CCampaignData().InitMapStructures(nullptr)) << "the files are made";
    struct SCase
    {
        std::string file;
        std::string bytes; // empty: the file removed
    };
    const std::vector<SCase> cases = {
        {"wrld_data_BigLandPathmap15.bmp", ""},
        {"wrld_data_BigLandPathmap15.bmp", "BM not a picture"},
        {"wrld_data_TerrainMap.bmp", ""},
        {"wrld_data_PrecomputedHighwayMapLand.gph", std::string("\x03\0\0\0\x05\0\0\0", 8)},
        {"wrld_data_PrecomputedHighwayMapVerticesSea.tbl", std::string("\x02\0\0\0\x01\x07\0\0\0", 9)},
        {"wrld_data_MoveCostTable0.tbl", std::string("\x04\0\0\0\x03\0\0\0\x02\0\0\0", 12)},
    };
    for (const SCase& c : cases)
    {
        const std::string path = FOLDER + c.file;
        const std::string kept = FileBytes(path);
        if (c.bytes.empty())
            std::filesystem::remove(path);
        else
            std::ofstream(path, std::ios::binary) << c.bytes;
        CCampaignData campaign;
        AddFixtureNation(campaign, 1, "Aldmar", 0, 101, 10001);
        AddFixtureNation(campaign, 2, "Brenn", 1, 102, 10002);
        AddFixtureNation(campaign, 3, "Corvel", 2, 103, 10003);
        campaign.m_Date.SetMonth(5);
        EXPECT_FALSE(campaign.InitMapStructures(nullptr)) << c.file;
        EXPECT_EQ(FileBytes(path), c.bytes) << c.file;
        std::ofstream(path, std::ios::binary) << kept;
    }
}

TEST_F(CampaignMapStructuresTest, CellsWhereNoArmyStopsAreLinkedToTheNearestAndTheLinksKeptInTheirFile)
{
    // The edition without a root folder keeps a link file; its files lie under the game folder.
    CEditionScope jusk(GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED);
    std::filesystem::create_symlink(std::filesystem::absolute("Cirn/data"), "data");
    CMyImage paths;
    ASSERT_EQ(paths.LoadBmp((FOLDER + "wrld_data_BigLandPathmap15.bmp").c_str()), S_OK);
    paths.SetPixel(100, 100, 0x595959); // rocks, class 10
    paths.SetPixel(101, 100, 0x595959);
    paths.SetPixel(100, 99, 0x244C75); // a pass, class 9
    ASSERT_EQ(paths.Save((FOLDER + "wrld_data_BigLandPathmap15.bmp").c_str()), S_OK);
    PLAT_ClearPathCache();
    const std::string linkFile = FOLDER + "wrld_data_MountainWaypoints.lst";
    ASSERT_TRUE(m_campaign.InitPathfinderData());
    // Linked in the picture's order, rows outer: the pass to the plain at its ring's first cell;
    // the rocks past the pass above them and the rocks beside them.
    const CPathMapInformation& land = m_campaign.m_PathMapInfo;
    CUIntMap& links = m_campaign.m_PathMapInfo.GetCellLinks();
    const std::vector<std::pair<CPoint2i, CPoint2i>> cases = {{CPoint2i(100, 99), CPoint2i(99, 98)},
                                                              {CPoint2i(100, 100), CPoint2i(99, 99)},
                                                              {CPoint2i(101, 100), CPoint2i(102, 99)}};
    EXPECT_EQ(links.GetCount(), 3);
    for (const auto& [cell, target] : cases)
    {
        DWORD dwTarget = 0;
        ASSERT_TRUE(links.Get(static_cast<DWORD>(land.CellToIndex(cell)), dwTarget)) << cell.x << "," << cell.y;
        EXPECT_EQ(land.IndexToCell(static_cast<int32_t>(dwTarget)), target) << cell.x << "," << cell.y;
    }
    ASSERT_TRUE(std::filesystem::exists(linkFile));

    // A later start takes the links from the file, even where the picture would give others.
    CFileStream stream;
    ASSERT_TRUE(stream.Open(linkFile.c_str(), "wb"));
    CPt2iList cells, targets;
    cells.AddTail(CPoint2i(5, 6));
    targets.AddTail(CPoint2i(7, 8));
    targets.AddTail(CPoint2i(9, 9)); // one target too many: the shorter list counts
    ASSERT_TRUE(cells.Write(stream) && targets.Write(stream));
    stream.Close();
    CCampaignData later;
    ASSERT_TRUE(later.InitPathfinderData());
    EXPECT_EQ(later.m_PathMapInfo.GetCellLinks().GetCount(), 1);
    DWORD dwTarget = 0;
    ASSERT_TRUE(later.m_PathMapInfo.GetCellLinks().Get(static_cast<DWORD>(land.CellToIndex(CPoint2i(5, 6))), dwTarget));
    EXPECT_EQ(land.IndexToCell(static_cast<int32_t>(dwTarget)), CPoint2i(7, 8));

    // A damaged link file, or one that links a cell off the map, fails the start.
    std::ofstream(linkFile, std::ios::binary) << "damaged";
    EXPECT_FALSE(CCampaignData().InitPathfinderData());
    ASSERT_TRUE(stream.Open(linkFile.c_str(), "wb"));
    CPt2iList offMap;
    offMap.AddTail(CPoint2i(216, 0));
    ASSERT_TRUE(offMap.Write(stream) && targets.Write(stream));
    stream.Close();
    EXPECT_FALSE(CCampaignData().InitPathfinderData());
}
