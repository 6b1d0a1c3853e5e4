// The castle's panel and the army info panel in a real window on the sample campaign, driven by
// input: C raises the capital's panel with its row of develop buttons; an army of twenty officers
// picked on the map shows its first twelve and, through the row's arrow, the other eight; the army
// panel's strip of chosen officers turns its page. The pictures are saved in <build>/tests/screens/
// for a person to look at.
#include "PlayerArmy.h"
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DlgHelp.h"
#include "frontend/NewCampaign.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"
#include "worldmap/WorldInfo.h"

namespace
{
constexpr int32_t INFO_WINDOW_CAMPAIGN = 2;
constexpr int32_t INFO_WINDOW_NATION = 5;
constexpr int32_t INFO_WINDOW_OFFICERS = 20;

using WorldMapArmyInfoWindowTest = TGameWindowTest<FrontendTest>;

int32_t ShownOfficerCount(const CDDModeWrld& map)
{
    int32_t n = 0;
    for (const CDDModeWrld::SOfficerSlot& slot : map.m_aOfficerSlots)
        n += slot.pSprite && slot.pSprite->IsVisible() ? 1 : 0;
    return n;
}
} // namespace

TEST_F(WorldMapArmyInfoWindowTest, TheCastlePanelAndAnArmyOfTwentyOfficersPagedThroughItsArrows)
{
    if (!g_pOptionsInfo)
        g_pOptionsInfo = new COptionsInfo;
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(INFO_WINDOW_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, INFO_WINDOW_NATION, 2);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, INFO_WINDOW_CAMPAIGN);
    ASSERT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
    auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pMap, nullptr);
    PutAwayOpeningDialogs(*pMap);
    CCampaignData* pData = pMap->GetCampaignData();
    CCastle* pCapital = pData->GetCastleList().FindCapitalOf(INFO_WINDOW_NATION);
    ASSERT_NE(pCapital, nullptr);
    CDDScrollScene* pScene = pMap->GetScrollScene();
    pScene->CenterOn(pCapital->GetMapPoint());
    Send(WM_MOUSEMOVE, 0, At(512, 40));
    Play(2);

    // The player clicks his capital: the status area offers the castle's own army beside its panel.
    const CPoint2i at = pCapital->GetMapPoint() - pScene->m_rcView.GetTopLeft();
    Click(at.x, at.y);
    Send(WM_MOUSEMOVE, 0, At(512, 40));
    ASSERT_EQ(pMap->m_nSelectedCastleID, pCapital->m_nCastleID);
    Send(WM_CHAR, 'c', 0);
    Play(25);
    ASSERT_TRUE(pMap->m_bCityPanelOpen);
    for (int32_t i = 0; i < CDDModeWrld::BUILD_BUTTON_COUNT; ++i)
        EXPECT_TRUE(pScene->GetSprite(CDDModeWrld::FIRST_BUILD_BUTTON + i)->IsVisible()) << i;
    TEST_SaveFrame(Play(2), "screens", "WorldMapCastleDevelopRow.png");
    Send(WM_CHAR, 'c', 0);
    Play(25);
    ASSERT_FALSE(pMap->m_bCityPanelOpen);
    EXPECT_TRUE(pScene->GetSprite(CDDModeWrld::AUTO_ARMY_BUTTON)->IsVisible());
    TEST_SaveFrame(Play(2), "screens", "WorldMapCastleStatusButtons.png");

    // An army of twenty officers, picked on the map.
    CWorldArmy* pArmy = WORLD_TEST_RaisePlayersArmy(*pCapital);
    ASSERT_NE(pArmy, nullptr);
    for (CPerson* pPerson : pData->GetPersonList())
        if (pArmy->m_Officers.GetCount() < INFO_WINDOW_OFFICERS && pPerson && pPerson->m_nWorldArmyID <= 0 &&
            pPerson->GetID() >= 0 && pPerson->GetID() < CDDModeWrld::PORTRAIT_FAMILY_SIZE)
            pArmy->AddOfficer(pPerson, false, false);
    ASSERT_EQ(pArmy->m_Officers.GetCount(), INFO_WINDOW_OFFICERS);
    pMap->CreateMissingArmySprites();
    pMap->PickWorldArmy(pArmy->GetID());
    Play(3);
    EXPECT_EQ(ShownOfficerCount(*pMap), 12);
    TEST_SaveFrame(Play(2), "screens", "WorldMapArmyInfoOfficersFirst.png");
    ClickSprite(pScene->GetSprite(CDDModeWrld::NEXT_OFFICERS_BUTTON));
    EXPECT_EQ(ShownOfficerCount(*pMap), INFO_WINDOW_OFFICERS - 12);
    TEST_SaveFrame(Play(2), "screens", "WorldMapArmyInfoOfficersNext.png");
}
