/*
 * Holds the constant frame tables, picks one for a unit, and does the part of the frame stepping
 * that needs a random draw or a fall. Choose hands out a pointer to a shared table; its ranges
 * later come back through PlayFrame, which deals with running holds first and calls PlayDrawnFrame
 * only for the remaining cases. The frame and the hold counter belong to the caller, so nothing is
 * remembered here between steps.
 */
#include "units/AnimRangeSet.h"

#include "foundation/RandStream.h"

namespace
{
// The sets, one row of twelve (first, last) pairs each.
constexpr CAnimRangeSet SET_M = {
    {{1, 10}, {1, 10}, {10, 1}, {11, 20}, {11, 20}, {21, 30}, {21, 30}, {23, 28}, {0, 0}, {31, 40}, {31, 40}, {1, 10}},
    16,
    true};
constexpr CAnimRangeSet SET_E = {
    {{0, 9}, {0, 9}, {9, 0}, {0, 9}, {0, 9}, {20, 34}, {20, 34}, {20, 34}, {0, 0}, {10, 19}, {10, 19}, {0, 9}},
    16,
    true};
constexpr CAnimRangeSet SET_I = {{{1, 10},
                                  {31, 40},
                                  {40, 31},
                                  {11, 20},
                                  {11, 20},
                                  {21, 30},
                                  {23, 28},
                                  {28, 23},
                                  {0, 0},
                                  {41, 50},
                                  {41, 50},
                                  {1, 10}},
                                 8,
                                 false};
// Same as SET_I except for the last two pairs: falling has its own frames 55 to 64 instead of
// sharing the death frames, and climbing uses 51 to 54 instead of the march frames.
constexpr CAnimRangeSet SET_I6 = {{{1, 10},
                                   {31, 40},
                                   {40, 31},
                                   {11, 20},
                                   {11, 20},
                                   {21, 30},
                                   {23, 28},
                                   {28, 23},
                                   {0, 0},
                                   {41, 50},
                                   {55, 64},
                                   {51, 54}},
                                  8,
                                  false};
constexpr CAnimRangeSet SET_I8 = {
    {{1, 10}, {31, 40}, {40, 31}, {11, 20}, {1, 10}, {21, 30}, {21, 30}, {30, 21}, {0, 0}, {41, 50}, {41, 50}, {1, 10}},
    8,
    false};
constexpr CAnimRangeSet SET_J = {
    {{1, 10}, {35, 44}, {44, 35}, {11, 20}, {1, 10}, {21, 34}, {24, 32}, {32, 25}, {0, 0}, {45, 54}, {45, 54}, {1, 10}},
    8,
    false};
constexpr CAnimRangeSet SET_J1 = {{{1, 10},
                                   {35, 44},
                                   {44, 35},
                                   {11, 20},
                                   {11, 20},
                                   {21, 34},
                                   {23, 31},
                                   {25, 31},
                                   {0, 0},
                                   {45, 54},
                                   {45, 54},
                                   {1, 10}},
                                  8,
                                  false};
constexpr CAnimRangeSet SET_S = {
    {{1, 10}, {1, 10}, {10, 1}, {1, 10}, {1, 10}, {11, 20}, {11, 20}, {11, 20}, {0, 0}, {21, 30}, {21, 32}, {1, 10}},
    8,
    false};
// Differs from SET_S only in the fall and climb pairs.
constexpr CAnimRangeSet SET_S6 = {
    {{1, 10}, {1, 10}, {10, 1}, {1, 10}, {1, 10}, {11, 20}, {11, 20}, {11, 20}, {0, 0}, {21, 30}, {35, 44}, {31, 34}},
    8,
    false};
constexpr CAnimRangeSet SET_A = {
    {{1, 10}, {1, 10}, {10, 1}, {1, 10}, {1, 10}, {11, 40}, {11, 40}, {10, 1}, {0, 0}, {41, 50}, {41, 50}, {1, 10}},
    8,
    false};

// A dying unit pauses mid-fall on draws below this, other units briefly below the second.
constexpr int32_t DEATH_HOLD_CHANCE = 20;
// Draws run from 1 to 100 and are compared with less-than, so 3 holds on draws 1 and 2, two steps
// in a hundred.
constexpr int32_t IDLE_HOLD_CHANCE = 3;
// A falling unit this far above the ground is still in the air.
constexpr double AIRBORNE_HEIGHT = 3.0;
// The frames of the fall range played in the air.
constexpr int32_t AIRBORNE_FRAMES = 7;

// Every civilization gets a set, since unlisted numbers fall to SET_J; the result is a reference
// and needs no null check.
const CAnimRangeSet& ChooseInfantry(int32_t nCivilization)
{
    switch (nCivilization)
    {
    case 1:
    case 9:
        return SET_I;
    case 6:
        return SET_I6;
    case 8:
        return SET_I8;
    default:
        return SET_J;
    }
}
} // namespace

// The returned set is a constant that lives as long as the program, so callers keep the pointer
// without freeing it.
const CAnimRangeSet* CAnimRangeSet::Choose(int32_t nUnitType, int32_t nCivilization, DWORD dwEditionFlags)
{
    // Either bit of the mask is enough. Only unit types 4 and 6 look at this; types 3 and 5 give
    // civilization 6 SET_I6 in every edition.
    const bool bAltStrips = nCivilization == 6 && (dwEditionFlags & EDITIONS_ALT_STRIPS) != 0;
    switch (nUnitType)
    {
    case 0:
    case 1:
    case 2:
    case 7:
        return &SET_M;
    case 3:
        return &ChooseInfantry(nCivilization);
    case 4:
        return bAltStrips ? &SET_I6 : &SET_I;
    case 5:
        return nCivilization == 1 ? &SET_J1 : nCivilization == 8 ? &SET_I8 : &SET_I6;
    case 6:
        return bAltStrips ? &SET_S6 : &SET_S;
    case 8:
        return &SET_E;
    case 9:
        return &SET_A;
    default:
        return nullptr;
    }
}

void CAnimRangeSet::PlayDrawnFrame(const Ranges& aRanges, int32_t nFirst, int32_t nLast, const Fall* pFall,
                                   DWORD dwEditionFlags, int32_t* pFrame, int32_t* pHold)
{
    const bool bRandomHolds = (dwEditionFlags & EDITIONS_WITHOUT_HOLDS) == 0;
    // Drawn before the fall is looked at, so a falling unit also uses up one number. Moving the
    // draw below that branch would shift the results of all later draws on the stream.
    const int32_t nRandom = bRandomHolds ? MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) : 0;
    if (pFall)
    {
        PlayFallFrame(aRanges, *pFall, pFrame);
        return;
    }
    // A hold that starts now leaves the frame as it is and skips the advance for this step too.
    if (bRandomHolds && TakeRandomHold(aRanges, nRandom, *pFrame, pHold))
        return;
    *pFrame = AdvanceFrame(*pFrame, nFirst, nLast);
}

void CAnimRangeSet::PlayFallFrame(const Ranges& aRanges, const Fall& fall, int32_t* pFrame)
{
    const int32_t nFallFirst = aRanges[RANGE_FALL][0];
    const int32_t nFallLast = aRanges[RANGE_FALL][1];
    // With the ground at 10, an altitude of 13 or more counts as in the air.
    if (fall.m_dGround + AIRBORNE_HEIGHT <= fall.m_dAltitude)
    {
        // Stops seven frames past the first: in a fall range of 45 to 54 the frame climbs to 52
        // and waits there. Near the ground it becomes 53, and at or below ground level 54.
        if (*pFrame < nFallFirst + AIRBORNE_FRAMES)
            ++*pFrame;
    }
    else
        *pFrame = fall.m_dGround < fall.m_dAltitude ? nFallLast - 1 : nFallLast;
}

bool CAnimRangeSet::TakeRandomHold(const Ranges& aRanges, int32_t nRandom, int32_t nFrame, int32_t* pHold)
{
    // Both ends of the death range are left out, so a range of 31 to 40 can pause only on frames
    // 34 to 37. A hold of 2 shows the frame for three steps: this one and the two that PlayFrame
    // counts down.
    if (nFrame > aRanges[RANGE_DEATH][0] + 2 && nFrame < aRanges[RANGE_DEATH][1] - 2 && nRandom < DEATH_HOLD_CHANCE)
    {
        *pHold = 2;
        return true;
    }
    if (nRandom < IDLE_HOLD_CHANCE)
    {
        *pHold = 1;
        return true;
    }
    return false;
}
