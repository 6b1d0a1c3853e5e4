// The map's report and display keys in a real window on the sample campaign: F2 brings the court's
// advisor with his report, which a click puts away, and so does the button beside the turn header; with the supply
// switch pressed Ctrl+E puts the castles' plates away and brings them back. The pictures are saved in
// <build>/tests/screens/ for a person to look at.
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DlgHelp.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

namespace
{
constexpr int32_t ADVISOR_WINDOW_CAMPAIGN = 2;
constexpr int32_t ADVISOR_WINDOW_NATION = 5;

using WorldMapAdvisorWindowTest = TGameWindowTest<FrontendTest>;

int32_t ShownPlates(const CDDModeWrld& map)
{
    int32_t nShown = 0;
    for (const CCastle* pCastle : map.GetCampaignData()->GetCastleList())
        if (const CDDSprite* pPlate =
                map.GetScrollScene()->GetSprite(pCastle->m_nCastleID + CDDModeWrld::CASTLE_ICON_SPRITE_BASE))
            nShown += pPlate->IsVisible() ? 1 : 0;
    return nShown;
}

TEST_F(WorldMapAdvisorWindowTest, F2BringsTheAdvisorAndCtrlEPutsThePlatesAwayAndBack)
{
    if (!g_pOptionsInfo)
        g_pOptionsInfo = new COptionsInfo;
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(ADVISOR_WINDOW_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, ADVISOR_WINDOW_NATION, 2);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, ADVISOR_WINDOW_CAMPAIGN);
    ASSERT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
    auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pMap, nullptr);
    Play(1);
    while (pMap->GetDialog())
        pMap->CloseDialog();
    for (CDDDialog* pDialog : pMap->m_DialogQueue)
        delete pDialog;
    pMap->m_DialogQueue.clear();
    CCastle* pCapital = pMap->GetCampaignData()->GetCastleList().FindCapitalOf(ADVISOR_WINDOW_NATION);
    ASSERT_NE(pCapital, nullptr);
    pMap->GetScrollScene()->CenterOn(pCapital->GetMapPoint());
    Send(WM_MOUSEMOVE, 0, At(512, 40));
    Play(2);

    // F2: the advisor of the court comes with his report.
    Send(WM_KEYDOWN, VK_F2, 0);
    Send(WM_KEYUP, VK_F2, 0);
    Play(3);
    auto* pReport = dynamic_cast<CDDDlgClickableImage*>(pMap->GetDialog());
    ASSERT_NE(pReport, nullptr) << "F2 brought nobody";
    ASSERT_NE(pReport->m_pPerson, nullptr);
    EXPECT_EQ(pReport->m_pPerson->m_nBaseCityID, pCapital->m_nCastleID);
    const int32_t nAdvisorID = pReport->m_pPerson->GetID();
    TEST_SaveFrame(Play(2), "screens", "WorldMapAdvisorReport.png");
    Click(512, 300);
    Play(3);
    EXPECT_EQ(pMap->GetDialog(), nullptr) << "a click did not put the report away";

    // The button beside the turn header brings him as F2 does.
    CDDSprite* pAdvisorButton = pMap->GetScrollScene()->GetSprite(CDDModeWrld::ADVISOR_BUTTON);
    ASSERT_NE(pAdvisorButton, nullptr);
    EXPECT_TRUE(pAdvisorButton->IsVisible());
    ClickSprite(pAdvisorButton);
    Play(3);
    auto* pAgain = dynamic_cast<CDDDlgClickableImage*>(pMap->GetDialog());
    ASSERT_NE(pAgain, nullptr) << "the advisor button brought nobody";
    ASSERT_NE(pAgain->m_pPerson, nullptr);
    EXPECT_EQ(pAgain->m_pPerson->GetID(), nAdvisorID) << "the button brought another than F2";
    Click(512, 300);
    Play(3);
    EXPECT_EQ(pMap->GetDialog(), nullptr);

    // The supply switch shows the plates; Ctrl+E puts them away and brings them back.
    ClickSprite(pMap->GetScrollScene()->GetSprite(CDDModeWrld::CASTLE_SUPPLY_BUTTON));
    Send(WM_MOUSEMOVE, 0, At(512, 40));
    Play(2);
    const int32_t nShown = ShownPlates(*pMap);
    ASSERT_GT(nShown, 0);
    TEST_SaveFrame(Play(2), "screens", "WorldMapCastlePlatesShown.png");
    Send(WM_KEYDOWN, VK_CONTROL, 0);
    Send(WM_KEYDOWN, 'E', 0);
    Send(WM_KEYUP, 'E', 0);
    Send(WM_KEYUP, VK_CONTROL, 0);
    Play(2);
    EXPECT_EQ(ShownPlates(*pMap), 0);
    TEST_SaveFrame(Play(2), "screens", "WorldMapCastlePlatesAway.png");
    Send(WM_KEYDOWN, VK_CONTROL, 0);
    Send(WM_KEYDOWN, 'E', 0);
    Send(WM_KEYUP, 'E', 0);
    Send(WM_KEYUP, VK_CONTROL, 0);
    Play(2);
    EXPECT_EQ(ShownPlates(*pMap), nShown);
}
} // namespace
