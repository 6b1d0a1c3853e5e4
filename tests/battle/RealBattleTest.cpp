// Whole battles of the data tree fought to their end, as a player would see them.
#include "RealBattle.h"
#include "datatree/SharedTreeTest.h"

#include <gtest/gtest.h>

namespace
{
class RealBattleTest : public CSharedTreeTest
{
};
} // namespace

TEST_F(RealBattleTest, ABattleStartsAndSteps)
{
    CRealBattle battle;
    ASSERT_TRUE(battle.Start(SBattleSetupChoice(), 7)) << battle.GetBattle().GetStartError();
    const SRealBattleEnd end = battle.Fight(100);
    EXPECT_EQ(end.nSteps, 100);
}
