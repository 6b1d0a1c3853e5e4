// The month step: births of persons made ahead of time, children coming of age, deaths of old age.
#include "campaign/CampaignData.h"
#include "campaign/CampaignInterface.h"

#include "castles/Castle.h"
#include "castles/CastleFixtures.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr int32_t JOB_CHILD_FOR_TEST = 0x80;

// The persons' side of the campaign: the campaign's year, one nation (id 1) and its ruler.
class CMonthPersonCampaign : public CPersonCampaign
{
public:
    explicit CMonthPersonCampaign(const CCampaignData& campaign) : m_Campaign(campaign) {}
    int32_t GetCurrentYear() const override { return m_Campaign.m_Date.GetYear(); }
    CNation* GetNationOfPerson(const CPerson& person) const override
    {
        return person.m_nNationID == 1 ? reinterpret_cast<CNation*>(const_cast<int*>(&m_nNationToken)) : nullptr;
    }
    int32_t GetRulerID(const CNation&) const override { return m_nRulerID; }
    bool IsCastleGovernor(const CPerson&) const override { return false; }
    void CollectCastlePersons(const CPerson&, CPersonList&) const override {}
    int32_t GetCastleSoldierCount(const CPerson&) const override { return 0; }
    int32_t GetCastleSpecialUnitID(const CPerson&) const override { return 0; }
    bool HasArmyCommandedBy(const CCastleList&, const CPerson&) const override { return false; }

    int32_t m_nRulerID = -1;

private:
    const CCampaignData& m_Campaign;
    int m_nNationToken = 0;
};

class CRecordingInterface : public CEmptyCampaignInterface
{
public:
    void OnPersonComingOfAge(CPerson* pPerson) override { m_ComingOfAge.push_back(pPerson->m_nID); }
    void OnBabyBorn(CPerson* pPerson) override { m_Born.push_back(pPerson->m_nID); }
    std::vector<int32_t> m_ComingOfAge;
    std::vector<int32_t> m_Born;
};

class CampaignMonthTest : public ::testing::Test
{
protected:
    CampaignMonthTest()
    {
        m_Campaign.m_Date = CDate(1600, 11, 1, 0, 0);
        m_Campaign.SetCampaignInterface(&m_Interface, false);
        m_pCastle = MakeCastle(5);
    }
    ~CampaignMonthTest() override { m_Campaign.SetCampaignInterface(nullptr, false); }

    // A person of the campaign, of nation 1, born in the year, staying at the castle.
    CPerson* Add(int32_t nID, int32_t nBirthYear, int32_t nJob = PERSON_JOB_GENERAL)
    {
        MATH_SeedRandomStream(0, 3);
        auto* pPerson = new CPerson(true);
        pPerson->m_nID = nID;
        pPerson->m_nBirthYear = nBirthYear;
        pPerson->m_dwJob = nJob;
        pPerson->m_bAlive = true;
        pPerson->m_nNationID = 1;
        pPerson->SetBaseCity(m_pCastle.get());
        pPerson->m_nBaseCityID = 5;
        m_Campaign.AddPerson(pPerson);
        // The stand-in answers the nation and its ruler in place of the campaign's own lists.
        pPerson->SetCampaign(&m_PersonCampaign);
        m_pCastle->m_PersonList.Add(pPerson);
        return pPerson;
    }

    CCampaignData m_Campaign;
    CMonthPersonCampaign m_PersonCampaign{m_Campaign};
    CRecordingInterface m_Interface;
    std::unique_ptr<CCastle> m_pCastle;
};

TEST_F(CampaignMonthTest, NewbornsOfTheYearAreBornAtItsFirstMonthOrTakenOutAgain)
{
    Add(1, 1570);
    CPerson* pOrphan = Add(2, 1601, JOB_CHILD_FOR_TEST);
    CPerson* pUnrelated = Add(3, 1601, JOB_CHILD_FOR_TEST);
    pUnrelated->m_nMotherID = 1;
    CPerson* pLater = Add(4, 1602, JOB_CHILD_FOR_TEST);
    m_Campaign.AdvanceMonth();
    ASSERT_EQ(0, m_Campaign.m_Date.GetMonth());
    EXPECT_EQ((std::vector<int32_t>{2}), m_Interface.m_Born);
    EXPECT_EQ(pOrphan, m_Campaign.FindPerson(2));
    EXPECT_EQ(nullptr, m_Campaign.FindPerson(3)) << "a parent who is not of the ruling family";
    EXPECT_EQ(pLater, m_Campaign.FindPerson(4));
    // Later months bear nobody.
    m_Campaign.AdvanceMonths(11);
    EXPECT_EQ(1u, m_Interface.m_Born.size());
}

TEST_F(CampaignMonthTest, ARulersChildIsPutOffAYearWhenTheRulerHasNoChildNow)
{
    Add(1, 1570, PERSON_JOB_RULER);
    m_PersonCampaign.m_nRulerID = 1;
    CPerson* pChild = Add(2, 1601, JOB_CHILD_FOR_TEST);
    pChild->m_nFatherID = 1;
    m_Campaign.AdvanceMonth();
    EXPECT_TRUE(m_Interface.m_Born.empty());
    EXPECT_EQ(1602, pChild->m_nBirthYear);
    EXPECT_EQ(pChild, m_Campaign.FindPerson(2));
}

// (A ruler's grown consort stays at court only where the integrity check that opens the month
// knows the ruler's nation; this fixture's campaign has no nation list.)
TEST_F(CampaignMonthTest, ChildrenComeOfAgeAsGenerals)
{
    // The last month of 1599: the new year makes them grown.
    m_Campaign.m_Date = CDate(1599, 11, 1, 0, 0);
    Add(1, 1560, PERSON_JOB_RULER);
    m_PersonCampaign.m_nRulerID = 1;
    CPerson* pYouth = Add(2, 1585, JOB_CHILD_FOR_TEST);
    pYouth->m_nUnitType = -1;
    CPerson* pLate = Add(3, 1584, JOB_CHILD_FOR_TEST);
    CPerson* pChild = Add(5, 1590, JOB_CHILD_FOR_TEST);
    m_Campaign.AdvanceMonth();
    // The one grown a year ago is mended by the check that opens the month, without a notice.
    EXPECT_EQ((std::vector<int32_t>{2}), m_Interface.m_ComingOfAge);
    EXPECT_EQ(PERSON_JOB_GENERAL, pYouth->m_dwJob);
    EXPECT_EQ(0, pYouth->m_nUnitType);
    EXPECT_EQ(PERSON_JOB_GENERAL, pLate->m_dwJob);
    EXPECT_EQ(pYouth, m_pCastle->m_GeneralList.FindByID(2));
    EXPECT_EQ(JOB_CHILD_FOR_TEST, pChild->m_dwJob);
}

TEST_F(CampaignMonthTest, WithoutAListenerTheNoticesGoNowhere)
{
    m_Campaign.SetCampaignInterface(nullptr, false);
    m_Campaign.m_Date = CDate(1600, 5, 1, 0, 0);
    CPerson* pYouth = Add(2, 1585, JOB_CHILD_FOR_TEST);
    m_Campaign.AdvanceMonth();
    EXPECT_EQ(PERSON_JOB_GENERAL, pYouth->m_dwJob);
}

TEST_F(CampaignMonthTest, OldAgeTakesTheOldByTheEditionsRule)
{
    m_Campaign.m_Date = CDate(1600, 5, 1, 0, 0);
    {
        CEditionScope edition(0);
        CPerson* pAt55 = Add(1, 1545);
        CPerson* pAt56 = Add(2, 1544);
        CPerson* pAt95 = Add(3, 1505);
        MATH_SeedRandomStream(0, 9);
        m_Campaign.AdvanceMonths(3);
        EXPECT_TRUE(pAt55->m_bAlive);
        EXPECT_TRUE(pAt56->m_bAlive) << "d = 1 gives t = 0";
        EXPECT_FALSE(pAt95->m_bAlive) << "d = 40 gives t = 10000";
    }
    {
        CEditionScope edition(EDITION_FLAG_CIRN);
        CPerson* pOld = Add(4, 1500);
        m_Campaign.AdvanceMonth();
        EXPECT_TRUE(pOld->m_bAlive) << "in the Cirn edition nobody else dies of old age";
    }
    // Spared by the campaign's flag: the player's ruler.
    CEditionScope edition(0);
    m_Campaign.m_nPlayerNationID = 1;
    m_Campaign.m_dwCampaignFlags = 0x100;
    CPerson* pRuler = Add(5, 1500, PERSON_JOB_RULER);
    m_PersonCampaign.m_nRulerID = 5;
    m_Campaign.AdvanceMonth();
    EXPECT_TRUE(pRuler->m_bAlive);
}

TEST_F(CampaignMonthTest, OldAgeTakesAShareOfEachAgeByTheFourthPowerOfTheYearsPast55)
{
    // A thousand persons of each age and one month: the monthly chance is t / 10000 with
    // q = d x d x 10000 / 1600 and t = q x q / 10000 (d the years past 55): 625 at 75 (6.25 %),
    // 3164 at 85 (31.6 %), 5861 at 90 (58.6 %). The bounds lie four deviations either side.
    CEditionScope edition(0);
    m_Campaign.m_Date = CDate(1600, 5, 1, 0, 0);
    struct SCase
    {
        int32_t nAge, nLow, nHigh;
    };
    const SCase cases[] = {{75, 32, 93}, {85, 257, 375}, {90, 523, 649}};
    constexpr int32_t PER_AGE = 1000;
    int32_t nID = 1;
    for (const SCase& c : cases)
        for (int32_t i = 0; i < PER_AGE; ++i)
            Add(nID++, 1600 - c.nAge);
    MATH_SeedRandomStream(0, 11);
    m_Campaign.AdvanceMonth();
    nID = 1;
    for (const SCase& c : cases)
    {
        int32_t nDead = 0;
        for (int32_t i = 0; i < PER_AGE; ++i)
        {
            const CPerson* pPerson = m_Campaign.FindPerson(nID++);
            nDead += !pPerson || !pPerson->m_bAlive ? 1 : 0;
        }
        EXPECT_GE(nDead, c.nLow) << "age " << c.nAge;
        EXPECT_LE(nDead, c.nHigh) << "age " << c.nAge;
    }
}
} // namespace
