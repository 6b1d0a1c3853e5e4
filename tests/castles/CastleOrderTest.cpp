// Public order, unrest and revolt, honour, training, payroll and problem flags of a castle.
#include "castles/Castle.h"

#include "CastleFixtures.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
class CastleOrderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_campaign.Nation(1).pRuler = m_pRuler.get();
        m_pRuler->m_nPopularity = 100;
        m_pCastle = MakeCastle(2);
        m_campaign.AddCastle(*m_pCastle, 1);
        m_pCastle->m_dLocalTaxRate = 0.1;
        // Only the neighbour (id 3) lies within reach of the castle.
        m_campaign.m_moveCost = [](int32_t nCastleID, const CPoint2i&) { return nCastleID == 3 ? 0 : 1000; };
    }

    CTestCastleCampaign m_campaign;
    std::unique_ptr<CPerson> m_pRuler = MakeCastlePerson(1, PERSON_JOB_RULER);
    std::unique_ptr<CCastle> m_pCastle;
};

// Without a governor, administration is 0.125 and government 0.0625 for a ruler's factor of 0.5.
TEST_F(CastleOrderTest, OrderFollowsTaxAndGovernmentByPopulation)
{
    CEditionScope yarv(EDITION_FLAG_YARV);
    struct SCase
    {
        int32_t nPopulation;
        double dNationalTax;
        int32_t nOld, nNew, nPopularity;
    };
    const SCase cases[] = {
        {10000, 0.0, 40, 55, 101},  // score 98.19: 30 + 25, above 50 and rising
        {10000, 0.45, 40, 45, 100}, // relief 0.6, score 59: 30 + 15, rising but not above 50
        {10000, 0.75, 40, 35, 99},  // relief 0.3 below a half: 30 x 1.3 x 0.5 = 19: 30 + 5
        {300000, 0.0, 40, 40, 100}, // a third of 1 + 0.1167 + 0.0625 = 39: no change
        {40000, 0.0, 0, 23, 100},   // 0.9 + 0.05 x 0.1875: 91 x 0.25 rounds to 23
    };
    for (const SCase& c : cases)
    {
        m_pRuler->m_nPopularity = 100;
        m_pCastle->m_Resource.m_nPopulation = c.nPopulation;
        m_campaign.Nation(1).dTaxRate = c.dNationalTax;
        m_pCastle->m_nOrder = c.nOld;
        m_pCastle->UpdateOrder();
        EXPECT_EQ(m_pCastle->m_nOrder, c.nNew) << c.nPopulation << " " << c.dNationalTax;
        EXPECT_EQ(m_pCastle->m_nOrderChange, c.nNew - c.nOld);
        EXPECT_EQ(m_pRuler->m_nPopularity, c.nPopularity) << c.nPopulation << " " << c.dNationalTax;
    }
    EXPECT_DOUBLE_EQ(m_pCastle->m_dAdministration, 0.125);
    EXPECT_DOUBLE_EQ(m_pCastle->m_dGovernment, 0.0625);
}

TEST_F(CastleOrderTest, UnrestGrowsWithDisorderAndIsSuppressedByStrength)
{
    CEditionScope yarv(EDITION_FLAG_YARV);
    struct SCase
    {
        int32_t nOrder;
        DWORD dwFlags;
        int32_t nPopulation, nStock, nUnrest, nExpected;
    };
    const SCase cases[] = {
        {100, 0, 1000000, 0, 0, 0},     // order 100 adds nothing
        {0, 0, 1000000, 0, 0, 14},      // 15, then 15 x 0.95 rounds to 14
        {0, 0x80000, 1000000, 0, 0, 8}, // 7.5 rounds to 8, 7.6 to 8
        {100, 0, 10000, 400, 50, 36},   // 48 x 100 - (100 x 2.25 rounded) x 5 = 3675 rebels
        {100, 0, 10000, 4000, 50, 0},   // more force than rebels
        {0, 0, 0, 0, 40, 0},            // no people, no rebels
    };
    for (const SCase& c : cases)
    {
        m_pCastle->m_nOrder = c.nOrder;
        m_pCastle->m_dwFlags = c.dwFlags;
        m_pCastle->m_Resource.m_nPopulation = c.nPopulation;
        m_pCastle->m_Resource.m_nSoldiers1 = c.nStock;
        m_pCastle->m_nUnrest = c.nUnrest;
        m_pCastle->m_bInRevolt = false;
        m_pCastle->UpdateUnrest();
        EXPECT_EQ(m_pCastle->m_nUnrest, c.nExpected) << c.nOrder << " " << c.nPopulation << " " << c.nStock;
        EXPECT_FALSE(m_pCastle->m_bInRevolt);
    }
    // A fifth of the unrest of the own side's castles nearby spreads: 10, then 9.5 rounds to 10.
    auto pNeighbour = MakeCastle(3);
    m_campaign.AddCastle(*pNeighbour, 1);
    pNeighbour->m_nUnrest = 50;
    pNeighbour->m_Resource.m_nPopulation = 1000;
    m_pCastle->m_nOrder = 100;
    m_pCastle->m_nUnrest = 0;
    m_pCastle->m_Resource.m_nPopulation = 1000000;
    m_pCastle->m_Resource.m_nSoldiers1 = 0;
    m_pCastle->UpdateUnrest();
    EXPECT_EQ(m_pCastle->m_nUnrest, 10);
}

TEST_F(CastleOrderTest, RevoltBreaksOutAndEndsByTheDraws)
{
    CEditionScope yarv(EDITION_FLAG_YARV);
    m_pCastle->m_Resource.m_nPopulation = 1000000;
    m_pCastle->m_nOrder = 100;
    int32_t nRevolts = 0;
    for (DWORD nSeed = 1; nSeed <= 60; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        const int32_t nDraw = MATH_RandomInRange(0, 20000, 0, __FILE__, __LINE__);
        MATH_SeedRandomStream(0, nSeed);
        m_pRuler->m_nPopularity = 100;
        m_pCastle->m_nUnrest = 63; // 63 x 0.95 rounds to 60
        m_pCastle->m_bInRevolt = false;
        m_pCastle->UpdateUnrest();
        EXPECT_EQ(m_pCastle->m_nUnrest, 60);
        EXPECT_EQ(m_pCastle->m_bInRevolt, nDraw <= 3600) << nSeed;
        EXPECT_EQ(m_pRuler->m_nPopularity, nDraw <= 3600 ? 97 : 100);
        nRevolts += m_pCastle->m_bInRevolt ? 1 : 0;
    }
    EXPECT_GT(nRevolts, 0);
    EXPECT_LT(nRevolts, 30);

    // In revolt with unrest 25 after the decay: the revolt ends when the draw of 1..50 exceeds 25.
    int32_t nEnded = 0;
    for (DWORD nSeed = 1; nSeed <= 40; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        MATH_RandomInRange(1, 26, 0, __FILE__, __LINE__);
        const int32_t nDraw = MATH_RandomInRange(1, 50, 0, __FILE__, __LINE__);
        MATH_SeedRandomStream(0, nSeed);
        m_pCastle->m_nUnrest = 26;
        m_pCastle->m_bInRevolt = true;
        m_pCastle->UpdateUnrest();
        EXPECT_EQ(m_pCastle->m_bInRevolt, nDraw <= 25) << nSeed;
        EXPECT_EQ(m_pCastle->m_nUnrest, nDraw > 25 ? 13 : 25) << nSeed;
        nEnded += m_pCastle->m_bInRevolt ? 0 : 1;
    }
    EXPECT_GT(nEnded, 0);
}

TEST_F(CastleOrderTest, ShareFactorByEdition)
{
    m_pCastle->m_adPhilosophyShares[0] = m_pCastle->m_adPhilosophyShares[1] = m_pCastle->m_adPhilosophyShares[2] = 0.0;
    for (const DWORD dwEdition : {EDITION_FLAG_CIRN, EDITION_FLAG_BEXA})
    {
        CEditionScope edition(dwEdition);
        EXPECT_EQ(m_pCastle->GetShareFactor(2), 1.0);
    }
    CEditionScope yarv(EDITION_FLAG_YARV);
    EXPECT_EQ(m_pCastle->GetShareFactor(2), 0.5);
    m_pCastle->m_adPhilosophyShares[1] = 0.2;
    EXPECT_EQ(m_pCastle->GetShareFactor(2), 1.0);
}

TEST_F(CastleOrderTest, HonourDriftsTowardTheGovernors)
{
    CEditionScope yarv(EDITION_FLAG_YARV);
    auto pGovernor = MakeCastlePerson(10, PERSON_JOB_GOVERNOR);
    pGovernor->m_nHonour = 80;
    m_campaign.Place(*pGovernor, m_pCastle.get(), 1);
    m_pCastle->SetGovernor(10);
    auto pGeneral = MakeCastlePerson(11);
    pGeneral->m_nHonour = 50;
    auto pOutside = MakeCastlePerson(12);
    pOutside->m_nHonour = 95; // outside 10..90: never examined
    for (CPerson* pPerson : {pGovernor.get(), pGeneral.get(), pOutside.get()})
        m_pCastle->m_PersonList.Add(pPerson);
    MATH_SeedRandomStream(0, 3);
    for (int32_t i = 0; i < 200; ++i)
        m_pCastle->DriftGeneralsHonour();
    // A = 30: about 30 of 500 turns move a general at honour 50.
    EXPECT_GT(pGeneral->m_nHonour, 52);
    EXPECT_LT(pGeneral->m_nHonour, 75);
    EXPECT_EQ(pGovernor->m_nHonour, 80);
    EXPECT_EQ(pOutside->m_nHonour, 95);
    m_pCastle->m_PersonList.Clear(false);
}

TEST_F(CastleOrderTest, PayrollUpkeepAndProblemFlags)
{
    CEditionScope yarv(EDITION_FLAG_YARV);
    auto pGeneral = MakeCastlePerson(11);
    pGeneral->m_nLoyalty = 50;
    auto pDead = MakeCastlePerson(12);
    pDead->m_bAlive = false;
    m_pCastle->m_PersonList.Add(pGeneral.get());
    m_pCastle->m_PersonList.Add(pDead.get());
    m_pCastle->m_dPayrollFactor = 1.5;
    const int32_t nExpected = MATH_Round(std::max(1, pGeneral->GetJobRank() / 40) * 1.5);
    EXPECT_EQ(m_pCastle->GetPayroll(), nExpected);
    pGeneral->m_nLoyalty = -1;
    EXPECT_EQ(m_pCastle->GetPayroll(), 0);
    EXPECT_EQ(m_pCastle->GetTotalUpkeep(), 0);
    EXPECT_EQ(m_pCastle->GetDevelopmentBuildCost(1), 0);

    // Without an adviser the flags pass unchanged; with one, no development level (a divisor of 0)
    // clears the development flag however poor the castle.
    EXPECT_EQ(m_pCastle->GetProblemFlags(nullptr, 0xFFFFu), 0xFFFFu);
    m_pCastle->m_Resource.m_nGold = 0;
    m_pCastle->m_Resource.m_nSupplies = 100;
    m_pCastle->m_nOrder = 40;
    const DWORD dwFlags = m_pCastle->GetProblemFlags(pGeneral.get(), 0x80);
    EXPECT_EQ(dwFlags & 0x80, 0u);
    EXPECT_EQ(dwFlags & 0x100, 0u);
    EXPECT_NE(dwFlags & 0x10, 0u); // 100 supplies for 250 soldiers
    EXPECT_NE(dwFlags & 0x20, 0u); // no soldiers against a reserve of 768
    EXPECT_NE(dwFlags & 0x400, 0u);
    m_pCastle->m_PersonList.Clear(false);
}

TEST_F(CastleOrderTest, TrainingRaisesPoliticalSkillUpToIntelligence)
{
    CEditionScope yarv(EDITION_FLAG_YARV);
    auto pRuler = m_pRuler.get();
    pRuler->m_nPopularity = 5000; // prestige 500 on a population of 100: training every turn
    m_campaign.Nation(1).nCapitalID = 2;
    m_pCastle->m_Resource.m_nPopulation = 100;
    auto pMinister = MakeCastlePerson(13, PERSON_JOB_PRIME_MINISTER);
    pMinister->m_nPoliticalSkill = 10;
    pMinister->m_nIntelligence = 12;
    m_pCastle->m_PersonList.Add(pMinister.get());
    MATH_SeedRandomStream(0, 5);
    for (int32_t i = 0; i < 3000; ++i)
        m_pCastle->TrainPersons();
    EXPECT_EQ(pMinister->m_nPoliticalSkill, 12);
    m_pCastle->m_Resource.m_nPopulation = 0;
    pRuler->m_nPopularity = 0;
    pMinister->m_nIntelligence = 99;
    for (int32_t i = 0; i < 300; ++i)
        m_pCastle->TrainPersons();
    EXPECT_EQ(pMinister->m_nPoliticalSkill, 12);
    m_pCastle->m_PersonList.Clear(false);
}
} // namespace
