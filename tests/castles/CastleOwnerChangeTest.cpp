// A castle changing hands: its stocks, its persons and the nations' castle lists.
#include "campaign/ArmyFixtures.h"

#include "foundation/FlagWords.h"
#include "persons/Person.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
// Each test starts from the same board: castle 11 of nation 1, a taker with id 2, and a player who
// is neither. ChangeOwnerNation gets the taker, a loss share from 0.0 up, and a flag that tells a
// conquest (true) from a peaceful hand-over (false).
class CastleOwnerChangeTest : public ::testing::Test
{
protected:
    CastleOwnerChangeTest()
    {
        m_New.m_nID = 2;
        m_pCastle = m_World.AddCastle(11, CPoint2i(300, 300), &m_World.m_Nation);
        // The returned nation is dropped; the call is made for its effect on the campaign, whose
        // own entry for nation 2 is read later through its castle list. m_New is a separate object
        // that shares only the id.
        m_World.m_CastleCampaign.Nation(2);
        // Nation 5 is neither the old nor the new owner, so the rules for the player's castles
        // stay out of play unless a test sets this id again.
        m_World.m_CastleCampaign.m_nPlayerNationID = 5;
    }

    // Puts a person into the castle in both directions: the person names castle 11 as his base,
    // and the castle lists him. Only a plain general also enters the general list; a ruler, agent
    // or visitor stands in the person list alone.
    CPerson* At(int32_t nID, int32_t nJob = PERSON_JOB_GENERAL)
    {
        CPerson* pPerson = m_World.Person(nID);
        m_World.m_CastleCampaign.Place(*pPerson, m_pCastle, CArmyWorld::NATION_ID);
        pPerson->m_nBaseCityID = 11;
        pPerson->m_dwJob = nJob;
        m_pCastle->m_PersonList.Add(pPerson);
        if (nJob == PERSON_JOB_GENERAL)
            m_pCastle->m_GeneralList.Add(pPerson);
        return pPerson;
    }

    CArmyWorld m_World;
    CNation m_New;
    CCastle* m_pCastle = nullptr;
};

TEST_F(CastleOwnerChangeTest, AHandOverKeepsEveryoneAndEveryStock)
{
    CPerson* pGeneral = At(1);
    CPerson* pAgent = At(2, PERSON_JOB_NINJA);
    m_pCastle->m_Resource.m_nSoldiers0 = 300;
    m_pCastle->m_Resource.m_nSupplies = 101;
    // Two separate bits are set beforehand, so that the exact value 0x2 afterwards shows that both
    // went and that one other bit came.
    m_pCastle->m_dwFlags = 0x80001;
    EXPECT_EQ(nullptr, m_pCastle->ChangeOwnerNation(&m_New, 0.0, false));
    EXPECT_EQ(2, m_pCastle->GetNationID());
    EXPECT_EQ(2, pGeneral->m_nNationID);
    EXPECT_EQ(2, pAgent->m_nNationID);
    EXPECT_EQ(PERSON_JOB_VISITOR, pAgent->m_dwJob) << "an agent leaves his posts";
    EXPECT_EQ(300, m_pCastle->m_Resource.m_nSoldiers0);
    EXPECT_EQ(101, m_pCastle->m_Resource.m_nSupplies);
    EXPECT_EQ(0x2u, m_pCastle->m_dwFlags) << "the old control bits go; the new owner is not the player";
    // The owner's id and the nations' castle lists are separate records of the same fact, so both
    // lists are checked: the castle must leave the one and enter the other.
    EXPECT_EQ(nullptr, m_World.m_CastleCampaign.Nation(1).castles.FindByID(11));
    EXPECT_EQ(m_pCastle, m_World.m_CastleCampaign.Nation(2).castles.FindByID(11));
}

TEST_F(CastleOwnerChangeTest, ALossHalvesTheSoldiersAndTakesAQuarterOfTheSupplies)
{
    // Odd amounts show the rounding. Half of 301 is 150.5 and 150 soldiers remain; a quarter of
    // 101 supplies is 25.25, which leaves 75.75, and 76 are expected.
    m_pCastle->m_Resource.m_nSoldiers0 = 301;
    m_pCastle->m_Resource.m_nSoldiers2 = 40;
    m_pCastle->m_Resource.m_nSupplies = 101;
    // The losses follow from the share alone: the flag says hand-over, yet 0.5 still costs half of
    // the soldiers and half that share, 0.25, of the supplies.
    m_pCastle->ChangeOwnerNation(&m_New, 0.5, false);
    EXPECT_EQ(150, m_pCastle->m_Resource.m_nSoldiers0);
    EXPECT_EQ(20, m_pCastle->m_Resource.m_nSoldiers2);
    EXPECT_EQ(76, m_pCastle->m_Resource.m_nSupplies);
}

TEST_F(CastleOwnerChangeTest, InTheBexaEditionEveryonePresentInAConqueredCastleIsLost)
{
    // The scope needs a name to live until the end of the test; an unnamed temporary would be
    // destroyed before the castle falls.
    CEditionScope edition(EDITION_FLAG_BEXA);
    CPerson* pFirst = At(1);
    CPerson* pSecond = At(2, PERSON_JOB_VISITOR);
    // A listed person could join the conqueror under the ordinary rules, so marking him shows that
    // renown does not save anybody in this edition.
    pSecond->m_bListed = true;
    m_pCastle->ChangeOwnerNation(&m_New, 0.0, true);
    for (const CPerson* p : {pFirst, pSecond})
    {
        // An away state of -1 marks a lost person. He keeps his old nation id, so the id alone
        // does not tell whether he is still there.
        EXPECT_EQ(-1, p->m_nAwayState) << p->m_nID;
        EXPECT_EQ(1, p->m_nNationID) << "nobody joined the conqueror";
    }
}

TEST_F(CastleOwnerChangeTest, AConqueredCastlesOrdinaryPersonsAreLostAndNotablesJoinOrFlee)
{
    CPerson* pOrdinary = At(1, PERSON_JOB_VISITOR);
    CPerson* pNotable = At(2);
    pNotable->m_bListed = true;
    pNotable->m_nLuck = 0;
    // The fate of the notable is drawn at random. The seed makes a run repeatable, while the last
    // check accepts either outcome and so does not depend on which draw he gets.
    MATH_SeedRandomStream(0, 11);
    m_pCastle->ChangeOwnerNation(&m_New, 0.0, true);
    EXPECT_EQ(-1, pOrdinary->m_nAwayState);
    EXPECT_EQ(1, pOrdinary->m_nNationID);
    // Without luck he cannot flee: he joins, or (one chance in ten) is lost too.
    EXPECT_TRUE(pNotable->m_nNationID == 2 || pNotable->m_nAwayState == -1);
}

// The screen hears of every person the conqueror takes, captured or won over, and of nobody else:
// not of those handed over, nor of the lost.
TEST(CastleCaptureNoticeTest, TheScreenIsToldOfEachPersonTheConquerorTakes)
{
    // The hand-over runs as the counter-case: everybody then belongs to nation 2, yet the list of
    // captured persons must stay empty.
    for (const bool bConquest : {false, true})
        for (const uint32_t nSeed : {3u, 11u, 29u})
        {
            // Each combination gets its own world, because a change of owner alters the castle,
            // its persons and the captured list that the next round would compare.
            CArmyWorld world;
            CNation conqueror;
            conqueror.m_nID = 2;
            CCastle* pCastle = world.AddCastle(11, CPoint2i(300, 300), &world.m_Nation);
            world.m_CastleCampaign.Nation(2);
            world.m_CastleCampaign.m_nPlayerNationID = 5;
            std::vector<CPerson*> persons;
            for (int32_t nID = 1; nID <= 5; ++nID)
            {
                CPerson* pPerson = world.Person(nID);
                world.m_CastleCampaign.Place(*pPerson, pCastle, CArmyWorld::NATION_ID);
                pPerson->m_nBaseCityID = 11;
                pPerson->m_dwJob = PERSON_JOB_GENERAL;
                pPerson->m_bListed = nID > 1;
                // Persons 2 and 4 have no luck and cannot flee, which leaves them to be taken or
                // lost; 3 and 5 have luck enough to try. Person 1 is lucky too, but he is not
                // listed.
                pPerson->m_nLuck = nID % 2 ? 150 : 0;
                pCastle->m_PersonList.Add(pPerson);
                pCastle->m_GeneralList.Add(pPerson);
                persons.push_back(pPerson);
            }
            MATH_SeedRandomStream(0, nSeed);
            pCastle->ChangeOwnerNation(&conqueror, 0.0, bConquest);
            std::vector<int32_t> taken;
            // The expected list is built from the outcome: now of nation 2 and not lost. It runs
            // in id order, and comparing the lists compares order as well as content.
            for (const CPerson* p : persons)
                if (bConquest && p->m_nNationID == 2 && p->m_nAwayState != -1)
                    taken.push_back(p->m_nID);
            EXPECT_EQ(world.m_CastleCampaign.m_Captured, taken) << bConquest << " seed " << nSeed;
            if (bConquest)
            {
                EXPECT_FALSE(taken.empty()) << "seed " << nSeed;
            }
            // After a conquest the first person is lost and keeps nation 1; after a hand-over he
            // goes along to nation 2 like the rest.
            EXPECT_EQ(bConquest ? 1 : 2, persons[0]->m_nNationID) << "the first is of no renown";
        }
}
} // namespace

namespace
{
// The old owner's side of a conquest: its lost capital, its armies and territories, its end.
class CastleConquestStepsTest : public CastleOwnerChangeTest
{
protected:
    // Castle 11 becomes the old owner's capital, so each conquest in these tests also raises the
    // question of a new capital.
    CastleConquestStepsTest() { Campaign().Nation(CArmyWorld::NATION_ID).nCapitalID = 11; }
    CTestCastleCampaign& Campaign() { return m_World.m_CastleCampaign; }
    // An army's base is recorded twice, as an id in the army and as an entry in the castle's list.
    // Both are set here, since moving an army has to change both.
    CWorldArmy* ArmyOfTheCastle()
    {
        CWorldArmy* pArmy = m_World.NewArmy();
        pArmy->m_nBaseCastleID = 11;
        m_pCastle->m_WorldArmyList.Add(pArmy);
        return pArmy;
    }
};

TEST_F(CastleConquestStepsTest, ALostCapitalSendsItsArmiesToTheNewCapitalAndItsTerritoriesFollow)
{
    CCastle* pNewCapital = m_World.m_pBase;
    // The test decides which castle the campaign offers as the next capital, and ChangeOwnerNation
    // returns that castle to its caller.
    Campaign().m_newCapitals[CArmyWorld::NATION_ID] = pNewCapital;
    for (int32_t i = 0; i < 5; ++i)
        ArmyOfTheCastle();
    Campaign().m_Territories.push_back(std::make_unique<CTerritory>());
    CTerritory& land = *Campaign().m_Territories.back();
    land.m_nNationID = CArmyWorld::NATION_ID;

    EXPECT_EQ(pNewCapital, m_pCastle->ChangeOwnerNation(&m_New, 0.0, true));
    EXPECT_EQ(3, pNewCapital->m_WorldArmyList.GetCount());
    // Being in the new list is not enough: each moved army must also name the new capital as its
    // base.
    for (const CWorldArmy* pArmy : pNewCapital->m_WorldArmyList)
        EXPECT_EQ(CArmyWorld::BASE_CASTLE_ID, pArmy->GetBaseCastleID());
    EXPECT_EQ(2, m_pCastle->m_WorldArmyList.GetCount()) << "the new capital holds three; no other castle is near";
    EXPECT_EQ(2, land.m_nNationID);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The key is ordered, the old owner first and the conqueror second.
    EXPECT_EQ(-100, (Campaign().m_friendliness[{CArmyWorld::NATION_ID, 2}]));
    EXPECT_EQ(2, m_pCastle->GetNationID());
    // The old owner still holds its other castle, so losing the capital does not end the nation.
    EXPECT_TRUE(Campaign().m_removedNations.empty());
    EXPECT_EQ(0, Campaign().m_nIntegrityChecks);
}

TEST_F(CastleConquestStepsTest, TheGarrisonEndsWithTheCastle)
{
    CWorldArmy* pGarrison = ArmyOfTheCastle();
    // This bit sets the garrison apart from the field army below: the army with it ends with the
    // castle, the one without it moves to the new capital.
    pGarrison->m_dwUnitFlags |= 0x10000;
    CPerson* pOfficer = m_World.Person(40, 0, 50);
    m_World.m_CastleCampaign.Place(*pOfficer, m_pCastle, CArmyWorld::NATION_ID);
    pGarrison->AddOfficer(pOfficer, true, false);
    CWorldArmy* pField = ArmyOfTheCastle();
    Campaign().m_newCapitals[CArmyWorld::NATION_ID] = m_World.m_pBase;
    m_pCastle->ChangeOwnerNation(&m_New, 0.0, true);
    EXPECT_FALSE(m_World.m_Campaign.m_WorldArmyList.Contains(pGarrison));
    EXPECT_EQ(0, pOfficer->m_nTroops) << "an officer of no renown loses his troops";
    EXPECT_TRUE(m_World.m_pBase->m_WorldArmyList.Contains(pField));
    // The list is emptied without deleting the persons in it, before the fixture is torn down.
    m_pCastle->m_PersonList.Clear(false);
}

// An officer who flees to the old owner's capital while his army stays in the conquered castle (no
// castle of the old owner near enough to take it)
// leaves the army: an army's officers live at its base. Alone he takes the army with him; with
// another officer the army stays, led by the one who stayed.
TEST(CastleConquestFlightTest, AnOfficerFleeingWithoutHisArmyLeavesIt)
{
    for (const bool bAlone : {true, false})
    {
        CArmyWorld world;
        CNation conqueror;
        conqueror.m_nID = 2;
        CCastle* pCastle = world.AddCastle(11, CPoint2i(300, 300), &world.m_Nation);
        world.m_CastleCampaign.Nation(2);
        // The fallen castle is not the capital here, so a fleeing officer has a standing capital
        // to run to and no new one has to be found.
        world.m_CastleCampaign.Nation(CArmyWorld::NATION_ID).nCapitalID = CArmyWorld::BASE_CASTLE_ID;
        // The capital is too far to take the castle's army in.
        world.m_CastleCampaign.m_moveCost = [](int32_t, const CPoint2i&) { return 100000; };
        CWorldArmy* pArmy = world.NewArmy();
        pArmy->m_nBaseCastleID = 11;
        pCastle->m_WorldArmyList.Add(pArmy);
        std::vector<CPerson*> officers;
        for (int32_t nID = 1; nID <= (bAlone ? 1 : 2); ++nID)
        {
            CPerson* pOfficer = world.Person(nID);
            world.m_CastleCampaign.Place(*pOfficer, pCastle, CArmyWorld::NATION_ID);
            pOfficer->m_nBaseCityID = 11;
            pOfficer->m_dwJob = PERSON_JOB_GENERAL;
            pOfficer->m_bListed = true;
            // Luck of 100 and more always flees; none never does.
            pOfficer->m_nLuck = nID == 1 ? 150 : 0;
            pCastle->m_PersonList.Add(pOfficer);
            // The first officer, the one certain to flee, holds the command. With two officers the
            // command therefore has to pass to the second.
            pArmy->AddOfficer(pOfficer, nID == 1, false);
            officers.push_back(pOfficer);
        }
        // The id is read before the conquest because the army may be gone afterwards; from then on
        // it is looked up by id and pArmy is not used again.
        const int32_t nArmyID = pArmy->m_nArmyID;
        MATH_SeedRandomStream(0, 7);
        pCastle->ChangeOwnerNation(&conqueror, 0.0, true);

        CPerson& fled = *officers[0];
        EXPECT_EQ(world.m_pBase, fled.GetCastle()) << bAlone;
        EXPECT_EQ(-1, fled.m_nWorldArmyID) << bAlone;
        CWorldArmy* pLeft = world.m_Campaign.m_WorldArmyList.FindByID(nArmyID);
        EXPECT_EQ(bAlone, pLeft == nullptr) << "an army without officers is gone";
        if (pLeft)
        {
            EXPECT_EQ(11, pLeft->GetBaseCastleID());
            EXPECT_EQ(nullptr, pLeft->m_Officers.FindByID(fled.m_nID));
            // The second officer cannot flee but may still be lost by the draw, so his command is
            // checked only while he lives.
            if (!bAlone && officers[1]->m_bAlive)
            {
                EXPECT_EQ(officers[1]->m_nID, pLeft->m_nCommanderID);
            }
        }
        EXPECT_TRUE(world.m_Campaign.m_WorldArmyList.VerifyBaseCastles()) << bAlone;
        pCastle->m_PersonList.Clear(false);
        world.m_pBase->m_PersonList.Clear(false);
        world.m_pBase->m_GeneralList.Clear(false);
    }
}

// No new capital is entered for the nation and the player is the old owner, so the change stops
// early. A share of 0.5 would leave 150 of the 300 soldiers; all 300 and the old nation id show
// that neither step was reached.
TEST_F(CastleConquestStepsTest, ThePlayersLastCapitalFallingKillsHisRulerAndChangesNothingElse)
{
    Campaign().m_nPlayerNationID = CArmyWorld::NATION_ID;
    CPerson* pRuler = At(30, PERSON_JOB_RULER);
    Campaign().Nation(CArmyWorld::NATION_ID).pRuler = pRuler;
    m_pCastle->m_Resource.m_nSoldiers0 = 300;
    EXPECT_EQ(nullptr, m_pCastle->ChangeOwnerNation(&m_New, 0.5, true));
    EXPECT_FALSE(pRuler->m_bAlive);
    EXPECT_EQ(1, Campaign().m_nIntegrityChecks);
    EXPECT_EQ(CArmyWorld::NATION_ID, m_pCastle->GetNationID());
    EXPECT_EQ(300, m_pCastle->m_Resource.m_nSoldiers0);
    m_pCastle->m_PersonList.Clear(false);
}

TEST_F(CastleConquestStepsTest, AComputerNationsLastCastleGathersItsCourtAndTheNationIsRemoved)
{
    // Without the base castle in its list, castle 11 is the last one the nation holds.
    Campaign().Nation(CArmyWorld::NATION_ID).castles.Remove(m_World.m_pBase);
    CPerson* pRuler = At(30, PERSON_JOB_RULER);
    pRuler->m_nLuck = 0;
    pRuler->m_bListed = true;
    Campaign().Nation(CArmyWorld::NATION_ID).pRuler = pRuler;
    CPerson* pMinister = At(31, PERSON_JOB_MILITARY_MINISTER);
    // Offices are looked up by nation and office number, apart from the person's own job; 4 is the
    // military minister's, so the entry and the job agree.
    Campaign().m_offices[{CArmyWorld::NATION_ID, 4}] = pMinister;
    MATH_SeedRandomStream(0, 3);
    EXPECT_EQ(nullptr, m_pCastle->ChangeOwnerNation(&m_New, 0.0, true));
    EXPECT_EQ(1, Campaign().m_nIntegrityChecks);
    EXPECT_EQ(PERSON_JOB_GENERAL, pMinister->m_dwJob) << "the office holders become generals of the castle";
    EXPECT_EQ(2, m_pCastle->GetNationID());
    ASSERT_EQ(1u, Campaign().m_removedNations.size());
    // The pair names the removed nation first and the nation that took its last castle second.
    EXPECT_EQ((std::pair<int32_t, int32_t>{CArmyWorld::NATION_ID, 2}), Campaign().m_removedNations[0]);
    m_pCastle->m_PersonList.Clear(false);
    m_pCastle->m_GeneralList.Clear(false);
}
} // namespace
