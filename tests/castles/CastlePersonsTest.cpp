// The persons of a castle: its collections by job, presence, loyalty and standing; persons coming
// and going; the officials when the castle changes hands; and the commander and generals of a new
// world army.
#include "castles/Castle.h"

#include "CastleFixtures.h"

#include "persons/PersonCauses.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int32_t CASTLE_NATION = 1;
constexpr int32_t CASTLE_ID = 5;

class CastlePersonsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_campaign.Nation(CASTLE_NATION);
        m_campaign.AddCastle(*m_pCastle, CASTLE_NATION);
    }
    void TearDown() override
    {
        m_pCastle->m_PersonList.Clear(false);
        m_pCastle->m_GeneralList.Clear(false);
    }

    // A plain person staying at the castle: no value above 90, loyalty 50.
    CPerson* Add(int32_t nID, int32_t nJob = PERSON_JOB_GENERAL)
    {
        m_persons.push_back(MakeCastlePerson(nID, nJob));
        CPerson* pPerson = m_persons.back().get();
        m_campaign.Place(*pPerson, m_pCastle.get(), CASTLE_NATION);
        pPerson->m_nBaseCityID = CASTLE_ID;
        pPerson->m_nLoyalty = 50;
        pPerson->m_nPoliticalSkill = pPerson->m_nCombatSkill = pPerson->m_nIntelligence = 50;
        pPerson->m_nLeadership = 50;
        pPerson->m_nPopularity = 100;
        pPerson->m_bMale = 1;
        m_pCastle->m_PersonList.Add(pPerson);
        return pPerson;
    }
    static std::string IDs(const CPersonList& list)
    {
        std::string ids;
        for (const CPerson* pPerson : list)
            ids += (ids.empty() ? "" : " ") + std::to_string(pPerson->GetID());
        return ids;
    }

    CTestCastleCampaign m_campaign;
    std::unique_ptr<CCastle> m_pCastle = MakeCastle(CASTLE_ID);
    std::vector<std::unique_ptr<CPerson>> m_persons;
};
} // namespace

TEST_F(CastlePersonsTest, CollectionsByJobPresenceLoyaltyAndStanding)
{
    Add(1);
    Add(2)->m_nCombatSkill = 95; // outstanding
    Add(3)->m_nFatherID = 9;     // a son of a house cannot be reassigned: always taken
    Add(4, PERSON_JOB_VISITOR);
    CPerson* pAgent = Add(5, PERSON_JOB_NINJA);
    pAgent->m_dwCategory = PERSON_CATEGORY_RECRUITED;
    pAgent->m_dwAbilities = 0x4;
    Add(6)->m_nAwayState = 3;
    Add(7)->m_nLoyalty = 10;
    ASSERT_FALSE(m_persons[0]->HasStatAbove(90));

    struct SCase
    {
        const char* pWhat;
        bool bActiveOnly, bWithVisitors;
        int32_t nMinLoyalty;
        bool bWithOrdinary, bAdultOnly, bWithOutstanding;
        const char* pExpected;
    };
    const SCase cases[] = {
        {"ordinary", true, false, 20, true, true, false, "1 3"},
        {"outstanding", true, false, 20, false, true, true, "2 3"},
        {"everybody loyal", false, true, 20, true, false, true, "1 2 3 4 5 6"},
        {"everybody", false, true, -1, true, false, true, "1 2 3 4 5 6 7"},
    };
    for (const SCase& c : cases)
    {
        CPersonList list;
        m_pCastle->CollectPersons(list, c.bActiveOnly, c.bWithVisitors, c.nMinLoyalty, c.bWithOrdinary, c.bAdultOnly,
                                  c.bWithOutstanding);
        EXPECT_EQ(IDs(list), c.pExpected) << c.pWhat;
    }

    CPersonList list;
    m_pCastle->CollectNinjas(list, 0x4);
    m_pCastle->CollectNinjas(list, 0x8);
    EXPECT_EQ(IDs(list), "5");
    // Present: at the castle and no visitor; the present ones without the away.
    list.Clear(false);
    m_pCastle->CollectPersonsWithoutJob(list, PERSON_JOB_GENERAL);
    EXPECT_EQ(IDs(list), "5");
    list.Clear(false);
    m_pCastle->CollectPersonsWithoutJob(list, PERSON_JOB_NINJA);
    EXPECT_EQ(IDs(list), "1 2 3 6 7");
    list.Clear(false);
    m_pCastle->CollectPresentPersonsWithoutJob(list, PERSON_JOB_NINJA);
    EXPECT_EQ(IDs(list), "1 2 3 7");
}

TEST_F(CastlePersonsTest, ComingAndGoing)
{
    CPerson* pGeneral = Add(1);
    m_pCastle->m_PersonList.Clear(false);
    pGeneral->m_nNationID = 2;
    m_pCastle->AddPerson(pGeneral);
    m_pCastle->AddPerson(pGeneral);
    EXPECT_EQ(IDs(m_pCastle->m_PersonList), "1");
    EXPECT_EQ(IDs(m_pCastle->m_GeneralList), "1");
    EXPECT_EQ(pGeneral->m_nNationID, CASTLE_NATION);
    // A later general goes to the front; an officer of a world army and a visitor are no generals here.
    CPerson* pLater = Add(2);
    CPerson* pOfficer = Add(3);
    m_campaign.m_armyOfficers.insert(3);
    CPerson* pVisitor = Add(4, PERSON_JOB_VISITOR);
    for (CPerson* pPerson : {pLater, pOfficer, pVisitor})
        m_pCastle->AddPerson(pPerson);
    EXPECT_EQ(IDs(m_pCastle->m_GeneralList), "2 1");
    EXPECT_EQ(IDs(m_pCastle->m_PersonList), "1 2 3 4");

    // Leaving: a ruler located here keeps his job and seat unless his job is dropped.
    CPerson* pRuler = Add(5, PERSON_JOB_RULER);
    EXPECT_EQ(m_pCastle->RemovePerson(pRuler, false, true), 0);
    EXPECT_EQ(pRuler->m_dwJob, PERSON_JOB_RULER);
    EXPECT_EQ(m_campaign.Nation(CASTLE_NATION).pRuler, pRuler);
    m_campaign.Nation(CASTLE_NATION).pRuler = nullptr;
    m_pCastle->m_PersonList.Add(pRuler);
    m_pCastle->RemovePerson(pRuler, true, true);
    EXPECT_EQ(pRuler->m_dwJob, PERSON_JOB_VISITOR);
    EXPECT_EQ(m_campaign.Nation(CASTLE_NATION).pRuler, nullptr);
    EXPECT_EQ(IDs(m_pCastle->m_PersonList), "1 2 3 4");
    // One located elsewhere only leaves the list.
    pLater->SetBaseCity(nullptr);
    m_pCastle->RemovePerson(pLater, true, true);
    EXPECT_EQ(pLater->m_dwJob, PERSON_JOB_GENERAL);
    EXPECT_EQ(IDs(m_pCastle->m_PersonList), "1 3 4");

    // The castle's own posts.
    m_pCastle->SetGovernor(1);
    ASSERT_EQ(m_pCastle->GetGovernor(), pGeneral);
    m_pCastle->ReleaseFromPosts(*pGeneral);
    EXPECT_EQ(m_pCastle->GetGovernor(), nullptr);
    EXPECT_EQ(IDs(m_pCastle->m_GeneralList), "2");
}

// The persons present stand in the order of their ids, whichever came first and by whichever way
// (taken in, sent here, placed by a load): a castle rebuilt from its save finds them as it had them.
TEST_F(CastlePersonsTest, ThePersonsPresentStandInTheOrderOfTheirIds)
{
    CPerson* pThird = Add(30);
    CPerson* pFirst = Add(10);
    CPerson* pSecond = Add(20, PERSON_JOB_VISITOR);
    m_pCastle->m_PersonList.Clear(false);
    m_pCastle->AddPresentPerson(pThird);
    m_pCastle->AddPerson(pFirst);
    m_pCastle->AddPresentPerson(pSecond);
    m_pCastle->AddPresentPerson(pThird);
    m_pCastle->AddPresentPerson(nullptr);
    EXPECT_EQ(IDs(m_pCastle->m_PersonList), "10 20 30") << "each once, lowest id first";
    CPerson* pNewcomer = Add(15);
    m_pCastle->m_PersonList.Remove(pNewcomer, false);
    m_pCastle->AssignGeneral(pNewcomer);
    EXPECT_EQ(IDs(m_pCastle->m_PersonList), "10 15 20 30");
}

TEST_F(CastlePersonsTest, OfficialsWhenTheCastleChangesHands)
{
    CPerson* pGovernor = Add(1, PERSON_JOB_GOVERNOR);
    CPerson* pMinister = Add(2, PERSON_JOB_MINISTER_OF_OFFICE2);
    CPerson* pGeneral = Add(3);
    pGeneral->m_nSatisfaction = 60;
    m_pCastle->PurgeOfficials(false);
    EXPECT_FALSE(pGovernor->m_bAlive);
    EXPECT_EQ(pGovernor->m_nKillCause, KILL_CAUSE_CAPTIVE);
    EXPECT_FALSE(pMinister->m_bAlive);
    EXPECT_TRUE(pGeneral->m_bAlive);
    EXPECT_EQ(pGeneral->m_nSatisfaction, 35);
    // The dead have left the castle's list, whatever the campaign does with them.
    EXPECT_EQ(IDs(m_pCastle->m_PersonList), "3");

    CPerson* pRuler = Add(4, PERSON_JOB_RULER);
    m_pCastle->DemoteOfficials();
    EXPECT_EQ(pRuler->m_dwJob, PERSON_JOB_GENERAL);
    EXPECT_EQ(pGeneral->m_dwJob, PERSON_JOB_GENERAL);
    EXPECT_EQ(pGeneral->m_nSatisfaction, 35);

    m_pCastle->KillAllPersons(true);
    EXPECT_EQ(m_pCastle->m_PersonList.GetCount(), 0);
    for (CPerson* pPerson : {pGeneral, pRuler})
    {
        EXPECT_FALSE(pPerson->m_bAlive);
        EXPECT_EQ(pPerson->m_nKillCause, KILL_CAUSE_CAPTIVE);
    }
}

TEST_F(CastlePersonsTest, GeneralsForAnArmyKeepTheBestBack)
{
    for (int32_t nID = 1; nID <= 10; ++nID)
        m_pCastle->m_GeneralList.Add(Add(nID));
    for (auto& pPerson : m_persons)
        pPerson->m_nLeadership = 85;
    struct SCase
    {
        DWORD dwFlags;
        bool bKeepBest;
        int32_t nMaxCount;
        size_t nExpected;
    };
    // Defensive: the first goes, trunc(0.3 x 10) = 3 stay, the other 6 go; elsewhere 7 stay.
    const SCase cases[] = {{1, true, -1, 7}, {0, true, -1, 3}, {1, false, -1, 10}, {1, true, 2, 2}};
    for (const SCase& c : cases)
    {
        m_pCastle->m_dwFlags = c.dwFlags;
        CPersonList out;
        m_pCastle->SelectGeneralsForArmy(&out, true, c.nMaxCount, c.bKeepBest, false, 0, nullptr);
        EXPECT_EQ(static_cast<size_t>(out.GetCount()), c.nExpected) << c.dwFlags << " " << c.bKeepBest;
    }
    // The good are kept back as well: trunc(0.6 x 3) = 1 of three generals of 70 stays.
    for (int32_t i = 0; i < 7; ++i)
        m_persons[static_cast<size_t>(i)]->m_nLeadership = 70;
    m_pCastle->m_dwFlags = 0;
    CPersonList out;
    m_pCastle->SelectGeneralsForArmy(&out, true, -1, true, false, 0, nullptr);
    // Sorted: 8 9 10 (85) then 1..7 (70). The first 85 goes, trunc(0.7 x 3) = 2 best stay, then
    // trunc(0.6 x 7) = 4 good stay and 3 go.
    EXPECT_EQ(IDs(out), "8 5 6 7");
}

TEST_F(CastlePersonsTest, GeneralsForAnArmyByRequirementAndFilters)
{
    for (int32_t nID = 1; nID <= 4; ++nID)
        m_pCastle->m_GeneralList.Add(Add(nID));
    m_persons[0]->m_nLeadership = 30;
    m_persons[1]->m_nLeadership = 70;
    m_persons[2]->m_bMale = 0;
    m_persons[2]->m_nCombatSkill = 30;
    m_persons[3]->m_nAwayState = 2;
    CIntList required;
    required.Add(1);
    CPersonList out;
    m_pCastle->SelectGeneralsForArmy(&out, true, -1, false, true, 0, &required);
    EXPECT_EQ(IDs(out), "1 2");
    out.Clear(false);
    m_pCastle->SelectGeneralsForArmy(&out, false, -1, false, false, 0, nullptr);
    EXPECT_EQ(IDs(out), "2 3 4 1");
    out.Clear(false);
    m_persons[1]->m_dwJob = PERSON_JOB_GENERAL | PERSON_JOB_NINJA;
    m_pCastle->SelectGeneralsForArmy(&out, false, -1, false, false, PERSON_JOB_NINJA, nullptr);
    EXPECT_EQ(IDs(out), "3 4 1");
}

TEST_F(CastlePersonsTest, TheArmysCommander)
{
    m_campaign.Nation(CASTLE_NATION).nCapitalID = CASTLE_ID;
    CPerson* pRuler = Add(1, PERSON_JOB_RULER);
    m_campaign.Nation(CASTLE_NATION).pRuler = pRuler;
    CPerson* pMilitary = Add(2, PERSON_JOB_MILITARY_MINISTER);
    CPerson* pPrime = Add(3, PERSON_JOB_PRIME_MINISTER);
    m_campaign.m_offices[{CASTLE_NATION, 4}] = pMilitary;
    m_campaign.m_offices[{CASTLE_NATION, 1}] = pPrime;
    pRuler->m_nLeadership = 85;
    pMilitary->m_nLeadership = 80;
    pPrime->m_nLeadership = 65;

    struct SCase
    {
        const char* pWhat;
        int32_t nCount;
        bool bOffices;
        bool bMinisterCommands;
        bool bRulerCommands;
        const char* pExpected;
    };
    const SCase cases[] = {
        {"the military minister", 1, true, false, false, "2"},
        {"the ruler when the minister commands", 1, true, true, false, "1"},
        // Both command armies: the ruler at the capital still qualifies by leadership 85 > 75.
        {"the ruler as such", 1, true, true, true, "1"},
        {"without the offices", 1, false, false, false, "1"},
        // Ruler, prime minister, military minister; trimmed from the front.
        {"three", 3, true, false, false, "1 3 2"},
        {"two", 2, true, false, false, "3 2"},
    };
    for (const SCase& c : cases)
    {
        m_campaign.m_armyCommanders.clear();
        if (c.bMinisterCommands)
            m_campaign.m_armyCommanders.insert(2);
        if (c.bRulerCommands)
            m_campaign.m_armyCommanders.insert(1);
        CPersonList out;
        m_pCastle->SelectArmyLeader(&out, c.nCount, c.bOffices, false);
        EXPECT_EQ(IDs(out), c.pExpected) << c.pWhat;
    }
    // Away from the capital the governor leads, when able and in no army.
    m_campaign.Nation(CASTLE_NATION).nCapitalID = 99;
    CPerson* pGovernor = Add(4, PERSON_JOB_GOVERNOR);
    m_pCastle->SetGovernor(4);
    pGovernor->m_nLeadership = 76;
    CPersonList out;
    m_pCastle->SelectArmyLeader(&out, 1, true, false);
    EXPECT_EQ(IDs(out), "4");
    m_campaign.m_armyOfficers.insert(4);
    out.Clear(false);
    m_pCastle->SelectArmyLeader(&out, 1, true, true);
    EXPECT_EQ(IDs(out), "");
}
