// The arithmetic of the options dialogs' four sliders and the sound part of applying them. A slider
// is a one-cell track sprite and a handle sprite whose left edge moves between lo = track x - 8
// and hi = track x + track width - 8; the value is read from and drawn into that left edge.
//
// Music and effects sliders give a level 1 (left) to 10 (right). The game-speed slider gives the
// battle step interval, 150 ms at the left end (slowest) to 20 ms at the right end, and the
// scroll slider a scroll level that is also an interval, 10 at the left end to 0 at the right.
#pragma once

#include <cstdint>

class COptionsInfo;
class CSoundX;

// Sprite ids of the tracks and their handles, the same in every options dialog.
constexpr int32_t OPTIONS_TRACK_MUSIC = 10;
constexpr int32_t OPTIONS_TRACK_EFFECTS = 11;
constexpr int32_t OPTIONS_TRACK_GAME_SPEED = 27;
constexpr int32_t OPTIONS_TRACK_SCROLL = 28;
constexpr int32_t OPTIONS_HANDLE_MUSIC = 13;
constexpr int32_t OPTIONS_HANDLE_EFFECTS = 14;
constexpr int32_t OPTIONS_HANDLE_GAME_SPEED = 30;
constexpr int32_t OPTIONS_HANDLE_SCROLL = 31;
// The handle's left edge reaches 8 pixels left of the track's.
constexpr int32_t OPTIONS_HANDLE_OFFSET = 8;

constexpr int32_t OPTIONS_LEVEL_MIN = 1;
constexpr int32_t OPTIONS_LEVEL_MAX = 10;
constexpr int32_t OPTIONS_GAME_SPEED_FASTEST = 20;
constexpr int32_t OPTIONS_GAME_SPEED_SLOWEST = 150;
constexpr int32_t OPTIONS_SCROLL_LEVEL_MAX = 10;

// The track of a handle id, -1 for any other id.
int32_t OPTIONS_GetTrackOfHandle(int32_t nHandleID);

// The handle's range on a track of the given left edge and width.
struct SSliderRange
{
    int32_t nLow = 0;  // handle x at the left end
    int32_t nHigh = 0; // handle x at the right end
    int32_t nSpan = 0; // track width - 1

    SSliderRange(int32_t nTrackX, int32_t nTrackWidth)
        : nLow(nTrackX - OPTIONS_HANDLE_OFFSET), nHigh(nTrackX + nTrackWidth - OPTIONS_HANDLE_OFFSET),
          nSpan(nTrackWidth - 1)
    {
    }
};

// The value a handle at x shows; false (value untouched) for an id that is not a handle.
bool OPTIONS_SliderValueFromX(int32_t nHandleID, int32_t x, const SSliderRange& range, int32_t& nValue);
// The handle x that shows a value; false (x untouched) for an id that is not a handle.
bool OPTIONS_SliderXForValue(int32_t nHandleID, int32_t nValue, const SSliderRange& range, int32_t& x);

// The music and effects volumes of two levels reach the options record, which owns them, and the
// sound manager, which plays by the record: each category whose volume differs from the record's
// is stored and its playing sounds rescaled; an unchanged one is left alone.
void OPTIONS_ApplyVolumeLevels(CSoundX* pSound, COptionsInfo& options, int32_t nMusicLevel, int32_t nEffectsLevel);
// The music and effects switches, into the sound manager (when there is one) and the record.
void OPTIONS_ApplySoundSwitches(CSoundX* pSound, COptionsInfo& options, bool bMusicOn, bool bEffectsOn);
// The level of the ten whose volume is the given one; the fallback when none is.
int32_t OPTIONS_LevelForMusicVolume(int32_t nVolume, int32_t nFallback);
int32_t OPTIONS_LevelForEffectsVolume(int32_t nVolume, int32_t nFallback);
