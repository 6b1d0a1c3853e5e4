// The campaign's rules on the data tree's first start campaign: a conquered nation turns on its
// conqueror and leaves its joint attack, a fallen capital's nation moves its court to the most
// populous castle that stays loyal, a ruler without heirs is followed by a new man of his capital,
// and a castle without a governor appoints one.
#include "StartCampaignTreeTest.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyTurn.h"

#include "castles/Castle.h"
#include "castles/Territory.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

namespace
{
// The data tree's nations 3 and 4 (nations 1 and 2 and the castles of 1 are the start campaign's,
// shared by its tests); castle 4 is the capital of nation 2.
constexpr int32_t THIRD_NATION = 3;
constexpr int32_t FOURTH_NATION = 4;

class CampaignRulesTreeTest : public CStartCampaignTreeTest
{
protected:
    void SetUp() override
    {
        CStartCampaignTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        // The player's nation follows other rules when it falls; these nations are the computer's.
        m_pCampaign->m_nPlayerNationID = 6;
    }

    CNation& Nation(int32_t nID) { return *m_pCampaign->FindNation(nID); }
    CCastle& Castle(int32_t nID) { return *m_pCampaign->FindCastle(nID); }
    // Sends every person of a castle to another one, so that the first has no leader left.
    void EmptyCastle(int32_t nFrom, int32_t nTo)
    {
        for (CPerson* pPerson : CPersonList(Castle(nFrom).m_PersonList))
            pPerson->MoveToCastle(nTo, false, true, true);
        ASSERT_EQ(Castle(nFrom).m_PersonList.GetCount(), 0);
    }
};

TEST_F(CampaignRulesTreeTest, AConqueredNationLeavesItsJointAttackAndAimsAtTheConqueror)
{
    CNation& first = Nation(FIRST_NATION);
    CNation& organizer = Nation(THIRD_NATION);
    organizer.m_JointAttack.m_nOrganizerID = THIRD_NATION;
    organizer.m_JointAttack.m_nTargetID = FOURTH_NATION;
    organizer.m_JointAttack.m_listMemberIDs.Add(FIRST_NATION);
    first.m_JointAttack.m_nOrganizerID = THIRD_NATION;
    first.m_JointAttack.m_nTargetID = FOURTH_NATION;
    first.m_Intelligence.m_nTargetEnemyID = FOURTH_NATION;

    Castle(THIRD_CASTLE).ChangeOwnerNation(&Nation(SECOND_NATION), 0.0, true);

    EXPECT_EQ(Castle(THIRD_CASTLE).GetNationID(), SECOND_NATION);
    EXPECT_EQ(first.m_Intelligence.m_nTargetEnemyID, SECOND_NATION);
    EXPECT_EQ(first.m_JointAttack.m_nOrganizerID, -1);
    EXPECT_FALSE(organizer.m_JointAttack.m_listMemberIDs.Contains(FIRST_NATION));
}

TEST_F(CampaignRulesTreeTest, AConquestByTheJointAttacksTargetLeavesTheAttackAsItIs)
{
    CNation& first = Nation(FIRST_NATION);
    first.m_JointAttack.m_nOrganizerID = THIRD_NATION;
    first.m_JointAttack.m_nTargetID = SECOND_NATION;
    first.m_Intelligence.m_nTargetEnemyID = SECOND_NATION;

    Castle(THIRD_CASTLE).ChangeOwnerNation(&Nation(SECOND_NATION), 0.0, true);

    EXPECT_EQ(first.m_JointAttack.m_nOrganizerID, THIRD_NATION);
    EXPECT_EQ(first.m_Intelligence.m_nTargetEnemyID, SECOND_NATION);
}

TEST_F(CampaignRulesTreeTest, AFallenCapitalsCourtMovesToTheMostPopulousLoyalCastle)
{
    // The second castle's governor is a man of honour: he never goes over.
    CCastle& second = Castle(SECOND_CASTLE);
    CPerson* pGovernor = second.GetGovernor();
    if (!pGovernor)
    {
        pGovernor = second.FindBestLeader();
        ASSERT_NE(pGovernor, nullptr);
        pGovernor->m_dwJob = PERSON_JOB_GOVERNOR;
        second.SetGovernor(pGovernor->GetID());
    }
    pGovernor->m_nHonour = 95;
    const int32_t nGovernorID = pGovernor->GetID();
    const int32_t nRulerID = Nation(FIRST_NATION).GetRulerNoCheck()->GetID();

    EXPECT_EQ(Castle(CAPITAL).ChangeOwnerNation(&Nation(SECOND_NATION), 0.0, true), &second);

    EXPECT_EQ(Nation(FIRST_NATION).m_nCapitalID, SECOND_CASTLE);
    const CPerson* pRuler = m_pCampaign->FindPerson(nRulerID);
    ASSERT_NE(pRuler, nullptr);
    EXPECT_EQ(pRuler->m_nBaseCityID, SECOND_CASTLE);
    EXPECT_NE(second.m_PersonList.FindByID(nRulerID), nullptr);
    // The new capital's governor makes way for the court and serves as a general.
    EXPECT_NE(second.GetGovernor(), pGovernor);
    EXPECT_EQ(pGovernor->GetJob(), PERSON_JOB_GENERAL);
    EXPECT_NE(second.m_GeneralList.FindByID(nGovernorID), nullptr);
}

TEST_F(CampaignRulesTreeTest, ACastleWithoutLeadersGoesOverWithTheCapitalAndIsNotChosen)
{
    // Nobody leads the second castle: it goes over with the fallen capital, so the smaller third
    // castle becomes the capital although the second is more populous.
    ASSERT_NO_FATAL_FAILURE(EmptyCastle(SECOND_CASTLE, THIRD_CASTLE));
    ASSERT_GT(Castle(SECOND_CASTLE).GetPopulation(), Castle(THIRD_CASTLE).GetPopulation());

    EXPECT_EQ(Castle(CAPITAL).ChangeOwnerNation(&Nation(SECOND_NATION), 0.0, true), &Castle(THIRD_CASTLE));

    EXPECT_EQ(Nation(FIRST_NATION).m_nCapitalID, THIRD_CASTLE);
    EXPECT_EQ(Nation(FIRST_NATION).GetRulerNoCheck()->m_nBaseCityID, THIRD_CASTLE);
}

TEST_F(CampaignRulesTreeTest, ARulerWithoutHeirsIsFollowedByANewManOfHisCapital)
{
    CNation& first = Nation(FIRST_NATION);
    CPerson* pRuler = first.GetRulerNoCheck();
    ASSERT_NE(pRuler, nullptr);
    const int32_t nRulerID = pRuler->GetID();
    // No man of his family and no man at his capital may follow him.
    for (CPerson* pPerson : m_pCampaign->GetPersonList())
        if (pPerson != pRuler && (pPerson->IsChildOf(nRulerID) || pPerson->IsCloseRelativeOf(*pRuler)))
            pPerson->m_bMale = 0;
    for (CPerson* pPerson : CPersonList(Castle(CAPITAL).m_PersonList))
        if (pPerson != pRuler && pPerson->m_bMale)
            pPerson->MoveToCastle(SECOND_CASTLE, false, true, true);
    const int32_t nPersons = m_pCampaign->GetPersonList().GetCount();

    pRuler->Kill(0, -1, true);

    const CPerson* pHeir = first.GetRulerNoCheck();
    ASSERT_NE(pHeir, nullptr) << "the throne stays empty";
    EXPECT_NE(pHeir->GetID(), nRulerID);
    EXPECT_TRUE(pHeir->m_bMale);
    EXPECT_EQ(pHeir->m_nBaseCityID, CAPITAL);
    EXPECT_EQ(pHeir->GetNationID(), FIRST_NATION);
    EXPECT_NE(pHeir->GetJob() & PERSON_JOB_RULER, 0);
    EXPECT_GE(m_pCampaign->GetPersonList().GetCount(), nPersons);
}

TEST_F(CampaignRulesTreeTest, ACastleWithoutGovernorAppointsItsBestLeaderButTheCapitalDoesNot)
{
    CCastle& third = Castle(THIRD_CASTLE);
    // The governor dies: an official who stayed on might refuse the post again, a general takes it.
    CPerson* pGovernor = third.GetGovernor();
    ASSERT_NE(pGovernor, nullptr);
    pGovernor->Kill(0, -1, true);
    ASSERT_EQ(third.GetGovernor(), nullptr);
    third.AppointGovernorIfNone();
    ASSERT_NE(third.GetGovernor(), nullptr);
    EXPECT_NE(third.GetGovernor()->GetJob() & PERSON_JOB_GOVERNOR, 0);
    EXPECT_NE(third.m_PersonList.FindByID(third.GetGovernor()->GetID()), nullptr);

    CCastle& capital = Castle(CAPITAL);
    capital.SetGovernor(-1);
    capital.AppointGovernorIfNone();
    EXPECT_EQ(capital.GetGovernor(), nullptr);
}
} // namespace

namespace
{
constexpr int32_t SECOND_CAPITAL = 4;
constexpr int32_t THIRD_CAPITAL = 7;

class CampaignTournamentTreeTest : public CampaignRulesTreeTest
{
protected:
    void SetUp() override
    {
        CampaignRulesTreeTest::SetUp();
        m_pCampaign->m_nPlayerNationID = FIRST_NATION;
        m_pCampaign->m_bBattleNationsSet = true;
        m_pCampaign->m_nBattleNationID = SECOND_NATION;
        m_pCampaign->m_bBattleFlag = true;
    }
    std::array<int32_t, 4> Soldiers(int32_t nCastleID)
    {
        std::array<int32_t, 4> an = {};
        for (int32_t nCategory = 0; nCategory < 4; ++nCategory)
            an[nCategory] = *Castle(nCastleID).GetCategoryStock(nCategory);
        return an;
    }
};

TEST_F(CampaignTournamentTreeTest, TheFirstRoundGivesEveryCapitalTheSameSoldiers)
{
    m_pCampaign->ReplenishTournamentCapitals(true);
    for (int32_t nCapital : {CAPITAL, SECOND_CAPITAL, THIRD_CAPITAL})
    {
        EXPECT_EQ(Soldiers(nCapital), (std::array<int32_t, 4>{200, 1000, 120, 200})) << nCapital;
        // The kinds the tournament does not hand out are gone.
        for (int32_t nType : {3, 5, 6, 7, 8})
            EXPECT_EQ(Castle(nCapital).m_Resource.GetSoldiersOf(nType), 0) << nCapital << " type " << nType;
    }
    EXPECT_GT(Castle(SECOND_CASTLE).GetTotalSoldiers(), 0) << "only capitals take part";
}

TEST_F(CampaignTournamentTreeTest, ALaterRoundClearsTheBeatenNationsCapitalAndRewardsThePlayer)
{
    m_pCampaign->ReplenishTournamentCapitals(true);
    EXPECT_TRUE(m_pCampaign->IsMarkedNation(SECOND_NATION));
    EXPECT_FALSE(m_pCampaign->IsMarkedNation(THIRD_NATION));
    *Castle(THIRD_CAPITAL).GetCategoryStock(1) = 1950;

    m_pCampaign->ReplenishTournamentCapitals(false);

    EXPECT_EQ(Soldiers(SECOND_CAPITAL), (std::array<int32_t, 4>{0, 0, 0, 0}));
    // The player's own capital takes its round's soldiers and the reward for the beaten nation.
    EXPECT_EQ(Soldiers(CAPITAL),
              (std::array<int32_t, 4>{200 + 80 + 40, 1000 + 200 + 160, 120 + 60 + 20, 200 + 60 + 20}));
    // Another capital takes its round's soldiers up to the caps.
    EXPECT_EQ(Soldiers(THIRD_CAPITAL), (std::array<int32_t, 4>{240, 2000, 140, 220}));
}

TEST_F(CampaignTournamentTreeTest, TheBeatenCapitalsPersonsGoOverToThePlayerOrAreGone)
{
    CIntList present;
    for (const CPerson* pPerson : Castle(SECOND_CAPITAL).m_PersonList)
        present.Add(pPerson->GetID());
    ASSERT_GT(present.GetCount(), 0);

    m_pCampaign->PrepareNewGame(false, true);

    int32_t nMoved = 0;
    for (int32_t nID : present)
    {
        const CPerson* pPerson = m_pCampaign->FindPerson(nID);
        ASSERT_NE(pPerson, nullptr) << nID;
        if (m_pCampaign->m_TransferredPersonIDs.Contains(nID))
        {
            ++nMoved;
            EXPECT_EQ(pPerson->m_nBaseCityID, CAPITAL) << nID;
            EXPECT_TRUE(pPerson->m_bAlive) << nID;
        }
        else
            EXPECT_FALSE(pPerson->m_bAlive) << nID;
    }
    EXPECT_EQ(nMoved, m_pCampaign->m_TransferredPersonIDs.GetCount());
    EXPECT_LT(nMoved, present.GetCount()) << "most stay behind";
}
} // namespace

namespace
{
constexpr int32_t FIFTH_NATION = 5;
constexpr int32_t SIXTH_NATION = 6;

TEST_F(CampaignRulesTreeTest, AConqueredNationsColourRestsThreeMonthsAndItsEnemiesForgetIt)
{
    m_pCampaign->m_nPlayerNationID = FIRST_NATION;
    CNation& fifth = Nation(FIFTH_NATION);
    fifth.m_Intelligence.m_nTargetEnemyID = SIXTH_NATION;
    fifth.m_Intelligence.m_nSecondTargetEnemyID = SIXTH_NATION;
    fifth.m_nTargetCastleID = 16;
    fifth.m_dwPolicyFlags = 0x80000;
    const int32_t nColor = Nation(SIXTH_NATION).m_nColorIndex;
    ASSERT_NE(nColor, 10);

    // Every castle of the sixth nation falls to the fifth: the last one takes the nation away.
    for (int32_t nCastleID : {17, 18, 26, 27, 16})
        Castle(nCastleID).ChangeOwnerNation(&fifth, 0.0, true);
    ASSERT_EQ(m_pCampaign->FindNation(SIXTH_NATION), nullptr);
    EXPECT_EQ(fifth.m_Intelligence.m_nTargetEnemyID, -1);
    EXPECT_EQ(fifth.m_Intelligence.m_nSecondTargetEnemyID, -1);
    EXPECT_EQ(fifth.m_nTargetCastleID, -1);
    EXPECT_EQ(fifth.m_dwPolicyFlags & 0x80000, 0u);

    CIntSet freeColors;
    for (int32_t nMonth = 0; nMonth <= 3; ++nMonth)
    {
        m_pCampaign->GetFreeNationColors(freeColors);
        EXPECT_FALSE(freeColors.contains(nColor)) << "month " << nMonth;
        EXPECT_FALSE(freeColors.contains(10));
        m_pCampaign->m_Date.IncrementMonth();
    }
    m_pCampaign->GetFreeNationColors(freeColors);
    EXPECT_TRUE(freeColors.contains(nColor));
    EXPECT_EQ(freeColors.size(), 17u);
    m_pCampaign->ReassignNationColors();
    EXPECT_EQ(m_pCampaign->m_mapFreedNationColors.GetCount(), 0);
    // The remaining nations keep distinct colours.
    std::set<int32_t> colors;
    for (const CNation* pNation : m_pCampaign->m_NationList)
        EXPECT_TRUE(colors.insert(pNation->m_nColorIndex).second || pNation->m_nColorIndex == 10);
}
} // namespace

namespace
{
TEST_F(CampaignRulesTreeTest, ACastleWithSpecialUnitsRaisesAFleetAtItsPort)
{
    CCastle& second = Castle(SECOND_CASTLE);
    auto* pPort = new CWrldMapNode();
    pPort->m_nNodeID = 7;
    pPort->m_nLinkedID = SECOND_CASTLE;
    pPort->m_ptMapPoint = CPoint2i(1234, 567);
    m_pCampaign->m_MapNodeList.Add(pPort);
    const int32_t nArmies = second.m_WorldArmyList.GetCount();

    // Without a special unit of its own the castle has no crews to raise.
    second.m_Resource.m_nSoldiers8 = 2000;
    EXPECT_EQ(second.RaiseFleetOfType(CWorldArmy::KIND_FLEET, second.m_nArmyTypeCode, 2, 0, 0), nullptr);

    second.m_nSpecialUnitID = 1;
    CWorldArmy* pFleet = second.RaiseFleetOfType(CWorldArmy::KIND_FLEET, second.m_nArmyTypeCode, 2, 0, 100);
    ASSERT_NE(pFleet, nullptr);
    EXPECT_TRUE(pFleet->IsFleet());
    EXPECT_EQ(pFleet->m_dwUnitFlags, CWorldArmy::UNIT_FLAG_FLEET);
    EXPECT_EQ(pFleet->m_ptPosition, pPort->m_ptMapPoint);
    EXPECT_EQ(pFleet->m_pPathMap, &m_pCampaign->m_SeaPathMap);
    EXPECT_GT(pFleet->m_Officers.GetCount(), 0);
    EXPECT_LT(second.m_Resource.m_nSoldiers8, 2000);
    EXPECT_GE(second.m_Resource.m_nSoldiers8, 100) << "the reserve stays at home";
    for (const CPerson* pOfficer : pFleet->m_Officers)
    {
        EXPECT_EQ(pOfficer->GetUnitType(), 8);
        EXPECT_GT(pOfficer->GetTroops(), 0);
        EXPECT_EQ(second.m_GeneralList.FindByID(pOfficer->GetID()), nullptr);
    }
    EXPECT_EQ(second.m_WorldArmyList.GetCount(), nArmies + 1);
    EXPECT_TRUE(m_pCampaign->m_WorldArmyList.Contains(pFleet));

    // One fleet is the limit asked for now.
    EXPECT_EQ(second.RaiseFleetOfType(CWorldArmy::KIND_FLEET, second.m_nArmyTypeCode, 1, 0, 0), nullptr);
}
} // namespace

namespace
{
TEST_F(CampaignRulesTreeTest, AComputerCastleAtWarRaisesFleetsAtItsHarbourUpToFour)
{
    CCastle& second = Castle(SECOND_CASTLE);
    auto* pPort = new CWrldMapNode();
    pPort->m_nNodeID = 7;
    pPort->m_nLinkedID = SECOND_CASTLE;
    pPort->m_ptMapPoint = CPoint2i(1234, 567);
    m_pCampaign->m_MapNodeList.Add(pPort);
    second.m_nSpecialUnitID = 7;
    second.m_Resource.m_nSoldiers8 = 20000;
    second.m_Resource.m_nSupplies = 50000;
    ASSERT_TRUE(second.IsComputerControlled());
    CTerritory* pHarbour = m_pCampaign->CreateTerritory(-1);
    pHarbour->m_dwKindFlags = TERRITORY_KIND_DEVELOPMENT;
    pHarbour->m_nDevelopmentType = 7;
    pHarbour->m_nProgress = 100;
    pHarbour->m_nCastleID = SECOND_CASTLE;
    second.m_lstDevelopments.Add(pHarbour);
    CNation* pNation = second.GetNation();
    ASSERT_NE(pNation, nullptr);
    const auto fleets = [&second] { return second.m_WorldArmyList.CountOfKind(CWorldArmy::KIND_FLEET); };

    // At peace the harbour keeps its crews.
    pNation->m_setAtWar.clear();
    CWorldArmyTurn(*m_pCampaign).RaiseCastleArmies();
    EXPECT_EQ(fleets(), 0);

    pNation->m_setAtWar.insert(pNation->GetID() == 1 ? 2 : 1);
    CWorldArmyTurn(*m_pCampaign).RaiseCastleArmies();
    EXPECT_GT(fleets(), 0);
    EXPECT_LE(fleets(), 4);
    for (const CWorldArmy* pArmy : second.m_WorldArmyList)
        if (pArmy->IsFleet())
        {
            EXPECT_TRUE(pArmy->m_bComputerControlled);
            EXPECT_GT(pArmy->m_nSupplies, 0) << "it sails with food for three turns";
        }
    second.m_Resource.m_nSoldiers8 = 20000;
    CWorldArmyTurn(*m_pCampaign).RaiseCastleArmies();
    CWorldArmyTurn(*m_pCampaign).RaiseCastleArmies();
    EXPECT_LE(fleets(), 4) << "never a fifth fleet";
}
} // namespace
