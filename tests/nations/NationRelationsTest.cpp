// Relations between the nations of a small campaign: war declarations, shared enemies, geography
// between castles, the call to join a war, treaty breaks and joint attacks.
#include "NationFixtures.h"

#include "nations/NationList.h"
#include "persons/HistoryRecord.h"

#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace
{
// Four nations 1..4 in the campaign's list; castles and move times as each test sets them.
class NationRelationsTest : public ::testing::Test
{
protected:
    // Each nation is built with a pointer to the campaign and then listed there, so the campaign's
    // order is 1, 2, 3, 4. The owning pointers stay in m_nations; the campaign's list receives raw
    // ones.
    void SetUp() override
    {
        for (int32_t nID = 1; nID <= 4; ++nID)
        {
            m_nations.push_back(MakeNation(nID, &m_campaign));
            m_campaign.m_nations.Add(m_nations.back().get());
        }
    }

    // Looks a nation up by its place in m_nations, nation 1 at index 0, with no check of the range
    // 1..4. A test that changes m_nID still reaches the same object under its old number.
    CNation& N(int32_t nID) { return *m_nations[static_cast<size_t>(nID - 1)]; }
    // Writes the stored value on both sides without going through AdjustFriendliness, so a test
    // can start from an exact figure such as 71 or 76.
    static void SetFriendliness(CNation& a, CNation& b, int32_t nValue)
    {
        a.m_mapFriendliness.Set(static_cast<DWORD>(b.m_nID), static_cast<DWORD>(nValue));
        b.m_mapFriendliness.Set(static_cast<DWORD>(a.m_nID), static_cast<DWORD>(nValue));
    }
    // Replaces the set's content instead of adding to it, so a loop that calls this again starts
    // each round from a known set.
    static void SetIDs(CIntSet& set, std::initializer_list<int32_t> ids)
    {
        set.clear();
        set.insert(ids);
    }
    // Sets the blended strength a nation holds for itself, the figure that the threat and
    // overwhelm checks below compare.
    static void SetStrength(CNation& nation, int32_t nStrength)
    {
        nation.m_Intelligence.m_anStrength[CNationalIntelligence::STRENGTH_BLEND][RELATION_SELF] = nStrength;
    }
    // Keeps the list's order, so comparing the result with a vector checks the order of the
    // nations as well as which ones were collected.
    static std::vector<int32_t> IDs(const CNationList& list)
    {
        std::vector<int32_t> ids;
        for (const CNation* pNation : list)
            ids.push_back(pNation->m_nID);
        return ids;
    }

    // Declared before m_nations because members are destroyed in reverse order: the nations go
    // first, while the campaign they point to still exists.
    CNationTestCampaign m_campaign;
    std::vector<std::unique_ptr<CNation>> m_nations;
};

// War, a military treaty and friendliness above 70 each refuse a declaration. The last two checks
// pin the limit: nation 4 is refused at 71 and accepted at 70, with nothing else changed between
// them.
TEST_F(NationRelationsTest, AWarMayBeDeclaredOnlyOnAStranger)
{
    N(1).m_setAtWar.insert(2);
    N(1).m_setMilitaryTreaties.insert(3);
    SetFriendliness(N(1), N(4), 71);
    EXPECT_FALSE(N(1).CanDeclareWarOn(&N(1)));
    EXPECT_FALSE(N(1).CanDeclareWarOn(&N(2))) << "at war already";
    EXPECT_FALSE(N(1).CanDeclareWarOn(&N(3))) << "an ally";
    EXPECT_FALSE(N(1).CanDeclareWarOn(&N(4))) << "a friend";
    EXPECT_FALSE(N(1).CanDeclareWarOn(nullptr));
    SetFriendliness(N(1), N(4), 70);
    EXPECT_TRUE(N(1).CanDeclareWarOn(&N(4)));
}

// Nations 3 and 4 stand in the war sets of both 1 and 2. Nation 1, which only nation 2 fights, is
// not shared. The sets are filled in different orders, yet the result must come out as 3, 4.
TEST_F(NationRelationsTest, CommonEnemiesAreThoseAtWarWithBothInTheCampaignsOrder)
{
    SetIDs(N(1).m_setAtWar, {4, 3});
    SetIDs(N(2).m_setAtWar, {3, 4, 1});
    EXPECT_TRUE(N(1).SharesEnemyWith(&N(3), &N(2)));
    EXPECT_FALSE(N(1).SharesEnemyWith(&N(2), &N(2))) << "the other nation is no enemy of itself";
    EXPECT_FALSE(N(1).SharesEnemyWith(&N(1), &N(2)));
    EXPECT_FALSE(N(1).SharesEnemyWith(nullptr, &N(2)));
    CNationList common;
    N(1).CollectCommonEnemies(&N(2), common);
    EXPECT_EQ(IDs(common), (std::vector<int32_t>{3, 4}));
    CNationList none;
    // Nations 3 and 4 have empty war sets of their own. That 1 and 2 list them as enemies does not
    // count here, so no common enemy is found.
    N(3).CollectCommonEnemies(&N(4), none);
    EXPECT_EQ(none.GetCount(), 0);
}

// From May-to-May style dates two years apart come exactly 24 months. A limit of 2 years is 24
// months and still includes them; 1 year is 12 months and does not. Without a stored date the
// answer is false however long the limit.
TEST_F(NationRelationsTest, AMilitaryTreatyIsWithinYearsCountedInMonths)
{
    m_campaign.m_date = CDate(1548, 5, 1, 0, 0);
    N(1).m_mapMilitaryTreatyDates[2] = CDate(1546, 5, 1, 0, 0);
    EXPECT_TRUE(N(1).SignedMilitaryTreatyWithin(&N(2), 2)) << "24 months";
    EXPECT_FALSE(N(1).SignedMilitaryTreatyWithin(&N(2), 1));
    EXPECT_FALSE(N(1).SignedMilitaryTreatyWithin(&N(3), 100)) << "no date";
}

// The reset starts from unequal values, 90 and 10, and from a pair never set, and must leave 50 on
// both sides of each. The list change then takes 20 from nations 1 and 3 alone: 50 - 20 = 30,
// while nation 4 stays at 50.
TEST_F(NationRelationsTest, FriendlinessIsResetBothWaysAndChangedByAList)
{
    SetFriendliness(N(1), N(2), 90);
    SetFriendliness(N(3), N(2), 10);
    N(2).ResetFriendliness();
    for (int32_t nID : {1, 3, 4})
    {
        EXPECT_EQ(N(2).GetFriendliness(&N(nID)), 50);
        EXPECT_EQ(N(nID).GetFriendliness(&N(2)), 50);
    }
    CNationList list;
    list.Add(&N(1));
    list.Add(&N(3));
    // The change is made by nation 2 but read back from the listed nations, which shows that it
    // reaches their side of the pair too.
    N(2).AdjustFriendlinessOfList(list, -20, FRIEND_CAUSE_HOSTILE_ACT);
    EXPECT_EQ(N(1).GetFriendliness(&N(2)), 30);
    EXPECT_EQ(N(3).GetFriendliness(&N(2)), 30);
    EXPECT_EQ(N(4).GetFriendliness(&N(2)), 50);
}

// Bordering depends on the shortest move time being under 3600. Nearness is stricter: in these
// cases each of the nation's own castles has to lie from 7200 up to the limit away, both ends
// included.
TEST_F(NationRelationsTest, BorderAndNearnessFollowTheMoveTimesBetweenCastles)
{
    m_campaign.AddCastle(11, 1);
    m_campaign.AddCastle(12, 1);
    m_campaign.AddCastle(21, 2);
    m_campaign.AddCastle(31, 3);
    // Nation 4 has no castle.
    EXPECT_EQ(N(1).GetMinMoveTimeTo(&N(4)), INT_MAX);
    EXPECT_FALSE(N(1).IsBordering(&N(4)));
    // Nation 4 has no castle that could lie outside the range, so the condition holds even with a
    // limit of 0. Nearness therefore isn't symmetrical, as the next check shows.
    EXPECT_TRUE(N(4).IsNearButNotBordering(&N(1), 0)) << "a nation without castles";
    // Castles 11 and 12 do exist, and the time to a nation without castles is INT_MAX, one more
    // than this limit.
    EXPECT_FALSE(N(1).IsNearButNotBordering(&N(4), INT_MAX - 1));

    // The rows sit on the edges of the ranges. 3599 borders and 3600 does not; 7199 is too close
    // to be near, 7200 is near. With 9000 and 7300 a limit of 8000 fails because of castle 11,
    // although the shortest time is within it; a limit of 9000 admits both.
    struct SCase
    {
        int32_t nFirst, nSecond, nLimit;
        bool bBordering, bNear;
    };
    // Move times from castles 11 and 12 to castle 21.
    const SCase cases[] = {
        {3599, 20000, 30000, true, false}, {3600, 20000, 30000, false, false}, {7199, 9000, 30000, false, false},
        {9000, 7300, 8000, false, false},  {9000, 7300, 9000, false, true},    {7200, 7200, 7200, false, true},
    };
    // Both move times are set anew in each round, so no row depends on the one before it.
    for (const SCase& c : cases)
    {
        m_campaign.SetMoveTime(11, 21, c.nFirst);
        m_campaign.SetMoveTime(12, 21, c.nSecond);
        SCOPED_TRACE(testing::Message() << c.nFirst << " " << c.nSecond << " " << c.nLimit);
        EXPECT_EQ(N(1).GetMinMoveTimeTo(&N(2)), std::min(c.nFirst, c.nSecond));
        EXPECT_EQ(N(1).IsBordering(&N(2)), c.bBordering);
        EXPECT_EQ(N(1).IsNearButNotBordering(&N(2), c.nLimit), c.bNear);
    }
}

// Three distance rules are told apart here. Neighbours lie at 3600 or less, bordering nations
// under 3600, near ones from 7200 up to the given limit. The second argument is a mask of relation
// flags that filters what the distance lets through.
TEST_F(NationRelationsTest, NeighboursAreWithinTheBorderTimeAndSelectedByTheirRelationTowardTheNation)
{
    m_campaign.AddCastle(11, 1);
    m_campaign.AddCastle(21, 2);
    m_campaign.AddCastle(31, 3);
    m_campaign.AddCastle(41, 4);
    // Exactly at the border time: nation 2 is collected as a neighbour but not as a bordering
    // nation, while nation 4 at 3601 is neither.
    m_campaign.SetMoveTime(11, 21, 3600);
    m_campaign.SetMoveTime(11, 31, 3000);
    m_campaign.SetMoveTime(11, 41, 3601);
    m_campaign.SetMoveTime(11, 11, 0);
    // Nation 3 is at war with nation 1, but nation 1 has not noticed.
    N(3).m_setAtWar.insert(1);
    CNationList neighbours;
    N(1).CollectNeighbourNations(neighbours, 0x5f);
    EXPECT_EQ(IDs(neighbours), (std::vector<int32_t>{2, 3}));
    CNationList atWar;
    // The mask 1 selects nations at war. Nation 3 is found although nation 1's own war set is
    // empty, so the relation is read from the neighbour's side.
    N(1).CollectNeighbourNations(atWar, 1);
    EXPECT_EQ(IDs(atWar), (std::vector<int32_t>{3}));
    CNationList bordering;
    // This mask has the bit 0x20 that 0x5f lacks, and nation 1 itself is in the result.
    N(1).CollectBorderingNations(bordering, 0x7f);
    EXPECT_EQ(IDs(bordering), (std::vector<int32_t>{1, 3})) << "a nation borders itself at no distance";
    CNationList near;
    // At 8000 nation 4 moves into the range 7200..9000. Nations 2 and 3, at 3600 and 3000, are too
    // close for it.
    m_campaign.SetMoveTime(11, 41, 8000);
    N(1).CollectNearNations(near, 0x4e, 9000);
    EXPECT_EQ(IDs(near), (std::vector<int32_t>{4}));
}

// A threat needs more than twice the nation's strength, overwhelming needs more than three times,
// and both need a move time below the limit. Each limit is tried on the value itself and one step
// beyond: 200 and 201, 300 and 301, 2000 and 2500.
TEST_F(NationRelationsTest, ThreatsAndNationsToOverrunCompareStrengthsWithinTheLimit)
{
    m_campaign.AddCastle(11, 1);
    m_campaign.AddCastle(21, 2);
    m_campaign.AddCastle(31, 3);
    m_campaign.AddCastle(41, 4);
    m_campaign.SetMoveTime(11, 21, 2000);
    m_campaign.SetMoveTime(11, 31, 2000);
    m_campaign.SetMoveTime(11, 41, 2500);
    SetStrength(N(1), 100);
    SetStrength(N(2), 201);
    SetStrength(N(3), 200);
    SetStrength(N(4), 300);
    EXPECT_TRUE(N(1).IsThreatenedBy(&N(2), 2500));
    EXPECT_FALSE(N(1).IsThreatenedBy(&N(3), 2500)) << "twice the strength is no threat";
    EXPECT_FALSE(N(1).IsThreatenedBy(&N(4), 2500)) << "the limit itself is too far";
    EXPECT_FALSE(N(1).IsThreatenedBy(&N(2), 2000));
    EXPECT_FALSE(N(2).CanOverwhelm(&N(1), 2500)) << "201 is not three times 100";
    SetStrength(N(2), 301);
    EXPECT_TRUE(N(2).CanOverwhelm(&N(1), 2500));
    SetStrength(N(2), 300);
    EXPECT_FALSE(N(2).CanOverwhelm(&N(1), 2500));

    // Back to 201, which is a threat to 100 again. The limit of 3000 now takes in nation 4 at
    // 2500; nation 3 stays out with exactly twice the strength.
    SetStrength(N(2), 201);
    CNationList threats;
    m_campaign.m_nations.CollectThreats(threats, &N(1), 0x4e, 3000);
    EXPECT_EQ(IDs(threats), (std::vector<int32_t>{2, 4}));
    // The treaty leaves strength and distance as they were, so the relation mask alone drops
    // nation 4 from the second list.
    N(1).m_setMilitaryTreaties.insert(4);
    CNationList unallied;
    m_campaign.m_nations.CollectThreats(unallied, &N(1), 0x4e, 3000);
    EXPECT_EQ(IDs(unallied), (std::vector<int32_t>{2})) << "an ally is outside the mask";
    // 1000 is more than three times each rival: 603, 600 and 900. Only the distance keeps nation 4
    // out, and nation 1 cannot exceed three times its own strength although the mask is the widest
    // used here.
    SetStrength(N(1), 1000);
    CNationList prey;
    m_campaign.m_nations.CollectOverwhelmable(prey, &N(1), 0x7f, 2500);
    EXPECT_EQ(IDs(prey), (std::vector<int32_t>{2, 3})) << "nation 4 stands at the limit";
}

// The decision weighs a sum of reasons against a random draw of 1..100. Sums outside that range,
// 125 and -120, make the outcome certain, so the test can run over several seeds and expect the
// same answer each time.
TEST_F(NationRelationsTest, AWarOnTheTargetForAnAllyIsAlwaysJoinedAndAWarForAnEnemyNever)
{
    CNation& self = N(1);
    CNation& requester = N(2);
    CNation& target = N(3);
    // Two reasons to join at once: the target is already the nation's chosen enemy, and the
    // requester is its ally.
    self.m_Intelligence.m_nTargetEnemyID = 3;
    self.m_setMilitaryTreaties.insert(2);
    for (DWORD dwSeed = 1; dwSeed <= 20; ++dwSeed)
    {
        MATH_SeedRandomStream(0, dwSeed);
        int32_t nRefusal = 0;
        EXPECT_TRUE(self.DecideToJoinWar(&requester, &target, 0, &nRefusal)) << "125 against a draw of 1..100";
        EXPECT_EQ(nRefusal, 0);
    }

    // At war with the requester, allied with the target: -50 - 70.
    self.m_Intelligence.m_nTargetEnemyID = -1;
    SetIDs(self.m_setMilitaryTreaties, {3});
    SetIDs(self.m_setAtWar, {2});
    for (DWORD dwSeed = 1; dwSeed <= 5; ++dwSeed)
    {
        MATH_SeedRandomStream(0, dwSeed);
        // Set again in each round because a refusal costs 10 on both sides. Without this the
        // second round would start at 50 and the expected 50 would no longer fit.
        SetFriendliness(self, requester, 60);
        SetFriendliness(self, target, 60);
        int32_t nRefusal = 0;
        EXPECT_FALSE(self.DecideToJoinWar(&requester, &target, 0, &nRefusal));
        EXPECT_EQ(nRefusal, -10);
        EXPECT_EQ(self.GetFriendliness(&requester), 50);
        EXPECT_EQ(requester.GetFriendliness(&self), 50);
    }
    // A missing requester is refused, and the caller may also pass no place for the refusal value.
    EXPECT_FALSE(self.DecideToJoinWar(nullptr, &target, 0, nullptr));
}

// The breaker and its partner lose 50 in all, 25 for each side's broken treaty. Others hear of it
// only when the two had been on terms above 75, and an ally of the breaker is spared.
TEST_F(NationRelationsTest, AMilitaryTreatyBreakTellsTheUnalliedThirdNationsAboveSeventyFive)
{
    CNation& breaker = N(1);
    CNation& partner = N(2);
    N(3).m_setMilitaryTreaties.insert(1); // nation 3 stands by the breaker
    // The ruler needs a reign in his history for the break to be counted; the record names nation
    // 1 and starts before the campaign's date.
    auto pRuler = MakeAdult(501, 1);
    CHistoryRecord reign;
    reign.m_nNationID = 1;
    reign.m_dateStart = CDate(1540, 0, 1, 0, 0);
    pRuler->m_lstHistoryRefs.AddTail(&reign);
    breaker.m_pRuler = pRuler.get();

    struct SCase
    {
        int32_t nFriendliness;
        int32_t nThirdLoss;
    };
    // The losses in the table fit (friendliness - 50) / 5 in whole numbers: 26 / 5 and 29 / 5 give
    // 5, 50 / 5 gives 10. At 75 nobody is told, so the loss is 0.
    for (const SCase& c : {SCase{75, 0}, SCase{76, 5}, SCase{79, 5}, SCase{100, 10}})
    {
        SCOPED_TRACE(c.nFriendliness);
        // The break removes the treaty on both sides and its date, so each round has to sign it
        // again before breaking it.
        SetIDs(breaker.m_setMilitaryTreaties, {2});
        SetIDs(partner.m_setMilitaryTreaties, {1});
        breaker.m_mapMilitaryTreatyDates[2] = CDate(1547, 0, 1, 0, 0);
        SetFriendliness(breaker, partner, c.nFriendliness);
        SetFriendliness(breaker, N(3), 60);
        SetFriendliness(breaker, N(4), 60);
        // The reign record lives through all rounds and its count keeps growing, so the check
        // compares it with the count just before this break.
        const int32_t nBrokenBefore = reign.m_anReign[CHistoryRecord::REIGN_MILITARY_TREATIES_BROKEN];
        breaker.BreakMilitaryTreaty(&partner, 3, nullptr, true);
        EXPECT_EQ(breaker.GetFriendliness(&partner), c.nFriendliness - 50) << "once on each side";
        EXPECT_EQ(N(4).GetFriendliness(&breaker), 60 - c.nThirdLoss);
        EXPECT_EQ(N(3).GetFriendliness(&breaker), 60) << "an ally is not told";
        EXPECT_TRUE(breaker.m_setBrokenMilitaryTreaties.Contains(2));
        EXPECT_TRUE(partner.m_setBrokenMilitaryTreaties.Contains(1));
        EXPECT_FALSE(breaker.HasMilitaryTreatyWith(&partner));
        EXPECT_FALSE(partner.HasMilitaryTreatyWith(&breaker));
        EXPECT_EQ(breaker.m_mapMilitaryTreatyDates.count(2), 0U);
        EXPECT_TRUE(breaker.m_AIData.m_listRecentTreatyBreaks.Contains(2));
        EXPECT_TRUE(partner.m_AIData.m_listRecentTreatyBreaks.Contains(1));
        EXPECT_EQ(reign.m_anReign[CHistoryRecord::REIGN_MILITARY_TREATIES_BROKEN], nBrokenBefore + 1);
    }
    // The list holds the address of a local record. Since reign is declared after pRuler it is
    // destroyed first, so it must be taken off the list before the test ends.
    pRuler->m_lstHistoryRefs.Clear(false);

    // A treaty that does not exist breaks nothing.
    SetFriendliness(breaker, partner, 80);
    // The last round already removed the treaty, so this call finds none and the 80 stays. The
    // call with no partner after it only has to return.
    breaker.BreakMilitaryTreaty(&partner, 3, nullptr, true);
    EXPECT_EQ(breaker.GetFriendliness(&partner), 80);
    breaker.BreakMilitaryTreaty(nullptr, 3, nullptr, true);
}

// A political break costs the partner 15 and a trade break 10, once for each side that holds the
// treaty. Others are told above 80 for a political treaty and above 90 for a trade treaty.
TEST_F(NationRelationsTest, PoliticalAndTradeBreaksTellThirdNationsByTheirOwnScales)
{
    CNation& breaker = N(1);
    CNation& partner = N(2);
    N(3).m_setMilitaryTreaties.insert(1); // told all the same: only the military break spares allies
    // nThirdLoss is what each of nations 3 and 4 takes off its 60, nPartnerLoss what the partner
    // loses.
    struct SCase
    {
        bool bPolitical;
        int32_t nFriendliness;
        int32_t nThirdLoss;
        int32_t nPartnerLoss;
    };
    // The political losses grow by one for each ten points: 81 gives 1, 90 gives 2, 100 gives 3.
    // The rows 80 and 90 stand on the limits themselves, where nobody is told.
    const SCase cases[] = {{true, 80, 0, 15},  {true, 81, 1, 15},  {true, 90, 2, 15},
                           {true, 100, 3, 15}, {false, 90, 0, 10}, {false, 91, 1, 10}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bPolitical << " " << c.nFriendliness);
        SetFriendliness(breaker, partner, c.nFriendliness);
        SetFriendliness(breaker, N(3), 60);
        SetFriendliness(breaker, N(4), 60);
        // Only the breaker holds the treaty: the friendliness falls once.
        SetIDs((c.bPolitical ? breaker.m_setPoliticalTreaties : breaker.m_setTradeTreaties), {2});
        if (c.bPolitical)
            breaker.BreakPoliticalTreaty(&partner, nullptr, true);
        else
            breaker.BreakTradeTreaty(&partner, nullptr, true);
        EXPECT_EQ(breaker.GetFriendliness(&partner), c.nFriendliness - c.nPartnerLoss);
        EXPECT_EQ(N(3).GetFriendliness(&breaker), 60 - c.nThirdLoss);
        EXPECT_EQ(N(4).GetFriendliness(&breaker), 60 - c.nThirdLoss);
        EXPECT_TRUE(
            (c.bPolitical ? breaker.m_setBrokenPoliticalTreaties : breaker.m_setBrokenTradeTreaties).Contains(2));
        // The partner held no treaty, so nothing is recorded as broken on its side.
        EXPECT_FALSE(
            (c.bPolitical ? partner.m_setBrokenPoliticalTreaties : partner.m_setBrokenTradeTreaties).Contains(1));
        // The list of recent breaks, filled in the military test above, stays empty for these two
        // kinds.
        EXPECT_TRUE(breaker.m_AIData.m_listRecentTreatyBreaks.IsEmpty());
    }
    // Without notice nobody else hears of it.
    SetFriendliness(breaker, partner, 100);
    SetFriendliness(breaker, N(4), 60);
    SetIDs(breaker.m_setPoliticalTreaties, {2});
    // With notice a break at 100 would cost nation 4 three points, as in the table; the last
    // argument false keeps it at 60.
    breaker.BreakPoliticalTreaty(&partner, nullptr, false);
    EXPECT_EQ(N(4).GetFriendliness(&breaker), 60);
}

// Leaving has two meanings, by who calls it. The organiser ends the attack for its members and
// clears their aims; a member takes just itself off the lists and keeps its flags and target.
TEST_F(NationRelationsTest, AnOrganiserDissolvesItsJointAttackAndAMemberLeavesIt)
{
    // Puts nations 1, 2 and 3 into the same joint attack on nation 4, organised by nation 1. It
    // can be called again to restore that state, but it does not touch m_bComputerControlled, so
    // nation 3 stays the player's once that is set.
    auto start = [&]()
    {
        for (int32_t nID : {1, 2, 3})
        {
            N(nID).m_JointAttack.m_nOrganizerID = 1;
            N(nID).m_JointAttack.m_nTargetID = 4;
            N(nID).m_JointAttack.m_listMemberIDs.Clear();
            for (int32_t nMember : {2, 3, 9}) // 9 is no longer in the campaign
                N(nID).m_JointAttack.m_listMemberIDs.Add(nMember);
            N(nID).m_dwPolicyFlags = 0x80001;
            N(nID).m_nOffensiveTurns = 4;
            N(nID).m_Intelligence.m_nTargetEnemyID = 4;
        }
    };
    start();
    N(3).m_bComputerControlled = false;
    N(1).LeaveJointAttack(&N(1));
    // Of the flags 0x80001 the bit 0x80000 goes with the attack, and the unrelated bit 0x1 has to
    // survive.
    for (int32_t nID : {1, 2})
    {
        EXPECT_EQ(N(nID).m_JointAttack.m_nTargetID, -1);
        EXPECT_EQ(N(nID).m_dwPolicyFlags, 0x1u);
        EXPECT_EQ(N(nID).m_nOffensiveTurns, -1);
        EXPECT_EQ(N(nID).m_Intelligence.m_nTargetEnemyID, -1);
    }
    // The player's nation loses its member list like the others, although its flags stay
    // untouched.
    EXPECT_EQ(N(3).m_JointAttack.m_listMemberIDs.GetCount(), 0);
    EXPECT_EQ(N(3).m_dwPolicyFlags, 0x80001u) << "the player's nation keeps its own aims";

    start();
    // The remaining members' lists must lose nation 2 as well as the organiser's, since each
    // nation keeps its own copy.
    N(2).LeaveJointAttack(&N(1));
    EXPECT_FALSE(N(1).m_JointAttack.m_listMemberIDs.Contains(2));
    EXPECT_FALSE(N(3).m_JointAttack.m_listMemberIDs.Contains(2));
    EXPECT_EQ(N(2).m_JointAttack.m_nOrganizerID, -1);
    EXPECT_EQ(N(2).m_dwPolicyFlags, 0x80001u);
    EXPECT_EQ(N(2).m_Intelligence.m_nTargetEnemyID, 4);
    EXPECT_EQ(N(1).m_JointAttack.m_nTargetID, 4) << "the attack goes on without it";
    N(2).LeaveJointAttack(nullptr);

    // Attacked by the target itself, a member stays; attacked by another, it leaves and turns on it.
    start();
    N(2).LeaveJointAttackOnAttack(&N(4));
    EXPECT_EQ(N(2).m_JointAttack.m_nOrganizerID, 1);
    // The attacker is nation 3, a fellow member and not the target, so nation 2 quits and its
    // target changes from 4 to 3.
    N(2).LeaveJointAttackOnAttack(&N(3));
    EXPECT_EQ(N(2).m_JointAttack.m_nOrganizerID, -1);
    EXPECT_FALSE(N(1).m_JointAttack.m_listMemberIDs.Contains(2));
    EXPECT_EQ(N(2).m_Intelligence.m_nTargetEnemyID, 3);
}
} // namespace

namespace
{
// Nation 1 (capital 11) and its neighbour nation 2 (castle 21), at war, with an army of nation 2
// at the gates, nation 2 far stronger and its ruler far more popular: nation 1 gives itself up.
class NationSubmissionTest : public NationRelationsTest
{
protected:
    // The nations must exist first, hence the call to the base. The figures stand just inside
    // their limits, so that Change can undo one with a small step: distance 999 against 1000,
    // power 901 against 900, popularity 1000 against 999.
    void SetUp() override
    {
        NationRelationsTest::SetUp();
        m_campaign.AddCastle(11, 1, 0, 50).point = CPoint2i(0, 0);
        m_campaign.AddCastle(21, 2, 0, 50).point = CPoint2i(999, 0);
        N(1).m_nCapitalID = 11;
        SetIDs(N(1).m_setAtWar, {2});
        m_campaign.m_armiesNear.insert({2, 11});
        N(1).m_Intelligence.m_anStrength[CNationalIntelligence::STRENGTH_MILITARY_POWER][RELATION_SELF] = 100;
        N(2).m_Intelligence.m_anStrength[CNationalIntelligence::STRENGTH_MILITARY_POWER][RELATION_SELF] = 901;
        m_pRuler = MakeAdult(501, 1);
        m_pOtherRuler = MakeAdult(502, 2);
        m_pRuler->m_nPopularity = 100;
        m_pOtherRuler->m_nPopularity = 1000;
        N(1).m_pRuler = m_pRuler.get();
        N(2).m_pRuler = m_pOtherRuler.get();
    }

    // The months of five in a row in which nation 1 says yes.
    int32_t CountYesMonths()
    {
        // Five months in a row cover one full round of the monthly rule, so 1 means willing in its
        // turn and 0 means refused whatever the month.
        int32_t nYes = 0;
        for (int32_t nMonth = 0; nMonth < 5; ++nMonth)
        {
            m_campaign.m_date = CDate(1548, nMonth, 1, 0, 0);
            nYes += N(1).WantsToJoinNation(&N(2)) ? 1 : 0;
        }
        return nYes;
    }

    // The campaign's list is emptied before m_nations destroys the nations it points to. SetUp
    // then makes new nations, castles and rulers.
    void Rebuild()
    {
        m_campaign.m_castles.clear();
        m_campaign.m_armiesNear.clear();
        m_campaign.m_nations.Clear(false);
        m_nations.clear();
        SetUp();
    }

    // One condition of the hand-over undone.
    void Change(int32_t nCase)
    {
        int32_t& nOtherPower =
            N(2).m_Intelligence.m_anStrength[CNationalIntelligence::STRENGTH_MILITARY_POWER][RELATION_SELF];
        // The numbers follow the order of the names in EachConditionOfTheHandOverRefusesAlone, and
        // the last of them, 7, takes the default branch. A new case has to be added in both places
        // and in that test's loop count.
        switch (nCase)
        {
        case 0:
            N(1).m_setAtWar.clear();
            break;
        case 1:
            m_campaign.m_armiesNear.clear();
            break;
        case 2:
            m_campaign.m_castles[21].point = CPoint2i(1000, 0);
            break;
        case 3:
            N(1).m_nCapitalID = 99;
            break;
        case 4:
            nOtherPower = 900;
            break;
        case 5:
            m_pOtherRuler->m_nPopularity = 999;
            break;
        case 6:
            m_pRuler->GetMemory().m_lstEnemyIDs.Add(502);
            break;
        default:
            N(1).m_pRuler = nullptr;
            break;
        }
    }

    // These own the rulers, while the nations hold raw pointers to them. SetUp replaces the rulers
    // and points the new nations at them.
    std::unique_ptr<CPerson> m_pRuler;
    std::unique_ptr<CPerson> m_pOtherRuler;
};

// The month in which a nation agrees depends on the date and its ID, in steps of five. The test
// finds nation 1's month by trial, so it does not rely on which one it is.
TEST_F(NationSubmissionTest, ANationGivesItselfUpOnlyInOneMonthOfFiveByItsID)
{
    ASSERT_EQ(CountYesMonths(), 1);
    int32_t nMonthOfNation1 = -1;
    for (int32_t nMonth = 0; nMonth < 5; ++nMonth)
    {
        m_campaign.m_date = CDate(1548, nMonth, 1, 0, 0);
        if (N(1).WantsToJoinNation(&N(2)))
            nMonthOfNation1 = nMonth;
    }
    // Five years on the month comes round again; nation 6 answers in the same month as nation 1,
    // nation 7 in another.
    m_campaign.m_date = CDate(1553, nMonthOfNation1, 1, 0, 0);
    EXPECT_TRUE(N(1).WantsToJoinNation(&N(2)));
    for (int32_t nID : {6, 7})
    {
        // The object stays at index 0, so N(1) still finds it under its new ID. The capital's
        // owner changes along with it, or the nation would no longer hold its capital. 6 and 1
        // differ by five and share a month; 7 does not.
        N(1).m_nID = nID;
        m_campaign.m_castles[11].nNationID = nID;
        EXPECT_EQ(N(1).WantsToJoinNation(&N(2)), nID == 6) << nID;
    }
    EXPECT_FALSE(N(1).WantsToJoinNation(&N(1))) << "itself";
    EXPECT_FALSE(N(1).WantsToJoinNation(nullptr));
}

TEST_F(NationSubmissionTest, EachConditionOfTheHandOverRefusesAlone)
{
    const char* const cases[] = {
        "at peace without a treaty", "no army at the gates",       "the capital out of reach", "no capital",
        "power only nine times",     "popularity only nine times", "the other ruler an enemy", "no ruler of its own",
    };
    for (int32_t nCase = 0; nCase < 8; ++nCase)
    {
        SCOPED_TRACE(cases[nCase]);
        // Rebuilding before every change leaves one undone condition at a time, so a refusal can
        // be put down to that one alone.
        Rebuild();
        Change(nCase);
        EXPECT_EQ(CountYesMonths(), 0);
    }
}

// The nation is at peace, without an army at its gates, and the other ruler is unpopular, so the
// ordinary way is closed. What remains is the other nation's share of castles and of people; the
// turn of the month still applies.
TEST_F(NationSubmissionTest, ASmallNationGivesItselfUpToADominantOneWhateverElse)
{
    SetIDs(N(1).m_setAtWar, {});
    m_campaign.m_armiesNear.clear();
    m_pOtherRuler->m_nPopularity = 1;
    m_campaign.m_castles[11].nPopulation = 5;
    m_campaign.m_castles[21].nPopulation = 95;
    // Eighteen castles join castle 21, which makes 19 for nation 2 against the one of nation 1, or
    // 95 percent. A further castle for nation 3 lowers that to 19 of 21, about 90 percent, and the
    // answer turns to no.
    for (int32_t nID = 22; nID <= 39; ++nID)
        m_campaign.AddCastle(nID, 2);
    EXPECT_EQ(CountYesMonths(), 1) << "19 castles of 20 and 95 people of 100";
    m_campaign.AddCastle(40, 3);
    EXPECT_EQ(CountYesMonths(), 0) << "19 castles of 21";
    // A campaign without people has no share to dominate by.
    m_campaign.m_castles.erase(40);
    // With castle 40 gone the castles are back at 19 of 20, so the lack of people alone brings the
    // refusal.
    m_campaign.m_castles[11].nPopulation = 0;
    m_campaign.m_castles[21].nPopulation = 0;
    EXPECT_EQ(CountYesMonths(), 0);
}
} // namespace
