// Deaths in a whole campaign: a ruler who dies takes his consort with him and leaves an heir, an
// officer who dies empties his army and the army is gone; no list of the campaign keeps either.
// Run under the sanitizer build, a dangling entry anywhere is a use after free.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "campaign/WorldArmy.h"
#include "foundation/RandStream.h"
#include "persons/SpecialItem.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t CONSORT = 10004;
constexpr int32_t HEIR = 10005;
constexpr int32_t ALDMAR_OFFICER = 10006;
constexpr int32_t KILL_CAUSE_NATURAL = 7;
constexpr int32_t KILL_CAUSE_BATTLE = 9;

class CampaignPersonDeathTest : public ::testing::Test
{
protected:
    CampaignPersonDeathTest()
    {
        AddFixtureNation(m_Campaign, ALDMAR, "Aldmar", 0, ALDMAR_KEEP, ALDMAR_RULER);
        AddFixtureNation(m_Campaign, 2, "Brenn", 1, 102, 10002);
        m_pRuler = m_Campaign.FindPerson(ALDMAR_RULER);
        m_pRuler->m_bMale = 1;
    }

    CPerson* Add(int32_t nID, int32_t nJob, bool bMale)
    {
        CPerson* pPerson = AddFixturePerson(m_Campaign, nID, ALDMAR, ALDMAR_KEEP, nJob);
        pPerson->m_bMale = bMale ? 1 : 0;
        return pPerson;
    }

    void Link()
    {
        m_Campaign.SetOwnerPointers();
        m_Campaign.ConvertLinkIDsToRealPointers();
        MATH_SeedRandomStream(0, 5);
    }

    // Every entry of every list of the campaign is a person the campaign still holds, and none is
    // one of the gone: reading a freed person here is what the sanitizer build catches.
    void ExpectNoListHolds(std::initializer_list<int32_t> gone)
    {
        auto check = [&](const CPersonList& list, const char* pWhat)
        {
            for (const CPerson* pPerson : list)
            {
                ASSERT_NE(pPerson, nullptr) << pWhat;
                EXPECT_EQ(m_Campaign.FindPerson(pPerson->GetID()), pPerson) << pWhat;
                for (int32_t nID : gone)
                    EXPECT_NE(pPerson->GetID(), nID) << pWhat;
            }
        };
        check(m_Campaign.GetPersonList(), "campaign");
        for (const CCastle* pCastle : m_Campaign.GetCastleList())
        {
            check(pCastle->m_PersonList, "castle persons");
            check(pCastle->m_GeneralList, "castle generals");
        }
        for (const CNation* pNation : m_Campaign.GetNationList())
            check(pNation->m_listPersons, "nation persons");
        for (const CWorldArmy* pArmy : m_Campaign.m_WorldArmyList)
            check(pArmy->m_Officers, "army officers");
    }

    CEditionScope m_Edition{EDITION_FLAG_CIRN};
    CCampaignData m_Campaign;
    CPerson* m_pRuler = nullptr;
};

TEST_F(CampaignPersonDeathTest, ARulerDiesWithHisConsortAndHisSonSucceeds)
{
    CPerson* pConsort = Add(CONSORT, PERSON_JOB_RULER_SPOUSE, false);
    pConsort->m_nSpouseID = ALDMAR_RULER;
    m_pRuler->m_nSpouseID = CONSORT;
    CPerson* pHeir = Add(HEIR, PERSON_JOB_GENERAL, true);
    pHeir->m_nFatherID = ALDMAR_RULER;
    pHeir->m_nMotherID = CONSORT;
    auto* pItem = new CSpecialItem();
    pItem->m_nOwnerID = ALDMAR_RULER;
    m_Campaign.m_SpecialItemList.Add(pItem);
    Link();

    m_pRuler->Kill(KILL_CAUSE_NATURAL, -1, true);

    EXPECT_EQ(m_Campaign.FindPerson(ALDMAR_RULER), nullptr);
    EXPECT_EQ(m_Campaign.FindPerson(CONSORT), nullptr);
    const CNation* pNation = m_Campaign.FindNation(ALDMAR);
    ASSERT_NE(pNation->GetRulerNoCheck(), nullptr);
    EXPECT_EQ(pNation->GetRulerNoCheck()->GetID(), HEIR);
    EXPECT_EQ(pItem->m_nOwnerID, -1);
    EXPECT_EQ(pItem->m_nCastleID, ALDMAR_KEEP);
    ExpectNoListHolds({ALDMAR_RULER, CONSORT});
    // The heir, now ruler, dies in his turn and the lists stay sound.
    m_Campaign.FindPerson(HEIR)->Kill(KILL_CAUSE_BATTLE, -1, true);
    EXPECT_EQ(m_Campaign.FindPerson(HEIR), nullptr);
    ExpectNoListHolds({ALDMAR_RULER, CONSORT, HEIR});
}

TEST_F(CampaignPersonDeathTest, AnOfficerWhoDiesAloneTakesHisArmyAway)
{
    CPerson* pOfficer = Add(ALDMAR_OFFICER, PERSON_JOB_GENERAL, true);
    CPerson* pWidow = Add(ALDMAR_OFFICER + 1, PERSON_JOB_GENERAL, false);
    pOfficer->m_nSpouseID = pWidow->GetID();
    pWidow->m_nSpouseID = ALDMAR_OFFICER;
    CWorldArmy* pArmy = m_Campaign.CreateWorldArmy(-1);
    pArmy->m_nBaseCastleID = ALDMAR_KEEP;
    pArmy->m_ptPosition = CPoint2i(600, 400);
    const int32_t nArmyID = pArmy->GetID();
    Link();
    CCastle* pCapital = m_Campaign.FindCastle(ALDMAR_KEEP);
    pCapital->m_GeneralList.Add(pOfficer);
    pCapital->AddPersonToWorldArmy(pArmy, pOfficer, true);
    m_Campaign.FindNation(ALDMAR)->m_listArmies.Add(nArmyID);
    ASSERT_EQ(pArmy->m_Officers.GetCount(), 1);

    pOfficer->Kill(KILL_CAUSE_BATTLE, -1, true);

    EXPECT_EQ(m_Campaign.FindPerson(ALDMAR_OFFICER), nullptr);
    EXPECT_EQ(m_Campaign.m_WorldArmyList.FindByID(nArmyID), nullptr);
    EXPECT_FALSE(pCapital->m_WorldArmyList.FindByID(nArmyID));
    EXPECT_FALSE(m_Campaign.FindNation(ALDMAR)->m_listArmies.Contains(nArmyID));
    EXPECT_EQ(pWidow->m_nSpouseID, -1);
    EXPECT_TRUE(pWidow->m_bAlive);
    ExpectNoListHolds({ALDMAR_OFFICER});
}
} // namespace
