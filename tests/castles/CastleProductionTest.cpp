// A castle's production of soldiers and supplies, its tax, spoilage, wealth and income, and twelve
// months of a sample castle's economy.
#include "castles/Castle.h"

#include "CastleFixtures.h"
#include "foundation/MathHelpers.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class CastleProductionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_campaign.Nation(1).nCapitalID = 1;
        m_pCapital = MakeCastle(1, "Capital");
        m_campaign.AddCastle(*m_pCapital, 1);
        m_pCastle = MakeCastle(2, "Varnholt");
        m_campaign.AddCastle(*m_pCastle, 1);
    }
    void TearDown() override { m_pCastle->m_lstDevelopments.DeleteAll(false); }

    CTerritory& AddDevelopment(int32_t nType, int32_t nProgress)
    {
        m_developments.push_back(std::make_unique<CTerritory>());
        CTerritory& development = *m_developments.back();
        development.m_dwKindFlags = TERRITORY_KIND_DEVELOPMENT;
        development.m_nDevelopmentType = nType;
        development.m_nProgress = nProgress;
        m_pCastle->m_lstDevelopments.Add(&development);
        return development;
    }

    CTestCastleCampaign m_campaign;
    std::unique_ptr<CCastle> m_pCapital, m_pCastle;
    std::vector<std::unique_ptr<CTerritory>> m_developments;
};

TEST_F(CastleProductionTest, SpoilageLosesAHundredthTowardZero)
{
    const int32_t anCases[][2] = {{99, 99}, {250, 248}, {-150, -149}, {0, 0}, {100, 99}};
    for (const auto& c : anCases)
    {
        m_pCastle->m_Resource.m_nSupplies = c[0];
        m_pCastle->SpoilSupplies();
        EXPECT_EQ(m_pCastle->m_Resource.m_nSupplies, c[1]) << c[0];
    }
}

TEST_F(CastleProductionTest, Category4RateRecoversInTheEditionsThatHaveIt)
{
    const double adCases[][3] = {
        {0.5, 2.0, 0.535}, {1.02, 2.0, 2.0}, {0.0, 2.0, 0.1}, {0.01, 0.2, 0.025}, {3.0, 2.0, 3.0}};
    for (const auto& c : adCases)
    {
        CEditionScope yarv(EDITION_FLAG_YARV);
        m_pCastle->m_Resource.m_dBaseOutput3 = c[0];
        m_pCastle->m_Resource.m_dMultiplier3 = c[1];
        m_pCastle->ProduceResources();
        EXPECT_DOUBLE_EQ(m_pCastle->m_Resource.m_dBaseOutput3, c[2]) << c[0];
    }
    CEditionScope cirn(EDITION_FLAG_CIRN);
    m_pCastle->m_Resource.m_dBaseOutput3 = 0.5;
    m_pCastle->ProduceResources();
    EXPECT_EQ(m_pCastle->m_Resource.m_dBaseOutput3, 0.5);
}

TEST_F(CastleProductionTest, TreasuryAboveItsLimitBuysSupplies)
{
    CEditionScope yarv(EDITION_FLAG_YARV);
    m_pCastle->m_Resource.m_nSupplyCapacity = 1000;
    const int32_t anCases[][3] = {{30, 30, 100020}, {80, 51, 99999}, {0, 0, 100050}};
    for (const auto& c : anCases)
    {
        m_pCapital->m_Resource.m_nGold = 100050;
        m_pCastle->m_Resource.m_nSupplies = 1000 - c[0];
        m_pCastle->ProduceSupplies(1.0);
        EXPECT_EQ(m_pCastle->m_Resource.m_nSupplies, 1000 - c[0] + c[1]) << c[0];
        EXPECT_EQ(m_pCapital->m_Resource.m_nGold, c[2]) << c[0];
    }
}

TEST_F(CastleProductionTest, TaxOnTheWholeHarvestOnlyWhereTheEditionTaxes)
{
    m_pCastle->m_Resource.m_nSupplyCapacity = 1000;
    m_pCastle->m_Resource.m_dBaseSupplyOutput = 1000.0;
    {
        // The Yarv edition's output factor is 0.3: 300 produced while the stores are full.
        CEditionScope yarv(EDITION_FLAG_YARV);
        m_pCastle->m_Resource.m_nSupplies = 1000;
        m_pCastle->ProduceSupplies(1.0);
        EXPECT_EQ(m_pCastle->m_Resource.m_nSupplies, 1000);
        EXPECT_EQ(m_pCastle->m_Resource.m_nGold, 30);
        EXPECT_EQ(m_pCapital->m_Resource.m_nGold, 30);
        EXPECT_EQ(m_campaign.Nation(1).nTurnIncome, 30);
        EXPECT_EQ(m_pCastle->m_dLocalTaxRate, 0.1);
    }
    {
        CEditionScope cirn(EDITION_FLAG_CIRN);
        m_pCastle->m_Resource.m_nSupplies = 0;
        m_pCastle->ProduceSupplies(1.0);
        EXPECT_EQ(m_pCastle->m_Resource.m_nSupplies, 1000);
        EXPECT_EQ(m_pCastle->m_Resource.m_nGold, 30);
        m_pCastle->m_bInRevolt = true;
        m_pCastle->m_Resource.m_nSupplies = 0;
        m_pCastle->ProduceSupplies(1.0);
        EXPECT_EQ(m_pCastle->m_Resource.m_nSupplies, 0);
    }
}

TEST_F(CastleProductionTest, SoldiersOfADivisionTypeGoToItsCategory)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    m_pCastle->m_Resource.m_nCapacity0 = 10;
    for (int32_t nType = 0; nType <= 5; ++nType)
        m_pCastle->AddSoldiersOfDivType(nType, 40 + nType);
    // Type 0 goes in directly and no addition clamps, beyond the capacity or not.
    const CCastleResource& block = m_pCastle->m_Resource;
    EXPECT_EQ(block.m_nSoldiers0, 40);
    EXPECT_EQ(block.m_nSoldiers1, 41);
    EXPECT_EQ(block.m_nSoldiers2, 42);
    EXPECT_EQ(block.m_nSoldiers3, 43);
    EXPECT_EQ(block.m_nSoldiers4, 44);
    EXPECT_EQ(block.m_nSoldiers5, 0);
}

TEST_F(CastleProductionTest, WealthGrowsTheNationInOneEditionAndTheCastleInAnother)
{
    // No governor: a government factor of 0.15 x 0.5 + 0.15 x 0.1 + 0.7 x 0.1 x 0.5 = 0.125.
    m_pCastle->m_Resource.m_nPopulation = 100000;
    {
        CEditionScope cirn(EDITION_FLAG_CIRN);
        m_pCastle->UpdateWealth(1.0);
        EXPECT_EQ(m_campaign.Nation(1).nWealthChange, 12 * 4);
        EXPECT_EQ(m_pCastle->m_nWealth, 0);
        m_pCastle->m_nWealth = 4999990;
        m_pCastle->UpdateWealth(1.0);
        EXPECT_EQ(m_campaign.Nation(1).nWealthChange, 48 + 10);
        EXPECT_EQ(m_pCastle->m_nWealth, 5000000);
        // A population of a million divides the growth by 3; a research adds 200 before that.
        m_pCastle->m_nWealth = 0;
        m_pCastle->m_Resource.m_nPopulation = 1000000;
        AddDevelopment(12, 100);
        m_pCastle->UpdateWealth(1.0);
        EXPECT_EQ(m_campaign.Nation(1).nWealthChange, 58 + (200 + 125) * 4 / 3);
        m_pCastle->m_Resource.m_nPopulation = 0;
        m_pCastle->UpdateWealth(1.0);
        EXPECT_EQ(m_campaign.Nation(1).nWealthChange, 58 + 433 + 800);
    }
    {
        CEditionScope yarv(EDITION_FLAG_YARV);
        m_pCastle->m_nWealth = 100;
        m_pCastle->m_Resource.m_nPopulation = 100000;
        m_pCastle->UpdateWealth(1.0);
        EXPECT_EQ(m_pCastle->m_nWealth, 100 + 13);
        EXPECT_EQ(m_campaign.Nation(1).nWealthChange, 1291);
    }
}

TEST_F(CastleProductionTest, TaxIsTheIncomePerHeadOfThePopulationAtTheLocalRate)
{
    // Without a governor (c = 0.1) the government factor is 0.15 d + 0.015 + 0.07 d for the ruler's
    // political factor d, and a head brings 0.07 of it: 0.00875 for d = 0.5, 0.01645 for d = 1.
    // Of 123,456 heads (times the factor given) the whole gold pieces are taxed at 0.3.
    CEditionScope cirn(EDITION_FLAG_CIRN);
    m_pCastle->m_Resource.m_nPopulation = 123456;
    struct SCase
    {
        double dPolitical, dFactor, dPerHead;
        int32_t nTax;
    };
    const SCase cases[] = {{0.5, 1.0, 0.00875, 324},  // 1080.24 -> 1080, x 0.3 = 324
                           {1.0, 1.0, 0.01645, 609},  // 2030.85 -> 2030, x 0.3 = 609
                           {0.5, 0.5, 0.00875, 162}}; // 540.12 -> 540, x 0.3 = 162
    for (const SCase& c : cases)
    {
        m_campaign.Nation(1).dPoliticalFactor = c.dPolitical;
        EXPECT_EQ(m_pCastle->GetTaxIncome(false, c.dFactor), c.nTax) << c.dPolitical << " " << c.dFactor;
        EXPECT_NEAR(m_pCastle->m_Resource.m_dIncomePerHead, c.dPerHead, 1e-12) << c.dPolitical;
    }
}

TEST_F(CastleProductionTest, TaxAndTradeIncome)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    m_pCastle->m_Resource.m_nPopulation = 0;
    AddDevelopment(3, 100).m_nLevel = 40;
    EXPECT_EQ(m_pCastle->GetTaxIncome(false, 1.0), 12); // 40 x the tax rate 0.3
    m_campaign.Nation(1).nIncomeEstimate = 500;
    EXPECT_EQ(m_pCapital->GetTaxIncome(false, 1.0), 501);
    EXPECT_EQ(m_pCapital->GetTotalIncome(), 501 + 500);

    // A market castle of another nation trades only under a treaty.
    m_campaign.Nation(2);
    auto pOther = MakeCastle(3, "Other");
    m_campaign.AddCastle(*pOther, 2);
    CTerritory otherMarket;
    otherMarket.m_dwKindFlags = TERRITORY_KIND_DEVELOPMENT;
    otherMarket.m_nDevelopmentType = 3;
    otherMarket.m_nProgress = 100;
    pOther->m_lstDevelopments.Add(&otherMarket);
    m_pCastle->m_Resource.m_nPopulation = 200000;
    pOther->m_Resource.m_nPopulation = 300000;
    EXPECT_EQ(m_pCastle->GetTotalTradeIncome(), 0);
    m_campaign.m_TradeTreaties.insert({1, 2});
    const int32_t nTrade = m_pCastle->GetTotalTradeIncome();
    // The smaller of the two incomes per head times population, times the share limit 0.066: both
    // castles take 0.00875 a head (a ruler's political factor of 0.5, no governor), 1,750 for
    // 200,000 heads, 115.5 of it traded, rounded 116.
    EXPECT_EQ(nTrade, 116);
    EXPECT_GT(nTrade, 0);
    EXPECT_EQ(m_pCastle->GetTradeIncome(*m_pCastle), 0);

    // Route cost: two steps of cost 5, each times 60; through a castle at war, a million times more.
    m_campaign.m_Route = {CPoint2i(0, 0), CPoint2i(10, 0), CPoint2i(20, 0)};
    m_campaign.m_nStepCost = 5;
    EXPECT_EQ(m_pCastle->GetTradeRouteCost(*pOther), 600.0);
    m_campaign.m_nCastleAt = 3;
    EXPECT_EQ(m_pCastle->GetTradeRouteCost(*pOther), 600.0);
    m_campaign.m_Relations[{1, 2}] = 0;
    EXPECT_EQ(m_pCastle->GetTradeRouteCost(*pOther), 600000000.0);
    // A costly route lowers the share below its limit: 200 / 600000000 x 0.7.
    // 1,750 x 200 / 600000000 x 0.7 is far below a gold piece.
    EXPECT_EQ(m_pCastle->GetTradeIncome(*pOther), 0);
    pOther->m_lstDevelopments.DeleteAll(false);
}

// Twelve months of the sample castle Varnholt in the Cirn edition: each month the developments are
// updated, the wealth grows, soldiers and then supplies are produced.
TEST_F(CastleProductionTest, TwelveMonthsOfASampleCastle)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    CCastleResource& block = m_pCastle->m_Resource;
    block.m_dBaseOutput1 = 30.0;
    block.m_dBaseOutput0 = 50.0;
    block.m_dBaseOutput2 = 20.4;
    block.m_dBaseOutput4 = 40.0;
    block.m_dBaseSupplyOutput = 300.0;
    block.m_nCapacity1 = 1000;
    block.m_nCapacity0 = 2000;
    block.m_nCapacity2 = 300;
    block.m_nCapacity4 = 600;
    block.m_nSupplyCapacity = 2000;
    block.m_nSoldiers1 = 900;
    block.m_nSoldiers0 = 500;
    block.m_nSoldiers2 = 100;
    block.m_nSoldiers4 = 0;
    block.m_nSupplies = 1000;
    block.m_nPopulation = 210000;
    auto pGovernor = MakeCastlePerson(20, PERSON_JOB_GOVERNOR);
    pGovernor->m_nPoliticalSkill = 20;
    pGovernor->m_tblSkills.m_nSkillLightInfantry = 40;
    pGovernor->m_tblSkills.m_nSkillHeavyInfantry = 20;
    pGovernor->m_tblSkills.m_nSkillCavalry = 0;
    pGovernor->m_tblSkills.m_nSkillArcher = 10;
    m_campaign.Place(*pGovernor, m_pCastle.get(), 1);
    m_pCastle->SetGovernor(20);
    AddDevelopment(1, 100);
    AddDevelopment(9, 100);
    AddDevelopment(8, 100);
    CTerritory& market = AddDevelopment(3, 0);
    market.m_bUnderConstruction = true;
    market.m_nBuildMonths = 6;
    market.m_Date = CDate(1600, 0, 1, 0, 0);
    m_campaign.m_Date = CDate(1600, 4, 1, 0, 0);
    const auto runMonth = [&]
    {
        m_campaign.m_Date.IncrementMonth();
        m_pCastle->UpdateDevelopments();
        m_pCastle->UpdateWealth(1.0);
        m_pCastle->ProduceResources();
        m_pCastle->ProduceSupplies(1.0);
    };

    runMonth();
    // Category 0: 30 + 30 x (light infantry 40 / 40) + a blacksmith's 100 = 160, but room for 100.
    EXPECT_EQ(block.m_nSoldiers1, 1000);
    // Category 1: 50 + 50 x 20 / 40 = 75, and 200 for the barrack.
    EXPECT_EQ(block.m_nSoldiers0, 775);
    // Category 2: 20.4 rounds to 20; no cavalry skill, no stable.
    EXPECT_EQ(block.m_nSoldiers2, 120);
    // Category 3: 40 + 40 x 10 / 40.
    EXPECT_EQ(block.m_nSoldiers4, 50);
    EXPECT_EQ(block.m_nSoldiers3, 0);
    // Supplies: 300 + 300 x 20 / 40 + 200 for the farm.
    EXPECT_EQ(block.m_nSupplies, 1650);
    EXPECT_EQ(m_pCastle->m_dLocalTaxRate, 0.1);
    EXPECT_EQ(block.m_nGold, 0);
    // Wealth: government factor 0.15 x 0.5 + 0.15 x 0.28 + 0.7 x 0.28 x 0.5 = 0.215; 0.215 x 0.001 x
    // 210000 = 45.15, truncated, times 4; the nation gains it and the castle's wealth stays.
    EXPECT_EQ(m_campaign.Nation(1).nWealthChange, 180);
    EXPECT_EQ(m_pCastle->m_nWealth, 0);
    // The market was ordered five months ago: 5 x 100 / 6.
    EXPECT_EQ(market.m_nProgress, 83);
    EXPECT_TRUE(market.m_bUnderConstruction);

    runMonth();
    EXPECT_FALSE(market.m_bUnderConstruction);
    EXPECT_EQ(m_pCastle->GetResourceCapacity(5, true), 2500);
    EXPECT_EQ(block.m_nSupplies, 2300);
    EXPECT_EQ(block.m_nSoldiers0, 1050);
    for (int32_t nMonth = 3; nMonth <= 12; ++nMonth)
    {
        runMonth();
        for (int32_t nCategory = 0; nCategory <= 5; ++nCategory)
            EXPECT_LE(*m_pCastle->GetCategoryStock(nCategory), m_pCastle->GetResourceCapacity(nCategory, true))
                << nMonth << " " << nCategory;
    }
    EXPECT_EQ(block.m_nSoldiers1, 1000);
    EXPECT_EQ(block.m_nSoldiers0, 2000);
    EXPECT_EQ(block.m_nSoldiers2, 300);
    EXPECT_EQ(block.m_nSoldiers4, 600);
    EXPECT_EQ(block.m_nSupplies, 2500);
    EXPECT_EQ(m_campaign.Nation(1).nWealthChange, 12 * 180);
    EXPECT_EQ(block.m_anBuilt[3], 1);
    EXPECT_EQ(block.m_nMarketCount, 1);
}
} // namespace
