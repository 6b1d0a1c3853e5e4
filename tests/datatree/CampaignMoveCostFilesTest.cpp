// The move-cost tables of the start campaign as its map structures take them: the first start in
// a working folder without tables floods the land from every castle and writes the whole table and
// one file per castle; a later start reads the whole table; a table that does not fit the castles
// is put aside and the castles' own files, or their floods, are taken instead; a table that is
// damaged fails the start. The costs are the same whichever way they came, and so is the campaign
// played on them. The Dolv edition keeps its tables under its own folder and reads the game's
// colour maps and highway graphs, so each test's working folder is the tree without that folder.
#include "StartCampaignTreeTest.h"

#include "CampaignEditionFlags.h"

#include "CampaignSim.h"

#include "campaign/WrldInfluenceMap.h"
#include "castles/Castle.h"
#include "support/EditionScope.h"
#include "support/TempFolder.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "shell/EditionPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{
constexpr int32_t PLAYED_MONTHS = 12;

class CampaignMoveCostFilesTest : public CStartCampaignTreeTest
{
protected:
    // A fresh campaign 0 of the start list.
    std::unique_ptr<CCampaignDataList> Fresh() const
    {
        auto pList = std::make_unique<CCampaignDataList>();
        EXPECT_TRUE(ReadStartList(*pList));
        return pList;
    }

    // The working folder becomes the tree without the Dolv edition's folder.
    static void LinkTreeWithoutDolv(const CTempFolder& folder, const std::filesystem::path& tree)
    {
        for (const auto& entry : std::filesystem::directory_iterator(tree))
            if (entry.path().filename() != "Dolv")
                std::filesystem::create_symlink(entry.path(), folder.Path() / entry.path().filename());
        PLAT_ClearPathCache();
    }

    static std::filesystem::path TableFile(int32_t n)
    {
        return PLAT_ResolvePath(GAME_GetEditionPath(CWrldInfluenceMap::GetMoveCostTableFileName(n).c_str()));
    }

    // Every castle's cost to every cell.
    static std::vector<uint16_t> AllCosts(const CCampaignData& campaign)
    {
        const CWrldInfluenceMap& map = campaign.m_InfluenceMap;
        std::vector<uint16_t> costs;
        for (int32_t nCity = 0; nCity < map.GetCityCount(); ++nCity)
            for (int32_t nCell = 0; nCell < map.GetCellCount(); ++nCell)
                costs.push_back(map.GetMoveCostByIndex(nCity, nCell));
        return costs;
    }
};

uint64_t PlayedHash(const std::string& bytes)
{
    CCampaignSim sim;
    if (!sim.Load(bytes, 0, 2026, DOLV_FLAGS, true))
        return 0;
    for (int32_t nMonth = 0; nMonth < PLAYED_MONTHS; ++nMonth)
        sim.RunMonth();
    return sim.Hash();
}
} // namespace

TEST_F(CampaignMoveCostFilesTest, TheFirstStartWritesTheTablesAndLaterStartsReadThem)
{
    CEditionScope edition(DOLV_FLAGS);
    const std::filesystem::path tree = std::filesystem::current_path();
    CTempFolder folder;
    LinkTreeWithoutDolv(folder, tree);
    auto pFirst = Fresh();
    ASSERT_TRUE(pFirst->Find(0)->InitMapStructures(nullptr));
    const std::vector<uint16_t> expected = AllCosts(*pFirst->Find(0));
    const int32_t nCastles = pFirst->Find(0)->m_CastleList.GetCount();
    ASSERT_GT(nCastles, 1);
    for (int32_t n = 0; n <= nCastles; ++n)
        EXPECT_TRUE(std::filesystem::is_regular_file(TableFile(n))) << n;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path() / "Dolv"))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    auto pSecond = Fresh();
    ASSERT_TRUE(pSecond->Find(0)->InitMapStructures(nullptr));
    EXPECT_EQ(AllCosts(*pSecond->Find(0)), expected);

    // A later start reads the whole table: a cost changed in the file shows in the campaign.
    CWrldInfluenceMap& firstMap = pFirst->Find(0)->m_InfluenceMap;
    const int32_t nFarCell = firstMap.GetCellCount() - 1;
    firstMap.SetMoveCostByIndex(1, nFarCell, 4321);
    ASSERT_TRUE(firstMap.WriteMoveCostTableFile(TableFile(0).c_str()));
    auto pLater = Fresh();
    ASSERT_TRUE(pLater->Find(0)->InitMapStructures(nullptr));
    EXPECT_EQ(pLater->Find(0)->m_InfluenceMap.GetMoveCostByIndex(1, nFarCell), 4321);
}

TEST_F(CampaignMoveCostFilesTest, TablesThatDoNotFitTheCastlesAreComputedAgainAndRewritten)
{
    CEditionScope edition(DOLV_FLAGS);
    const std::filesystem::path tree = std::filesystem::current_path();
    CTempFolder folder;
    LinkTreeWithoutDolv(folder, tree);
    auto pFirst = Fresh();
    ASSERT_TRUE(pFirst->Find(0)->InitMapStructures(nullptr));
    const std::vector<uint16_t> expected = AllCosts(*pFirst->Find(0));

    // Castle 1's costs as if it stood elsewhere, in the whole table and in its own file. The whole
    // table is put aside, castle 1 is flooded again, the others read from their files, and every
    // file is written right again.
    CWrldInfluenceMap& map = pFirst->Find(0)->m_InfluenceMap;
    const CCastle* pCastle = pFirst->Find(0)->m_CastleList.GetAt(1);
    const CPoint2i own = pFirst->Find(0)->m_PathMapInfo.WorldToCell(pCastle->GetMapPoint());
    map.SetMoveCost(pCastle->m_nCastleID, own, 7);
    ASSERT_TRUE(map.WriteMoveCostTableFile(TableFile(0).c_str()));
    ASSERT_TRUE(map.WriteCityMoveCostFile(TableFile(2).c_str(), 1));

    auto pAgain = Fresh();
    ASSERT_TRUE(pAgain->Find(0)->InitMapStructures(nullptr));
    EXPECT_EQ(AllCosts(*pAgain->Find(0)), expected);
    CWrldInfluenceMap& read = pAgain->Find(0)->m_InfluenceMap;
    read.ClearCity(0);
    read.ClearCity(1);
    ASSERT_TRUE(read.ReadMoveCostTableFile(TableFile(0).c_str()));
    EXPECT_EQ(AllCosts(*pAgain->Find(0)), expected);
    read.ClearCity(1);
    ASSERT_TRUE(read.ReadCityMoveCostFile(TableFile(2).c_str(), 1));
    EXPECT_EQ(AllCosts(*pAgain->Find(0)), expected);
}

TEST_F(CampaignMoveCostFilesTest, ADamagedTableFailsTheStartAndIsLeftAsItIs)
{
    CEditionScope edition(DOLV_FLAGS);
    const std::filesystem::path tree = std::filesystem::current_path();
    CTempFolder folder;
    LinkTreeWithoutDolv(folder, tree);
    auto pFirst = Fresh();
    ASSERT_TRUE(pFirst->Find(0)->InitMapStructures(nullptr));

    // The whole table cut short; then, without the whole table, castle 1's own file cut short.
    for (int32_t n : {0, 2})
    {
        if (n == 2)
            std::filesystem::remove(TableFile(0));
        std::filesystem::resize_file(TableFile(n), 100);
        auto pDamaged = Fresh();
        EXPECT_FALSE(pDamaged->Find(0)->InitMapStructures(nullptr)) << n;
        EXPECT_EQ(std::filesystem::file_size(TableFile(n)), 100u) << n;
    }
}

TEST_F(CampaignMoveCostFilesTest, ACampaignPlaysAlikeOnComputedAndOnReadTables)
{
    CEditionScope edition(DOLV_FLAGS);
    // A working folder that holds the tree (the campaign reads its files as it plays) and none of
    // the tables other tests may be writing beside it.
    const std::filesystem::path tree = std::filesystem::current_path();
    CTempFolder folder;
    LinkTreeWithoutDolv(folder, tree);
    const uint64_t nComputed = PlayedHash(m_Bytes);
    ASSERT_TRUE(std::filesystem::is_regular_file(TableFile(0)));
    const uint64_t nRead = PlayedHash(m_Bytes);
    EXPECT_NE(nComputed, 0u);
    EXPECT_EQ(nRead, nComputed);
}

TEST_F(CampaignMoveCostFilesTest, TablesThatCannotBeWrittenAreLoggedAndTheCostsKept)
{
    CEditionScope edition(DOLV_FLAGS);
    const std::filesystem::path tree = std::filesystem::current_path();
    std::vector<uint16_t> computed;
    {
        CTempFolder folder;
        LinkTreeWithoutDolv(folder, tree);
        auto pComputed = Fresh();
        ASSERT_TRUE(pComputed->Find(0)->InitMapStructures(nullptr));
        computed = AllCosts(*pComputed->Find(0));
    }
    CTempFolder folder;
    LinkTreeWithoutDolv(folder, tree);
    // A file where the tables' folder would be: no table can be written.
    folder.WriteBytes("Dolv", "not a folder");
    PLAT_ClearPathCache();
    auto pCampaign = Fresh();
    ASSERT_TRUE(pCampaign->Find(0)->InitMapStructures(nullptr));
    EXPECT_EQ(AllCosts(*pCampaign->Find(0)), computed);
    EXPECT_FALSE(std::filesystem::exists(TableFile(0)));
    EXPECT_EQ(folder.ReadBytes("Dolv"), "not a folder");
}
