/*
 * Checks how an animation range set is chosen by unit type, civilization and edition bits, and how
 * PlayFrame then moves a frame number through one of its ranges. A step can loop, stay put because
 * of a hold, or follow a fall towards the ground. Holds come from random draws, so the tests
 * either use the edition bit that turns them off or seed the stream and accept a span of results.
 * Frame and hold are carried from step to step by the caller.
 */
#include "units/AnimRangeSet.h"

#include "foundation/RandStream.h"

#include <gtest/gtest.h>

namespace
{
// The edition bit under which PlayFrame makes no random draws. The same bit also selects another
// set for type 6 in the table below.
constexpr DWORD NO_HOLD_EDITION = 0x100000;

// Meant for combinations that have a set. Types without one are tested by calling Choose directly.
const CAnimRangeSet& RangeSet(int32_t nType, int32_t nCivilization, DWORD dwEditions = 0)
{
    const CAnimRangeSet* pSet = CAnimRangeSet::Choose(nType, nCivilization, dwEditions);
    EXPECT_NE(pSet, nullptr);
    return *pSet;
}

// Makes one step on a copy of the frame and returns the new one. Without pHold, each call starts
// with no hold and forgets any that is drawn, so loops that need holds to last must pass their own
// counter.
int32_t Play(const CAnimRangeSet& set, int32_t nFrame, int32_t nFirst, int32_t nLast, DWORD dwEditions,
             int32_t* pHold = nullptr, const CAnimRangeSet::Fall* pFall = nullptr)
{
    int32_t nHold = 0;
    CAnimRangeSet::PlayFrame(set.m_aRanges, nFirst, nLast, pFall, dwEditions, &nFrame, pHold ? pHold : &nHold);
    return nFrame;
}
} // namespace

TEST(AnimRangeSetTest, SetByUnitTypeAndCivilization)
{
    struct Case
    {
        int32_t nType, nCivilization;
        DWORD dwEditions;
        int32_t nRange, nFirst, nLast, nFramesPerDir;
        bool bFlag;
    };
    // Each row names one range of the expected set by index, with its first and last frame. The
    // last row is a reversed range, running from 10 down to 1.
    const Case aCases[] = {
        {0, 3, 0, 1, 1, 10, 16, true},          // M
        {7, 3, 0, 3, 11, 20, 16, true},         // M
        {8, 3, 0, 5, 20, 34, 16, true},         // E
        {3, 8, 0, 4, 1, 10, 8, false},          // I8: run 1-10
        {3, 2, 0, 1, 35, 44, 8, false},         // J
        {3, 9, 0, 1, 31, 40, 8, false},         // I
        {3, 6, 0, 11, 51, 54, 8, false},        // I6
        {4, 6, 0, 10, 41, 50, 8, false},        // I
        {4, 6, 0x400000, 10, 55, 64, 8, false}, // I6 in the editions of the alternative strips
        {4, 6, 0x200000, 10, 41, 50, 8, false}, // ... but not in the others
        {5, 1, 0, 7, 25, 31, 8, false},         // J1
        {5, 8, 0, 4, 1, 10, 8, false},          // I8
        {5, 4, 0, 10, 55, 64, 8, false},        // I6
        {6, 6, 0, 10, 21, 32, 8, false},        // S
        {6, 6, 0x100000, 11, 31, 34, 8, false}, // S6
        {9, 2, 0, 7, 10, 1, 8, false},          // A
    };
    for (const Case& c : aCases)
    {
        const CAnimRangeSet& set = RangeSet(c.nType, c.nCivilization, c.dwEditions);
        EXPECT_EQ(set.m_aRanges[c.nRange][0], c.nFirst) << c.nType << " " << c.nCivilization;
        EXPECT_EQ(set.m_aRanges[c.nRange][1], c.nLast) << c.nType << " " << c.nCivilization;
        EXPECT_EQ(set.m_nFramesPerDir, c.nFramesPerDir) << c.nType;
        EXPECT_EQ(set.m_bFlag, c.bFlag) << c.nType;
    }
    // Types run from 0 to 9; the numbers on either side give no set.
    EXPECT_EQ(CAnimRangeSet::Choose(10, 1, 0), nullptr);
    EXPECT_EQ(CAnimRangeSet::Choose(-1, 1, 0), nullptr);
}

TEST(AnimRangeSetTest, WalkingLoopsThroughItsRangeWithoutHoldsInTheEditionsWithoutThem)
{
    const CAnimRangeSet& set = RangeSet(0, 1);
    EXPECT_EQ(Play(set, 10, 1, 10, NO_HOLD_EDITION), 1);
    EXPECT_EQ(Play(set, 5, 1, 10, NO_HOLD_EDITION), 6);
    // A frame outside the range is pulled to its lower end, then steps.
    EXPECT_EQ(Play(set, 25, 1, 10, NO_HOLD_EDITION), 2);
    // A reversed range always ends on its last frame.
    for (int32_t nFrame : {0, 1, 5, 10, 12})
        EXPECT_EQ(Play(set, nFrame, 10, 1, NO_HOLD_EDITION), 1) << nFrame;
    // No draws are made there.
    MATH_SeedRandomStream(0, 7);
    // Read after seeding, so that only draws made by the loop can change the count.
    const int32_t nDraws = MATH_GetRandomCallCount();
    for (int32_t i = 0; i < 50; ++i)
        Play(set, i % 10 + 1, 1, 10, NO_HOLD_EDITION);
    EXPECT_EQ(MATH_GetRandomCallCount(), nDraws);
}

TEST(AnimRangeSetTest, AHoldKeepsThePulledFrameForTheStep)
{
    const CAnimRangeSet& set = RangeSet(0, 1);
    int32_t nHold = 1;
    // Frame 25 is first pulled to 11, and then the hold uses up the step. Without it the result
    // would be 12.
    EXPECT_EQ(Play(set, 25, 11, 20, 0, &nHold), 11);
    EXPECT_EQ(nHold, 0);
}

TEST(AnimRangeSetTest, RandomHoldsPauseTheFrameNowAndThen)
{
    // Over many steps of a walk some draws fall below 3 and hold one step; a dying unit mid-fall
    // holds two steps on draws below 20.
    const CAnimRangeSet& set = RangeSet(0, 1);
    MATH_SeedRandomStream(0, 12345);
    int32_t nFrame = 1, nHold = 0, nHeldSteps = 0;
    for (int32_t i = 0; i < 1000; ++i)
    {
        const int32_t nBefore = nFrame;
        const bool bWasHeld = nHold > 0;
        CAnimRangeSet::PlayFrame(set.m_aRanges, 1, 10, nullptr, 0, &nFrame, &nHold);
        // The range has ten frames, so a normal step always changes the number, and an unchanged
        // frame can only mean a hold.
        if (nFrame == nBefore)
        {
            ++nHeldSteps;
            // Either a hold was already pending or this step has just drawn one, which lasts a
            // single step.
            EXPECT_TRUE(bWasHeld || nHold == 1);
        }
    }
    EXPECT_GT(nHeldSteps, 20);
    EXPECT_LT(nHeldSteps, 120);

    int32_t nDeathFrame = 35, nDeathHold = 0, nLongHolds = 0;
    for (int32_t i = 0; i < 200; ++i)
    {
        // Frame and hold are reset each time, so all 200 tries are separate first steps from the
        // middle of the fall.
        nDeathFrame = 35;
        nDeathHold = 0;
        CAnimRangeSet::PlayFrame(set.m_aRanges, 31, 40, nullptr, 0, &nDeathFrame, &nDeathHold);
        nLongHolds += nDeathHold == 2;
    }
    EXPECT_GT(nLongHolds, 15);
    EXPECT_LT(nLongHolds, 70);
}

TEST(AnimRangeSetTest, AFallingUnitPlaysTheFallRangeInTheAirAndItsLastFramesAtTheGround)
{
    const CAnimRangeSet& set = RangeSet(0, 1);
    const CAnimRangeSet::Fall high{0.0, 10.0};
    int32_t nFrame = 31;
    // Seven steps lead from 31 to 38; the other five show that the frame waits there while the
    // unit is still high up.
    for (int32_t i = 0; i < 12; ++i)
        nFrame = Play(set, nFrame, 31, 40, NO_HOLD_EDITION, nullptr, &high);
    EXPECT_EQ(nFrame, 38);
    // With the two values 2.5 apart the frame moves on to 39, and once they are equal it reaches
    // the last frame, 40.
    const CAnimRangeSet::Fall near{0.0, 2.5};
    EXPECT_EQ(Play(set, 38, 31, 40, NO_HOLD_EDITION, nullptr, &near), 39);
    const CAnimRangeSet::Fall landed{5.0, 5.0};
    EXPECT_EQ(Play(set, 39, 31, 40, NO_HOLD_EDITION, nullptr, &landed), 40);
    // With random holds the fall still advances whatever the draw.
    MATH_SeedRandomStream(0, 99);
    int32_t nHold = 0;
    nFrame = 31;
    // Exactly the seven steps needed, so a single held step would leave the frame short of 38.
    for (int32_t i = 0; i < 7; ++i)
        nFrame = Play(set, nFrame, 31, 40, 0, &nHold, &high);
    EXPECT_EQ(nFrame, 38);
}
