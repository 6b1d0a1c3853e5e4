// The national tax that a capital collects and the nation's view of its castles' allocation
// shares, on a nation of two castles of the fixture campaign.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "castles/CastleList.h"
#include "foundation/MathHelpers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace
{
// Builds a nation of two castles with known people and shares, then checks the nation's sums
// against values worked out by hand or from the castles' own yield. The castles hold the inputs
// (population, shares, local tax rate, gold), the nation holds the national rate and the capital's
// ID, and its methods read or change the castles it owns. Every test gets a fresh fixture and
// alters only the values it is about. Ownership is written as an ID, and SetOwnerPointers is run
// after each such change.
class NationSharesTest : public ::testing::Test
{
protected:
    NationSharesTest()
    {
        FillFixtureCampaign(m_data);
        auto* pCastle = new CCastle();
        pCastle->m_nCastleID = BRENN_SECOND_CASTLE;
        pCastle->m_nOwnerNationID = BRENN;
        m_data.AddCastle(pCastle);
        m_data.SetOwnerPointers();
        m_data.ConvertLinkIDsToRealPointers();
        m_pNation = m_data.FindNation(BRENN);
        m_pCapital = m_data.FindCastle(BRENN_KEEP);
        m_pSecond = m_data.FindCastle(BRENN_SECOND_CASTLE);
        SetCastle(*m_pCapital, 1000, {0.2, 0.3, 0.5});
        SetCastle(*m_pSecond, 3000, {0.6, 0.1, 0.3});
    }

    static void SetCastle(CCastle& castle, int32_t nPopulation, std::array<double, 3> shares)
    {
        castle.m_Resource.m_nPopulation = nPopulation;
        for (int32_t i = 0; i < 3; ++i)
            castle.m_adPhilosophyShares[i] = shares[i];
    }

    // What the castle's people yield to taxes at the factor, before any share is taken.
    static double Taxable(CCastle& castle, double dFactor)
    {
        // Uses the castle's own income per head, so the expected tax follows the castle's figures
        // instead of a fixed number. The product is cut to whole gold, not rounded, before any
        // rate is applied.
        return std::trunc(castle.RefreshIncomePerHead() * castle.GetPopulation() * dFactor);
    }

    CCampaignData m_data{6};
    // These pointers are borrowed from m_data, which must outlive them; nothing here deletes them.
    CNation* m_pNation = nullptr;
    CCastle* m_pCapital = nullptr;
    CCastle* m_pSecond = nullptr;
};

TEST_F(NationSharesTest, TheNationTakesItsRateOfEachCastleButNeverMoreThanTheCastleLeaves)
{
    m_pCapital->m_Resource.m_nPopulation = 400000;
    m_pSecond->m_Resource.m_nPopulation = 900000;
    const double a1 = Taxable(*m_pCapital, 1.0);
    const double a2 = Taxable(*m_pSecond, 1.0);
    // With a yield of 0 every expected tax below would be 0 too, and the cases would prove
    // nothing.
    ASSERT_GT(a1, 100.0) << "the castles must yield something to share";
    struct SCase
    {
        double dNational;
        double dLocal;
        const char* pWhat;
    };
    const SCase cases[] = {
        {0.15, 0.1, "the national rate alone"},
        {0.5, 0.6, "capped by what the castle leaves"},
        {0.05, 0.95, "capped near nothing"},
    };
    for (const SCase& c : cases)
    {
        m_pNation->m_dNationalTax = c.dNational;
        m_pCapital->m_dLocalTaxRate = c.dLocal;
        m_pSecond->m_dLocalTaxRate = c.dLocal;
        // The nation gets the smaller of its own rounded part and what the local tax leaves. For a
        // yield of 1000, rates 0.15 and 0.1 give min(150, 900) = 150, while 0.5 and 0.6 give
        // min(500, 400) = 400. Rounding is done per castle, so the parts are added only
        // afterwards.
        auto part = [&c](double a)
        { return std::min<int32_t>(MATH_Round(c.dNational * a), static_cast<int32_t>(a) - MATH_Round(a * c.dLocal)); };
        EXPECT_EQ(m_pNation->GetNationalTaxIncome(false, 1.0), part(a1) + part(a2)) << c.pWhat;
    }
    EXPECT_EQ(m_pNation->GetNationalTaxIncome(false, 0.0), 0) << "a factor of 0 yields nothing";
}

TEST_F(NationSharesTest, ANationWithoutCastlesOrPeopleCollectsNothing)
{
    m_pNation->m_dNationalTax = 0.5;
    m_pCapital->m_Resource.m_nPopulation = 0;
    m_pSecond->m_Resource.m_nPopulation = 0;
    EXPECT_EQ(m_pNation->GetNationalTaxIncome(false, 1.0), 0);
    EXPECT_EQ(m_data.FindNation(BRENN + 10), nullptr);
    m_pCapital->m_nOwnerNationID = 1;
    m_pSecond->m_nOwnerNationID = 1;
    m_data.SetOwnerPointers();
    EXPECT_EQ(m_pNation->GetNationalTaxIncome(false, 1.0), 0);
    // A valid index without people averages 0, unlike an index out of range, which gives -1.
    EXPECT_DOUBLE_EQ(m_pNation->GetAverageShare(0), 0.0) << "no people, no average";
    EXPECT_EQ(m_pNation->GetLargestShareIndex(), -1);
}

TEST_F(NationSharesTest, TheCapitalCollectsTheTaxIntoTheTreasuryAndANationWithoutOneNothing)
{
    m_pCapital->m_Resource.m_nPopulation = 400000;
    m_pNation->m_dNationalTax = 0.25;
    m_pCapital->m_Resource.m_nGold = 700;
    // Read before collecting, as the amount the treasury must grow by. It covers both castles,
    // though only the capital's gold may change.
    const int32_t nTax = m_pNation->GetNationalTaxIncome(false, 1.0);
    ASSERT_GT(nTax, 0);
    m_pNation->CollectNationalTax();
    EXPECT_EQ(m_pCapital->m_Resource.m_nGold, 700 + nTax);
    EXPECT_EQ(m_pSecond->m_Resource.m_nGold, 0);

    // Without a capital there is no treasury to pay into, so a second collection must leave the
    // first one's gold as it is.
    m_pNation->m_nCapitalID = -1;
    m_pNation->CollectNationalTax();
    EXPECT_EQ(m_pCapital->m_Resource.m_nGold, 700 + nTax);
}

TEST_F(NationSharesTest, TheAverageShareIsWeightedByPopulation)
{
    // The larger castle pulls the average: (200 + 1800) / 4000 = 0.5, where a plain mean of 0.2
    // and 0.6 would be 0.4. Shares 1 and 2 come to 0.15 and 0.35, so index 0 is the largest.
    EXPECT_DOUBLE_EQ(m_pNation->GetAverageShare(0), (0.2 * 1000 + 0.6 * 3000) / 4000);
    EXPECT_DOUBLE_EQ(m_pNation->GetAverageShare(1), (0.3 * 1000 + 0.1 * 3000) / 4000);
    EXPECT_DOUBLE_EQ(m_pNation->GetAverageShare(2), (0.5 * 1000 + 0.3 * 3000) / 4000);
    for (int32_t nIndex : {-1, 3, 4})
        EXPECT_DOUBLE_EQ(m_pNation->GetAverageShare(nIndex), -1.0) << nIndex;
    EXPECT_EQ(m_pNation->GetLargestShareIndex(), 0);
}

TEST_F(NationSharesTest, TheLargestShareKeepsTheLowerIndexOnATie)
{
    // Shares 1 and 2 tie at 0.4 in both castles, so the averages tie as well and the lower index
    // wins.
    SetCastle(*m_pCapital, 1000, {0.2, 0.4, 0.4});
    SetCastle(*m_pSecond, 1000, {0.2, 0.4, 0.4});
    EXPECT_EQ(m_pNation->GetLargestShareIndex(), 1);
    SetCastle(*m_pCapital, 1000, {0.0, 0.0, 0.0});
    SetCastle(*m_pSecond, 1000, {0.0, 0.0, 0.0});
    EXPECT_EQ(m_pNation->GetLargestShareIndex(), -1) << "no share above 0";
}

TEST_F(NationSharesTest, CastlesAreCollectedByAShareOfAtLeastTheMinimum)
{
    m_pSecond->m_adPhilosophyShares[1] = 1.0;
    struct SCase
    {
        int32_t nIndex;
        int32_t nMinimum;
        int32_t nCount;
    };
    // A minimum of 0 takes both castles, and a minimum of 1 only the one whose share 1 was set to
    // 1.0. The bad indexes 3 and -1 collect nothing even at a minimum of 0.
    const SCase cases[] = {{0, 0, 2}, {1, 1, 1}, {2, 1, 0}, {3, 0, 0}, {-1, 0, 0}};
    for (const SCase& c : cases)
    {
        CCastleList out;
        m_pNation->CollectCastlesByShare(&out, c.nIndex, c.nMinimum);
        EXPECT_EQ(out.GetCount(), c.nCount) << "share " << c.nIndex << " at least " << c.nMinimum;
    }
    CCastleList out;
    m_pNation->CollectCastlesByShare(&out, 1, 1);
    EXPECT_EQ(out.FindByID(BRENN_SECOND_CASTLE), m_pSecond);
    // A null list must be tolerated; the call only has to return.
    m_pNation->CollectCastlesByShare(nullptr, 0, 0);
}

TEST_F(NationSharesTest, TheFirstChoiceRaisesSharesOneAndTwoAndCostsTheRulerBySharesZero)
{
    CPerson* pRuler = m_pNation->GetRulerNoCheck();
    ASSERT_NE(pRuler, nullptr);
    pRuler->m_nPopularity = 500;
    m_pNation->ApplyShareDecision(true);
    // Share 1 of the capital grows elevenfold to all of it, and share 2 has nothing to grow from.
    EXPECT_DOUBLE_EQ(m_pCapital->m_adPhilosophyShares[1], 1.0);
    EXPECT_DOUBLE_EQ(m_pCapital->m_adPhilosophyShares[2], 0.0);
    // The second castle's share 1 grows to 1.1, kept at 1; then share 2 cannot grow from 0.
    EXPECT_DOUBLE_EQ(m_pSecond->m_adPhilosophyShares[1], 1.0);
    // When one share grows the others shrink to make room, so the sum stays 1 up to rounding
    // error.
    for (const CCastle* pCastle : {m_pCapital, m_pSecond})
        EXPECT_NEAR(pCastle->m_adPhilosophyShares[0] + pCastle->m_adPhilosophyShares[1] +
                        pCastle->m_adPhilosophyShares[2],
                    1.0, 1e-12);
    EXPECT_EQ(pRuler->m_nPopularity, 500) << "no share 0 is left to weigh against him";

    // With most of the people in share 0 the ruler pays five times what is left of it.
    SetCastle(*m_pCapital, 1000, {0.9, 0.02, 0.08});
    SetCastle(*m_pSecond, 3000, {0.9, 0.02, 0.08});
    m_pNation->ApplyShareDecision(true);
    // Share 1 grows from 0.02 to 0.22, which squeezes share 0 to about 0.716 and share 2 to about
    // 0.064. The expected 0.619 fits share 2 then trebling to about 0.191. Five times 0.619 is
    // about 3.1, hence the loss of 3 popularity.
    EXPECT_NEAR(m_pNation->GetAverageShare(0), 0.619, 0.001);
    EXPECT_EQ(pRuler->m_nPopularity, 497);
}

TEST_F(NationSharesTest, TheOtherChoiceCostsOutputAndShareTwoAndPleasesThePeople)
{
    CPerson* pRuler = m_pNation->GetRulerNoCheck();
    pRuler->m_nPopularity = 500;
    m_pCapital->m_Resource.m_dBaseOutput3 = 1000.0;
    m_pNation->ApplyShareDecision(false);
    EXPECT_DOUBLE_EQ(m_pCapital->m_Resource.m_dBaseOutput3, 980.0);
    EXPECT_DOUBLE_EQ(m_pCapital->m_adPhilosophyShares[2], 0.0) << "share 2 falls to nothing";
    EXPECT_EQ(pRuler->m_nPopularity, 502);

    // Without a ruler the castles still change and nobody's popularity does.
    m_pNation->m_pRuler = nullptr;
    m_pNation->ApplyShareDecision(false);
    // Each decision takes 2 percent of the current output, so the cuts compound: 1000, 980, 960.4.
    EXPECT_DOUBLE_EQ(m_pCapital->m_Resource.m_dBaseOutput3, 960.4);
    EXPECT_EQ(pRuler->m_nPopularity, 502);
}

// The round's economy ends with every capital collecting its nation's tax; in this edition the
// harvest pays none, so the treasury grows by the tax alone.
TEST_F(NationSharesTest, TheRoundsEconomyFillsTheTreasuryWithTheNationalTax)
{
    m_pCapital->m_Resource.m_nPopulation = 400000;
    m_pSecond->m_Resource.m_nPopulation = 900000;
    m_pNation->m_dNationalTax = 0.25;
    m_pCapital->m_Resource.m_nGold = 700;
    m_data.ProcessCastlesEconomy();
    // The tax is worked out after the round, so the sums agree only if the capital collected on
    // the castles as the round left them.
    const int32_t nTax = m_pNation->GetNationalTaxIncome(false, 1.0);
    ASSERT_GT(nTax, 0);
    EXPECT_EQ(m_pCapital->m_Resource.m_nGold, 700 + nTax);
}
} // namespace
