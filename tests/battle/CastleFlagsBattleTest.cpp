// The holder's flags in castle battles of the data tree: army 0 assaults the castle from the north,
// army 1 holds it and is beaten once both its flags have fallen. The assailants who reach a flag
// strike it until it falls, and an overwhelming assault takes the castle by its flags while the
// garrison still stands. (The men sent at a flag found nothing at its foot and turned away without
// a blow: no flag ever fell, and a castle fell only once its whole garrison was counted away.)
#include "CastleBattle.h"

#include "army/Army.h"
#include "battlefield/Flag.h"

#include <gtest/gtest.h>

namespace
{
class CastleFlagsBattleTest : public CCastleBattleTest
{
protected:
    static constexpr int32_t HOLDER = 1;
    // The garrison holds out so many AI ticks (4000 steps) with a flag standing.
    static constexpr int32_t HOLD_TICKS = 250;
    static constexpr int32_t MAX_STEPS = 4100;
};
} // namespace

TEST_F(CastleFlagsBattleTest, AnOverwhelmingAssaultStrikesTheFlagsDownAndTakesTheCastleWithItsGarrisonStanding)
{
    int32_t nTakenByFlags = 0;
    for (DWORD dwSeed : {1u, 2u, 3u})
    {
        SCastleBattle* pBattle = StartCastle({C10, 12, 2, dwSeed, HOLD_TICKS});
        ASSERT_NE(pBattle, nullptr);
        const CArmy& holder = *pBattle->GetBattle().GetArmy(HOLDER);
        int32_t anStart[CArmy::FLAGS_PER_ARMY] = {};
        for (int32_t nFlag = 0; nFlag < CArmy::FLAGS_PER_ARMY; ++nFlag)
        {
            ASSERT_NE(holder.GetFlag(nFlag), nullptr);
            anStart[nFlag] = holder.GetFlag(nFlag)->m_nHitPoints;
            ASSERT_GT(anStart[nFlag], 0);
        }
        const SRealBattleEnd end = pBattle->Fight(MAX_STEPS);
        // Both flags were struck.
        for (int32_t nFlag = 0; nFlag < CArmy::FLAGS_PER_ARMY; ++nFlag)
            EXPECT_LT(holder.GetFlag(nFlag)->m_nHitPoints, anStart[nFlag]) << "seed " << dwSeed << " flag " << nFlag;
        if (!holder.HaveBothFlagsFallen())
            continue;
        // The castle fell to its flags: the holder is beaten while divisions of his still stand.
        ++nTakenByFlags;
        EXPECT_TRUE(holder.m_bDefeated) << "seed " << dwSeed;
        EXPECT_GE(holder.m_nDivisionCount, 1) << "seed " << dwSeed;
        ASSERT_EQ(end.winners.size(), 1u) << "seed " << dwSeed;
        EXPECT_EQ(end.winners[0], 0) << "seed " << dwSeed;
    }
    EXPECT_GE(nTakenByFlags, 2);
}

TEST_F(CastleFlagsBattleTest, AStrongGarrisonKeepsAFlagStandingAndHoldsOut)
{
    // Two divisions against eight: the few who reach a flag do not bring both down, and the holder
    // wins by holding out.
    for (DWORD dwSeed : {1u, 2u})
    {
        SCastleBattle* pBattle = StartCastle({C10, 2, 8, dwSeed, HOLD_TICKS});
        ASSERT_NE(pBattle, nullptr);
        const CArmy& holder = *pBattle->GetBattle().GetArmy(HOLDER);
        const SRealBattleEnd end = pBattle->Fight(MAX_STEPS);
        EXPECT_TRUE(holder.HasFlagLeft()) << "seed " << dwSeed;
        EXPECT_FALSE(holder.m_bDefeated) << "seed " << dwSeed;
        ASSERT_EQ(end.winners.size(), 1u) << "seed " << dwSeed;
        EXPECT_EQ(end.winners[0], HOLDER) << "seed " << dwSeed;
    }
}
