// The map's report and display keys on the start campaign, pressed as a player presses them: F2
// brings the nation's advisor at court with his report, and no one when the court has nobody but
// the ruler or the player has no nation; Ctrl+E puts the castles' plates away and brings them back,
// E alone does nothing, and a new turn does not bring back plates the player put away. Enter ends
// the turn only on a free map: not while the management panel is up nor while it slides away.
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "events/DlgCastleTalk.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

namespace
{
// The state each case puts the court in after the map is open and before F2 is pressed.
enum class ECourt
{
    AsItStands,
    RulerAlone,
    NoPlayerNation,
};

struct SAdvisorCase
{
    const char* pName;
    ECourt eCourt;
    bool bSpeaks;
};

const SAdvisorCase ADVISOR_CASES[] = {
    {"the court as it stands sends its advisor", ECourt::AsItStands, true},
    {"a court of the ruler alone has nobody to send", ECourt::RulerAlone, false},
    {"without a nation of his own the player has no advisor", ECourt::NoPlayerNation, false},
};

struct WorldMapAdvisorKeysTest : WorldMapTest
{
    // Everyone of the nation but the ruler away from home.
    static void SendCourtAway(CCampaignData& campaign, int32_t nNationID)
    {
        // If the nation or its ruler is not found, pRuler is null and everyone of that nation is
        // sent away.
        const CNation* pNation = campaign.FindNation(nNationID);
        const CPerson* pRuler = pNation ? pNation->GetRulerNoCheck() : nullptr;
        for (CPerson* pPerson : campaign.GetPersonList())
            if (pPerson && pPerson->GetNationID() == nNationID && pPerson != pRuler)
                pPerson->m_nAwayState = 1;
    }
    // A castle without a plate sprite is passed over, so 0 means that no plate is visible, not
    // that the sprites are gone.
    static int32_t CountShownPlates(CDDModeWrld& map)
    {
        int32_t nShown = 0;
        for (const CCastle* pCastle : map.GetCampaignData()->GetCastleList())
            if (const CDDSprite* pPlate =
                    map.GetScrollScene()->GetSprite(pCastle->m_nCastleID + CDDModeWrld::CASTLE_ICON_SPRITE_BASE))
                nShown += pPlate->IsVisible() ? 1 : 0;
        return nShown;
    }
};

TEST_F(WorldMapAdvisorKeysTest, F2BringsTheCourtsAdvisorWithHisReportAndNobodyWhenThereIsNone)
{
    // Each case opens the campaign again, because the away marks set by SendCourtAway are not
    // taken back here.
    for (const SAdvisorCase& c : ADVISOR_CASES)
    {
        CDDModeWrld* pMap = OpenQuietCampaign();
        ASSERT_NE(pMap, nullptr) << c.pName;
        ASSERT_EQ(Pass(), 0);
        // A dialog still open from the start would be mistaken below for the answer to F2.
        if (pMap->GetDialog())
            pMap->CloseDialog();
        CCampaignData& campaign = *pMap->GetCampaignData();
        // Kept aside because one case overwrites the campaign's own id with -1. The nation and its
        // capital are looked up before that for the same reason.
        const int32_t nNationID = campaign.m_nPlayerNationID;
        const CNation* pNation = campaign.FindNation(nNationID);
        ASSERT_NE(pNation, nullptr);
        const CCastle* pCapital = pNation->GetCapital();
        ASSERT_NE(pCapital, nullptr);
        if (c.eCourt == ECourt::RulerAlone)
            SendCourtAway(campaign, nNationID);
        if (c.eCourt == ECourt::NoPlayerNation)
            campaign.m_nPlayerNationID = -1;

        Key(VK_F2);
        // The cast gives null for no dialog as well as for a dialog of another kind, so the cases
        // without an advisor accept either.
        auto* pTalk = dynamic_cast<CDDDlgClickableImage*>(pMap->GetDialog());
        EXPECT_EQ(pTalk != nullptr, c.bSpeaks) << c.pName;
        if (pTalk)
        {
            // The advisor must belong to the nation, be based in its capital, be at home, and be
            // an adult alive who is not the ruler. The last case of SendCourtAway breaks just the
            // at-home rule for everyone but the ruler.
            const CPerson* pAdvisor = pTalk->m_pPerson;
            ASSERT_NE(pAdvisor, nullptr) << c.pName;
            EXPECT_EQ(pAdvisor->GetNationID(), nNationID) << c.pName;
            EXPECT_EQ(pAdvisor->m_nBaseCityID, pCapital->m_nCastleID) << "the advisor is one of the court";
            EXPECT_NE(pAdvisor, pNation->GetRulerNoCheck()) << "the ruler does not advise himself";
            EXPECT_TRUE(pAdvisor->IsAliveAdult()) << c.pName;
            EXPECT_EQ(pAdvisor->m_nAwayState, 0) << c.pName;
            const CTextBlock* pSpeech = pTalk->GetTextBlock(CDlgCastleTalk::SPEECH_TEXT_ID);
            ASSERT_NE(pSpeech, nullptr) << c.pName;
            EXPECT_FALSE(pSpeech->GetTextString().empty()) << "the advisor says nothing";
            // A click puts the report away and the map takes the keys again.
            pMap->CloseDialog();
            ASSERT_EQ(Pass(), 0);
            EXPECT_EQ(pMap->GetDialog(), nullptr);
        }
        // Put back after every case, whether or not it was changed.
        campaign.m_nPlayerNationID = nNationID;
    }
}

TEST_F(WorldMapAdvisorKeysTest, CtrlEPutsTheCastlePlatesAwayAndBackAndANewTurnKeepsThemAway)
{
    CDDModeWrld* pMap = OpenQuietCampaign();
    ASSERT_NE(pMap, nullptr);
    ASSERT_EQ(Pass(), 0);
    CDDSprite* pSupplySwitch = pMap->GetScrollScene()->GetSprite(CDDModeWrld::CASTLE_SUPPLY_BUTTON);
    ASSERT_NE(pSupplySwitch, nullptr);
    // The overlay is switched on first so that there are plates to hide. With none shown, the
    // later checks for 0 would pass without testing anything.
    pMap->SwitchCityOverlay(pSupplySwitch);
    const int32_t nShown = CountShownPlates(*pMap);
    ASSERT_GT(nShown, 0) << "the supply switch shows no plate";

    // The plain key comes first, while the plates are still up, so a handler that ignores Ctrl is
    // caught here.
    Key('E');
    EXPECT_EQ(CountShownPlates(*pMap), nShown) << "E alone put the plates away";
    CtrlKey('E');
    EXPECT_EQ(CountShownPlates(*pMap), 0) << "Ctrl+E left plates on the map";
    // The turn begins while the plates are hidden, the moment at which a rebuilt display could
    // bring them back.
    pMap->BeginPlayerTurn(false);
    EXPECT_EQ(CountShownPlates(*pMap), 0) << "a new turn brought back the plates put away";
    // The same count as before shows that the overlay chosen earlier survived both the hiding and
    // the new turn.
    CtrlKey('E');
    EXPECT_EQ(CountShownPlates(*pMap), nShown) << "Ctrl+E again did not bring them back";
}

TEST_F(WorldMapAdvisorKeysTest, EnterEndsTheTurnOnlyOnceTheManagementPanelHasSlidAway)
{
    CDDModeWrld* pMap = OpenQuietCampaign();
    ASSERT_NE(pMap, nullptr);
    ASSERT_EQ(Pass(), 0);
    const CNation* pNation = pMap->GetCampaignData()->FindNation(pMap->GetPlayerNationID());
    ASSERT_NE(pNation, nullptr);
    ASSERT_NE(pNation->GetCapital(), nullptr);
    pMap->SelectCastle(pNation->GetCapital()->m_nCastleID);
    // Closed so that the panel, and not a dialog, is what keeps Enter from ending the turn.
    if (pMap->GetDialog())
        pMap->CloseDialog();
    pMap->OpenCityPanel();
    // At most 40 passes, so a panel that never settles fails the check below instead of hanging
    // the test.
    for (int32_t nFrame = 0; nFrame < 40 && pMap->m_bCityPanelMoving; ++nFrame)
        ASSERT_EQ(Pass(), 0);
    // Idle means at rest, not absent: the raised panel is idle and still counts as active.
    ASSERT_TRUE(pMap->IsCityPanelIdle());
    EXPECT_FALSE(pMap->IsNoPanelActive());
    Key(VK_RETURN);
    EXPECT_FALSE(pMap->m_bEndTurnRequested) << "Enter ended the turn under the raised panel";

    pMap->CloseCityPanel();
    // One pass only, to catch the panel in the middle of its slide. It is then neither idle nor
    // gone, and a test of idleness alone could not tell whether the map is free.
    ASSERT_EQ(Pass(), 0);
    ASSERT_TRUE(pMap->m_bCityPanelMoving) << "the panel went at once: nothing to test";
    EXPECT_FALSE(pMap->IsCityPanelIdle());
    EXPECT_FALSE(pMap->IsNoPanelActive());
    Key(VK_RETURN);
    EXPECT_FALSE(pMap->m_bEndTurnRequested) << "Enter ended the turn while the panel slid away";

    for (int32_t nFrame = 0; nFrame < 40 && pMap->m_bCityPanelMoving; ++nFrame)
        ASSERT_EQ(Pass(), 0);
    EXPECT_TRUE(pMap->IsNoPanelActive());
    // The request flag was still false after both earlier presses, so it can only come from this
    // one.
    Key(VK_RETURN);
    EXPECT_TRUE(pMap->m_bEndTurnRequested) << "Enter on the free map did not end the turn";
}
} // namespace
