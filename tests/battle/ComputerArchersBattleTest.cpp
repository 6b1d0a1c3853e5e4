// The computer's archers in a whole battle of the data tree: the sample set-up field_command, whose
// army 0 is the local player's and stands where it was set up (no orders are given), while the
// computer's army 1 comes at it. The computer sends its archers in with an attack order; they shoot
// on the way in, before their division comes to blows. (Under the stand-ground stance they walked
// into the enemy's ranks without a shot.)
#include "RealBattle.h"

#include "army/Army.h"
#include "battle/BattleSetupFile.h"
#include "datatree/SharedTreeTest.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "units/OrderTypes.h"
#include "units/Projectile.h"
#include "units/ProjectileList.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
constexpr const char* FIELD_COMMAND = "data\\bttl3d\\setups\\field_command.bts";
constexpr int32_t COMPUTER_ARMY = 1;
// The unit action of a man in melee.
constexpr int32_t ACTION_MELEE = 7;
// The computer's army reaches the passive one and the battle is decided well within this.
constexpr int32_t MAX_STEPS = 2000;

class ComputerArchersBattleTest : public CSharedTreeTest
{
};

bool IsInMelee(const CDivision& division)
{
    for (const CBattalion* pBattalion : division.m_BattList)
        for (const CUnit* pUnit : pBattalion->m_Units)
            if (pUnit->m_bAlive && pUnit->GetActionType() == ACTION_MELEE)
                return true;
    return false;
}
} // namespace

TEST_F(ComputerArchersBattleTest, TheComputersArchersShootOnTheirWayInBeforeTheirDivisionComesToBlows)
{
    int32_t nShotsOnAttack = 0;
    for (DWORD dwSeed : {1u, 2u, 3u})
    {
        // Declared first: the battle holds the set-up the file read.
        CBattleSetupFile file;
        ASSERT_TRUE(file.ReadFile(FIELD_COMMAND));
        file.HandOverCampaignData();
        CRealBattle battle;
        ASSERT_TRUE(battle.Start(file.m_Setup, dwSeed)) << battle.GetBattle().GetStartError();
        std::set<const CProjectile*> seen;
        std::set<const CDivision*> cameToBlows;
        int32_t nShots = 0;
        int32_t nShotsAttacking = 0;
        battle.Fight(MAX_STEPS,
                     [&](CBattle& fought)
                     {
                         const CProjectileList& shots = fought.GetProjectiles();
                         for (int32_t i = 0; i < shots.GetCount(); ++i)
                         {
                             const CProjectile* pShot = shots.GetAt(i);
                             const CUnit* pShooter = pShot->GetShooter();
                             if (!pShooter || pShooter->GetArmyIndex() != COMPUTER_ARMY || !seen.insert(pShot).second)
                                 continue;
                             const auto* pDivision = dynamic_cast<const CDivision*>(pShooter->GetDivision());
                             if (!pDivision || cameToBlows.count(pDivision))
                                 continue;
                             ++nShots;
                             if (pDivision->GetOrderType() == ORDER_ATTACK || pDivision->GetOrderType() == ORDER_CHARGE)
                                 ++nShotsAttacking;
                         }
                         for (const CDivision* pDivision : fought.GetArmy(COMPUTER_ARMY)->m_DivList)
                             if (IsInMelee(*pDivision))
                                 cameToBlows.insert(pDivision);
                         return true;
                     });
        EXPECT_GT(nShots, 5) << "seed " << dwSeed;
        nShotsOnAttack += nShotsAttacking;
    }
    // Most of them are loosed by divisions sent in to attack.
    EXPECT_GT(nShotsOnAttack, 20);
}
