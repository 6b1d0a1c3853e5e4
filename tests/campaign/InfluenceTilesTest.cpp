// The influence overlay's tiles over a small map: the owner's row, the borders where the owner
// changes or the sea begins, water plain, the edge of the map no border, and the standing rows by
// war and alliance.
#include "campaign/InfluenceTiles.h"

#include "campaign/WrldInfluenceMap.h"
#include "foundation/PathMapInformation.h"
#include "nations/Nation.h"
#include "nations/NationList.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr int32_t INFLUENCE_WEST_CASTLE = 100;
constexpr int32_t INFLUENCE_EAST_CASTLE = 200;
constexpr int32_t INFLUENCE_SEA = 60;

// Four columns by three rows of 10 x 10 cells: the west castle holds columns 0 and 1, the east
// castle columns 2 and 3; the cell (1, 2) is sea.
class InfluenceTilesTest : public ::testing::Test
{
protected:
    InfluenceTilesTest()
    {
        m_grid.Init(40, 30, 10, 10, 1, 0, 0, nullptr, 0.0, 0.0);
        m_map.Init(&m_grid, nullptr,
                   {{INFLUENCE_WEST_CASTLE, CPoint2i(5, 5)}, {INFLUENCE_EAST_CASTLE, CPoint2i(35, 5)}});
        for (int32_t x = 0; x < 4; ++x)
            for (int32_t y = 0; y < 3; ++y)
            {
                m_map.SetMoveCost(INFLUENCE_WEST_CASTLE, CPoint2i(x, y), static_cast<uint16_t>(2 * x));
                m_map.SetMoveCost(INFLUENCE_EAST_CASTLE, CPoint2i(x, y), static_cast<uint16_t>(2 * (3 - x) + 1));
            }
        m_map.AssignCellOwners();
        m_map.SetTerrainAt(CPoint2i(1, 2), INFLUENCE_SEA);
    }

    CInfluenceTiles Build(const std::map<int32_t, int32_t>& rows)
    {
        CInfluenceTiles tiles;
        EXPECT_TRUE(tiles.Build(
            m_map, [this](int32_t nCastleID) { return m_nations.at(nCastleID); }, rows));
        return tiles;
    }

    CPathMapInformation m_grid;
    CWrldInfluenceMap m_map;
    std::map<int32_t, int32_t> m_nations = {{INFLUENCE_WEST_CASTLE, 1}, {INFLUENCE_EAST_CASTLE, 2}};
};
} // namespace

TEST_F(InfluenceTilesTest, EachCellTakesItsOwnersRowAndBordersWhereTheOwnerChangesOrTheSeaBegins)
{
    const CInfluenceTiles tiles = Build({{1, 3}, {2, 7}});
    ASSERT_EQ(tiles.GetColumns(), 4);
    ASSERT_EQ(tiles.GetRows(), 3);
    struct SCase
    {
        CPoint2i cell;
        int32_t nRow;
        int32_t nBorders;
    };
    const SCase cases[] = {
        {CPoint2i(0, 0), 3, 0},  // the map's corner: no border along its edges
        {CPoint2i(1, 0), 3, 2},  // the east castle's land to the right
        {CPoint2i(2, 0), 7, 8},  // the west castle's land to the left
        {CPoint2i(1, 1), 3, 3},  // another owner to the right, the sea below
        {CPoint2i(0, 2), 3, 2},  // the coast: the sea to the right
        {CPoint2i(1, 2), 10, 0}, // the sea: the plain row, no border
        {CPoint2i(2, 2), 7, 8},  // the sea to the left
        {CPoint2i(3, 2), 7, 0},  // the far corner
    };
    for (const SCase& c : cases)
    {
        const CInfluenceTiles::STile tile = tiles.GetTile(c.cell);
        EXPECT_EQ(tile.nRow, c.nRow) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(tile.nBorders, c.nBorders) << c.cell.x << "," << c.cell.y;
    }
    // Off the grid: the plain tile.
    EXPECT_EQ(tiles.GetTile(CPoint2i(4, 0)).nRow, CInfluenceTiles::ROW_OTHER);
    EXPECT_EQ(tiles.GetTile(CPoint2i(-1, 0)).nBorders, 0);
}

TEST_F(InfluenceTilesTest, ANationWithoutARowKeepsTheRowOfTheCellBefore)
{
    // The cells are visited column by column; the east castle's first cell follows the sea cell
    // (1, 2), whose owner is the west castle.
    const CInfluenceTiles westOnly = Build({{1, 3}});
    EXPECT_EQ(westOnly.GetTile(CPoint2i(2, 0)).nRow, 3);
    EXPECT_EQ(westOnly.GetTile(CPoint2i(3, 2)).nRow, 3);
    // The very first cell's nation lacks a row: the plain row.
    const CInfluenceTiles eastOnly = Build({{2, 7}});
    EXPECT_EQ(eastOnly.GetTile(CPoint2i(0, 0)).nRow, CInfluenceTiles::ROW_OTHER);
    EXPECT_EQ(eastOnly.GetTile(CPoint2i(2, 0)).nRow, 7);
}

TEST_F(InfluenceTilesTest, BothCastlesOfOneNationDrawNoBorderBetweenThem)
{
    m_nations[INFLUENCE_EAST_CASTLE] = 1;
    const CInfluenceTiles tiles = Build({{1, 3}});
    EXPECT_EQ(tiles.GetTile(CPoint2i(1, 0)).nBorders, 0);
    EXPECT_EQ(tiles.GetTile(CPoint2i(2, 0)).nBorders, 0);
    EXPECT_EQ(tiles.GetTile(CPoint2i(1, 1)).nBorders, CInfluenceTiles::BORDER_DOWN);
}

TEST(InfluenceTilesRelationsTest, ThePlayersAlliesShareHisRowAndWarCountsBeforeAnAlliance)
{
    std::vector<std::unique_ptr<CNation>> owned;
    CNationList nations;
    for (int32_t nID = 1; nID <= 5; ++nID)
    {
        owned.push_back(std::make_unique<CNation>());
        owned.back()->m_nID = nID;
        nations.Add(owned.back().get());
    }
    CNation& player = *owned[0];
    player.m_setAtWar.insert(2);
    player.m_setMilitaryTreaties.insert(2);
    player.m_setMilitaryTreaties.insert(3);
    player.m_setAtWar.insert(4);
    const std::map<int32_t, int32_t> rows = CInfluenceTiles::GetRelationRows(nations, &player);
    const std::map<int32_t, int32_t> expected = {{1, 11}, {2, 0}, {3, 11}, {4, 0}, {5, 10}};
    EXPECT_EQ(rows, expected);
    // Without a player every nation is another's.
    const std::map<int32_t, int32_t> none = CInfluenceTiles::GetRelationRows(nations, nullptr);
    EXPECT_EQ(none, (std::map<int32_t, int32_t>{{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}}));
}
