// New persons of a castle (guests, titled persons, the generals its soldiers call for), a change of
// governor, dismissed officials, the officers of its armies and the persons arriving at it.
#include "campaign/ArmyFixtures.h"

#include "foundation/FlagWords.h"
#include "persons/Person.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int32_t ARMY_WORLD_NATION = CArmyWorld::NATION_ID;

// The tests work on the army world's base castle, and gtest builds a new fixture, hence a new
// world, for each test. Persons enter either through Resident, which sets the records directly, or
// through the castle's own methods under test.
class CastlePersonCreationTest : public ::testing::Test
{
protected:
    CCastle& Base() { return *m_World.m_pBase; }
    CTestCastleCampaign& Campaign() { return m_World.m_CastleCampaign; }
    // A person of the campaign staying at the castle.
    CPerson* Resident(int32_t nID, int32_t nJob, CCastle* pCastle = nullptr)
    {
        // A default argument cannot call a member function on the object, so null stands for the
        // base castle and is replaced here.
        pCastle = pCastle ? pCastle : &Base();
        CPerson* pPerson = m_World.Person(nID);
        pPerson->m_dwJob = nJob;
        pPerson->m_nLoyalty = 60;
        pPerson->m_nWorldArmyID = -1;
        // The nation comes from the castle and not from a constant, so the person matches his
        // castle whichever one is passed.
        Campaign().Place(*pPerson, pCastle, pCastle->GetNationID());
        pPerson->m_nBaseCityID = pCastle->m_nCastleID;
        pCastle->m_PersonList.Add(pPerson);
        // Only generals enter the second list. Officials and visitors are found through the person
        // list alone, which the later checks on the general list rely on.
        if (nJob == PERSON_JOB_GENERAL)
            pCastle->m_GeneralList.Add(pPerson);
        return pPerson;
    }
    int32_t Generals() const { return m_World.m_pBase->m_GeneralList.GetCount(); }

    CArmyWorld m_World;
};

TEST_F(CastlePersonCreationTest, TheSoldiersCallForGeneralsBeyondTheLoyalOfficials)
{
    struct SCase
    {
        DWORD dwEdition;
        int32_t nSoldiers0;
        int32_t nLoyalOfficials;
        // One general is called for by every 80 soldiers, before the limit and the deduction. 800
        // call for 10, so 3 loyal officials leave 7 to create and 12 leave none, not a negative
        // number; 79 soldiers fall one short of the first. With flag 0x200000, 400 soldiers call
        // for 5, and 2 officials leave 3.
        int32_t nCreated;
    };
    // 4,000 soldiers call for 50 generals, at most 48; 20 loyal officials leave 28. In the Bexa
    // edition the type-0 stock alone counts, for at most 12, less the loyal officials present too:
    // a castle that has its generals adds none.
    const SCase cases[] = {{GAME_EDITION_FLAGS, 4000, 20, 28},
                           {GAME_EDITION_FLAGS, 40000, 20, 28},
                           {GAME_EDITION_FLAGS, 800, 3, 7},
                           {GAME_EDITION_FLAGS, 800, 12, 0},
                           {GAME_EDITION_FLAGS, 79, 0, 0},
                           {0x200000, 4000, 20, 0},
                           {0x200000, 4000, 5, 7},
                           {0x200000, 400, 2, 3}};
    // The counter runs on through all cases, so no id comes up twice among the officials.
    int32_t nNextID = 100;
    for (const SCase& c : cases)
    {
        // Each case has a world of its own, not the fixture's: generals created in one case would
        // count as officials in the next and lower its result.
        CArmyWorld world;
        CCastle& castle = *world.m_pBase;
        CEditionScope edition(c.dwEdition);
        castle.m_Resource.m_nSoldiers0 = c.nSoldiers0;
        for (int32_t i = 0; i < c.nLoyalOfficials; ++i)
        {
            CPerson* pPerson = world.Person(nNextID++);
            pPerson->m_dwJob = PERSON_JOB_GENERAL;
            // Loyalty 10 still counts as loyal, while the 0 given below does not.
            pPerson->m_nLoyalty = 10;
            pPerson->m_nTroops = 0;
            // The officials go into the person list only. The general list stays empty until the
            // call, so its count afterwards is exactly the number created.
            castle.m_PersonList.Add(pPerson);
        }
        // A disloyal official does not count.
        CPerson* pDisloyal = world.Person(nNextID++);
        pDisloyal->m_dwJob = PERSON_JOB_GENERAL;
        pDisloyal->m_nLoyalty = 0;
        castle.m_PersonList.Add(pDisloyal);
        castle.AdjustGeneralCount(0);
        // The extra 1 is the disloyal official: in the first case 20 + 1 + 28 = 49 persons.
        EXPECT_EQ(c.nLoyalOfficials + 1 + c.nCreated, castle.m_PersonList.GetCount()) << c.nSoldiers0;
        EXPECT_EQ(c.nCreated, castle.m_GeneralList.GetCount()) << c.nSoldiers0;
        for (const CPerson* pGeneral : castle.m_GeneralList)
        {
            EXPECT_EQ(PERSON_JOB_GENERAL, pGeneral->m_dwJob);
            EXPECT_EQ(CArmyWorld::BASE_CASTLE_ID, pGeneral->m_nBaseCityID);
            EXPECT_EQ(ARMY_WORLD_NATION, pGeneral->m_nNationID);
            // A created general must be known to the campaign as well as to the castle, under the
            // same id and as the same object.
            EXPECT_EQ(pGeneral, world.m_CastleCampaign.FindPerson(pGeneral->GetID()));
        }
        castle.m_PersonList.Clear(false);
        castle.m_GeneralList.Clear(false);
    }
}

TEST_F(CastlePersonCreationTest, ATitledPersonAnswersToHisSuperiorAndTakesHisTroops)
{
    CPerson* pRuler = Resident(1, PERSON_JOB_RULER);
    CPerson* pGovernor = Resident(2, PERSON_JOB_GOVERNOR);
    Campaign().Nation(ARMY_WORLD_NATION).pRuler = pRuler;
    // An id is all that is needed here, because the superior is compared as a number; no resident
    // is set up for it.
    Campaign().Nation(ARMY_WORLD_NATION).nPrimeMinisterID = 3;
    Base().SetGovernor(pGovernor->GetID());
    // Each pair is a job and the id of the expected superior. The chain runs from the governor (2)
    // to the prime minister (3) to the ruler (1), who has nobody above him, hence -1. A general
    // and a visitor both answer to the governor.
    const std::pair<int32_t, int32_t> cases[] = {{PERSON_JOB_RULER, -1},
                                                 {PERSON_JOB_PRIME_MINISTER, 1},
                                                 {PERSON_JOB_GOVERNOR, 3},
                                                 {PERSON_JOB_GENERAL, 2},
                                                 {PERSON_JOB_VISITOR, 2}};
    for (const auto& [nJob, nSuperior] : cases)
    {
        // An id of -1 leaves the choice of the id to the castle, and a share of 0.0 asks for no
        // soldiers.
        CPerson* pPerson = Base().CreatePerson(-1, nJob, 0.0);
        ASSERT_NE(nullptr, pPerson);
        EXPECT_EQ(nJob, pPerson->m_dwJob);
        EXPECT_EQ(nSuperior, pPerson->m_nCommanderID) << nJob;
        EXPECT_NE(nullptr, Base().m_PersonList.FindByID(pPerson->GetID()));
    }
    // A requested id is taken when free; a general with a troop share gets his soldiers.
    Base().m_Resource.m_nSoldiers0 = 100;
    Base().m_Resource.m_nCapacity0 = 1000;
    // A new person may have troops from the start, so the number is measured on a throwaway person
    // and the check below looks only at what was added.
    const int32_t nNewTroops = CPerson(true).m_nTroops;
    CPerson* pGeneral = Base().CreatePerson(777, PERSON_JOB_GENERAL, 0.5);
    ASSERT_NE(nullptr, pGeneral);
    EXPECT_EQ(777, pGeneral->GetID());
    EXPECT_EQ(0, pGeneral->m_nUnitType);
    EXPECT_EQ(nNewTroops + 40, pGeneral->m_nTroops);
    // What the general gains is what the stock loses: 40 + 60 = 100. The share of 0.5 does not
    // mean half of the stock.
    EXPECT_EQ(60, Base().m_Resource.m_nSoldiers0);
    EXPECT_EQ(pGeneral, Base().m_GeneralList.GetAt(1));
    Base().m_PersonList.Clear(false);
    Base().m_GeneralList.Clear(false);
}

TEST_F(CastlePersonCreationTest, TitledPersonsAreNamedAfterTheCastleOutsideTheMessengerEditions)
{
    for (DWORD dwEdition : {DWORD{0}, GAME_EDITION_FLAGS})
    {
        CEditionScope edition(dwEdition);
        CPerson* pPerson = Base().CreatePerson(-1, PERSON_JOB_GENERAL, 0.0);
        ASSERT_NE(nullptr, pPerson);
        const std::string name = pPerson->m_szName;
        // The test does not choose the type of the new person, so it reads it back. Persons of
        // these four types keep their own name even in edition 0, and the expectation below allows
        // for that.
        const bool bOwnName = pPerson->m_nPersonType == 1 || pPerson->m_nPersonType == 5 ||
                              pPerson->m_nPersonType == 6 || pPerson->m_nPersonType == 9;
        const bool bTitled = name == std::string(pPerson->m_szPersonalName) + " of Castle";
        EXPECT_EQ(dwEdition == 0 && !bOwnName, bTitled) << name;
    }
    Base().m_PersonList.Clear(false);
    Base().m_GeneralList.Clear(false);
}

TEST_F(CastlePersonCreationTest, ARandomPersonWithoutANameIsDeletedAgain)
{
    // The stand-in's castle is unknown to the generation and no name list opens.
    EXPECT_EQ(nullptr, Base().CreateRandomPerson(100, nullptr, "no\\such\\folder"));
    // The failure must leave no trace in either place, neither in the campaign's created persons
    // nor in the castle's list.
    EXPECT_TRUE(Campaign().m_Created.empty());
    EXPECT_EQ(0, Base().m_PersonList.GetCount());
}

// The three replacements build on each other: the governor put in by the second is the one the
// ruler displaces in the third.
TEST_F(CastlePersonCreationTest, ReplacingTheGovernor)
{
    CCastle* pOther = m_World.AddCastle(20, CPoint2i(300, 100), &m_World.m_Nation);
    CPerson* pOld = Resident(1, PERSON_JOB_GOVERNOR);
    Base().SetGovernor(pOld->GetID());
    // The order value serves as the gauge of a real change: it stays at 50 when the same governor
    // is named again and drops by 5, to 45, when another takes over.
    Base().m_nOrder = 50;
    // The same governor again: nothing changes.
    EXPECT_EQ(CCastle::GOVERNOR_UNCHANGED,
              Base().ReplaceGovernor(pOld, PERSON_JOB_GOVERNOR, PERSON_JOB_GENERAL, &Base()));
    EXPECT_EQ(50, Base().m_nOrder);

    // A general of another castle comes to govern; the old governor becomes a general here.
    CPerson* pNew = Resident(2, PERSON_JOB_GENERAL, pOther);
    EXPECT_EQ(CCastle::GOVERNOR_REPLACED,
              Base().ReplaceGovernor(pNew, PERSON_JOB_GENERAL, PERSON_JOB_GENERAL, &Base()));
    EXPECT_EQ(pNew, Base().GetGovernor());
    EXPECT_EQ(PERSON_JOB_GOVERNOR, pNew->m_dwJob);
    EXPECT_EQ(CArmyWorld::BASE_CASTLE_ID, pNew->m_nBaseCityID);
    EXPECT_NE(nullptr, Base().m_PersonList.FindByID(2));
    // The newcomer was in both lists of castle 20 and must leave both, or he would be present in
    // two castles at once.
    EXPECT_EQ(nullptr, pOther->m_PersonList.FindByID(2));
    EXPECT_EQ(nullptr, pOther->m_GeneralList.FindByID(2));
    EXPECT_EQ(PERSON_JOB_GENERAL, pOld->m_dwJob);
    EXPECT_NE(nullptr, Base().m_GeneralList.FindByID(1));
    EXPECT_EQ(45, Base().m_nOrder);

    // The ruler taking the castle makes it his capital and leaves it without a governor.
    CPerson* pRuler = Resident(3, PERSON_JOB_RULER, pOther);
    Campaign().Nation(ARMY_WORLD_NATION).pRuler = pRuler;
    // The capital is set to the other castle first, so that finding it at the base castle
    // afterwards proves the move.
    Campaign().Nation(ARMY_WORLD_NATION).nCapitalID = 20;
    EXPECT_EQ(CCastle::GOVERNOR_REPLACED,
              Base().ReplaceGovernor(pRuler, PERSON_JOB_RULER, PERSON_JOB_GENERAL, &Base()));
    // The ruler holds the castle himself and keeps his own job, so the governor's post stays empty
    // and is not filled with him.
    EXPECT_EQ(nullptr, Base().GetGovernor());
    EXPECT_EQ(CArmyWorld::BASE_CASTLE_ID, Campaign().Nation(ARMY_WORLD_NATION).nCapitalID);
    EXPECT_EQ(PERSON_JOB_RULER, pRuler->m_dwJob);
    EXPECT_EQ(CArmyWorld::BASE_CASTLE_ID, pRuler->m_nBaseCityID);
    for (CCastle* pCastle : {&Base(), pOther})
    {
        pCastle->m_PersonList.Clear(false);
        pCastle->m_GeneralList.Clear(false);
    }
}

TEST_F(CastlePersonCreationTest, DismissedOfficialsAreUpsetAndTheRulerTakesTheCastle)
{
    CPerson* pRuler = Resident(1, PERSON_JOB_RULER);
    CPerson* pMinister = Resident(2, PERSON_JOB_PRIME_MINISTER);
    CPerson* pVisitor = Resident(3, PERSON_JOB_VISITOR);
    Campaign().Nation(ARMY_WORLD_NATION).pRuler = pRuler;
    // No castle with id 99 is set up here; the value only has to differ from the base castle's id
    // for the change to show.
    Campaign().Nation(ARMY_WORLD_NATION).nCapitalID = 99;
    for (CPerson* pPerson : {pMinister, pVisitor})
        pPerson->m_nSatisfaction = 50;
    Base().DismissOfficials();
    EXPECT_EQ(CArmyWorld::BASE_CASTLE_ID, Campaign().Nation(ARMY_WORLD_NATION).nCapitalID);
    // Both start at 50, so the two comparisons give an order: everyone loses some satisfaction,
    // and the prime minister loses more than the visitor.
    EXPECT_LT(pMinister->m_nSatisfaction, pVisitor->m_nSatisfaction);
    EXPECT_LT(pVisitor->m_nSatisfaction, 50);
    Base().m_PersonList.Clear(false);
    Base().m_GeneralList.Clear(false);
}

TEST_F(CastlePersonCreationTest, OfficersJoinAnArmyUnderItsCommander)
{
    CPerson* pFirst = Resident(1, PERSON_JOB_GENERAL);
    CPerson* pSecond = Resident(2, PERSON_JOB_GENERAL);
    CPerson* pThird = Resident(3, PERSON_JOB_GENERAL);
    CWorldArmy* pArmy = m_World.NewArmy();
    // The first officer of an empty army takes the command without being asked to, and the next
    // one is placed under him.
    Base().AddOfficerToArmy(pArmy, pFirst);
    Base().AddOfficerToArmy(pArmy, pSecond);
    EXPECT_EQ(pFirst, pArmy->GetCommander());
    EXPECT_EQ(1, pSecond->m_nCommanderID);
    // The flag true makes the newcomer commander over the heads of those already there, and the
    // former commander then answers to him.
    Base().AddPersonToWorldArmy(pArmy, pThird, true);
    EXPECT_EQ(pThird, pArmy->GetCommander());
    EXPECT_EQ(3, pFirst->m_nCommanderID);
    for (CPerson* pPerson : {pFirst, pSecond, pThird})
    {
        EXPECT_EQ(pArmy->GetID(), pPerson->m_nWorldArmyID);
        // All three began in the general list. Joining an army takes them out of it, so the castle
        // no longer counts them as free generals.
        EXPECT_EQ(nullptr, Base().m_GeneralList.FindByID(pPerson->GetID()));
    }
    pArmy->m_Officers.Clear(false);
    Base().m_PersonList.Clear(false);
}

TEST_F(CastlePersonCreationTest, ArrivalsJoinTheirArmyOrForgetIt)
{
    CWorldArmy* pArmy = m_World.NewArmy();
    CPerson* pCommander = Resident(1, PERSON_JOB_GENERAL);
    Base().AddOfficerToArmy(pArmy, pCommander);
    // A general naming the army without being its officer joins it.
    CPerson* pLate = Resident(2, PERSON_JOB_GENERAL);
    // Only the person's side of the link is set; the army does not list him yet. UpdateArrivals
    // has to complete the other side and take him out of the general list.
    pLate->m_nWorldArmyID = pArmy->GetID();
    Base().UpdateArrivals();
    EXPECT_NE(nullptr, pArmy->m_Officers.FindByID(2));
    EXPECT_EQ(nullptr, Base().m_GeneralList.FindByID(2));

    // An agent back from a mission forgets the army and is home; the walk ends with him.
    CPerson* pAgent = Resident(3, PERSON_JOB_NINJA);
    pAgent->m_nWorldArmyID = pArmy->GetID();
    pAgent->m_nAwayState = 2;
    // He is added after the agent and so stands behind him in the person list. That order matters:
    // the walk stops at the agent and does not reach him in the same call.
    CPerson* pLost = Resident(4, PERSON_JOB_GENERAL);
    pLost->m_nWorldArmyID = 999;
    Base().UpdateArrivals();
    EXPECT_EQ(-1, pAgent->m_nWorldArmyID);
    EXPECT_EQ(0, pAgent->m_nAwayState);
    EXPECT_EQ(nullptr, pArmy->m_Officers.FindByID(3));
    // The unchanged 999 shows that the walk ended early; it is not a failure to notice that no
    // such army exists. With the agent home, the next call gets past him and clears it.
    EXPECT_EQ(999, pLost->m_nWorldArmyID);
    // Next turn the person naming an army that is gone forgets it.
    Base().UpdateArrivals();
    EXPECT_EQ(-1, pLost->m_nWorldArmyID);
    pArmy->m_Officers.Clear(false);
    Base().m_PersonList.Clear(false);
    Base().m_GeneralList.Clear(false);
}
} // namespace
