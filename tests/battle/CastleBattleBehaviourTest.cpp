// Castle battles of the data tree fought as the battle fights them: army 0 assaults the castle from
// the north, army 1 holds it from inside the walls. The towers shoot at the assailants in their
// reach, shots across open ground are not stopped by the castle's structures, an overwhelming
// assault takes the castle while a strong garrison holds it, the gates let the holder's men out and
// keep the assailants' out while they stand closed, and the climbers who gain the wall go on into
// the castle for its flags and its gate.
#include "CastleBattle.h"

#include "army/Army.h"
#include "army/ArmyBattle.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Flag.h"
#include "battlefield/Terrain.h"
#include "battlefield/TerrainUnit.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "foundation/MathHelpers.h"
#include "units/BattlefieldProjectileField.h"
#include "units/Projectile.h"
#include "units/ProjectileList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace
{
class CastleBattleBehaviourTest : public CCastleBattleTest
{
};
} // namespace

TEST_F(CastleBattleBehaviourTest, TowersShootAtTheAssailantsInTheirReach)
{
    for (const SCastleMap& map : {C10, C6})
        for (DWORD dwSeed : {1u, 2u})
        {
            SCastleBattle* pBattle = StartCastle({map, 6, 4, dwSeed});
            ASSERT_NE(pBattle, nullptr);
            SCastleBattle& battle = *pBattle;
            CBattlefield& field = *battle.GetBattle().GetBattlefield();
            const std::vector<CTerrain*> towers = Structures(field, TERRAIN_TOWER);
            ASSERT_FALSE(towers.empty()) << map.szMap;
            for (const CTerrain* pTower : towers)
            {
                EXPECT_EQ(pTower->m_nOwnerArmy, 1) << map.szMap;
                EXPECT_GE(pTower->m_nPointCountC, 1) << map.szMap << " tower " << pTower->m_nID;
            }
            std::set<const CProjectile*> seen;
            int32_t nShots = 0;
            battle.Fight(1200,
                         [&](CBattle& fought)
                         {
                             const CProjectileList& shots = fought.GetProjectiles();
                             for (int32_t i = 0; i < shots.GetCount(); ++i)
                             {
                                 const CProjectile* pShot = shots.GetAt(i);
                                 const auto* pTower = dynamic_cast<const CTerrain*>(pShot->m_pShooterTerrain);
                                 if (!pTower || !seen.insert(pShot).second)
                                     continue;
                                 ++nShots;
                                 // The tower shoots while its garrison stands in it and assailants
                                 // stand in its reach.
                                 EXPECT_TRUE(pTower->m_dwTypeFlags & TERRAIN_TOWER);
                                 EXPECT_GT(pTower->m_nOwnUnitsNear, 0);
                                 EXPECT_GT(pTower->m_nHostileUnitsNear, 0);
                                 for (const CBattlefieldUnit* pTarget : pTower->m_HostileUnitsNear)
                                     EXPECT_EQ(pTarget->GetArmyIndex(), 0);
                             }
                             return nShots < 3;
                         });
            EXPECT_GE(nShots, 3) << map.szMap << " seed " << dwSeed;
        }
}

TEST_F(CastleBattleBehaviourTest, TheGarrisonSentToTheWallsSpreadsOverTheirDefencePoints)
{
    // The garrison stands just inside the north wall and the assailants far off by the north edge,
    // so that the walls are manned before the fight: the divisions sent to a wall piece spread their
    // men over the defence points of the walls around it, and the men go up and stand on the walks
    // in numbers. (While they marched there in formation, their slots fell beside the one-cell walk
    // and at most a few of them ever stood on it.) The assailants' archers shoot at the walls on
    // their way in, so a seed whose assault comes early thins the walks before they fill.
    constexpr int32_t MANNED = 20;
    for (const SCastleMap& map : {C10, C6})
        for (DWORD dwSeed : {1u, 4u})
        {
            SCastleSetup c{map, 4, 4, dwSeed};
            c.nHolderInsideNorthWall = 300;
            c.nAssailantsFromNorthEdge = 300;
            SCastleBattle* pBattle = StartCastle(c);
            ASSERT_NE(pBattle, nullptr);
            SCastleBattle& battle = *pBattle;
            CBattlefield& field = *battle.GetBattle().GetBattlefield();
            int32_t nMostOnWalls = 0;
            battle.Fight(1600,
                         [&](CBattle& fought)
                         {
                             int32_t nOnWalls = 0;
                             for (const CBattlefieldUnit* pUnit : fought.GetBattlefield()->GetUnitList())
                             {
                                 CBattlefieldTerrainList walls;
                                 if (pUnit->GetArmyIndex() == 1 && IsStanding(*pUnit) && pUnit->GetGroundClass() == 2 &&
                                     field.GetWallAtPoint(pUnit->GetPosition(), &walls))
                                     ++nOnWalls;
                             }
                             nMostOnWalls = std::max(nMostOnWalls, nOnWalls);
                             return nMostOnWalls < MANNED;
                         });
            EXPECT_GE(nMostOnWalls, MANNED) << map.szMap << " seed " << dwSeed;
        }
}

TEST_F(CastleBattleBehaviourTest, ShotsAcrossOpenGroundAreNotStoppedByTheCastle)
{
    for (const SCastleMap& map : {C1, C6, C10})
    {
        SCastleBattle* pBattle = StartCastle({map});
        ASSERT_NE(pBattle, nullptr);
        SCastleBattle& battle = *pBattle;
        CBattlefield& field = *battle.GetBattle().GetBattlefield();
        CBattlefieldProjectileField flight(field);
        const CRect2i ring = WallRing(map);
        const int32_t nSize = map.nCells * CELL;
        // Shots of 400 across the open ground west, north and east of the castle, clear of its
        // moat, at a bowman's height: no structure of the castle is met.
        int32_t nTraced = 0;
        for (int32_t x = nSize / 8; x + 400 < nSize - nSize / 8; x += 150)
            for (int32_t y : {ring.top - 700, nSize / 2, ring.bottom + 700})
            {
                const CPoint2i from(x, y);
                const CPoint2i to(x + 400, y);
                const CRect2i span(from.x, from.y - 64, to.x, to.y + 64);
                if (span.Intersects(CRect2i(ring.left - 500, ring.top - 500, ring.right + 500, ring.bottom + 500)))
                    continue;
                ++nTraced;
                const double dHeight = flight.GetGroundHeight(from) + 10.0;
                const CProjectileMeet meet = flight.TraceProjectile(from, to, nullptr, dHeight, 1);
                const auto* pMet = dynamic_cast<const CTerrain*>(meet.m_pTerrain);
                EXPECT_TRUE(!pMet || pMet->IsMapObject())
                    << map.szMap << " shot from " << x << "," << y << " met structure " << pMet->m_nID;
            }
        EXPECT_GE(nTraced, 10) << map.szMap;
    }
}

namespace
{
struct SAssaultCase
{
    const char* szName;
    // The case's name in the test's name.
    const char* szTestName;
    SCastleMap map;
    int32_t nAssailants;
    int32_t nHolders;
    DWORD dwSeed;
    bool bTaken;
};

void PrintTo(const SAssaultCase& c, std::ostream* pOut)
{
    *pOut << c.szName;
}

const SAssaultCase ASSAULT_CASES[] = {
    {"twelve against two on C10", "TwelveAgainstTwoOnC10", C10, 12, 2, 1, true},
    {"twelve against two on C10, seed 4", "TwelveAgainstTwoOnC10Seed4", C10, 12, 2, 4, true},
    {"twelve against two on C10, seed 5", "TwelveAgainstTwoOnC10Seed5", C10, 12, 2, 5, true},
    {"twelve against two on C6, seed 2", "TwelveAgainstTwoOnC6Seed2", C6, 12, 2, 2, true},
    {"two against eight on C10", "TwoAgainstEightOnC10", C10, 2, 8, 1, false},
    {"two against eight on C6", "TwoAgainstEightOnC6", C6, 2, 8, 2, false},
};

// Each case is a long battle of its own: as tests of their own they spread over the cores.
class CastleAssaultOutcomeTest : public CCastleBattleTest, public ::testing::WithParamInterface<SAssaultCase>
{
};
} // namespace

TEST_P(CastleAssaultOutcomeTest, AnOverwhelmingAssaultTakesTheCastleAStrongGarrisonHoldsIt)
{
    const SAssaultCase& c = GetParam();
    // The garrison holds when it stands 250 AI ticks (4000 steps) with a flag: the assailants climb
    // the walls beside the gates, each division held at its wall 500 steps.
    constexpr int32_t HOLD_TICKS = 250;
    SCastleBattle* pBattle = StartCastle({c.map, c.nAssailants, c.nHolders, c.dwSeed, HOLD_TICKS});
    ASSERT_NE(pBattle, nullptr) << c.szName;
    SCastleBattle& battle = *pBattle;
    const SRealBattleEnd end = battle.Fight(4100);
    CBattle& fought = battle.GetBattle();
    ASSERT_EQ(end.winners.size(), 1u) << c.szName << " ends " << end.eEnd << " at " << end.nSteps;
    EXPECT_EQ(end.winners[0], c.bTaken ? 0 : 1) << c.szName;
    EXPECT_EQ(fought.GetArmy(1)->m_bDefeated, c.bTaken) << c.szName;
    // A beaten assault is defeated at the hold-out, or leaves the field before it.
    const bool bAssailantsBeaten =
        fought.GetArmy(0)->m_bDefeated || (end.eEnd == CBattle::END_SIDE_GONE && end.winners[0] == 1);
    EXPECT_EQ(bAssailantsBeaten, !c.bTaken) << c.szName << " ends " << end.eEnd << " at " << end.nSteps;
    if (!c.bTaken)
        return;
    // The assailants stand inside the walls at the end.
    const CRect2i ring = WallRing(c.map);
    int32_t nInside = 0;
    for (const CBattlefieldUnit* pUnit : fought.GetBattlefield()->GetUnitList())
        if (pUnit->GetArmyIndex() == 0 && IsStanding(*pUnit) && ring.Contains(pUnit->GetPosition()))
            ++nInside;
    EXPECT_GT(nInside, 0) << c.szName;
}

INSTANTIATE_TEST_SUITE_P(Cases, CastleAssaultOutcomeTest, ::testing::ValuesIn(ASSAULT_CASES),
                         [](const ::testing::TestParamInfo<SAssaultCase>& test) { return test.param.szTestName; });

namespace
{
COrderInformation* MoveOrder(int32_t nArmy, int32_t nDivNo, const CPoint2i& target)
{
    auto* pRecord = new COrderInformation;
    pRecord->m_nExecFrame = 5;
    pRecord->m_nArmyIndex = nArmy;
    pRecord->m_nDivNo = nDivNo;
    pRecord->SetOrder(new COrder(__LINE__, __FILE__, ORDER_MOVE, target, -1, COrientation()));
    return pRecord;
}
} // namespace

TEST_F(CastleBattleBehaviourTest, AClosedGateKeepsTheAssailantsOut)
{
    // The assailants' knights and lancers are sent into the castle; the holder stands far off in the
    // south, so that no one opens a gate for them: until a gate opens or falls, none of them (but a
    // division leader, who passes gates) gets inside the walls, and they batter the gate.
    for (DWORD dwSeed : {1u, 2u})
    {
        const int32_t nSize = C10.nCells * CELL;
        SCastleBattle* pBattle = StartCastle({C10, 2, 1, dwSeed, 0, 0, false, true});
        ASSERT_NE(pBattle, nullptr);
        SCastleBattle& battle = *pBattle;
        CBattle& fought = battle.GetBattle();
        CBattlefield& field = *fought.GetBattlefield();
        for (int32_t nDivNo = 0; nDivNo < 2; ++nDivNo)
            fought.SubmitOrder(MoveOrder(0, nDivNo, CPoint2i(nSize / 2, nSize / 2)));
        const std::vector<CTerrain*> gates = Structures(field, TERRAIN_MASK_GATES);
        ASSERT_FALSE(gates.empty());
        const CRect2i ring = WallRing(C10);
        const CRect2i inside(ring.left + 2 * CELL, ring.top + 2 * CELL, ring.right - 2 * CELL, ring.bottom - 2 * CELL);
        int32_t nSteps = 0;
        battle.Fight(1000,
                     [&](CBattle&)
                     {
                         for (const CTerrain* pGate : gates)
                             if (!pGate->IsClosedGateNow() || pGate->m_nState != 0)
                                 return false;
                         nSteps = g_nFrame;
                         for (const CBattlefieldUnit* pUnit : field.GetUnitList())
                         {
                             if (pUnit->GetArmyIndex() == 0 && IsStanding(*pUnit) &&
                                 !(pUnit->IsDivisionLeader() && pUnit->HasLeaderExemption()))
                             {
                                 EXPECT_FALSE(inside.Contains(pUnit->GetPosition()))
                                     << "seed " << dwSeed << " step " << g_nFrame << " at " << pUnit->GetPosition().x
                                     << "," << pUnit->GetPosition().y;
                             }
                         }
                         return !HasFailure();
                     });
        EXPECT_GE(nSteps, 600) << "seed " << dwSeed;
        int32_t nBattered = 0;
        for (const CTerrain* pGate : gates)
            nBattered += pGate->m_nHitPoints < 3000;
        EXPECT_GE(nBattered, 1) << "seed " << dwSeed;
    }
}

TEST_F(CastleBattleBehaviourTest, TheHoldersGateLetsHisMenOutAndStaysOpenWhileTheyPass)
{
    // The holder sends his divisions out of the north gate while the assailants stand far off in the
    // south: the gate opens for them and does not close on them while no assailant is near.
    const int32_t nSize = C10.nCells * CELL;
    const CRect2i ring = WallRing(C10);
    SCastleBattle* pBattle = StartCastle({C10, 1, 2, 1, 0, 1, true, false});
    ASSERT_NE(pBattle, nullptr);
    SCastleBattle& battle = *pBattle;
    CBattle& fought = battle.GetBattle();
    CBattlefield& field = *fought.GetBattlefield();
    for (int32_t nDivNo = 0; nDivNo < 2; ++nDivNo)
        fought.SubmitOrder(MoveOrder(1, nDivNo, CPoint2i(nSize / 2, ring.top - 600)));
    CTerrain* pNorthGate = nullptr;
    for (CTerrain* pGate : Structures(field, TERRAIN_MASK_GATES))
        if (!pNorthGate || pGate->GetPosition().y < pNorthGate->GetPosition().y)
            pNorthGate = pGate;
    ASSERT_NE(pNorthGate, nullptr);
    const CPoint2i gate = pNorthGate->GetPosition();
    int32_t nOpened = 0;
    int32_t nClosedOnThem = 0;
    bool bWasOpen = false;
    for (int32_t nStep = 0; nStep < 1200; ++nStep)
    {
        fought.ProcessFrame();
        const bool bOpen = pNorthGate->m_nStateIndex == 1;
        if (bOpen && !bWasOpen)
            ++nOpened;
        if (!bOpen && bWasOpen)
        {
            // Shut while the holder's men still pass it and no assailant is anywhere near.
            bool bAssailantNear = false;
            bool bHolderPassing = false;
            for (const CBattlefieldUnit* pUnit : field.GetUnitList())
            {
                const double d = MATH_Distance(pUnit->GetPosition().x, pUnit->GetPosition().y, gate.x, gate.y);
                bAssailantNear |= pUnit->GetArmyIndex() == 0 && IsStanding(*pUnit) && d < 1500;
                bHolderPassing |= pUnit->GetArmyIndex() == 1 && IsStanding(*pUnit) && d < 300;
            }
            nClosedOnThem += bHolderPassing && !bAssailantNear;
        }
        bWasOpen = bOpen;
    }
    EXPECT_GE(nOpened, 1);
    EXPECT_EQ(nClosedOnThem, 0);
    int32_t nOut = 0;
    int32_t nHolders = 0;
    for (const CBattlefieldUnit* pUnit : field.GetUnitList())
        if (pUnit->GetArmyIndex() == 1 && IsStanding(*pUnit))
        {
            ++nHolders;
            nOut += pUnit->GetPosition().y < ring.top;
        }
    EXPECT_GT(nOut, nHolders / 2) << nOut << " of " << nHolders;
}

TEST_F(CastleBattleBehaviourTest, TheAssailantsClimbersBringLaddersAndKeepThemWhileTheyStand)
{
    // The first unit of every foot, spear and bow battalion of the assailants starts with a ladder
    // on his shoulder; the holder's men carry none. The ladder goes where its carrier goes and stays
    // with him while he stands and waits. (Before, no ladder came to a castle battle at all; and a
    // carrier who stood still let his ladder fall.)
    SCastleBattle* pBattle = StartCastle({C10, 4, 2, 1});
    ASSERT_NE(pBattle, nullptr);
    SCastleBattle& battle = *pBattle;
    CBattle& fought = battle.GetBattle();
    CBattlefield& field = *fought.GetBattlefield();
    std::vector<std::pair<const CTerrain*, const CUnit*>> carried;
    int32_t nClimbers = 0;
    for (int32_t nArmy = 0; nArmy < 2; ++nArmy)
        for (CDivision* pDivision : fought.GetArmy(nArmy)->m_DivList)
            for (CBattalion* pBattalion : pDivision->m_BattList)
            {
                const int32_t t = pBattalion->m_nBattalionType;
                const bool bClimbers = nArmy == 0 && (t == 0 || t == 1 || t == 3);
                nClimbers += bClimbers;
                for (CUnit* pUnit : pBattalion->m_Units)
                {
                    const auto* pLadder = dynamic_cast<const CTerrain*>(pUnit->m_pCarriedObject);
                    const bool bFirst = pUnit == pBattalion->GetFirstUnit(false, true, false);
                    EXPECT_EQ(pLadder != nullptr, bClimbers && bFirst) << nArmy << " " << pDivision->m_nDivNo;
                    if (!pLadder)
                        continue;
                    EXPECT_TRUE(pLadder->m_dwTypeFlags & TERRAIN_LADDER);
                    EXPECT_EQ(pLadder->m_nOwnerArmy, 0);
                    carried.emplace_back(pLadder, pUnit);
                }
            }
    ASSERT_GT(nClimbers, 0);
    EXPECT_EQ(static_cast<int32_t>(carried.size()), nClimbers);
    EXPECT_EQ(static_cast<int32_t>(Structures(field, TERRAIN_LADDER).size()), nClimbers);
    // The assailants march on the castle for a while, until the first carrier is sent to a wall.
    battle.Fight(400,
                 [&](CBattle&)
                 {
                     for (const auto& entry : carried)
                         if (entry.first->m_nState != 0 || entry.second->GetActionType() == 18)
                             return false;
                     return true;
                 });
    int32_t nStillCarried = 0;
    for (const auto& [pLadder, pUnit] : carried)
    {
        // A ladder its carrier has already set against a wall is no longer carried.
        if (!IsStanding(*pUnit) || pLadder->m_nState != 0)
            continue;
        EXPECT_EQ(pUnit->m_pCarriedObject, pLadder);
        EXPECT_EQ(pLadder->m_nState, 0);
        EXPECT_LE(MATH_Distance(pLadder->GetPosition().x, pLadder->GetPosition().y, pUnit->GetPosition().x,
                                pUnit->GetPosition().y),
                  10.0);
        ++nStillCarried;
    }
    EXPECT_GT(nStillCarried, 0);
}

TEST_F(CastleBattleBehaviourTest, EveryStraightWallPieceOffersALadderSpotBeforeItsFace)
{
    // A climber carries his ladder to a wall's nearest free spot within reach and raises it there.
    // Every straight wall piece of the castle has one, at the foot of its outer face: a battalion
    // 200 before the piece finds it within its 300 reach, and the spot lies outside the wall ring.
    // (Before, no wall had any spot, so a ladder was never raised.)
    for (const SCastleMap& map : {C10, C6})
    {
        SCastleBattle* pBattle = StartCastle({map, 1, 1, 1});
        ASSERT_NE(pBattle, nullptr);
        SCastleBattle& battle = *pBattle;
        CBattlefield& field = *battle.GetBattle().GetBattlefield();
        const CRect2i ring = WallRing(map);
        const CRect2i inside(ring.left + CELL, ring.top + CELL, ring.right - CELL, ring.bottom - CELL);
        const std::vector<CTerrain*> walls = Structures(field, TERRAIN_TYPE_WALL_A);
        ASSERT_FALSE(walls.empty()) << map.szMap;
        for (const CTerrain* pWall : walls)
        {
            CPoint2i outward;
            outward.SetFromOrientation(pWall->GetOrientation(), 200.0, true);
            const CPoint2i before = pWall->GetPosition() + outward;
            CPoint2i spot;
            ASSERT_TRUE(pWall->GetNearestFreeSpot(before, &spot, 90000, TERRAIN_TYPE_WALL_A))
                << map.szMap << " wall at " << pWall->GetPosition().x << "," << pWall->GetPosition().y;
            EXPECT_FALSE(inside.Contains(spot)) << map.szMap << " " << spot.x << "," << spot.y;
            EXPECT_LT(MATH_Distance(spot.x, spot.y, before.x, before.y),
                      MATH_Distance(pWall->GetPosition().x, pWall->GetPosition().y, before.x, before.y))
                << map.szMap;
        }
    }
}

namespace
{
// The hold countdown the assault gives a division it sends against a wall; every other castle or
// objective order holds a division 300 steps at most.
constexpr int32_t WALL_HOLD_STEPS = 500;
constexpr int32_t LONGEST_OTHER_HOLD = 300;
// A division counts its hold down once in an update, at most once a step: ten in a pass.
constexpr int32_t MAX_COUNT_IN_A_PASS = CRealBattle::STEPS_PER_PASS;

bool IsSentToWall(const CDivision& division)
{
    return division.m_pTargetTerrain && division.m_pTargetTerrain->IsWall() &&
           division.m_nBusyCountdown > LONGEST_OTHER_HOLD;
}
} // namespace

TEST_F(CastleBattleBehaviourTest, TheAssaultSendsDivisionsAgainstTheWallsBesideTheGates)
{
    // The assailants' behaviour climbs the walls near the gates of the castle's other sides: the gate
    // leaves of the second kind are the gates it reads. (While every gate of the maps was of the
    // first kind, it saw no gate and sent no division against a wall.)
    for (const SCastleMap& map : {C10, C6})
        for (DWORD dwSeed : {1u, 2u})
        {
            SCastleBattle* pBattle = StartCastle({map, 6, 4, dwSeed});
            ASSERT_NE(pBattle, nullptr);
            SCastleBattle& battle = *pBattle;
            const CArmy& assailants = *battle.GetBattle().GetArmy(0);
            int32_t nSent = 0;
            battle.Fight(1200,
                         [&](CBattle&)
                         {
                             for (const CDivision* pDivision : assailants.m_DivList)
                                 nSent += IsSentToWall(*pDivision);
                             return nSent == 0;
                         });
            EXPECT_GT(nSent, 0) << map.szMap << " seed " << dwSeed;
        }
}

TEST_F(CastleBattleBehaviourTest, ADivisionSentToAWallIsHeldByThatOrderUntilItsHoldRunsOut)
{
    // The stance's new roles and the objective's assault leave a division sent against a wall to
    // that order while its hold runs: it keeps its hold mark and its wall, and no other order
    // restarts its countdown. (The roles overwrote its mark within a few hundred steps, and the
    // objective's assault or the behaviour's next run sent it toward the castle's middle.)
    struct SCase
    {
        SCastleMap map;
        DWORD dwSeed;
    };
    int32_t nLongestFollowed = 0;
    for (const SCase& c : {SCase{C10, 2}, SCase{C10, 3}, SCase{C6, 1}, SCase{C6, 2}})
    {
        // Plain names: a lambda below reads them.
        const SCastleMap& map = c.map;
        const DWORD dwSeed = c.dwSeed;
        SCastleBattle* pBattle = StartCastle({map, 6, 4, dwSeed});
        ASSERT_NE(pBattle, nullptr);
        SCastleBattle& battle = *pBattle;
        const CArmy& assailants = *battle.GetBattle().GetArmy(0);
        const CDivision* pSent = nullptr;
        bool bHeld = true;
        int32_t nLastCountdown = 0;
        int32_t nHeldPasses = 0;
        battle.Fight(2400,
                     [&](CBattle&)
                     {
                         if (!pSent)
                         {
                             for (const CDivision* pDivision : assailants.m_DivList)
                                 if (IsSentToWall(*pDivision))
                                     pSent = pDivision;
                             nLastCountdown = pSent ? pSent->m_nBusyCountdown : 0;
                             return true;
                         }
                         // Followed until its hold runs out, it is gone (eliminated, or broken and
                         // retreating: a beaten division leaves the fight of itself), the army leaves
                         // its castle plan or throws everything at the enemy (which frees every
                         // division), or a new order restarts its countdown (the general's call to
                         // arms and the attacks on an enemy come through a hold).
                         const int32_t nCountdown = pSent->m_nBusyCountdown;
                         if (nCountdown <= 0 || pSent->m_bEliminated || pSent->GetOrderType() == ORDER_RETREAT ||
                             assailants.m_nAIPlanMode != CArmy::AIPLAN_CASTLE_ATTACK ||
                             (assailants.m_nStance & (CArmy::STANCE_ALL_OUT | CArmy::STANCE_ENGAGE_NEAREST)) ||
                             nCountdown > nLastCountdown || nLastCountdown - nCountdown > MAX_COUNT_IN_A_PASS)
                             return false;
                         ++nHeldPasses;
                         bHeld = (pSent->m_dwStatusFlags & CArmy::DIV_STATUS_AI_HOLD) && pSent->m_pTargetTerrain;
                         EXPECT_TRUE(bHeld)
                             << map.szMap << " seed " << dwSeed << ": countdown " << pSent->m_nBusyCountdown
                             << " after " << nLastCountdown << ", word " << pSent->m_dwStatusFlags;
                         nLastCountdown = pSent->m_nBusyCountdown;
                         return bHeld;
                     });
        ASSERT_NE(pSent, nullptr) << map.szMap << " seed " << dwSeed;
        nLongestFollowed = std::max(nLongestFollowed, nHeldPasses);
    }
    // The holds were followed long enough for the roles to be given out again (every 256 steps).
    EXPECT_GT(nLongestFollowed, 26);
}

TEST_F(CastleBattleBehaviourTest, TheAssailantsRaiseTheirLaddersAtTheFootOfTheWalls)
{
    // A battalion sent against a wall sends its carrier to the wall's nearest free spot, and there
    // the ladder goes up against the wall's outer face. (The carrier who set his ladder down never
    // told it to rise, and a battalion whose centre stood back from the wall never found a spot
    // within its reach: no ladder was ever raised.)
    struct SCase
    {
        SCastleMap map;
        DWORD dwSeed;
    };
    int32_t nRaised = 0;
    for (const SCase& c : {SCase{C10, 1}, SCase{C10, 2}, SCase{C10, 3}})
    {
        const SCastleMap& map = c.map;
        SCastleBattle* pBattle = StartCastle({map, 12, 2, c.dwSeed});
        ASSERT_NE(pBattle, nullptr);
        SCastleBattle& battle = *pBattle;
        CBattlefield& field = *battle.GetBattle().GetBattlefield();
        const std::vector<CTerrain*> ladders = Structures(field, TERRAIN_LADDER);
        const std::vector<CTerrain*> walls = Structures(field, TERRAIN_TYPE_WALL_A | TERRAIN_TYPE_WALL_C);
        const CRect2i ring = WallRing(map);
        const CRect2i inside(ring.left + CELL, ring.top + CELL, ring.right - CELL, ring.bottom - CELL);
        std::set<const CTerrain*> raised;
        battle.Fight(
            1200,
            [&](CBattle&) -> bool
            {
                for (const CTerrain* pLadder : ladders)
                {
                    if (pLadder->m_nStateIndex != 1 || pLadder->m_nState != 1 || !raised.insert(pLadder).second)
                        continue;
                    // It leans on a wall piece from outside, facing as the wall faces.
                    const CPoint2i at = pLadder->GetPosition();
                    EXPECT_FALSE(inside.Contains(at)) << map.szMap << " " << at.x << "," << at.y;
                    const CTerrain* pWall = nullptr;
                    for (const CTerrain* pPiece : walls)
                        if (!pWall || MATH_SquaredDistance(pPiece->GetPosition(), at) <
                                          MATH_SquaredDistance(pWall->GetPosition(), at))
                            pWall = pPiece;
                    if (!pWall)
                        return false;
                    EXPECT_LE(MATH_Distance(at.x, at.y, pWall->GetPosition().x, pWall->GetPosition().y), 150.0)
                        << map.szMap;
                    EXPECT_EQ(pLadder->GetOrientation().GetAngle(), pWall->GetOrientation().GetAngle()) << map.szMap;
                    EXPECT_TRUE(pWall->m_lstTerrainPointsA.Contains(at)) << map.szMap;
                }
                return raised.size() < 3;
            });
        EXPECT_GE(raised.size(), 1u) << map.szMap << " seed " << c.dwSeed;
        nRaised += static_cast<int32_t>(raised.size());
    }
    EXPECT_GE(nRaised, 6);
}

TEST_F(CastleBattleBehaviourTest, AssailantsMountTheRaisedLaddersAndClimb)
{
    // The assailants near a raised ladder are sent up it: they go to its foot, mount and climb.
    // (The ladder's foot lay inside the wall's body, where no one could stand to mount it: no one
    // ever climbed.)
    for (DWORD dwSeed : {1u, 2u})
    {
        SCastleBattle* pBattle = StartCastle({C10, 12, 2, dwSeed});
        ASSERT_NE(pBattle, nullptr);
        SCastleBattle& battle = *pBattle;
        std::set<const CUnit*> climbers;
        battle.Fight(2500,
                     [&](CBattle& fought)
                     {
                         ForEachStandingUnit(*fought.GetBattlefield(), 0,
                                             [&](const CUnit& unit)
                                             {
                                                 if (!(unit.m_dwState & CUnit::STATE_CLIMBS))
                                                     return;
                                                 // A climber stands on a ladder that leans on a wall.
                                                 const auto* pLadder =
                                                     dynamic_cast<const CTerrain*>(unit.m_pClimbedObject);
                                                 EXPECT_TRUE(pLadder && (pLadder->m_dwTypeFlags & TERRAIN_LADDER));
                                                 climbers.insert(&unit);
                                             });
                         return climbers.empty();
                     });
        EXPECT_FALSE(climbers.empty()) << "seed " << dwSeed;
    }
}

TEST_F(CastleBattleBehaviourTest, DefendersPushOnlySomeLaddersAway)
{
    // Defenders near a raised ladder push it away by a draw against their number, so that a ladder
    // often stands long enough for many assailants to climb it. (Every defended ladder fell at the
    // defenders' first look, whether or not anything by its top was knocked over.)
    int32_t nClimbers = 0;
    for (DWORD dwSeed : {1u, 2u})
    {
        SCastleBattle* pBattle = StartCastle({C10, 12, 2, dwSeed});
        ASSERT_NE(pBattle, nullptr);
        SCastleBattle& battle = *pBattle;
        std::set<const CUnit*> climbers;
        battle.Fight(2500,
                     [&](CBattle& fought)
                     {
                         ForEachStandingUnit(*fought.GetBattlefield(), 0,
                                             [&](const CUnit& unit)
                                             {
                                                 if (unit.m_dwState & CUnit::STATE_CLIMBS)
                                                     climbers.insert(&unit);
                                             });
                         return true;
                     });
        nClimbers += static_cast<int32_t>(climbers.size());
    }
    // Some 140 climb over the two battles; when every defended ladder fell at once, under 60 did.
    EXPECT_GT(nClimbers, 90);
}

TEST_F(CastleBattleBehaviourTest, ClimbersStepFromTheLadderOntoTheWallAndFightThere)
{
    // A climber who reaches the ladder's top steps over the parapet onto the wall's walk and fights
    // the defenders there. (The climber's height never rose with the rungs, and the wall's body under
    // the ladder's top stopped his steps: no one ever left a ladder at the top.)
    int32_t nOnWall = 0;
    int32_t nFighting = 0;
    for (DWORD dwSeed : {1u, 2u})
    {
        SCastleBattle* pBattle = StartCastle({C10, 12, 2, dwSeed});
        ASSERT_NE(pBattle, nullptr);
        SCastleBattle& battle = *pBattle;
        CBattlefield& field = *battle.GetBattle().GetBattlefield();
        std::set<const CUnit*> stepped;
        std::set<const CUnit*> fought;
        CBattlefieldTerrainList walls;
        battle.Fight(2500,
                     [&](CBattle&)
                     {
                         for (const CBattlefieldUnit* pEntry : field.GetUnitList())
                         {
                             const auto* pUnit = dynamic_cast<const CUnit*>(pEntry);
                             if (!pUnit || pUnit->GetArmyIndex() != 0 || !IsStanding(*pUnit) ||
                                 !(pUnit->m_dwState & CUnit::STATE_ON_WALL_FROM_LADDER) ||
                                 !(pUnit->m_dwState & CUnit::STATE_ON_WALL))
                                 continue;
                             if (stepped.insert(pUnit).second)
                             {
                                 // He stands on a wall's walk, at the wall's height.
                                 walls.RemoveAll();
                                 EXPECT_TRUE(field.GetWallAtPoint(pUnit->GetPosition(), &walls) && !walls.IsEmpty())
                                     << pUnit->GetPosition().x << "," << pUnit->GetPosition().y;
                                 EXPECT_GE(pUnit->m_fAltitude, 140.0);
                             }
                             if (pUnit->IsEngaged())
                                 fought.insert(pUnit);
                         }
                         return true;
                     });
        EXPECT_FALSE(stepped.empty()) << "seed " << dwSeed;
        nOnWall += static_cast<int32_t>(stepped.size());
        nFighting += static_cast<int32_t>(fought.size());
    }
    EXPECT_GT(nFighting, 0) << nOnWall << " stepped onto the walls";
}

TEST_F(CastleBattleBehaviourTest, ALadderThatFallsGivesItsWallSpotBack)
{
    // A raised ladder takes its wall spot; when the defenders push it away, or it falls before it
    // stands, the spot is free again for the next carrier. (The spot stayed taken for the rest of
    // the battle, so a wall whose ladder fell was never climbed again.)
    int32_t nFallen = 0;
    for (DWORD dwSeed : {1u, 2u})
    {
        SCastleBattle* pBattle = StartCastle({C10, 12, 2, dwSeed});
        ASSERT_NE(pBattle, nullptr);
        SCastleBattle& battle = *pBattle;
        CBattlefield& field = *battle.GetBattle().GetBattlefield();
        const std::vector<CTerrain*> ladders = Structures(field, TERRAIN_LADDER);
        // The wall and spot of every ladder that leans on one.
        std::vector<std::pair<const CTerrain*, CPoint2i>> leaning(ladders.size(), {nullptr, CPoint2i()});
        battle.Fight(2500,
                     [&](CBattle&)
                     {
                         for (size_t i = 0; i < ladders.size(); ++i)
                         {
                             const CTerrain& ladder = *ladders[i];
                             // Named references, not a structured binding: the check below captures them.
                             const CTerrain*& pWall = leaning[i].first;
                             CPoint2i& spot = leaning[i].second;
                             if (ladder.GetLeanedWall())
                             {
                                 pWall = ladder.GetLeanedWall();
                                 spot = ladder.GetLeanSpot();
                                 EXPECT_TRUE(pWall->m_lstTerrainPointsA.Contains(spot));
                                 continue;
                             }
                             if (!pWall)
                                 continue;
                             // Fallen: its spot is free unless another ladder has taken it since.
                             EXPECT_EQ(ladder.GetState(), 2);
                             const bool bRetaken = std::any_of(ladders.begin(), ladders.end(),
                                                               [&](const CTerrain* pOther) {
                                                                   return pOther->GetLeanedWall() == pWall &&
                                                                          pOther->GetLeanSpot() == spot;
                                                               });
                             EXPECT_EQ(pWall->m_lstTerrainPointsA.Contains(spot), bRetaken);
                             pWall = nullptr;
                             ++nFallen;
                         }
                         return true;
                     });
    }
    EXPECT_GT(nFallen, 0);
}

TEST_F(CastleBattleBehaviourTest, ClimbersWhoGainTheWallGoOnDownToTheHoldersFlagsAndHisGateFromInside)
{
    // The climbers who reach the wall's walk do not stay there: their division's assault sends them
    // on for the holder's flags, down into the castle, and those who meet a gate leaf on their way
    // attack it from inside, for their army outside. (The men at the flags strike them, and in some
    // seeds the castle falls to its flags before any climber turns to a gate: three seeds.)
    int32_t nAtFlags = 0;
    int32_t nAtGatesFromInside = 0;
    for (DWORD dwSeed : {1u, 2u, 7u})
    {
        SCastleBattle* pBattle = StartCastle({C10, 12, 2, dwSeed, 250});
        ASSERT_NE(pBattle, nullptr);
        CBattlefield& field = pBattle->Field();
        const CArmy& holder = *pBattle->GetBattle().GetArmy(1);
        const CRect2i ring = WallRing(C10);
        const CRect2i inside(ring.left + 2 * CELL, ring.top + 2 * CELL, ring.right - 2 * CELL, ring.bottom - 2 * CELL);
        const std::vector<CTerrain*> gates = Structures(field, TERRAIN_MASK_GATES);
        std::set<const CUnit*> landed;
        std::set<const CUnit*> downInside;
        std::set<const CUnit*> atFlags;
        std::set<const CUnit*> atGates;
        pBattle->Fight(4100,
                       [&](CBattle&)
                       {
                           ForEachStandingUnit(
                               field, 0,
                               [&](const CUnit& unit)
                               {
                                   if (unit.m_dwState & CUnit::STATE_ON_WALL_FROM_LADDER)
                                       landed.insert(&unit);
                                   if (!landed.count(&unit) || (unit.m_dwState & CUnit::STATE_ON_WALL) ||
                                       !inside.Contains(unit.GetPosition()))
                                       return;
                                   downInside.insert(&unit);
                                   for (int32_t nFlag = 0; nFlag < CArmy::FLAGS_PER_ARMY; ++nFlag)
                                       if (const CFlag* pFlag = holder.GetFlag(nFlag);
                                           pFlag &&
                                           MATH_IsWithinDistance(unit.GetPosition(), pFlag->GetPosition(), 300))
                                           atFlags.insert(&unit);
                                   for (const CTerrain* pGate : gates)
                                       if (unit.GetActionType() == 16 &&
                                           MATH_IsWithinDistance(unit.GetPosition(), pGate->GetPosition(), 200))
                                           atGates.insert(&unit);
                               });
                           return true;
                       });
        EXPECT_FALSE(landed.empty()) << "seed " << dwSeed;
        EXPECT_FALSE(downInside.empty()) << "seed " << dwSeed;
        nAtFlags += static_cast<int32_t>(atFlags.size());
        nAtGatesFromInside += static_cast<int32_t>(atGates.size());
    }
    EXPECT_GT(nAtFlags, 0);
    EXPECT_GT(nAtGatesFromInside, 0);
}
