// The division's situation check: when it looks at nothing, and the countdown after a fall-back.
#include "DivisionFixtures.h"

#include <gtest/gtest.h>

TEST(DivisionSituation, FallBackCountdownRunsEvenUnderARetreatOrder)
{
    const struct
    {
        bool bShaken;
        bool bEliminated;
        bool bLiving;
        int32_t nEngage;
        int32_t nCountdown;
        int32_t nEngageAfter;
        int32_t nCountdownAfter;
    } cases[] = {
        // A fallen-back division counts down; below 0 it may be engaged again.
        {false, false, true, -1, 0, 0, -1},
        {false, false, true, -1, 2, -1, 1},
        // Engaged divisions do not count down.
        {false, false, true, 5, 2, 5, 2},
        // Shaken, eliminated or without living battalions: nothing is looked at.
        {true, false, true, -1, 0, -1, 0},
        {false, true, true, -1, 0, -1, 0},
        {false, false, false, -1, 0, -1, 0},
    };
    SDivisionOwners owners;
    for (const auto& c : cases)
    {
        auto pDivision = owners.MakeDivision(1, 0, 2000);
        pDivision->m_bShaken = c.bShaken;
        pDivision->m_bEliminated = c.bEliminated;
        pDivision->m_bHasLivingBattalions = c.bLiving;
        pDivision->m_nEngageCounter = c.nEngage;
        pDivision->m_nAICountdown = c.nCountdown;
        pDivision->m_Order.m_nType = 256;
        pDivision->m_nDistanceToTarget = 77;
        EXPECT_FALSE(pDivision->CheckSituation());
        EXPECT_EQ(pDivision->m_nEngageCounter, c.nEngageAfter);
        EXPECT_EQ(pDivision->m_nAICountdown, c.nCountdownAfter);
        // A retreating division does not measure its way to its target.
        EXPECT_EQ(pDivision->m_nDistanceToTarget, 77);
    }
}
