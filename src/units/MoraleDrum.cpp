/*
 * Turns a drum beat into a morale gain for the whole army. Use checks the army, the beats left and
 * the flag, then computes the boost, applies it, sounds the drum and counts the beat. Init must
 * bind an army first, or Use answers RESULT_NO_BEAT.
 */
#include "units/MoraleDrum.h"

#include "battlefield/BattlefieldView.h"
#include "foundation/BattleGlobals.h"
#include "units/Unit.h"

namespace
{
constexpr double BOOST_SHARE = 0.25;
constexpr double BASE_FACTOR = 0.25;
constexpr double GENERAL_WEIGHT = 0.7;
// A drum of another army sounds a little softer.
constexpr double OTHER_ARMY_VOLUME = 0.95;
} // namespace

void CMoraleDrum::Init(CUnitArmy* pArmy)
{
    m_pArmy = pArmy;
    m_nUses = 0;
    m_nLastUseFrame = NEVER_USED;
}

int32_t CMoraleDrum::GetUseLimit() const
{
    const bool bExtra = m_pArmy && (m_pArmy->GetGeneralNationAbilityFlags() & NATION_EXTRA_BEATS);
    return bExtra ? USE_LIMIT_EXTENDED : USE_LIMIT;
}

int32_t CMoraleDrum::Use()
{
    if (!m_pArmy)
        return RESULT_NO_BEAT;
    if (m_nUses >= GetUseLimit())
        return RESULT_NO_BEAT;
    if (m_pArmy->IsFlagLost())
    {
        // Whether the beat is kept must be the same on every peer: it follows the army's player
        // being human, never which peer is looking.
        if (m_pArmy->IsHumanPlayer())
            return RESULT_FLAG_LOST;
        // The beat is spent without a boost or a sound.
        CountBeat();
        return 0;
    }
    const int32_t nBoost = ComputeBoost();
    m_pArmy->AdjustMorale(nBoost);
    PlayBeat();
    CountBeat();
    return nBoost;
}

int32_t CMoraleDrum::ComputeBoost() const
{
    // A morale of 2000 gives B = 500; with a command factor of 0.5, F is 0.75 and the boost 375.
    // Without a general F stays 0.25 and the boost is 125. Both casts drop the fraction.
    const int32_t B = static_cast<int32_t>(m_pArmy->CalculateMorale() * BOOST_SHARE);
    double F = BASE_FACTOR;
    if (const CUnit* pGeneral = m_pArmy->GetGeneralUnit())
        F += pGeneral->GetCommandFactor(GENERAL_WEIGHT, -1);
    return static_cast<int32_t>(F * B);
}

void CMoraleDrum::PlayBeat() const
{
    if (!m_pSound)
        return;
    const int32_t nVolume = m_pArmy->GetSoundVolume();
    // Which peer is looking changes the volume here, not the morale: 50 becomes 47 for another
    // army.
    const int32_t V = m_pArmy->IsLocalHumanArmy() ? nVolume : static_cast<int32_t>(nVolume * OTHER_ARMY_VOLUME);
    m_pSound->PlaySound(SOUND_DRUM, 0, V, PAN_CENTRE, CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT));
}

void CMoraleDrum::CountBeat()
{
    ++m_nUses;
    m_nLastUseFrame = g_nFrame;
}
