// The second world map's screen on the null renderer: how it is entered and what it hands on. A
// visit while the part is already won completes it instead of playing a month; the next part's
// record is built only for a part won whose end was shown, and it carries the campaign on.
#include "frontend/FrontendFixture.h"

#include "shell/GameFlags.h"
#include "ui/DDSprite.h"
#include "worldmap/WorldInfo.h"
#include "worldmap2/DDModeWrld2.h"
#include "worldmap2/World2Campaign.h"

#include "World2ScreenCampaign.h"

namespace
{
struct World2ScreenTest : FrontendTest
{
    CDDModeWrld2* Open(CCampaignData* pCampaign, int32_t nType)
    {
        UseEdition(WINDOW_BEXA_FLAGS);
        g_bFirstWorldMap = 0;
        auto* pInfo = new CWorld2Info;
        pInfo->m_nType = nType;
        pInfo->m_pCampaign = pCampaign;
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = pInfo;
        EXPECT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
        return dynamic_cast<CDDModeWrld2*>(g_pCurrentMode);
    }
};
} // namespace

TEST_F(World2ScreenTest, AReturnWithThePartWonCompletesItAndHandsOnTheNextPart)
{
    CCampaignData* pCampaign = NewSubCampaign();
    CWorld2Campaign world(*pCampaign);
    ASSERT_TRUE(world.CreateTerritories({}));
    world.SubCampaignFlags() = WORLD2_PART_1;
    pCampaign->ChangeCastleOwner(*pCampaign->FindCastle(9), WORLD2_CLAN_NATION_ID, 0.0, true);
    const int32_t nMonth = pCampaign->m_Date.GetMonth();
    CDDModeWrld2* pMap = Open(pCampaign, 3);
    ASSERT_NE(pMap, nullptr);
    EXPECT_EQ(pCampaign->m_Date.GetMonth(), nMonth) << "no month is played";
    EXPECT_TRUE(pMap->m_bSubCampaignEndShown);
    ASSERT_NE(pMap->GetDialog(), nullptr) << "the part's end picture";
    EXPECT_EQ(pMap->m_lstPendingEventDialogs.size(), 1u) << "the alliance question waits its turn";
    EXPECT_TRUE(pMap->m_pResetButton->IsVisible());
    EXPECT_FALSE(pMap->m_pRestButton->IsVisible());
    // The mini map: territory 17, handed over with the part, turns from clan 10's green to the
    // clan's blue; territory 5, not handed over, keeps clan 1's red.
    const CDDSprite* pTile17 = Scene()->GetSprite(1324 + 17);
    const CDDSprite* pTile5 = Scene()->GetSprite(1324 + 5);
    ASSERT_NE(pTile17, nullptr);
    ASSERT_NE(pTile5, nullptr);
    EXPECT_EQ(pTile17->m_nRow, 17);
    EXPECT_EQ(pTile17->m_nColumn, 4);
    EXPECT_EQ(pTile5->m_nColumn, 0);
    pMap->SignalModeChange(MODE_WRLD);
    ASSERT_TRUE(IsPending(MODE_WRLD));
    auto* pNext = dynamic_cast<CWorld2Info*>(g_pCurrentMode->GetInterModeData()->m_pData);
    ASSERT_NE(pNext, nullptr);
    EXPECT_EQ(pNext->m_nType, 5);
    EXPECT_EQ(pNext->m_pCampaign, pCampaign);
    EXPECT_EQ(pCampaign->m_dwWorld2Flags, WORLD2_PART_2);
    EXPECT_EQ(pMap->m_pCampaignData, nullptr) << "the record carries the campaign";
    // The shell's part: the screen goes with its hand-over record; the next screen would have taken
    // the campaign.
    delete g_pCurrentMode->TakeInterModeData();
    delete g_pCurrentMode;
    g_pCurrentMode = nullptr;
    delete pCampaign;
}

TEST_F(World2ScreenTest, APartNotWonHandsNothingOnAndAReturnPlaysAMonth)
{
    CCampaignData* pCampaign = NewSubCampaign();
    CWorld2Campaign world(*pCampaign);
    ASSERT_TRUE(world.CreateTerritories({}));
    world.SubCampaignFlags() = WORLD2_PART_1;
    const int32_t nMonth = pCampaign->m_Date.GetMonth();
    CDDModeWrld2* pMap = Open(pCampaign, 3);
    ASSERT_NE(pMap, nullptr);
    EXPECT_EQ(pCampaign->m_Date.GetMonth(), nMonth + 1);
    EXPECT_FALSE(pMap->m_bSubCampaignEndShown);
    pMap->SignalModeChange(MODE_WRLD);
    ASSERT_TRUE(IsPending(MODE_WRLD));
    EXPECT_EQ(g_pCurrentMode->GetInterModeData()->m_pData, nullptr);
    EXPECT_EQ(pMap->m_pCampaignData, pCampaign) << "the screen keeps its campaign";
}

TEST_F(World2ScreenTest, WithoutARecordTheScreenHasNoCampaign)
{
    UseEdition(WINDOW_BEXA_FLAGS);
    g_bFirstWorldMap = 0;
    EXPECT_GE(GAME_Init(nullptr, MODE_WRLD), 0);
    auto* pMap = dynamic_cast<CDDModeWrld2*>(g_pCurrentMode);
    ASSERT_NE(pMap, nullptr);
    EXPECT_EQ(pMap->m_pCampaignData, nullptr);
}

TEST_F(World2ScreenTest, ANewGameHasItsHiddenShrinesItsMusicAndLeavingRestoresTheFirstMap)
{
    CDDModeWrld2* pMap = Open(NewSubCampaign(), 2);
    ASSERT_NE(pMap, nullptr);
    for (int32_t nButton : {4, 5})
    {
        const CDDSprite* pShrine = Scene()->GetSprite(nButton);
        ASSERT_NE(pShrine, nullptr) << nButton;
        EXPECT_FALSE(pShrine->IsVisible()) << nButton;
    }
    EXPECT_TRUE(IsSoundLoaded(46)) << "the map's own track";
    // The map fights its battles itself: asked for the battle preparation, it keeps its campaign
    // and stays.
    CCampaignData* pCampaign = pMap->m_pCampaignData;
    pMap->SignalModeChange(MODE_TCTC);
    EXPECT_FALSE(pMap->IsModeChangePending());
    EXPECT_EQ(pMap->m_pCampaignData, pCampaign);
    pMap->SignalModeChange(MODE_MENU);
    EXPECT_EQ(g_bFirstWorldMap, 1) << "a campaign begun later opens the first map";
}
