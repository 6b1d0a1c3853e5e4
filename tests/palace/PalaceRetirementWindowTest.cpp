// The ruler retires from the palace, in a real window over the data tree's start campaign, played
// as a player plays it: P opens the palace over the map, a right click on the ruler's row opens his
// card with the retirement button, the player confirms, and the map hands the campaign to the
// campaign-end screen as one the player left. The pictures are saved in <build>/tests/screens/.
#include "palace/PalaceFixture.h"

#include "dialogs/DlgHelp.h"

#include "campaign/CampaignData.h"
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DlgHelp.h"
#include "frontend/DDModeCmpgnEnd.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "support/GameWindowTest.h"
#include "ui/DDSprite.h"
#include "worldmap/CmpgnEndInfo.h"
#include "worldmap/DDModeWrld.h"

namespace
{
constexpr int32_t RETIRE_CAMPAIGN = 2;
constexpr int32_t RETIRE_NATION = 5;
constexpr int32_t RETIRE_FRAME_LIMIT = 200;

struct PalaceRetirementWindowTest : TGameWindowTest<FrontendTest>
{
    static void Save(const STestFrame& frame, const std::string& name) { TEST_SaveFrame(frame, "screens", name); }
    CDDModeWrld* OpenMap()
    {
        auto* pMap = PALACE_TEST_OpenWindowMap(RETIRE_CAMPAIGN, RETIRE_NATION, false);
        EXPECT_NE(pMap, nullptr);
        return pMap;
    }
    static void RightClick(const CDDSprite& row)
    {
        Send(WM_RBUTTONDOWN, 0, At(row.m_nX + 30, row.m_nY + row.m_nHeight / 2));
        Send(WM_RBUTTONUP, 0, At(row.m_nX + 30, row.m_nY + row.m_nHeight / 2));
    }
};
} // namespace

TEST_F(PalaceRetirementWindowTest, TheRulerRetiresOnHisCardAndTheCampaignEndsAsOneThePlayerLeft)
{
    CDDModeWrld* pMap = OpenMap();
    ASSERT_NE(pMap, nullptr);
    Play(2);
    Send(WM_CHAR, 'p', 0);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);
    // The help pages of a first opening, read and clicked away once they stand.
    for (int32_t i = 0; i < 4 && dynamic_cast<CDlgHelp*>(pPalace->m_pSubDialog); ++i)
    {
        g_dwFrontendNow += CDlgHelp::SLIDE_DISTANCE;
        Play(2);
        Click(500, 400);
        Play(3);
    }
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    Play(3);
    // And the overview's own page.
    for (int32_t i = 0; i < 4 && dynamic_cast<CDlgHelp*>(pPalace->m_pSubDialog); ++i)
    {
        g_dwFrontendNow += CDlgHelp::SLIDE_DISTANCE;
        Play(2);
        Click(500, 400);
        Play(3);
    }
    CPerson* pRuler = pPalace->m_pPlayerNation->GetRulerNoCheck();
    ASSERT_NE(pRuler, nullptr);
    const int32_t nRulerID = pRuler->GetID();
    // The overview's list shows the persons of the castle chosen on its map; here the ruler's row
    // is listed alone.
    pPalace->UpdatePersonRows(false);
    pPalace->m_PersonList.Clear(false);
    pPalace->m_PersonList.Add(pRuler);
    pPalace->ShowTabPanels(true, true);
    Play(2);
    const CDDSprite* pRow = pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + nRulerID);
    ASSERT_NE(pRow, nullptr);
    ASSERT_TRUE(pRow->IsVisible());
    RightClick(*pRow);
    Play(2);
    auto* pCard = dynamic_cast<CDDDlgYarvGeneralInfo*>(pPalace->m_pSubDialog);
    ASSERT_NE(pCard, nullptr) << "the ruler's card opens";
    const CDDSprite* pRetire = pCard->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_RETIRE);
    ASSERT_NE(pRetire, nullptr);
    ASSERT_TRUE(pRetire->IsVisible()) << "the ruler's card offers the retirement";
    EXPECT_FALSE(pCard->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRE) &&
                 pCard->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRE)->IsVisible())
        << "nobody fires the ruler";
    Save(Play(1), "PalaceRetirementCard.png");

    ClickSprite(pRetire);
    Play(2);
    auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(pCard->m_pSubDialog);
    ASSERT_NE(pQuestion, nullptr) << "the retirement is asked first";
    Save(Play(1), "PalaceRetirementQuestion.png");
    ClickSprite(pQuestion->GetSprite(CONFIRM_ID_BUTTON_YES));

    for (int n = 0; n < RETIRE_FRAME_LIMIT && g_nCurrentModeType != MODE_CMPGNEND; ++n)
        Play(1);
    ASSERT_EQ(g_nCurrentModeType, MODE_CMPGNEND);
    auto* pEnd = dynamic_cast<CDDModeCmpgnEnd*>(g_pCurrentMode);
    ASSERT_NE(pEnd, nullptr);
    EXPECT_EQ(pEnd->m_bEndRequested, 1) << "the player left";
    EXPECT_FALSE(pEnd->IsVictory());
    Play(40);
    Save(Play(1), "PalaceRetirementCampaignEnd.png");
}
