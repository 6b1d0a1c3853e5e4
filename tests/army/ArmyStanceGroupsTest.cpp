// The sizes of the three lateral groups that a stance gives its available divisions, by the enemy
// pressure on the band pairs.
#include "army/Army.h"

#include <gtest/gtest.h>

namespace
{
// A row reads stance, number of divisions, enemy pressure on bands 0-1, 2-3 and 4-5, then the
// sizes expected in anSizes[0], [1] and [2]. In every row l + c + r equals n, so no division is
// lost or counted twice; keep that sum when adding a row.
struct SGroupCase
{
    int32_t nStance;
    int32_t n;
    int32_t e01, e23, e45;
    int32_t l, c, r;
};

// The failure messages print the stance in hex, so a failing row is found by the value of its
// constant rather than by these short names.
constexpr int32_t F01 = CArmy::STANCE_FLANK01;
constexpr int32_t S01 = CArmy::STANCE_STRONG_FLANK01;
constexpr int32_t F45 = CArmy::STANCE_FLANK45;
constexpr int32_t S45 = CArmy::STANCE_STRONG_FLANK45;
constexpr int32_t CEN = CArmy::STANCE_CENTRE;
constexpr int32_t DEF = CArmy::STANCE_DEFEND;
constexpr int32_t ALL = CArmy::STANCE_ALL_OUT;

// Pressures: bands 0-1 strongest; the centre strongest; bands 4-5 strongest; all even.
#define P01 9, 5, 1
// Each of these macros expands to three initialisers, not one value, and so fills e01, e23 and e45
// together: {F01, 6, P23, 3, 2, 1} becomes {F01, 6, 1, 9, 5, 3, 2, 1}.
#define P23 1, 9, 5
#define P45 1, 5, 9
#define EVEN 5, 5, 5

// The stance fixes the main weight and the pressure places the odd division. With six divisions
// F01 gives 4,1,1 under P01, 3,2,1 under P23 and 3,1,2 under P45. A strong flank differs in the
// last case: S01 under P45 gives 3,2,1, adding to the centre instead of the far side. The rows
// with written-out pressures cover ties and the weakest pair: DEF with one division picks the
// centre for both 5,7,7 and 7,7,5, and ALL with eight under 5,1,5 leaves the centre the smallest.
const SGroupCase GROUP_CASES[] = {
    {F01, 0, EVEN, 0, 0, 0},    {F01, 1, EVEN, 1, 0, 0},    {F01, 2, P45, 2, 0, 0},      {F01, 3, P45, 2, 0, 1},
    {F01, 3, P23, 2, 1, 0},     {F01, 4, EVEN, 2, 1, 1},    {F01, 5, EVEN, 3, 1, 1},     {F01, 6, P01, 4, 1, 1},
    {F01, 6, P23, 3, 2, 1},     {F01, 6, P45, 3, 1, 2},     {F01, 7, EVEN, 4, 2, 1},     {F01, 7, P45, 4, 1, 2},
    {F01, 8, EVEN, 4, 2, 2},    {F01, 9, EVEN, 5, 2, 2},    {F01, 10, P01, 6, 2, 2},     {F01, 10, P23, 5, 3, 2},
    {F01, 10, P45, 5, 2, 3},    {F01, 11, P23, 6, 3, 2},    {F01, 11, P45, 6, 2, 3},     {S01, 2, EVEN, 1, 1, 0},
    {S01, 3, P23, 2, 1, 0},     {S01, 6, P01, 4, 1, 1},     {S01, 6, P45, 3, 2, 1},      {S01, 7, P45, 4, 2, 1},
    {S01, 9, P01, 5, 2, 2},     {S01, 9, P23, 4, 3, 2},     {S01, 10, P45, 5, 3, 2},     {S01, 11, P45, 6, 3, 2},
    {F45, 1, EVEN, 0, 0, 1},    {F45, 2, EVEN, 0, 0, 2},    {F45, 3, P01, 1, 0, 2},      {F45, 3, P23, 0, 1, 2},
    {F45, 4, EVEN, 1, 1, 2},    {F45, 5, EVEN, 1, 1, 3},    {F45, 6, P45, 1, 1, 4},      {F45, 6, P23, 1, 2, 3},
    {F45, 6, P01, 2, 1, 3},     {F45, 7, P23, 1, 2, 4},     {F45, 7, P01, 2, 1, 4},      {F45, 8, EVEN, 2, 2, 4},
    {F45, 9, EVEN, 2, 2, 5},    {F45, 10, P45, 2, 2, 6},    {F45, 10, P01, 3, 2, 5},     {F45, 11, P23, 2, 3, 6},
    {S45, 2, EVEN, 0, 1, 1},    {S45, 3, P23, 0, 1, 2},     {S45, 3, P45, 0, 2, 1},      {S45, 6, P01, 1, 1, 4},
    {S45, 6, P45, 1, 2, 3},     {S45, 7, EVEN, 1, 2, 4},    {S45, 9, P01, 2, 2, 5},      {S45, 9, P45, 2, 3, 4},
    {S45, 10, P01, 2, 2, 6},    {S45, 10, P45, 2, 3, 5},    {S45, 11, EVEN, 2, 3, 6},    {CEN, 1, EVEN, 0, 1, 0},
    {CEN, 2, EVEN, 0, 2, 0},    {CEN, 3, P45, 0, 2, 1},     {CEN, 3, P01, 1, 2, 0},      {CEN, 4, EVEN, 1, 2, 1},
    {CEN, 5, EVEN, 1, 3, 1},    {CEN, 6, P23, 1, 4, 1},     {CEN, 6, P01, 2, 3, 1},      {CEN, 6, P45, 1, 3, 2},
    {CEN, 7, P01, 2, 4, 1},     {CEN, 7, P45, 1, 4, 2},     {CEN, 8, EVEN, 2, 4, 2},     {CEN, 9, EVEN, 2, 5, 2},
    {CEN, 10, P23, 2, 6, 2},    {CEN, 10, P01, 3, 5, 2},    {CEN, 10, P45, 2, 5, 3},     {CEN, 11, P01, 3, 6, 2},
    {CEN, 11, P45, 2, 6, 3},    {DEF, 1, P01, 1, 0, 0},     {DEF, 1, P23, 0, 1, 0},      {DEF, 1, P45, 0, 0, 1},
    {DEF, 1, 5, 7, 7, 0, 1, 0}, {DEF, 1, 7, 7, 5, 0, 1, 0}, {DEF, 2, P45, 0, 1, 1},      {DEF, 2, P01, 1, 1, 0},
    {DEF, 3, EVEN, 1, 1, 1},    {DEF, 4, P01, 2, 1, 1},     {DEF, 4, P23, 1, 2, 1},      {DEF, 4, P45, 1, 1, 2},
    {DEF, 5, P45, 1, 2, 2},     {DEF, 5, P01, 2, 2, 1},     {DEF, 6, EVEN, 2, 2, 2},     {DEF, 7, P01, 3, 2, 2},
    {DEF, 7, P23, 2, 3, 2},     {DEF, 7, P45, 2, 2, 3},     {DEF, 8, P45, 2, 3, 3},      {DEF, 8, P01, 3, 3, 2},
    {DEF, 9, EVEN, 3, 3, 3},    {DEF, 10, P01, 4, 3, 3},    {DEF, 10, P23, 3, 4, 3},     {DEF, 10, P45, 3, 3, 4},
    {DEF, 11, P45, 3, 4, 4},    {DEF, 11, P01, 4, 4, 3},    {ALL, 7, P23, 2, 3, 2},      {ALL, 7, P45, 2, 2, 3},
    {ALL, 7, EVEN, 3, 2, 2},    {ALL, 8, P23, 2, 3, 3},     {ALL, 8, 1, 5, 9, 2, 3, 3},  {ALL, 8, 9, 5, 1, 3, 3, 2},
    {ALL, 8, 5, 1, 5, 3, 2, 3}, {ALL, 12, EVEN, 4, 4, 4},   {ALL, 14, 5, 1, 5, 5, 4, 5},
};

#undef P01
#undef P23
#undef P45
#undef EVEN
} // namespace

TEST(ArmyStanceGroups, SizesFollowTheStanceTheCountAndTheEnemyPressure)
{
    for (const SGroupCase& c : GROUP_CASES)
    {
        // Starting from -1 shows up a size that was never written. With zeros, a row that expects
        // an empty group would pass even if the function had not touched that element.
        int32_t anSizes[3] = {-1, -1, -1};
        // A refused count ends the test here, because the sizes would mean nothing; a wrong size
        // below is only recorded and the remaining rows still run. std::hex stays in force on a
        // stream, hence the std::dec before the counts.
        ASSERT_TRUE(CArmy::GetStanceGroupSizes(c.nStance, c.n, c.e01, c.e23, c.e45, anSizes))
            << std::hex << c.nStance << std::dec << " n " << c.n;
        EXPECT_EQ(c.l, anSizes[0]) << std::hex << c.nStance << std::dec << " n " << c.n << " e " << c.e01 << ","
                                   << c.e23 << "," << c.e45;
        EXPECT_EQ(c.c, anSizes[1]) << std::hex << c.nStance << std::dec << " n " << c.n << " e " << c.e01 << ","
                                   << c.e23 << "," << c.e45;
        EXPECT_EQ(c.r, anSizes[2]) << std::hex << c.nStance << std::dec << " n " << c.n << " e " << c.e01 << ","
                                   << c.e23 << "," << c.e45;
    }
}

// The table above accepts eleven divisions for each of the six stances in the loop, so twelve pins
// the exact limit.
TEST(ArmyStanceGroups, NoGroupsBeyondElevenDivisionsSaveAllOut)
{
    int32_t anSizes[3] = {};
    for (int32_t nStance : {F01, S01, F45, S45, CEN, DEF})
        EXPECT_FALSE(CArmy::GetStanceGroupSizes(nStance, 12, 5, 5, 5, anSizes)) << std::hex << nStance;
    // Four divisions are well inside the limit, so this refusal comes from the stance itself:
    // engaging the nearest enemy has no lateral groups.
    EXPECT_FALSE(CArmy::GetStanceGroupSizes(CArmy::STANCE_ENGAGE_NEAREST, 4, 5, 5, 5, anSizes));
    EXPECT_TRUE(CArmy::GetStanceGroupSizes(ALL, 12, 5, 5, 5, anSizes));
}
