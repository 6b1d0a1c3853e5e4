// The world map's path-map picture of the data tree: it has the world map's size, every pixel is a
// colour the world map knows, and read into the influence map it gives sea, plains, roads and
// rivers. A new picture takes the move-cost tables computed from the old one away with it. The
// colour maps, highway graphs and move-cost tables the world map reads beside it are shipped.
#include "SharedTreeTest.h"

#include "BuildContext.h"
#include "CampaignSim.h"
#include "CampaignTreeFiles.h"
#include "support/EditionScope.h"
#include "support/TempFolder.h"

#include "campaign/CampaignData.h"
#include "campaign/WrldInfluenceMap.h"
#include "campaign/WrldTerrainColorMap.h"
#include "castles/Castle.h"

#include "foundation/PathMapInformation.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "ui/MyImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace
{
class WorldMapTreeTest : public CSharedTreeTest
{
};
} // namespace

TEST_F(WorldMapTreeTest, ThePathMapPictureCoversTheWorldMapWithKnownTerrain)
{
    CMyImage image;
    const std::string path = PLAT_ResolvePath(FILE_GetFileName(2333));
    ASSERT_EQ(image.LoadBmp(path.c_str()), S_OK) << path;
    ASSERT_EQ(image.GetWidth(), 216);
    ASSERT_EQ(image.GetHeight(), 154);
    for (int32_t y = 0; y < image.GetHeight(); ++y)
        for (int32_t x = 0; x < image.GetWidth(); ++x)
        {
            int32_t nCode = 0;
            ASSERT_TRUE(CWrldTerrainColorMap::GetTerrainCode(EDITION_CIRN, image.GetPixelColor(x, y) & 0xFFFFFF, y,
                                                             image.GetHeight(), nCode))
                << x << ", " << y;
        }

    CPathMapInformation grid;
    grid.Init(12960, 6160, 60, 40, 1, 0, 0, nullptr, 0.0, 0.0);
    CWrldInfluenceMap map;
    ASSERT_TRUE(map.Init(&grid, nullptr, {}));
    ASSERT_TRUE(CWrldTerrainColorMap::ReadColorMap(image, EDITION_CIRN, map));
    std::map<int32_t, int32_t> counts;
    for (int32_t y = 0; y < 154; ++y)
        for (int32_t x = 0; x < 216; ++x)
            ++counts[map.GetTerrainAt(CPoint2i(x, y))];
    EXPECT_GT(counts[64], 216 * 154 / 4) << "sea";
    EXPECT_GT(counts[1], 216 * 154 / 10) << "plains";
    int32_t nRoadsAndRivers = 0;
    for (int32_t nCode = 19; nCode <= 46; ++nCode)
        nRoadsAndRivers += counts[nCode];
    EXPECT_GT(nRoadsAndRivers, 50);
}

// The game computed its move-cost tables from the old land and keeps them beside the picture (and
// under another edition's root); a picture made again removes them all, a picture kept keeps them.
TEST(WorldMapBuilderTest, ANewPictureRemovesTheMoveCostTablesOfTheOldLand)
{
    CTempFolder folder;
    const std::string tables[] = {"Cirn/data/wrld/CampaignLong/wrld_data_MoveCostTable0.tbl",
                                  "Cirn/data/wrld/CampaignLong/wrld_data_MoveCostTable12.tbl",
                                  "Yarv/data/wrld/CampaignLong/WRLD_DATA_MoveCostTable3.tbl"};
    for (const std::string& table : tables)
        folder.WriteBytes(table, "old land");
    folder.WriteBytes("Cirn/data/wrld/CampaignLong/notes.tbl", "kept");
    {
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), true);
        DT_BuildWorldMap(context);
        EXPECT_TRUE(context.GetFailures().empty());
    }
    EXPECT_TRUE(std::filesystem::exists(PLAT_ResolvePath(FILE_GetFileName(2333))));
    for (const std::string& table : tables)
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / table)) << table;
    EXPECT_EQ(folder.ReadBytes("Cirn/data/wrld/CampaignLong/notes.tbl"), "kept");

    // The tables computed from the new picture stay while it is up to date.
    folder.WriteBytes(tables[0], "new land");
    CBuildContext again(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
    DT_BuildWorldMap(again);
    EXPECT_EQ(folder.ReadBytes(tables[0]), "new land");
}

// What the world map reads beside the picture is shipped in the tree, made by the campaign's own
// build of its map structures: a start of the start campaign on the tree reads every file and
// computes and writes nothing (no cache file changes, no diagnostic picture appears).
TEST_F(WorldMapTreeTest, TheStartCampaignOpensOnTheShippedGraphsAndTablesWithoutComputingThem)
{
    CEditionScope edition(GAME_EDITION_FLAGS);
    const std::filesystem::path folder = PLAT_ResolvePath("Cirn\\data\\wrld\\CampaignLong");
    std::map<std::string, std::filesystem::file_time_type> before;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        before[entry.path().filename().string()] = entry.last_write_time();
    for (int nId = 2333; nId <= 2339; ++nId)
        EXPECT_TRUE(std::filesystem::is_regular_file(PLAT_ResolvePath(FILE_GetFileName(nId)))) << nId;
    for (const char* pName : {"wrld_data_TerrainMap.bmp", "wrld_data_TerrainMapWinter.bmp"})
        EXPECT_TRUE(before.count(pName)) << pName;

    std::ifstream in(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CCampaignSim sim;
    ASSERT_TRUE(sim.Load(bytes, -1, 2026, GAME_EDITION_FLAGS, true));
    const CCampaignData& campaign = *sim.GetCampaign();
    for (int32_t n = 0; n <= campaign.m_CastleList.GetCount(); ++n)
        EXPECT_TRUE(std::filesystem::is_regular_file(PLAT_ResolvePath(FILE_GetFileName(2341 + n)))) << n;
    std::map<std::string, std::filesystem::file_time_type> after;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        after[entry.path().filename().string()] = entry.last_write_time();
    EXPECT_EQ(after, before) << "a file was computed and written";

    // Every castle joins the land's highway graph at its own cell, and the graph joins its
    // neighbours.
    const CPathMapInformation& land = campaign.m_PathMapInfo;
    EXPECT_GT(land.GetGraph().GetVertexCount(), 100);
    for (const CCastle* pCastle : campaign.m_CastleList)
    {
        const int32_t nVertex =
            land.GetNearbyVertices().GetEntry(land.CellToIndex(land.WorldToCell(pCastle->GetMapPoint())));
        ASSERT_GE(nVertex, 0) << pCastle->m_nCastleID;
        EXPECT_GT(land.GetGraph().GetEdgeList(nVertex)->GetCount(), 0) << pCastle->m_nCastleID;
    }
}
