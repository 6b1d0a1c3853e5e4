// The road to the second world map in a real window, in the Bexa edition on the data tree the build
// makes: the player's campaign on the first world map, W, and the sub-campaign opens on the second
// map with his treasury's gold; the first campaign waits in the automatic save slot. A month is
// played there, and leaving for the main menu makes mode 6 the first map again. The pictures are
// saved in <build>/tests/screens/ for a person to look at.
#include "BuildContext.h"
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "dialogs/DlgHelp.h"
#include "dialogs/SaveSlotFiles.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "platform/PathResolver.h"
#include "shell/GameFlags.h"
#include "shell/ModeFactory.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"
#include "worldmap/WorldInfo.h"
#include "worldmap2/DDModeWrld2.h"
#include "worldmap2/World2Economy.h"
#include "worldmap2/World2Tables.h"

#include "World2ScreenCampaign.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <typeinfo>

namespace
{
constexpr int32_t ROAD_CAMPAIGN = 0;
constexpr int32_t ROAD_NATION = 12; // the Bexa start list's player nation

struct World2RoadWindowTest : TGameWindowTest<FrontendTest>
{
    // The other editions' files in the test's tree, the Bexa start list and first map among them.
    void SetUp() override
    {
        TGameWindowTest<FrontendTest>::SetUp();
        if (IsSkipped())
            return;
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildOtherEditionBattleFiles(context);
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        PLAT_ClearPathCache();
    }
    static void Save(const STestFrame& frame, const std::string& name) { TEST_SaveFrame(frame, "screens", name); }
    // The first world map on a start campaign, as the briefing opens it, its opening dialogs away.
    CDDModeWrld* OpenFirstMap(DWORD dwEdition = WINDOW_BEXA_FLAGS, int32_t nNation = ROAD_NATION)
    {
        UseEdition(dwEdition);
        if (!g_pOptionsInfo)
            g_pOptionsInfo = new COptionsInfo;
        g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(ROAD_CAMPAIGN);
        EXPECT_NE(pCampaign, nullptr) << "the Bexa start list";
        if (!pCampaign)
            return nullptr;
        FRONTEND_PrepareNewCampaign(*pCampaign, nNation, 2);
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, ROAD_CAMPAIGN);
        EXPECT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
        auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
        EXPECT_NE(pMap, nullptr) << (g_pCurrentMode ? typeid(*g_pCurrentMode).name() : "no screen");
        if (!pMap)
            return nullptr;
        Play(1);
        EXPECT_NE(pMap->GetCampaignData(), nullptr) << (g_frontendBoxes.empty() ? "" : g_frontendBoxes.back());
        if (!pMap->GetCampaignData())
            return nullptr;
        while (pMap->GetDialog())
            pMap->CloseDialog();
        for (CDDDialog* pDialog : pMap->m_DialogQueue)
            delete pDialog;
        pMap->m_DialogQueue.clear();
        return pMap;
    }
    // Frames until the second map is the current screen (at most n).
    CDDModeWrld2* PlayUntilSecondMap(int32_t n)
    {
        for (int32_t i = 0; i < n && !dynamic_cast<CDDModeWrld2*>(g_pCurrentMode); ++i)
            Play(1);
        return dynamic_cast<CDDModeWrld2*>(g_pCurrentMode);
    }
};
} // namespace

TEST_F(World2RoadWindowTest, WOnTheFirstMapOpensTheSubCampaignAndKeepsTheCampaign)
{
    CDDModeWrld* pFirst = OpenFirstMap();
    ASSERT_NE(pFirst, nullptr) << "the Bexa edition's first map is mode 6 while its switch is set";
    int32_t nTreasury = 0;
    const CNation* pNation = pFirst->GetCampaignData()->FindNation(ROAD_NATION);
    ASSERT_NE(pNation, nullptr);
    ASSERT_TRUE(pFirst->GetCampaignData()->GetCastleGold(pNation->m_nCapitalID, nTreasury));
    ASSERT_GE(nTreasury, 5000) << "the start list's first capital holds thousands";
    CSaveSlotFiles::DeleteSlot(CSaveSlotFiles::AUTO_SAVE_SLOT);
    Save(Play(2), "World2RoadFirstMap.png");

    Send(WM_CHAR, 'w', 0);
    CDDModeWrld2* pSecond = PlayUntilSecondMap(10);
    ASSERT_NE(pSecond, nullptr) << "W leads to the second world map";
    EXPECT_EQ(g_bFirstWorldMap, 0);
    EXPECT_STREQ(GAME_GetModeClassName(MODE_WRLD), "CDDModeWrld2");
    ASSERT_NE(pSecond->m_pCampaignData, nullptr) << "a new sub-campaign";
    EXPECT_EQ(pSecond->m_pCampaignData->GetTerritoryList().GetCount(), WORLD2_TERRITORY_COUNT);
    EXPECT_EQ(pSecond->m_pCampaignData->GetPlayerNationID(), WORLD2_CLAN_NATION_ID);
    // The clan's seven gold and the treasury brought along: a gold a thousand, at most five a visit.
    EXPECT_EQ(pSecond->m_pEconomy->GetGold(), 12);
    // The first campaign waits in the automatic slot, under the player's nation.
    const CSaveSlotFiles::SSlot slot = CSaveSlotFiles::ReadSlot(CSaveSlotFiles::AUTO_SAVE_SLOT);
    EXPECT_EQ(slot.eState, CSaveSlotFiles::ESlotState::Used);
    EXPECT_EQ(slot.info.m_nNationID, ROAD_NATION);
    const CDDSprite* pStart = Scene()->GetSprite(1360);
    ASSERT_NE(pStart, nullptr) << "part 1's start picture";
    Save(Play(2), "World2RoadStartPicture.png");

    // The start picture fades at a click, and Rest plays the sub-campaign's first month.
    Click(500, 300);
    Play(80);
    const CDDSprite* pRest = Scene()->GetSprite(2);
    ASSERT_NE(pRest, nullptr);
    ClickSprite(pRest);
    Play(2);
    EXPECT_EQ(pSecond->m_pCampaignData->m_Date.GetMonth(), 11);
    Save(Play(1), "World2RoadAfterRest.png");

    // Leaving for the main menu: the next campaign's mode 6 is the first map's again.
    pSecond->SignalModeChange(MODE_MENU);
    EXPECT_EQ(g_bFirstWorldMap, 1);
    EXPECT_STREQ(GAME_GetModeClassName(MODE_WRLD), "CDDModeWrld");
    CSaveSlotFiles::DeleteSlot(CSaveSlotFiles::AUTO_SAVE_SLOT);
}

TEST_F(World2RoadWindowTest, WOnTheFirstMapOfAnotherEditionChangesNothing)
{
    CDDModeWrld* pFirst = OpenFirstMap(GAME_EDITION_FLAGS, 1);
    ASSERT_NE(pFirst, nullptr);
    CSaveSlotFiles::DeleteSlot(CSaveSlotFiles::AUTO_SAVE_SLOT);
    Send(WM_CHAR, 'w', 0);
    Play(3);
    EXPECT_EQ(g_pCurrentMode, pFirst) << "the Cirn edition has no second world map";
    EXPECT_FALSE(pFirst->IsModeChangePending());
    EXPECT_EQ(g_bFirstWorldMap, 1);
    EXPECT_EQ(CSaveSlotFiles::ReadSlot(CSaveSlotFiles::AUTO_SAVE_SLOT).eState, CSaveSlotFiles::ESlotState::Empty);
}
