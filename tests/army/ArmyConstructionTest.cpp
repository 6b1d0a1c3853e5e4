#include "ArmyFixtures.h"

#include <gtest/gtest.h>

TEST(ArmyConstruction, KeepsItsIndexBattlefieldAndCastleFlag)
{
    SArmyOnField setup;
    setup.AddGenerals({0});
    auto pArmy = setup.Build(2, true);
    EXPECT_EQ(pArmy->m_nArmyIndex, 2);
    EXPECT_EQ(pArmy->m_pBattlefield, &setup.field);
    EXPECT_TRUE(pArmy->m_bCastleBattle);
}
