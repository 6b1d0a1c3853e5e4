// The world map built through the mode factory from the briefing's record, as the game builds it:
// it opens on the player's capital with his nation in his hands and his turn begun; without its
// campaign or its picture it says so and goes back to the main menu; the arrow keys cycle the
// player's castles, the pointer at a screen edge scrolls the map and a click on the mini-map
// takes the view there.
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DlgHelp.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "shell/OptionsInfo.h"
#include "ui/DDDialog.h"
#include "ui/DDScrollScene.h"
#include "worldmap/DDModeWrld.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
constexpr int32_t FIELD_WIDTH = WORLD_TEST_FIELD_WIDTH;
constexpr int32_t FIELD_HEIGHT = WORLD_TEST_FIELD_HEIGHT;
constexpr int32_t NATION = WORLD_TEST_NATION;

using WorldMapScreenTest = WorldMapTest;

TEST_F(WorldMapScreenTest, ANewCampaignOpensOnThePlayersCapitalInHisTurn)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    EXPECT_TRUE(g_frontendBoxes.empty());
    EXPECT_FALSE(pMap->IsModeChangePending());
    CCampaignData* pCampaign = pMap->GetCampaignData();
    ASSERT_NE(pCampaign, nullptr);
    EXPECT_EQ(pMap->GetPlayerNationID(), NATION);
    EXPECT_EQ(pCampaign->m_nCurrentNationID, NATION);
    ASSERT_NE(pCampaign->FindNation(NATION), nullptr);
    EXPECT_FALSE(pCampaign->FindNation(NATION)->IsComputerControlled());
    const CCastle* pCapital = pCampaign->GetCastleList().FindCapitalOf(NATION);
    ASSERT_NE(pCapital, nullptr);
    EXPECT_EQ(pMap->m_nSelectedCastleID, pCapital->m_nCastleID);
    EXPECT_EQ(pMap->m_ptViewCenter, pCapital->GetMapPoint());
    EXPECT_EQ(pMap->m_nBkgndWidth, FIELD_WIDTH);
    // The campaign's news comes to the screen.
    EXPECT_EQ(pCampaign->GetCampaignInterface(), static_cast<CCampaignInterface*>(pMap));
    // The pointer has not moved over the map yet: it scrolls nothing, wherever the last screen left it.
    const CRect2i view = pMap->GetScrollScene()->m_rcView;
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(Pass(), 0);
    EXPECT_EQ(WorldMap(), pMap);
    EXPECT_EQ(pMap->GetScrollScene()->m_rcView, view);
}

// The statistics of the last campaign go when a campaign opens; a folder put there stays.
TEST_F(WorldMapScreenTest, OpeningACampaignEmptiesTheStatisticsFolderOfItsFiles)
{
    std::filesystem::create_directories("stats/kept");
    std::ofstream("stats/last.txt") << "last campaign";
    ASSERT_NE(Open(NewCampaignRecord()), nullptr);
    EXPECT_FALSE(std::filesystem::exists("stats/last.txt"));
    EXPECT_TRUE(std::filesystem::is_directory("stats/kept"));
    std::filesystem::remove_all("stats");
    // Made when missing.
    ASSERT_NE(Open(NewCampaignRecord()), nullptr);
    EXPECT_TRUE(std::filesystem::is_directory("stats"));
}

TEST_F(WorldMapScreenTest, F7WritesTheCampaignsTablesOfItsListedPersonsAndItsCastles)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    const char* const tables[] = {"!PersonData Normal.txt", "!CastleData Normal.txt"};
    for (const char* pTable : tables)
        std::filesystem::remove(pTable);
    Key(VK_F7);
    auto lines = [](const char* pTable)
    {
        std::ifstream stream(pTable);
        std::vector<std::string> read;
        for (std::string line; std::getline(stream, line);)
            read.push_back(line);
        return read;
    };
    const CCampaignData& campaign = *pMap->GetCampaignData();
    const std::vector<std::string> castles = lines(tables[1]);
    ASSERT_EQ(castles.size(), static_cast<size_t>(campaign.GetCastleList().GetCount()));
    const CCastle* pFirst = *campaign.GetCastleList().begin();
    EXPECT_EQ(
        castles.front().rfind(std::string(pFirst->GetName()) + "," + std::to_string(pFirst->m_nCastleID) + ",", 0), 0u)
        << castles.front();
    int32_t nListed = 0;
    for (const CPerson* pPerson : campaign.GetPersonList())
        nListed += pPerson->m_bListed ? 1 : 0;
    EXPECT_EQ(lines(tables[0]).size(), static_cast<size_t>(nListed));
    for (const char* pTable : tables)
        std::filesystem::remove(pTable);
}

TEST_F(WorldMapScreenTest, TheHelpPagesOpenOnTheFirstCampaignOnlyAndOnF1)
{
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 0;
    ASSERT_NE(Open(NewCampaignRecord()), nullptr);
    Pass();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->m_nDialogID, DIALOG_TYPE_HELP);
    EXPECT_EQ(g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP], 1);
    g_pCurrentMode->CloseDialog();
    // The second campaign opens without them; F1 brings them back.
    ASSERT_NE(Open(NewCampaignRecord()), nullptr);
    Pass();
    EXPECT_EQ(Dialog(), nullptr);
    Key(VK_F1);
    Pass();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->m_nDialogID, DIALOG_TYPE_HELP);
}

TEST_F(WorldMapScreenTest, WithoutItsCampaignOrItsPictureTheWorldMapGoesBackToTheMainMenu)
{
    // Entered with nothing to play: a record of no entry type.
    auto* pEmpty = new CDDInterModeData;
    pEmpty->m_pData = new CWorldInfo();
    ASSERT_NE(Open(pEmpty), nullptr);
    EXPECT_EQ(g_frontendBoxes.size(), 1u);
    EXPECT_TRUE(IsPending(MODE_MENU));
    ASSERT_TRUE(PassUntilMode(MODE_MENU));
    // The world's picture missing: the campaign handed over is freed with the screen.
    g_frontendBoxes.clear();
    std::filesystem::remove(folder.Path() / "Cirn/images/wrld/CampaignLong/wrld_bkgnd_big.bmp");
    PLAT_ClearPathCache();
    ASSERT_NE(Open(NewCampaignRecord()), nullptr);
    EXPECT_EQ(g_frontendBoxes.size(), 1u);
    EXPECT_TRUE(IsPending(MODE_MENU));
    ASSERT_TRUE(PassUntilMode(MODE_MENU));
}

TEST_F(WorldMapScreenTest, TheArrowKeysCycleThePlayersCastlesBothWaysAndWrap)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    std::vector<int32_t> castleIDs;
    pMap->GetCampaignData()->CollectNationCastleIDs(NATION, castleIDs);
    ASSERT_GE(castleIDs.size(), 2u);
    ASSERT_EQ(pMap->m_nSelectedCastleID, castleIDs.front());
    std::vector<int32_t> forward;
    for (size_t i = 0; i < castleIDs.size(); ++i)
    {
        Key(VK_RIGHT);
        forward.push_back(pMap->m_nSelectedCastleID);
        const CCastle* pCastle = pMap->GetCampaignData()->FindCastle(pMap->m_nSelectedCastleID);
        ASSERT_NE(pCastle, nullptr);
        EXPECT_EQ(pMap->m_ptViewCenter, pCastle->GetMapPoint());
    }
    std::vector<int32_t> expected(castleIDs.begin() + 1, castleIDs.end());
    expected.push_back(castleIDs.front());
    EXPECT_EQ(forward, expected);
    Key(VK_LEFT);
    EXPECT_EQ(pMap->m_nSelectedCastleID, castleIDs.back());
    // The castle arrow shows pressed while the key is down; the castle turns as it comes up.
    const CDDSprite* pNextArrow = pMap->GetScrollScene()->GetSprite(CDDModeWrld::NEXT_CASTLE_BUTTON);
    ASSERT_NE(pNextArrow, nullptr);
    Send(WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(pMap->m_nSelectedCastleID, castleIDs.back());
    EXPECT_EQ(pNextArrow->m_nColumn, 2);
    Send(WM_KEYUP, VK_RIGHT, 0);
    EXPECT_EQ(pMap->m_nSelectedCastleID, castleIDs.front());
    EXPECT_EQ(pNextArrow->m_nColumn, 0);
}

TEST_F(WorldMapScreenTest, ThePointerAtAScreenEdgeScrollsTheMapUntilItsEdge)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    CDDScrollScene* pScene = pMap->GetScrollScene();
    ASSERT_NE(pScene, nullptr);
    pScene->CenterOn(CPoint2i(FIELD_WIDTH / 2, FIELD_HEIGHT / 2));
    const int32_t nLeft = pScene->m_rcView.left;
    Send(WM_MOUSEMOVE, 0, At(1023, 300));
    Pass(CDDModeWrld::STEP_INTERVAL_MS);
    EXPECT_EQ(pScene->m_rcView.left, nLeft + CDDModeWrld::EDGE_SCROLL_PIXELS);
    EXPECT_EQ(pMap->m_ptViewCenter, pScene->m_rcView.GetCenter());
    for (int i = 0; i < 40; ++i)
        Pass(CDDModeWrld::STEP_INTERVAL_MS);
    EXPECT_EQ(pScene->m_rcView.right, FIELD_WIDTH);
    // Away from the edges the map rests.
    Send(WM_MOUSEMOVE, 0, At(500, 300));
    const CRect2i rest = pScene->m_rcView;
    Pass(CDDModeWrld::STEP_INTERVAL_MS);
    EXPECT_EQ(pScene->m_rcView, rest);
    Send(WM_MOUSEMOVE, 0, At(0, 0));
    Pass(CDDModeWrld::STEP_INTERVAL_MS);
    EXPECT_EQ(pScene->m_rcView.left, rest.left - CDDModeWrld::EDGE_SCROLL_PIXELS);
    EXPECT_EQ(pScene->m_rcView.top, rest.top - CDDModeWrld::EDGE_SCROLL_PIXELS);
    // A click on the mini-map's far corner takes the view to the field's.
    Send(WM_MOUSEMOVE, 0, At(500, 300));
    const CRect2i& miniMap = pScene->m_rcMiniMap;
    Click(miniMap.right - 1, miniMap.bottom - 1);
    EXPECT_EQ(pScene->m_rcView.right, FIELD_WIDTH);
    EXPECT_EQ(pScene->m_rcView.bottom, FIELD_HEIGHT);
    EXPECT_EQ(pMap->m_ptViewCenter, pScene->m_rcView.GetCenter());
}
} // namespace
