// The player's agents sent on missions through the nation's own step: the target must be another
// nation's, the capital must have gold (nothing counts, below nothing does not), a delayed army is
// not delayed twice, and a mission sent is a job of the agent, carried out, paid by the capital.
#include "CampaignFixture.h"

#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

namespace
{
class NationMissionLaunchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dwSavedFlags = g_dwEditionFlags;
        FillFixtureCampaign(m_Data);
        m_pAgent = m_Data.FindPerson(10003);
        m_pAgent->m_dwJob = PERSON_JOB_NINJA;
        m_pAgent->m_dwCategory = PERSON_CATEGORY_RECRUITED;
        m_pNation = m_Data.FindNation(1);
        m_pArmy = m_Data.m_WorldArmyList.GetAt(1);
        MATH_SeedRandomStream(0, 9);
    }
    void TearDown() override { g_dwEditionFlags = m_dwSavedFlags; }
    int32_t Gold() const
    {
        int32_t nGold = 0;
        m_Data.GetCastleGold(101, nGold);
        return nGold;
    }

    CCampaignData m_Data{4};
    CPerson* m_pAgent = nullptr;
    CNation* m_pNation = nullptr;
    CWorldArmy* m_pArmy = nullptr;
    DWORD m_dwSavedFlags = 0;
};
} // namespace

TEST_F(NationMissionLaunchTest, RefusedMissionsMakeNoJobAndCostNothing)
{
    ASSERT_TRUE(m_pAgent && m_pNation && m_pArmy);
    m_Data.SetCastleGold(101, 500);
    m_pArmy->m_nDelayTurns = 3;
    auto* pOwnArmy = m_Data.CreateWorldArmy(-1);
    pOwnArmy->m_nBaseCastleID = 101;
    m_Data.SetOwnerPointers();
    m_Data.ConvertLinkIDsToRealPointers();
    const struct
    {
        DWORD dwType;
        int32_t nTarget;
        EMissionLaunch eExpected;
    } cases[] = {
        {NINJA_ACTION_CASTLE_SPY, 101, EMissionLaunch::NoTarget},
        {NINJA_ACTION_CASTLE_SPY, 999, EMissionLaunch::NoTarget},
        {NINJA_ACTION_ARMY_DELAY, 102, EMissionLaunch::NoTarget},
        {NINJA_ACTION_ARMY_BURN_SUPPLIES, pOwnArmy->m_nArmyID, EMissionLaunch::NoTarget},
        {NINJA_ACTION_ARMY_DELAY, m_pArmy->m_nArmyID, EMissionLaunch::AlreadyDone},
    };
    const int32_t nJobs = m_Data.m_JobList.GetCount();
    for (const auto& c : cases)
    {
        EXPECT_EQ(m_pNation->LaunchMission(*m_pAgent, c.dwType, c.nTarget, nullptr), c.eExpected) << c.nTarget;
        EXPECT_EQ(m_Data.m_JobList.GetCount(), nJobs);
        EXPECT_EQ(Gold(), 500);
    }
    // Another nation's person is not the nation's agent.
    CPerson* pForeign = m_Data.FindPerson(10002);
    EXPECT_EQ(m_pNation->LaunchMission(*pForeign, NINJA_ACTION_CASTLE_SPY, 102, nullptr), EMissionLaunch::NoAgent);
}

TEST_F(NationMissionLaunchTest, TheCapitalPaysWhileItsGoldIsNotBelowNothing)
{
    m_Data.SetCastleGold(101, -1);
    EXPECT_EQ(m_pNation->LaunchMission(*m_pAgent, NINJA_ACTION_CASTLE_DAMAGE, 102, nullptr),
              EMissionLaunch::CannotAfford);
    m_Data.SetCastleGold(101, 0);
    const int32_t nJobs = m_Data.m_JobList.GetCount();
    CJob* pJob = nullptr;
    ASSERT_EQ(m_pNation->LaunchMission(*m_pAgent, NINJA_ACTION_CASTLE_DAMAGE, 102, &pJob), EMissionLaunch::Sent);
    ASSERT_NE(pJob, nullptr);
    EXPECT_EQ(m_Data.m_JobList.GetCount(), nJobs + 1);
    EXPECT_TRUE(m_pAgent->m_lstJobs.Contains(pJob->m_nID));
    EXPECT_EQ(pJob->m_dwMissionType, NINJA_ACTION_CASTLE_DAMAGE);
    EXPECT_EQ(pJob->m_nTargetID, 102);
    // Carried out at once: its result is decided.
    EXPECT_NE(pJob->m_dwResultType, static_cast<int32_t>(CJob::RESULT_NOT_SET));
    EXPECT_EQ(Gold(), -pJob->m_nCost);
}
