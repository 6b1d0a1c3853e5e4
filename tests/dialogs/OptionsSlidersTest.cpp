/*
 * Checks the arithmetic that links handle positions, slider values and stored volumes, and the
 * calls that carry volumes and switches into the options record. The slider tests work over one
 * shared track range through two helpers, one for each direction, and one test chains them to show
 * that a placed value reads back. In the sound test the steps build on each other, each starting
 * from the volumes the last one left. The manager must be given the record before its volumes are
 * read, since it keeps none of its own.
 */
#include "dialogs/OptionsSliders.h"
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"

#include <gtest/gtest.h>

namespace
{
// A track at x 388, 181 pixels wide: handles run from 380 to 561, span 180.
const SSliderRange kRange(388, 181);

// The -99 lies outside every slider's values, so a refused handle fails here and then again at the
// caller's comparison, rather than passing with a leftover number.
int32_t ValueAt(int32_t nHandle, int32_t x)
{
    int32_t n = -99;
    EXPECT_TRUE(OPTIONS_SliderValueFromX(nHandle, x, kRange, n));
    return n;
}

int32_t XFor(int32_t nHandle, int32_t nValue)
{
    int32_t x = -99;
    EXPECT_TRUE(OPTIONS_SliderXForValue(nHandle, nValue, kRange, x));
    return x;
}
} // namespace

TEST(OptionsSliders, RangeOfATrack)
{
    // Both ends are shifted left by 8, half a handle: 388 - 8 = 380 and 388 + 181 - 8 = 561. The
    // span counts the pixels strictly between the ends, 561 - 380 - 1 = 180.
    EXPECT_EQ(kRange.nLow, 380);
    EXPECT_EQ(kRange.nHigh, 561);
    EXPECT_EQ(kRange.nSpan, 180);
}

TEST(OptionsSliders, ValuesAtTheEndsAndJustInside)
{
    struct SCase
    {
        int32_t nHandle, x, nValue;
    };
    // Speed and scroll are measured from the right end. For speed at x 471 the distance is 561 -
    // 471 = 90, half the span, so the value is 20 + 130 / 2 = 85. Positions beyond an end give
    // that end's value.
    const SCase cases[] = {
        {OPTIONS_HANDLE_MUSIC, 380, 1},        {OPTIONS_HANDLE_MUSIC, 381, 1},  // rounded 0 clamped to 1
        {OPTIONS_HANDLE_MUSIC, 561, 10},       {OPTIONS_HANDLE_MUSIC, 568, 10}, // past hi (a track click)
        {OPTIONS_HANDLE_MUSIC, 480, 5},        {OPTIONS_HANDLE_EFFECTS, 380, 1},
        {OPTIONS_HANDLE_EFFECTS, 561, 10},     {OPTIONS_HANDLE_GAME_SPEED, 561, 20},
        {OPTIONS_HANDLE_GAME_SPEED, 570, 20},  {OPTIONS_HANDLE_GAME_SPEED, 380, 150},
        {OPTIONS_HANDLE_GAME_SPEED, 300, 150}, {OPTIONS_HANDLE_GAME_SPEED, 471, 85},
        {OPTIONS_HANDLE_SCROLL, 561, 0},       {OPTIONS_HANDLE_SCROLL, 380, 10},
        {OPTIONS_HANDLE_SCROLL, 381, 9},       {OPTIONS_HANDLE_SCROLL, 568, 0},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ValueAt(c.nHandle, c.x), c.nValue) << "handle " << c.nHandle << " x " << c.x;
}

TEST(OptionsSliders, ScrollLevelFallsFromLeftToRight)
{
    // Starts at level 10 and compares each pixel with its left neighbour. Equal values are allowed
    // because 182 positions share eleven levels.
    int32_t nPrevious = ValueAt(OPTIONS_HANDLE_SCROLL, kRange.nLow);
    for (int32_t x = kRange.nLow + 1; x <= kRange.nHigh; ++x)
    {
        int32_t n = ValueAt(OPTIONS_HANDLE_SCROLL, x);
        EXPECT_LE(n, nPrevious) << x;
        nPrevious = n;
    }
    EXPECT_EQ(nPrevious, 0);
}

TEST(OptionsSliders, PlacingAValueReadsItBack)
{
    EXPECT_EQ(XFor(OPTIONS_HANDLE_MUSIC, 1), 380);
    EXPECT_EQ(XFor(OPTIONS_HANDLE_MUSIC, 10), 561);
    EXPECT_EQ(XFor(OPTIONS_HANDLE_GAME_SPEED, 20), 561);
    // A speed of 10 lies below the slider's lowest value and lands at the right end, just like 20.
    EXPECT_EQ(XFor(OPTIONS_HANDLE_GAME_SPEED, 10), 561);
    EXPECT_EQ(XFor(OPTIONS_HANDLE_GAME_SPEED, 150), 380);
    EXPECT_EQ(XFor(OPTIONS_HANDLE_SCROLL, 0), 561);
    EXPECT_EQ(XFor(OPTIONS_HANDLE_SCROLL, 10), 380);
    for (int32_t k = 1; k <= 10; ++k)
    {
        EXPECT_EQ(ValueAt(OPTIONS_HANDLE_MUSIC, XFor(OPTIONS_HANDLE_MUSIC, k)), k);
        EXPECT_EQ(ValueAt(OPTIONS_HANDLE_SCROLL, XFor(OPTIONS_HANDLE_SCROLL, k)), k);
    }
    // Steps of 13 reach 150 exactly. Placing rounds to a whole pixel and reading rounds again, so
    // a speed may come back one off, while the levels above must match exactly.
    for (int32_t s = 20; s <= 150; s += 13)
        EXPECT_NEAR(ValueAt(OPTIONS_HANDLE_GAME_SPEED, XFor(OPTIONS_HANDLE_GAME_SPEED, s)), s, 1);
}

TEST(OptionsSliders, OtherIdsAndOnePixelTracks)
{
    int32_t n = 7, x = 7;
    // 12 is no slider handle: both calls refuse it and leave the output as it was, which the two
    // 7s show.
    EXPECT_FALSE(OPTIONS_SliderValueFromX(12, 0, kRange, n));
    EXPECT_FALSE(OPTIONS_SliderXForValue(12, 3, kRange, x));
    EXPECT_EQ(n, 7);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(OPTIONS_GetTrackOfHandle(30), 27);
    EXPECT_EQ(OPTIONS_GetTrackOfHandle(27), -1);
    // A track one pixel wide has lo == hi - 1 and no inside: no division by its zero span.
    SSliderRange thin(100, 1);
    // The thin track ends at 100 + 1 - 8 = 93, so x 95 is past the right end and gives the top
    // level.
    EXPECT_TRUE(OPTIONS_SliderValueFromX(OPTIONS_HANDLE_MUSIC, 95, thin, n));
    EXPECT_EQ(n, 10);
}

TEST(OptionsSliders, TheRecordOwnsTheVolumesAndTheSoundPlaysByThem)
{
    CSoundX sound;
    ASSERT_EQ(sound.Init(nullptr, true), S_OK);
    COptionsInfo options;
    // Odd volumes that no level produces, so reading 1 back proves that the value came from the
    // record.
    options.m_nMusicVolume = 1;
    options.m_nEffectsVolume = 2;
    sound.SetOptions(&options);
    EXPECT_EQ(sound.GetMusicVolume(), 1) << "one owner: the sound manager reads the record";
    // Levels equal to the record's volumes change nothing.
    options.m_nMusicVolume = 10000;
    options.m_nEffectsVolume = 10000;
    OPTIONS_ApplyVolumeLevels(&sound, options, 10, 10);
    EXPECT_EQ(options.m_nMusicVolume, 10000);
    // Only the music level differs from the record, so only that volume moves: 8000 + 4 * 200 =
    // 8800.
    OPTIONS_ApplyVolumeLevels(&sound, options, 4, 10);
    EXPECT_EQ(sound.GetMusicVolume(), 8800);
    EXPECT_EQ(sound.GetEffectsVolume(), 10000);
    EXPECT_EQ(options.m_nMusicVolume, 8800);
    OPTIONS_ApplyVolumeLevels(&sound, options, 4, 1);
    EXPECT_EQ(sound.GetMusicVolume(), 8800);
    EXPECT_EQ(options.m_nEffectsVolume, 8200);

    OPTIONS_ApplySoundSwitches(&sound, options, false, true);
    EXPECT_FALSE(sound.IsMusicOn());
    EXPECT_TRUE(sound.IsEffectsOn());
    EXPECT_EQ(sound.GetMusicVolume(), 8800); // switched off, the volume is kept
    EXPECT_EQ(options.m_bMusic, 0);
    EXPECT_EQ(options.m_bSoundEffects, 1);

    // Without sound (a manager that never started, or none) the record still takes the volumes,
    // and the manager reads them back.
    CSoundX silent;
    ASSERT_EQ(silent.Init(nullptr, false), S_OK);
    silent.SetOptions(&options);
    OPTIONS_ApplyVolumeLevels(&silent, options, 2, 3);
    EXPECT_EQ(options.m_nMusicVolume, 8400);
    EXPECT_EQ(options.m_nEffectsVolume, 8600);
    EXPECT_EQ(silent.GetMusicVolume(), 8400);
    // With no manager at all the record is still updated, here to 8000 + 5 * 200 = 9000.
    OPTIONS_ApplyVolumeLevels(nullptr, options, 5, 5);
    EXPECT_EQ(options.m_nMusicVolume, 9000);
}

TEST(OptionsSliders, LevelOfAVolume)
{
    EXPECT_EQ(OPTIONS_LevelForMusicVolume(10000, 5), 10);
    EXPECT_EQ(OPTIONS_LevelForMusicVolume(8200, 5), 1);
    // 9999 is not the volume of any level, so the second argument comes back. Dividing would have
    // given 9 or 10.
    EXPECT_EQ(OPTIONS_LevelForMusicVolume(9999, 5), 5);
    EXPECT_EQ(OPTIONS_LevelForEffectsVolume(9000, 3), 5);
}
