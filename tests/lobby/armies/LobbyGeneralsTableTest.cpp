/*
 * Checks the table from which a player picks generals: which persons it lists, how it scrolls, who
 * can be picked for the gold at hand and how a header click sorts it. SPool makes and owns the
 * generals, and the tables and the chosen lists work on those same persons. The pool therefore has
 * to outlive them, and no other list may delete its members.
 */
#include "lobby/LobbyGeneralsTable.h"
#include "persons/PersonFixtures.h"

#include <gtest/gtest.h>

namespace
{
// A pool of generals the test owns, ids 1..n, rating 10 x id.
struct SPool
{
    CPersonList list;
    explicit SPool(int32_t nCount)
    {
        for (int32_t nID = 1; nID <= nCount; ++nID)
        {
            CPerson* pGeneral = MakePerson(nID, static_cast<DWORD>(nID)).release();
            pGeneral->SetOverallRating(10 * nID);
            list.Add(pGeneral);
        }
    }
    ~SPool() { list.Clear(true); }
};

std::vector<int32_t> ShownIds(const CLobbyGeneralsTable& table)
{
    std::vector<int32_t> ids;
    for (const CPerson* pGeneral : table.GetShown())
        ids.push_back(pGeneral->GetID());
    return ids;
}
} // namespace

TEST(LobbyGeneralsTableTest, TheArmysGeneralsAreLeftOutAndPagingIsClamped)
{
    SPool pool(25);
    CPersonList chosen;
    // The chosen list borrows from the pool and is not cleared with true, which would delete these
    // generals twice.
    for (int32_t nID : {2, 5, 9})
        chosen.Add(pool.list.FindByID(nID));
    CLobbyGeneralsTable table(pool.list, chosen, 1000, false);
    EXPECT_EQ(table.GetRowCount(), 22);
    EXPECT_EQ(table.GetShown().FindByID(5), nullptr);
    // Ten rows are visible, so with 22 rows the first row can be at most 22 - 10 = 12, and a
    // further step down must stay there.
    table.ScrollBy(12);
    EXPECT_EQ(table.GetFirstRow(), 12) << "Page Down from the top shows rows 12 to 21";
    EXPECT_TRUE(table.IsRowVisible(21));
    EXPECT_FALSE(table.IsRowVisible(11));
    table.ScrollBy(1);
    EXPECT_EQ(table.GetFirstRow(), 12);
    table.ScrollBy(-12);
    EXPECT_EQ(table.GetFirstRow(), 0) << "Page Up shows rows 0 to 9";
    table.ScrollBy(-1);
    EXPECT_EQ(table.GetFirstRow(), 0);

    SPool few(10);
    CLobbyGeneralsTable small(few.list, CPersonList(), 1000, false);
    small.ScrollBy(1);
    small.ScrollBy(12);
    EXPECT_EQ(small.GetFirstRow(), 0) << "ten rows never scroll";
}

TEST(LobbyGeneralsTableTest, OnlyAnAffordableGeneralCanBePicked)
{
    SPool pool(5);
    // The ratings run from 10 to 50 against 30 gold, so general 3 is the dearest who can be
    // bought.
    CLobbyGeneralsTable table(pool.list, CPersonList(), 30, false);
    EXPECT_TRUE(table.IsAffordable(*pool.list.FindByID(3))) << "a rating equal to the gold";
    EXPECT_FALSE(table.IsAffordable(*pool.list.FindByID(4)));
    table.PickRow(3);
    EXPECT_EQ(table.GetSelectedPersonID(), 3);
    table.PickRow(4);
    EXPECT_EQ(table.GetSelectedPersonID(), -1) << "a greyed row clears the pick";
    // The number 77 matches none of the five generals, which must give no pick.
    table.PickRow(77);
    EXPECT_EQ(table.GetSelectedPersonID(), -1);
}

TEST(LobbyGeneralsTableTest, HeadersSortOneWayThenTheOther)
{
    SPool pool(4);
    CLobbyGeneralsTable table(pool.list, CPersonList(), 1000, false);
    // Cost starts with the highest and a second click turns it round, while a skill column starts
    // with the lowest.
    ASSERT_TRUE(table.SortByColumn(LOBBY_COLUMN_COST));
    EXPECT_EQ(ShownIds(table), (std::vector<int32_t>{4, 3, 2, 1})) << "highest cost first";
    ASSERT_TRUE(table.SortByColumn(LOBBY_COLUMN_COST));
    EXPECT_EQ(ShownIds(table), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(table.GetSortKey(), 0);

    const int8_t archers[] = {5, 1, 9, 3};
    // The skills change after the table was made, yet the sort sees them because the table shows
    // the pool's own persons. Ids 1 to 4 get 5, 1, 9 and 3, so upwards the order is 2, 4, 1, 3.
    for (int32_t i = 0; i < 4; ++i)
        pool.list.FindByID(i + 1)->m_tblSkills.m_nSkillArcher = archers[i];
    ASSERT_TRUE(table.SortByColumn(LOBBY_COLUMN_ARCHERS));
    EXPECT_EQ(ShownIds(table), (std::vector<int32_t>{2, 4, 1, 3})) << "skills lowest first";
    EXPECT_EQ(table.GetSortKey(), 15);

    // A refused header must leave the current sort key as it was.
    EXPECT_FALSE(table.SortByColumn(LOBBY_COLUMN_RIFLES)) << "no rifle column in this edition";
    EXPECT_EQ(table.GetSortKey(), 15);
    CLobbyGeneralsTable rifles(pool.list, CPersonList(), 1000, true);
    EXPECT_TRUE(rifles.SortByColumn(LOBBY_COLUMN_RIFLES));
    EXPECT_EQ(rifles.GetSortKey(), 16);

    CLobbyGeneralsTable none(CPersonList(), CPersonList(), 1000, true);
    EXPECT_FALSE(none.SortByColumn(LOBBY_COLUMN_NAME)) << "a header click with no rows does nothing";
}
