// A guest's attempt on the player's ruler: nothing without a ruler to strike at; otherwise those the
// attempt kills are dead when the campaign answers, and the ruler lives exactly when it says he was
// not killed.
#include "CampaignFixture.h"

#include "foundation/RandStream.h"
#include "persons/PersonCauses.h"

#include <gtest/gtest.h>

namespace
{
// Fixture: nation 1 (the player's; ruler 10001), nation 2 (ruler 10002, whose man is the guest).
constexpr int32_t ATTEMPT_GUEST = 10070;
} // namespace

TEST(CampaignAssassinationTest, TheRulerIsDeadWhenTheAttemptSaysSoAndAliveWhenNot)
{
    int32_t nKilled = 0;
    int32_t nStopped = 0;
    for (uint32_t nSeed = 1; nSeed <= 12; ++nSeed)
    {
        CCampaignData campaign;
        FillFixtureCampaign(campaign);
        CPerson* pGuest = AddFixturePerson(campaign, ATTEMPT_GUEST, 2, 101, PERSON_JOB_NINJA);
        // A guest of middling skill: some attempts succeed and some are stopped.
        pGuest->m_nCombatSkill = 40;
        pGuest->m_nCharisma = 20;
        pGuest->m_nPoliticalSkill = 20;
        campaign.SetOwnerPointers();
        campaign.ConvertLinkIDsToRealPointers();
        MATH_SeedRandomStream(0, nSeed);
        const int32_t nResult = campaign.HandleAssassinationAttempt(*pGuest);
        ASSERT_NE(nResult, -1);
        const CPerson* pRuler = campaign.FindPerson(10001);
        const bool bAlive = pRuler && pRuler->m_bAlive;
        EXPECT_EQ(bAlive, (nResult & ASSASSINATION_TARGET_KILLED) == 0) << "seed " << nSeed;
        ++((nResult & ASSASSINATION_TARGET_KILLED) ? nKilled : nStopped);
    }
    EXPECT_GT(nKilled, 0);
    EXPECT_GT(nStopped, 0);
}

TEST(CampaignAssassinationTest, WithoutARulerNothingIsAttempted)
{
    CCampaignData campaign;
    FillFixtureCampaign(campaign);
    campaign.m_nPlayerNationID = 5;
    CPerson* pGuest = campaign.FindPerson(10003);
    EXPECT_EQ(campaign.HandleAssassinationAttempt(*pGuest), -1);
    EXPECT_TRUE(campaign.FindPerson(10001)->m_bAlive);
}
