/*
 * Converts between a slider handle's x and the setting it stands for, and carries sound settings
 * into the options record and the sound manager. The two public conversions pick a formula by
 * handle id; each formula answers the ends of the range first and scales only what lies between.
 * The examples below use a track at x 100 that is 101 wide: low 92, high 193, span 100.
 */
#include "dialogs/OptionsSliders.h"

#include "foundation/MathHelpers.h"
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"

#include <algorithm>

namespace
{
// round(fScale / span x distance); a track one pixel wide has no inside, so its value is that of
// the nearer end.
int32_t Scaled(double fScale, int32_t nSpan, int32_t nDistance)
{
    if (nSpan <= 0)
        return nDistance > 0 ? MATH_Round(fScale) : 0;
    return MATH_Round(fScale / nSpan * nDistance);
}

// A click on a track may put the handle up to 7 pixels beyond an end of its range; there it shows
// the value of that end, as the game-speed slider does.
int32_t LevelFromX(int32_t x, const SSliderRange& r)
{
    if (x >= r.nHigh)
        return OPTIONS_LEVEL_MAX;
    if (x <= r.nLow)
        return OPTIONS_LEVEL_MIN;
    return std::clamp(Scaled(9.0, r.nSpan, x - r.nLow), OPTIONS_LEVEL_MIN, OPTIONS_LEVEL_MAX);
}

// Measured from the right end, where the interval is shortest: x 142 is 51 pixels away, which adds
// 66 to 20 and gives 86 ms.
int32_t GameSpeedFromX(int32_t x, const SSliderRange& r)
{
    if (x >= r.nHigh)
        return OPTIONS_GAME_SPEED_FASTEST;
    if (x <= r.nLow)
        return OPTIONS_GAME_SPEED_SLOWEST;
    return OPTIONS_GAME_SPEED_FASTEST + Scaled(130.0, r.nSpan, r.nHigh - x);
}

// Also measured from the right: x 142 gives 4.59, so level 5. Level 10 comes only from the left
// end.
int32_t ScrollLevelFromX(int32_t x, const SSliderRange& r)
{
    if (x >= r.nHigh)
        return 0;
    if (x <= r.nLow)
        return OPTIONS_SCROLL_LEVEL_MAX;
    return std::clamp(Scaled(9.0, r.nSpan, r.nHigh - x), 0, OPTIONS_SCROLL_LEVEL_MAX);
}

// Level 5 is drawn at 92 + 56 = 148, which LevelFromX reads as 5 again.
int32_t XForLevel(int32_t nLevel, const SSliderRange& r)
{
    if (nLevel <= OPTIONS_LEVEL_MIN)
        return r.nLow;
    if (nLevel >= OPTIONS_LEVEL_MAX)
        return r.nHigh;
    return r.nLow + MATH_Round(static_cast<double>(nLevel) * r.nSpan / 9.0);
}

// On a short track several intervals share a pixel, so a value need not survive the way back: 85
// ms is drawn at 142, which reads as 86.
int32_t XForGameSpeed(int32_t nSpeed, const SSliderRange& r)
{
    if (nSpeed <= OPTIONS_GAME_SPEED_FASTEST)
        return r.nHigh;
    if (nSpeed >= OPTIONS_GAME_SPEED_SLOWEST)
        return r.nLow;
    return r.nLow + MATH_Round(static_cast<double>(OPTIONS_GAME_SPEED_SLOWEST - nSpeed) * r.nSpan / 130.0);
}

int32_t XForScrollLevel(int32_t nLevel, const SSliderRange& r)
{
    if (nLevel <= 0)
        return r.nHigh;
    if (nLevel >= OPTIONS_SCROLL_LEVEL_MAX)
        return r.nLow;
    return r.nHigh - MATH_Round(static_cast<double>(nLevel) * r.nSpan / 9.0);
}

// Searches the levels for a volume by running the forward conversion on each. The loop does not
// stop at a match, so among levels of equal volume the highest wins.
int32_t LevelForVolume(int32_t nVolume, int32_t nFallback, int32_t (*pVolumeForLevel)(int32_t))
{
    int32_t nLevel = nFallback;
    for (int32_t n = OPTIONS_LEVEL_MIN; n <= OPTIONS_LEVEL_MAX; ++n)
        if (pVolumeForLevel(n) == nVolume)
            nLevel = n;
    return nLevel;
}
} // namespace

int32_t OPTIONS_GetTrackOfHandle(int32_t nHandleID)
{
    switch (nHandleID)
    {
    case OPTIONS_HANDLE_MUSIC:
        return OPTIONS_TRACK_MUSIC;
    case OPTIONS_HANDLE_EFFECTS:
        return OPTIONS_TRACK_EFFECTS;
    case OPTIONS_HANDLE_GAME_SPEED:
        return OPTIONS_TRACK_GAME_SPEED;
    case OPTIONS_HANDLE_SCROLL:
        return OPTIONS_TRACK_SCROLL;
    default:
        return -1;
    }
}

bool OPTIONS_SliderValueFromX(int32_t nHandleID, int32_t x, const SSliderRange& range, int32_t& nValue)
{
    switch (nHandleID)
    {
    case OPTIONS_HANDLE_MUSIC:
    case OPTIONS_HANDLE_EFFECTS:
        nValue = LevelFromX(x, range);
        return true;
    case OPTIONS_HANDLE_GAME_SPEED:
        nValue = GameSpeedFromX(x, range);
        return true;
    case OPTIONS_HANDLE_SCROLL:
        nValue = ScrollLevelFromX(x, range);
        return true;
    default:
        return false;
    }
}

bool OPTIONS_SliderXForValue(int32_t nHandleID, int32_t nValue, const SSliderRange& range, int32_t& x)
{
    switch (nHandleID)
    {
    case OPTIONS_HANDLE_MUSIC:
    case OPTIONS_HANDLE_EFFECTS:
        x = XForLevel(nValue, range);
        return true;
    case OPTIONS_HANDLE_GAME_SPEED:
        x = XForGameSpeed(nValue, range);
        return true;
    case OPTIONS_HANDLE_SCROLL:
        x = XForScrollLevel(nValue, range);
        return true;
    default:
        return false;
    }
}

void OPTIONS_ApplyVolumeLevels(CSoundX* pSound, COptionsInfo& options, int32_t nMusicLevel, int32_t nEffectsLevel)
{
    int32_t nNewMusic = CSoundX::GetVolumeForLevel2(nMusicLevel);
    int32_t nNewEffects = CSoundX::GetVolumeForLevel(nEffectsLevel);
    // The old volumes are copied before the record changes, because they decide what is new and
    // are passed to SetVolumes.
    int32_t nEffects = options.m_nEffectsVolume;
    int32_t nMusic = options.m_nMusicVolume;
    if (nEffects != nNewEffects)
    {
        options.m_nEffectsVolume = nNewEffects;
        if (pSound)
            pSound->SetVolumes(nNewEffects, nEffects, nMusic);
        // Brought up to date so that the music call below passes the effects volume as unchanged
        // and not the one just replaced.
        nEffects = nNewEffects;
    }
    if (nMusic != nNewMusic)
    {
        options.m_nMusicVolume = nNewMusic;
        if (pSound)
            pSound->SetVolumes(nEffects, nEffects, nNewMusic);
    }
}

void OPTIONS_ApplySoundSwitches(CSoundX* pSound, COptionsInfo& options, bool bMusicOn, bool bEffectsOn)
{
    if (pSound)
        pSound->EnableEffects(bEffectsOn);
    // The record takes the switch even without a sound manager, so the choice is not lost.
    options.m_bSoundEffects = bEffectsOn ? 1 : 0;
    if (pSound)
        pSound->EnableMusic(bMusicOn);
    options.m_bMusic = bMusicOn ? 1 : 0;
}

// Music goes through GetVolumeForLevel2 and effects through GetVolumeForLevel, the same pairing as
// in OPTIONS_ApplyVolumeLevels. Both places must agree, or a stored volume would show the wrong
// level.
int32_t OPTIONS_LevelForMusicVolume(int32_t nVolume, int32_t nFallback)
{
    return LevelForVolume(nVolume, nFallback, &CSoundX::GetVolumeForLevel2);
}

int32_t OPTIONS_LevelForEffectsVolume(int32_t nVolume, int32_t nFallback)
{
    return LevelForVolume(nVolume, nFallback, &CSoundX::GetVolumeForLevel);
}
