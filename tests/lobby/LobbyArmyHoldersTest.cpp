/*
 * Checks the run of twelve army holders, numbered 31 to 42, that a lobby keeps for the generals of
 * one army. Generals fill the run from the front, and a dismissal shifts the later ones down, so
 * the free holders stay together at the end. The commander sits in holder 31, which is why
 * dropping a card on his, or dismissing him, changes who commands. Prices are kept per general,
 * and the test records them without placing anyone in a holder.
 */
#include "lobby/LobbyArmyHolders.h"

#include <gtest/gtest.h>

namespace
{
// Five generals, ids 101 to 105, in holders 31 to 35; 101 commands.
CLobbyArmyHolders FiveGenerals()
{
    CLobbyArmyHolders holders;
    for (int32_t nID = 101; nID <= 105; ++nID)
        holders.TakeFirstFreeHolder(nID);
    holders.SetCommanderID(101);
    return holders;
}
} // namespace

TEST(LobbyArmyHoldersTest, GeneralsTakeTheLowestFreeHolderUntilTheArmyIsFull)
{
    CLobbyArmyHolders holders;
    EXPECT_EQ(holders.GetFreeHolders().size(), 12u);
    for (int32_t i = 0; i < LOBBY_HOLDER_COUNT; ++i)
        EXPECT_EQ(holders.TakeFirstFreeHolder(200 + i), 31 + i);
    EXPECT_TRUE(holders.IsFull());
    EXPECT_EQ(holders.TakeFirstFreeHolder(300), -1) << "a thirteenth general finds no holder";
    // GetPersonInHolder takes an index from 0, not a holder number: index 11 is holder 42, taken
    // by general 200 + 11, and index 12 is past the end.
    EXPECT_EQ(holders.GetPersonInHolder(11), 211);
    EXPECT_EQ(holders.GetPersonInHolder(12), -1);

    CLobbyArmyHolders twice;
    twice.TakeFirstFreeHolder(7);
    EXPECT_EQ(twice.TakeFirstFreeHolder(7), -1) << "one holder per general";
}

TEST(LobbyArmyHoldersTest, DismissalClosesTheGapInTheRun)
{
    struct SCase
    {
        int32_t nDismissed;
        std::vector<int32_t> expectedHolders; // of 101..105, -1 for the dismissed
        std::vector<int32_t> expectedFree;
    };
    // Dismissing 103 empties holder 33; 104 then moves from 34 to 33 and 105 from 35 to 34, so 35
    // is the holder that joins the free ones. The free list is the same whoever leaves.
    const SCase cases[] = {
        {103, {31, 32, -1, 33, 34}, {35, 36, 37, 38, 39, 40, 41, 42}},
        {105, {31, 32, 33, 34, -1}, {35, 36, 37, 38, 39, 40, 41, 42}},
        {101, {-1, 31, 32, 33, 34}, {35, 36, 37, 38, 39, 40, 41, 42}},
    };
    for (const SCase& c : cases)
    {
        CLobbyArmyHolders holders = FiveGenerals();
        ASSERT_TRUE(holders.ReleaseHolder(c.nDismissed));
        for (int32_t i = 0; i < 5; ++i)
            EXPECT_EQ(holders.GetHolder(101 + i), c.expectedHolders[static_cast<size_t>(i)])
                << "dismissed " << c.nDismissed << ", general " << 101 + i;
        EXPECT_EQ(holders.GetFreeHolders(), c.expectedFree) << "dismissed " << c.nDismissed;
        EXPECT_FALSE(holders.ReleaseHolder(c.nDismissed)) << "only once";
    }
}

TEST(LobbyArmyHoldersTest, TheCommanderChangesOnlyWhenACardMeetsHis)
{
    CLobbyArmyHolders holders = FiveGenerals();
    EXPECT_EQ(holders.DropCardOn(103, 104), -1) << "neither commands: nothing changes";
    EXPECT_EQ(holders.GetHolder(103), 33);
    EXPECT_EQ(holders.DropCardOn(101, 101), -1) << "dropped on himself";

    // The two cards swap holders (101 goes from 31 to 34, 104 from 34 to 31), and the return value
    // is the new commander's id.
    EXPECT_EQ(holders.DropCardOn(101, 104), 104) << "the commander dragged onto another";
    EXPECT_EQ(holders.GetHolder(104), 31);
    EXPECT_EQ(holders.GetHolder(101), 34);
    EXPECT_EQ(holders.DropCardOn(102, 104), 102) << "another dragged onto the commander";
    EXPECT_EQ(holders.GetHolder(102), 31);
    EXPECT_EQ(holders.GetCommanderID(), 102);

    // 104 went to holder 32 when 102 took 31, so closing the gap brings him back to 31 before the
    // choice is made.
    ASSERT_TRUE(holders.ReleaseHolder(102));
    EXPECT_EQ(holders.ChooseCommanderAfterDismissal(), 104) << "the general now in holder 31 commands";
    CLobbyArmyHolders empty;
    EXPECT_EQ(empty.ChooseCommanderAfterDismissal(), -1);
}

TEST(LobbyArmyHoldersTest, ADismissalRefundsTheRecordedPriceOnce)
{
    CLobbyArmyHolders holders;
    holders.RecordPrice(7, 120);
    holders.RecordPrice(7, 0);
    EXPECT_EQ(holders.TakeRefund(7), 120) << "a rating of 0 does not overwrite a price";
    EXPECT_EQ(holders.TakeRefund(7), 0) << "refunded once";
    holders.RecordPrice(8, 90);
    holders.RecordPrice(8, 60);
    EXPECT_EQ(holders.TakeRefund(8), 60);
    EXPECT_EQ(holders.TakeRefund(9), 0) << "no price, no refund";
}
