// A movie with a sound track, written by the test: its samples reach the mixer through a streaming
// sound of the sound manager, exactly as written, and the picture shown follows the sound played
// (the program's clock standing still meanwhile). Without a device that plays the mix the movie
// plays silently on the program's clock.
#include "TestClock.h"
#include "foundation/SysClock.h"
#include "platform/MovieWriter.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/MovieWindow.h"
#include "shell/SoundX.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace
{
constexpr int32_t WIDTH = 64;
constexpr int32_t HEIGHT = 48;
constexpr int FPS = 10;
constexpr int PICTURES = 8; // 800 ms
constexpr int MOVIE_SOUND_RATE = 22050;
constexpr int SOUND_PER_PICTURE = MOVIE_SOUND_RATE / FPS;
constexpr int SOUND_FRAMES = PICTURES * SOUND_PER_PICTURE;

// Picture i is grey-blue with a green of its own.
int GreenOf(int nPicture)
{
    return 20 + nPicture * 30;
}

int16_t SampleAt(int i)
{
    return static_cast<int16_t>(static_cast<int32_t>(i * 13 % 28001) - 14000);
}

void WriteMovieWithSound(const char* pPath)
{
    std::filesystem::create_directories("Cirn/data/avi");
    CMovieWriter writer;
    ASSERT_TRUE(writer.Open(pPath, WIDTH, HEIGHT, FPS, 1, MOVIE_SOUND_RATE));
    std::vector<BYTE> aPixels(static_cast<size_t>(WIDTH) * HEIGHT * 4);
    std::vector<int16_t> aSound(SOUND_PER_PICTURE);
    for (int n = 0; n < PICTURES; ++n)
    {
        for (size_t i = 0; i < aPixels.size(); i += 4)
        {
            aPixels[i] = 90;
            aPixels[i + 1] = static_cast<BYTE>(GreenOf(n));
            aPixels[i + 2] = 40;
        }
        ASSERT_TRUE(writer.WriteFrame(aPixels.data()));
        for (int i = 0; i < SOUND_PER_PICTURE; ++i)
            aSound[i] = SampleAt(n * SOUND_PER_PICTURE + i);
        ASSERT_TRUE(writer.WriteSound(aSound.data(), SOUND_PER_PICTURE));
    }
    ASSERT_TRUE(writer.Close());
}

// The picture shown: the green in the middle of the frame.
int ShownGreen(const CMovieWindow& window)
{
    const BYTE* pFrame = window.GetPlayer()->GetFrame();
    return pFrame[(static_cast<size_t>(MOVIE_FRAME_HEIGHT / 2) * MOVIE_FRAME_WIDTH + MOVIE_FRAME_WIDTH / 2) * 4 + 1];
}

class MovieSoundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_nNow = 7000;
        SYS_SetTimeSource(TestClock);
        m_dwEdition = g_dwEditionFlags;
        g_dwEditionFlags = GAME_EDITION_FLAGS;
        PLAT_SetSoundOutputEnabled(false);
        ASSERT_EQ(m_sound.Init(nullptr, true), S_OK);
        g_pSoundManager = &m_sound;
        WriteMovieWithSound("Cirn/data/avi/Intro.avi");
    }
    void TearDown() override
    {
        g_pSoundManager = nullptr;
        SYS_SetTimeSource(nullptr);
        g_dwEditionFlags = m_dwEdition;
    }

    CTempFolder m_folder;
    CSoundX m_sound;
    DWORD m_dwEdition = 0;
};
} // namespace

TEST_F(MovieSoundTest, TheSoundReachesTheMixerAndThePictureFollowsIt)
{
    m_sound.GetDirectSound()->SetMixedByHand(true); // the test consumes the mix, as a device would
    CMovieWindow window;
    ASSERT_TRUE(window.Play(FILEID_MOVIE_INTRO));
    ASSERT_TRUE(window.IsOnSoundClock());
    EXPECT_NEAR(ShownGreen(window), GreenOf(0), 12);

    std::vector<int16_t> heard;
    std::vector<int16_t> slice;
    constexpr int STEP = MOVIE_SOUND_RATE / 50; // 20 ms of sound between frames
    for (int nStep = 1; nStep <= SOUND_FRAMES / STEP; ++nStep)
    {
        slice.assign(STEP * 2, 0);
        m_sound.GetDirectSound()->Mix(slice.data(), STEP);
        for (int i = 0; i < STEP; ++i)
            heard.push_back(slice[i * 2]);
        bool bFinished = window.IsFinished();
        int nMs = nStep * 20;
        ASSERT_EQ(bFinished, nMs >= PICTURES * 1000 / FPS) << nMs << " ms";
        // The picture due at the time of the sound played, though the program's clock stands still.
        ASSERT_NEAR(ShownGreen(window), GreenOf(std::min(nMs * FPS / 1000, PICTURES - 1)), 12) << nMs << " ms";
    }
    ASSERT_EQ(heard.size(), static_cast<size_t>(SOUND_FRAMES));
    for (int i = 0; i < SOUND_FRAMES; ++i)
        ASSERT_EQ(heard[i], SampleAt(i)) << "sample " << i;
    window.Stop();
    EXPECT_EQ(window.GetPlayer(), nullptr);
}

TEST_F(MovieSoundTest, WithoutAPlayingDeviceTheMoviePlaysSilentlyOnTheProgramClock)
{
    for (bool bWithManager : {true, false})
    {
        SCOPED_TRACE(bWithManager);
        g_pSoundManager = bWithManager ? &m_sound : nullptr; // a device nobody mixes for, or none
        CMovieWindow window;
        ASSERT_TRUE(window.Play(FILEID_MOVIE_INTRO));
        EXPECT_FALSE(window.IsOnSoundClock());
        s_nNow += 350;
        EXPECT_FALSE(window.IsFinished());
        EXPECT_NEAR(ShownGreen(window), GreenOf(3), 12);
        s_nNow += 450;
        EXPECT_TRUE(window.IsFinished());
        std::vector<int16_t> mix(200, 1);
        m_sound.GetDirectSound()->Mix(mix.data(), 100);
        EXPECT_EQ(mix, std::vector<int16_t>(200, 0)) << "nothing was played";
    }
}

TEST_F(MovieSoundTest, AfterAShortSoundTrackThePictureGoesOnAtTheProgramsPace)
{
    // Half a second of sound under eight tenths of pictures.
    std::filesystem::remove("Cirn/data/avi/Intro.avi");
    {
        CMovieWriter writer;
        ASSERT_TRUE(writer.Open("Cirn/data/avi/Intro.avi", WIDTH, HEIGHT, FPS, 1, MOVIE_SOUND_RATE));
        std::vector<BYTE> aPixels(static_cast<size_t>(WIDTH) * HEIGHT * 4, 0);
        std::vector<int16_t> aSound(SOUND_PER_PICTURE, 500);
        for (int n = 0; n < PICTURES; ++n)
        {
            for (size_t i = 1; i < aPixels.size(); i += 4)
                aPixels[i] = static_cast<BYTE>(GreenOf(n));
            ASSERT_TRUE(writer.WriteFrame(aPixels.data()));
            if (n < 5)
            {
                ASSERT_TRUE(writer.WriteSound(aSound.data(), SOUND_PER_PICTURE));
            }
        }
        ASSERT_TRUE(writer.Close());
    }
    m_sound.GetDirectSound()->SetMixedByHand(true);
    CMovieWindow window;
    ASSERT_TRUE(window.Play(FILEID_MOVIE_INTRO));
    ASSERT_TRUE(window.IsOnSoundClock());
    std::vector<int16_t> slice(MOVIE_SOUND_RATE / 50 * 2);
    bool bFinished = false;
    // Mix well past the sound's end: the sound stops, then the picture holds until the clock moves.
    for (int n = 0; n < 60 && !bFinished; ++n)
    {
        m_sound.GetDirectSound()->Mix(slice.data(), MOVIE_SOUND_RATE / 50);
        bFinished = window.IsFinished();
    }
    EXPECT_FALSE(bFinished) << "the sound ended before the pictures";
    int nGreen = ShownGreen(window);
    EXPECT_GT(nGreen, GreenOf(4) - 12);
    EXPECT_LT(nGreen, GreenOf(7) - 12);
    s_nNow += 400;
    EXPECT_TRUE(window.IsFinished());
    EXPECT_NEAR(ShownGreen(window), GreenOf(7), 12);
}
