// The nations of a campaign measure their borders by the campaign's move-cost tables and reach
// each other through its nation list.
#include "CampaignFixture.h"

#include "nations/NationList.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace
{
// Three nations with a capital each (castles 101, 102, 103); nation 1 also holds castle 104.
class CampaignNationRelationsTest : public ::testing::Test
{
protected:
    // The order matters: the castles must be in the campaign before the city list is gathered, the
    // path map must be set up before the influence map that is given a pointer to it, and both
    // must be ready before SetCost, which turns a castle's position into a cell and writes the
    // cost there.
    void SetUp() override
    {
        AddFixtureNation(m_campaign, 1, "Aldmar", 0, 101, 10001);
        AddFixtureNation(m_campaign, 2, "Brenn", 1, 102, 10002);
        AddFixtureNation(m_campaign, 3, "Corvel", 2, 103, 10003);
        auto* pCastle = new CCastle();
        pCastle->m_nCastleID = 104;
        pCastle->m_nOwnerNationID = 1;
        pCastle->m_ptMapPosition = CPoint2i(3000, 3000);
        m_campaign.AddCastle(pCastle);
        m_campaign.SetOwnerPointers();
        m_campaign.ConvertLinkIDsToRealPointers();
        m_campaign.m_PathMapInfo.Init(6000, 4000, 60, 40, 1, 0, 0, nullptr, 0.0, 0.0);
        std::vector<SWrldCity> cities;
        for (const CCastle* pEach : m_campaign.GetCastleList())
            cities.push_back({pEach->m_nCastleID, pEach->GetMapPoint()});
        // A fatal failure in SetUp makes the test body be skipped, so no test runs on an influence
        // map without costs.
        ASSERT_TRUE(m_campaign.m_InfluenceMap.Init(&m_campaign.m_PathMapInfo, &m_campaign.m_NationList, cities));
        // Every castle far from every other, then the pairs the tests need.
        for (const CCastle* pFrom : m_campaign.GetCastleList())
            for (const CCastle* pTo : m_campaign.GetCastleList())
                SetCost(pFrom->m_nCastleID, pTo->m_nCastleID, pFrom == pTo ? 0 : 1000);
        // One unit of cost is 60 of move time, so 50 gives 3000, 130 gives 7800 and the 1000 above
        // gives 60000. The two directions are stored apart, hence a call for each.
        SetCost(101, 102, 50); // 3000 of move time: bordering
        SetCost(102, 101, 50);
        SetCost(101, 103, 130); // 7800: near but not bordering
        SetCost(103, 101, 130);
    }

    // A cost is kept per starting castle and target cell, not per pair of castles, so two castles
    // in one cell would share it. Castle nTo must exist, since its position is read unchecked.
    void SetCost(int32_t nFrom, int32_t nTo, uint16_t nCost)
    {
        const CPoint2i cell = m_campaign.m_PathMapInfo.WorldToCell(m_campaign.FindCastle(nTo)->GetMapPoint());
        m_campaign.m_InfluenceMap.SetMoveCost(nFrom, cell, nCost);
    }
    CNation& N(int32_t nID) { return *m_campaign.FindNation(nID); }
    static std::vector<int32_t> IDs(const CNationList& list)
    {
        std::vector<int32_t> ids;
        for (const CNation* pNation : list)
            ids.push_back(pNation->m_nID);
        return ids;
    }

    CCampaignData m_campaign;
};

TEST_F(CampaignNationRelationsTest, TheCampaignGivesTheCastlesOfANationAndTheMoveTimesBetweenCastles)
{
    CIntList ids;
    m_campaign.CollectCastleIDsOf(1, ids);
    EXPECT_EQ(std::vector<int32_t>(ids.begin(), ids.end()), (std::vector<int32_t>{101, 104}));
    EXPECT_EQ(m_campaign.GetMoveTimeBetweenCastles(101, 102), 3000);
    EXPECT_EQ(m_campaign.GetMoveTimeBetweenCastles(101, 103), 7800);
    // A castle the campaign does not know, at either end, gives the largest time rather than 0, so
    // it cannot pass for a near one.
    EXPECT_EQ(m_campaign.GetMoveTimeBetweenCastles(101, 999), INT_MAX);
    EXPECT_EQ(m_campaign.GetMoveTimeBetweenCastles(999, 101), INT_MAX);
    EXPECT_EQ(&m_campaign.GetNationList(), &m_campaign.m_NationList);
}

TEST_F(CampaignNationRelationsTest, TheCampaignFindsANationsNearestCastleAndItsArmiesAtAGate)
{
    const CPoint2i gate = m_campaign.FindCastle(102)->GetMapPoint();
    // Nation 1 holds 101 and 104; 101 is the nearer, at a cost of 50 against 1000. Nation 2 owns
    // the gate's castle itself, and nation 5 has no castle to offer.
    EXPECT_EQ(m_campaign.FindNearestCastleOf(1, gate), 101);
    EXPECT_EQ(m_campaign.FindNearestCastleOf(2, gate), 102);
    EXPECT_EQ(m_campaign.FindNearestCastleOf(5, gate), -1);
    EXPECT_EQ(m_campaign.GetTotalCastleCount(), 4);

    // An army of castle 102 (nation 2) at castle 101's gate: 0 move time from 101.
    CWorldArmy* pArmy = m_campaign.CreateWorldArmy(-1);
    pArmy->m_nBaseCastleID = 102;
    pArmy->m_ptPosition = m_campaign.FindCastle(101)->GetMapPoint();
    SetCost(101, 101, 0);
    EXPECT_TRUE(m_campaign.HasArmyNear(2, 101, 50));
    EXPECT_FALSE(m_campaign.HasArmyNear(2, 101, 0)) << "closer than the time, not at it";
    EXPECT_FALSE(m_campaign.HasArmyNear(1, 101, 50)) << "not nation 1's army";
    EXPECT_FALSE(m_campaign.HasArmyNear(2, 103, 50)) << "castle 103 is far";
    EXPECT_FALSE(m_campaign.HasArmyNear(2, 999, INT_MAX));
}

TEST_F(CampaignNationRelationsTest, NationsBorderAndNeighbourByTheCampaignsMoveCosts)
{
    // The least time over the castles of both nations counts: 101 to 102 takes 3000, while 104 to
    // 102 takes 60000.
    EXPECT_EQ(N(1).GetMinMoveTimeTo(&N(2)), 3000);
    EXPECT_TRUE(N(1).IsBordering(&N(2)));
    EXPECT_FALSE(N(1).IsBordering(&N(3)));
    EXPECT_TRUE(N(1).IsNearButNotBordering(&N(3), 8000));
    EXPECT_FALSE(N(1).IsNearButNotBordering(&N(3), 7000));
    EXPECT_FALSE(N(1).IsNearButNotBordering(&N(2), 100000));
    CNationList neighbours;
    N(1).CollectNeighbourNations(neighbours, 0x5f);
    EXPECT_EQ(IDs(neighbours), (std::vector<int32_t>{2}));
    CNationList near;
    // Corvel at 7800 lies under the limit of 8000; Brenn, nearer still, is left out because it
    // borders.
    N(1).CollectNearNations(near, 0x4e, 8000);
    EXPECT_EQ(IDs(near), (std::vector<int32_t>{3}));
}

TEST_F(CampaignNationRelationsTest, ABrokenTreatyAndSharedEnemiesReachEveryNationOfTheCampaign)
{
    N(1).m_setAtWar.insert(3);
    N(2).m_setAtWar.insert(3);
    CNationList common;
    N(1).CollectCommonEnemies(&N(2), common);
    EXPECT_EQ(IDs(common), (std::vector<int32_t>{3}));

    N(1).m_setMilitaryTreaties.insert(2);
    N(2).m_setMilitaryTreaties.insert(1);
    N(1).AdjustFriendliness(&N(2), 100, FRIEND_CAUSE_ALLIANCE);
    // From the 50 of a pair that holds no value yet.
    N(1).AdjustFriendliness(&N(3), 10, FRIEND_CAUSE_DRIFT);
    // From 50, adding 100 would make 150, but the level reads back as 100.
    ASSERT_EQ(N(1).GetFriendliness(&N(2)), 100);
    ASSERT_EQ(N(1).GetFriendliness(&N(3)), 60);
    N(1).BreakMilitaryTreaty(&N(2), 0, nullptr, true);
    // Corvel had no part in the treaty, yet its level with Aldmar drops from 60 to 50; Brenn's
    // drops from 100 to 50. Both were set from Aldmar's end and are read from the other, so a pair
    // shares one level.
    EXPECT_EQ(N(3).GetFriendliness(&N(1)), 50);
    EXPECT_EQ(N(2).GetFriendliness(&N(1)), 50);
    // The side that was left keeps the breaker's ID.
    EXPECT_TRUE(N(2).m_setBrokenMilitaryTreaties.Contains(1));

    N(3).ResetFriendliness();
    EXPECT_EQ(N(1).GetFriendliness(&N(3)), 50);
}
} // namespace
