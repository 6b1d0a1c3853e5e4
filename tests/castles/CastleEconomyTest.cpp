// Capacities, additions, output, development bonuses, fill ratios and developments of a castle.
#include "castles/Castle.h"

#include "CastleFixtures.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// The castle starts with known capacities and no stock set by the fixture. Developments come
// either from AddDevelopment, owned by the fixture, or from StartDevelopment, owned by the
// campaign.
class CastleEconomyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pCastle = MakeCastle(1);
        m_campaign.Nation(1);
        m_campaign.AddCastle(*m_pCastle, 1);
        // The member numbers do not follow the categories: category 0 reads m_nCapacity1, 1 reads
        // m_nCapacity0, 3 reads m_nCapacity4 and 4 reads m_nCapacity3. The values all differ, so a
        // mix-up shows in the expected number.
        CCastleResource& block = m_pCastle->m_Resource;
        block.m_nCapacity1 = 1000;
        block.m_nCapacity0 = 2000;
        block.m_nCapacity2 = 300;
        block.m_nCapacity4 = 400;
        block.m_nCapacity3 = 500;
        block.m_nSupplyCapacity = 3000;
    }
    // The list points at records owned by m_developments or by the campaign, so it must not delete
    // them.
    void TearDown() override { m_pCastle->m_lstDevelopments.DeleteAll(false); }

    // A development record of the castle, owned by the test.
    CTerritory& AddDevelopment(int32_t nType, int32_t nProgress, int32_t nSlot = -1)
    {
        // The record is linked straight into the castle's list. No supplies are paid and the
        // pending and built counters stay as they are, so tests that need those counters set them
        // by hand.
        m_developments.push_back(std::make_unique<CTerritory>());
        CTerritory& development = *m_developments.back();
        development.m_dwKindFlags = TERRITORY_KIND_DEVELOPMENT;
        development.m_nDevelopmentType = nType;
        development.m_nProgress = nProgress;
        development.m_nSubID = nSlot;
        m_pCastle->m_lstDevelopments.Add(&development);
        return development;
    }

    CTestCastleCampaign m_campaign;
    std::unique_ptr<CCastle> m_pCastle;
    std::vector<std::unique_ptr<CTerritory>> m_developments;
};

TEST_F(CastleEconomyTest, CapacityByCategoryAbilityAndEdition)
{
    AddDevelopment(8, 100);
    AddDevelopment(8, 100);
    AddDevelopment(8, 40); // unfinished: counts nowhere
    AddDevelopment(13, 100);
    AddDevelopment(3, 100);
    struct SCase
    {
        DWORD dwEdition;
        bool bStores;
        int32_t nCategory;
        bool bWithDevelopments;
        int32_t nExpected;
    };
    // Category -2 is the sum of categories 0 to 4: 1000 + 2200 + 300 + 400 + 0 = 3900. Category 4
    // is 0 under CIRN although the block holds 500, and YARV does use it. The stores ability adds
    // 100 to categories 0, 2, 3 and 4, 300 to category 1 and 1000 to category 5.
    const SCase cases[] = {
        {EDITION_FLAG_CIRN, false, 0, true, 1000},  {EDITION_FLAG_CIRN, false, 1, true, 2200},
        {EDITION_FLAG_CIRN, false, 1, false, 2000}, {EDITION_FLAG_CIRN, false, 2, true, 300},
        {EDITION_FLAG_CIRN, false, 3, true, 400},   {EDITION_FLAG_CIRN, false, 4, true, 0},
        {EDITION_FLAG_CIRN, false, 5, true, 3500},  {EDITION_FLAG_CIRN, false, 5, false, 3000},
        {EDITION_FLAG_CIRN, false, -2, true, 3900}, {EDITION_FLAG_CIRN, true, 0, true, 1100},
        {EDITION_FLAG_CIRN, true, 1, true, 2500},   {EDITION_FLAG_CIRN, true, 1, false, 2300},
        {EDITION_FLAG_CIRN, true, 4, true, 0},      {EDITION_FLAG_CIRN, true, 5, true, 4500},
        {EDITION_FLAG_CIRN, true, 5, false, 4000},  {EDITION_FLAG_CIRN, true, -2, true, 4500},
        {EDITION_FLAG_YARV, false, 4, true, 500},   {EDITION_FLAG_YARV, true, 4, false, 600},
        {EDITION_FLAG_YARV, true, -2, true, 5100},  {EDITION_FLAG_CIRN, false, 6, true, 0},
        {EDITION_FLAG_CIRN, false, -1, true, 0},
    };
    for (const SCase& c : cases)
    {
        // The scope ends with each pass, so one row's edition does not reach the next.
        CEditionScope edition(c.dwEdition);
        m_campaign.Nation(1).dwAbilities = c.bStores ? NATION_ABILITY_STORES : 0;
        EXPECT_EQ(m_pCastle->GetResourceCapacity(c.nCategory, c.bWithDevelopments), c.nExpected)
            << c.dwEdition << " " << c.bStores << " " << c.nCategory << " " << c.bWithDevelopments;
    }
}

TEST_F(CastleEconomyTest, AddingClampsOnlyWhenAsked)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    struct SCase
    {
        int32_t nStart, nAmount, nCategory;
        bool bClamp;
        int32_t nExpected;
    };
    // Clamping keeps the stock between 0 and the capacity. Category 4 has no capacity in this
    // edition, so a clamped 50 becomes 0 and an unclamped one stays. Without clamping a stock may
    // even go negative: 200 - 500 = -300.
    const SCase cases[] = {
        {200, -500, 5, true, 0},     {200, -500, 5, false, -300}, {200, 5000, 5, true, 3000},
        {200, 5000, 5, false, 5200}, {0, 50, 4, true, 0},         {0, 50, 4, false, 50},
        {100, 250, 2, true, 300},    {100, 150, 2, true, 250},    {100, 50, 7, true, 100},
    };
    for (const SCase& c : cases)
    {
        // Category 7 has no stock of its own, so the category 5 stock is watched instead to show
        // that the call changed nothing.
        int32_t* pStock = m_pCastle->GetCategoryStock(c.nCategory == 7 ? 5 : c.nCategory);
        *pStock = c.nStart;
        m_pCastle->AddResource(c.nAmount, c.nCategory, c.bClamp);
        EXPECT_EQ(*pStock, c.nExpected) << c.nStart << " " << c.nAmount << " " << c.nCategory;
    }
}

TEST_F(CastleEconomyTest, CapitalGainsAShareOfEveryOtherCastle)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    m_campaign.Nation(1).nCapitalID = 1;
    m_pCastle->m_Resource.m_dBaseSupplyOutput = 50.4;
    EXPECT_EQ(m_pCastle->GetOutput(5), 50);
    std::vector<std::unique_ptr<CCastle>> others;
    // Each further castle of the nation outputs 100 and passes on 100 x 0.05 + 1 = 6, so the
    // capital rises from 50 to 68. The other castles keep their full output.
    for (int32_t nID : {2, 3, 4})
    {
        others.push_back(MakeCastle(nID));
        others.back()->m_Resource.m_dBaseSupplyOutput = 100.0;
        m_campaign.AddCastle(*others.back(), 1);
    }
    EXPECT_EQ(others[0]->GetOutput(5), 100);
    EXPECT_EQ(m_pCastle->GetOutput(5), 50 + 3 * (5 + 1));
    // Each step is truncated: 30 x 0.05 + 1 adds 2, not 2.5.
    others[0]->m_Resource.m_dBaseSupplyOutput = 30.0;
    EXPECT_EQ(m_pCastle->GetOutput(5), 50 + 2 + 12);
    // A siege of the capital also takes away the shares from the other castles, not just its own
    // 50.
    m_pCastle->m_dwStateFlags = CASTLE_STATE_BESIEGED;
    EXPECT_EQ(m_pCastle->GetOutput(5), 0);
}

TEST_F(CastleEconomyTest, LeaderContributionAndDevelopmentBonus)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    m_pCastle->m_Resource.m_dBaseSupplyOutput = 100.0;
    // Without a governor the leader factor is 0, so nothing is produced here.
    EXPECT_EQ(m_pCastle->GetOutputWithGovernor(5), 0);
    auto pGovernor = MakeCastlePerson(11, PERSON_JOB_GOVERNOR);
    pGovernor->m_nPoliticalSkill = 20;
    m_campaign.Place(*pGovernor, m_pCastle.get(), 1);
    m_pCastle->SetGovernor(11);
    // Political skill 20 gives a factor of 20 / 40 = 0.5, hence 50. Once he is dead the factor is
    // 0.125, and 12.5 is truncated to 12.
    EXPECT_EQ(m_pCastle->GetOutputWithGovernor(5), 50);
    pGovernor->m_bAlive = false; // unavailable: a quarter of the factor
    EXPECT_EQ(m_pCastle->GetOutputWithGovernor(5), 12);

    AddDevelopment(9, 100);
    AddDevelopment(9, 100);
    AddDevelopment(1, 100);
    AddDevelopment(1, 50);
    for (int32_t i = 0; i < 3; ++i)
        AddDevelopment(4, 100);
    AddDevelopment(14, 100);
    AddDevelopment(8, 100);
    AddDevelopment(8, 100);
    const int32_t anExpected[6] = {200, 200, 150, 200, 200, 400};
    for (int32_t nCategory = 0; nCategory <= 5; ++nCategory)
        EXPECT_EQ(m_pCastle->GetDevelopmentBonus(nCategory), anExpected[nCategory]) << nCategory;
    // The stores ability lifts the category 5 bonus from 400 to 600 with the same buildings
    // standing.
    m_campaign.Nation(1).dwAbilities = NATION_ABILITY_STORES;
    EXPECT_EQ(m_pCastle->GetDevelopmentBonus(5), 600);
    EXPECT_EQ(m_pCastle->GetDevelopmentBonus(6), 0);
}

TEST_F(CastleEconomyTest, FillRatiosCountGeneralsRulerAndGovernor)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    m_pCastle->m_Resource.m_nSoldiers2 = 150;
    auto pGeneral = MakeCastlePerson(12);
    pGeneral->m_nUnitType = 2;
    pGeneral->m_nTroops = 30;
    m_pCastle->m_GeneralList.Add(pGeneral.get());
    auto pGovernor = MakeCastlePerson(11, PERSON_JOB_GOVERNOR);
    pGovernor->m_nUnitType = 2;
    pGovernor->m_nTroops = 15;
    m_campaign.Place(*pGovernor, m_pCastle.get(), 1);
    m_pCastle->SetGovernor(11);
    // The governor's 15 troops count in both results, 150 + 15 = 165. The last argument adds the
    // 30 of the general in the list, which makes 195.
    EXPECT_DOUBLE_EQ(m_pCastle->GetFillRatio(2, false, false), 165.0 / 300.0);
    EXPECT_DOUBLE_EQ(m_pCastle->GetFillRatio(2, false, true), 195.0 / 300.0);
    // No capacity (category 4 in this edition) and a bad category give 0, never a division by 0.
    m_pCastle->m_Resource.m_nSoldiers3 = 20;
    EXPECT_EQ(m_pCastle->GetFillRatio(4, true, true), 0.0);
    EXPECT_EQ(m_pCastle->GetFillRatio(9, true, true), 0.0);
    m_pCastle->m_Resource.m_nSupplies = 1500;
    m_campaign.m_nArmyCastleID = 1; // its armies carry 7 supplies
    EXPECT_DOUBLE_EQ(m_pCastle->GetFillRatio(5, false, true), 0.5);
    // The second argument adds what the castle's armies carry: 1500 + 7.
    EXPECT_DOUBLE_EQ(m_pCastle->GetFillRatio(5, true, true), 1507.0 / 3000.0);
    // The general is destroyed at the end of this test while the castle lives on until the fixture
    // goes, so the list has to let go of him first.
    m_pCastle->m_GeneralList.Clear(false);
}

TEST_F(CastleEconomyTest, ScoresFromCapacityWealthAndStrength)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    AddDevelopment(3, 100);
    EXPECT_EQ(m_pCastle->GetSupplyScore(), 35);
    m_pCastle->m_nWealth = 40;
    m_pCastle->m_Resource.m_nSoldiers0 = 100;
    m_pCastle->m_Resource.m_nSoldiers1 = 60;
    // Military power: 160 soldiers times the supply ratio 70 / 250 kept at least 0.5.
    EXPECT_EQ(m_pCastle->GetCastleScore(), 40 + 80 + 35);
}

TEST_F(CastleEconomyTest, DevelopmentIsOrderedBuiltAndRemoved)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    const CDate start(1600, 2, 1, 0, 0);
    m_pCastle->m_Resource.m_nSupplies = 2999;
    // An order that cannot be paid returns null and leaves the supplies alone. The exact price is
    // enough, as the next order shows.
    EXPECT_EQ(m_pCastle->StartDevelopment(1, start, 3000, 0), nullptr);
    EXPECT_EQ(m_pCastle->m_Resource.m_nSupplies, 2999);
    m_pCastle->m_Resource.m_nSupplies = 3000;
    CTerritory* pBarrack = m_pCastle->StartDevelopment(1, start, 3000, 0);
    ASSERT_NE(pBarrack, nullptr);
    EXPECT_EQ(m_pCastle->m_Resource.m_nSupplies, 0);
    EXPECT_TRUE(pBarrack->m_bUnderConstruction);
    EXPECT_EQ(pBarrack->m_nBuildMonths, 6);
    EXPECT_EQ(pBarrack->m_nAmount, 100);
    EXPECT_EQ(pBarrack->m_nCastleID, 1);
    EXPECT_EQ(pBarrack->m_ptCenter, m_pCastle->GetDevelopmentSlotPosition(0));
    EXPECT_EQ(m_pCastle->m_Resource.m_anPending[1], 1);
    EXPECT_EQ(m_pCastle->GetFreeDevelopmentSlot(), 1);
    // An unfinished type 1 building gives 0.0 here; the factor turns to 1.0 when it is finished.
    EXPECT_EQ(m_pCastle->GetDevelopmentFactor(12), 0.0);

    m_campaign.m_Date = start;
    for (int32_t i = 0; i < 4; ++i)
        m_campaign.m_Date.IncrementMonth();
    // Four of the six months make 66.67 percent, truncated to 66. The building counts as finished
    // only at 100.
    m_pCastle->UpdateDevelopments();
    EXPECT_EQ(pBarrack->m_nProgress, 66);
    EXPECT_TRUE(pBarrack->m_bUnderConstruction);
    EXPECT_EQ(m_pCastle->CountDevelopments(1, 100), 0);
    m_campaign.m_Date.IncrementMonth();
    m_campaign.m_Date.IncrementMonth();
    m_pCastle->UpdateDevelopments();
    EXPECT_EQ(pBarrack->m_nProgress, 100);
    EXPECT_FALSE(pBarrack->m_bUnderConstruction);
    EXPECT_EQ(m_pCastle->CountDevelopments(1, 100), 1);
    // Finishing moves the building from the pending counter to the built one, so it is not counted
    // twice.
    EXPECT_EQ(m_pCastle->m_Resource.m_anBuilt[1], 1);
    EXPECT_EQ(m_pCastle->m_Resource.m_anPending[1], 0);
    EXPECT_EQ(m_pCastle->GetDevelopmentFactor(12), 1.0);

    EXPECT_EQ(m_pCastle->RemoveDevelopment(5), 0);
    // The result is the number of buildings removed, 0 for an empty slot. The campaign frees the
    // record here, so pBarrack must not be used afterwards.
    EXPECT_EQ(m_pCastle->RemoveDevelopment(0), 1);
    EXPECT_TRUE(m_pCastle->HasNoDevelopments());
    EXPECT_EQ(m_pCastle->m_Resource.m_anBuilt[1], 0);
    EXPECT_TRUE(m_campaign.m_Territories.empty());
    // With no developments at all the factor is 1.0, not the 0.0 seen during construction.
    EXPECT_EQ(m_pCastle->GetDevelopmentFactor(12), 1.0);
}

TEST_F(CastleEconomyTest, LookupsFactorAndRestoration)
{
    CTerritory& market = AddDevelopment(3, 0, 2);
    market.m_nLevel = 7;
    market.m_nValue1 = 33;
    CTerritory& barrack = AddDevelopment(1, 0, 0);
    barrack.m_nLevel = 5;
    AddDevelopment(12, 100, 1).m_nLevel = 50; // type 12 is outside the summed types 0..9
    EXPECT_EQ(m_pCastle->FindDevelopment(1), &barrack);
    EXPECT_EQ(m_pCastle->FindDevelopment(6), nullptr);
    EXPECT_EQ(m_pCastle->GetDevelopmentLevel(3), 7);
    EXPECT_EQ(m_pCastle->GetDevelopmentValue(3), 33);
    EXPECT_EQ(m_pCastle->GetDevelopmentValue(6), 0);
    EXPECT_EQ(m_pCastle->GetTotalDevelopmentLevel(), 12);
    // Type -1 matches any type and progress 0 lets unfinished buildings in, so all three records
    // count.
    EXPECT_EQ(m_pCastle->CountDevelopments(-1, 0), 3);
    {
        CEditionScope cirn(EDITION_FLAG_CIRN);
        // Slots 0, 1 and 2 are taken, which makes 3 the first free one. Under YARV the castle has
        // none to offer and gets -1.
        EXPECT_EQ(m_pCastle->GetFreeDevelopmentSlot(), 3);
        EXPECT_EQ(m_pCastle->GetDevelopmentFactor(8), 0.0);
    }
    {
        CEditionScope yarv(EDITION_FLAG_YARV);
        EXPECT_EQ(m_pCastle->GetFreeDevelopmentSlot(), -1);
        // After the factor has been asked for, this value stands at its limit.
        // GetDevelopmentFactor can therefore write to the record although it reads like a plain
        // query.
        market.m_nValue2 = 900;
        EXPECT_EQ(m_pCastle->GetDevelopmentFactor(8), 1.0);
        EXPECT_EQ(market.m_nValue2, market.m_nValue2Limit);
    }
    m_pCastle->m_Resource.m_anBuilt[1] = 1;
    m_pCastle->m_Resource.m_anBuilt[3] = 1; // the market count stands for markets
    // The saved counters decide which buildings become complete. Type 1 goes to 100 at once, while
    // type 3 stays at 0 until m_nMarketCount is set, whatever m_anBuilt[3] says.
    m_pCastle->RestoreDevelopmentProgress();
    EXPECT_EQ(barrack.m_nProgress, 100);
    EXPECT_EQ(m_pCastle->GetDevelopmentProgress(3), 0);
    m_pCastle->m_Resource.m_nMarketCount = 1;
    m_pCastle->RestoreDevelopmentProgress();
    EXPECT_EQ(m_pCastle->GetDevelopmentProgress(3), 100);
}
} // namespace
