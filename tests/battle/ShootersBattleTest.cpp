// Whole battles with archers on both sides: the shooters loose their shots once reloaded, the
// battle still ends with a winner, and the losses by cause make sense: most men fall to the
// volleys, and some at close quarters. Fought with the end tests after every step and after every ten, as
// the screen's paces fight them.
#include "RealBattle.h"

#include "battlefield/Battlefield.h"
#include "datatree/SharedTreeTest.h"
#include "divisions/Division.h"
#include "units/Projectile.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
constexpr int32_t SHOOTERS_DAY_STEPS = 24 * CBattle::HOUR_STEPS;

struct SShootersLosses
{
    // The men each side lost, and those of them who fell to a shot.
    int32_t anLost[2] = {0, 0};
    int32_t anShot[2] = {0, 0};
    int32_t nLaunches = 0;
    // Launches seen closer together than a shooter's reload allows.
    int32_t nTooSoon = 0;
};

// What the test last saw of a man: whether he stood, and the shots that had hit him.
struct SShootersSeen
{
    bool bAlive = true;
    int32_t nHits = 0;
};

class ShootersBattleTest : public CSharedTreeTest
{
protected:
    // The men who fell since the last look, by side: shot when a shot hit them since then.
    static void CountFallen(CBattle& battle, std::map<const CUnit*, SShootersSeen>& seen, SShootersLosses& losses)
    {
        for (CBattlefieldUnit* pFieldUnit : battle.GetBattlefield()->GetUnitList())
        {
            const CUnit* pUnit = CUnit::From(pFieldUnit);
            if (!pUnit)
                continue;
            SShootersSeen& last = seen[pUnit];
            if (last.bAlive && pUnit->m_nHealth <= 0)
            {
                const int32_t nSide = pUnit->GetArmyIndex() % 2;
                ++losses.anLost[nSide];
                if (pUnit->GetProjectileHits() > last.nHits)
                    ++losses.anShot[nSide];
            }
            last.bAlive = pUnit->m_nHealth > 0;
            last.nHits = pUnit->GetProjectileHits();
        }
    }
};
} // namespace

TEST_F(ShootersBattleTest, BattlesWithShootersOnBothSidesEndAndTheirLossesByCauseMakeSense)
{
    for (const int32_t nStepsPerPass : {1, 10})
        for (const DWORD dwSeed : {1u, 2u, 3u})
        {
            SBattleSetupChoice choice;
            choice.nDivisions = 4;
            choice.nTroops = 40;
            CRealBattle battle;
            ASSERT_TRUE(battle.Start(choice, dwSeed)) << battle.GetBattle().GetStartError();
            SShootersLosses losses;
            // Each shooter's shot in flight, and the step it was first seen.
            std::map<const CUnit*, std::pair<const CProjectile*, int32_t>> lastShot;
            std::map<const CUnit*, SShootersSeen> fallen;
            int32_t nStep = 0;
            const SRealBattleEnd end = battle.Fight(
                SHOOTERS_DAY_STEPS / 3,
                [&](CBattle& b)
                {
                    nStep += nStepsPerPass;
                    CountFallen(b, fallen, losses);
                    for (CBattlefieldUnit* pFieldUnit : b.GetBattlefield()->GetUnitList())
                    {
                        const CUnit* pUnit = CUnit::From(pFieldUnit);
                        if (!pUnit || !pUnit->IsShooterKind() || !pUnit->GetProjectile())
                            continue;
                        auto& seen = lastShot[pUnit];
                        if (seen.first == pUnit->GetProjectile())
                            continue;
                        // A shot needs its reload and the frames up to its release; a pass may
                        // hide as many steps as it has.
                        if (seen.first && nStep - seen.second + nStepsPerPass <= pUnit->GetReloadTime())
                            ++losses.nTooSoon;
                        seen = {pUnit->GetProjectile(), nStep};
                        ++losses.nLaunches;
                    }
                    return true;
                },
                nStepsPerPass);
            const std::string what =
                "seed " + std::to_string(dwSeed) + ", " + std::to_string(nStepsPerPass) + " steps a pass";
            EXPECT_TRUE(end.bBattleOver) << what;
            EXPECT_EQ(1u, end.winners.size()) << what;
            EXPECT_GT(losses.nLaunches, 0) << what;
            EXPECT_EQ(0, losses.nTooSoon) << what;
            for (int32_t nSide : {0, 1})
            {
                EXPECT_GT(losses.anShot[nSide], 0) << what << ", side " << nSide;
                // The volleys break the lines, and men fall at close quarters too.
                EXPECT_GT(losses.anLost[nSide], losses.anShot[nSide]) << what << ", side " << nSide;
            }
            RecordProperty(what + " shot/lost", std::to_string(losses.anShot[0] + losses.anShot[1]) + "/" +
                                                    std::to_string(losses.anLost[0] + losses.anLost[1]));
        }
}
