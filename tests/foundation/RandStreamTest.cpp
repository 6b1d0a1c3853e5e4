/*
 * Pins the random numbers to exact values, first for a single CRandStream and then for the MATH_
 * functions that draw from shared numbered streams. The expected numbers fit state = (state x
 * 48271, wrapped to 32 bits) % 0x7FFFFFFF, with state % 32767 handed out. Seeding sets a stream's
 * state and clears its draws, while a separate call counter follows stream 0 alone. The shared
 * streams outlive a single test, so a test seeds the ones it checks before drawing.
 */
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
// Takes the stream by reference, so the caller's own state and draw count move on by n.
std::vector<int32_t> FirstValues(CRandStream& stream, int n)
{
    std::vector<int32_t> values;
    for (int i = 0; i < n; ++i)
        values.push_back(stream.Next());
    return values;
}
} // namespace

TEST(RandStream, RecurrenceFromSeedOne)
{
    CRandStream stream(1, 1);
    // The first value is 48271 % 32767 = 15504; the next state, 48271 x 48271 % 0x7FFFFFFF =
    // 182605794, gives 28070.
    EXPECT_EQ(FirstValues(stream, 8), (std::vector<int32_t>{15504, 28070, 10545, 22598, 2993, 5119, 14885, 10769}));
    EXPECT_EQ(stream.GetDraws(), 8);

    CRandStream second(1, 2);
    second.Next();
    // The state keeps the full 48271, not the 15504 that Next returned.
    EXPECT_EQ(second.GetState(), 48271u) << "continues from state 48271";

    CRandStream zero(0, 1);
    CRandStream one(1, 1);
    EXPECT_EQ(FirstValues(zero, 20), FirstValues(one, 20)) << "seed 0 behaves as seed 1";

    // The product wraps in 32 bits: a large state gives what the 32-bit arithmetic gives.
    CRandStream large(0x7FFFFFFEu, 1);
    large.Next();
    // The wrapped product is 2147387106, already below the modulus; a 64-bit product would have
    // left 2147435376.
    EXPECT_EQ(large.GetState(), (0x7FFFFFFEu * 48271u) % 0x7FFFFFFFu);
}

TEST(RandStream, StateThatReachesZeroStartsAgain)
{
    CRandStream stream(0x60B71D91u, 1); // x 48271 wraps to exactly 0x7FFFFFFF
    EXPECT_EQ(stream.Next(), 0);
    // Zero times 48271 would stay zero for ever, so the next draw has to treat state 0 as 1.
    EXPECT_EQ(stream.GetState(), 0u);
    EXPECT_EQ(stream.Next(), 15504) << "goes on as a stream seeded with 1";
}

TEST(RandStream, SeedingResetsDrawsAndOnlyTheDefaultStreamResetsTheCounter)
{
    MATH_SeedRandomStream(0, 1);
    EXPECT_EQ(MATH_GetRandomCallCount(), 0);
    MATH_RandomInRange(1, 6, 0, __FILE__, __LINE__);
    MATH_RandomInRange(1, 6, 0, __FILE__, __LINE__);
    EXPECT_EQ(MATH_GetRandomCallCount(), 2);
    EXPECT_EQ(MATH_GetRandomStream(0).GetDraws(), 2);

    MATH_SeedRandomStream(1, 5);
    MATH_SeedRandomStream(2, 5);
    EXPECT_EQ(MATH_GetRandomCallCount(), 2);
    MATH_RandomInRange(1, 6, 1, __FILE__, __LINE__);
    MATH_RandomInRange(1, 6, 2, __FILE__, __LINE__);
    EXPECT_EQ(MATH_GetRandomCallCount(), 2) << "streams 1 and 2 are not counted";
    EXPECT_EQ(MATH_GetRandomStream(1).GetDraws(), 1);

    DWORD nStateBefore = MATH_GetRandomStream(0).GetState();
    MATH_SeedRandomStream(3, 77); // not a stream: nothing changes
    EXPECT_EQ(MATH_GetRandomStream(0).GetState(), nStateBefore);
    EXPECT_EQ(MATH_GetRandomCallCount(), 2);

    MATH_SeedRandomStream(0, 9);
    EXPECT_EQ(MATH_GetRandomCallCount(), 0);
    EXPECT_EQ(MATH_GetRandomStream(0).GetDraws(), 0);
    // The seed is stored as the state itself; the first multiplication waits for the first draw.
    EXPECT_EQ(MATH_GetRandomStream(0).GetState(), 9u);
}

TEST(RandStream, RangeDrawsFromEachStream)
{
    struct SCase
    {
        int32_t nStream;
        int32_t nOtherStream;
    };
    // Stream 7 is not one of the three, yet drawing with it must give the same sequence and leave
    // stream 1 alone. All three streams share a seed, so the values cannot tell which one was
    // used; the other stream's draw count is there for that.
    for (SCase c : {SCase{0, 1}, SCase{1, 2}, SCase{2, 0}, SCase{7, 1}})
    {
        for (int32_t s = 0; s < 3; ++s)
            MATH_SeedRandomStream(s, 1);
        std::vector<int32_t> values;
        for (int i = 0; i < 8; ++i)
            values.push_back(MATH_RandomInRange(1, 6, c.nStream, __FILE__, __LINE__));
        // The raw 15504 becomes 3: 15504 x 6 / 32768 is 2.8, cut to 2, plus the low bound 1.
        EXPECT_EQ(values, (std::vector<int32_t>{3, 6, 2, 5, 1, 1, 3, 2})) << "stream " << c.nStream;
        EXPECT_EQ(MATH_GetRandomStream(c.nOtherStream).GetDraws(), 0) << "streams are independent";
    }
}

TEST(RandStream, RangeEdges)
{
    MATH_SeedRandomStream(0, 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(MATH_RandomInRange(5, 5, 0, __FILE__, __LINE__), 5);
    EXPECT_EQ(MATH_GetRandomCallCount(), 3) << "a one-value range still draws";
    EXPECT_EQ(MATH_GetRandomStream(0).GetDraws(), 3);

    for (int i = 0; i < 200; ++i)
    {
        // The bounds may come in either order: 10 and 1 span the same ten values as 1 and 10.
        int32_t n = MATH_RandomInRange(10, 1, 0, __FILE__, __LINE__);
        EXPECT_TRUE(n >= 1 && n <= 10) << n;
    }

    struct SScale
    {
        int32_t r, lo, hi, expected;
    };
    // The results fit lo + r x width / 32768 rounded down, with width = hi - lo + 1: 16384 x 10 /
    // 32768 = 5. The whole int32_t range has a width of 2^32, so the product needs more than 32
    // bits. There the largest raw value, 32766, ends 262144 below that width, hence 2147221504 and
    // not INT32_MAX.
    for (SScale c : {SScale{32766, 0, 9, 9}, SScale{0, 0, 9, 0}, SScale{16384, 0, 9, 5}, SScale{32766, -3, -1, -1},
                     SScale{0, INT32_MIN, INT32_MAX, INT32_MIN}, SScale{32766, INT32_MIN, INT32_MAX, 2147221504}})
        EXPECT_EQ(MATH_ScaleRandomValue(c.r, c.lo, c.hi), c.expected) << c.r << " in " << c.lo << ".." << c.hi;
}

TEST(RandStream, GaussianCountsAndClamps)
{
    // The counter moves further than the draws: one accepted pair is 2 draws but counts 6, or 4
    // when a bound replaces the result, as when 9.826 is raised to 9.9 or lowered to 9.5.
    struct SCase
    {
        bool bClamp;
        double dMin, dMax;
        double dExpected;
        int32_t nCount;
    };
    // Seed 1: the first pair (15504, 28070) is accepted and gives 10 + 2 x -0.08712... = 9.82625...
    for (SCase c : {SCase{false, 0, 0, 9.826252689082951, 6}, SCase{true, 0, 20, 9.826252689082951, 6},
                    SCase{true, 9.9, 20, 9.9, 4}, SCase{true, 0, 9.5, 9.5, 4}})
    {
        MATH_SeedRandomStream(0, 1);
        double d = MATH_RandomGaussian(10.0, 2.0, 0, __FILE__, __LINE__, c.bClamp, c.dMin, c.dMax);
        EXPECT_NEAR(d, c.dExpected, 1e-12);
        EXPECT_EQ(MATH_GetRandomCallCount(), c.nCount);
        EXPECT_EQ(MATH_GetRandomStream(0).GetDraws(), 2);
    }

    MATH_SeedRandomStream(0, 1);
    MATH_SeedRandomStream(1, 1);
    EXPECT_NEAR(MATH_RandomGaussian(10.0, 2.0, 2, __FILE__, __LINE__), 9.826252689082951, 1e-12)
        << "any selector but 0 draws from stream 1";
    EXPECT_EQ(MATH_GetRandomStream(1).GetDraws(), 2);
    EXPECT_EQ(MATH_GetRandomStream(2).GetDraws(), 0);
    EXPECT_EQ(MATH_GetRandomCallCount(), 0);
}

TEST(RandStream, GaussianRejectsPairsOutsideTheCircle)
{
    // Each rejected pair adds 2 to the count; find a seed whose first pair is rejected.
    double dDrawn = 0.0;
    int32_t nRejected = -1;
    for (DWORD nSeed = 1; nSeed < 1000 && nRejected < 1; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        dDrawn = MATH_RandomGaussian(0.0, 1.0, 0, __FILE__, __LINE__);
        // The last pair is the accepted one, so 4 draws mean 4 / 2 - 1 = 1 rejected pair and a
        // count of 8. This relies on the seeding above clearing the draws before each try.
        nRejected = MATH_GetRandomStream(0).GetDraws() / 2 - 1;
        if (nRejected > 0)
        {
            EXPECT_EQ(MATH_GetRandomCallCount(), 6 + 2 * nRejected);
        }
    }
    EXPECT_GT(nRejected, 0) << "some seed in the first thousand rejects a pair";
    EXPECT_TRUE(std::isfinite(dDrawn));
}
