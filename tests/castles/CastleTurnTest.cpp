// The castles' turn step by edition, the philosophy shares and the sharing out of a capital's
// soldiers among its generals.
#include "castles/Castle.h"

#include "CastleFixtures.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class CastleTurnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_campaign.Nation(1).pRuler = m_pRuler.get();
        m_pCastle = MakeCastle(2);
        m_campaign.AddCastle(*m_pCastle, 1);
        m_campaign.m_moveCost = [](int32_t, const CPoint2i&) { return 1000; };
    }
    void TearDown() override { m_pCastle->m_PersonList.Clear(false); }

    CTestCastleCampaign m_campaign;
    std::unique_ptr<CPerson> m_pRuler = MakeCastlePerson(1, PERSON_JOB_RULER);
    std::unique_ptr<CCastle> m_pCastle;
};

TEST_F(CastleTurnTest, TurnStepsByEdition)
{
    m_pCastle->m_Resource.m_dBaseOutput0 = 10.0;
    m_pCastle->m_Resource.m_nCapacity0 = 1000;
    m_pCastle->m_Resource.m_nPopulation = 100000;
    m_pCastle->m_nOrder = 40;
    m_pCastle->m_dLocalTaxRate = 0.1;
    {
        CEditionScope cirn(EDITION_FLAG_CIRN);
        m_campaign.GetCastleList().ProcessTurn(-1, 1.0);
        EXPECT_EQ(m_pCastle->m_Resource.m_nSoldiers0, 10);
        EXPECT_EQ(m_campaign.Nation(1).nWealthChange, 48);
        EXPECT_EQ(m_pCastle->m_nOrder, 40); // no order step in this edition
        // A castle skipping turns only counts down; another nation's castle is left alone.
        m_pCastle->m_nSkipTurns = 2;
        m_campaign.GetCastleList().ProcessTurn(-1, 1.0);
        EXPECT_EQ(m_pCastle->m_nSkipTurns, 1);
        EXPECT_EQ(m_pCastle->m_Resource.m_nSoldiers0, 10);
        m_pCastle->m_nSkipTurns = 0;
        m_campaign.GetCastleList().ProcessTurn(3, 1.0);
        EXPECT_EQ(m_pCastle->m_Resource.m_nSoldiers0, 10);
    }
    {
        CEditionScope yarv(EDITION_FLAG_YARV);
        MATH_SeedRandomStream(0, 4);
        m_campaign.GetCastleList().ProcessTurn(1, 1.0);
        EXPECT_NE(m_pCastle->m_nOrder, 40);
        EXPECT_GT(m_pCastle->m_nUnrest, 0);
        EXPECT_NEAR(m_pCastle->m_adPhilosophyShares[0] + m_pCastle->m_adPhilosophyShares[1] +
                        m_pCastle->m_adPhilosophyShares[2],
                    1.0, 1e-12);
        EXPECT_GT(m_pCastle->m_Resource.m_nSoldiers0, 10);
    }
    {
        // Without a development a castle takes no part in this edition's turn.
        CEditionScope bexa(EDITION_FLAG_BEXA);
        const int32_t nBefore = m_pCastle->m_Resource.m_nSoldiers0;
        m_campaign.GetCastleList().ProcessTurn(-1, 1.0);
        EXPECT_EQ(m_pCastle->m_Resource.m_nSoldiers0, nBefore);
    }
}

TEST_F(CastleTurnTest, PhilosophySharesDriftTowardTheRulersAndStayNormalised)
{
    CEditionScope yarv(EDITION_FLAG_YARV);
    m_pRuler->m_nPhilosophy = 0;
    m_pCastle->m_nPhilosophy = 0;
    m_pCastle->m_adPhilosophyShares[0] = 0.4;
    m_pCastle->m_adPhilosophyShares[1] = 0.3;
    m_pCastle->m_adPhilosophyShares[2] = 0.3;
    MATH_SeedRandomStream(0, 9);
    double dPrevious = 0.4;
    for (int32_t i = 0; i < 20; ++i)
    {
        m_pCastle->UpdatePhilosophyShares();
        const double* ad = m_pCastle->m_adPhilosophyShares;
        EXPECT_NEAR(ad[0] + ad[1] + ad[2], 1.0, 1e-12);
        EXPECT_GT(ad[0], dPrevious) << i;
        dPrevious = ad[0];
    }
    // Without the nation of the second philosophy its share is held at its cap, 0.2 before the
    // division by the sum.
    EXPECT_EQ(m_pCastle->m_nPhilosophy, 0);
    m_pRuler->m_nPhilosophy = 2;
    m_pCastle->UpdatePhilosophyShares();
    EXPECT_EQ(m_pCastle->m_nPhilosophy, 2);
    // Shares that sum to 0 stay 0, never NaN.
    m_pCastle->m_adPhilosophyShares[0] = m_pCastle->m_adPhilosophyShares[1] = m_pCastle->m_adPhilosophyShares[2] = 0.0;
    m_pRuler->m_nPhilosophy = 7;
    m_campaign.Nation(2);
    m_pCastle->UpdatePhilosophyShares();
    for (double d : m_pCastle->m_adPhilosophyShares)
        EXPECT_FALSE(std::isnan(d));
}

TEST_F(CastleTurnTest, SoldiersSharedOutByMerit)
{
    CEditionScope bexa(EDITION_FLAG_BEXA);
    CCastleResource& block = m_pCastle->m_Resource;
    block.m_nSoldiers0 = -5;
    block.m_nSoldiers2 = -1;
    block.m_nSoldiers3 = 7;
    CPersonList empty;
    m_pCastle->DistributeSoldiersToGenerals(&empty);
    EXPECT_EQ(block.m_nSoldiers0, 0);
    EXPECT_EQ(block.m_nSoldiers2, 0);
    EXPECT_EQ(block.m_nSoldiers3, 7);

    auto pHigh = MakeCastlePerson(10);
    pHigh->m_nValue1 = 6000; // merit 2000 after the divisor 3
    auto pLow = MakeCastlePerson(11);
    pLow->m_nValue1 = 1500; // merit 500
    for (CPerson* p : {pHigh.get(), pLow.get()})
    {
        p->m_nTroops = p->m_nTroopsType2 = p->m_nTroopsType3 = 0;
        p->m_nLoyalty = 10;
        m_pCastle->m_PersonList.Add(p);
    }
    block.m_nSoldiers0 = 1000;
    block.m_nSoldiers2 = 50;
    block.m_nSoldiers3 = 30;
    m_pCastle->DistributeSoldiersToGenerals(nullptr);
    // Each general is filled to the full strength while soldiers last; nothing is lost or made.
    EXPECT_EQ(pHigh->m_nTroops, 80);
    EXPECT_EQ(pLow->m_nTroops, 80);
    EXPECT_EQ(block.m_nSoldiers0, 840);
    EXPECT_EQ(pHigh->m_nTroopsType2 + pLow->m_nTroopsType2 + block.m_nSoldiers2, 50);
    EXPECT_EQ(block.m_nSoldiers2, 0);
    EXPECT_EQ(pHigh->m_nTroopsType3 + pLow->m_nTroopsType3, 30);
    EXPECT_GE(pHigh->m_nTroopsType2, pLow->m_nTroopsType2);
    EXPECT_EQ(m_campaign.m_bravery[1], 2000);
}
} // namespace
