// Persons moving between castles, and a world army disbanded into its castle.
#include "ArmyFixtures.h"

#include "persons/Person.h"

#include <gtest/gtest.h>

namespace
{
// Two castles of one nation, the base with id 10 and m_pOther with id 11, between which persons
// and armies move. A person's whereabouts are kept both in his own fields and in the castles'
// lists, so the tests read both sides after each move.
class WorldArmyDisbandTest : public ::testing::Test
{
protected:
    WorldArmyDisbandTest()
    {
        m_pOther = m_World.AddCastle(11, CPoint2i(700, 100), &m_World.m_Nation);
        // 15 cost units are a turn: the other castle is two turns away from anywhere.
        m_World.m_CastleCampaign.m_moveCost = [](int32_t nCastleID, const CPoint2i&)
        { return nCastleID == 11 ? 30 : 0; };
    }

    // A person present in the castle.
    CPerson* At(CCastle* pCastle, int32_t nID, int32_t nJob = PERSON_JOB_GENERAL)
    {
        // Fills the person's fields and the castle's lists by hand, so they agree before the call
        // under test. Only a general enters m_GeneralList as well; a governor or a spouse is in
        // m_PersonList alone.
        CPerson* pPerson = m_World.Person(nID);
        m_World.m_CastleCampaign.Place(*pPerson, pCastle, CArmyWorld::NATION_ID);
        pPerson->m_nBaseCityID = pCastle->m_nCastleID;
        pPerson->m_dwJob = nJob;
        pCastle->m_PersonList.Add(pPerson);
        if (nJob == PERSON_JOB_GENERAL)
            pCastle->m_GeneralList.Add(pPerson);
        return pPerson;
    }

    CArmyWorld m_World;
    CCastle* m_pOther = nullptr;
};

const CPoint2i NO_CASTLE_POINT(CCastle::NO_POINT, CCastle::NO_POINT);

TEST_F(WorldArmyDisbandTest, ATransferredPersonTravelsAndChangesLists)
{
    CCastle* pBase = m_World.m_pBase;
    CPerson* pFather = At(pBase, 1);
    CPerson* pChild = At(pBase, 2, PERSON_JOB_RULER_SPOUSE);
    // This link to person 1 is what lets the transfer of the father find the child and take him
    // along.
    pChild->m_nFatherID = 1;
    pChild->m_nBirthYear = 1595;
    pBase->TransferPerson(pFather, m_pOther, NO_CASTLE_POINT, false, false);
    // The journey costs 30 units at 15 a turn, hence 2 turns. The lists and GetCastle name the new
    // castle at once, and only m_nAwayState tells that he is still on the road.
    EXPECT_EQ(2, pFather->m_nAwayState);
    EXPECT_EQ(10, pFather->m_nOriginCityID);
    EXPECT_EQ(m_pOther, pFather->GetCastle());
    EXPECT_EQ(nullptr, pBase->m_GeneralList.FindByID(1));
    EXPECT_EQ(pFather, m_pOther->m_GeneralList.FindByID(1));
    EXPECT_EQ(pChild, m_pOther->m_PersonList.FindByID(2)) << "the child follows his father";
    EXPECT_EQ(PERSON_JOB_RULER_SPOUSE, pChild->m_dwJob);
    EXPECT_EQ(0, pBase->m_PersonList.GetCount());

    // Already there, no point and no army: nothing at all.
    m_pOther->TransferPerson(pFather, m_pOther, NO_CASTLE_POINT, false, false);
    EXPECT_EQ(2, pFather->m_nAwayState);
    // Instantly, to a castle of another nation: present at once, and a general there.
    CCastle* pForeign = m_World.AddCastle(12, CPoint2i(900, 100), nullptr);
    // Given the governor's job first, so that the change to general below is the work of the
    // transfer to a foreign castle. The 2 turns left from the first journey are cleared as well.
    pFather->m_dwJob = PERSON_JOB_GOVERNOR;
    m_pOther->TransferPerson(pFather, pForeign, NO_CASTLE_POINT, false, true);
    EXPECT_EQ(0, pFather->m_nAwayState);
    EXPECT_EQ(PERSON_JOB_GENERAL, pFather->m_dwJob);
}

TEST_F(WorldArmyDisbandTest, ADisbandedArmyGivesItsFoodAndSoldiersBackAndIsGone)
{
    CCastle* pBase = m_World.m_pBase;
    CWorldArmy* pArmy = m_World.NewArmy();
    // Taken beforehand because Disband removes the army from the campaign's list; pArmy must not
    // be read after that call.
    const int32_t nArmyID = pArmy->m_nArmyID;
    CPerson* pSurvivor = At(pBase, 1);
    // At has put him among the generals. Taking him out first means that finding him there at the
    // end proves Disband put him back.
    pBase->m_GeneralList.Remove(pSurvivor, false);
    pSurvivor->m_nTroops = 80;
    CPerson* pFallen = At(pBase, 2);
    pBase->m_GeneralList.Remove(pFallen, false);
    // An officer left without soldiers does not survive the disbanding.
    pFallen->m_nTroops = 0;
    pArmy->AddOfficer(pSurvivor, true, false);
    pArmy->AddOfficer(pFallen, false, false);
    pArmy->m_nSupplies = 100;
    const int32_t nFood = pBase->m_Resource.m_nSupplies;
    const int32_t nSoldiers = pBase->m_Resource.m_nSoldiers0;
    pArmy->Disband(0.5, false, 10, false);
    EXPECT_EQ(nullptr, m_World.m_Campaign.m_WorldArmyList.FindByID(nArmyID));
    // The food comes back whole although 0.5 is passed, because the second argument is false; the
    // next test passes true and gets half.
    EXPECT_EQ(nFood + 100, pBase->m_Resource.m_nSupplies);
    // Of his 80 soldiers the officer keeps one, and the other 79 join the castle's stock.
    EXPECT_EQ(nSoldiers + 79, pBase->m_Resource.m_nSoldiers0);
    EXPECT_EQ(1, pSurvivor->m_nTroops);
    EXPECT_EQ(-1, pSurvivor->m_nWorldArmyID);
    EXPECT_EQ(pSurvivor, pBase->m_GeneralList.FindByID(1));
    EXPECT_FALSE(pFallen->m_bAlive);
    EXPECT_EQ(-1, pFallen->m_nWorldArmyID);
}

TEST_F(WorldArmyDisbandTest, AnArmyWithoutOfficersIsSimplyRemovedAndLossesCutTheFood)
{
    CWorldArmy* pEmpty = m_World.NewArmy();
    const int32_t nEmptyID = pEmpty->m_nArmyID;
    // An odd amount shows the rounding: 101 x 0.5 = 50.5, of which 50 reach the castle.
    pEmpty->m_nSupplies = 101;
    const int32_t nFood = m_World.m_pBase->m_Resource.m_nSupplies;
    pEmpty->Disband(0.5, true, 10, false);
    EXPECT_EQ(nullptr, m_World.m_Campaign.m_WorldArmyList.FindByID(nEmptyID));
    EXPECT_EQ(nFood + 50, m_World.m_pBase->m_Resource.m_nSupplies);
}
} // namespace

namespace
{
TEST_F(WorldArmyDisbandTest, AnArmyMovesItsBaseWithItsOfficers)
{
    CCastle* pBase = m_World.m_pBase;
    CWorldArmy* pArmy = m_World.NewArmy();
    CPerson* pGovernor = At(pBase, 1, PERSON_JOB_GOVERNOR);
    // The office is held twice, as the person's job and as the castle's pointer. The move has to
    // clear both, or the old castle would keep a governor who now belongs to another.
    pBase->m_pGovernor = pGovernor;
    CPerson* pGeneral = At(pBase, 2);
    pArmy->AddOfficer(pGovernor, true, false);
    pArmy->AddOfficer(pGeneral, false, false);
    pBase->MoveWorldArmyTo(m_pOther, pArmy, nullptr);
    EXPECT_EQ(11, pArmy->m_nBaseCastleID);
    for (CPerson* p : {pGovernor, pGeneral})
    {
        EXPECT_EQ(m_pOther, p->GetCastle());
        EXPECT_EQ(p, m_pOther->m_PersonList.FindByID(p->m_nID));
        EXPECT_EQ(nullptr, pBase->m_PersonList.FindByID(p->m_nID));
        // Unlike a disbanding, which sets this id to -1, moving the base changes only the castle
        // the officers belong to.
        EXPECT_EQ(pArmy->m_nArmyID, p->m_nWorldArmyID) << "he stays in the army";
    }
    EXPECT_EQ(PERSON_JOB_GENERAL, pGovernor->m_dwJob);
    EXPECT_EQ(nullptr, pBase->GetGovernor());
    EXPECT_EQ(m_pOther, pArmy->GetBaseCastle());
}
} // namespace
