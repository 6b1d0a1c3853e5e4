// The ground the models stand on, in a program that links no window, renderer or audio library
// (the test models_link_headless checks the program's libraries): the sound manager, the height
// map, the edition's files and the options record work here as they do in the game.
#include "engine3d/AltitudeMap3D.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"
#include "support/TempFolder.h"
#include "support/TestBmp.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
void Put(std::string& s, uint32_t nValue, int nBytes)
{
    for (int i = 0; i < nBytes; ++i)
        s.push_back(static_cast<char>((nValue >> (8 * i)) & 0xFF));
}

// A mono 16-bit WAV file of nSamples samples of one value.
std::string MakeFlatWav(uint32_t nSamples, int16_t nValue)
{
    std::string body = "WAVEfmt ";
    Put(body, 16, 4);
    Put(body, WAVE_FORMAT_PCM, 2);
    Put(body, 1, 2);
    Put(body, 22050, 4);
    Put(body, 44100, 4);
    Put(body, 2, 2);
    Put(body, 16, 2);
    body += "data";
    Put(body, 2 * nSamples, 4);
    for (uint32_t i = 0; i < nSamples; ++i)
        Put(body, static_cast<uint16_t>(nValue), 2);
    std::string file = "RIFF";
    Put(file, static_cast<uint32_t>(body.size()), 4);
    return file + body;
}
} // namespace

TEST(HeadlessBase, SoundsPlayIntoTheMixWithoutAnAudioOutput)
{
    CTempFolder folder;
    folder.WriteBytes("shot.wav", MakeFlatWav(64, 12000));
    CSoundX sound;
    ASSERT_EQ(sound.Init(nullptr, true), S_OK);
    ASSERT_TRUE(sound.IsStarted());
    EXPECT_FALSE(sound.GetDirectSound()->HasOutput()) << "this program installs no audio output";
    ASSERT_NE(sound.NewSound("shot.wav", 21), nullptr);
    ASSERT_TRUE(sound.Play(21, 0, SOUND_CATEGORY_VOLUME, 10000, CPoint2i()));
    int16_t frames[4] = {};
    sound.GetDirectSound()->Mix(frames, 2);
    EXPECT_EQ(frames[0], 12000);
    EXPECT_EQ(frames[3], 12000);
}

TEST(HeadlessBase, HeightMapLoadsItsPicture)
{
    CTempFolder folder;
    folder.WriteBytes("heights.bmp", TEST_MakeBmp(3, 3, [](int32_t, int32_t) { return 0x808080u; }));
    CAltitudeMap3D map;
    EXPECT_TRUE(map.LoadData("heights.bmp"));
    map.SetExtent(200, 200);
    EXPECT_EQ(map.GetImage().GetWidth(), 3);
    EXPECT_FLOAT_EQ(map.GetCellSize(), 100.0f);
    EXPECT_GT(map.GetAltitude(CPoint2i(0, 0), true), 0.0f);
}

TEST(HeadlessBase, EditionFilesAndOptionsRecord)
{
    EXPECT_STREQ(GAME_GetEditionDir(), "Cirn\\");
    EXPECT_STRNE(FILE_GetFileName(280), "");

    CTempFolder folder;
    COptionsInfo options;
    options.SetScrollLevel(3);
    options.AddShownTip(1200);
    ASSERT_TRUE(options.SaveToFile("options.dat"));
    COptionsInfo read;
    ASSERT_TRUE(read.LoadFromFile("options.dat"));
    EXPECT_EQ(read.GetScrollLevel(), 3);
    EXPECT_TRUE(read.WasTipShown(1200));
}
