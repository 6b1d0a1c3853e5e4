// A castle changing hands: its stocks, its persons and the nations' castle lists.
#include "campaign/ArmyFixtures.h"

#include "foundation/FlagWords.h"
#include "persons/Person.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
class CastleOwnerChangeTest : public ::testing::Test
{
protected:
    CastleOwnerChangeTest()
    {
        m_New.m_nID = 2;
        m_pCastle = m_World.AddCastle(11, CPoint2i(300, 300), &m_World.m_Nation);
        m_World.m_CastleCampaign.Nation(2);
        m_World.m_CastleCampaign.m_nPlayerNationID = 5;
    }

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
    m_pCastle->m_dwFlags = 0x80001;
    EXPECT_EQ(nullptr, m_pCastle->ChangeOwnerNation(&m_New, 0.0, false));
    EXPECT_EQ(2, m_pCastle->GetNationID());
    EXPECT_EQ(2, pGeneral->m_nNationID);
    EXPECT_EQ(2, pAgent->m_nNationID);
    EXPECT_EQ(PERSON_JOB_VISITOR, pAgent->m_dwJob) << "an agent leaves his posts";
    EXPECT_EQ(300, m_pCastle->m_Resource.m_nSoldiers0);
    EXPECT_EQ(101, m_pCastle->m_Resource.m_nSupplies);
    EXPECT_EQ(0x2u, m_pCastle->m_dwFlags) << "the old control bits go; the new owner is not the player";
    EXPECT_EQ(nullptr, m_World.m_CastleCampaign.Nation(1).castles.FindByID(11));
    EXPECT_EQ(m_pCastle, m_World.m_CastleCampaign.Nation(2).castles.FindByID(11));
}

TEST_F(CastleOwnerChangeTest, ALossHalvesTheSoldiersAndTakesAQuarterOfTheSupplies)
{
    m_pCastle->m_Resource.m_nSoldiers0 = 301;
    m_pCastle->m_Resource.m_nSoldiers2 = 40;
    m_pCastle->m_Resource.m_nSupplies = 101;
    m_pCastle->ChangeOwnerNation(&m_New, 0.5, false);
    EXPECT_EQ(150, m_pCastle->m_Resource.m_nSoldiers0);
    EXPECT_EQ(20, m_pCastle->m_Resource.m_nSoldiers2);
    EXPECT_EQ(76, m_pCastle->m_Resource.m_nSupplies);
}

TEST_F(CastleOwnerChangeTest, InTheBexaEditionEveryonePresentInAConqueredCastleIsLost)
{
    CEditionScope edition(EDITION_FLAG_BEXA);
    CPerson* pFirst = At(1);
    CPerson* pSecond = At(2, PERSON_JOB_VISITOR);
    pSecond->m_bListed = true;
    m_pCastle->ChangeOwnerNation(&m_New, 0.0, true);
    for (const CPerson* p : {pFirst, pSecond})
    {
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
    MATH_SeedRandomStream(0, 11);
    m_pCastle->ChangeOwnerNation(&m_New, 0.0, true);
    EXPECT_EQ(-1, pOrdinary->m_nAwayState);
    EXPECT_EQ(1, pOrdinary->m_nNationID);
    // Without luck he cannot flee: he joins, or (one chance in ten) is lost too.
    EXPECT_TRUE(pNotable->m_nNationID == 2 || pNotable->m_nAwayState == -1);
}
} // namespace
