// The computer's decisions for a world army: retreat when morale fails, attack a castle at war,
// and the default routine's fall-back home.
#include "ArmyFixtures.h"

#include "foundation/RandStream.h"
#include "persons/Person.h"

#include <gtest/gtest.h>

namespace
{
// The fixture's own castle is the capital of nation 1, and nation 2 exists only as m_Enemy. A test
// builds an army with Army, adds war or castles as needed, calls one decision and then reads the
// army's target, which is where a decision leaves its result.
class WorldArmyDecisionsTest : public ::testing::Test
{
protected:
    WorldArmyDecisionsTest()
    {
        m_World.m_CastleCampaign.Nation(1).nCapitalID = CArmyWorld::BASE_CASTLE_ID;
        m_Enemy.m_nID = 2;
        // Every journey costs the same 5 units, wherever it leads. A test that needs a castle out
        // of reach replaces this function.
        m_World.m_CastleCampaign.m_moveCost = [](int32_t, const CPoint2i&) { return 5; };
    }

    // A land army standing away from its castle, led by a commander of aggressiveness 0.5.
    CWorldArmy* Army(int32_t nBoldness)
    {
        CWorldArmy* pArmy = m_World.NewArmy();
        CPerson* pCommander = m_World.Person(1, 0, 80, 50);
        pCommander->m_nBoldness = nBoldness;
        // Boldness and ambition always add up to 100, so Army(95) gives an ambition of 5.
        pCommander->m_nAmbition = 100 - nBoldness;
        pCommander->m_nCharisma = 50;
        pCommander->m_nLoyalty = 80;
        pArmy->AddOfficer(pCommander, true, false);
        pArmy->SetPosition(CPoint2i(300, 300));
        // The army starts with its own position as target, so any other target afterwards was set
        // by the decision under test.
        pArmy->m_ptTarget = pArmy->m_ptPosition;
        pArmy->m_nSupplies = 50;
        return pArmy;
    }

    void AtWar()
    {
        // A relation of 0 in both directions is what makes the castles of nation 2 enemy ones
        // here.
        m_World.m_CastleCampaign.m_Relations[{1, 2}] = 0;
        m_World.m_CastleCampaign.m_Relations[{2, 1}] = 0;
    }

    CArmyWorld m_World;
    CNation m_Enemy;
};

TEST_F(WorldArmyDecisionsTest, LowMoraleSendsAnArmyHomeEvenAtFullStrength)
{
    CWorldArmy* pArmy = Army(50);
    // The threshold of 25 in the message below rests on this value, so the test stops here if it
    // differs.
    ASSERT_FLOAT_EQ(0.5f, pArmy->GetCommander()->GetAggressiveness());
    pArmy->m_nMorale = 20;
    MATH_SeedRandomStream(0, 4);
    pArmy->AI_ChooseAction();
    EXPECT_EQ(m_World.m_pBase->m_ptMapPosition, pArmy->m_ptTarget) << "35 - 20 x 0.5 = 25 is above 20";
    EXPECT_EQ(CArmyWorld::BASE_CASTLE_ID, pArmy->m_nTargetCastleID);
}

TEST_F(WorldArmyDecisionsTest, NoEnemyAndNoCastleAtWarGiveNoAttack)
{
    CWorldArmy* pArmy = Army(50);
    CCastleList empty;
    EXPECT_FALSE(pArmy->ChooseAttackTarget(&empty, 900));
    EXPECT_FALSE(pArmy->ChooseAttackTarget(&m_World.m_ArmyCampaign.GetCastleList(), 900));
    EXPECT_EQ(CPoint2i(300, 300), pArmy->m_ptTarget);
}

TEST_F(WorldArmyDecisionsTest, ABoldCommanderMarchesOnTheNearestCastleAtWar)
{
    AtWar();
    CCastle* pEnemyCastle = m_World.AddCastle(20, CPoint2i(505, 305), &m_Enemy);
    CWorldArmy* pArmy = Army(95);
    EXPECT_TRUE(pArmy->ChooseAttackTarget(&m_World.m_ArmyCampaign.GetCastleList(), 900));
    EXPECT_EQ(pEnemyCastle->m_ptMapPosition, pArmy->m_ptTarget);
    EXPECT_EQ(20, pArmy->m_nTargetCastleID);
    // Beyond the time allowed nothing is chosen.
    m_World.m_CastleCampaign.m_moveCost = [](int32_t, const CPoint2i&) { return 100; };
    // Clears the castle chosen by the first call. The map target is still that castle, so only the
    // return value tells that nothing was chosen.
    pArmy->m_nTargetCastleID = -1;
    EXPECT_FALSE(pArmy->ChooseAttackTarget(&m_World.m_ArmyCampaign.GetCastleList(), 900));
}

TEST_F(WorldArmyDecisionsTest, TheWideRoleWithFewCastlesKeepsNoneAndGoesHome)
{
    CWorldArmy* pArmy = Army(50);
    pArmy->m_dwUnitFlags = 0x4000;
    // With the base these make four castles, and whole-number division by five gives 0. A fifth
    // castle would raise it to 1.
    for (int32_t nID : {11, 12, 13})
        m_World.AddCastle(nID, CPoint2i(100 * nID, 500), &m_World.m_Nation);
    pArmy->AI_ActDefault();
    EXPECT_EQ(m_World.m_pBase->m_ptMapPosition, pArmy->m_ptTarget) << "four castles / 5 = 0 are kept";
}

TEST_F(WorldArmyDecisionsTest, AWeakArmyRetreatsOnlyWhenWeakHungryOrDemoralised)
{
    CWorldArmy* pArmy = Army(50);
    pArmy->m_nMorale = 90;
    EXPECT_FALSE(pArmy->RetreatIfWeak()) << "at full strength, fed and in good heart";
    // Morale is still 90, so the lack of food is enough by itself to send the army home.
    pArmy->m_nSupplies = 0;
    EXPECT_TRUE(pArmy->RetreatIfWeak());
    EXPECT_EQ(m_World.m_pBase->m_ptMapPosition, pArmy->m_ptTarget);
}
} // namespace
