// A nation learning the abilities of its technology tree as the player chooses them: the first
// ability chooses the branch and closes the two others, the earned points must cover the cost, and
// a refusal leaves the tree as it was.
#include "nations/Nation.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t LEARN_POINT_EXPERIENCE = 8100;
}

TEST(NationAbilityLearningTest, TheFirstAbilityChoosesItsBranchAndClosesTheOthers)
{
    CNation nation;
    nation.m_nTechExperience = 5 * LEARN_POINT_EXPERIENCE;
    ASSERT_EQ(nation.m_dwLearnedAbilities, NATION_ABILITY_NONE_BOUGHT);
    EXPECT_EQ(nation.GetChosenBranch(), -1);
    // Conscription costs 5: all the points.
    EXPECT_EQ(nation.LearnAbility(1), ETechLearning::Learned);
    EXPECT_EQ(nation.m_dwLearnedAbilities, static_cast<DWORD>(NATION_ABILITY_CONSCRIPTION));
    EXPECT_EQ(nation.GetChosenBranch(), 0);
    nation.m_nTechExperience = 20 * LEARN_POINT_EXPERIENCE;
    const struct
    {
        int32_t nBit;
        ETechLearning eExpected;
    } cases[] = {
        {1, ETechLearning::AlreadyLearned}, {6, ETechLearning::BranchClosed},   {17, ETechLearning::BranchClosed},
        {-1, ETechLearning::NoSuchAbility}, {18, ETechLearning::NoSuchAbility}, {31, ETechLearning::NoSuchAbility},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(nation.LearnAbility(c.nBit), c.eExpected) << c.nBit;
        EXPECT_EQ(nation.m_dwLearnedAbilities, static_cast<DWORD>(NATION_ABILITY_CONSCRIPTION)) << c.nBit;
    }
}

TEST(NationAbilityLearningTest, TheEarnedPointsMustCoverTheSpentAndTheNew)
{
    CNation nation;
    // 20 points, the most a nation earns: 5 + 9 + 6 of the first branch, then nothing more.
    nation.m_nTechExperience = 20 * LEARN_POINT_EXPERIENCE;
    const struct
    {
        int32_t nBit;
        ETechLearning eExpected;
        int32_t nSpentAfter;
    } steps[] = {
        {1, ETechLearning::Learned, 5},          {5, ETechLearning::Learned, 14},
        {4, ETechLearning::NotEnoughPoints, 14}, {2, ETechLearning::Learned, 20},
        {0, ETechLearning::NotEnoughPoints, 20},
    };
    for (const auto& s : steps)
    {
        EXPECT_EQ(nation.LearnAbility(s.nBit), s.eExpected) << s.nBit;
        EXPECT_EQ(nation.GetSpentTechPoints(), s.nSpentAfter) << s.nBit;
    }
    // A nation with too few points keeps its mark of no branch chosen.
    CNation poor;
    poor.m_nTechExperience = LEARN_POINT_EXPERIENCE - 1;
    EXPECT_EQ(poor.LearnAbility(0), ETechLearning::NotEnoughPoints);
    EXPECT_EQ(poor.m_dwLearnedAbilities, NATION_ABILITY_NONE_BOUGHT);
}
