/*
 * Checks the small rules behind the host and join screens, each without any drawing: a scrolling
 * window of six rows over the games found, the port to search on, a strip showing five maps at a
 * time, and the cycle of attack times. The list and the strip keep their position between calls,
 * so the order of the steps within those tests matters. Ports and attack times are worked out from
 * the arguments alone.
 */
#include "lobby/LobbyAttackTime.h"
#include "lobby/LobbyGameList.h"
#include "lobby/LobbyMapStrip.h"

#include <gtest/gtest.h>

TEST(LobbyHostAndJoinTest, SevenGamesScrollOneAtATimeWithinTheirEnds)
{
    CLobbyGameList list;
    EXPECT_EQ(list.GetFirstVisible(), -1) << "nothing found yet";
    EXPECT_FALSE(list.ScrollDown());
    // Seven games in six rows leave a single step of scrolling. After it the first visible index
    // is 1, so index 6 is in row 6 - 1 = 5. GetRowOf counts games and rows from 0, unlike the
    // messages, which count games from 1.
    list.SetGameCount(7);
    EXPECT_TRUE(list.AreArrowsShown());
    EXPECT_EQ(list.GetFirstVisible(), 0);
    EXPECT_EQ(list.GetRowOf(6), -1) << "the seventh game is below the window";
    EXPECT_TRUE(list.ScrollDown());
    EXPECT_EQ(list.GetRowOf(1), 0) << "games 2 to 7";
    EXPECT_EQ(list.GetRowOf(6), 5);
    EXPECT_FALSE(list.ScrollDown()) << "the last game is in the bottom row";
    EXPECT_TRUE(list.ScrollUp());
    EXPECT_EQ(list.GetRowOf(0), 0) << "games 1 to 6";
    EXPECT_FALSE(list.ScrollUp()) << "the first page";

    list.SetGameCount(6);
    EXPECT_FALSE(list.AreArrowsShown());
    EXPECT_FALSE(list.ScrollDown());
    list.SetGameCount(250);
    EXPECT_EQ(list.GetGameCount(), 100) << "at most 100 games are listed";
}

TEST(LobbyHostAndJoinTest, TheSearchPortIsTheTypedOneOr8080)
{
    EXPECT_EQ(CLobbyGameList::GetSearchPort(u""), 8080u);
    EXPECT_EQ(CLobbyGameList::GetSearchPort(u"2300"), 2300u);
    // Text that is not wholly a valid port is dropped as a whole: "80a" gives the default, not 80.
    EXPECT_EQ(CLobbyGameList::GetSearchPort(u"999999999"), 8080u) << "beyond a port's range";
    EXPECT_EQ(CLobbyGameList::GetSearchPort(u"80a"), 8080u);
}

TEST(LobbyHostAndJoinTest, TheMapStripPagesFiveAtATimeAndWraps)
{
    EXPECT_FALSE(CLobbyMapStrip(5).ArePageButtonsShown());
    EXPECT_TRUE(CLobbyMapStrip(6).ArePageButtonsShown());
    EXPECT_EQ(CLobbyMapStrip(0).GetFirstVisibleID(), -1);
    EXPECT_TRUE(CLobbyMapStrip(0).GetVisibleIDs().empty());
    EXPECT_EQ(CLobbyMapStrip(3).GetVisibleIDs(), (std::vector<int32_t>{9, 10, 11}));

    // Map ids start at 9, so twelve maps run from 9 to 20.
    CLobbyMapStrip strip(12);
    EXPECT_EQ(strip.GetLastMapID(), 20);
    strip.NextPage();
    EXPECT_EQ(strip.GetVisibleIDs(), (std::vector<int32_t>{14, 15, 16, 17, 18}));
    // The page starts at 14 + 5 = 19; after id 20 the remaining three places are filled from 9
    // onwards.
    strip.NextPage();
    EXPECT_EQ(strip.GetVisibleIDs(), (std::vector<int32_t>{19, 20, 9, 10, 11}));
    strip.NextPage();
    EXPECT_EQ(strip.GetFirstVisibleID(), 9) << "from 19, not below 15, the strip starts again";

    CLobbyMapStrip back(12);
    // Going back from the first map lands on the last full page, which starts at 20 - 4 = 16. The
    // next step is a plain 16 - 5 = 11.
    back.PreviousPage();
    EXPECT_EQ(back.GetVisibleIDs(), (std::vector<int32_t>{16, 17, 18, 19, 20}));
    back.PreviousPage();
    EXPECT_EQ(back.GetFirstVisibleID(), 11);

    CLobbyMapStrip few(4);
    few.NextPage();
    EXPECT_EQ(few.GetFirstVisibleID(), 9) << "no paging with five maps or fewer";
}

TEST(LobbyHostAndJoinTest, TheAttackTimeButtonCyclesDawnMorningAfternoon)
{
    EXPECT_EQ(CLobbyAttackTime::GetNext(LOBBY_ATTACK_AFTERNOON), LOBBY_ATTACK_DAWN);
    EXPECT_EQ(CLobbyAttackTime::GetNext(LOBBY_ATTACK_DAWN), LOBBY_ATTACK_MORNING);
    EXPECT_EQ(CLobbyAttackTime::GetNext(LOBBY_ATTACK_MORNING), LOBBY_ATTACK_AFTERNOON);
    // 2 is none of the three attack times: it has no hour, yet the button still leads from it to
    // dawn.
    EXPECT_EQ(CLobbyAttackTime::GetNext(2), LOBBY_ATTACK_DAWN);
    EXPECT_EQ(CLobbyAttackTime::GetHour(LOBBY_ATTACK_DAWN, 7), 6);
    EXPECT_EQ(CLobbyAttackTime::GetHour(LOBBY_ATTACK_MORNING, 7), 8);
    EXPECT_EQ(CLobbyAttackTime::GetHour(LOBBY_ATTACK_AFTERNOON, 7), 13);
    EXPECT_EQ(CLobbyAttackTime::GetHour(2, 7), -1);
    // Values 0 to 2 give 3689 plus the value; the values tested outside that range, 3 and -1,
    // share 3692.
    const int32_t expected[][2] = {{0, 3689}, {1, 3690}, {2, 3691}, {3, 3692}, {-1, 3692}};
    for (const auto& c : expected)
        EXPECT_EQ(GAME_GetAttackTimeTextIndex(c[0]), c[1]) << c[0];
}
