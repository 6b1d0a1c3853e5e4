// The recharge of a person's battle skills.
#include "PersonFixtures.h"

#include <gtest/gtest.h>

TEST(PersonBattleSkillsTest, RechargeTimesFollowTheSkillAndTheIntelligence)
{
    struct SCase
    {
        int32_t nBit;
        int32_t nIntelligence;
        int32_t nTime;
    };
    const SCase cases[] = {
        {0x2, 30, 220},  {0x2, 10, 220},    {0x2, 60, 130},      {0x1, 90, 9999}, {0x4, 20, 9999},
        {0x10, 50, 680}, {0x200, 40, 1880}, {0x10000, 30, 3000}, {0x400, 50, 0},  {0x8000, 50, 0},
    };
    auto pPerson = MakePerson(1);
    for (const SCase& c : cases)
    {
        pPerson->m_nIntelligence = c.nIntelligence;
        EXPECT_EQ(pPerson->GetSkillRechargeTime(c.nBit), c.nTime) << "bit " << c.nBit;
    }
}

TEST(PersonBattleSkillsTest, AFailedUseRestartsAShorterRechargeThatRunsDownToReady)
{
    auto pPerson = MakePerson(1);
    pPerson->m_nIntelligence = 50;
    EXPECT_TRUE(pPerson->IsSkillReady());
    pPerson->ResetSkillTimer(0x10, false);
    EXPECT_EQ(pPerson->m_nSkillTimer2, 340);
    EXPECT_EQ(pPerson->m_nSkillTimer4, 340);
    EXPECT_FALSE(pPerson->IsSkillReady());
    pPerson->ResetSkillTimer(0x10, true);
    EXPECT_EQ(pPerson->m_nSkillTimer2, 680);
    pPerson->AddToSkillTimer2(-679);
    EXPECT_FALSE(pPerson->IsSkillReady());
    pPerson->AddToSkillTimer2(-5);
    EXPECT_EQ(pPerson->m_nSkillTimer2, 0) << "never below 0";
    EXPECT_TRUE(pPerson->IsSkillReady());
}
