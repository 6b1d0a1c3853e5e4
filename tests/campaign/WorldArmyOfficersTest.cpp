// A world army's officers and commander, its strength and morale, its losses, recruits and fame.
#include "ArmyFixtures.h"

#include "campaign/WorldArmyList.h"
#include "persons/Person.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Checks how a world army gains, ranks and loses its officers, and how strength, morale, recruits,
// fame, territory and battle stars follow from them. Tests take persons from a CArmyWorld by id,
// type, troops and leadership, add them to armies and then read the public fields directly.
// Positions in an officer list count from 1 and the commander stands first, so loops over his
// subordinates begin at 2. Expected values are mostly worked out by hand from the troops and
// leadership given to each person.
class WorldArmyOfficersTest : public ::testing::Test
{
protected:
    CArmyWorld m_World;
};

TEST_F(WorldArmyOfficersTest, ANewCommanderLeadsTheListAndIsEveryOfficersSuperior)
{
    CWorldArmy* pArmy = m_World.NewArmy();
    for (int32_t nID : {1, 2, 3})
        pArmy->AddOfficer(m_World.Person(nID), false, false);
    EXPECT_EQ(1, pArmy->m_nCommanderID) << "the first officer of an army without commander commands";
    CPerson* pNew = m_World.Person(4);
    pArmy->AddOfficer(pNew, true, false);
    EXPECT_EQ(pNew, pArmy->m_Officers.GetAt(1));
    EXPECT_EQ(4, pArmy->m_nCommanderID);
    // The commander himself has no superior, which is stored as -1; the officers behind him carry
    // his id instead.
    EXPECT_EQ(-1, pNew->m_nCommanderID);
    for (int32_t n = 2; n <= 4; ++n)
        EXPECT_EQ(4, pArmy->m_Officers.GetAt(n)->m_nCommanderID);
    EXPECT_EQ(pArmy->m_nArmyID, pNew->m_nWorldArmyID);
    // Added again he is not counted twice.
    pArmy->AddOfficer(pNew, true, false);
    EXPECT_EQ(4, pArmy->m_Officers.GetCount());
}

TEST_F(WorldArmyOfficersTest, ChoosingLetsTheBestLeaderCommandAndKeepsTheOfficersInLeadershipOrder)
{
    CWorldArmy* pArmy = m_World.NewArmy();
    // The leaderships 30, 80 and 55 arrive unsorted, so the expected order 2, 3, 1 can come
    // neither from the ids nor from the order of joining.
    pArmy->AddOfficer(m_World.Person(1, 0, 40, 30), false, false);
    pArmy->AddOfficer(m_World.Person(2, 0, 40, 80), false, false);
    pArmy->AddOfficer(m_World.Person(3, 0, 40, 55), false, false);
    // With -1 no officer is named and leadership decides. Person 1, who commanded as the first to
    // join, has to give way to person 2 with 80.
    pArmy->ChooseCommander(-1);
    EXPECT_EQ(2, pArmy->m_nCommanderID);
    EXPECT_EQ(2, pArmy->m_Officers.GetAt(1)->m_nID);
    EXPECT_EQ(3, pArmy->m_Officers.GetAt(2)->m_nID);
    EXPECT_EQ(1, pArmy->m_Officers.GetAt(3)->m_nID);
    EXPECT_EQ(2, pArmy->m_Officers.GetAt(3)->m_nCommanderID);
    // A named officer commands and leads the list.
    pArmy->ChooseCommander(1);
    // Person 1 has the lowest leadership, 30, so his command can come only from being named. The
    // others must then point to him and no longer to person 2.
    EXPECT_EQ(1, pArmy->m_nCommanderID);
    EXPECT_EQ(1, pArmy->m_Officers.GetAt(1)->m_nID);
    EXPECT_EQ(1, pArmy->m_Officers.GetAt(2)->m_nCommanderID);
}

TEST_F(WorldArmyOfficersTest, MakingAnOfficerCommanderMovesHimFirstAndOnlyOfficersQualify)
{
    CWorldArmy* pArmy = m_World.NewArmy();
    // Indexed by person id, so slot 0 stays null and unused. Person 4 gets a slot but is never
    // added to the army, which makes him the stranger of the cases below.
    CPerson* apPersons[5] = {nullptr};
    for (int32_t nID : {1, 2, 3, 4})
        apPersons[nID] = m_World.Person(nID);
    for (int32_t nID : {1, 2, 3})
        pArmy->AddOfficer(apPersons[nID], false, false);
    // Who may be made commander: an officer, wherever he stands in the list; nobody else.
    struct SCase
    {
        int32_t nPersonID;
        bool bMade;
        int32_t nCommanderAfter;
    };
    // The rows run in order on one army, each starting from what the row before left. Person 3
    // comes from the end of the list, 1 takes over from him, 1 is confirmed although he already
    // commands, and the two refused rows must leave 1 in place.
    const SCase cases[] = {{3, true, 3}, {1, true, 1}, {1, true, 1}, {4, false, 1}, {-1, false, 1}};
    for (const SCase& c : cases)
    {
        // The id -1 stands for a null person and must not reach the array as an index.
        CPerson* pPerson = c.nPersonID == -1 ? nullptr : apPersons[c.nPersonID];
        EXPECT_EQ(c.bMade, pArmy->MakeCommander(pPerson)) << "person " << c.nPersonID;
        EXPECT_EQ(c.nCommanderAfter, pArmy->m_nCommanderID) << "person " << c.nPersonID;
        EXPECT_EQ(c.nCommanderAfter, pArmy->m_Officers.GetAt(1)->m_nID) << "the commander leads the list";
        EXPECT_EQ(3, pArmy->m_Officers.GetCount()) << "nobody joins or leaves";
        for (int32_t n = 2; n <= 3; ++n)
            EXPECT_EQ(c.nCommanderAfter, pArmy->m_Officers.GetAt(n)->m_nCommanderID);
    }
    EXPECT_EQ(-1, apPersons[4]->m_nWorldArmyID) << "a stranger made nothing stays outside the army";
}

TEST_F(WorldArmyOfficersTest, RemovingTheCommanderChoosesAnotherAndTheLastOfficerTakesTheArmyAlong)
{
    CWorldArmy* pArmy = m_World.NewArmy();
    // The id is copied now because the last removal takes the army out of the campaign's list, and
    // the look-up afterwards must not go through pArmy.
    const int32_t nArmyID = pArmy->m_nArmyID;
    CPerson* pFirst = m_World.Person(1, 0, 40, 90);
    CPerson* pSecond = m_World.Person(2, 0, 40, 20);
    pArmy->AddOfficer(pFirst, false, false);
    pArmy->AddOfficer(pSecond, false, false);
    // The result tells whether the army still has officers, not whether somebody was removed: it
    // is true for a stranger and for the first of two, and false once the last one leaves.
    EXPECT_TRUE(pArmy->RemoveOfficer(m_World.Person(3), true)) << "a stranger changes nothing";
    EXPECT_TRUE(pArmy->RemoveOfficer(pFirst, true));
    EXPECT_EQ(-1, pFirst->m_nWorldArmyID);
    // Person 2 takes over in spite of his leadership of 20, being the one officer left to choose.
    EXPECT_EQ(2, pArmy->m_nCommanderID);
    EXPECT_FALSE(pArmy->RemoveOfficer(pSecond, true));
    EXPECT_EQ(nullptr, m_World.m_Campaign.m_WorldArmyList.FindByID(nArmyID));
    EXPECT_EQ(-1, pSecond->m_nWorldArmyID);
}

TEST_F(WorldArmyOfficersTest, AnEmptiedArmyIsKeptWhenNotAskedToGo)
{
    CWorldArmy* pArmy = m_World.NewArmy();
    CPerson* pOfficer = m_World.Person(1);
    pArmy->AddOfficer(pOfficer, false, false);
    // The result is false here too, although the army stays. A caller who passes false therefore
    // learns that the army is empty, not that it is gone.
    EXPECT_FALSE(pArmy->RemoveOfficer(pOfficer, false));
    EXPECT_EQ(pArmy, m_World.m_Campaign.m_WorldArmyList.FindByID(pArmy->m_nArmyID));
    EXPECT_EQ(-1, pArmy->m_nCommanderID);
}

TEST_F(WorldArmyOfficersTest, MoraleDecaysTowardSeventyFiveByTheCommandersLeadership)
{
    struct SCase
    {
        int32_t nMorale;
        int32_t nLeadership; // -1: no commander
        int32_t nExpected;
    };
    // Leadership 100 costs one point, 55 costs ten and 5 costs twenty. Without a commander 90
    // drops straight to 75. Decay stops at 75 and does not lift lower morale, so 40 stays 40.
    for (const SCase& c : {SCase{76, 100, 75}, SCase{75, 100, 75}, SCase{100, 5, 80}, SCase{100, 55, 90},
                           SCase{90, -1, 75}, SCase{40, -1, 40}})
    {
        CWorldArmy* pArmy = m_World.NewArmy();
        // The army's id goes into the person's id because all cases share one world, and each
        // officer needs an id of his own.
        if (c.nLeadership != -1)
            pArmy->AddOfficer(m_World.Person(100 + pArmy->m_nArmyID, 0, 40, c.nLeadership), true, false);
        pArmy->m_nMorale = c.nMorale;
        pArmy->DecayMorale();
        EXPECT_EQ(c.nExpected, pArmy->GetMorale()) << c.nMorale << " " << c.nLeadership;
    }
    CWorldArmy* pArmy = m_World.NewArmy();
    // Adding 150 and then -250 overshoots both ends, so morale has to stop at 100 and at 0.
    pArmy->AddMorale(150);
    EXPECT_EQ(100, pArmy->GetMorale());
    pArmy->AddMorale(-250);
    EXPECT_EQ(0, pArmy->GetMorale());
}

TEST_F(WorldArmyOfficersTest, StrengthTakesMoraleAndLeaderFactors)
{
    CWorldArmy* pArmy = m_World.NewArmy();
    EXPECT_EQ(0, pArmy->GetStrength(true, true));
    EXPECT_EQ(0.0, pArmy->GetStrengthRatio()) << "no officers: no full strength to divide by";
    pArmy->AddOfficer(m_World.Person(1, 0, 80, 50), true, false);
    pArmy->AddOfficer(m_World.Person(2, 1, 60, 70), false, false);
    // The base strength is taken from the officer list and not written as a number, so the checks
    // below test the factors alone.
    const int32_t nBase = pArmy->m_Officers.GetTotalStrength();
    ASSERT_GT(nBase, 0);
    pArmy->m_nMorale = 60;
    EXPECT_EQ(nBase, pArmy->GetStrength(false, false));
    // Morale 60 gives a factor of 1.1 in single precision, a hair below it.
    const int32_t nWithMorale = pArmy->GetStrength(true, false);
    // The product is cut to a whole number, and single precision may land just under it. For a
    // base of 1000 both 1100 and 1099 would pass.
    EXPECT_LE(nWithMorale, static_cast<int32_t>(nBase * 1.1));
    EXPECT_GE(nWithMorale, static_cast<int32_t>(nBase * 1.1) - 1);
    EXPECT_EQ(pArmy->GetStrength(true, false), pArmy->GetStrength(true, true)) << "leadership 50 gives 1.0";
    // The type -1 counts soldiers of all types: 80 of type 0 and 60 of type 1.
    EXPECT_EQ(140, pArmy->GetSoldiers(-1));
    EXPECT_GT(pArmy->GetStrengthRatio(), 0.0);
}

TEST_F(WorldArmyOfficersTest, RecruitsFillDivisionsInRoundsOfTheStep)
{
    CWorldArmy* pArmy = m_World.NewArmy();
    CPerson* pA = m_World.Person(1, 0, 10);
    CPerson* pB = m_World.Person(2, 0, 10);
    CPerson* pOther = m_World.Person(3, 2, 10);
    for (CPerson* p : {pA, pB, pOther})
        pArmy->AddOfficer(p, false, false);
    // Full division 80, percent 50: step 40, each gets min(40, 100 / 2); the next step is 0.
    pArmy->AddRecruits(0, 100, 50);
    // Both go from 10 to 50. Of the 100 recruits 80 are placed, and the remaining 20 are not
    // handed out because the step has fallen to 0.
    EXPECT_EQ(50, pA->m_nTroops);
    EXPECT_EQ(50, pB->m_nTroops);
    // This officer is of type 2, so recruits of type 0 pass him by.
    EXPECT_EQ(10, pOther->m_nTroops);
    EXPECT_EQ(2, pArmy->m_nRecruitMarker);

    // Five recruits for eight officers: one each for the first five.
    CWorldArmy* pSecond = m_World.NewArmy();
    std::vector<CPerson*> officers;
    for (int32_t n = 0; n < 8; ++n)
    {
        officers.push_back(m_World.Person(10 + n, 0, 0));
        pSecond->AddOfficer(officers.back(), false, false);
    }
    // An even share of 5 among 8 rounds down to 0, yet the recruits must not be lost: the share is
    // at least one man while any are left.
    pSecond->AddRecruits(0, 5, 25);
    // Summing over all eight catches both errors: recruits that vanish, and one man each for
    // everybody, which would make 8.
    int32_t nGiven = 0;
    for (const CPerson* p : officers)
        nGiven += p->m_nTroops;
    EXPECT_EQ(5, nGiven);

    // An officer near a full division gets exactly a full division.
    CWorldArmy* pThird = m_World.NewArmy();
    CPerson* pNearFull = m_World.Person(30, 0, 70);
    pThird->AddOfficer(pNearFull, false, false);
    pThird->AddRecruits(0, 50, 25);
    // A quarter of 80 is a step of 20, which would take 70 to 90; the full division of 80 is the
    // ceiling.
    EXPECT_EQ(80, pNearFull->m_nTroops);
    // Without officers of the type nothing runs and no marker is set.
    CWorldArmy* pFourth = m_World.NewArmy();
    pFourth->AddRecruits(3, 50, 25);
    EXPECT_EQ(0, pFourth->m_nRecruitMarker);
}

TEST_F(WorldArmyOfficersTest, AWonEngagementGivesFameToOfficersRulerAndGovernor)
{
    CWorldArmy* pArmy = m_World.NewArmy();
    CPerson* pCommander = m_World.Person(1);
    CPerson* pOfficer = m_World.Person(2);
    CPerson* pRuler = m_World.Person(3);
    CPerson* pGovernor = m_World.Person(4);
    pArmy->AddOfficer(pCommander, true, false);
    pArmy->AddOfficer(pOfficer, false, false);
    // Neither the ruler nor the governor is an officer here. Fame reaches them through the army's
    // nation and its base castle, so both links have to be set before the engagement.
    m_World.m_Nation.m_pRuler = pRuler;
    m_World.m_pBase->m_pGovernor = pGovernor;
    // d = 2 x 1.0 -> max(6, 50) = 50; e = 5.
    pArmy->ApplyEngagementFame(100, 50, 1.0, true);
    // Everybody starts from 100: the commander gains d = 50, the other officer and the governor e
    // = 5 each, and the ruler a single point.
    EXPECT_EQ(150, pCommander->m_nPopularity);
    EXPECT_EQ(105, pOfficer->m_nPopularity);
    EXPECT_EQ(105, pGovernor->m_nPopularity);
    EXPECT_EQ(101, pRuler->m_nPopularity);
    // The second engagement runs with a base castle that has no governor, which the fame code has
    // to accept.
    m_World.m_pBase->m_pGovernor = nullptr;

    // Lost with a factor of 1.5 or less: the officers get nothing.
    pArmy->ApplyEngagementFame(50, 100, 1.0, false);
    EXPECT_EQ(150, pCommander->m_nPopularity);
}

TEST_F(WorldArmyOfficersTest, LossesShrinkFoodAndTroops)
{
    CWorldArmy* pArmy = m_World.NewArmy();
    CPerson* pOfficer = m_World.Person(1, 0, 80);
    pOfficer->m_nLuck = 100;
    pArmy->AddOfficer(pOfficer, true, false);
    pArmy->m_nSupplies = 101;
    EXPECT_TRUE(pArmy->TakeLosses(0.5, 0)) << "a living officer is a hit";
    // Half of 101 is 50.5, rounded up to 51. The cap of six turns' food is asked for after the
    // losses, since an army with fewer troops eats less and may carry less.
    EXPECT_EQ(std::min(51, 6 * pArmy->GetFoodConsumption(true)), pArmy->m_nSupplies);
    EXPECT_LE(pOfficer->m_nTroops, 80);
    EXPECT_TRUE(pOfficer->m_bAlive);
}
} // namespace

namespace
{
TEST(WorldArmyTerritoryTest, AnArmyFoundsATerritoryOfItsCapitalWhereItStands)
{
    CArmyWorld world;
    CWorldArmy* pArmy = world.NewArmy();
    pArmy->SetPosition(CPoint2i(250, 150));
    EXPECT_EQ(nullptr, pArmy->FoundTerritory(8)) << "the nation has no capital yet";
    // The capital is entered in the castle campaign's record of the nation. The same call that
    // gave null above succeeds once it is there.
    world.m_CastleCampaign.Nation(CArmyWorld::NATION_ID).nCapitalID = CArmyWorld::BASE_CASTLE_ID;
    CTerritory* pTerritory = pArmy->FoundTerritory(8);
    ASSERT_NE(nullptr, pTerritory);
    // Only the requested kind bit is compared, as the flag word may hold others beside it.
    EXPECT_EQ(8u, pTerritory->m_dwKindFlags & 8u);
    EXPECT_EQ(CArmyWorld::BASE_CASTLE_ID, pTerritory->m_nCastleID);
    EXPECT_EQ(CArmyWorld::NATION_ID, pTerritory->m_nNationID);
    EXPECT_EQ(CPoint2i(250, 150), pTerritory->m_ptCenter);
    // The look-up must return the very same object: the territory is entered in the castle's own
    // list of developments, not copied into it.
    EXPECT_EQ(pTerritory, world.m_pBase->m_lstDevelopments.FindByID(pTerritory->m_nTerritoryID));
}
} // namespace

namespace
{
TEST(WorldArmyRewardsTest, TheCommanderGetsHisStarsAndEveryOfficerCountsTheBattle)
{
    CArmyWorld world;
    CWorldArmy* pArmy = world.NewArmy();
    CPerson* pCommander = world.Person(1, 0, 80, 60);
    CPerson* pOfficer = world.Person(2, 2, 40, 40);
    pArmy->AddOfficer(pCommander, true, false);
    pArmy->AddOfficer(pOfficer, false, false);
    pCommander->m_nHonour = 50;
    // Stars and battle counts are compared with their values before the call, so the test does not
    // depend on what a new person starts with.
    const int32_t nStars = pCommander->GetRewardStars();
    const int32_t nWonBefore = pOfficer->GetReward().m_nBattlesA;
    // Granting stars draws random numbers. The fixed seed directly before the call makes the
    // outcome repeatable.
    MATH_SeedRandomStream(0, 2);
    pArmy->GrantBattleRewards(3, 0.0, 0, 0, true, false, 1.0);
    EXPECT_EQ(nStars + 1, pCommander->GetRewardStars()) << "an honourable commander takes one star";
    EXPECT_EQ(nWonBefore + 1, pOfficer->GetReward().m_nBattlesA);
    // Read again after the first grant, so that only the lost battle is counted here. A win raises
    // m_nBattlesA and a defeat m_nBattlesB.
    const int32_t nLostBefore = pCommander->GetReward().m_nBattlesB;
    pArmy->GrantBattleRewards(0, 0.0, 0, 0, false, false, 1.0);
    EXPECT_EQ(nLostBefore + 1, pCommander->GetReward().m_nBattlesB);
    EXPECT_EQ(nStars + 1, pCommander->GetRewardStars()) << "no stars, none given";
}
} // namespace

namespace
{
// Two armies of one side share the side's stars by their part of its strength.
TEST(WorldArmyRewardsTest, ASidesStarsAreSharedByEachArmysPartOfItsStrength)
{
    struct SCase
    {
        int32_t nLost;
        int32_t nTaken;
        int32_t nTroopsBig;
        int32_t nTroopsSmall;
        int32_t nStarsBig;
        int32_t nStarsSmall;
    };
    // 3 x 10000 - 2 x 10000 = 10000: two stars; three fifths of the strength earn trunc(1.2) = 1,
    // two fifths trunc(0.8) = 0; taking twice what it lost earns eight, 4 and 3. A side that lost more
    // than it took earns none.
    const SCase cases[] = {{10000, 10000, 60, 40, 1, 0}, {10000, 20000, 60, 40, 4, 3}, {20000, 10000, 60, 40, 0, 0}};
    for (const SCase& c : cases)
    {
        // A new world for each row lets stars and battle counts start from nothing, so they can be
        // compared as plain numbers.
        CArmyWorld world;
        CWorldArmy* pBig = world.NewArmy();
        CWorldArmy* pSmall = world.NewArmy();
        CPerson* pBigCommander = world.Person(1, 0, c.nTroopsBig, 60);
        CPerson* pSmallCommander = world.Person(2, 0, c.nTroopsSmall, 60);
        // Honour is kept low because a commander with honour 50 took one star of three in the test
        // above; with 10 the whole share arrives.
        pBigCommander->m_nHonour = 10;
        pSmallCommander->m_nHonour = 10;
        pBig->AddOfficer(pBigCommander, true, false);
        pSmall->AddOfficer(pSmallCommander, true, false);
        CWorldArmyList side;
        side.Add(pBig);
        side.Add(pSmall);
        MATH_SeedRandomStream(0, 2);
        side.DistributeBattleRewards(1.0, c.nLost, c.nTaken, true, false, 1.0);
        EXPECT_EQ(c.nStarsBig, pBigCommander->GetRewardStars()) << c.nLost << " lost, " << c.nTaken << " taken";
        EXPECT_EQ(c.nStarsSmall, pSmallCommander->GetRewardStars()) << c.nLost << " lost, " << c.nTaken << " taken";
        // The battle counts for both commanders, also for the one whose share was cut to no star
        // at all.
        EXPECT_EQ(1, pBigCommander->GetReward().m_nBattlesA);
        EXPECT_EQ(1, pSmallCommander->GetReward().m_nBattlesA);
    }
}

TEST(WorldArmyRewardsTest, ASideWithoutStrengthSharesNothingButCountsTheBattle)
{
    CArmyWorld world;
    CWorldArmy* pArmy = world.NewArmy();
    CPerson* pCommander = world.Person(1, 0, 40, 60);
    pCommander->m_nHonour = 10;
    pArmy->AddOfficer(pCommander, true, false);
    // Fallen in the fight, he adds nothing to the side's strength.
    pCommander->m_bAlive = false;
    ASSERT_EQ(0, pArmy->GetStrength(false, false));
    CWorldArmyList side;
    side.Add(pArmy);
    // With 50000 taken and none lost, a side with strength would earn stars. Here the total to
    // divide by is 0, so the sharing has to be skipped while the defeat is still counted.
    side.DistributeBattleRewards(1.0, 0, 50000, false, true, 1.0);
    EXPECT_EQ(0, pCommander->GetRewardStars());
    EXPECT_EQ(1, pCommander->GetReward().m_nBattlesB);
}
} // namespace
