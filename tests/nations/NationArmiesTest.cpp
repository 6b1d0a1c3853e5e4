// The nation's own armies: their orders by the person in charge and their distance from the capital,
// the raising at the capital, and the castles' deployment that ends the turn.
#include "NationFixtures.h"

#include <gtest/gtest.h>

namespace
{
// The low bits are the orders themselves; KEPT is a separate bit that makes the planning leave an
// army's orders as they are. The tests compare the whole word, so a leftover bit fails them too.
constexpr DWORD HOME_GUARD = 0x1;
constexpr DWORD REGIONAL = 0x2;
constexpr DWORD CAMPAIGN = 0x4;
constexpr DWORD KEPT = 0x10000;
constexpr int32_t CAPITAL_ID = 10;

class NationArmiesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pNation = MakeNation(1, &m_campaign);
        m_campaign.m_nations.Add(m_pNation.get());
        // The capital's point is the origin of the distances by which armies are ranked.
        m_campaign.AddCastle(CAPITAL_ID, 1).point = CPoint2i(100, 100);
        m_campaign.AddCastle(11, 1).point = CPoint2i(900, 900);
        m_pNation->m_nCapitalID = CAPITAL_ID;
        m_pRuler = MakeAdult(101, 1);
        m_pRuler->m_dwJob = PERSON_JOB_RULER;
        m_pRuler->m_nBaseCityID = CAPITAL_ID;
        // Clear-headed enough to give each army orders of its own; the test of the dull ruler
        // lowers this to 35.
        m_pRuler->m_nIntelligence = 80;
        m_pNation->m_pRuler = m_pRuler.get();
        m_campaign.m_castlePersons.Add(m_pRuler.get());
    }

    // An army of the nation at the point with the orders; its id in the nation's list.
    CWorldArmy& AddArmy(int32_t nArmyID, const CPoint2i& point, DWORD dwOrders)
    {
        // The campaign owns the army and the nation lists only its id. Adding the same id again
        // would destroy the former army and leave references to it dangling.
        CWorldArmy& army = *(m_campaign.m_armies[nArmyID] = std::make_unique<CWorldArmy>());
        army.m_nArmyID = nArmyID;
        army.m_ptPosition = point;
        army.m_dwUnitFlags = dwOrders;
        m_pNation->m_listArmies.Add(nArmyID);
        return army;
    }
    // The id must be that of an army added before, as the entry is dereferenced unchecked.
    DWORD Orders(int32_t nArmyID) { return m_campaign.m_armies[nArmyID]->m_dwUnitFlags; }

    CNationTestCampaign m_campaign;
    std::unique_ptr<CNation> m_pNation;
    std::unique_ptr<CPerson> m_pRuler;
};
} // namespace

TEST_F(NationArmiesTest, AClearHeadedRulerKeepsTheNearestArmiesHomeAndSendsTheRestOnCampaign)
{
    // Farthest first in the list: the orders follow the distance from the capital, not the list.
    AddArmy(1, CPoint2i(800, 800), CAMPAIGN);
    AddArmy(2, CPoint2i(110, 100), CAMPAIGN);
    // Seen from the capital at (100, 100), army 2 is 10 away, army 3 about 283 and army 1 about
    // 990, so they are served in the order 2, 3, 1.
    AddArmy(3, CPoint2i(300, 300), CAMPAIGN);
    m_pNation->AI_OrderNationArmies();
    EXPECT_EQ(Orders(2), HOME_GUARD);
    EXPECT_EQ(Orders(3), HOME_GUARD);
    EXPECT_EQ(Orders(1), REGIONAL) << "two home guards are wanted, then two regional armies";

    // A policy of few home guards and few regionals: one guard, the rest go on campaign.
    for (int32_t nArmyID : {1, 2, 3})
        m_campaign.m_armies[nArmyID]->m_dwUnitFlags = CAMPAIGN;
    // All three are back on campaign by now, so the home guard seen below comes from this policy
    // and not from the first run.
    m_pNation->m_dwPolicyFlags = 0x10 | 0x100;
    m_pNation->AI_OrderNationArmies();
    EXPECT_EQ(Orders(2), HOME_GUARD);
    EXPECT_EQ(Orders(3), CAMPAIGN);
    EXPECT_EQ(Orders(1), CAMPAIGN);
}

TEST_F(NationArmiesTest, ArmiesThatAlreadyGuardCountAgainstTheWantedGuards)
{
    AddArmy(1, CPoint2i(100, 100), HOME_GUARD | KEPT);
    AddArmy(2, CPoint2i(120, 100), HOME_GUARD | KEPT);
    // Only 30 from the capital, yet distance does not help it: two guards are wanted and two are
    // kept, which leaves no place at home.
    AddArmy(3, CPoint2i(130, 100), CAMPAIGN);
    m_pNation->AI_OrderNationArmies();
    EXPECT_EQ(Orders(3), REGIONAL) << "the two guards that keep their orders fill the home guard";
    EXPECT_EQ(Orders(1), HOME_GUARD | KEPT);
}

TEST_F(NationArmiesTest, ADullPersonInChargeGivesEveryArmyTheSameOrders)
{
    struct SCase
    {
        const char* pWhat;
        bool bAtWar;
        DWORD dwPolicy;
        DWORD dwExpected;
    };
    // The expected orders alternate between regional and campaign. The armies are not reset
    // between cases, so orders left over from the case before would show as a failure.
    const SCase cases[] = {
        {"at peace every army guards the region", false, 0, REGIONAL},
        {"at war every army goes on campaign", true, 0, CAMPAIGN},
        {"at war with a regional policy every army guards the region", true, 0x2000, REGIONAL},
    };
    AddArmy(1, CPoint2i(100, 100), HOME_GUARD);
    AddArmy(2, CPoint2i(800, 800), REGIONAL);
    AddArmy(3, CPoint2i(300, 300), CAMPAIGN | KEPT);
    // Below a clear head the distance no longer counts: army 1 at the capital and army 2 far away
    // must end with equal orders.
    m_pRuler->m_nIntelligence = 35;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        // The set outlives each case, so it is emptied before the case decides on war.
        m_pNation->m_setAtWar.clear();
        if (c.bAtWar)
            m_pNation->m_setAtWar.insert(2);
        m_pNation->m_dwPolicyFlags = c.dwPolicy;
        m_pNation->AI_OrderNationArmies();
        EXPECT_EQ(Orders(1), c.dwExpected);
        EXPECT_EQ(Orders(2), c.dwExpected);
        EXPECT_EQ(Orders(3), CAMPAIGN | KEPT) << "an army that keeps its orders keeps them";
    }
}

TEST_F(NationArmiesTest, WithoutACapitalNobodyIsInChargeAndEveryArmyGetsTheSameOrders)
{
    AddArmy(1, CPoint2i(100, 100), CAMPAIGN);
    AddArmy(2, CPoint2i(900, 900), CAMPAIGN);
    // The clear-headed ruler is still set, but without a capital his intelligence has no effect,
    // and the nation at peace falls back to regional orders for all.
    m_pNation->m_nCapitalID = -1;
    m_pNation->AI_OrderNationArmies();
    EXPECT_EQ(Orders(1), REGIONAL);
    EXPECT_EQ(Orders(2), REGIONAL);
}

TEST_F(NationArmiesTest, TheCapitalRaisesTheNationsArmiesUpToThree)
{
    // Raising at the capital does not depend on war, unlike AI_RaiseNationArmy: the nation is at
    // peace here.
    ASSERT_NE(m_pNation->RaiseCapitalArmy(0x6423, 700), nullptr);
    ASSERT_NE(m_pNation->RaiseCapitalArmy(0x6423, 700), nullptr);
    ASSERT_NE(m_pNation->RaiseCapitalArmy(0x6423, 700), nullptr);
    EXPECT_EQ(m_pNation->m_listArmies.GetCount(), 3);
    EXPECT_EQ(m_pNation->RaiseCapitalArmy(0x6423, 700), nullptr);
    EXPECT_EQ(m_campaign.m_nRaisedArmies, 3) << "a fourth is not even asked for";

    // With the list emptied, the limit of three cannot be the reason for the refusal below.
    m_pNation->m_listArmies = CIntList();
    m_pNation->m_nCapitalID = -1;
    EXPECT_EQ(m_pNation->RaiseCapitalArmy(0x6423, 700), nullptr) << "a nation without a capital raises nothing";
}

TEST_F(NationArmiesTest, ANationAtWarRaisesItsOwnArmyWhileItsOwnArmiesAreWeak)
{
    m_pNation->AI_RaiseNationArmy();
    EXPECT_EQ(m_campaign.m_nRaisedArmies, 0) << "at peace nobody raises";
    // War alone is not enough: the campaign's answer on the men is switched off first, then on, to
    // show that both conditions are needed.
    m_pNation->m_setAtWar.insert(2);
    m_campaign.m_bCanRaiseArmy = false;
    m_pNation->AI_RaiseNationArmy();
    EXPECT_EQ(m_campaign.m_nRaisedArmies, 0) << "the capital cannot spare the men";
    m_campaign.m_bCanRaiseArmy = true;
    m_pNation->AI_RaiseNationArmy();
    ASSERT_EQ(m_campaign.m_nRaisedArmies, 1);
    // The raised army's id is known only through the nation's list, so its strength is entered
    // under the first id there.
    m_campaign.m_armyStrengths[*m_pNation->m_listArmies.begin()] = 2500;
    m_pNation->AI_RaiseNationArmy();
    EXPECT_EQ(m_campaign.m_nRaisedArmies, 1) << "armies of 2500 are strong enough";
}

TEST_F(NationArmiesTest, TheDeploymentOrdersTheNationsArmiesThenEveryCastleSendsItsOwn)
{
    AddArmy(1, CPoint2i(800, 800), CAMPAIGN);
    m_pNation->AI_DeployArmies();
    // The lone army is about 990 from the capital and still becomes a home guard: distance ranks
    // the armies but does not bar one from guarding.
    EXPECT_EQ(Orders(1), HOME_GUARD);
    // The comparison is exact, so each castle of the nation deploys once, the capital first.
    EXPECT_EQ(m_campaign.m_deployedCastles, (std::vector<int32_t>{CAPITAL_ID, 11}));
}
