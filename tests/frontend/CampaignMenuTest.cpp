// The road into a campaign: the main menu's New campaign, the campaign menu's three panels and the
// briefing's map, nation, difficulty and start, on our data tree and its campaign start list,
// with the null renderer and a set clock.
#include "FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/RandStream.h"
#include "foundation/SysClock.h"
#include "frontend/CampaignInfo.h"
#include "frontend/DDModeCMenuJusk.h"
#include "frontend/DDModeMenuBexa.h"
#include "frontend/DDModeMissionJusk.h"
#include "frontend/MissionInfo.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"
#include "worldmap/WorldInfo.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// Plays the road from the main menu over the campaign menu and the briefing to the world map,
// checking what each screen shows and which record it hands on. OpenCampaignMenu and OpenBriefing
// start a screen directly with a record built by hand, so a test need not play the screens before
// it. Some tests stop once a mode change is pending, while the old screen and its record can still
// be read; others pass frames until the next screen is current. Loops that open several screens
// call CloseScreen between them. The seed tests also replace the clock or the calendar behind a
// new campaign.
struct CampaignMenuTest : FrontendTest
{
    // Null when another screen is current, so the tests also use it to check which mode was
    // opened.
    CDDModeCMenuJusk* CMenu() { return dynamic_cast<CDDModeCMenuJusk*>(g_pCurrentMode); }
    CDDModeMissionJusk* Briefing() { return dynamic_cast<CDDModeMissionJusk*>(g_pCurrentMode); }
    // The campaign menu as the main menu opens it, its panels at rest.
    void OpenCampaignMenu()
    {
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = new CCampaignInfo(CCampaignInfo::GAME_TYPE_CAMPAIGN);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_GE(GAME_InitMode(MODE_CMENU, pRecord), 0);
        ASSERT_NE(CMenu(), nullptr);
        // The third panel has 3000 pixels to come down at one pixel per millisecond, so these 120
        // passes together must cover at least 3000 ms. Tests that click a panel rely on it being
        // at rest.
        for (int i = 0; i < 120; ++i)
            Pass();
    }
    // The briefing as the campaign menu opens it with the campaign of the start list.
    void OpenBriefing(int32_t nCampaignID)
    {
        auto* pInfo = new CMissionInfo;
        pInfo->m_nGameType = CCampaignInfo::GAME_TYPE_CAMPAIGN;
        pInfo->m_nCampaignID = nCampaignID;
        // The campaign taken here belongs to the info from now on, and the info travels inside the
        // record to the briefing.
        pInfo->m_pCampaignData = FRONTEND_TakeStartCampaign(nCampaignID);
        ASSERT_NE(pInfo->m_pCampaignData, nullptr);
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = pInfo;
        ASSERT_GE(GAME_InitMode(MODE_MISSION, pRecord), 0);
        ASSERT_NE(Briefing(), nullptr);
        Pass();
    }
    // The centre of castle c's flag.
    static CPoint2i FlagCentre(int32_t nCastleID)
    {
        // A flag's sprite id is its castle's id plus MISSION_FIRST_FLAG_SPRITE. A missing flag
        // fails the test but still yields a default point, so the caller can go on.
        const CDDSprite* pFlag = Scene()->GetSprite(nCastleID + MISSION_FIRST_FLAG_SPRITE);
        EXPECT_NE(pFlag, nullptr) << nCastleID;
        return pFlag ? CPoint2i(pFlag->m_nX + pFlag->m_nWidth / 2, pFlag->m_nY + pFlag->m_nHeight / 2) : CPoint2i();
    }
    // Deletes the screen as the mode change does, with the record it would have handed over.
    static void CloseScreen()
    {
        // The record is taken out before the screen is deleted. Pointers got from HandedOver are
        // dead after this, so a test copies the values it needs first.
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        // Cleared so that CMenu, Briefing and HandedOver give null and do not touch the deleted
        // screen.
        g_pCurrentMode = nullptr;
    }
    // Lends the data of the pending record without taking it, and gives null when it is of another
    // type. Call it only once a mode change is pending, because the record itself is not checked
    // for null.
    template <class T> static T* HandedOver()
    {
        return g_pCurrentMode ? dynamic_cast<T*>(g_pCurrentMode->GetInterModeData()->m_pData) : nullptr;
    }
};
} // namespace

TEST_F(CampaignMenuTest, NewCampaignLeadsFromTheMainMenuToTheCampaignMenu)
{
    ASSERT_GE(GAME_InitMode(MODE_MENU, nullptr), 0);
    auto* pMenu = dynamic_cast<CDDModeMenuBexa*>(g_pCurrentMode);
    ASSERT_NE(pMenu, nullptr);
    // The buttons move into place first; a click at their final position would miss them earlier.
    // The limit of 100 passes keeps a stuck animation from hanging the test.
    for (int i = 0; i < 100 && !pMenu->AreButtonsInPlace(); ++i)
        Pass();
    Send(WM_LBUTTONDOWN, 0, At(MENU_BUTTON_X + 100, MENU_BUTTON_TOP + 26));
    // The choice is noted at once, while the change of screen takes further passes.
    EXPECT_EQ(pMenu->m_nChosenItem, MENU_ITEM_NEW_CAMPAIGN);
    ASSERT_TRUE(PassUntilMode(MODE_CMENU));
    ASSERT_NE(CMenu(), nullptr);
    EXPECT_EQ(CMenu()->m_Info.m_nGameType, CCampaignInfo::GAME_TYPE_CAMPAIGN);
}

TEST_F(CampaignMenuTest, PanelsComeDownOneAfterTheOtherAndRestSideBySide)
{
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = new CCampaignInfo(CCampaignInfo::GAME_TYPE_CAMPAIGN);
    ASSERT_GE(GAME_InitMode(MODE_CMENU, pRecord), 0);
    // 1000, 2000 and 3000 pixels above their place at first, one pixel per millisecond.
    for (int32_t n = 1; n <= 3; ++n)
        EXPECT_EQ(Scene()->GetSprite(n)->m_nY, CMENU_PANEL_REST_Y - 1000 * n);
    // After 500 ms each panel is 500 pixels lower: the first is still 500 above its place, the
    // third 2500.
    Pass(500);
    EXPECT_EQ(Scene()->GetSprite(1)->m_nY, CMENU_PANEL_REST_Y - 500);
    EXPECT_EQ(Scene()->GetSprite(3)->m_nY, CMENU_PANEL_REST_Y - 2500);
    // Now 3100 ms have gone by, 100 more than the third panel needs, so this also shows that the
    // panels stop at their place and do not run past it.
    Pass(2600);
    for (int32_t n = 1; n <= 3; ++n)
        EXPECT_EQ(Scene()->GetSprite(n)->m_nY, CMENU_PANEL_REST_Y);
    const CDDSprite* p1 = Scene()->GetSprite(1);
    const CDDSprite* p2 = Scene()->GetSprite(2);
    EXPECT_EQ(p1->m_nX, 24);
    // The second panel starts 15 pixels right of the first one's edge, which itself starts at 24.
    EXPECT_EQ(p2->m_nX, 24 + p1->m_nWidth + 15);
    EXPECT_LE(Scene()->GetSprite(3)->m_nX + Scene()->GetSprite(3)->m_nWidth, 1024)
        << "the third panel leaves the screen";
}

TEST_F(CampaignMenuTest, APanelChoosesItsCampaignForTheBriefing)
{
    for (int32_t n = 1; n <= 3; ++n)
    {
        // Each round opens a fresh menu, because choosing a panel ends in the briefing.
        OpenCampaignMenu();
        const CDDSprite* pPanel = Scene()->GetSprite(n);
        const CPoint2i centre(pPanel->m_nX + pPanel->m_nWidth / 2, pPanel->m_nY + pPanel->m_nHeight / 2);
        // The description follows the mouse.
        Send(WM_MOUSEMOVE, 0, At(centre.x, centre.y));
        // Column 1 of the panel's picture is its look under the mouse.
        EXPECT_EQ(pPanel->m_nColumn, 1);
        const CTextBlock* pExpected = DLG_GetTextTemplate(CDDModeCMenuJusk::GetDescriptionTag(n));
        ASSERT_NE(pExpected, nullptr);
        EXPECT_EQ(Scene()->GetTextBlock(CMENU_TEXT_DESCRIPTION)->GetTextString(), pExpected->GetTextString());
        ClickSprite(pPanel);
        EXPECT_EQ(CMenu()->m_nChosenCampaign, n);
        EXPECT_FALSE(g_pCurrentMode->IsModeChangePending()) << "the panels leave first";
        ASSERT_TRUE(PassUntilMode(MODE_MISSION));
        ASSERT_NE(Briefing(), nullptr);
        const CMissionInfo& info = Briefing()->m_Info;
        EXPECT_EQ(info.m_nCampaignID, n);
        EXPECT_EQ(info.m_nGameType, CCampaignInfo::GAME_TYPE_CAMPAIGN);
        ASSERT_NE(info.m_pCampaignData, nullptr);
        EXPECT_EQ(info.m_pCampaignData->GetCampaignID(), n);
        EXPECT_EQ(info.m_nNationID, -1) << "the nation is chosen on the briefing";
        // The briefing and its campaign are released before the next round opens a new menu.
        CloseScreen();
    }
}

TEST_F(CampaignMenuTest, ReturnLeadsToTheMainMenuWithNothingHandedOn)
{
    OpenCampaignMenu();
    ClickSprite(Scene()->GetSprite(CMENU_SPRITE_RETURN));
    EXPECT_EQ(CMenu()->m_nPendingAction, CMENU_ACTION_MAIN_MENU);
    // The click only stores the action; the mode change follows some passes later, within 40 here.
    for (int i = 0; i < 40 && !g_pCurrentMode->IsModeChangePending(); ++i)
        Pass();
    ASSERT_TRUE(IsPending(MODE_MENU));
    // The record exists but carries no data, unlike the way to the briefing or the world map.
    EXPECT_EQ(g_pCurrentMode->GetInterModeData()->m_pData, nullptr);
}

TEST_F(CampaignMenuTest, ACastleOfANationPicksThatNation)
{
    OpenBriefing(1);
    const CCampaignData* pCampaign = Briefing()->m_Info.m_pCampaignData;
    int32_t nChecked = 0;
    // The briefing stays open for the whole loop, so each click must also move the choice away
    // from the nation picked before.
    for (const CCastle* pCastle : pCampaign->m_CastleList)
    {
        const CPoint2i at = FlagCentre(pCastle->m_nCastleID);
        Click(at.x, at.y);
        EXPECT_EQ(Briefing()->m_Info.m_nNationID, pCastle->GetNationID()) << "castle " << pCastle->m_nCastleID;
        EXPECT_EQ(Briefing()->m_nSelectedFlag, pCastle->m_nCastleID + MISSION_FIRST_FLAG_SPRITE);
        // Every flag of the nation shows the pressed look, the others the normal one.
        for (const CCastle* pOther : pCampaign->m_CastleList)
            EXPECT_EQ(Scene()->GetSprite(pOther->m_nCastleID + MISSION_FIRST_FLAG_SPRITE)->m_nColumn,
                      pOther->GetNationID() == pCastle->GetNationID() ? 2 : 0);
        ++nChecked;
    }
    // Guards against an empty or short castle list, with which the loop would pass having checked
    // little or nothing.
    EXPECT_GE(nChecked, 6);
    // The panel shows the nation's name and numbers.
    const CNation* pNation = pCampaign->m_NationList.FindByID(Briefing()->m_Info.m_nNationID);
    // This is the nation of the last castle clicked, as the loop left it chosen.
    ASSERT_NE(pNation, nullptr);
    EXPECT_FALSE(Scene()->GetTextBlock(MISSION_TEXT_NATION_NAME)->GetTextString().empty());
    // Its castles as the start list holds them.
    int32_t nCastles = 0;
    for (const CCastle* pCastle : pCampaign->m_CastleList)
        nCastles += pCastle->GetNationID() == pNation->GetID() ? 1 : 0;
    // The digits are plain ASCII, so widening them one by one gives the same text in UTF-16.
    const std::string count = std::to_string(nCastles);
    EXPECT_EQ(Scene()->GetTextBlock(MISSION_TEXT_CASTLES)->GetTextString(), std::u16string(count.begin(), count.end()));
    EXPECT_NE(Scene()->GetSprite(MISSION_SPRITE_NATION_FLAG), nullptr);
    EXPECT_NE(Scene()->GetSprite(MISSION_SPRITE_PORTRAIT), nullptr);
}

TEST_F(CampaignMenuTest, AClickOnNoCastleDoesNothingAndOKWaitsForANation)
{
    OpenBriefing(2);
    // The map's sea in the top-left corner holds no castle.
    ASSERT_EQ(Scene()->GetSpriteAtPoint(CPoint2i(20, 20), true, nullptr, false, false), nullptr);
    Click(20, 20);
    EXPECT_EQ(Briefing()->m_Info.m_nNationID, -1);
    EXPECT_EQ(Briefing()->m_nSelectedFlag, -1);
    // With no nation chosen, OK must leave the briefing open.
    ClickSprite(Scene()->GetSprite(MISSION_SPRITE_OK));
    EXPECT_FALSE(g_pCurrentMode->IsModeChangePending());
    // A nation chosen, a click beside the castles keeps it.
    const CPoint2i at = FlagCentre(4);
    // Castle 4 belongs to nation 2 in campaign 2, which is the value expected after the click on
    // the sea.
    Click(at.x, at.y);
    Click(20, 20);
    EXPECT_EQ(Briefing()->m_Info.m_nNationID, 2);
}

TEST_F(CampaignMenuTest, TheDifficultyButtonsChooseOneLevel)
{
    OpenBriefing(1);
    EXPECT_EQ(Briefing()->m_nDifficulty, MISSION_DIFFICULTY_NORMAL);
    const struct
    {
        int32_t nSprite;
        int32_t nLevel;
    } cases[] = {{MISSION_SPRITE_HARD, MISSION_DIFFICULTY_HARD},
                 {MISSION_SPRITE_EASY, MISSION_DIFFICULTY_EASY},
                 {MISSION_SPRITE_NORMAL, MISSION_DIFFICULTY_NORMAL}};
    // Normal is already set at the start, so it comes last: by then Easy is chosen and the click
    // has something to change.
    for (const auto& c : cases)
    {
        ClickSprite(Scene()->GetSprite(c.nSprite));
        EXPECT_EQ(Briefing()->m_nDifficulty, c.nLevel);
        // The chosen button shows column 1 and the other two column 0, so exactly one looks
        // pressed.
        for (int32_t nSprite : {MISSION_SPRITE_HARD, MISSION_SPRITE_NORMAL, MISSION_SPRITE_EASY})
            EXPECT_EQ(Scene()->GetSprite(nSprite)->m_nColumn, nSprite == c.nSprite ? 1 : 0);
    }
}

TEST_F(CampaignMenuTest, StartHandsTheWorldMapTheCampaignWithThePlayersNationAndDifficulty)
{
    const struct
    {
        int32_t nCampaign;
        int32_t nCastle;
        int32_t nNation;
        int32_t nRadio;
        int32_t nLevel;
    } cases[] = {{1, 1, 1, MISSION_SPRITE_HARD, 3}, {3, 13, 5, MISSION_SPRITE_EASY, 1}, {2, 8, 3, -1, 2}};
    // A radio of -1 leaves the difficulty buttons alone, and the level must then be the default 2.
    // The second row reads: campaign 3, castle 13 of nation 5, Easy, level 1.
    for (const auto& c : cases)
    {
        OpenBriefing(c.nCampaign);
        const CPoint2i at = FlagCentre(c.nCastle);
        Click(at.x, at.y);
        if (c.nRadio != -1)
            ClickSprite(Scene()->GetSprite(c.nRadio));
        ClickSprite(Scene()->GetSprite(MISSION_SPRITE_OK));
        ASSERT_TRUE(IsPending(MODE_WRLD));
        const CWorldInfo* pWorld = HandedOver<CWorldInfo>();
        ASSERT_NE(pWorld, nullptr);
        EXPECT_EQ(pWorld->m_nType, CWorldInfo::TYPE_NEW_CAMPAIGN);
        EXPECT_EQ(pWorld->m_nCampaignID, c.nCampaign);
        const CCampaignData* pCampaign = pWorld->GetCampaign();
        ASSERT_NE(pCampaign, nullptr);
        EXPECT_EQ(pCampaign->GetCampaignID(), c.nCampaign);
        EXPECT_EQ(pCampaign->m_nPlayerNationID, c.nNation);
        EXPECT_EQ(pCampaign->m_nCurrentNationID, c.nNation);
        EXPECT_EQ(pCampaign->m_nDifficulty, c.nLevel);
        // Only the chosen nation is the player's; all others must be run by the computer.
        for (const CNation* pNation : pCampaign->m_NationList)
            EXPECT_EQ(pNation->IsComputerControlled(), pNation->GetID() != c.nNation) << pNation->GetID();
        for (const CCastle* pCastle : pCampaign->m_CastleList)
        {
            // The first value is held to a range, not a number, with both 60 and 100 allowed; the
            // other two must be exactly 0.5.
            EXPECT_GE(pCastle->m_nValue1, 60);
            EXPECT_LE(pCastle->m_nValue1, 100);
            EXPECT_EQ(pCastle->m_dValue2, 0.5);
            EXPECT_EQ(pCastle->m_dValue4, 0.5);
        }
        // The briefing's own copy stays behind: the world map's campaign is read afresh.
        EXPECT_EQ(Briefing()->m_Info.m_pCampaignData, nullptr);
        CloseScreen();
    }
}

// A campaign the player starts takes its seed value from the clock, so that two campaigns started
// at different times draw their months differently; the same time gives the same campaign.
TEST_F(CampaignMenuTest, CampaignsStartedAtDifferentTimesDrawTheirOwnMonths)
{
    // Static so that the lambda can read it without a capture; a lambda with captures would not
    // convert to a plain function pointer.
    static uint64_t s_nNow = 0;
    FRONTEND_SetNewCampaignClock([] { return s_nNow; });
    // The first and third times are equal. The second differs from them only in its last nine
    // digits, by 864197532, so a seed that dropped those digits would fail the test.
    const uint64_t times[] = {1767139200123456789ull, 1767139200987654321ull, 1767139200123456789ull};
    std::vector<int32_t> seeds;
    std::vector<std::vector<int32_t>> draws;
    int32_t nStoredSeed = 0;
    for (const uint64_t nTime : times)
    {
        s_nNow = nTime;
        OpenBriefing(1);
        // Read before OK is clicked, since the briefing gives up its campaign then.
        nStoredSeed = Briefing()->m_Info.m_pCampaignData->m_nRandomSeed;
        const CPoint2i at = FlagCentre(1);
        Click(at.x, at.y);
        ClickSprite(Scene()->GetSprite(MISSION_SPRITE_OK));
        ASSERT_TRUE(IsPending(MODE_WRLD));
        seeds.push_back(HandedOver<CWorldInfo>()->GetCampaign()->m_nRandomSeed);
        // The first months' draws, as the campaign's month makes them from its seed value.
        CCampaignData months;
        // An empty campaign that gets nothing but the seed, so the draws can depend on no other
        // campaign data.
        months.m_nRandomSeed = seeds.back();
        std::vector<int32_t> monthDraws;
        for (int32_t nMonth = 0; nMonth < 12; ++nMonth)
        {
            // The streams are seeded anew before each of the twelve draws, so every entry is the
            // first draw of its month.
            months.SeedMonthStreams();
            monthDraws.push_back(MATH_RandomInRange(1, 1000000, 0, __FILE__, __LINE__));
        }
        draws.push_back(monthDraws);
        CloseScreen();
    }
    EXPECT_NE(seeds[0], nStoredSeed) << "the start list's stored seed would make every campaign alike";
    EXPECT_NE(seeds[0], seeds[1]);
    // The lists count as different as soon as one of the twelve months differs; the equal times
    // must match in all twelve.
    EXPECT_NE(draws[0], draws[1]);
    EXPECT_EQ(seeds[0], seeds[2]);
    EXPECT_EQ(draws[0], draws[2]);
}

TEST_F(CampaignMenuTest, ReturnGoesBackToTheCampaignMenuWithTheGameType)
{
    OpenBriefing(1);
    ClickSprite(Scene()->GetSprite(MISSION_SPRITE_RETURN));
    ASSERT_TRUE(IsPending(MODE_CMENU));
    const CCampaignInfo* pInfo = HandedOver<CCampaignInfo>();
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->m_nGameType, CCampaignInfo::GAME_TYPE_CAMPAIGN);
    // Going back gives up the briefing's campaign as well; only the game type is handed on.
    EXPECT_EQ(Briefing()->m_Info.m_pCampaignData, nullptr);
}

TEST_F(CampaignMenuTest, OkOpensTheWorldMapOnTheChosenNation)
{
    OpenBriefing(1);
    const CPoint2i at = FlagCentre(1);
    Click(at.x, at.y);
    ClickSprite(Scene()->GetSprite(MISSION_SPRITE_OK));
    ASSERT_TRUE(IsPending(MODE_WRLD));
    // Copied while the change is pending, because the record is no longer at hand once the world
    // map is current.
    const int32_t nNation = HandedOver<CWorldInfo>()->GetCampaign()->m_nPlayerNationID;
    ASSERT_TRUE(PassUntilMode(MODE_WRLD));
    auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pMap, nullptr);
    EXPECT_EQ(pMap->GetPlayerNationID(), nNation);
    EXPECT_FALSE(pMap->IsModeChangePending());
    // A message box on the way would be listed here, so an empty list means that the world map
    // opened without one.
    EXPECT_EQ(g_frontendBoxes, std::vector<std::string>()) << "no message box on the way";
}

TEST(MissionInfoTest, TheCampaignChangesHandsAndGoesWithTheLastHolder)
{
    CMissionInfo from;
    from.m_nNationID = 3;
    from.m_nCampaignID = 2;
    from.m_nGameType = 1;
    from.m_pCampaignData = new CCampaignData;
    from.m_pSaveSlotRef = new SSaveSlotRef{-1, 3839};
    CCampaignData* pCampaign = from.m_pCampaignData;
    CMissionInfo to;
    // Plain values are copied, while the two pointers move: the source must hold null afterwards,
    // so that the campaign and the slot reference have one holder each.
    to.TakeFrom(from);
    EXPECT_EQ(from.m_pCampaignData, nullptr);
    EXPECT_EQ(from.m_pSaveSlotRef, nullptr);
    EXPECT_EQ(to.m_pCampaignData, pCampaign);
    EXPECT_EQ(to.m_nNationID, 3);
    EXPECT_EQ(to.m_nCampaignID, 2);
    EXPECT_EQ(to.m_nGameType, 1);
    ASSERT_NE(to.m_pSaveSlotRef, nullptr);
    EXPECT_EQ(to.m_pSaveSlotRef->nFileID, 3839);
    // TakeCampaignData passes ownership to the caller and leaves null behind; the unique_ptr
    // deletes the campaign at the end of the test.
    std::unique_ptr<CCampaignData> taken(to.TakeCampaignData());
    EXPECT_EQ(taken.get(), pCampaign);
    EXPECT_EQ(to.m_pCampaignData, nullptr);
}

TEST_F(CampaignMenuTest, WithoutAFlagTheClansPopUpSlidesDownAndReturnSlidesItUpBeforeLeaving)
{
    UseEdition(GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED);
    const struct
    {
        int32_t nNation;
        const char* pDescription;
    } clans[] = {{12, "LOCALTEXT_Jusk_CMPG1_DESCRIPTION"},
                 {9, "LOCALTEXT_Jusk_CMPG2_DESCRIPTION"},
                 {22, "LOCALTEXT_Jusk_CMPG3_DESCRIPTION"}};
    // The record holds only the game type and the nation, with no campaign, so the nation id alone
    // decides which story is told: 12, 9 and 22 lead to the first, second and third text.
    for (const auto& clan : clans)
    {
        auto* pInfo = new CMissionInfo;
        pInfo->m_nGameType = CCampaignInfo::GAME_TYPE_CAMPAIGN;
        pInfo->m_nNationID = clan.nNation;
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = pInfo;
        ASSERT_GE(GAME_InitMode(MODE_MISSION, pRecord), 0) << clan.nNation;
        ASSERT_NE(Briefing(), nullptr);
        CDDSprite* pPopUp = Scene()->GetSprite(MISSION_SPRITE_POPUP);
        ASSERT_NE(pPopUp, nullptr) << "the clan's briefing is a pop-up";
        EXPECT_EQ(pPopUp->m_nY, -1000);
        const CTextBlock* pStory = Scene()->GetTextBlock(MISSION_TEXT_DESCRIPTION);
        ASSERT_NE(pStory, nullptr);
        // The story as the text file tells it, wrapped to the pop-up's width.
        std::u16string story = pStory->GetTextString();
        // Wrapping puts a line break where a space was; turned back into spaces, the text can be
        // compared with the unwrapped one.
        std::replace(story.begin(), story.end(), u'\n', u' ');
        EXPECT_EQ(story, DLG_GetTextTemplate(clan.pDescription)->GetTextString()) << clan.nNation;
        // A pixel a millisecond; the buttons and the story ride on it.
        Pass(400);
        // It starts at -1000 and has moved 400 pixels in 400 ms.
        EXPECT_EQ(pPopUp->m_nY, -600);
        // The button keeps its place on the pop-up, 720 below the top, and so stands at 120 now;
        // the story, at 610, stands at 10.
        EXPECT_EQ(Scene()->GetSprite(MISSION_SPRITE_OK)->m_nY, 720 - 600);
        EXPECT_EQ(pStory->m_nY, 610 - 600);
        // That makes 1100 ms in all, 100 more than the way down takes, so the pop-up must stop at
        // 0.
        Pass(700);
        EXPECT_EQ(pPopUp->m_nY, 0);
        const CDDSprite* pReturn = Scene()->GetSprite(MISSION_SPRITE_RETURN);
        ASSERT_NE(pReturn, nullptr);
        ClickSprite(pReturn);
        Pass(300);
        EXPECT_FALSE(g_pCurrentMode->IsModeChangePending()) << "the pop-up leaves first";
        // Going up has the same speed: 300 ms after the click it is 300 pixels above its place.
        EXPECT_EQ(pPopUp->m_nY, -300);
        // Together with the 300 ms before, this covers the 1000 pixels up; one more pass gives the
        // screen the chance to ask for the mode change.
        Pass(1000);
        Pass();
        EXPECT_TRUE(IsPending(MODE_CMENU)) << clan.nNation;
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }
}

// A test run that stops the calendar (the window tests' seed) starts the same campaign every time,
// whatever the finer clock says; with the calendar running, the seed follows the finer clock.
TEST_F(CampaignMenuTest, AStoppedCalendarStartsTheSameCampaignEveryTime)
{
    // Takes away a clock set by a test, so that the seed comes from the system's own sources.
    FRONTEND_SetNewCampaignClock(nullptr);
    SYS_SetCalendarSource([]() -> DWORD { return 7; });
    const uint32_t nFirst = FRONTEND_NewCampaignSeed();
    // Lets the finer clock move on, so that equal seeds cannot come from two calls at the same
    // instant.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(FRONTEND_NewCampaignSeed(), nFirst);
    // With the calendar stopped, the seed is the calendar's value itself.
    EXPECT_EQ(nFirst, 7u);
    // The calendar source is global; it must run again both for the check below and for the tests
    // that follow.
    SYS_SetCalendarSource(nullptr);
    EXPECT_NE(FRONTEND_NewCampaignSeed(), 7u);
}
