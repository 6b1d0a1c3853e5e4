#include "shell/AutoBattleResult.h"

#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(AutoBattleResult, SquareLawSurvivorsAndRouts)
{
    struct SCase
    {
        int32_t a, b;
        double fFactor, fSurvival;
        bool bAnnihilate;
        int32_t nSurvivorsA, nSurvivorsB;
        bool bAWins;
    };
    const SCase cases[] = {
        // The smaller side B keeps 300; A keeps the root of 1000000 - 160000, about 916.5.
        {1000, 500, 1, 0.6, false, 917, 300, true},
        {1000, 500, 1, 0.6, true, 917, 0, true},
        // Side A the smaller: its losses weigh f squared on B.
        {500, 1000, 2, 0.6, false, 300, 600, false},
        // Equal sides count as A the smaller; an even fight is a tie, and a tie is A's loss.
        {800, 800, 1, 0.5, false, 400, 400, false},
        {800, 800, 1.1, 0.5, false, 400, 243, true},
        // A tie keeps both sides' men unless the battle annihilates the loser (side A).
        {1000, 1000, 1, 1, false, 1000, 1000, false},
        {1000, 1000, 1, 1, true, 0, 1000, false},
        // A loser of 40 against 900 (a fifteenth is 60) is wiped out; 70 is kept.
        {1000, 100, 1, 0.4, false, 996, 0, true},
        {1000, 100, 1, 0.7, false, 997, 70, true},
        // Not wiped out when 100 or more are left, however small against the winner.
        {10000, 200, 1, 0.5, false, 9998, 100, true},
        // The square law bottoms out at zero: the larger side is destroyed.
        {100, 50, 0.1, 0.2, false, 0, 10, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b << ", f " << c.fFactor << ", t " << c.fSurvival);
        int32_t nA = -1, nB = -1;
        bool bAWins = !c.bAWins;
        GAME_ApplyBattleLosses(c.a, c.b, c.fFactor, c.fSurvival, c.bAnnihilate, &nA, &nB, &bAWins);
        EXPECT_EQ(nA, c.nSurvivorsA);
        EXPECT_EQ(nB, c.nSurvivorsB);
        EXPECT_EQ(bAWins, c.bAWins);
    }
}

TEST(AutoBattleResult, ResolveUsesTheGameStreamsDraws)
{
    struct SCase
    {
        int32_t a, b;
        double fQualityA, fQualityB;
    };
    const SCase cases[] = {
        {1000, 500, 0, 0}, {300, 5000, 1.5, 0}, {700, 700, 0, 2}, {2000000000, 1500000000, 0.2, 0.1}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
        MATH_SeedRandomStream(0, 12345);
        double fFactor = GAME_DrawStrengthFactor(c.fQualityA, c.fQualityB);
        double fSurvival = GAME_DrawSurvivalFraction(c.a >= c.b ? 1 / fFactor : fFactor);
        int32_t nExpectedA = 0, nExpectedB = 0;
        bool bExpectedAWins = false;
        GAME_ApplyBattleLosses(c.a, c.b, fFactor, fSurvival, false, &nExpectedA, &nExpectedB, &bExpectedAWins);
        int nCalls = MATH_GetRandomCallCount();

        MATH_SeedRandomStream(0, 12345);
        int32_t nA = -1, nB = -1;
        double fGotFactor = 0, fInverse = 0;
        bool bAWins = false;
        GAME_ResolveBattleLosses(c.a, c.b, c.fQualityA, c.fQualityB, false, &nA, &nB, &fGotFactor, &fInverse, &bAWins);
        EXPECT_EQ(fGotFactor, fFactor);
        EXPECT_EQ(fInverse, 1 / fFactor);
        EXPECT_EQ(nA, nExpectedA);
        EXPECT_EQ(nB, nExpectedB);
        EXPECT_EQ(bAWins, bExpectedAWins);
        EXPECT_EQ(MATH_GetRandomCallCount(), nCalls) << "two draws from the game's stream, nothing more";
        EXPECT_GE(nA, 0);
        EXPECT_LE(nA, c.a);
        EXPECT_GE(nB, 0);
        EXPECT_LE(nB, c.b);
    }
}

TEST(AutoBattleResult, StrengthFactorIsCentredByQualityAndBounded)
{
    MATH_SeedRandomStream(0, 777);
    struct SCase
    {
        double fQualityA, fQualityB, fCentre;
    };
    for (const SCase& c : {SCase{0.5, 0.5, 1.0}, SCase{1, 0, 1.7}, SCase{0, 1, 0.3}})
    {
        std::vector<double> factors(4001);
        for (double& fFactor : factors)
        {
            fFactor = GAME_DrawStrengthFactor(c.fQualityA, c.fQualityB);
            ASSERT_GE(fFactor, 0.1);
            ASSERT_LE(fFactor, 5);
        }
        // The median, which the bounds leave where it is.
        std::nth_element(factors.begin(), factors.begin() + 2000, factors.end());
        EXPECT_NEAR(factors[2000], c.fCentre, 0.03) << "qualities " << c.fQualityA << ", " << c.fQualityB;
    }
    for (double fQuality : {20.0, -20.0})
    {
        double fFactor = GAME_DrawStrengthFactor(fQuality, 0);
        EXPECT_EQ(fFactor, fQuality > 0 ? 5 : 0.1);
    }
}

TEST(AutoBattleResult, SurvivalFractionStaysInItsBand)
{
    MATH_SeedRandomStream(0, 99);
    struct SCase
    {
        double fRelative, fMin, fMax;
    };
    // Bands are open below: a relative strength of exactly 2 belongs to the band under it.
    const SCase cases[] = {{3, 0.15, 0.85}, {2, 0.15, 0.85}, {1.5, 0.15, 0.85}, {1.25, 0.05, 0.8},
                           {1, 0.05, 0.8},  {0.75, 0, 0.7},  {0.5, 0, 0.6},     {0.1, 0, 0.6}};
    for (const SCase& c : cases)
    {
        for (int i = 0; i < 200; ++i)
        {
            double fSurvival = GAME_DrawSurvivalFraction(c.fRelative);
            ASSERT_GE(fSurvival, c.fMin) << c.fRelative;
            ASSERT_LE(fSurvival, c.fMax) << c.fRelative;
        }
    }
}

TEST(AutoBattleResult, StrengthFactorFromLosses)
{
    struct SCase
    {
        int32_t nABefore, nBBefore, nAAfter, nBAfter;
        double fFactor;
    };
    const SCase cases[] = {
        {1000, 1000, 1000, 1000, 1},
        {1000, 1000, 1000, 400, 5},
        {1000, 1000, 300, 1000, 0.2},
        // After values above the before values count as no loss.
        {1000, 1000, 1200, 1500, 1},
        {1000, 1000, 1200, 900, 5},
        // (800^2 - 1000^2) / (600^2 - 1000^2) = 360000 / 640000.
        {1000, 1000, 600, 800, 0.5625},
        {1000, 1000, 800, 600, 640000.0 / 360000.0},
        {1000, 1000, 999, 0, 5},
        {1000, 1000, 0, 999, 0.2},
        // Armies far beyond 46340 men, whose squares need 64 bits: (1e10 - 4e10) / (2.5e9 - 1e10) = 4.
        {100000, 200000, 50000, 100000, 4},
        {2000000000, 2000000000, 1000000000, 1500000000, 7.0 / 12.0},
        // Men below zero count as none, so a side that loses everything still gives a finite ratio.
        {1000, 1000, -1000, 500, 0.75},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << c.nABefore << "->" << c.nAAfter << ", " << c.nBBefore << "->" << c.nBAfter);
        double fFactor = 0, fInverse = 0;
        GAME_GetStrengthFactorFromLosses(c.nABefore, c.nBBefore, c.nAAfter, c.nBAfter, &fFactor, &fInverse);
        EXPECT_DOUBLE_EQ(fFactor, c.fFactor);
        EXPECT_DOUBLE_EQ(fInverse, 1 / c.fFactor);
    }
}
