// A shooter's readied shot leaves at the release frame of its firing animation and only once the
// unit has reloaded; until then the unit holds the frame before the release. A gunner's powder gets
// wet in rain or snow: each held step draws against the wetness and may lose a count. A unit whose
// animation leaves the firing ranges loses its readied shot.
#include "UnitFixtures.h"

#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "units/AnimRangeSet.h"
#include "units/Projectile.h"
#include "units/ProjectileList.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t RELOAD_ARCHER = 6;
constexpr int32_t RELOAD_GUNNER = 9;

class UnitReloadTest : public ::testing::Test
{
protected:
    void TearDown() override { m_Flying.RemoveAll(); }

    // A shooter of the type whose firing ranges start at the frames, with a shot readied.
    std::unique_ptr<CUnit> MakeShooter(int32_t nType, int32_t nFirst, int32_t nSecond)
    {
        auto pUnit = m_Owners.MakeUnit(1, nType);
        pUnit->m_aAnimRanges[CAnimRangeSet::RANGE_ATTACK_1][0] = static_cast<int8_t>(nFirst);
        pUnit->m_aAnimRanges[CAnimRangeSet::RANGE_ATTACK_1][1] = static_cast<int8_t>(nFirst + 9);
        pUnit->m_aAnimRanges[CAnimRangeSet::RANGE_ATTACK_2][0] = static_cast<int8_t>(nSecond);
        pUnit->m_aAnimRanges[CAnimRangeSet::RANGE_ATTACK_2][1] = static_cast<int8_t>(nSecond + 9);
        pUnit->SetReloadTime(nType == 9 ? RELOAD_GUNNER : RELOAD_ARCHER);
        Ready(*pUnit);
        return pUnit;
    }

    void Ready(CUnit& unit)
    {
        unit.m_pReadiedProjectile = new CProjectile(CProjectile::KIND_ARROW, 1.5, 90.0, 30, 60, CPoint2i(100, 0),
                                                    unit.m_ptPosition, &unit, nullptr);
        unit.m_pReadiedProjectile->m_pAwaitingList = &m_Flying;
        m_Flying.AddShooter(&unit);
    }

    // The steps until the unit, kept at the frame, looses its shot (at most the limit).
    int32_t StepsUntilLaunch(CUnit& unit, int32_t nFrame, int32_t nWetness, int32_t nLimit)
    {
        for (int32_t nStep = 1; nStep <= nLimit; ++nStep)
        {
            unit.m_nAnimFrame = nFrame;
            m_Flying.ReleaseReadiedShots(nWetness);
            if (m_Flying.GetCount() > 0)
                return nStep;
            // Held: the frame before the release, which the animation steps past again.
            EXPECT_EQ(nFrame - 1, unit.m_nAnimFrame);
        }
        return -1;
    }

    SUnitOwners m_Owners;
    CProjectileList m_Flying;
};
} // namespace

TEST_F(UnitReloadTest, TheShotLeavesAtTheReleaseFrameOfTheFiringAnimation)
{
    struct SCase
    {
        int32_t nType;
        int32_t nFrame;
        bool bRelease;
    };
    // An archer's ranges start at 10 and 30, a gunner's first at 10.
    const SCase aCases[] = {{6, 19, true}, {6, 39, true},  {6, 18, false}, {6, 13, false},
                            {9, 13, true}, {9, 19, false}, {9, 33, false}, {6, 10, false}};
    for (const SCase& c : aCases)
    {
        auto pUnit = MakeShooter(c.nType, 10, 30);
        EXPECT_EQ(c.bRelease, pUnit->IsReleaseFrame(c.nFrame)) << c.nType << " at " << c.nFrame;
        pUnit->SetReloadTime(0);
        pUnit->m_nAnimFrame = c.nFrame;
        m_Flying.ReleaseReadiedShots(0);
        EXPECT_EQ(c.bRelease ? 1 : 0, m_Flying.GetCount()) << c.nType << " at " << c.nFrame;
        m_Flying.RemoveAll();
    }
}

TEST_F(UnitReloadTest, AnArcherDoesNotLooseAgainBeforeItsReloadTime)
{
    auto pArcher = MakeShooter(6, 10, 30);
    EXPECT_EQ(RELOAD_ARCHER + 1, StepsUntilLaunch(*pArcher, 19, 0, 50));
    // Launched: the shot flies as the unit's, the unit leaves the shooters and starts its reload.
    EXPECT_EQ(pArcher->GetProjectile(), m_Flying.GetAt(0));
    EXPECT_EQ(nullptr, pArcher->GetReadiedProjectile());
    EXPECT_EQ(0, m_Flying.GetShooterCount());
    EXPECT_EQ(0, pArcher->GetReloadCounter());
    // The next shot waits its whole reload again.
    m_Flying.RemoveAll();
    Ready(*pArcher);
    EXPECT_EQ(RELOAD_ARCHER + 1, StepsUntilLaunch(*pArcher, 39, 0, 50));
}

TEST_F(UnitReloadTest, AGunnerInRainHoldsItsFrameWhileItsPowderIsWet)
{
    constexpr DWORD SEED = 77;
    constexpr int32_t WETNESS = 80;
    MATH_SeedRandomStream(0, SEED);
    CRandStream draws(SEED, 0);
    auto pGunner = MakeShooter(9, 10, 30);
    pGunner->SetReloadTime(1000);
    int32_t nExpected = 0;
    int32_t nWetSteps = 0;
    for (int32_t nStep = 0; nStep < 60; ++nStep)
    {
        pGunner->m_nAnimFrame = 13;
        m_Flying.ReleaseReadiedShots(WETNESS);
        const int32_t r = MATH_ScaleRandomValue(draws.Next(), 50, 100);
        if (r < WETNESS && nExpected > 0)
        {
            --nExpected;
            ++nWetSteps;
        }
        else
            ++nExpected;
        ASSERT_EQ(nExpected, pGunner->GetReloadCounter()) << "step " << nStep;
        EXPECT_EQ(12, pGunner->m_nAnimFrame);
    }
    EXPECT_GT(nWetSteps, 10);
    // In dry weather the same gunner counts up every step, and draws nothing.
    auto pDry = MakeShooter(9, 10, 30);
    pDry->SetReloadTime(RELOAD_GUNNER);
    m_Flying.RemoveShooter(pGunner.get());
    pGunner->DropReadiedProjectile();
    EXPECT_EQ(RELOAD_GUNNER + 1, StepsUntilLaunch(*pDry, 13, 0, 50));
}

TEST_F(UnitReloadTest, AUnitWhoseAnimationLeavesTheFiringRangesLosesItsShot)
{
    auto pArcher = MakeShooter(6, 10, 30);
    for (int32_t nStep = 0; nStep < 2; ++nStep)
    {
        pArcher->m_nAnimFrame = 19;
        m_Flying.ReleaseReadiedShots(0);
    }
    EXPECT_EQ(2, pArcher->GetReloadCounter());
    pArcher->m_nAnimFrame = 45;
    m_Flying.ReleaseReadiedShots(0);
    EXPECT_EQ(0, m_Flying.GetCount());
    EXPECT_EQ(0, m_Flying.GetShooterCount());
    EXPECT_EQ(nullptr, pArcher->GetReadiedProjectile());
    EXPECT_EQ(0, pArcher->GetReloadCounter());
}

// Every shooter of every civilization and edition reaches its release frame in its firing ranges.
TEST_F(UnitReloadTest, EveryShootersReleaseFrameLiesInItsFiringRanges)
{
    for (const DWORD dwEdition : {0u, 0x100000u, 0x200000u, 0x400000u})
        for (int32_t nCivilization = 0; nCivilization < 12; ++nCivilization)
            for (const int32_t nType : {6, 9})
            {
                const CAnimRangeSet* pSet = CAnimRangeSet::Choose(nType, nCivilization, dwEdition);
                ASSERT_NE(nullptr, pSet);
                auto pUnit = m_Owners.MakeUnit(1, nType);
                std::copy(&pSet->m_aRanges[0][0], &pSet->m_aRanges[0][0] + sizeof(pSet->m_aRanges),
                          &pUnit->m_aAnimRanges[0][0]);
                const int32_t nFirst = pSet->m_aRanges[CAnimRangeSet::RANGE_ATTACK_1][0];
                const int32_t nRelease = nType == 9 ? nFirst + 3 : nFirst + 9;
                EXPECT_TRUE(pUnit->IsReleaseFrame(nRelease));
                EXPECT_TRUE(pUnit->IsInFiringRanges(nRelease))
                    << "type " << nType << " civilization " << nCivilization << " edition " << dwEdition;
            }
}
