/*
 * Checks the rules for a castle's soldiers: what they cost, which types a civilization may
 * recruit, how large divisions and armies must be, and how troops and stocks move between
 * officers, castles and the capital. The early tests mostly compare tables, some of which depend
 * on the edition in force. The later ones build a small campaign, because totals and transfers
 * need to know the nation, its capital and the persons in the castle.
 */
#include "castles/Castle.h"

#include "CastleFixtures.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
// The cost hangs on type and civilization together: type 2 costs 8 for civilization 3 and 30 for
// civilization 7. Civilizations 0 and 10 answer 1, even for type 0, which costs civilization 8
// nothing. Type -1 costs 0.
TEST(CastleSoldiersTest, SoldierCostsByCivilization)
{
    struct SCase
    {
        int32_t nType, nCivilization, nCost;
    };
    const SCase cases[] = {
        {0, 8, 0}, {2, 3, 8},  {5, 9, 1}, {8, 2, 90}, {8, 1, 180}, {2, 7, 30}, {3, 9, 30},
        {3, 1, 6}, {-1, 4, 0}, {9, 1, 1}, {0, 0, 1},  {2, 10, 1},  {6, 5, 50}, {7, 6, 60},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CCastle::GetSoldierCost(c.nType, c.nCivilization), c.nCost) << c.nType << " " << c.nCivilization;
}

TEST(CastleSoldiersTest, RecruitCostIsFreeInTheEditionsThatProduceSoldiers)
{
    auto pCastle = MakeCastle(1);
    pCastle->m_nCivilization = 3;
    {
        // The braces end this edition scope before the next one begins; the second one then holds
        // to the end of the test.
        CEditionScope cirn(EDITION_FLAG_CIRN);
        EXPECT_EQ(pCastle->GetRecruitCost(2), 0);
    }
    CEditionScope jusk(0);
    EXPECT_EQ(pCastle->GetRecruitCost(2), 8);
    EXPECT_EQ(pCastle->GetRecruitCost(-1), 0);
    // A civilization without costs of its own answers 1 instead of failing.
    pCastle->m_nCivilization = 12;
    EXPECT_EQ(pCastle->GetRecruitCost(2), 1);
}

TEST(CastleSoldiersTest, DivisionStrengthsAndArmyFactors)
{
    {
        CEditionScope cirn(EDITION_FLAG_CIRN);
        EXPECT_EQ(CCastle::GetDivisionFullStrength(1), 60);
    }
    {
        CEditionScope jusk(0);
        EXPECT_EQ(CCastle::GetDivisionFullStrength(1), 80);
    }
    // Type 1 depends on the edition and was checked above, so its entry of 0 is a filler that the
    // loop leaves out.
    const int32_t anStrength[10] = {80, 0, 40, 80, 80, 3, 3, 1, 1, 80};
    for (int32_t nType : {0, 2, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(CCastle::GetDivisionFullStrength(nType), anStrength[nType]) << nType;
    const int32_t anMinimum[10] = {10, 10, 5, 10, 10, 1, 1, 1, 1, 10};
    for (int32_t nType = 0; nType <= 9; ++nType)
        EXPECT_EQ(CCastle::GetMinDivisionSoldiers(nType), anMinimum[nType]) << nType;
    EXPECT_EQ(CCastle::GetArmyTypeFactor(25635), 0.85);
    EXPECT_EQ(CCastle::GetArmyTypeFactor(1), 0.95);
    EXPECT_EQ(CCastle::GetArmyTypeFactor(11), 0.65);
    EXPECT_EQ(CCastle::GetArmyTypeFactor(15), 0.0);
    EXPECT_EQ(CCastle::GetArmyTypeFactor(2), 1.0);
}

// Types 3 and 6 are each open to one of these two civilizations and closed to the other, so
// neither is available to everyone. Type -1 is accepted, type 9 is not.
TEST(CastleSoldiersTest, RecruitmentAndFactorsByCivilization)
{
    auto pCastle = MakeCastle(1);
    pCastle->m_nCivilization = 2;
    EXPECT_TRUE(pCastle->IsDivTypeAvailable(6));
    EXPECT_FALSE(pCastle->IsDivTypeAvailable(3));
    pCastle->m_nCivilization = 9;
    EXPECT_TRUE(pCastle->IsDivTypeAvailable(3));
    EXPECT_FALSE(pCastle->IsDivTypeAvailable(6));
    EXPECT_FALSE(pCastle->IsDivTypeAvailable(8));
    // Type 8 depends on the special unit: the same castle is refused it until this id is set.
    pCastle->m_nSpecialUnitID = 4;
    EXPECT_TRUE(pCastle->IsDivTypeAvailable(8));
    EXPECT_TRUE(pCastle->IsDivTypeAvailable(-1));
    EXPECT_FALSE(pCastle->IsDivTypeAvailable(9));
    EXPECT_EQ(pCastle->GetCivilizationFactor(), 1.15);
    // Civilization 0 may recruit nothing, not even type 0, and its factor is 0.0.
    pCastle->m_nCivilization = 0;
    EXPECT_FALSE(pCastle->IsDivTypeAvailable(0));
    EXPECT_EQ(pCastle->GetCivilization(), 0);
    EXPECT_EQ(pCastle->GetCivilizationFactor(), 0.0);
    pCastle->m_nCivilization = 7;
    EXPECT_EQ(pCastle->GetCivilizationFactor(), 0.05);
}

// Finds the exact limit: with code 5 and a share of 0.5, 960 soldiers of type 0 are enough and 959
// are not. Raising the last argument from 0 to 1 makes the same 1632 soldiers insufficient.
TEST(CastleSoldiersTest, ArmyTestNeedsTheShareAndTheMinimums)
{
    auto pCastle = MakeCastle(1);
    pCastle->m_Resource.m_nSoldiers0 = 960;
    EXPECT_TRUE(pCastle->CanRaiseArmy(5, 0.5, 0));
    pCastle->m_Resource.m_nSoldiers0 = 959;
    EXPECT_FALSE(pCastle->CanRaiseArmy(5, 0.5, 0));
    pCastle->m_Resource.m_nSoldiers0 = 1632;
    EXPECT_TRUE(pCastle->CanRaiseArmy(25635, 0.0, 0)) << "the default code needs 1632";
    EXPECT_FALSE(pCastle->CanRaiseArmy(25635, 0.0, 1));
    // Bit 21 asks for 5 cavalry.
    EXPECT_FALSE(pCastle->CanRaiseArmy(5 | 0x200000, 0.5, 0));
    pCastle->m_Resource.m_nSoldiers2 = 5;
    EXPECT_TRUE(pCastle->CanRaiseArmy(5 | 0x200000, 0.5, 0));
    EXPECT_TRUE(pCastle->SetArmyTypeCode(7));
    EXPECT_EQ(pCastle->m_nArmyTypeCode, 7);
}

// For type 2, 39 of the 40 men return to the castle, one stays with the officer, and his unit type
// is reset to 0.
TEST(CastleSoldiersTest, AnOfficerGivesBackHisTroopsButOne)
{
    CTestCastleCampaign campaign;
    auto pCastle = MakeCastle(1);
    auto pOfficer = MakeCastlePerson(10);
    campaign.Place(*pOfficer, pCastle.get(), -1);
    pOfficer->m_nUnitType = 2;
    pOfficer->m_nTroops = 40;
    pCastle->TakeBackTroops(*pOfficer);
    EXPECT_EQ(pCastle->m_Resource.m_nSoldiers2, 39);
    EXPECT_EQ(pOfficer->m_nTroops, 1);
    EXPECT_EQ(pOfficer->m_nUnitType, 0);
    // Type 6 is counted differently: all 3 are added to the castle, and the officer is still left
    // with 1.
    pOfficer->m_nUnitType = 6;
    pOfficer->m_nTroops = 3;
    pCastle->TakeBackTroops(*pOfficer);
    EXPECT_EQ(pCastle->m_Resource.m_nSoldiers6, 3);
    EXPECT_EQ(pOfficer->m_nTroops, 1);
    // A type the castle does not keep: nothing changes.
    pOfficer->m_nUnitType = 3;
    pOfficer->m_nTroops = 20;
    pCastle->TakeBackTroops(*pOfficer);
    EXPECT_EQ(pCastle->m_Resource.m_nSoldiers3, 0);
    EXPECT_EQ(pOfficer->m_nTroops, 20);
}

// The four flags add, in this order, the armies, the generals, the ruler and the governor to the
// castle's own stock. The counts 1 to 5 make 15 in the category of all soldiers, and the unknown
// category 7 answers 0.
TEST(CastleSoldiersTest, ResourceTotalsWithArmiesGeneralsRulerAndGovernor)
{
    CTestCastleCampaign campaign;
    campaign.Nation(1).nCapitalID = 1;
    auto pCastle = MakeCastle(1);
    campaign.AddCastle(*pCastle, 1);
    for (int32_t nType = 0; nType <= 4; ++nType)
        *pCastle->m_Resource.GetSoldierCount(nType) = nType + 1;
    EXPECT_EQ(pCastle->GetResourceTotal(CASTLE_CATEGORY_SOLDIERS, false, false, false, false), 15);
    EXPECT_EQ(pCastle->GetResourceTotal(7, false, false, false, false), 0);
    // Category 0 is heavy infantry (type 1): 2 of its own, the armies' kind 1 (200), a general's 30,
    // the ruler's 40 and the governor's 50.
    auto pGeneral = MakeCastlePerson(20);
    auto pRuler = MakeCastlePerson(21, PERSON_JOB_RULER);
    auto pGovernor = MakeCastlePerson(22, PERSON_JOB_GOVERNOR);
    for (auto* p : {pGeneral.get(), pRuler.get(), pGovernor.get()})
        p->m_nUnitType = 1;
    pGeneral->m_nTroops = 30;
    pRuler->m_nTroops = 40;
    pGovernor->m_nTroops = 50;
    pCastle->m_GeneralList.Add(pGeneral.get());
    campaign.Nation(1).pRuler = pRuler.get();
    pCastle->m_pGovernor = pGovernor.get();
    // Puts the campaign's armies at castle 1; only the calls with the first flag set count them.
    campaign.m_nArmyCastleID = 1;
    EXPECT_EQ(pCastle->GetResourceTotal(0, true, false, false, false), 202);
    // 2 of its own + 30 + 40 + 50 = 122; the armies' 200 are left out.
    EXPECT_EQ(pCastle->GetResourceTotal(0, false, true, true, true), 122);
    EXPECT_EQ(pCastle->GetResourceTotal(1, false, true, true, true), 1) << "the persons lead heavy infantry";
    EXPECT_EQ(pCastle->GetResourceTotal(5, true, true, true, true), 77);
    // The ruler counts only in his nation's capital. With the capital moved to 9, his 40 men
    // disappear and the castle's own 2 remain.
    campaign.Nation(1).nCapitalID = 9;
    EXPECT_EQ(pCastle->GetResourceTotal(0, false, false, true, false), 2) << "no ruler's troops outside the capital";
    EXPECT_EQ(pCastle->GetSoldiersOfDivType(5), 0);
    EXPECT_EQ(pCastle->GetSoldiersOfDivType(4), 5);
}

// The capital starts with the default 70 supplies and receives the town's 90, which makes 160. The
// town's stock is emptied in the same step.
TEST(CastleSoldiersTest, StocksGoToTheCapital)
{
    CTestCastleCampaign campaign;
    campaign.Nation(1).nCapitalID = 1;
    auto pCapital = MakeCastle(1);
    auto pTown = MakeCastle(2);
    campaign.AddCastle(*pCapital, 1);
    campaign.AddCastle(*pTown, 1);
    for (int32_t nType : {0, 1, 2, 3, 4, 6})
        *pTown->m_Resource.GetSoldierCount(nType) = 10;
    pTown->m_Resource.m_nSupplies = 90;
    pTown->SendStocksToCapital();
    EXPECT_EQ(pCapital->m_Resource.m_nSoldiers3, 10);
    EXPECT_EQ(pCapital->m_Resource.m_nSupplies, 160);
    EXPECT_EQ(pTown->m_Resource.m_nSupplies, 0);
    EXPECT_EQ(pTown->m_Resource.m_nSoldiers0, 0);
    EXPECT_EQ(pTown->m_Resource.m_nSoldiers6, 10) << "elephants are no category";
    // The capital sending to itself must change nothing; its stock is neither doubled nor cleared.
    pCapital->SendStocksToCapital();
    EXPECT_EQ(pCapital->m_Resource.m_nSupplies, 160);
}

// Tests both edges of each quarter: 0 to 25 is level 1, 26 to 50 level 2, 51 to 75 level 3 and 76
// to 100 level 4. Values outside 0 to 100 fall back to level 1, not to the nearest level, so 101
// gives 1 and not 4.
TEST(CastleSoldiersTest, QuarterLevels)
{
    const int32_t anValues[] = {0, 25, 26, 50, 51, 75, 76, 100, 101, -1};
    const int32_t anLevels[] = {1, 1, 2, 2, 3, 3, 4, 4, 1, 1};
    for (size_t i = 0; i < std::size(anValues); ++i)
        EXPECT_EQ(CCastle::GetQuarterLevel(anValues[i]), anLevels[i]) << anValues[i];
    EXPECT_EQ(CCastle::GetRecruitSliderSteps(), 80);
}
} // namespace
