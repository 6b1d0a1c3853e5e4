// The campaign-end screen without a window: the still that tells how the campaign ended, the exit
// sprite that leads out only when pressed and released on it, a victory that goes straight to the
// main menu, the nation's battle tallies along the report's top, the way out of an ended
// tournament, and the card a right click on a portrait opens.
#include "FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/TournamentInfo.h"
#include "campaigndialogs/DDDlgBexaGeneralInfo.h"
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "foundation/Edition.h"
#include "frontend/DDModeCmpgnEndJusk.h"
#include "frontend/DDModeCmpgnEndYarv.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "shell/FileCatalogue.h"
#include "ui/DDDialog.h"
#include "ui/DDSprite.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"
#include "worldmap/CmpgnEndInfo.h"

#include <memory>
#include <string>

namespace
{
constexpr int32_t END_SCREEN_CAMPAIGN = 2;
// Must be a nation of the campaign above: Record uses what FindNation returns without a test for
// null.
constexpr int32_t END_SCREEN_NATION = 5;

struct CampaignEndScreenTest : FrontendTest
{
    // The start campaign as the map hands it over, its ruler dead of the cause when the cause is
    // not 0.
    static CDDInterModeData* Record(int32_t nKillCause, bool bRequested)
    {
        // Null when the start campaign cannot be had; Record then returns null as well.
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(END_SCREEN_CAMPAIGN);
        if (!pCampaign)
            return nullptr;
        FRONTEND_PrepareNewCampaign(*pCampaign, END_SCREEN_NATION, 2);
        // Comes after the campaign is prepared for the nation, so that the ruler killed is the one
        // the screen will report on.
        if (nKillCause != 0)
            pCampaign->FindNation(END_SCREEN_NATION)->GetRulerNoCheck()->Kill(nKillCause, -1, true);
        auto* pRecord = new CDDInterModeData;
        // The end record is made last, from the campaign as it stands with its ruler alive or
        // dead, and that state together with bRequested decides how the end is told.
        pRecord->m_pData = CCmpgnEndInfo::FromWorldMap(pCampaign, bRequested);
        return pRecord;
    }
};
} // namespace

TEST_F(CampaignEndScreenTest, TheStillTellsHowTheCampaignEnded)
{
    struct SCase
    {
        const char* pName;
        int32_t nKillCause;
        bool bRequested;
        const char* pStill;
    };
    // With the ruler alive, bRequested alone separates a victory from a collapse. Two pairs share
    // a still: captivity with battle, and the takeover with leaving by choice.
    const SCase cases[] = {
        {"the land united", 0, false, "cmpgnend_splash_bkgnd_victory.bmp"},
        {"left by the player, his ruler alive", 0, true, "cmpgnend_splash_bkgnd_empirecollapsed.bmp"},
        {"a natural death", KILL_CAUSE_NATURAL, false, "cmpgnend_splash_bkgnd_deadbynatural.bmp"},
        {"killed in battle", KILL_CAUSE_BATTLE, false, "cmpgnend_splash_bkgnd_deadbybattle.bmp"},
        {"killed in captivity", KILL_CAUSE_CAPTIVE, false, "cmpgnend_splash_bkgnd_deadbybattle.bmp"},
        {"killed when the nation was taken over", KILL_CAUSE_TAKEOVER, false,
         "cmpgnend_splash_bkgnd_empirecollapsed.bmp"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        CDDInterModeData* pRecord = Record(c.nKillCause, c.bRequested);
        ASSERT_NE(pRecord, nullptr);
        // Built directly, without starting the game: the outcome and the still's name can be asked
        // for before anything is shown.
        CDDModeCmpgnEndJusk screen(pRecord);
        EXPECT_EQ(screen.IsVictory(), c.nKillCause == 0 && !c.bRequested);
        const std::string still = screen.GetSplashBackground();
        // Searched for inside the name, which may have a folder in front.
        EXPECT_NE(still.find(c.pStill), std::string::npos) << still;
    }
}

TEST_F(CampaignEndScreenTest, TheOkSpriteLeadsOutOnlyWhenPressedAndReleasedOnIt)
{
    CDDInterModeData* pRecord = Record(KILL_CAUSE_NATURAL, false);
    ASSERT_NE(pRecord, nullptr);
    // The edition without a flag: its screen opens on the still.
    UseEdition(GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED);
    ASSERT_GE(GAME_Init(pRecord, MODE_CMPGNEND), 0);
    auto* pScreen = dynamic_cast<CDDModeCmpgnEndJusk*>(g_pCurrentMode);
    ASSERT_NE(pScreen, nullptr);
    // This screen waits on its still, whereas the CDDModeCmpgnEndYarv screens below show their
    // report at once.
    EXPECT_FALSE(pScreen->IsReportShown());
    // The first click on the still: the movie (none in the tree) and the report.
    Click(300, 300);
    Pass();
    ASSERT_TRUE(pScreen->IsReportShown());
    CDDSprite* pOk = Scene()->GetSprite(CMPGNEND_EXIT_SPRITE);
    ASSERT_NE(pOk, nullptr);
    EXPECT_GT(pOk->m_nWidth, 4) << "the OK's picture " << FILE_GetFileName(215);
    // The centre is taken from the loaded sprite, so the clicks follow its size and place.
    const int32_t x = pOk->m_nX + pOk->m_nWidth / 2, y = pOk->m_nY + pOk->m_nHeight / 2;
    // Press and release are sent apart so that the pressed picture can be seen between them.
    Send(WM_LBUTTONDOWN, 0, At(x, y));
    EXPECT_EQ(pOk->m_nColumn, 1) << "pressed";
    // Moves off before releasing: the picture goes back to column 0 and the press is given up.
    Send(WM_LBUTTONUP, 0, At(20, 20));
    EXPECT_EQ(pOk->m_nColumn, 0);
    EXPECT_EQ(Dialog(), nullptr) << "a release off the sprite leads nowhere";
    // Pressed and released on it: the successor choice or the message that the campaign is over.
    Click(x, y);
    EXPECT_NE(Dialog(), nullptr);
}

TEST_F(CampaignEndScreenTest, AVictoryLeadsStraightToTheMainMenu)
{
    // No cause of death and no request to leave make this a victory. The edition is left as the
    // program has it, which gives the CDDModeCmpgnEndYarv screen.
    ASSERT_GE(GAME_Init(Record(0, false), MODE_CMPGNEND), 0);
    auto* pScreen = dynamic_cast<CDDModeCmpgnEndYarv*>(g_pCurrentMode);
    ASSERT_NE(pScreen, nullptr);
    ASSERT_TRUE(pScreen->IsVictory());
    ASSERT_TRUE(pScreen->IsReportShown());
    ClickSprite(Scene()->GetSprite(CMPGNEND_BUTTON_RETURN));
    // A victory asks for no successor and shows no closing message; the mode change is pending
    // right after the click.
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(IsPending(MODE_MENU));
}

TEST_F(CampaignEndScreenTest, TheReportsBandShowsTheNationsFourBattleTalliesUnderTheirCaptions)
{
    CDDInterModeData* pRecord = Record(KILL_CAUSE_NATURAL, false);
    ASSERT_NE(pRecord, nullptr);
    // Reaches the campaign inside the record, so that its figures can be set before the screen is
    // made.
    auto* pInfo = dynamic_cast<CCmpgnEndInfo*>(pRecord->m_pData);
    ASSERT_NE(pInfo, nullptr);
    CNation* pNation = pInfo->m_pCampaignData->FindNation(END_SCREEN_NATION);
    ASSERT_NE(pNation, nullptr);
    // Four different counts, so that a count under the wrong caption shows.
    pNation->m_anBattleTallies[CNation::TALLY_UNITS_LOST] = 412;
    pNation->m_anBattleTallies[CNation::TALLY_UNITS_KILLED] = 1375;
    pNation->m_anBattleTallies[CNation::TALLY_SPECIAL_MERITS_AGAINST] = 9;
    pNation->m_anBattleTallies[CNation::TALLY_SPECIAL_MERIT] = 27;
    // Called after the tallies are set, as the screen is built from the record given here.
    ASSERT_GE(GAME_Init(pRecord, MODE_CMPGNEND), 0);
    ASSERT_NE(dynamic_cast<CDDModeCmpgnEndYarv*>(g_pCurrentMode), nullptr);
    struct SColumn
    {
        int32_t nCaptionID;
        int32_t nValueID;
        const char* pCaptionTag;
        // Padded with spaces to five places, so that the figures line up on the right: 9 has four
        // spaces before it and 1375 has one.
        const char16_t* pCount;
        int32_t x;
    };
    // Listed from left to right as they stand on the screen. A count's block ID is its caption's
    // plus 2.
    const SColumn columns[] = {
        {6, 8, "LOCALTEXT_STD_AFBT_STATISTICS_MERITS_AGAINST", u"    9", 8},
        {7, 9, "LOCALTEXT_STD_AFBT_STATISTICS_UNITS_LOST", u"  412", 263},
        {12, 14, "LOCALTEXT_STD_AFBT_STATISTICS_SPECIAL_MERIT", u"   27", 520},
        {13, 15, "LOCALTEXT_STD_AFBT_STATISTICS_UNITS_KILLED", u" 1375", 774},
    };
    for (const SColumn& column : columns)
    {
        SCOPED_TRACE(column.pCaptionTag);
        const CTextBlock* pCaption = Scene()->GetTextBlock(column.nCaptionID);
        const CTextBlock* pCount = Scene()->GetTextBlock(column.nValueID);
        ASSERT_NE(pCaption, nullptr);
        ASSERT_NE(pCount, nullptr);
        // Compared with the text manager's own entry for the tag, so the test holds in whatever
        // language the texts are loaded.
        EXPECT_EQ(pCaption->GetTextString(),
                  g_pLocalTextManager->GetTextBlockByTag(column.pCaptionTag)->GetTextString());
        EXPECT_EQ(pCount->GetTextString(), column.pCount);
        EXPECT_EQ(pCaption->m_nX, column.x);
        // The first count, for example, stands at 8 + 210 = 218, short of the next caption at 263.
        EXPECT_EQ(pCount->m_nX, column.x + 210) << "the count stands to the right of its caption";
        EXPECT_EQ(pCount->m_nY, pCaption->m_nY);
        EXPECT_TRUE(pCount->IsVisible());
    }
}

TEST_F(CampaignEndScreenTest, AnEndedTournamentLeadsBackToANewTournamentNeverToASuccessor)
{
    struct SCase
    {
        const char* pName;
        DWORD dwEdition;
        int32_t nGameKind;
        bool bVictory;
        int32_t nNextMode;
    };
    // The program's own flags, unchanged.
    const DWORD dwCirn = GAME_EDITION_FLAGS;
    const DWORD dwYarv = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV;
    // With dwCirn the result decides where a tournament leads: lost to a new one, won to the main
    // menu. With dwYarv even a won tournament leads to a new one, and a campaign to the main menu.
    const SCase cases[] = {
        {"a lost tournament: a new one", dwCirn, CCmpgnEndInfo::GAME_KIND_TOURNAMENT, false, MODE_TOURNAMENT},
        {"a won tournament: the main menu", dwCirn, CCmpgnEndInfo::GAME_KIND_TOURNAMENT, true, MODE_MENU},
        {"the mission series' edition: back to the tournament", dwYarv, CCmpgnEndInfo::GAME_KIND_TOURNAMENT, true,
         MODE_TOURNAMENT},
        {"the mission series' edition after a campaign: the main menu", dwYarv, CCmpgnEndInfo::GAME_KIND_WORLD_MAP,
         false, MODE_MENU},
        {"a lost sub-campaign: the main menu, no successor on the first map", dwCirn,
         CCmpgnEndInfo::GAME_KIND_SUB_CAMPAIGN, false, MODE_MENU},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        // The campaign is the program's own edition's; the screen is the case's.
        UseEdition(dwCirn);
        // Made with the ruler alive and the end requested; the game kind and the result are then
        // overwritten below, before the screen is built from them.
        CDDInterModeData* pRecord = Record(0, true);
        ASSERT_NE(pRecord, nullptr);
        auto* pInfo = dynamic_cast<CCmpgnEndInfo*>(pRecord->m_pData);
        pInfo->m_nGameKind = c.nGameKind;
        pInfo->m_bVictory = c.bVictory ? 1 : 0;
        // Switched after the campaign is taken and before the screen is made, so the case's
        // edition affects the screen alone.
        UseEdition(c.dwEdition);
        // The first case starts the game; the others replace its screen.
        ASSERT_GE(g_pRenderer ? GAME_InitMode(MODE_CMPGNEND, pRecord) : GAME_Init(pRecord, MODE_CMPGNEND), 0);
        auto* pScreen = dynamic_cast<CDDModeCmpgnEndYarv*>(g_pCurrentMode);
        ASSERT_NE(pScreen, nullptr);
        ASSERT_TRUE(pScreen->IsReportShown());
        ClickSprite(Scene()->GetSprite(CMPGNEND_BUTTON_RETURN));
        EXPECT_EQ(Dialog(), nullptr) << "no successor is asked for";
        EXPECT_TRUE(IsPending(c.nNextMode));
        // Belongs to the pending record, so it is used before that record is deleted at the end of
        // the case.
        const CDDInterModeDataObj* pNext = g_pCurrentMode->GetInterModeData()->m_pData;
        if (c.nNextMode == MODE_TOURNAMENT)
        {
            const auto* pTournament = dynamic_cast<const CTournamentInfo*>(pNext);
            ASSERT_NE(pTournament, nullptr);
            EXPECT_TRUE(pTournament->m_bRestart);
            // Without a campaign in the record, the restart flag is what tells the tournament to
            // begin anew.
            EXPECT_EQ(pTournament->m_pCampaignData, nullptr) << "the tournament begins from its start list";
            EXPECT_EQ(pTournament->m_nGameKind, CCmpgnEndInfo::GAME_KIND_TOURNAMENT);
        }
        else
            EXPECT_EQ(pNext, nullptr);
        // Taking the record first makes the test its owner; then the screen is deleted and the
        // global cleared, so that the next case does not come upon a deleted mode.
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }
}

TEST_F(CampaignEndScreenTest, ARightClickOnAPortraitOpensTheCardOfItsPerson)
{
    ASSERT_GE(GAME_Init(Record(KILL_CAUSE_NATURAL, false), MODE_CMPGNEND), 0);
    auto* pScreen = dynamic_cast<CDDModeCmpgnEndYarv*>(g_pCurrentMode);
    ASSERT_NE(pScreen, nullptr);
    ASSERT_TRUE(pScreen->IsReportShown());
    const CDDSprite* pRuler = Scene()->GetSprite(CMPGNEND_RULER_PORTRAIT);
    const CDDSprite* pFirst = Scene()->GetSprite(CMPGNEND_RULER_PORTRAIT + 1);
    ASSERT_NE(pRuler, nullptr);
    ASSERT_NE(pFirst, nullptr) << "the gallery holds a portrait";
    // A portrait's cover is a sprite of its own, found at the portrait's ID plus a fixed offset.
    const CDDSprite* pFirstCover = Scene()->GetSprite(CMPGNEND_RULER_PORTRAIT + 1 + CMPGNEND_COVER_OFFSET);
    ASSERT_NE(pFirstCover, nullptr);
    struct SCase
    {
        const char* pName;
        CPoint2i at;
        int32_t nPersonID; // -1: no card
    };
    // The sprites carry their person's ID in m_nUserData1. The cover lies over the portrait and
    // would catch the click, so it has to lead to the same person.
    const SCase cases[] = {
        {"the ruler's portrait", CPoint2i(pRuler->m_nX + 30, pRuler->m_nY + 30), pRuler->m_nUserData1},
        {"the first gallery portrait", CPoint2i(pFirst->m_nX + 30, pFirst->m_nY + 30), pFirst->m_nUserData1},
        {"the first portrait's cover", CPoint2i(pFirstCover->m_nX + 20, pFirstCover->m_nY + 5), pFirst->m_nUserData1},
        {"the empty sheet", CPoint2i(1000, 600), -1},
    };
    // Ties the sprite's ID to the ruler the screen itself names; otherwise the cases would only
    // compare the sprite with its own card.
    EXPECT_EQ(pRuler->m_nUserData1, pScreen->GetFinalRuler()->GetID());
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        // The press alone opens the card; no release is sent.
        Send(WM_RBUTTONDOWN, 0, At(c.at.x, c.at.y));
        const auto* pCard = dynamic_cast<const CDDDlgYarvGeneralInfo*>(Dialog());
        if (c.nPersonID == -1)
        {
            // Holds because each card before was closed: one left open would still be the current
            // dialog.
            EXPECT_EQ(Dialog(), nullptr);
            continue;
        }
        ASSERT_NE(pCard, nullptr);
        EXPECT_EQ(pCard->GetPerson()->GetID(), c.nPersonID);
        g_pCurrentMode->CloseDialog();
        EXPECT_FALSE(IsPending(MODE_MENU)) << "the card leads nowhere";
    }
    // The Bexa edition's card is its own pop-up.
    UseEdition((GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_BEXA);
    Send(WM_RBUTTONDOWN, 0, At(pRuler->m_nX + 30, pRuler->m_nY + 30));
    const auto* pBexa = dynamic_cast<const CDDDlgBexaGeneralInfo*>(Dialog());
    ASSERT_NE(pBexa, nullptr);
    EXPECT_EQ(pBexa->GetPerson()->GetID(), pRuler->m_nUserData1);
    g_pCurrentMode->CloseDialog();
}
