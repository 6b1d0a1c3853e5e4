// The influence map: costs, owners, terrain, routes, and the move-cost table files in every version
// they are read in.
#include "campaign/WrldInfluenceMap.h"

#include "nations/Nation.h"
#include "nations/NationList.h"

#include "foundation/PathMapInformation.h"

#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// Builds 16-bit values with the low byte first, as the table files hold them: 258 (0x0102) becomes
// the bytes 02 01.
std::string U16(std::initializer_list<uint16_t> values)
{
    std::string s;
    for (uint16_t v : values)
        s += std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    return s;
}

// Three cities over a grid of 3 x 2 cells of 10 x 10 units.
class WrldInfluenceMapTest : public ::testing::Test
{
protected:
    WrldInfluenceMapTest()
    {
        // Cells are numbered row by row, x + 3 * y, from 0 to 5. The cities thus stand on cell 0
        // (5, 5), cell 5 (25, 15) and cell 1 (15, 5). The map is given a pointer to the grid,
        // which is declared before it and so outlives it.
        m_grid.Init(30, 20, 10, 10, 1, 0, 0, nullptr, 0.0, 0.0);
        m_map.Init(&m_grid, nullptr, {{100, CPoint2i(5, 5)}, {200, CPoint2i(25, 15)}, {300, CPoint2i(15, 5)}});
    }

    // Succeeds only if the table is accepted and read to its very last byte, so a reader that
    // stops early fails as well.
    bool ReadTable(CWrldInfluenceMap& map, const std::string& bytes)
    {
        CFileStream in;
        in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
        return map.ReadMoveCostTables(in) && in.GetPosition() == bytes.size();
    }

    // A table of the three cities with costs only (version 3).
    static std::string Version3Table()
    {
        // Table version 3 and three cities, then for each city a cost version and six costs. Cost
        // version 2 holds 16-bit numbers, cost version 1 floats. The floats of the last city are
        // chosen for rounding and for both ends of the range.
        return Le32({3, 3}) + Le32({2}) + U16({0, 1, 2, 3, 4, 5}) + Le32({2}) + U16({5, 4, 3, 2, 1, 0}) + Le32({1}) +
               F32(3.5f) + F32(3.49f) + F32(-2.0f) + F32(70000.0f) + F32(0.0f) + F32(1.0f);
    }

    CPathMapInformation m_grid;
    CWrldInfluenceMap m_map;
};
} // namespace

TEST_F(WrldInfluenceMapTest, CellsGoToTheCheapestCityAndTiesToTheLowerIndex)
{
    // Cities 100 and 200 both reach cell (0, 0) at cost 5, and index 0 wins. In cell (1, 0) city
    // 300 wins with 2 against 3, although its index is the highest.
    m_map.SetMoveCost(100, CPoint2i(0, 0), 5);
    m_map.SetMoveCost(200, CPoint2i(0, 0), 5);
    m_map.SetMoveCost(300, CPoint2i(1, 0), 2);
    m_map.SetMoveCost(100, CPoint2i(1, 0), 3);
    // Owners are worked out from the costs in this step, so it has to follow the last SetMoveCost.
    m_map.AssignCellOwners();
    EXPECT_EQ(m_map.GetCastleIDAt(CPoint2i(0, 0), false), 100);
    EXPECT_EQ(m_map.GetCastleIDAt(CPoint2i(1, 0), false), 300);
    // A cell no city reaches goes to city 0; cells off the grid are clamped into it.
    EXPECT_EQ(m_map.GetCellOwner(CPoint2i(2, 1)), 0);
    // (-4, -1) becomes (0, 0), (1, -5) becomes (1, 0) and (9, 9) becomes (2, 1).
    EXPECT_EQ(m_map.GetCastleIDAt(CPoint2i(-4, -1), false), 100);
    EXPECT_EQ(m_map.GetCastleIDAt(CPoint2i(1, -5), false), 300);
    EXPECT_EQ(m_map.GetCellOwner(CPoint2i(9, 9)), 0);
    EXPECT_EQ(m_map.GetMoveCost(300, CPoint2i(1, 0)), 2);
    // Costs are not clamped as owners are: an unknown castle or a cell off the grid counts as
    // unreached. A map that was never set up answers 0 instead.
    EXPECT_EQ(m_map.GetMoveCost(999, CPoint2i(1, 0)), CWrldInfluenceMap::COST_UNREACHED);
    EXPECT_EQ(m_map.GetMoveCost(300, CPoint2i(3, 0)), CWrldInfluenceMap::COST_UNREACHED);
    EXPECT_EQ(CWrldInfluenceMap().GetMoveCost(100, CPoint2i(0, 0)), 0);
}

TEST_F(WrldInfluenceMapTest, WithoutCitiesNoCellHasAnOwner)
{
    CWrldInfluenceMap empty;
    // A map without cities is valid and has -1 for every owner asked for, while the same castle
    // listed twice makes Init fail.
    ASSERT_TRUE(empty.Init(&m_grid, nullptr, {}));
    empty.AssignCellOwners();
    EXPECT_EQ(empty.GetCellOwner(CPoint2i(1, 1)), -1);
    EXPECT_EQ(empty.GetCastleIDAt(CPoint2i(1, 1), false), -1);
    CWrldInfluenceMap twice;
    EXPECT_FALSE(twice.Init(&m_grid, nullptr, {{100, CPoint2i(5, 5)}, {100, CPoint2i(5, 5)}}));
}

TEST_F(WrldInfluenceMapTest, NationsAndCitiesTakeIndicesInTheirOrder)
{
    CNation first;
    first.m_nID = 7;
    CNation second;
    second.m_nID = 3;
    CNationList nations;
    // An index follows the place in the list, not the size of the ID: nation 7 comes first and
    // gets 0, nation 3 gets 1. The cities below do the same, with 300 before 100.
    nations.Add(&first);
    nations.Add(&second);
    CWrldInfluenceMap map;
    ASSERT_TRUE(map.Init(&m_grid, &nations, {{300, CPoint2i(5, 5)}, {100, CPoint2i(25, 15)}}));
    EXPECT_EQ(map.GetNationCount(), 2);
    EXPECT_EQ(map.GetNationIndex(3), 1);
    EXPECT_EQ(map.GetNation(0), &first);
    EXPECT_EQ(map.GetNationIndex(4), -1);
    EXPECT_EQ(map.GetCityIndex(100), 1);
    EXPECT_EQ(map.GetCityIndex(200), -1);
    EXPECT_EQ(map.GetCity(0)->nCastleID, 300);
}

TEST_F(WrldInfluenceMapTest, TerrainLookUpsStayOnTheGrid)
{
    m_map.SetTerrainAt(CPoint2i(2, 1), 61);
    m_map.SetTerrainAt(CPoint2i(1, 1), 50);
    // Without a check of x, (3, 0) would count as cell 3, which is (0, 1) in the next row. That
    // cell is looked at below and must still be 0.
    m_map.SetTerrainAt(CPoint2i(3, 0), 62);
    m_map.SetTerrainAt(CPoint2i(0, -1), 62);
    EXPECT_TRUE(m_map.IsWaterAt(CPoint2i(2, 1)));
    EXPECT_FALSE(m_map.IsWaterAt(CPoint2i(1, 1)));
    EXPECT_TRUE(CWrldInfluenceMap::IsPortTerrain(m_map.GetTerrainAt(CPoint2i(1, 1))));
    EXPECT_FALSE(CWrldInfluenceMap::IsPortTerrain(59));
    EXPECT_EQ(m_map.GetTerrainAt(CPoint2i(0, 1)), 0) << "the cell after the last of row 0 was not written";
    EXPECT_EQ(m_map.GetTerrainAt(CPoint2i(3, 0)), CWrldInfluenceMap::TERRAIN_NONE);
    EXPECT_FALSE(m_map.IsWaterAt(CPoint2i(-1, 0)));
}

TEST_F(WrldInfluenceMapTest, RoutesAreStoredAsCellsForPairsInOrder)
{
    // (5, 5) lies in cell 0 and (15, 15) in cell (1, 1), which is 1 + 3 * 1 = 4.
    CPt2iList points;
    points.AddTail(CPoint2i(5, 5));
    points.AddTail(CPoint2i(15, 15));
    m_map.SetRoute(0, 2, points);
    // A route is kept only if the first index is not above the second. From 2 to 1 it is dropped
    // without an error.
    m_map.SetRoute(2, 1, points);
    EXPECT_EQ(m_map.GetRoute(0, 2), std::vector<int32_t>({0, 4}));
    EXPECT_EQ(m_map.GetRouteLength(2, 1), 0);
    EXPECT_TRUE(m_map.GetRoute(2, 1).empty());
}

TEST_F(WrldInfluenceMapTest, AVersion3TableHoldsCostsOnlyRoundedHalfUp)
{
    ASSERT_TRUE(ReadTable(m_map, Version3Table()));
    // Costs are asked for by city index and cell number, so this is the last cell of city 100.
    EXPECT_EQ(m_map.GetMoveCostByIndex(0, 5), 5);
    EXPECT_EQ(m_map.GetMoveCostByIndex(1, 0), 5);
    EXPECT_EQ(m_map.GetMoveCostByIndex(2, 0), 4) << "3.5";
    EXPECT_EQ(m_map.GetMoveCostByIndex(2, 1), 3) << "3.49";
    EXPECT_EQ(m_map.GetMoveCostByIndex(2, 2), 0) << "below 0";
    EXPECT_EQ(m_map.GetMoveCostByIndex(2, 3), 0xFFFF) << "above the 16-bit costs";
    // Starts at j = i because only these pairs can hold a route, and a version 3 table brings
    // none.
    for (int32_t i = 0; i < 3; ++i)
        for (int32_t j = i; j < 3; ++j)
            EXPECT_EQ(m_map.GetRouteLength(i, j), 0);
}

TEST_F(WrldInfluenceMapTest, AVersion4TableRoundTripsByteForByteWithoutTheRoutesBackwards)
{
    // Gives the map its costs. Those of city 2 came in as floats and are written back below as the
    // rounded 16-bit values 4, 3, 0, 0xFFFF, 0, 1.
    ASSERT_TRUE(ReadTable(m_map, Version3Table()));
    CPt2iList points;
    points.AddTail(CPoint2i(25, 15));
    points.AddTail(CPoint2i(15, 5));
    m_map.SetRoute(1, 2, points);
    m_map.SetRoute(0, 0, points);
    CFileStream out;
    out.OpenMemoryForWrite();
    ASSERT_TRUE(m_map.WriteMoveCostTables(out));
    const std::string bytes(out.GetMemory().begin(), out.GetMemory().end());
    // City 0: three routes (0..2); city 1: two; city 2: one; only routes (0, 0) and (1, 2) hold cells.
    const std::string expected = Le32({4, 3}) + Le32({2}) + U16({0, 1, 2, 3, 4, 5}) + Le32({3, 2, 5, 1, 0, 0}) +
                                 Le32({2}) + U16({5, 4, 3, 2, 1, 0}) + Le32({3, 0, 2, 5, 1}) + Le32({2}) +
                                 U16({4, 3, 0, 0xFFFF, 0, 1}) + Le32({3, 0});
    EXPECT_EQ(bytes, expected);

    // A new map, so that nothing left from the first one can stand in for something the reader
    // missed.
    CWrldInfluenceMap read;
    ASSERT_TRUE(read.Init(&m_grid, nullptr, {{100, CPoint2i(5, 5)}, {200, CPoint2i(25, 15)}, {300, CPoint2i(15, 5)}}));
    ASSERT_TRUE(ReadTable(read, bytes));
    EXPECT_EQ(read.GetRoute(1, 2), std::vector<int32_t>({5, 1}));
    CFileStream again;
    again.OpenMemoryForWrite();
    ASSERT_TRUE(read.WriteMoveCostTables(again));
    EXPECT_EQ(std::string(again.GetMemory().begin(), again.GetMemory().end()), bytes);
}

TEST_F(WrldInfluenceMapTest, OlderRouteBlocksRead)
{
    // Version 2: a length for every pair, the pairs backwards skipped as 16-bit values.
    const std::string version2 = Le32({2, 1}) + U16({7}) + Le32({2, 3, 4}) + Le32({0});
    CFileStream in2;
    in2.OpenMemoryForRead(version2.data(), static_cast<DWORD>(version2.size()));
    ASSERT_TRUE(m_map.ReadRoutes(in2, 1));
    EXPECT_EQ(in2.GetPosition(), version2.size());
    EXPECT_EQ(m_map.GetRoute(1, 1), std::vector<int32_t>({3, 4}));
    // Version 1: a point list of world points for every pair.
    const std::string points = Le32({1, 0, 0, 1, 25, 15});
    const std::string version1 = Le32({1}) + points + points + points;
    CFileStream in1;
    in1.OpenMemoryForRead(version1.data(), static_cast<DWORD>(version1.size()));
    ASSERT_TRUE(m_map.ReadRoutes(in1, 2));
    EXPECT_EQ(m_map.GetRoute(2, 2), std::vector<int32_t>({5}));
}

TEST_F(WrldInfluenceMapTest, TablesThatDoNotFitTheMapAreRefusedAndLeaveNoCosts)
{
    const std::string good = Version3Table();
    struct SCase
    {
        const char* szName;
        std::string bytes;
    };
    // Each case spoils one thing. Cell 6 is the first number past the grid's last cell, 5, and a
    // length of 1000000 runs far past the end of the data. The table cut by one byte fails only at
    // its last cost, after two cities were read in full.
    const SCase cases[] = {
        {"table version 5", Le32({5}) + good.substr(4)},
        {"two cities", Le32({3, 2}) + good.substr(8)},
        {"cost version 3", good.substr(0, 8) + Le32({3}) + good.substr(12)},
        {"cut short", good.substr(0, good.size() - 1)},
        {"route version 4", Le32({4, 3}) + Le32({2}) + U16({0, 1, 2, 3, 4, 5}) + Le32({4})},
        {"route cell off the grid", Le32({4, 3}) + Le32({2}) + U16({0, 1, 2, 3, 4, 5}) + Le32({3, 1, 6})},
        {"route longer than the file", Le32({4, 3}) + Le32({2}) + U16({0, 1, 2, 3, 4, 5}) + Le32({3, 1000000})},
    };
    for (const SCase& c : cases)
    {
        // A known cost is set first, so finding it unreached afterwards shows that the failed read
        // cleared it.
        m_map.SetMoveCostByIndex(0, 0, 9);
        EXPECT_FALSE(ReadTable(m_map, c.bytes)) << c.szName;
        EXPECT_EQ(m_map.GetMoveCostByIndex(0, 0), CWrldInfluenceMap::COST_UNREACHED) << c.szName;
    }
}

TEST_F(WrldInfluenceMapTest, TableFilesAreWrittenThroughATemporaryNameAndFailuresReported)
{
    CTempFolder folder;
    ASSERT_TRUE(ReadTable(m_map, Version3Table()));
    EXPECT_EQ(CWrldInfluenceMap::GetMoveCostTableFileName(3), "data\\wrld\\CampaignLong\\wrld_data_MoveCostTable3.tbl");
    ASSERT_TRUE(m_map.WriteMoveCostTableFile("table0.tbl"));
    // After a successful write the temporary file must be gone, with only the final name left.
    EXPECT_FALSE(std::filesystem::exists("table0.tbl.tmp"));
    // City index 2 is castle 300. Index 3 below is one past the last city and is refused.
    ASSERT_TRUE(m_map.WriteCityMoveCostFile("table3.tbl", 2));
    EXPECT_FALSE(m_map.WriteMoveCostTableFile("no_such_folder/table0.tbl"));
    EXPECT_FALSE(m_map.WriteCityMoveCostFile("table9.tbl", 3));

    CWrldInfluenceMap read;
    ASSERT_TRUE(read.Init(&m_grid, nullptr, {{100, CPoint2i(5, 5)}, {200, CPoint2i(25, 15)}, {300, CPoint2i(15, 5)}}));
    // Reads the costs of one city into an otherwise new map. The 4 is the 3.5 of the version 3
    // table, already rounded when it was written.
    ASSERT_TRUE(read.ReadCityMoveCostFile("table3.tbl", 2));
    EXPECT_EQ(read.GetMoveCostByIndex(2, 0), 4);
    ASSERT_TRUE(read.ReadMoveCostTableFile("table0.tbl"));
    // City 1 was not in the single city file, so this cost can only come from the whole table.
    EXPECT_EQ(read.GetMoveCostByIndex(1, 0), 5);
    EXPECT_FALSE(read.ReadMoveCostTableFile("missing.tbl"));
    EXPECT_TRUE(m_map.SaveMoveCostImage("costs.bmp", 0, 5));
    EXPECT_FALSE(m_map.SaveMoveCostImage("costs.bmp", 3, 5));
}
