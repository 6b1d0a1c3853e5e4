// Strength, supplies, reserve and readiness of a castle, its best leader, and troops for generals.
#include "castles/Castle.h"

#include "CastleFixtures.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
class CastleMilitaryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_campaign.Nation(1).pRuler = m_pRuler.get();
        m_pCastle = MakeCastle(2);
        m_campaign.AddCastle(*m_pCastle, 1);
    }
    void TearDown() override { m_pCastle->m_PersonList.Clear(false); }

    CTestCastleCampaign m_campaign;
    std::unique_ptr<CPerson> m_pRuler = MakeCastlePerson(1, PERSON_JOB_RULER);
    std::unique_ptr<CCastle> m_pCastle;
};

TEST_F(CastleMilitaryTest, EffectiveStrengthWithAndWithoutALeader)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    CCastleResource& block = m_pCastle->m_Resource;
    block.m_nSoldiers0 = 101;
    block.m_nSoldiers1 = 203;
    block.m_nSoldiers2 = 35;
    block.m_nSoldiers3 = 7;
    block.m_nSoldiers4 = 11;
    block.m_nSoldiers8 = 9;
    EXPECT_EQ(m_pCastle->GetEffectiveStrength(0), 357);
    EXPECT_EQ(m_pCastle->GetEffectiveStrength(1), 9);
    EXPECT_EQ(m_pCastle->GetEffectiveStrength(2), 0);
    // A leader of leadership 50 (the stand-in's strength): each stock halved and truncated.
    auto pLeader = MakeCastlePerson(10);
    pLeader->m_nLeadership = 50;
    m_pCastle->m_PersonList.Add(pLeader.get());
    EXPECT_EQ(m_pCastle->GetEffectiveStrength(0), 50 + 101 + 17 + 5 + 3);
    EXPECT_EQ(m_pCastle->GetEffectiveStrength(1), 4);
}

TEST_F(CastleMilitaryTest, SupplyRatioAndNeed)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    m_pCastle->m_Resource.m_nSupplies = 100;
    EXPECT_DOUBLE_EQ(m_pCastle->GetSupplyRatio(), 0.4);
    m_campaign.m_armySoldiersOf[2] = 1000;
    EXPECT_DOUBLE_EQ(m_pCastle->GetSupplyRatio(), 0.1);
    struct SCase
    {
        DWORD dwFlags2;
        int32_t nExpected;
    };
    const SCase cases[] = {{0, 1250},      {0x80, 5250}, {0x4, 3250}, {0x8, 3250},
                           {0x4000, 2250}, {0x1, 1750},  {0x2, 1750}, {0x84, 5250}};
    for (const SCase& c : cases)
    {
        m_pCastle->m_dwFlags2 = c.dwFlags2;
        EXPECT_EQ(m_pCastle->GetSupplyNeed(), c.nExpected) << c.dwFlags2;
    }
    m_pCastle->m_dwFlags2 = 0x400;
    m_campaign.m_landArmies[2] = 3;
    EXPECT_EQ(m_pCastle->GetSupplyNeed(), 187);
    // The capital counts the nation's armies too, times the ruler's caution: 75 / boldness 0 is
    // no division by zero but the largest factor, 1.75, rounded to 2.
    m_pCastle->m_dwFlags2 = 0;
    m_campaign.Nation(1).nCapitalID = 2;
    m_campaign.m_nationArmySoldiers[2] = 500;
    m_pRuler->m_nBoldness = 0;
    EXPECT_EQ(m_pCastle->GetSupplyNeed(), 1500 * 2 + 250);
    m_pRuler->m_nBoldness = 75;
    EXPECT_EQ(m_pCastle->GetSupplyNeed(), 1500 + 250);
    m_pRuler->m_nBoldness = 200;
    EXPECT_EQ(m_pCastle->GetSupplyNeed(), 1500 * 0 + 250); // 0.375 rounds to 0
}

TEST_F(CastleMilitaryTest, ReserveNeverBelowItsFloor)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    m_pRuler->m_nIntelligence = 50;
    EXPECT_EQ(m_pCastle->GetReserveSoldiers(0), 768);
    m_pCastle->m_Resource.m_nCapacity1 = 10000;
    EXPECT_EQ(m_pCastle->GetReserveSoldiers(0), 768); // no leader
    auto pLeader = MakeCastlePerson(10);
    pLeader->m_nBoldness = 20;
    m_pCastle->m_PersonList.Add(pLeader.get());
    EXPECT_EQ(m_pCastle->GetReserveSoldiers(0), 80 * 2500 / 80 + 768);
    m_pCastle->m_dwAIFlags = 0x10000;
    EXPECT_EQ(m_pCastle->GetReserveSoldiers(0), 1000 + 768);
    m_pCastle->m_dwFlags = 1; // defensive
    EXPECT_EQ(m_pCastle->GetReserveSoldiers(0), 768);
    m_pRuler->m_nIntelligence = 30;
    m_pCastle->m_dwFlags = 0;
    EXPECT_EQ(m_pCastle->GetReserveSoldiers(0), 768);
    m_campaign.Nation(1).nCapitalID = 2;
    m_campaign.Nation(1).nArmies = 1;
    EXPECT_EQ(m_pCastle->GetReserveSoldiers(0), 1000);
    EXPECT_EQ(m_pCastle->GetReserveSoldiers(1), 0);
    m_pCastle->m_dwFlags2 = 0x400;
    EXPECT_EQ(m_pCastle->GetReserveSoldiers(0), 0);
}

TEST_F(CastleMilitaryTest, StrengthRatioWithoutInfinity)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    m_pCastle->m_Resource.m_nSoldiers0 = 300;
    int32_t nHostile = -1, nOwn = -1;
    EXPECT_EQ(m_pCastle->GetStrengthRatio(3, &nHostile, &nOwn), 300.0);
    EXPECT_EQ(nHostile, 1);
    EXPECT_EQ(nOwn, 300);
    // Range 2 with no hostile strength compares with 1 as well; nothing at all gives 0.
    EXPECT_EQ(m_pCastle->GetStrengthRatio(2, &nHostile, &nOwn), 300.0);
    EXPECT_EQ(nHostile, 0);
    m_campaign.m_friendlyNear[2] = 100;
    m_campaign.m_hostileNear[2] = 200;
    EXPECT_EQ(m_pCastle->GetStrengthRatio(2, nullptr, nullptr), 2.0);
    EXPECT_EQ(m_pCastle->GetStrengthRatio(3, nullptr, nullptr), 400.0 / 201.0);
    m_pCastle->m_Resource.m_nSoldiers0 = 0;
    m_campaign.m_friendlyNear[2] = 0;
    m_campaign.m_hostileNear[2] = 0;
    EXPECT_EQ(m_pCastle->GetStrengthRatio(2, nullptr, nullptr), 0.0);
}

TEST_F(CastleMilitaryTest, ReadinessForWarAndFleets)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    CCastleResource& block = m_pCastle->m_Resource;
    EXPECT_FALSE(m_pCastle->IsReadyForWar(0.5)); // no capacity at all: every ratio is 0
    block.m_nCapacity1 = block.m_nSoldiers1 = 1000;
    block.m_nCapacity0 = block.m_nSoldiers0 = 1000;
    block.m_nCapacity2 = block.m_nSoldiers2 = 300;
    block.m_nCapacity4 = block.m_nSoldiers4 = 300;
    block.m_nSupplyCapacity = block.m_nSupplies = 2000;
    EXPECT_FALSE(m_pCastle->IsReadyForWar(0.5)); // the armies carry no supply reserve
    m_campaign.m_supplyReserves[2] = {{9, 1000}, {3, 1000}};
    EXPECT_NEAR(m_pCastle->GetArmiesSupplyReserve(), 9000.0 / 2001.0, 1e-12);
    EXPECT_TRUE(m_pCastle->IsReadyForWar(0.5));
    block.m_nSoldiers2 = 150; // cavalry at 0.5, below 0.5 x 0.5 + 0.4
    EXPECT_FALSE(m_pCastle->IsReadyForWar(0.5));
    EXPECT_TRUE(m_pCastle->IsReadyForWar(1.0)); // G = 0.1: 0.45
    m_pCastle->m_dwAIFlags = 0x10000;
    EXPECT_TRUE(m_pCastle->IsReadyForWar(0.5));

    block.m_nSoldiers8 = 12;
    EXPECT_TRUE(m_pCastle->CanRaiseFleet(0, 0.5, 0));
    EXPECT_FALSE(m_pCastle->CanRaiseFleet(0, 0.5, 1));
    EXPECT_TRUE(m_pCastle->CanRaiseFleet(15, 0.0, 100));
}

TEST_F(CastleMilitaryTest, RaisingArmiesAndFleets)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    CCastleResource& block = m_pCastle->m_Resource;
    block.m_nSoldiers1 = 2000;
    block.m_nSupplies = 300;
    // No target and six hundred times the strength of any enemy near: no need for an army.
    EXPECT_FALSE(m_pCastle->ShouldRaiseArmy(false, false));
    m_pCastle->m_nTargetID = 2;
    // 1920 x 0.85 soldiers for the standard code, 0.375 of them kept: 1020 needed.
    EXPECT_TRUE(m_pCastle->ShouldRaiseArmy(false, false));
    EXPECT_FALSE(m_pCastle->IsArmyRaisingBlocked()); // 2000 - the reserve 768 is enough
    block.m_nSoldiers1 = 1500;
    EXPECT_TRUE(m_pCastle->ShouldRaiseArmy(false, false));
    EXPECT_TRUE(m_pCastle->IsArmyRaisingBlocked());
    block.m_nSoldiers1 = 1000;
    EXPECT_FALSE(m_pCastle->ShouldRaiseArmy(false, false));
    block.m_nSoldiers1 = 2000;
    block.m_nSupplies = 249; // below the need of 250
    EXPECT_FALSE(m_pCastle->ShouldRaiseArmy(false, false));
    block.m_nSupplies = 300;
    block.m_nSupplyThreshold = 1;
    EXPECT_FALSE(m_pCastle->ShouldRaiseArmy(false, false));
    block.m_nSupplyThreshold = 0;
    m_pCastle->m_dwFlags = 1; // defensive, with no supply capacity to speak of
    EXPECT_FALSE(m_pCastle->ShouldRaiseArmy(false, false));

    EXPECT_FALSE(m_pCastle->HasFleetReady());
    CTerritory harbour;
    harbour.m_dwKindFlags = TERRITORY_KIND_DEVELOPMENT;
    harbour.m_nDevelopmentType = 7;
    harbour.m_nProgress = 100;
    m_pCastle->m_lstDevelopments.Add(&harbour);
    block.m_nSoldiers8 = 15; // 24 x 0.85 rounds to 20 crews, a quarter kept back
    EXPECT_TRUE(m_pCastle->HasFleetReady());
    block.m_nSoldiers8 = 14;
    EXPECT_FALSE(m_pCastle->HasFleetReady());
    block.m_nSoldiers8 = 15;
    harbour.m_nProgress = 50;
    EXPECT_FALSE(m_pCastle->HasFleetReady());
    m_pCastle->m_lstDevelopments.DeleteAll(false);
}

TEST_F(CastleMilitaryTest, PrestigeAndRevoltThreat)
{
    m_pCastle->m_nWealth = 700;
    {
        CEditionScope cirn(EDITION_FLAG_CIRN);
        EXPECT_EQ(m_pCastle->GetPrestige(), 700);
    }
    CEditionScope yarv(EDITION_FLAG_YARV);
    EXPECT_EQ(m_pCastle->GetPrestige(), 1);
    m_campaign.Nation(1).nCapitalID = 2;
    m_pRuler->m_nPopularity = 355;
    EXPECT_EQ(m_pCastle->GetPrestige(), m_pRuler->GetPopularity() / 10);
    m_pCastle->m_nUnrest = 61;
    EXPECT_TRUE(m_pCastle->IsRevoltThreatening());
    m_campaign.m_armyStrength[{1, 48}] = 10;
    EXPECT_FALSE(m_pCastle->IsRevoltThreatening());
    EXPECT_EQ(m_campaign.m_nLastMoveTime, 650);
    m_campaign.m_armyStrength[{1, 48}] = 50000; // counts at most 1000
    m_pCastle->m_nUnrest = 160;
    EXPECT_FALSE(m_pCastle->IsRevoltThreatening());
    m_pCastle->m_nUnrest = 161;
    EXPECT_TRUE(m_pCastle->IsRevoltThreatening());
}

TEST_F(CastleMilitaryTest, BestLeaderByRankPopularityAndSkill)
{
    m_pRuler->m_nHonour = 50;
    auto pAgent = MakeCastlePerson(10, PERSON_JOB_NINJA);
    m_pCastle->m_PersonList.Add(pAgent.get());
    EXPECT_EQ(m_pCastle->FindBestLeader(), nullptr); // an agent never leads
    auto pFirst = MakeCastlePerson(11);
    pFirst->m_nPoliticalSkill = 50;
    pFirst->m_nAmbition = 50;
    pFirst->m_nPopularity = 100;
    auto pSecond = MakeCastlePerson(12);
    pSecond->m_nPoliticalSkill = 40;
    pSecond->m_nAmbition = 45;
    pSecond->m_nPopularity = 100;
    m_pCastle->m_PersonList.Add(pFirst.get());
    m_pCastle->m_PersonList.Add(pSecond.get());
    EXPECT_EQ(m_pCastle->FindBestLeader(), pFirst.get());
    pSecond->m_nAmbition = 39; // more than 10 below
    EXPECT_EQ(m_pCastle->FindBestLeader(), pSecond.get());
    pSecond->m_nAmbition = 45;
    pSecond->m_nPopularity = 300; // above 200 and 1.15 times the other's
    EXPECT_EQ(m_pCastle->FindBestLeader(), pSecond.get());
    pSecond->m_nPopularity = 100;
    m_pRuler->m_nHonour = 95;
    pSecond->m_nHonour = 91;
    EXPECT_EQ(m_pCastle->FindBestLeader(), pSecond.get());
    pSecond->m_nHonour = 50;
    auto pGovernor = MakeCastlePerson(13, PERSON_JOB_GOVERNOR);
    pGovernor->m_nPoliticalSkill = 1;
    m_pCastle->m_PersonList.Add(pGovernor.get());
    ASSERT_GT(pGovernor->GetJobRank(), pFirst->GetJobRank() + 10);
    EXPECT_EQ(m_pCastle->FindBestLeader(), pGovernor.get());
    pGovernor->m_bAlive = false;
    EXPECT_EQ(m_pCastle->FindBestLeader(), pFirst.get());

    m_pCastle->m_GeneralList.Add(pFirst.get());
    EXPECT_TRUE(m_pCastle->HasGeneral(11, true));
    EXPECT_FALSE(m_pCastle->HasGeneral(12, false));
    pFirst->m_bAlive = false;
    EXPECT_TRUE(m_pCastle->HasGeneral(11, false));
    EXPECT_FALSE(m_pCastle->HasGeneral(11, true));
    m_pCastle->m_GeneralList.Clear(false);
    CPersonList agents;
    m_pCastle->CollectPersonsByJob(agents, PERSON_JOB_NINJA);
    EXPECT_EQ(agents.GetCount(), 1);
    CPersonList visitors;
    pSecond->m_dwJob = PERSON_JOB_VISITOR;
    m_pCastle->CollectVisitors(visitors);
    EXPECT_EQ(visitors.GetCount(), 1);
    EXPECT_EQ(visitors.GetAt(1), pSecond.get());
    visitors.Clear(false);
    agents.Clear(false);
}

class CastleTroopsTest : public CastleMilitaryTest
{
};

TEST_F(CastleTroopsTest, GivingTroopsTakesFromTheStockOfTheType)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    CCastleResource& block = m_pCastle->m_Resource;
    block.m_nCapacity0 = 5000;
    block.m_nCapacity1 = 5000;
    auto pGeneral = MakeCastlePerson(10);
    struct SCase
    {
        int32_t nType, nTroops, nStock0, nStock1, nStock2;
        double dShare;
        int32_t nAsk;
        bool bPartial, bResult;
        int32_t nTroopsAfter, nTypeAfter, nStock0After, nStock1After, nStock2After;
    };
    const SCase cases[] = {
        // Same type with 30 troops and nothing to give: he keeps them.
        {2, 30, 0, 0, 0, 1.0, 2, false, true, 30, 2, 0, 0, 0},
        {2, 30, 0, 0, 0, 1.0, -1, true, true, 30, 2, 0, 0, 0},
        // Another type that the castle cannot give: his troops go back and come back to him.
        {1, 40, 0, 100, 0, 1.0, 2, false, false, 40, 1, 0, 100, 0},
        // Half a division of 80 from a stock of 500.
        {0, 0, 500, 0, 0, 0.5, 0, false, true, 40, 0, 460, 0, 0},
        // Only 7 of 40 cavalry: a partial gift when at least 5 are there.
        {0, 0, 0, 0, 7, 1.0, 2, true, true, 7, 2, 0, 0, 0},
        {0, 0, 0, 0, 3, 1.0, 2, true, false, 0, 0, 0, 0, 3},
        // Changing type returns the old troops, up to the stock's cap.
        {1, 20, 0, 4990, 80, 1.0, 2, false, true, 40, 2, 0, 5000, 40},
        // A tiny share still asks for one soldier; a full general asks for none he can get.
        {0, 0, 10, 0, 0, 0.001, 0, false, true, 1, 0, 9, 0, 0},
        {0, 80, 10, 0, 0, 1.0, 0, false, true, 80, 0, 10, 0, 0},
    };
    for (const SCase& c : cases)
    {
        pGeneral->m_nUnitType = c.nType;
        pGeneral->m_nTroops = c.nTroops;
        block.m_nSoldiers0 = c.nStock0;
        block.m_nSoldiers1 = c.nStock1;
        block.m_nSoldiers2 = c.nStock2;
        EXPECT_EQ(m_pCastle->GiveTroopsToGeneral(pGeneral.get(), c.dShare, c.nAsk, c.bPartial), c.bResult)
            << c.nType << " " << c.nAsk << " " << c.nStock2;
        EXPECT_EQ(pGeneral->m_nTroops, c.nTroopsAfter) << c.nType << " " << c.nAsk;
        EXPECT_EQ(pGeneral->m_nUnitType, c.nTypeAfter) << c.nType << " " << c.nAsk;
        EXPECT_EQ(block.m_nSoldiers0, c.nStock0After) << c.nType << " " << c.nAsk;
        EXPECT_EQ(block.m_nSoldiers1, c.nStock1After) << c.nType << " " << c.nAsk;
        EXPECT_EQ(block.m_nSoldiers2, c.nStock2After) << c.nType << " " << c.nAsk;
    }
    EXPECT_FALSE(m_pCastle->GiveTroopsToGeneral(pGeneral.get(), 1.0, 9, true));
    EXPECT_FALSE(m_pCastle->GiveTroopsToGeneral(nullptr, 1.0, 0, true));
    // Archer cavalry returned in this edition find no room: the stock becomes 0.
    pGeneral->m_nUnitType = 3;
    pGeneral->m_nTroops = 20;
    block.m_nSoldiers3 = 0;
    block.m_nSoldiers0 = 100;
    EXPECT_TRUE(m_pCastle->GiveTroopsToGeneral(pGeneral.get(), 0.5, 0, false));
    EXPECT_EQ(block.m_nSoldiers3, 0);
    EXPECT_EQ(pGeneral->m_nTroops, 40);
}

TEST_F(CastleTroopsTest, BuyingTroopsWithinBudgetAndCap)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    std::vector<std::unique_ptr<CPerson>> persons;
    CPersonList list;
    for (int32_t i = 0; i < 3; ++i)
    {
        persons.push_back(MakeCastlePerson(20 + i));
        persons.back()->m_nUnitType = i == 2 ? 2 : 0;
        persons.back()->m_nTroops = 0;
        list.Add(persons.back().get());
    }
    // Civilization 1: type 0 costs 1, type 2 costs 10; at most 50 percent of 80 and of 40.
    int32_t nBudget = 10000;
    m_pCastle->BuyTroopsForGenerals(&list, &nBudget, 50, 1);
    EXPECT_EQ(persons[0]->m_nTroops, 40);
    EXPECT_EQ(persons[1]->m_nTroops, 40);
    EXPECT_EQ(persons[2]->m_nTroops, 20);
    EXPECT_EQ(nBudget, 10000 - 80 - 200);
    // A small budget: a third each first (10 x 1, 10 x 1, 1 x 10), then what is left in order.
    for (auto& pPerson : persons)
        pPerson->m_nTroops = 0;
    nBudget = 32;
    m_pCastle->BuyTroopsForGenerals(&list, &nBudget, 100, 1);
    EXPECT_EQ(persons[0]->m_nTroops, 10 + 2);
    EXPECT_EQ(persons[1]->m_nTroops, 10);
    EXPECT_EQ(persons[2]->m_nTroops, 1);
    EXPECT_EQ(nBudget, 0);
    // Soldiers of no cost (civilization 8, type 0): bought up to the full strength, budget kept.
    for (auto& pPerson : persons)
        pPerson->m_nTroops = 0;
    nBudget = 0;
    m_pCastle->BuyFullTroopsForGenerals(&list, &nBudget, 8);
    EXPECT_EQ(persons[0]->m_nTroops, 80);
    EXPECT_EQ(persons[2]->m_nTroops, 0);
    EXPECT_EQ(nBudget, 0);
    list.Clear(false);
}

TEST_F(CastleTroopsTest, RefillingAnArmyTakesTurnsOnAShortStockAndStopsAtTheCapAndTheFullDivision)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    CCastleResource& block = m_pCastle->m_Resource;
    // Type 0 (80 a division, so 20 a press): three generals at 0, 70 and 80; type 2 (40 a
    // division, 10 a press): one at 5; type 4 none in the army.
    struct SGeneral
    {
        int32_t nType, nTroops, nAfter;
    };
    struct SCase
    {
        int32_t nStock0, nStock2, nStock4;
        SGeneral aGenerals[4];
        int32_t nStock0After, nStock2After, nStock4After;
    } cases[] = {
        // Plenty: each takes his cap, or what fills his division.
        {1000, 1000, 500, {{0, 0, 20}, {0, 70, 80}, {0, 80, 80}, {2, 5, 15}}, 1000 - 30, 990, 500},
        // A short stock is shared in turn, not given to the first.
        {9, 3, 500, {{0, 0, 5}, {0, 70, 74}, {0, 80, 80}, {2, 5, 8}}, 0, 0, 500},
        // Nothing in stock: nothing changes.
        {0, 0, 0, {{0, 0, 0}, {0, 70, 70}, {0, 80, 80}, {2, 5, 5}}, 0, 0, 0},
    };
    for (const SCase& c : cases)
    {
        block.m_nSoldiers0 = c.nStock0;
        block.m_nSoldiers2 = c.nStock2;
        block.m_nSoldiers4 = c.nStock4;
        std::vector<std::unique_ptr<CPerson>> persons;
        CPersonList army;
        for (const SGeneral& g : c.aGenerals)
        {
            persons.push_back(MakeCastlePerson(30 + static_cast<int32_t>(persons.size())));
            persons.back()->m_nUnitType = g.nType;
            persons.back()->m_nTroops = g.nTroops;
            army.Add(persons.back().get());
        }
        m_pCastle->RefillArmyTroops(army, 25);
        for (size_t i = 0; i < persons.size(); ++i)
            EXPECT_EQ(persons[i]->m_nTroops, c.aGenerals[i].nAfter) << "stock " << c.nStock0 << ", general " << i;
        EXPECT_EQ(block.m_nSoldiers0, c.nStock0After) << c.nStock0;
        EXPECT_EQ(block.m_nSoldiers2, c.nStock2After) << c.nStock0;
        EXPECT_EQ(block.m_nSoldiers4, c.nStock4After) << c.nStock0;
        army.Clear(false);
    }
}

TEST_F(CastleTroopsTest, BuyingAnArmysTroopsSpendsTheGoldWithinAQuarterOfADivision)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    std::vector<std::unique_ptr<CPerson>> persons;
    CPersonList army;
    for (int32_t nType : {0, 2})
    {
        persons.push_back(MakeCastlePerson(40 + nType));
        persons.back()->m_nUnitType = nType;
        persons.back()->m_nTroops = 0;
        army.Add(persons.back().get());
    }
    // Civilization 1: type 0 costs 1, type 2 costs 10; a quarter is 20 and 10 soldiers.
    int32_t nGold = 1000;
    m_pCastle->BuyArmyTroops(army, nGold, 25, 1);
    EXPECT_EQ(persons[0]->m_nTroops, 20);
    EXPECT_EQ(persons[1]->m_nTroops, 10);
    EXPECT_EQ(nGold, 1000 - 20 - 100);
    army.Clear(false);
}
} // namespace
