// The second world map's territories, neighbours, parts, goals and hand-overs.
#include "World2Fixture.h"

#include "castles/Territory.h"
#include "castles/TerritoryList.h"

#include <algorithm>
#include <set>

namespace
{
// Checks the second world map from its fixed tables up to the rules that play on them. The table
// tests call free functions and need no campaign, while the others change flags, owners or
// garrisons in the fixture's campaign and then ask the world object for its verdict. Which part is
// being played is read from the sub-campaign flags, so a test sets these before it asks about
// goals, next parts or hand-overs. MapIDs keeps the order of the table, so comparing its results
// compares order as well as content.
std::vector<int32_t> MapIDs(uint32_t dwPart)
{
    std::vector<int32_t> anIDs;
    for (const SWorld2MapEntry& entry : WORLD2_MapOfPart(dwPart))
        anIDs.push_back(entry.nTerritoryID);
    return anIDs;
}
} // namespace

TEST_F(World2Test, EveryTerritoryIsMadeWithItsCastleAndFirstOwnerAndTheLockedOnesAreThePlayers)
{
    CTerritoryList& list = m_pCampaign->GetTerritoryList();
    ASSERT_EQ(list.GetCount(), WORLD2_TERRITORY_COUNT);
    struct SCase
    {
        int32_t nID, nCastle, nOwner;
    };
    // A castle of -1 marks a territory without one; it still has an owner, as 17 belongs to clan
    // 10 and 33 to clan 3.
    for (const SCase& c : {SCase{1, 12, 7}, SCase{7, 23, 6}, SCase{16, 26, 2}, SCase{17, -1, 10}, SCase{30, -1, 7},
                           SCase{25, -1, 7}, SCase{33, -1, 3}})
    {
        const CTerritory* pTerritory = list.FindByID(c.nID);
        ASSERT_NE(pTerritory, nullptr) << c.nID;
        EXPECT_EQ(pTerritory->m_nCastleID, c.nCastle) << c.nID;
        EXPECT_EQ(pTerritory->m_nNationID, c.nOwner) << c.nID;
    }
    // The locked territories are on no part's map.
    for (uint32_t dwPart : {WORLD2_PART_1, WORLD2_PART_2, WORLD2_PART_3A, WORLD2_PART_4})
        for (int32_t nID : MapIDs(dwPart))
            EXPECT_TRUE(nID < 25 || nID > 30) << nID;
}

TEST_F(World2Test, NeighboursFollowTheTableBothWaysAndTheLockedTerritoriesHaveNone)
{
    CTerritoryList& list = m_pCampaign->GetTerritoryList();
    for (const CTerritory* pTerritory : list)
    {
        const int32_t nID = pTerritory->m_nTerritoryID;
        if (nID >= 25 && nID <= 30)
        {
            EXPECT_TRUE(pTerritory->m_lstLinked.empty()) << nID;
        }
        // Each link is looked up from the other end: if A lists B, then B must list A.
        for (const CTerritory* pNeighbour : pTerritory->m_lstLinked)
        {
            const auto& back = pNeighbour->m_lstLinked;
            EXPECT_NE(std::find(back.begin(), back.end(), pTerritory), back.end())
                << nID << " and " << pNeighbour->m_nTerritoryID;
        }
    }
    const CTerritory* p23 = list.FindByID(23);
    std::vector<int32_t> anIDs;
    for (const CTerritory* p : p23->m_lstLinked)
        anIDs.push_back(p->m_nTerritoryID);
    // Comparing vectors makes the order of the links count too: 33 has to come before 11 and 16.
    EXPECT_EQ(anIDs, (std::vector<int32_t>{9, 12, 13, 33, 11, 16}));
}

TEST(World2Tables, PartsShowTheirTerritoriesWhereTheTableSays)
{
    EXPECT_EQ(MapIDs(0), MapIDs(WORLD2_PART_1)) << "no part bit shows part 1";
    EXPECT_EQ(MapIDs(WORLD2_PART_3A), MapIDs(WORLD2_PART_3B));
    EXPECT_EQ(MapIDs(WORLD2_PART_4), (std::vector<int32_t>{9, 11, 12, 13, 14, 15, 23, 24, 33}));
    // In part 2 territories 2 and 19 stand in the corner.
    for (const SWorld2MapEntry& entry : WORLD2_MapOfPart(WORLD2_PART_2))
        if (entry.nTerritoryID == 2 || entry.nTerritoryID == 19)
        {
            EXPECT_EQ(entry.ptPosition, entry.nTerritoryID == 2 ? CPoint2i(10, 10) : CPoint2i(20, 20));
        }
}

TEST(World2Tables, PicturesOfTerritoriesAndClans)
{
    // The same pair serves three tables in turn, so nID is a territory in the first loop and a
    // nation in the other two.
    struct SCase
    {
        int32_t nID, nPicture;
    };
    // The picture is the territory's number plus 6, as 16 gives 22 and 33 gives 39. The numbers 0
    // and 34, just outside the range, fall back to 7, the picture of territory 1.
    for (const SCase& c : {SCase{1, 7}, SCase{16, 22}, SCase{17, 23}, SCase{33, 39}, SCase{0, 7}, SCase{34, 7}})
        EXPECT_EQ(GetTerritoryPictureID(c.nID), c.nPicture) << c.nID;
    // Nations 8 and above 11 have no flag of their own (the default stays) and show clan 7's panel.
    for (const SCase& c :
         {SCase{1, 1601}, SCase{7, 1607}, SCase{9, 1608}, SCase{11, 1610}, SCase{8, -1}, SCase{12, -1}})
        EXPECT_EQ(WORLD2_FlagSetOfNation(c.nID), c.nPicture) << c.nID;
    // These numbers follow no simple sum, as 1 gives 43 but 4 gives 40. No nation at all (-1) ends
    // at the same 47 as nation 8.
    for (const SCase& c : {SCase{1, 43}, SCase{4, 40}, SCase{10, 45}, SCase{8, 47}, SCase{-1, 47}})
        EXPECT_EQ(WORLD2_ClanPictureOfNation(c.nID), c.nPicture) << c.nID;
}

TEST_F(World2Test, EachPartIsWonByItsGoalCastleAndLostWithItsHomeCastle)
{
    struct SCase
    {
        uint32_t dwPart;
        int32_t nGoal, nHome;
    };
    // The home castle differs by part: castles 11 and 17 start with clans 10 and 5, so the home
    // has to be given to the player before the loss can be tested.
    for (const SCase& c : {SCase{WORLD2_PART_1, 9, 12}, SCase{WORLD2_PART_2, 23, 11}, SCase{WORLD2_PART_3A, 17, 12},
                           SCase{WORLD2_PART_3B, 18, 12}, SCase{WORLD2_PART_4, 22, 17}})
    {
        SetUp();
        m_pWorld->SubCampaignFlags() = c.dwPart;
        GiveCastle(c.nHome, WORLD2_CLAN_NATION_ID);
        EXPECT_FALSE(m_pWorld->IsSubCampaignGoalReached()) << c.dwPart;
        EXPECT_FALSE(m_pWorld->IsHomeCastleLost()) << c.dwPart;
        // Only the goal castle changes hands between the two questions, so it alone turns the
        // answer to true.
        GiveCastle(c.nGoal, WORLD2_CLAN_NATION_ID);
        EXPECT_TRUE(m_pWorld->IsSubCampaignGoalReached()) << c.dwPart;
        SetOwner(c.nHome, 1);
        EXPECT_TRUE(m_pWorld->IsHomeCastleLost()) << c.dwPart;
    }
    // Castle 22 is still the player's and castle 17 is nation 1's, which under part 4 meant both
    // won and lost. Without a part bit the same owners mean neither.
    m_pWorld->SubCampaignFlags() = 0;
    EXPECT_FALSE(m_pWorld->IsSubCampaignGoalReached());
    EXPECT_FALSE(m_pWorld->IsHomeCastleLost());
}

TEST_F(World2Test, TheEventBitWinsPartTwoWithoutItsCastleAndChoosesTheThirdPart)
{
    m_pWorld->SubCampaignFlags() = WORLD2_PART_2;
    EXPECT_FALSE(m_pWorld->IsSubCampaignGoalReached());
    EXPECT_EQ(m_pWorld->GetNextPart(), WORLD2_PART_3B);
    // Castle 23 still belongs to nation 6 here, so the win comes from this bit alone. The same bit
    // turns the next part from 3B to 3A.
    m_pWorld->EventFlagsA() = 0x8000;
    EXPECT_TRUE(m_pWorld->IsSubCampaignGoalReached());
    EXPECT_EQ(m_pWorld->GetNextPart(), WORLD2_PART_3A);
    for (uint32_t dwBit : {0x20u, 0x40000u})
    {
        // Assigned, not added: each bit stands alone, without 0x8000, and must choose part 3A by
        // itself.
        m_pWorld->EventFlagsA() = dwBit;
        EXPECT_EQ(m_pWorld->GetNextPart(), WORLD2_PART_3A) << dwBit;
    }
    struct SCase
    {
        uint32_t dwPart, dwNext;
    };
    // The event bit 0x40000 is still set from the loop above, yet part 1 leads to part 2 as usual:
    // the bit matters only when part 2 ends. Part 4 leads round to part 1, and so does a flag word
    // without a part.
    for (const SCase& c :
         {SCase{WORLD2_PART_1, WORLD2_PART_2}, SCase{WORLD2_PART_3A, WORLD2_PART_4},
          SCase{WORLD2_PART_3B, WORLD2_PART_4}, SCase{WORLD2_PART_4, WORLD2_PART_1}, SCase{0, WORLD2_PART_1}})
    {
        m_pWorld->SubCampaignFlags() = c.dwPart;
        EXPECT_EQ(m_pWorld->GetNextPart(), c.dwNext) << c.dwPart;
    }
}

TEST_F(World2Test, ACompletedPartHandsItsTerritoriesToThePlayer)
{
    // Part 3B hands over four territories, 3A seven.
    for (uint32_t dwPart : {WORLD2_PART_3A, WORLD2_PART_3B})
    {
        SetUp();
        m_pWorld->SubCampaignFlags() = dwPart;
        CTerritoryList owned;
        m_pCampaign->GetTerritoryList().CollectByOwner(WORLD2_CLAN_NATION_ID, owned);
        // Only the growth is compared, because the player also owns territories that no part hands
        // over, such as the locked 25 and 30.
        const int32_t nBefore = owned.GetCount();
        std::vector<SWorld2Event> events;
        m_pWorld->CompleteSubCampaign(events);
        // The list is emptied so that it holds only the second collection when it is counted. The
        // campaign's own list reads the same territories right after, so they have to outlive this
        // call.
        owned.DeleteAll(false);
        m_pCampaign->GetTerritoryList().CollectByOwner(WORLD2_CLAN_NATION_ID, owned);
        // Territory 1 was the clan's already.
        EXPECT_EQ(owned.GetCount() - nBefore, dwPart == WORLD2_PART_3A ? 6 : 3) << dwPart;
        EXPECT_EQ(Castle(17)->GetNationID(), 7) << "territory 9's castle goes with it";
        EXPECT_EQ(Castle(15)->GetNationID(), dwPart == WORLD2_PART_3A ? 7 : 4) << "territory 8 only in 3A";
        ASSERT_FALSE(events.empty());
        EXPECT_TRUE(events.front().bPartEnd);
        EXPECT_EQ(events.front().strTextKey, dwPart == WORLD2_PART_3A ? "LOCALTEXT_Bexa_WRLD2_SUB_CAMPAIGN_END_3A"
                                                                      : "LOCALTEXT_Bexa_WRLD2_SUB_CAMPAIGN_END_3B");
    }
}

TEST_F(World2Test, TheAllianceQuestionsFollowTheirPartsOnce)
{
    std::vector<SWorld2Event> events;
    // Both calls append to one list and both complete part 1. The first adds its end and the
    // question, the second only the end, as the question was already asked.
    m_pWorld->CompleteSubCampaign(events);
    m_pWorld->CompleteSubCampaign(events);
    ASSERT_EQ(events.size(), 3u) << "end, question, end";
    EXPECT_EQ(events[1].strTextKey, "LOCALTEXT_Bexa_EVENTS_QUES_SIGN_OSKER_VUND_ALLIANCE");
    EXPECT_EQ(events[1].nFileID, 10154);
    // After part 2 the break is asked only of an alliance made.
    m_pWorld->SubCampaignFlags() = WORLD2_PART_2;
    events.clear();
    m_pWorld->CompleteSubCampaign(events);
    EXPECT_EQ(events.size(), 1u);
    // This bit stands for the alliance made. The list is not cleared, so the earlier end stays at
    // index 0, the new end follows at 1 and the question is at 2.
    m_pWorld->EventFlagsA() |= 0x1;
    m_pWorld->CompleteSubCampaign(events);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].strTextKey, "LOCALTEXT_Bexa_EVENTS_QUES_BREAK_OSKER_VUND_ALLIANCE");
}

TEST_F(World2Test, TurnsMoveTheDateAndBringTravellersHome)
{
    CPerson* pNinja = AddPerson(10500, 7, 12);
    pNinja->m_nAwayState = 2;
    CPerson* pFar = AddPerson(10501, 7, 12);
    pFar->m_nAwayState = 9;
    // The away state counts down by the turns passed and stops at 0: 2 becomes 0, not -1, and 9
    // becomes 6.
    m_pWorld->AdvanceTurns(3);
    EXPECT_EQ(m_pCampaign->m_Date.GetMonth(), 3);
    EXPECT_EQ(pNinja->m_nAwayState, 0);
    EXPECT_EQ(pFar->m_nAwayState, 6);
}

TEST_F(World2Test, AVisitWithThePartWonCompletesItInsteadOfPlayingAMonth)
{
    // A played month also raises the campaign's random seed by one, so the value is kept for
    // comparison.
    const int32_t nSeed = m_pCampaign->m_nRandomSeed;
    std::vector<SWorld2Event> events;
    EXPECT_TRUE(m_pWorld->PlayVisit(events));
    EXPECT_EQ(m_pCampaign->m_Date.GetMonth(), 1);
    EXPECT_EQ(m_pCampaign->m_nRandomSeed, nSeed + 1);
    // Castle 9 is the goal of part 1, so the next visit finds the part won. It then returns false
    // and leaves the month at 1.
    GiveCastle(9, WORLD2_CLAN_NATION_ID);
    events.clear();
    EXPECT_FALSE(m_pWorld->PlayVisit(events));
    EXPECT_EQ(m_pCampaign->m_Date.GetMonth(), 1);
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(events.front().bPartEnd);
    // The test took only castle 9; territory 2 and its castle 11 come to the player through the
    // hand-over.
    EXPECT_EQ(m_pCampaign->GetTerritoryList().FindByID(2)->m_nNationID, WORLD2_CLAN_NATION_ID);
    EXPECT_EQ(Castle(11)->GetNationID(), WORLD2_CLAN_NATION_ID);
}

TEST_F(World2Test, TheCapitalAttacksOnlyBorderingForeignLandOfThePartsMap)
{
    // The capital gets soldiers first, so that a refusal in the table below is due to the
    // territory and not to an empty garrison.
    Castle(12)->m_Resource.m_nSoldiers0 = 300;
    struct SCase
    {
        int32_t nTerritory;
        bool bCan;
        const char* pWhy;
    };
    const SCase cases[] = {{17, true, "a field of clan 10 beside the capital's land"},
                           {1, false, "the player's own"},
                           {3, false, "no land of the player borders it"},
                           {22, false, "not on part 1's map"},
                           {25, false, "locked"},
                           {99, false, "no such territory"}};
    for (const SCase& c : cases)
        EXPECT_EQ(m_pWorld->CanAttack(c.nTerritory), c.bCan) << c.nTerritory << ": " << c.pWhy;
    // Territory 17 could be attacked a moment ago, and nothing but the garrison has changed.
    Castle(12)->m_Resource.m_nSoldiers0 = 0;
    EXPECT_FALSE(m_pWorld->CanAttack(17)) << "a capital without soldiers stays home";
}

TEST_F(World2Test, AnAttackTakesUnguardedLandAndIsBeatenOffByAStrongGarrison)
{
    Castle(12)->m_Resource.m_nSoldiers0 = 300;
    // Field 17 lies by castle 11 of its own clan; emptied, it falls without a fight.
    Castle(11)->m_Resource.m_nSoldiers0 = 0;
    SWorld2AttackResult taken = m_pWorld->Attack(17);
    // An attack that meets no defenders still counts as fought, so bFought tells that it took
    // place, not that anyone resisted.
    EXPECT_TRUE(taken.bFought && taken.bWon);
    EXPECT_EQ(m_pCampaign->GetTerritoryList().FindByID(17)->m_nNationID, WORLD2_CLAN_NATION_ID);
    EXPECT_EQ(Castle(12)->m_Resource.m_nSoldiers0, 300) << "nobody fell";
    // Nothing in the test declares war; the attack on clan 10's land puts that clan into the
    // player's war set.
    EXPECT_TRUE(m_pCampaign->FindNation(7)->m_setAtWar.Contains(10));
    // Territory 2 is castle 11 itself: ten thousand men beat three hundred off.
    Castle(11)->m_Resource.m_nSoldiers0 = 10000;
    SWorld2AttackResult beaten = m_pWorld->Attack(2);
    EXPECT_TRUE(beaten.bFought);
    EXPECT_FALSE(beaten.bWon);
    EXPECT_EQ(Castle(11)->m_nOwnerNationID, 10);
    // The exact losses are left open; it is enough that fewer than the 300 remain.
    EXPECT_LT(Castle(12)->m_Resource.m_nSoldiers0, 300) << "the attackers' losses stay lost";
    // Castle 11 emptied and the capital's garrison filled again: taken, with its territory.
    Castle(11)->m_Resource.m_nSoldiers0 = 0;
    // The beaten attack reduced this garrison, so it is filled again before the next try.
    Castle(12)->m_Resource.m_nSoldiers0 = 300;
    EXPECT_TRUE(m_pWorld->Attack(2).bWon);
    EXPECT_EQ(Castle(11)->m_nOwnerNationID, WORLD2_CLAN_NATION_ID);
    // Attacking one's own land is refused without a fight, although the capital had soldiers
    // enough to win a moment before.
    EXPECT_FALSE(m_pWorld->Attack(2).bFought) << "the player's own now";
}
