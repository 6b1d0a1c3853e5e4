// The palace in a real window over the data tree's own pictures: opened from the world map with
// P, closed with Esc, opened again with the strip's palace button; every tab visited by its
// button; on the overview a person's portrait dragged over the map; closed with Return. The
// pictures are saved in <build>/tests/screens/ for a person to look at.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "support/GameWindowTest.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

#include <vector>

namespace
{
constexpr int32_t PALACE_WINDOW_CAMPAIGN = 2;
constexpr int32_t PALACE_WINDOW_NATION = 5;
const CRect2i PALACE_MAP_AREA(172, 21, 852, 330);
const CRect2i PALACE_PANEL_AREA(24, 385, 1000, 700);

using PalaceWindowTest = TGameWindowTest<FrontendTest>;

TEST_F(PalaceWindowTest, OpenedFromTheMapItShowsEveryTabAndAPortraitDraggedOverTheMap)
{
    auto* pMap = PALACE_TEST_OpenWindowMap(PALACE_WINDOW_CAMPAIGN, PALACE_WINDOW_NATION, true);
    ASSERT_NE(pMap, nullptr);
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    const STestFrame map = Play(3);
    TEST_SaveFrame(map, "screens", "PalaceWorldMapStrip.png");

    // P opens it over the map; Esc closes it.
    Send(WM_CHAR, 'p', 0);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);
    const STestFrame opened = Play(3);
    TEST_SaveFrame(opened, "screens", "PalaceDiplomacyTab.png");
    EXPECT_GT(opened.Difference(map, PALACE_PANEL_AREA), 10.0);
    Key(VK_ESCAPE);
    Play(2);
    EXPECT_EQ(pMap->GetDialog(), nullptr);

    // The strip's button opens it again.
    const CDDSprite* pButton = pMap->GetScrollScene()->GetSprite(CDDModeWrld::PALACE_BUTTON);
    ASSERT_NE(pButton, nullptr);
    Send(WM_MOUSEMOVE, 0, At(pButton->m_nX + pButton->m_nWidth / 2, pButton->m_nY + pButton->m_nHeight / 2));
    Play(1);
    ClickSprite(pButton);
    pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);

    struct STab
    {
        int32_t nTab;
        const char* pShot;
    };
    const STab tabs[] = {{PALACE_TAB_DIPLOMACY, "PalaceTabDiplomacy.png"},
                         {PALACE_TAB_CITIES, "PalaceTabCities.png"},
                         {PALACE_TAB_SPECIAL_ITEMS, "PalaceTabTreasures.png"},
                         {PALACE_TAB_MARRIAGE, "PalaceTabMarriages.png"},
                         {PALACE_TAB_TECH_TREE, "PalaceTabLearning.png"},
                         {PALACE_TAB_NATIONS, "PalaceTabNations.png"},
                         {PALACE_TAB_MAIN, "PalaceTabOverview.png"}};
    STestFrame overview;
    for (const STab& tab : tabs)
    {
        ClickSprite(pPalace->GetSprite(tab.nTab));
        EXPECT_EQ(pPalace->GetCurrentTab(), tab.nTab);
        overview = Play(3);
        TEST_SaveFrame(overview, "screens", tab.pShot);
    }
    // The overview lists the nation's persons beside its figures.
    ASSERT_GT(pPalace->m_PersonList.GetCount(), 0);
    EXPECT_GT(overview.Difference(opened, PALACE_PANEL_AREA), 5.0);

    // A person's row chosen and its portrait dragged over the map: the first of the list whose row
    // is not greyed (the persons held at their posts are).
    const CDDSprite* pRow = nullptr;
    for (int32_t i = 1; i <= pPalace->m_PersonList.GetCount() && !pRow; ++i)
        if (const CDDSprite* p =
                pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPalace->m_PersonList.GetAt(i)->GetID());
            p && p->IsVisible() && !p->IsTranslucent())
            pRow = p;
    ASSERT_NE(pRow, nullptr);
    const int32_t x = pRow->m_nX + 60, y = pRow->m_nY + 10;
    Send(WM_MOUSEMOVE, 0, At(x, y));
    Send(WM_LBUTTONDOWN, 0, At(x, y));
    for (int32_t i = 1; i <= 6; ++i)
    {
        Send(WM_MOUSEMOVE, 0, At(x + i * 60, y - i * 45));
        Play(1);
    }
    ASSERT_NE(pPalace->m_pDraggedSprite, nullptr);
    EXPECT_TRUE(PALACE_MAP_AREA.Contains(CPoint2i(x + 360 - 1, y - 270 - 1)));
    const STestFrame dragged = Play(2);
    TEST_SaveFrame(dragged, "screens", "PalacePortraitDragged.png");
    EXPECT_GT(dragged.Difference(overview, PALACE_MAP_AREA), 0.05);
    Send(WM_LBUTTONUP, 0, At(x + 360, y - 270));
    Play(2);
    if (pPalace->m_pSubDialog)
        Send(WM_CHAR, 'n', 0);
    Play(2);

    // Three rows chosen with Ctrl: a press on one of them picks all three up at the first move,
    // the first portrait at the cursor and the others fanned out behind it.
    std::vector<const CDDSprite*> rows;
    for (int32_t i = 1; i <= pPalace->m_PersonList.GetCount() && rows.size() < 3; ++i)
        if (const CDDSprite* pPicked =
                pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPalace->m_PersonList.GetAt(i)->GetID());
            pPicked && pPicked != pRow && pPicked->IsVisible() && !pPicked->IsTranslucent())
            rows.push_back(pPicked);
    ASSERT_EQ(rows.size(), 3u);
    for (const CDDSprite* pPicked : rows)
    {
        // The first a plain click (the only one chosen), the others added with Ctrl.
        const WPARAM keys = pPicked == rows.front() ? 0 : MK_CONTROL;
        Send(WM_MOUSEMOVE, 0, At(pPicked->m_nX + 60, pPicked->m_nY + 10));
        Send(WM_LBUTTONDOWN, keys, At(pPicked->m_nX + 60, pPicked->m_nY + 10));
        Send(WM_LBUTTONUP, keys, At(pPicked->m_nX + 60, pPicked->m_nY + 10));
        Play(1);
    }
    ASSERT_EQ(pPalace->m_lstSelectedPersonIDs.size(), 3u);
    const int32_t fx = rows[1]->m_nX + 60, fy = rows[1]->m_nY + 10;
    Send(WM_LBUTTONDOWN, 0, At(fx, fy));
    Send(WM_MOUSEMOVE, MK_LBUTTON, At(fx + 1, fy));
    Play(1);
    ASSERT_NE(pPalace->m_pDraggedSprite, nullptr);
    ASSERT_EQ(pPalace->m_lstDragFanIDs.size(), 2u);
    for (int32_t i = 1; i <= 6; ++i)
    {
        Send(WM_MOUSEMOVE, MK_LBUTTON, At(fx + i * 50, fy - i * 40));
        Play(1);
    }
    const CDDSprite* pLead = pPalace->m_pDraggedSprite;
    EXPECT_FLOAT_EQ(pLead->GetAlpha(), 0.7f);
    CPoint2i expected(pLead->m_nX, pLead->m_nY);
    for (int32_t nID : pPalace->m_lstDragFanIDs)
    {
        const CDDSprite* pFanned = pPalace->GetSprite(nID);
        ASSERT_NE(pFanned, nullptr);
        expected = expected + CPoint2i(5, -5);
        EXPECT_EQ(CPoint2i(pFanned->m_nX, pFanned->m_nY), expected);
        EXPECT_TRUE(pFanned->IsVisible());
        EXPECT_LT(pFanned->m_nDepth, pLead->m_nDepth);
    }
    TEST_SaveFrame(Play(2), "screens", "PalacePortraitsFanned.png");
    Send(WM_LBUTTONUP, 0, At(fx + 300, fy - 240));
    Play(2);
    EXPECT_TRUE(pPalace->m_lstDragFanIDs.empty());

    // Return closes it; the map is back.
    const CDDSprite* pReturn = pPalace->GetSprite(PALACE_BTN_RETURN);
    ASSERT_NE(pReturn, nullptr);
    if (pPalace->m_pSubDialog)
        Send(WM_CHAR, 'n', 0);
    Play(2);
    Send(WM_MOUSEMOVE, 0, At(pReturn->m_nX + 10, pReturn->m_nY + 8));
    Play(1);
    Click(pReturn->m_nX + 10, pReturn->m_nY + 8);
    Play(3);
    EXPECT_EQ(pMap->GetDialog(), nullptr);
}
} // namespace
