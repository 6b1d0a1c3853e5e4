// The campaign-end screen without a window: the still that tells how the campaign ended, the exit
// sprite that leads out only when pressed and released on it, and a victory that goes straight to
// the main menu.
#include "FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "frontend/DDModeCmpgnEndJusk.h"
#include "frontend/DDModeCmpgnEndYarv.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "shell/FileCatalogue.h"
#include "ui/DDDialog.h"
#include "ui/DDSprite.h"
#include "worldmap/CmpgnEndInfo.h"

#include <memory>
#include <string>

namespace
{
constexpr int32_t END_SCREEN_CAMPAIGN = 2;
constexpr int32_t END_SCREEN_NATION = 5;

struct CampaignEndScreenTest : FrontendTest
{
    // The start campaign as the map hands it over, its ruler dead of the cause when the cause is
    // not 0.
    static CDDInterModeData* Record(int32_t nKillCause, bool bRequested)
    {
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(END_SCREEN_CAMPAIGN);
        if (!pCampaign)
            return nullptr;
        FRONTEND_PrepareNewCampaign(*pCampaign, END_SCREEN_NATION, 2);
        if (nKillCause != 0)
            pCampaign->FindNation(END_SCREEN_NATION)->GetRulerNoCheck()->Kill(nKillCause, -1, true);
        auto* pRecord = new CDDInterModeData;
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
        CDDModeCmpgnEndJusk screen(pRecord);
        EXPECT_EQ(screen.IsVictory(), c.nKillCause == 0 && !c.bRequested);
        const std::string still = screen.GetSplashBackground();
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
    EXPECT_FALSE(pScreen->IsReportShown());
    // The first click on the still: the movie (none in the tree) and the report.
    Click(300, 300);
    Pass();
    ASSERT_TRUE(pScreen->IsReportShown());
    CDDSprite* pOk = Scene()->GetSprite(CMPGNEND_EXIT_SPRITE);
    ASSERT_NE(pOk, nullptr);
    EXPECT_GT(pOk->m_nWidth, 4) << "the OK's picture " << FILE_GetFileName(215);
    const int32_t x = pOk->m_nX + pOk->m_nWidth / 2, y = pOk->m_nY + pOk->m_nHeight / 2;
    Send(WM_LBUTTONDOWN, 0, At(x, y));
    EXPECT_EQ(pOk->m_nColumn, 1) << "pressed";
    Send(WM_LBUTTONUP, 0, At(20, 20));
    EXPECT_EQ(pOk->m_nColumn, 0);
    EXPECT_EQ(Dialog(), nullptr) << "a release off the sprite leads nowhere";
    // Pressed and released on it: the successor choice or the message that the campaign is over.
    Click(x, y);
    EXPECT_NE(Dialog(), nullptr);
}

TEST_F(CampaignEndScreenTest, AVictoryLeadsStraightToTheMainMenu)
{
    ASSERT_GE(GAME_Init(Record(0, false), MODE_CMPGNEND), 0);
    auto* pScreen = dynamic_cast<CDDModeCmpgnEndYarv*>(g_pCurrentMode);
    ASSERT_NE(pScreen, nullptr);
    ASSERT_TRUE(pScreen->IsVictory());
    ASSERT_TRUE(pScreen->IsReportShown());
    ClickSprite(Scene()->GetSprite(CMPGNEND_BUTTON_RETURN));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(IsPending(MODE_MENU));
}
