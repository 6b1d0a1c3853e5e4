// The animation ranges of a unit: which frames of its strip belong to which activity (march, walk,
// charge, run, three attacks, idle, death, fall, climb), chosen by unit type and the army's
// civilization, and the stepping of the frame through a range once per simulation step.
#pragma once

#include "platform/WinTypes.h"

class CAnimRangeSet
{
public:
    static constexpr int32_t RANGE_COUNT = 12;
    static constexpr int32_t RANGE_MARCH = 0;
    static constexpr int32_t RANGE_WALK = 1;
    static constexpr int32_t RANGE_WALK_BACK = 2;
    static constexpr int32_t RANGE_CHARGE = 3;
    static constexpr int32_t RANGE_RUN = 4;
    static constexpr int32_t RANGE_ATTACK_1 = 5;
    static constexpr int32_t RANGE_ATTACK_2 = 6;
    static constexpr int32_t RANGE_ATTACK_3 = 7;
    static constexpr int32_t RANGE_IDLE = 8;
    static constexpr int32_t RANGE_DEATH = 9;
    static constexpr int32_t RANGE_FALL = 10;
    static constexpr int32_t RANGE_CLIMB = 11;
    // The editions whose units show no random pauses, and those with the alternative strips of
    // civilization 6.
    static constexpr DWORD EDITIONS_WITHOUT_HOLDS = 0x700000;
    static constexpr DWORD EDITIONS_ALT_STRIPS = 0x500000;
    static constexpr int32_t HIGHEST_UNIT_TYPE = 9;

    using Ranges = int8_t[RANGE_COUNT][2];

    // Where a falling unit is: the ground under it and its own altitude.
    struct Fall
    {
        double m_dGround = 0.0;
        double m_dAltitude = 0.0;
    };

    Ranges m_aRanges;
    int32_t m_nFramesPerDir;
    bool m_bFlag;

    // The set of a unit type in an army of the civilization; null for a type above 9.
    static const CAnimRangeSet* Choose(int32_t nUnitType, int32_t nCivilization, DWORD dwEditionFlags);

    // One animation step of the frame within first..last. pFall is null unless the unit falls.
    // Draws one number of the default stream per step that is not held, in the editions with
    // random pauses. Inline: every walking unit plays a frame every step, and most of those steps
    // only advance the frame; the draws and the fall are out of line.
    static void PlayFrame(const Ranges& aRanges, int32_t nFirst, int32_t nLast, const Fall* pFall, DWORD dwEditionFlags,
                          int32_t* pFrame, int32_t* pHold)
    {
        if (*pFrame < nFirst || *pFrame > nLast)
            *pFrame = nFirst < nLast ? nFirst : nLast;
        if (*pHold > 0)
        {
            --*pHold;
            return;
        }
        if (pFall || (dwEditionFlags & EDITIONS_WITHOUT_HOLDS) == 0)
        {
            PlayDrawnFrame(aRanges, nFirst, nLast, pFall, dwEditionFlags, pFrame, pHold);
            return;
        }
        *pFrame = AdvanceFrame(*pFrame, nFirst, nLast);
    }

private:
    // The frame step past a hold that draws a number or falls: the rest of PlayFrame.
    static void PlayDrawnFrame(const Ranges& aRanges, int32_t nFirst, int32_t nLast, const Fall* pFall,
                               DWORD dwEditionFlags, int32_t* pFrame, int32_t* pHold);
    // The frame of a falling unit: the fall range while in the air, its last frames near the ground.
    static void PlayFallFrame(const Ranges& aRanges, const Fall& fall, int32_t* pFrame);
    // The random pauses: true when the frame is held this step.
    static bool TakeRandomHold(const Ranges& aRanges, int32_t nRandom, int32_t nFrame, int32_t* pHold);
    static int32_t AdvanceFrame(int32_t nFrame, int32_t nFirst, int32_t nLast)
    {
        if (nFirst <= nLast)
            return nFrame >= nLast || nFrame < nFirst ? nFirst : nFrame + 1;
        return nLast < nFrame && nFrame <= nFirst ? nFrame - 1 : nLast;
    }
};
