// The second world map in a real window, in the Bexa edition on the data tree the build makes,
// played as a player plays it: the part's start picture fades at a click, the map shows the
// clans' territories, Rest plays a month (the year's season and the story's pop-ups follow), the
// farm is built and improved, the city hall bought and the merchant visited, and a click on a
// territory shows its panel. The pictures are saved in <build>/tests/screens/ for a person to look
// at.
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/GameFlags.h"
#include "support/GameWindowTest.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/ImageShrinkData.h"
#include "ui/TextBlock.h"
#include "worldmap/WorldInfo.h"
#include "worldmap2/DDModeWrld2.h"
#include "worldmap2/World2Campaign.h"
#include "worldmap2/World2Economy.h"
#include "worldmap2/World2Tables.h"

#include "World2ScreenCampaign.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <string>

namespace
{
struct World2WindowTest : TGameWindowTest<FrontendTest>
{
    static void Save(const STestFrame& frame, const std::string& name) { TEST_SaveFrame(frame, "screens", name); }
    // nGold: the capital's gold before the visit adds its three.
    CDDModeWrld2* Open(int32_t nGold = 7)
    {
        UseEdition(WINDOW_BEXA_FLAGS);
        g_bFirstWorldMap = 0;
        auto* pInfo = new CWorld2Info;
        pInfo->m_nType = 2;
        pInfo->m_pCampaign = NewSubCampaign();
        pInfo->m_pCampaign->FindCastle(12)->m_Resource.m_nGold = nGold;
        pInfo->m_nValue1 = 3000;
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = pInfo;
        EXPECT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
        return dynamic_cast<CDDModeWrld2*>(g_pCurrentMode);
    }
    // Clicks away the pop-ups the story opened.
    void CloseDialogs(CDDModeWrld2* pMap)
    {
        for (int32_t n = 0; n < 20 && (pMap->GetDialog() || !pMap->m_lstPendingEventDialogs.empty()); ++n)
        {
            if (pMap->GetDialog())
                pMap->CloseDialog();
            Play(2);
        }
    }
    void ClickCentre(const CDDSprite* pSprite)
    {
        ASSERT_NE(pSprite, nullptr);
        Click(pSprite->m_nX + pSprite->m_nWidth / 2, pSprite->m_nY + pSprite->m_nHeight / 2);
        Play(1);
    }
};
} // namespace

TEST_F(World2WindowTest, AMonthIsPlayedTheFarmBuiltAndTheMerchantVisited)
{
    CDDModeWrld2* pMap = Open();
    ASSERT_NE(pMap, nullptr) << "the Bexa edition's second map is mode 6";
    ASSERT_NE(pMap->m_pCampaignData, nullptr);
    EXPECT_EQ(pMap->m_pCampaignData->GetTerritoryList().GetCount(), WORLD2_TERRITORY_COUNT);
    // The visit's gold: 3000 over 1000, added to the capital's 7.
    EXPECT_EQ(pMap->m_pEconomy->GetGold(), 10);
    EXPECT_EQ(pMap->m_lstGoldCoins.size(), 10u);
    const CDDSprite* pStart = Scene()->GetSprite(1360);
    ASSERT_NE(pStart, nullptr) << "part 1's start picture";
    Save(Play(2), "World2StartPicture.png");

    // A click lets the start picture fade; the map of part 1 is under it.
    Click(500, 300);
    Play(80);
    EXPECT_FALSE(pStart->IsVisible());
    for (int32_t nID : {1, 2, 3, 4, 17, 18, 19, 20})
        EXPECT_NE(Scene()->GetSprite(WORLD2_REGION_SPRITE_BASE + nID), nullptr) << nID;
    // Territory 1 is the clan's, 17 borders it and belongs to an enemy: bright; 3 is far: faded.
    EXPECT_EQ(Scene()->GetSprite(WORLD2_REGION_SPRITE_BASE + 1)->GetAlpha(), 1.0f);
    EXPECT_EQ(Scene()->GetSprite(WORLD2_REGION_SPRITE_BASE + 17)->GetAlpha(), 1.0f);
    EXPECT_LT(Scene()->GetSprite(WORLD2_REGION_SPRITE_BASE + 3)->GetAlpha(), 0.5f);
    // The mini map's sheet is cut by its shrink data: a row per territory, a column per colour.
    const CDDSprite* pOwnTile = Scene()->GetSprite(1324 + 1);
    ASSERT_NE(pOwnTile, nullptr);
    ASSERT_NE(pOwnTile->GetImageSet()->GetShrinkData(), nullptr);
    EXPECT_EQ(pOwnTile->GetImageSet()->GetShrinkData()->GetRows(), 34);
    EXPECT_EQ(pOwnTile->GetImageSet()->GetShrinkData()->GetColumns(), 18);
    EXPECT_TRUE(pOwnTile->IsVisible());
    EXPECT_EQ(pOwnTile->m_nColumn, 4) << "the clan's blue";
    Save(Play(1), "World2Map.png");

    // Rest: a month goes by, into the winter of 1542; the story's pop-ups come one at a time.
    const CDDSprite* pRest = Scene()->GetSprite(2);
    ASSERT_NE(pRest, nullptr);
    ASSERT_TRUE(pRest->IsVisible());
    ClickSprite(pRest);
    Play(2);
    EXPECT_EQ(pMap->m_pCampaignData->m_Date.GetMonth(), 11);
    EXPECT_TRUE(Scene()->GetSprite(1366)->IsVisible()) << "the fall icon for the twelfth month";
    Save(Play(1), "World2AfterRest.png");
    CloseDialogs(pMap);
    ClickSprite(pRest);
    Play(2);
    EXPECT_EQ(pMap->m_pCampaignData->m_Date.GetYear(), 1543);
    EXPECT_TRUE(Scene()->GetSprite(1363)->IsVisible()) << "the winter icon";
    ASSERT_NE(pMap->GetDialog(), nullptr) << "the gold mine and the rifle are found in 1543";
    Save(Play(1), "World2StoryPopUp.png");
    CloseDialogs(pMap);

    // The farm: built, then improved; its icon shows and the capital breeds horses.
    const CDDSprite* pFarm = Scene()->GetSprite(1250);
    ASSERT_NE(pFarm, nullptr);
    ClickSprite(pFarm);
    Play(1);
    ClickSprite(pFarm);
    Play(1);
    EXPECT_EQ(pMap->m_pEconomy->GetLevel(WORLD2_BUILDING_FARM), 2);
    EXPECT_TRUE(Scene()->GetSprite(1237)->IsVisible());
    EXPECT_EQ(WORLD2_CastleProduction(*pMap->m_pWorld->GetCapital(), WORLD2_GOOD_CAVALRY), 15.0);
    Save(Play(1), "World2FarmBuilt.png");

    // The city hall for one gold, then the merchant: soldiers for two gold paid one at a time.
    const CDDSprite* pHall = Scene()->GetSprite(1253);
    ASSERT_NE(pHall, nullptr);
    ClickSprite(pHall);
    Play(1);
    EXPECT_EQ(pMap->m_pEconomy->GetGold(), 9);
    EXPECT_EQ(pMap->m_lstGoldCoins.size(), 9u) << "the coins follow the gold";
    ClickSprite(pHall);
    Play(1);
    const CDDSprite* pMerchant = Scene()->GetSprite(1369);
    ASSERT_NE(pMerchant, nullptr);
    EXPECT_TRUE(pMerchant->IsVisible());
    const CDDSprite* pSoldiers = Scene()->GetSprite(1370);
    ASSERT_NE(pSoldiers, nullptr);
    const int32_t nBefore = WORLD2_CastleStock(*pMap->m_pWorld->GetCapital(), WORLD2_GOOD_SOLDIERS);
    const LPARAM at = At(pSoldiers->m_nX + 20, pSoldiers->m_nY + 10);
    for (int32_t i = 0; i < 2; ++i)
    {
        Send(WM_MOUSEMOVE, 0, at);
        Send(WM_RBUTTONDOWN, 0, at);
        Send(WM_RBUTTONUP, 0, at);
        Play(1);
    }
    EXPECT_EQ(WORLD2_CastleStock(*pMap->m_pWorld->GetCapital(), WORLD2_GOOD_SOLDIERS), nBefore + 50);
    EXPECT_EQ(pMap->m_pEconomy->GetGold(), 7);
    EXPECT_EQ(pMap->m_pWorld->MerchantPaid(), 0);
    // Horses paid in full at a click: five gold for thirty.
    const CDDSprite* pHorses = Scene()->GetSprite(1371);
    ClickSprite(pHorses);
    Play(1);
    EXPECT_EQ(pMap->m_pEconomy->GetGold(), 2);
    EXPECT_EQ(WORLD2_CastleStock(*pMap->m_pWorld->GetCapital(), WORLD2_GOOD_CAVALRY), 30);
    Save(Play(1), "World2Merchant.png");
    ClickSprite(Scene()->GetSprite(1380));
    Play(1);
    EXPECT_FALSE(pMerchant->IsVisible());

    // The capital's ninja stands in the row; a click chooses him, a right click sends him out.
    ASSERT_EQ(pMap->m_lstNinjaIcons.size(), 1u);
    const CDDSprite* pIcon = pMap->m_lstNinjaIcons.front();
    const int32_t nNinjaID = pIcon->m_nID - CDDModeWrld2::NINJA_ICON_BASE;
    const LPARAM atIcon = At(pIcon->m_nX + pIcon->m_nWidth / 2, pIcon->m_nY + pIcon->m_nHeight / 2);
    Click(pIcon->m_nX + pIcon->m_nWidth / 2, pIcon->m_nY + pIcon->m_nHeight / 2);
    Send(WM_RBUTTONDOWN, 0, atIcon);
    Send(WM_RBUTTONUP, 0, atIcon);
    Play(1);
    EXPECT_EQ(pMap->m_nSelectedNinjaID, pIcon->m_nID);
    ASSERT_NE(pMap->m_pCampaignData->FindPerson(nNinjaID), nullptr);
    EXPECT_EQ(pMap->m_pCampaignData->FindPerson(nNinjaID)->m_nAwayState, 3) << "sent out for three months";
    Save(Play(1), "World2Ninja.png");

    // The ninja house trains a second, named from the setting's own list; his icon joins the row.
    const CDDSprite* pNinjaHouse = Scene()->GetSprite(1248);
    ASSERT_NE(pNinjaHouse, nullptr);
    ClickSprite(pNinjaHouse);
    Play(1);
    ASSERT_EQ(pMap->m_lstNinjaIcons.size(), 2u);
    const CPerson* pTrained =
        pMap->m_pCampaignData->FindPerson(pMap->m_lstNinjaIcons.back()->m_nID - CDDModeWrld2::NINJA_ICON_BASE);
    ASSERT_NE(pTrained, nullptr);
    EXPECT_EQ(pTrained->m_nNameListCulture, 9) << "the names of region 53";
    EXPECT_STRNE(pTrained->m_szPersonalName, "");
    Save(Play(1), "World2NinjaTrained.png");

    // A click on territory 17's flag: its panel fades in with its owner.
    ClickSprite(Scene()->GetSprite(WORLD2_FLAG_SPRITE_BASE + 17));
    Play(30);
    EXPECT_EQ(pMap->m_nShownTerritoryID, 17);
    EXPECT_GE(pMap->m_pTerritoryPanel->GetAlpha(), 1.0f);
    const CTextBlock* pOwner = Scene()->GetTextBlock(5011);
    ASSERT_NE(pOwner, nullptr);
    EXPECT_EQ(pOwner->GetTextString(), u"Clan 10");
    Save(Play(1), "World2TerritoryPanel.png");

    // A click on the panel lets it fade away, and the capital's flag under it is free again.
    ClickSprite(pMap->m_pTerritoryPanel);
    Play(30);
    EXPECT_FALSE(pMap->m_pTerritoryPanel->IsVisible());
    EXPECT_FALSE(pOwner->IsVisible());

    // A right click on the player's own territory: his clan's panel under the year, with its ruler
    // and its forces; a click on the panel puts it away.
    const CDDSprite* pOwnFlag = Scene()->GetSprite(WORLD2_FLAG_SPRITE_BASE + 1);
    ASSERT_NE(pOwnFlag, nullptr);
    const LPARAM atFlag = At(pOwnFlag->m_nX + pOwnFlag->m_nWidth / 2, pOwnFlag->m_nY + pOwnFlag->m_nHeight / 2);
    Send(WM_MOUSEMOVE, 0, atFlag);
    Send(WM_RBUTTONDOWN, 0, atFlag);
    Send(WM_RBUTTONUP, 0, atFlag);
    Play(1);
    const CDDSprite* pNation = Scene()->GetSprite(38);
    ASSERT_NE(pNation, nullptr);
    EXPECT_TRUE(pNation->IsVisible());
    const CTextBlock* pClanName = Scene()->GetTextBlock(6039);
    ASSERT_NE(pClanName, nullptr);
    EXPECT_EQ(pClanName->GetTextString(), u"Clan 7");
    EXPECT_EQ(Scene()->GetTextBlock(6041)->GetTextString(), u"-") << "the sub-campaign's clan has no lord";
    EXPECT_EQ(Scene()->GetTextBlock(6047)->GetTextString(), u"6") << "the farm's 15 horses a month, cut to 0.45";
    Save(Play(1), "World2NationPanel.png");
    ClickSprite(pNation);
    Play(1);
    EXPECT_FALSE(pNation->IsVisible());
}

TEST_F(World2WindowTest, ThePileOfCoinsIsAPictureOfTheGold)
{
    CDDModeWrld2* pMap = Open(77);
    ASSERT_NE(pMap, nullptr);
    ASSERT_EQ(pMap->m_pEconomy->GetGold(), 80);
    ASSERT_EQ(pMap->m_lstGoldCoins.size(), static_cast<size_t>(CDDModeWrld2::COIN_MAX)) << "a full pile";
    for (const CDDSprite* pCoin : pMap->m_lstGoldCoins)
        EXPECT_LT(pCoin->m_nID, 1235) << "no coin takes the id of a capital's sprite or an upgrade button";
    Click(500, 300);
    Play(80);
    const size_t nNinjas = pMap->m_lstNinjaIcons.size();
    // Every coin of the pile clicked, the topmost last: nothing is built or bought.
    for (const CDDSprite* pCoin : pMap->m_lstGoldCoins)
        ClickCentre(pCoin);
    EXPECT_EQ(pMap->m_pEconomy->GetGold(), 80);
    EXPECT_EQ(pMap->m_lstNinjaIcons.size(), nNinjas) << "no ninja house trained anyone";
    for (int32_t nBuilding : {WORLD2_BUILDING_BARRACKS, WORLD2_BUILDING_CITY_HALL, WORLD2_BUILDING_FARM,
                              WORLD2_BUILDING_BLACKSMITH, WORLD2_BUILDING_NINJA_HOUSE})
        EXPECT_EQ(pMap->m_pEconomy->GetLevel(nBuilding), 0) << nBuilding;
    Save(Play(1), "World2GoldPile.png");
}

TEST_F(World2WindowTest, PartOneIsWonByMarchingOnItsGoalCastle)
{
    CDDModeWrld2* pMap = Open();
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pCampaign = pMap->m_pCampaignData;
    Click(500, 300);
    Play(80);
    const CDDSprite* pAttack = Scene()->GetSprite(1);
    ASSERT_NE(pAttack, nullptr);
    EXPECT_FALSE(pAttack->IsVisible());
    // The goal, castle 9, stands in territory 3, beyond the fields 17 and 18 and castle 11's land.
    ClickCentre(Scene()->GetSprite(WORLD2_FLAG_SPRITE_BASE + 3));
    EXPECT_FALSE(pAttack->IsVisible()) << "territory 3 does not border the clan's land yet";
    if (pMap->m_pTerritoryPanel->IsVisible())
        ClickCentre(pMap->m_pTerritoryPanel);
    for (int32_t nTerritory : {17, 2, 18, 3})
    {
        ClickCentre(Scene()->GetSprite(WORLD2_FLAG_SPRITE_BASE + nTerritory));
        ASSERT_TRUE(pAttack->IsVisible()) << nTerritory;
        if (nTerritory == 3)
            Save(Play(1), "World2AttackChosen.png");
        ClickCentre(pAttack);
        EXPECT_EQ(pCampaign->GetTerritoryList().FindByID(nTerritory)->m_nNationID, WORLD2_CLAN_NATION_ID) << nTerritory;
        if (nTerritory != 3)
            CloseDialogs(pMap);
    }
    EXPECT_EQ(pCampaign->FindCastle(9)->m_nOwnerNationID, WORLD2_CLAN_NATION_ID);
    EXPECT_TRUE(pMap->m_bSubCampaignEndShown) << "the part's end picture";
    Save(Play(1), "World2PartWon.png");
    CloseDialogs(pMap);
    const CDDSprite* pReset = Scene()->GetSprite(3);
    ASSERT_NE(pReset, nullptr);
    ASSERT_TRUE(pReset->IsVisible());
    EXPECT_FALSE(pAttack->IsVisible());
    Click(pReset->m_nX + pReset->m_nWidth / 2, pReset->m_nY + pReset->m_nHeight / 2);
    ASSERT_TRUE(IsPending(MODE_WRLD)) << "on to part 2";
    auto* pNext = dynamic_cast<CWorld2Info*>(g_pCurrentMode->GetInterModeData()->m_pData);
    ASSERT_NE(pNext, nullptr);
    EXPECT_EQ(pNext->m_nType, 5);
    EXPECT_EQ(pCampaign->m_dwWorld2Flags, WORLD2_PART_2);
    delete g_pCurrentMode->TakeInterModeData();
    delete pCampaign;
}
