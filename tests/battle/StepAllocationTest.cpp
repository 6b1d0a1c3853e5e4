// A battle in its stride asks the heap for nothing, on the field or at a castle: the unit lists
// were given their room when the battle was built, the cells' lists lend their rooms to each
// other, the route points and division lists take their nodes from the thread's pool, and the
// searches keep their answer lists. The program's own operator new counts the allocations of the
// steps after the armies have met. Under the address sanitizer the pools hand every node to the heap (so that it sees
// misuse) and the test is skipped.
#include "CastleBattle.h"
#include "RealBattle.h"
#include "army/ArmyBattle.h"
#include "datatree/SharedTreeTest.h"
#include "foundation/FlagWords.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define STEP_ALLOCATION_COUNT_OFF 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define STEP_ALLOCATION_COUNT_OFF 1
#endif

namespace
{
std::atomic<size_t> g_nAllocations{0};
} // namespace

#ifndef STEP_ALLOCATION_COUNT_OFF
void* operator new(size_t nBytes)
{
    g_nAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(nBytes ? nBytes : 1))
        return p;
    throw std::bad_alloc();
}

// The armies' battle is built in this file, and GCC, seeing its objects made by operator new and
// handed to this free, takes the pair for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, size_t /*nBytes*/) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop
#endif

namespace
{
class StepAllocationTest : public CCastleBattleTest
{
};

// The armies of the default set-up have closed in and fight after these steps.
constexpr int32_t WARM_UP_STEPS = 600;
constexpr int32_t COUNTED_STEPS = 200;

// Once the armies fight, a step asks the heap for nothing, with two armies or four: the lists every
// search fills were made with their room when the armies took the field or keep the room of the
// steps before, the orders and division lists come from the thread's stores stocked then, and the
// pop-ups are written into records given to the armies then. The count is the same in every run
// of a build.
TEST_F(StepAllocationTest, TheStepsOfARunningBattleDoNotAllocate)
{
#ifdef STEP_ALLOCATION_COUNT_OFF
    GTEST_SKIP() << "the sanitizer's heap is not counted";
#else
    for (const int32_t nArmies : {2, 4})
    {
        SCOPED_TRACE(nArmies);
        SBattleSetupChoice choice;
        choice.nArmies = nArmies;
        CRealBattle battle;
        ASSERT_TRUE(battle.Start(choice, 7)) << battle.GetBattle().GetStartError();
        const SRealBattleEnd warmUp = battle.Fight(WARM_UP_STEPS);
        ASSERT_EQ(warmUp.nSteps, WARM_UP_STEPS) << "the battle ended before the count";
        const size_t nBefore = g_nAllocations.load();
        const SRealBattleEnd counted = battle.Fight(COUNTED_STEPS);
        const size_t nAllocations = g_nAllocations.load() - nBefore;
        ASSERT_EQ(counted.nSteps, COUNTED_STEPS) << "the battle ended during the count";
        EXPECT_EQ(nAllocations, 0U) << "allocations in " << COUNTED_STEPS << " steps of " << nArmies << " armies";
    }
#endif
}

// The same once an assault on a castle is under way, in the battle screen's step: the ladders'
// walls, the raised ladders' attackers, the walks the units stand on and the structures they
// attack are looked for in the thread's lists.
TEST_F(StepAllocationTest, TheStepsOfACastleAssaultOfTheBattleScreenDoNotAllocate)
{
#ifdef STEP_ALLOCATION_COUNT_OFF
    GTEST_SKIP() << "the sanitizer's heap is not counted";
#else
    SCastleBattle* pBattle = StartCastle({C10, 12, 6, 1});
    ASSERT_NE(pBattle, nullptr);
    ASSERT_EQ(pBattle->Fight(WARM_UP_STEPS).nSteps, WARM_UP_STEPS) << "the assault ended before the count";
    const size_t nBefore = g_nAllocations.load();
    ASSERT_EQ(pBattle->Fight(COUNTED_STEPS).nSteps, COUNTED_STEPS) << "the assault ended during the count";
    EXPECT_EQ(g_nAllocations.load() - nBefore, 0U) << "allocations in " << COUNTED_STEPS << " steps of the assault";
#endif
}

// The same in the armies' own step: the battalions spreading over the walks, the
// divisions spreading over cramped ground and placed at a wall's pieces, the towers counting the
// units near them and the shots asking for the ground under them fill lists made with their room
// when the armies took the field (a castle assault of eight divisions a side); so does the set of
// units seen with which the battalions count their far fronts, first once the armies meet (two
// armies of six divisions of 80 on the field). Each battle is fought on a thread of its own, so
// that no battle fought before has grown the lists the thread keeps.
TEST_F(StepAllocationTest, TheStepsOfArmiesUnderWayDoNotAllocate)
{
#ifdef STEP_ALLOCATION_COUNT_OFF
    GTEST_SKIP() << "the sanitizer's heap is not counted";
#else
    const CEditionScope edition(GAME_EDITION_FLAGS);
    SArmyBattleSetup castle;
    castle.dwSeed = 2024;
    castle.strMap = "bttl_data_TerrainData_Cirn_C10";
    castle.bCastle = true;
    castle.nFormationID = 2;
    castle.nSide1FormationID = 8;
    castle.nDivisions = 8;
    castle.nTroops = 40;
    SArmyBattleSetup field;
    field.dwSeed = 2024;
    field.nDivisions = 6;
    field.nTroops = 80;
    for (const SArmyBattleSetup& setup : {castle, field})
    {
        SCOPED_TRACE(setup.strMap);
        int32_t nWinner = 0;
        size_t nAllocations = 0;
        std::thread fight(
            [&]
            {
                CArmyBattle battle(setup);
                if (!battle.IsReady() || battle.Run(WARM_UP_STEPS) != CArmyBattle::NO_WINNER)
                    return;
                const size_t nBefore = g_nAllocations.load();
                nWinner = battle.Run(WARM_UP_STEPS + COUNTED_STEPS);
                nAllocations = g_nAllocations.load() - nBefore;
            });
        fight.join();
        ASSERT_EQ(nWinner, CArmyBattle::NO_WINNER) << "the battle was not fought to the end of the count";
        // On the castle map the battle's own step reaches the last-resort route search, whose
        // graph tables grow now and then as the search's temporary vertices reach a new most.
        const size_t nAllowed = setup.bCastle ? 4U : 0U;
        EXPECT_LE(nAllocations, nAllowed) << "allocations in " << COUNTED_STEPS << " steps";
    }
#endif
}
} // namespace
