// What a nation of a real campaign sees of the world armies: the armies near its lands, the armies of
// its castles hunting an army, the enemies that threaten a point and the defenders that would come,
// and the armies its turn start keeps in mind.
#include "CampaignFixture.h"

#include "nations/NationList.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Aldmar (1, capital 101 at 600,400), Brenn (2, capital 102 at 1200,800), Corvel (3, capital 103 at
// 1800,1200). Brenn is at war with Aldmar; Corvel is Aldmar's military ally.
class CampaignNationArmyQueriesTest : public ::testing::Test
{
protected:
    // The four armies stand on the line y = 400, so distances are differences of x. From Aldmar's
    // capital at x = 600 the mercenaries are 10 away, the guard 50, the raider 300 and Corvel's
    // host 600. The limits in the tests lie around these values, so moving an army changes their
    // outcomes.
    void SetUp() override
    {
        AddFixtureNation(m_campaign, 1, "Aldmar", 0, 101, 10001);
        AddFixtureNation(m_campaign, 2, "Brenn", 1, 102, 10002);
        AddFixtureNation(m_campaign, 3, "Corvel", 2, 103, 10003);
        m_pAldmarGuard = AddArmy(1, 101, CPoint2i(650, 400));
        m_pBrennRaider = AddArmy(2, 102, CPoint2i(900, 400));
        m_pCorvelHost = AddArmy(3, 103, CPoint2i(1200, 400));
        // The fixture makes no castle 999, and an army takes its nation from its base castle, so
        // this one serves nobody.
        m_pMercenaries = AddArmy(4, 999, CPoint2i(610, 400));
        m_campaign.SetOwnerPointers();
        m_campaign.ConvertLinkIDsToRealPointers();
        // Each relation is entered on both nations, since each keeps its own set. Corvel is left
        // out of the war with Brenn, which the defender test needs at its start.
        N(1).m_setAtWar.insert(2);
        N(2).m_setAtWar.insert(1);
        N(1).m_setMilitaryTreaties.insert(3);
        N(3).m_setMilitaryTreaties.insert(1);
    }

    CWorldArmy* AddArmy(int32_t nArmyID, int32_t nBaseCastleID, const CPoint2i& position)
    {
        CWorldArmy* pArmy = m_campaign.CreateWorldArmy(nArmyID);
        pArmy->m_nBaseCastleID = nBaseCastleID;
        pArmy->m_ptPosition = position;
        return pArmy;
    }
    CNation& N(int32_t nID) { return *m_campaign.FindNation(nID); }
    // The order of the list is kept, so comparing with a vector also checks the order of the
    // armies.
    static std::vector<int32_t> IDs(const CWorldArmyList& list)
    {
        std::vector<int32_t> ids;
        for (const CWorldArmy* pArmy : list)
            ids.push_back(pArmy->GetID());
        return ids;
    }
    static std::vector<int32_t> IDs(const CIntList& list) { return std::vector<int32_t>(list.begin(), list.end()); }

    CCampaignData m_campaign;
    CWorldArmy* m_pAldmarGuard = nullptr;
    CWorldArmy* m_pBrennRaider = nullptr;
    CWorldArmy* m_pCorvelHost = nullptr;
    CWorldArmy* m_pMercenaries = nullptr;
};
} // namespace

TEST_F(CampaignNationArmyQueriesTest, AnArmyIsNearByTheTestsAskedFor)
{
    // The raider stands 300 from Aldmar's capital and 250 from Aldmar's own army.
    struct SCase
    {
        int32_t nDistance;
        bool bNearCastles, bInTerritory, bNearArmies;
        bool bNear;
    };
    // Distances are strict limits: the raider at 300 from the capital is near for 301 but not for
    // 300, and at 250 from the guard it is near for 260 but not for 250. The last row asks for no
    // test at all, so even 1000 finds nothing near.
    const SCase cases[] = {
        {301, true, false, false, true},  {300, true, false, false, false},   {260, false, false, true, true},
        {250, false, false, true, false}, {1000, false, false, false, false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(N(1).IsArmyNear(m_pBrennRaider, c.nDistance, c.bNearCastles, c.bInTerritory, c.bNearArmies), c.bNear)
            << c.nDistance << " castles " << c.bNearCastles << " armies " << c.bNearArmies;
    EXPECT_FALSE(N(1).IsArmyNear(nullptr, 1000, true, true, true));
}

TEST_F(CampaignNationArmyQueriesTest, TheArmiesOfTheCastlesThatHuntAnArmyAreCounted)
{
    EXPECT_EQ(N(1).CountArmiesTargeting(m_pBrennRaider), 0);
    m_pAldmarGuard->m_nTargetArmyID = m_pBrennRaider->GetID();
    EXPECT_EQ(N(1).CountArmiesTargeting(m_pBrennRaider), 1);
    // Another nation's hunters are not this nation's.
    m_pCorvelHost->m_nTargetArmyID = m_pBrennRaider->GetID();
    EXPECT_EQ(N(1).CountArmiesTargeting(m_pBrennRaider), 1);
    EXPECT_EQ(N(3).CountArmiesTargeting(m_pBrennRaider), 1);
}

TEST_F(CampaignNationArmyQueriesTest, TheTroopsOfTheNationsArmiesAreSummed)
{
    CPerson* pOfficer = AddFixturePerson(m_campaign, 10010, 1, 101, PERSON_JOB_GENERAL);
    pOfficer->m_nTroops = 240;
    m_pAldmarGuard->AddOfficer(pOfficer, true, false);
    CPerson* pOther = AddFixturePerson(m_campaign, 10011, 2, 102, PERSON_JOB_GENERAL);
    pOther->m_nTroops = 90;
    m_pBrennRaider->AddOfficer(pOther, true, false);
    EXPECT_EQ(N(1).GetWorldArmyTroops(), 240);
    EXPECT_EQ(N(2).GetWorldArmyTroops(), 90);
    // Corvel does have an army, but no officer was put in it, and troops are summed from the
    // officers.
    EXPECT_EQ(N(3).GetWorldArmyTroops(), 0);
}

TEST_F(CampaignNationArmyQueriesTest, OnlyTheEnemiesOnTheSameGroundThreatenAPoint)
{
    const CPoint2i capital(600, 400);
    CWorldArmyList found;
    EXPECT_FALSE(N(1).CollectEnemyArmiesNear(capital, &found, false, 300)) << "the raider stands exactly 300 away";
    EXPECT_TRUE(N(1).CollectEnemyArmiesNear(capital, &found, false, 301));
    // The mercenaries at 10 and the guard at 50 lie well inside 301 too, so distance is not what
    // keeps them out.
    EXPECT_EQ(IDs(found), std::vector<int32_t>{2}) << "neither the ally's army nor an army of no nation";
    CWorldArmyList onWater;
    // The limit of 5000 covers all four armies; it is the flag for water that leaves the list
    // empty.
    EXPECT_FALSE(N(1).CollectEnemyArmiesNear(capital, &onWater, true, 5000));
    CWorldArmyList unlimited;
    EXPECT_FALSE(N(1).CollectEnemyArmiesNear(capital, &unlimited, false, -1)) << "no distance: only reach counts";
}

TEST_F(CampaignNationArmyQueriesTest, AnAllyDefendsOnlyWhenItFightsEveryAttacker)
{
    const CPoint2i capital(600, 400);
    CNationList attackers;
    attackers.Add(&N(2));
    CWorldArmyList defenders;
    EXPECT_TRUE(N(1).CollectDefendingArmies(capital, &defenders, false, &attackers, 500, -1));
    EXPECT_EQ(IDs(defenders), std::vector<int32_t>{1}) << "the ally is not at war with the attacker";

    N(3).m_setAtWar.insert(2);
    CWorldArmyList withAlly;
    // The guard at 50 falls within the first distance of 100. Corvel's host at 600 is beyond it
    // and comes in only through the second, 700.
    EXPECT_TRUE(N(1).CollectDefendingArmies(capital, &withAlly, false, &attackers, 100, 700));
    EXPECT_EQ(IDs(withAlly), (std::vector<int32_t>{1, 3})) << "the second distance brings the ally's army";
    CWorldArmyList tooFar;
    // Far from every army: none is within 40 nor a cell's step away.
    EXPECT_FALSE(N(1).CollectDefendingArmies(CPoint2i(600, 100), &tooFar, false, &attackers, 40, -1));
}

TEST_F(CampaignNationArmyQueriesTest, TheTurnStartSortsTheArmiesAndWeighsThoseNearTheCities)
{
    CNation& aldmar = N(1);
    aldmar.AI_DefineFrontLineAndInnerCities();
    ASSERT_EQ(aldmar.m_listFrontLineCastles.GetCount() + aldmar.m_listInnerCastles.GetCount(), 1);
    CPerson* pOfficer = AddFixturePerson(m_campaign, 10010, 2, 102, PERSON_JOB_GENERAL);
    pOfficer->m_nTroops = 500;
    // The officer is Brenn's, yet the army still counts as one of no nation below: its base castle
    // decides, not its officers.
    m_pMercenaries->AddOfficer(pOfficer, true, false);
    // Without some strength here the totals below could match as zero against zero.
    ASSERT_GT(m_pMercenaries->GetStrength(true, true), 0);

    aldmar.StartTurn();
    const CNationalIntelligence& known = aldmar.m_Intelligence;
    // Aldmar's own army 1 and army 4, which has no nation, appear here but in neither of the two
    // lists that follow.
    EXPECT_EQ(IDs(known.m_listAllArmies), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(IDs(known.m_listEnemyArmies), std::vector<int32_t>{2});
    EXPECT_EQ(IDs(known.m_listAlliedArmies), std::vector<int32_t>{3}) << "an army of no nation is neither";
    // Near the capital (within 500): the own guard, the raider and the mercenaries, whoever they
    // serve; the ally's army stands 600 away. Each other nation's level slot receives the total once.
    const int32_t nNear = m_pAldmarGuard->GetStrength(true, true) + m_pBrennRaider->GetStrength(true, true) +
                          m_pMercenaries->GetStrength(true, true);
    // One nation is at war with Aldmar and one is its military ally, so each of these two slots
    // holds the whole total once, whoever the armies in it belong to.
    EXPECT_EQ(known.GetStrength(CNationalIntelligence::STRENGTH_NEARBY_ARMIES, RELATION_AT_WAR), nNear);
    EXPECT_EQ(known.GetStrength(CNationalIntelligence::STRENGTH_NEARBY_ARMIES, RELATION_MILITARY_ALLY), nNear);
    // Aldmar does not hand itself the total, so the slot of its own level stays at 0.
    EXPECT_EQ(known.GetStrength(CNationalIntelligence::STRENGTH_NEARBY_ARMIES, RELATION_SELF), 0);
}
