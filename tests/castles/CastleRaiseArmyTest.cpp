// A castle raising a world army: its army limit, the divisions its soldiers allow, the commanders
// it finds or creates, and the army it keeps or discards; its military step of a turn.
#include "campaign/ArmyFixtures.h"

#include "foundation/FlagWords.h"
#include "persons/Person.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
class CastleRaiseArmyTest : public ::testing::Test
{
protected:
    CastleRaiseArmyTest()
    {
        CResourceZero();
        Base().m_nCivilization = 1;
    }
    CCastle& Base() { return *m_World.m_pBase; }
    // No soldiers, and room for what generals give back.
    void CResourceZero()
    {
        for (int32_t nType = 0; nType <= 8; ++nType)
            *Base().m_Resource.GetSoldierCount(nType) = 0;
        CCastleResource& resource = Base().m_Resource;
        for (int32_t* pCapacity : {&resource.m_nCapacity0, &resource.m_nCapacity1, &resource.m_nCapacity2,
                                   &resource.m_nCapacity3, &resource.m_nCapacity4, &resource.m_nCapacity5,
                                   &resource.m_nCapacity6, &resource.m_nCapacity7, &resource.m_nCapacity8})
            *pCapacity = 10000;
    }
    // A general at home with good leadership.
    CPerson* General(int32_t nID)
    {
        CPerson* pPerson = m_World.Person(nID, 0, 0, 70);
        pPerson->m_dwJob = PERSON_JOB_GENERAL;
        pPerson->m_nWorldArmyID = -1;
        pPerson->m_nCombatSkill = 60;
        m_World.m_CastleCampaign.Place(*pPerson, &Base(), CArmyWorld::NATION_ID);
        pPerson->m_nBaseCityID = CArmyWorld::BASE_CASTLE_ID;
        Base().m_PersonList.Add(pPerson);
        Base().m_GeneralList.Add(pPerson);
        return pPerson;
    }
    // The divisions of the army by unit type.
    static std::map<int32_t, int32_t> Divisions(const CWorldArmy& army)
    {
        std::map<int32_t, int32_t> divisions;
        for (const CPerson* pOfficer : army.m_Officers)
            ++divisions[pOfficer->m_nUnitType];
        return divisions;
    }
    CWorldArmy* Raise(int32_t nDiv1, int32_t nDiv0, int32_t nDiv2, int32_t nDiv3, int32_t nMaxArmies = 3)
    {
        return Base().RaiseArmy(CWorldArmy::KIND_LAND, nMaxArmies, 24, 1.0, nDiv1, nDiv0, nDiv2, 0, 0, nDiv3, 0, false,
                                0, false, -1, 0, false, false, nullptr);
    }

    CArmyWorld m_World;
};

TEST_F(CastleRaiseArmyTest, TypesTheCastleCannotRaisePassTheirDivisionsOn)
{
    for (int32_t nID = 1; nID <= 3; ++nID)
        General(nID);
    // No soldiers of type 3: its two divisions go to type 2, which makes all three.
    Base().m_Resource.m_nSoldiers2 = 200;
    Base().m_nValue4 = 0x10002;
    CWorldArmy* pArmy = Raise(0, 0, 1, 2);
    ASSERT_NE(nullptr, pArmy);
    EXPECT_EQ((std::map<int32_t, int32_t>{{2, 3}}), Divisions(*pArmy));
    for (const CPerson* pOfficer : pArmy->m_Officers)
        EXPECT_EQ(40, pOfficer->m_nTroops);
    EXPECT_EQ(80, Base().m_Resource.m_nSoldiers2);
    EXPECT_EQ(0, Base().m_GeneralList.GetCount());
    EXPECT_TRUE(Base().m_WorldArmyList.Contains(pArmy));
    EXPECT_EQ(CArmyWorld::BASE_CASTLE_ID, pArmy->GetBaseCastleID());
    EXPECT_EQ(1.0, pArmy->m_dTroopShare);
    EXPECT_EQ(0x2u, pArmy->m_dwUnitFlags) << "the castle's army flags without the garrison bit";
    EXPECT_NE(nullptr, pArmy->GetCommander());
}

TEST_F(CastleRaiseArmyTest, FewerCommandersThanDivisionsShrinkTheCountsTowardTypeTwo)
{
    General(1);
    Base().m_Resource.m_nSoldiers0 = 1000;
    Base().m_Resource.m_nSoldiers2 = 100;
    // Six divisions for one general: trunc(1 x 4 / 6) and trunc(1 x 2 / 6) are 0, and type 2 makes
    // up the one division.
    CWorldArmy* pArmy = Raise(0, 4, 2, 0);
    ASSERT_NE(nullptr, pArmy);
    EXPECT_EQ((std::map<int32_t, int32_t>{{2, 1}}), Divisions(*pArmy));
    EXPECT_EQ(1000, Base().m_Resource.m_nSoldiers0);
    EXPECT_EQ(60, Base().m_Resource.m_nSoldiers2);

    // Asked for three generals, a castle with one gives him and two new titled ones.
    General(2);
    CPersonList chosen;
    Base().SelectGeneralsForArmy(&chosen, true, 3, false, false, 0, nullptr);
    ASSERT_EQ(3, chosen.GetCount());
    EXPECT_EQ(2, chosen.GetAt(1)->GetID());
    EXPECT_EQ(2u, m_World.m_CastleCampaign.m_Created.size());
}

TEST_F(CastleRaiseArmyTest, ANationalArmyCountsAgainstTheNationsOwnArmiesOnly)
{
    Base().m_Resource.m_nSoldiers0 = 1000;
    for (int32_t nID = 1; nID <= 3; ++nID)
        General(nID);
    auto raiseNational = [this]
    {
        return Base().RaiseArmy(CWorldArmy::KIND_LAND, 1, 1, 1.0, 0, 1, 0, 0, 0, 0, 0, true, 0, false, -1, 0, false,
                                false, nullptr);
    };
    // The castle's own army is no national army: the nation may still raise its one.
    ASSERT_NE(nullptr, Raise(0, 1, 0, 0));
    CWorldArmy* pNational = raiseNational();
    ASSERT_NE(nullptr, pNational);
    EXPECT_TRUE(pNational->m_bNationalArmy);
    EXPECT_FALSE(Base().m_WorldArmyList.Contains(pNational)) << "the nation keeps its own armies";
    m_World.m_Nation.m_listArmies.Add(pNational->GetID());
    EXPECT_EQ(nullptr, raiseNational()) << "the nation's one army is there";
}

TEST_F(CastleRaiseArmyTest, TheArmyLimitAndAnArmyWithoutOfficers)
{
    Base().m_Resource.m_nSoldiers0 = 1000;
    General(1);
    ASSERT_NE(nullptr, Raise(0, 1, 0, 0));
    const int32_t nArmies = m_World.m_Campaign.m_WorldArmyList.GetCount();
    // The limit of one army is reached: nothing is made.
    EXPECT_EQ(nullptr, Raise(0, 1, 0, 0, 1));
    EXPECT_EQ(nArmies, m_World.m_Campaign.m_WorldArmyList.GetCount());
    // No soldier for any division: the army made is destroyed again.
    CResourceZero();
    EXPECT_EQ(nullptr, Raise(0, 1, 0, 0));
    EXPECT_EQ(nArmies, m_World.m_Campaign.m_WorldArmyList.GetCount());
    EXPECT_EQ(1, m_World.m_CastleCampaign.m_nDeletedArmies);
    // A strength code of 15 asks for nothing, and the empty army is kept.
    CWorldArmy* pEmpty =
        Base().RaiseArmyOfType(CWorldArmy::KIND_LAND, 0x240F, 5, 24, false, 0, false, -1, 0, false, false, nullptr);
    ASSERT_NE(nullptr, pEmpty);
    EXPECT_EQ(0, pEmpty->m_Officers.GetCount());
}

TEST_F(CastleRaiseArmyTest, TheKeptBackSoldiersStayAtHome)
{
    CEditionScope edition(GAME_EDITION_FLAGS);
    for (int32_t nID = 1; nID <= 4; ++nID)
        General(nID);
    Base().m_Resource.m_nSoldiers0 = 100;
    Base().m_Resource.m_nSoldiers1 = 300;
    // Keep 200 of 400: 50 of type 0 and 150 of type 1 stay. Type 1 (60 a division here) makes two
    // divisions before its stock nears what it keeps; type 0 takes the rest, one division.
    CWorldArmy* pArmy = Base().RaiseArmy(CWorldArmy::KIND_LAND, 3, 24, 1.0, 2, 2, 0, 0, 0, 0, 0, false, 200, false, -1,
                                         0, false, false, nullptr);
    ASSERT_NE(nullptr, pArmy);
    EXPECT_EQ((std::map<int32_t, int32_t>{{0, 1}, {1, 2}}), Divisions(*pArmy));
}

TEST_F(CastleRaiseArmyTest, AMilitaryStepReinforcesUnlessHostileArmiesBesiegeTheCastle)
{
    CEditionScope edition(GAME_EDITION_FLAGS);
    CWorldArmy* pOwn = m_World.NewArmy();
    pOwn->m_nSupplies = 10;
    CPerson* pOfficer = m_World.Person(1, 0, 0, 50);
    Base().AddOfficerToArmy(pOwn, pOfficer);
    Base().m_WorldArmyList.Add(pOwn);
    Base().m_Resource.m_nSoldiers0 = 500;
    Base().m_Resource.m_nPopulation = 250000;
    // No reserve kept back; under the computer's control; a human nation's army is not filled up.
    Base().m_dwFlags2 = 0x444;
    Base().m_dwFlags |= 0x80000;
    m_World.m_CastleCampaign.Nation(CArmyWorld::NATION_ID).bComputer = false;

    // 250000 / 100000 = 2 is below 3 hostile soldiers: besieged, no reinforcement.
    CWorldArmy* pHostile = m_World.NewArmy();
    pHostile->AddOfficer(m_World.Person(2, 0, 3), true, false);
    m_World.m_CastleCampaign.m_ArmiesInRange.Add(pHostile);
    Base().ProcessTurnMilitary(0);
    EXPECT_NE(0u, Base().m_dwStateFlags & CASTLE_STATE_BESIEGED);
    EXPECT_EQ(0, pOfficer->m_nTroops);
    EXPECT_EQ(0x444, Base().m_nValue4) << "a castle under the computer takes its second flag word";
    EXPECT_EQ(6, Base().m_GeneralList.GetCount()) << "500 soldiers call for six generals";

    // Two hostile soldiers do not outnumber it: the siege ends and the army gets a quarter division.
    pHostile->m_Officers.GetAt(1)->m_nTroops = 2;
    Base().ProcessTurnMilitary(0);
    EXPECT_EQ(0u, Base().m_dwStateFlags & CASTLE_STATE_BESIEGED);
    EXPECT_EQ(20, pOfficer->m_nTroops);
    m_World.m_CastleCampaign.m_ArmiesInRange.DeleteAll(false);
}
} // namespace

namespace
{
TEST_F(CastleRaiseArmyTest, FillingUpTakesTheGeneralsAtHomeFirstAndMakesNoneBeyondTheCastlesLeaders)
{
    struct SCase
    {
        const char* pWhat;
        int32_t nAtHome;
        int32_t nOfficers, nCreated;
    };
    // The commander and the generals at home go first; new generals make up the rest only while
    // the castle holds fewer than 48 leaders.
    const SCase cases[] = {{"five at home", 5, 24, 18}, {"a full castle", 47, 24, 0}, {"more than full", 60, 24, 0}};
    int32_t nNextID = 1;
    for (const SCase& c : cases)
    {
        const size_t nCreatedBefore = m_World.m_CastleCampaign.m_Created.size();
        CWorldArmy* pArmy = m_World.NewArmy();
        pArmy->m_nSupplies = 10;
        CPerson* pCommander = General(nNextID++);
        Base().AddOfficerToArmy(pArmy, pCommander);
        std::vector<CPerson*> atHome;
        for (int32_t i = 0; i < c.nAtHome; ++i)
        {
            atHome.push_back(General(nNextID++));
            atHome.back()->m_nLoyalty = 60;
        }
        pCommander->m_nLoyalty = 60;
        Base().ReinforceArmyOfficers(pArmy, 25, true, nullptr);
        EXPECT_EQ(pArmy->m_Officers.GetCount(), c.nOfficers) << c.pWhat;
        EXPECT_EQ(m_World.m_CastleCampaign.m_Created.size() - nCreatedBefore, static_cast<size_t>(c.nCreated))
            << c.pWhat;
        int32_t nTaken = 0;
        for (const CPerson* pGeneral : atHome)
            nTaken += pArmy->m_Officers.FindByID(pGeneral->GetID()) ? 1 : 0;
        EXPECT_EQ(nTaken, std::min(c.nAtHome, 23)) << c.pWhat;
        EXPECT_LE(Base().CountLeadersPresent(0), std::max(CCastle::MAX_LOCAL_GENERALS, c.nAtHome + 1)) << c.pWhat;
        for (CPerson* pOfficer : CPersonList(pArmy->m_Officers))
            pArmy->RemoveOfficer(pOfficer, false);
        Base().m_PersonList.Clear(false);
        Base().m_GeneralList.Clear(false);
    }
}

TEST_F(CastleRaiseArmyTest, FillingUpBringsAnArmyToTwentyFourOfficersAndSendsTheWeakestHome)
{
    CWorldArmy* pArmy = m_World.NewArmy();
    pArmy->m_nSupplies = 10;
    CPerson* pCommander = General(1);
    Base().AddOfficerToArmy(pArmy, pCommander);
    Base().ReinforceArmyOfficers(pArmy, 25, true, nullptr);
    EXPECT_EQ(CCastle::ARMY_MAX_OFFICERS, pArmy->m_Officers.GetCount());
    EXPECT_EQ(pCommander, pArmy->GetCommander());
    EXPECT_EQ(23u, m_World.m_CastleCampaign.m_Created.size());

    // Two more than the limit: the two of least leadership go home, never the commander.
    pCommander->m_nLeadership = 1;
    CPerson* pWeak = General(2);
    pWeak->m_nLeadership = 2;
    CPerson* pWeaker = General(3);
    pWeaker->m_nLeadership = 3;
    for (CPerson* pPerson : {pWeak, pWeaker})
        Base().AddPersonToWorldArmy(pArmy, pPerson, false);
    for (CPerson* pOfficer : pArmy->m_Officers)
        if (pOfficer != pCommander && pOfficer != pWeak && pOfficer != pWeaker)
            pOfficer->m_nLeadership = 90;
    ASSERT_EQ(26, pArmy->m_Officers.GetCount());
    Base().ReinforceArmyOfficers(pArmy, 25, true, nullptr);
    EXPECT_EQ(CCastle::ARMY_MAX_OFFICERS, pArmy->m_Officers.GetCount());
    EXPECT_EQ(pCommander, pArmy->GetCommander());
    for (CPerson* pPerson : {pWeak, pWeaker})
    {
        EXPECT_EQ(nullptr, pArmy->m_Officers.FindByID(pPerson->GetID()));
        EXPECT_EQ(-1, pPerson->m_nWorldArmyID);
    }
    pArmy->m_Officers.Clear(false);
}
} // namespace
