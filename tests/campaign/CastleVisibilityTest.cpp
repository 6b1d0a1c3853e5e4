// What a nation knows of a castle: a spy report of one of its agents makes the castle spied on for
// a year; a castle is visible to its own nation, to a military ally of its owner and to a nation
// that spies on it.
#include "CampaignFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
struct SReportCase
{
    const char* pName;
    DWORD dwMissionType;
    int32_t nResult;
    int32_t nMonthsOld;
    int32_t nTargetID;
    bool bAgent;
    bool bSpied;
};

class CastleVisibilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillFixtureCampaign(m_Data);
        m_pAgent = m_Data.FindPerson(10003);
        m_pAgent->m_nLoyalty = 50;
    }

    // A mission of the agent, carried out the given months before the campaign's date.
    void AddReport(DWORD dwMissionType, int32_t nResult, int32_t nMonthsOld, int32_t nTargetID)
    {
        CJob* pJob = m_Data.CreateJob(*m_pAgent, dwMissionType, nTargetID, -1);
        pJob->m_dwResultType = nResult;
        const CDate& now = m_Data.m_Date;
        const int32_t nMonths = now.GetYear() * 12 + now.GetMonth() - nMonthsOld;
        pJob->m_dateExecuted = CDate(nMonths / 12, nMonths % 12, 1, 0, 0);
        m_pAgent->m_lstJobs.Add(pJob->m_nID);
    }

    CCampaignData m_Data{4};
    CPerson* m_pAgent = nullptr;
};
} // namespace

TEST_F(CastleVisibilityTest, AnAgentsSpyReportLastsAYear)
{
    const SReportCase cases[] = {
        {"a year old", 0x1, 4, 12, 102, true, true},
        {"thirteen months old", 0x1, 4, 13, 102, true, false},
        {"great success this month", 0x1, 2, 0, 102, true, true},
        {"caught after success", 0x1, 8, 0, 102, true, true},
        {"a failure", 0x1, 16, 0, 102, true, false},
        {"not yet carried out", 0x1, 1, 0, 102, true, false},
        {"no spy mission", 0x2, 4, 0, 102, true, false},
        {"about another castle", 0x1, 4, 0, 101, true, false},
        {"not an agent", 0x1, 4, 0, 102, false, false},
    };
    for (const SReportCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        m_pAgent->m_lstJobs.Clear();
        m_pAgent->m_dwCategory = c.bAgent ? (m_pAgent->m_dwCategory | PERSON_CATEGORY_RECRUITED)
                                          : (m_pAgent->m_dwCategory & ~PERSON_CATEGORY_RECRUITED);
        AddReport(c.dwMissionType, c.nResult, c.nMonthsOld, c.nTargetID);
        const CNation* pSpying = m_Data.FindNation(1);
        EXPECT_EQ(m_Data.FindCastle(102)->IsSpiedOnBy(pSpying), c.bSpied);
        EXPECT_EQ(m_Data.FindCastle(102)->IsVisibleTo(pSpying), c.bSpied);
    }
}

TEST_F(CastleVisibilityTest, OwnersAndAlliesSeeTheCastle)
{
    CCastle* pCastle = m_Data.FindCastle(102);
    CNation* pOwner = m_Data.FindNation(2);
    CNation* pOther = m_Data.FindNation(1);
    EXPECT_TRUE(pCastle->IsVisibleTo(pOwner));
    EXPECT_FALSE(pCastle->IsVisibleTo(pOther));
    EXPECT_FALSE(pCastle->IsVisibleTo(nullptr));
    EXPECT_FALSE(pCastle->IsSpiedOnBy(nullptr));
    pOwner->m_setMilitaryTreaties.insert(pOther->GetID());
    EXPECT_TRUE(pCastle->IsVisibleTo(pOther));
}

TEST_F(CastleVisibilityTest, AnAgentWhoReportedThisMonthIsHeldUpOnHisWay)
{
    CCastle* pHome = m_Data.FindCastle(101);
    CCastle* pAway = m_Data.FindCastle(102);
    m_pAgent->m_dwCategory |= PERSON_CATEGORY_RECRUITED;
    const CPoint2i noPoint(CCastle::NO_POINT, CCastle::NO_POINT);
    // Home again at once, without reports, then on the road with the report of the case.
    const auto travel = [&](DWORD dwMissionType, int32_t nMonthsOld)
    {
        m_pAgent->m_lstJobs.Clear();
        if (m_pAgent->GetCastle() != pHome)
            m_pAgent->GetCastle()->TransferPerson(m_pAgent, pHome, noPoint, false, true);
        m_pAgent->m_nAwayState = 0;
        if (dwMissionType != 0)
            AddReport(dwMissionType, 4, nMonthsOld, 102);
        pHome->TransferPerson(m_pAgent, pAway, noPoint, false, false);
        EXPECT_EQ(m_pAgent->GetCastle(), pAway);
        return m_pAgent->m_nAwayState;
    };
    const int32_t nPlain = travel(0, 0);
    EXPECT_EQ(travel(0x1, 0), nPlain + 12) << "a spy report of this month";
    EXPECT_EQ(travel(0x2, 0), std::max(nPlain, 1)) << "another report of this month";
    EXPECT_EQ(travel(0x1, 1), nPlain) << "a report of last month";
    m_pAgent->m_dwCategory &= ~PERSON_CATEGORY_RECRUITED;
    EXPECT_EQ(travel(0x1, 0), nPlain) << "no agent";
}
