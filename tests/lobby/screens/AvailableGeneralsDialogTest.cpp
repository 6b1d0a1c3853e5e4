// The available-generals dialog drawn over our data tree: which rows show as the player pages with
// the keys, the greyed rows he cannot pick, the column headers of each edition and a header's
// sort seen in the rows' places.
#include "frontend/FrontendFixture.h"

#include "foundation/Edition.h"
#include "lobby/DDDlgMultisetupAvailableGenerals.h"
#include "persons/PersonFixtures.h"
#include "platform/VirtualKeys.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using GeneralsDialog = CDDDlgMultisetupAvailableGenerals;

// Generals the test owns, ids 1001.., rating 10 x their number.
struct SGeneralsPool
{
    CPersonList list;
    explicit SGeneralsPool(int32_t nCount)
    {
        for (int32_t n = 1; n <= nCount; ++n)
        {
            // The number is both the id's tail and the rating's base: the seventh general has id
            // 1007 and rating 70. The list takes over the released person.
            CPerson* pGeneral = MakePerson(1000 + n, static_cast<DWORD>(n)).release();
            pGeneral->SetOverallRating(10 * n);
            list.Add(pGeneral);
        }
    }
    ~SGeneralsPool() { list.Clear(true); }
};

struct AvailableGeneralsDialogTest : FrontendTest
{
    // The position travels packed in lParam, as in a real mouse message; for key messages it stays
    // 0. Whether the dialog would pass the message on is ignored.
    static void SendTo(CDDDialog& dialog, UINT nMessage, WPARAM wParam, int32_t x = 0, int32_t y = 0)
    {
        bool bPassOn = false;
        dialog.HandleMessage(nullptr, nMessage, wParam, MAKELPARAM(x, y), bPassOn);
    }
    static void ClickOn(CDDDialog& dialog, const CDDSprite* pSprite)
    {
        // Ends the click, not the calling test, when the sprite does not exist.
        ASSERT_NE(pSprite, nullptr);
        // Aims at the middle of the sprite, since m_nX and m_nY are its top left corner.
        const int32_t x = pSprite->m_nX + pSprite->m_nWidth / 2, y = pSprite->m_nY + pSprite->m_nHeight / 2;
        SendTo(dialog, WM_LBUTTONDOWN, 0, x, y);
        SendTo(dialog, WM_LBUTTONUP, 0, x, y);
    }
    // A row's sprite is found by the person it shows, not by its place, so the lookup still works
    // after scrolling or sorting.
    static const CDDSprite* Row(const CDDDialog& dialog, int32_t nPersonID)
    {
        return dialog.GetSprite(nPersonID + GeneralsDialog::ROW_SPRITE_OFFSET);
    }
    // The generals whose rows show, top to bottom.
    static std::vector<int32_t> VisibleRows(const GeneralsDialog& dialog)
    {
        // Pairs of height and id: sorting them puts the rows in screen order, whatever order the
        // table holds them in.
        std::vector<std::pair<int32_t, int32_t>> rows;
        for (const CPerson* pGeneral : dialog.GetTable().GetShown())
            if (const CDDSprite* pRow = Row(dialog, pGeneral->GetID()); pRow && pRow->IsVisible())
                rows.emplace_back(pRow->m_nY, pGeneral->GetID());
        std::sort(rows.begin(), rows.end());
        std::vector<int32_t> ids;
        for (const auto& row : rows)
            ids.push_back(row.second);
        return ids;
    }
    // Takes numbers, not ids: Ids(1, 4, {2}) gives 1001, 1003 and 1004.
    static std::vector<int32_t> Ids(int32_t nFirst, int32_t nLast, const std::vector<int32_t>& skipped = {})
    {
        std::vector<int32_t> ids;
        for (int32_t n = nFirst; n <= nLast; ++n)
            if (std::find(skipped.begin(), skipped.end(), n) == skipped.end())
                ids.push_back(1000 + n);
        return ids;
    }
};

TEST_F(AvailableGeneralsDialogTest, PageDownAndUpShowTheLastAndTheFirstTenRows)
{
    SGeneralsPool pool(25);
    // Two generals of the army were bought as copies of pool persons, one is a pool person himself.
    auto pCopy = MakePerson(50001);
    CPersonList chosen;
    chosen.Add(pCopy.get());
    chosen.Add(pool.list.FindByID(1009));
    // Maps a bought copy to the pool person it came from. Copy 50001 thus hides 1005, while 1009
    // is in the army himself and hides his own row: 25 - 2 = 23 rows.
    const std::map<int32_t, int32_t> sources{{50001, 1005}};
    GeneralsDialog dialog(pool.list, chosen, nullptr, 1000, sources);
    // Lets go of the persons without deleting them, as pCopy and the pool own them. The dialog has
    // to manage from here on without the army's list.
    chosen.Clear(false);
    // With 1005 and 1009 left out, an index is no longer the number less one: all[12] is 1015 and
    // all[13] is 1016.
    const std::vector<int32_t> all = Ids(1, 25, {5, 9});
    ASSERT_EQ(dialog.GetTable().GetRowCount(), 23);
    EXPECT_EQ(VisibleRows(dialog), std::vector<int32_t>(all.begin(), all.begin() + 10));
    SendTo(dialog, WM_KEYDOWN, VK_NEXT);
    EXPECT_EQ(dialog.GetSprite(GeneralsDialog::SPRITE_SCROLL_DOWN)->m_nColumn, 1) << "the arrow shows pressed";
    SendTo(dialog, WM_KEYUP, VK_NEXT);
    EXPECT_EQ(dialog.GetSprite(GeneralsDialog::SPRITE_SCROLL_DOWN)->m_nColumn, 0);
    EXPECT_EQ(VisibleRows(dialog), std::vector<int32_t>(all.begin() + 12, all.begin() + 22))
        << "Page Down moves twelve rows";
    // From row 12 another twelve would be 24, but with 23 rows the last full page starts at 23 -
    // 10 = 13.
    SendTo(dialog, WM_KEYDOWN, VK_NEXT);
    EXPECT_EQ(VisibleRows(dialog), std::vector<int32_t>(all.end() - 10, all.end())) << "clamped to the last ten";
    const CDDSprite* pTop = Row(dialog, all[13]);
    ASSERT_NE(pTop, nullptr);
    EXPECT_EQ(pTop->m_nY, dialog.GetTopLeft().y + 105) << "the first visible row stands under the headers";
    SendTo(dialog, WM_KEYDOWN, VK_UP);
    EXPECT_EQ(VisibleRows(dialog).front(), all[12]);
    // The top row was 12 after the single step up, so Page Up lands exactly on 0.
    SendTo(dialog, WM_KEYDOWN, VK_PRIOR);
    EXPECT_EQ(VisibleRows(dialog), std::vector<int32_t>(all.begin(), all.begin() + 10));
    ClickOn(dialog, dialog.GetSprite(GeneralsDialog::SPRITE_SCROLL_DOWN));
    EXPECT_EQ(VisibleRows(dialog).front(), all[1]) << "the arrow scrolls one row";
}

TEST_F(AvailableGeneralsDialogTest, TenRowsNeverScroll)
{
    // Ten rows fill the window exactly, so the first row is also the last possible top and no key
    // or arrow may move it.
    SGeneralsPool pool(10);
    GeneralsDialog dialog(pool.list, CPersonList(), nullptr, 1000);
    const std::vector<int32_t> all = Ids(1, 10);
    for (WPARAM key : {VK_DOWN, VK_NEXT, VK_UP})
    {
        SendTo(dialog, WM_KEYDOWN, key);
        EXPECT_EQ(VisibleRows(dialog), all) << key;
    }
    ClickOn(dialog, dialog.GetSprite(GeneralsDialog::SPRITE_SCROLL_DOWN));
    EXPECT_EQ(VisibleRows(dialog), all);
}

TEST_F(AvailableGeneralsDialogTest, AGeneralAboveTheGoldIsGreyedAndClearsThePick)
{
    SGeneralsPool pool(6);
    // Gold 40: the fourth general (rating 40) can be bought, the fifth (50) cannot.
    GeneralsDialog dialog(pool.list, CPersonList(), nullptr, 40);
    // A price equal to the gold is still within reach; only a dearer general is drawn at half
    // strength.
    EXPECT_FLOAT_EQ(Row(dialog, 1004)->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(Row(dialog, 1005)->GetAlpha(), 0.5f);
    ClickOn(dialog, Row(dialog, 1004));
    EXPECT_EQ(dialog.GetSelectedPersonID(), 1004);
    EXPECT_EQ(Row(dialog, 1004)->m_nColumn, 1) << "the picked row is lit";
    // Clicking a greyed row is not ignored: it drops the earlier pick, so no general is left
    // selected by mistake.
    ClickOn(dialog, Row(dialog, 1005));
    EXPECT_EQ(dialog.GetSelectedPersonID(), -1);
    EXPECT_EQ(Row(dialog, 1004)->m_nColumn, 0);
    ClickOn(dialog, Row(dialog, 1002));
    ClickOn(dialog, dialog.GetSprite(CONFIRM_ID_BUTTON_YES));
    // The dialog does not go away by itself; it raises this flag, with the answer in m_bYes and
    // the pick still readable.
    EXPECT_TRUE(dialog.m_bCloseRequested);
    EXPECT_EQ(dialog.m_bYes, 1);
    EXPECT_EQ(dialog.GetSelectedPersonID(), 1002);
}

TEST_F(AvailableGeneralsDialogTest, TheCostHeaderOrdersHighestFirstThenLowestFirst)
{
    SGeneralsPool pool(12);
    GeneralsDialog dialog(pool.list, CPersonList(), nullptr, 1000);
    // The same sprite is used for both clicks, so sorting must leave the headers in place.
    const CDDSprite* pCost = dialog.GetSprite(GeneralsDialog::HeaderSpriteOf(LOBBY_COLUMN_COST));
    ClickOn(dialog, pCost);
    // Costs run from 10 to 120, so highest first the ten visible rows end at 1003, with 1002 and
    // 1001 below the window.
    EXPECT_EQ(VisibleRows(dialog), (std::vector<int32_t>{1012, 1011, 1010, 1009, 1008, 1007, 1006, 1005, 1004, 1003}));
    EXPECT_EQ(pCost->m_nColumn, 0) << "the header comes back up";
    ClickOn(dialog, pCost);
    // This is also the order the dialog opened with, so it proves a sort only because the first
    // click had reversed it.
    EXPECT_EQ(VisibleRows(dialog), Ids(1, 10));
}

struct SHeaderCase
{
    DWORD dwEdition;
    std::vector<int32_t> headersLeftToRight;
};

TEST_F(AvailableGeneralsDialogTest, TheRifleHeaderBelongsToTheEditionsWithRiflemen)
{
    // The editions differ in id 13 alone, the rifle header.
    const SHeaderCase cases[] = {
        {EDITION_FLAG_CIRN, {7, 8, 9, 10, 11, 12, 14}},
        {EDITION_FLAG_DOLV, {7, 8, 9, 10, 11, 12, 13, 14}},
    };
    SGeneralsPool pool(3);
    for (const SHeaderCase& c : cases)
    {
        // Has to come before the dialog is built, which lays out its headers for the current
        // edition.
        UseEdition(c.dwEdition);
        GeneralsDialog dialog(pool.list, CPersonList(), nullptr, 1000);
        std::vector<std::pair<int32_t, int32_t>> headers;
        // A header the edition lacks has no sprite and is skipped, so its absence shows in the
        // order below.
        for (int32_t nID = 7; nID <= 14; ++nID)
            if (const CDDSprite* pHeader = dialog.GetSprite(nID))
                headers.emplace_back(pHeader->m_nX, nID);
        std::sort(headers.begin(), headers.end());
        std::vector<int32_t> order;
        for (size_t i = 0; i < headers.size(); ++i)
        {
            order.push_back(headers[i].second);
            if (i > 0)
            {
                // Each header starts where the one before it ends. Where 13 is missing, 14 must
                // therefore move up against 12 and leave no gap.
                EXPECT_EQ(headers[i].first, headers[i - 1].first + dialog.GetSprite(headers[i - 1].second)->m_nWidth)
                    << "headers stand edge to edge";
            }
        }
        EXPECT_EQ(order, c.headersLeftToRight) << c.dwEdition;
        EXPECT_EQ(dialog.GetTable().HasRifleColumn(), c.dwEdition == EDITION_FLAG_DOLV);
    }
}
} // namespace
