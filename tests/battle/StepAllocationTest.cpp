// A battle in its stride asks the heap for little: the unit lists were given their room
// when the battle was built, the cells' lists lend their rooms to each other, the route points
// and division lists take their nodes from the thread's pool, and the searches keep their answer
// lists. The program's own operator new counts the allocations of the steps after the armies
// have met. Under the address sanitizer the pools hand every node to the heap (so that it sees
// misuse) and the test is skipped.
#include "RealBattle.h"
#include "datatree/SharedTreeTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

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

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, size_t /*nBytes*/) noexcept
{
    std::free(p);
}
#endif

namespace
{
class StepAllocationTest : public CSharedTreeTest
{
};

// The armies of the default set-up have closed in and fight after these steps.
constexpr int32_t WARM_UP_STEPS = 600;
constexpr int32_t COUNTED_STEPS = 200;
// What the steps may still ask of the heap, a step on average (about 0.2 now, of some 1,400
// units): the rare list that outgrows the room it got when the battle started. The cells' rooms,
// the shots' store, the neighbour and zone lists and the AI's division nodes are all given their
// room then, and a battalion's trail is a ring. The count is the same in every run of a build;
// the margin is for another compiler's library.
constexpr double MAX_ALLOCATIONS_PER_STEP = 0.5;

TEST_F(StepAllocationTest, TheStepsOfARunningBattleHardlyAllocate)
{
#ifdef STEP_ALLOCATION_COUNT_OFF
    GTEST_SKIP() << "the sanitizer's heap is not counted";
#else
    CRealBattle battle;
    ASSERT_TRUE(battle.Start(SBattleSetupChoice(), 7)) << battle.GetBattle().GetStartError();
    const SRealBattleEnd warmUp = battle.Fight(WARM_UP_STEPS);
    ASSERT_EQ(warmUp.nSteps, WARM_UP_STEPS) << "the battle ended before the count";
    const size_t nBefore = g_nAllocations.load();
    const SRealBattleEnd counted = battle.Fight(COUNTED_STEPS);
    const size_t nAllocations = g_nAllocations.load() - nBefore;
    ASSERT_EQ(counted.nSteps, COUNTED_STEPS) << "the battle ended during the count";
    const double dPerStep = static_cast<double>(nAllocations) / COUNTED_STEPS;
    EXPECT_LE(dPerStep, MAX_ALLOCATIONS_PER_STEP) << nAllocations << " allocations in " << COUNTED_STEPS << " steps";
#endif
}
} // namespace
