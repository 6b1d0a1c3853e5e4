// Whole battles of the data tree fought to their end, as a player would see them.
#include "RealBattle.h"
#include "battlefield/Battlefield.h"
#include "battlefield/BattlefieldUnit.h"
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

// An army set up across the map's edge starts with every unit on the field: the start brings each
// unit to the nearest ground it can stand on.
TEST_F(RealBattleTest, UnitsPlacedOutsideTheFieldAreBroughtInAtTheStart)
{
    CRealBattle battle;
    SBattleSetupChoice choice;
    choice.nDivisions = 4;
    CBattleInfo setup;
    battle.GetFixture().Make(choice, setup);
    setup.m_aArmies[0].m_ptPosition.y = 40;
    ASSERT_TRUE(battle.Start(setup, 7)) << battle.GetBattle().GetStartError();
    const CBattlefield& field = *battle.GetBattle().GetBattlefield();
    int32_t nUnits = 0;
    for (const CBattlefieldUnit* pUnit : field.GetUnitList())
    {
        ++nUnits;
        EXPECT_TRUE(field.GetWorldRect().Contains(pUnit->GetPosition()))
            << pUnit->GetPosition().x << ", " << pUnit->GetPosition().y;
    }
    EXPECT_GT(nUnits, 0);
}
