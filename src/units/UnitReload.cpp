// The shooter's readied shot: it waits for the release frame of the firing animation, and leaves
// only once the unit has reloaded. A gunner's powder gets wet in the rain and takes longer.
#include "units/Unit.h"

#include "foundation/MathHelpers.h"
#include "units/AnimRangeSet.h"
#include "units/Projectile.h"
#include "units/ProjectileList.h"

#include <algorithm>
#include <memory>

namespace
{
// Frames from the start of a firing range to the release.
constexpr int32_t RELOAD_ARCHER_RELEASE = 9;
constexpr int32_t RELOAD_GUNNER_RELEASE = 3;
// A gunner's draw against the wetness: below it, the powder is wet and the reload goes back.
constexpr int32_t RELOAD_WET_DRAW_LOW = 50;
constexpr int32_t RELOAD_WET_DRAW_HIGH = 100;

bool IsFrameInRange(int32_t nFrame, const int8_t (&range)[2])
{
    return nFrame >= std::min<int32_t>(range[0], range[1]) && nFrame <= std::max<int32_t>(range[0], range[1]);
}
} // namespace

bool CUnit::IsInFiringRanges(int32_t nFrame) const
{
    return IsFrameInRange(nFrame, m_aAnimRanges[CAnimRangeSet::RANGE_ATTACK_1]) ||
           IsFrameInRange(nFrame, m_aAnimRanges[CAnimRangeSet::RANGE_ATTACK_2]);
}

bool CUnit::IsReleaseFrame(int32_t nFrame) const
{
    if (IsGunner())
        return nFrame == m_aAnimRanges[CAnimRangeSet::RANGE_ATTACK_1][0] + RELOAD_GUNNER_RELEASE;
    return nFrame == m_aAnimRanges[CAnimRangeSet::RANGE_ATTACK_1][0] + RELOAD_ARCHER_RELEASE ||
           nFrame == m_aAnimRanges[CAnimRangeSet::RANGE_ATTACK_2][0] + RELOAD_ARCHER_RELEASE;
}

bool CUnit::StepReadiedShot(int32_t nWetness, CProjectileList& flying)
{
    if (!IsInFiringRanges(m_nAnimFrame))
        return true;
    if (!IsReleaseFrame(m_nAnimFrame))
        return false;
    if (m_nReloadCounter < m_nReloadTime)
    {
        // Held at the frame before the release: the animation steps back onto it next.
        --m_nAnimFrame;
        if (IsGunner() && RandomInRange(RELOAD_WET_DRAW_LOW, RELOAD_WET_DRAW_HIGH, __LINE__) < nWetness &&
            m_nReloadCounter > 0)
            --m_nReloadCounter;
        else
            ++m_nReloadCounter;
        return false;
    }
    if (m_pReadiedProjectile)
    {
        std::unique_ptr<CProjectile> pShot(m_pReadiedProjectile);
        m_pReadiedProjectile = nullptr;
        pShot->m_pAwaitingList = nullptr;
        KeepProjectile(flying.Add(std::move(pShot)));
    }
    m_nReloadCounter = 0;
    return true;
}

void CUnit::DropReadiedProjectile()
{
    delete m_pReadiedProjectile;
    m_pReadiedProjectile = nullptr;
    m_nReloadCounter = 0;
}
