// The palace's special-items tab in a real window over the data tree's pictures, played with the
// mouse: the tab opened, a general picked in the list, an arm dragged from the row onto his
// equipment area (his combat skill's bonus appears), a third arm refused with the picture, and the
// first one dragged back onto the row; then the palace closed and the turn ended, and the item he
// kept is still his. The pictures are saved in <build>/tests/screens/ for a person to look at.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "dialogs/DlgHelp.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"
#include "platform/VirtualKeys.h"
#include "support/GameWindowTest.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

namespace
{
constexpr int32_t ITEMS_WINDOW_CAMPAIGN = 2;
constexpr int32_t ITEMS_WINDOW_NATION = 5;
constexpr int32_t ITEMS_WINDOW_ROUND_FRAME_LIMIT = 4000;
// Three arms of the first nation's treasure brought to the tested nation's capital.
constexpr int32_t ITEMS_WINDOW_ARMS[] = {14, 10, 0};
const CRect2i ITEMS_WINDOW_PANEL_AREA(612, 390, 993, 680);

using PalaceSpecialItemsWindowTest = TGameWindowTest<FrontendTest>;

TEST_F(PalaceSpecialItemsWindowTest, AnArmGivenToAGeneralRaisesHisSkillAndStaysHisAfterTheTurn)
{
    auto* pMap = PALACE_TEST_OpenWindowMap(ITEMS_WINDOW_CAMPAIGN, ITEMS_WINDOW_NATION, false);
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    CNation* pNation = pData->FindNation(ITEMS_WINDOW_NATION);
    ASSERT_NE(pNation, nullptr);
    for (int32_t nType : ITEMS_WINDOW_ARMS)
    {
        CSpecialItem* pItem = pData->GetSpecialItems()->FindByType(nType);
        ASSERT_NE(pItem, nullptr) << nType;
        pItem->PlaceAtCastle(pNation->m_nCapitalID);
        pItem->m_nNationID = ITEMS_WINDOW_NATION;
    }
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    Play(2);
    const CDDSprite* pButton = pMap->GetScrollScene()->GetSprite(CDDModeWrld::PALACE_BUTTON);
    ASSERT_NE(pButton, nullptr);
    Send(WM_MOUSEMOVE, 0, At(pButton->m_nX + pButton->m_nWidth / 2, pButton->m_nY + pButton->m_nHeight / 2));
    Play(1);
    ClickSprite(pButton);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);
    Play(2);
    // The help pages standing in front (the palace's first opening shows two, the tab its own)
    // are read and clicked away once they stand; the first click on the tab reaches it.
    auto clickAwayHelp = [&]()
    {
        for (int32_t i = 0; i < 4 && dynamic_cast<CDlgHelp*>(pPalace->m_pSubDialog); ++i)
        {
            g_dwFrontendNow += CDlgHelp::SLIDE_DISTANCE;
            Play(2);
            Click(500, 400);
            Play(3);
        }
    };
    clickAwayHelp();
    const CDDSprite* pTab = pPalace->GetSprite(PALACE_TAB_SPECIAL_ITEMS);
    ASSERT_NE(pTab, nullptr);
    Send(WM_MOUSEMOVE, 0, At(pTab->m_nX + pTab->m_nWidth / 2, pTab->m_nY + pTab->m_nHeight / 2));
    Play(1);
    ClickSprite(pTab);
    Play(2);
    ASSERT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_SPECIAL_ITEMS);
    clickAwayHelp();
    const STestFrame tab = Play(3);
    TEST_SaveFrame(tab, "screens", "PalaceItemsTab.png");

    // A general of the list who carries nothing, picked with a click.
    CPerson* pGeneral = nullptr;
    for (int32_t i = 0; i < CDDDlgPalace::LIST_PAGE_ROWS && i < pPalace->m_PersonList.GetCount() && !pGeneral; ++i)
        if (CPerson* p = pPalace->m_PersonList.GetAt(i + 1); p->IsActiveAdult() && p->GetSpecialItemCount() == 0)
            pGeneral = p;
    ASSERT_NE(pGeneral, nullptr);
    const CDDSprite* pRow = pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pGeneral->GetID());
    for (int32_t nTry = 0; nTry < 3 && pPalace->m_nPendingPersonID != pGeneral->GetID(); ++nTry)
    {
        ClickSprite(pRow);
        Play(1);
    }
    ASSERT_EQ(pPalace->m_nPendingPersonID, pGeneral->GetID());
    const STestFrame picked = Play(3);
    TEST_SaveFrame(picked, "screens", "PalaceItemsGeneralPicked.png");
    EXPECT_GT(picked.Difference(tab, ITEMS_WINDOW_PANEL_AREA), 1.0) << "his portrait and table appear";

    // The mouse carries an icon of the row to a point of the equipment area clear of the slots.
    auto drag = [&](const CDDSprite* pFrom, const CPoint2i& to)
    {
        ASSERT_NE(pFrom, nullptr);
        ASSERT_TRUE(pFrom->IsVisible());
        const int32_t x = pFrom->m_nX + pFrom->m_nWidth / 2, y = pFrom->m_nY + pFrom->m_nHeight / 2;
        Send(WM_MOUSEMOVE, 0, At(x, y));
        Play(1);
        Send(WM_LBUTTONDOWN, 0, At(x, y));
        Play(1);
        ASSERT_NE(pPalace->m_pDraggedItemSprite, nullptr);
        for (int32_t i = 1; i <= 4; ++i)
        {
            Send(WM_MOUSEMOVE, 0, At(x + (to.x - x) * i / 4, y + (to.y - y) * i / 4));
            Play(1);
        }
        Send(WM_LBUTTONUP, 0, At(to.x, to.y));
        Play(2);
    };
    const CPoint2i equipment(980, 670);
    const int32_t nCombat = pGeneral->GetCombatSkill(false);
    drag(pPalace->GetSprite(CDDDlgPalace::ITEM_ROW_ICON_BASE + 14), equipment);
    ASSERT_EQ(pData->GetSpecialItems()->FindByType(14)->m_nOwnerID, pGeneral->GetID());
    EXPECT_EQ(pGeneral->GetCombatSkill(true), nCombat + 20);
    const CTextBlock* pBonus = pPalace->GetTextBlock(CDDDlgPalace::ITEM_FIRST_STAT_TEXT + 4);
    ASSERT_NE(pBonus, nullptr);
    EXPECT_TRUE(pBonus->IsVisible());
    EXPECT_EQ(pBonus->GetTextString(), u"+ 20");
    const STestFrame given = Play(3);
    TEST_SaveFrame(given, "screens", "PalaceItemsGiven.png");
    EXPECT_GT(given.Difference(picked, ITEMS_WINDOW_PANEL_AREA), 0.2) << "the slot and the bonus are drawn";

    drag(pPalace->GetSprite(CDDDlgPalace::ITEM_ROW_ICON_BASE + 10), equipment);
    ASSERT_EQ(pData->GetSpecialItems()->FindByType(10)->m_nOwnerID, pGeneral->GetID());
    drag(pPalace->GetSprite(CDDDlgPalace::ITEM_ROW_ICON_BASE + 0), equipment);
    EXPECT_EQ(pData->GetSpecialItems()->FindByType(0)->m_nOwnerID, -1) << "a third arm is refused";
    ASSERT_NE(pPalace->m_pSubDialog, nullptr);
    TEST_SaveFrame(Play(2), "screens", "PalaceItemsRefused.png");
    for (int32_t i = 0; i < 4 && pPalace->m_pSubDialog; ++i)
    {
        pPalace->m_pSubDialog->m_bCloseRequested = true;
        Play(2);
    }

    // The second arm dragged from its slot back onto the row is taken back.
    drag(pPalace->GetSprite(CDDDlgPalace::ITEM_SLOT_FIRST + 1), CPoint2i(700, 410));
    EXPECT_EQ(pData->GetSpecialItems()->FindByType(10)->m_nOwnerID, -1);
    TEST_SaveFrame(Play(3), "screens", "PalaceItemsTakenBack.png");

    // The palace closed, the turn ended; the general keeps his sword.
    Key(VK_ESCAPE);
    Play(3);
    ASSERT_EQ(pMap->GetDialog(), nullptr);
    Send(WM_KEYDOWN, VK_RETURN, 0);
    Send(WM_KEYUP, VK_RETURN, 0);
    for (int32_t n = 0; pMap->m_bEndTurnRequested && n < ITEMS_WINDOW_ROUND_FRAME_LIMIT; ++n)
    {
        if (CDDDialog* pOpen = pMap->GetDialog())
            pOpen->m_bCloseRequested = true;
        Play(1);
    }
    ASSERT_FALSE(pMap->m_bEndTurnRequested) << "the round never ended";
    const CSpecialItem* pSword = pData->GetSpecialItems()->FindByType(14);
    if (pGeneral->IsAliveAdult())
    {
        EXPECT_EQ(pSword->m_nOwnerID, pGeneral->GetID());
        EXPECT_EQ(pGeneral->GetCombatSkill(true), pGeneral->GetCombatSkill(false) + 20);
    }
}
} // namespace
