// A screen's movie: a short movie written by the test plays to its end and the screen hears of
// it once; a missing movie ends at once; Esc and clicks stop it as allowed; the display depth is
// switched for the movie and back.
#include "shell/ModeMovie.h"
#include "TestClock.h"
#include "foundation/SysClock.h"
#include "platform/MovieWriter.h"
#include "platform/SystemCursor.h"
#include "shell/FileCatalogue.h"
#include "shell/GameFlags.h"
#include "shell/MovieWindow.h"
#include "support/TempFolder.h"
#include "ui/NullRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

namespace
{
// Depth changes succeed only for values listed in m_accepted, so a renderer left as constructed
// refuses them all and stays at 24 bits. m_nDepth moves only on success, which lets GetBitDepth
// report what the movie really obtained.
class CTestRenderer : public CNullRenderer
{
public:
    int32_t GetBitDepth() override { return m_nDepth; }
    HRESULT ChangeColourDepthDisplayMode(int32_t nBits, bool) override
    {
        // Noted before the check, so refused attempts appear in the list too and a test can see
        // the order in which depths were tried.
        m_aDepthCalls.push_back(nBits);
        if (!m_accepted.count(nBits))
            return E_FAIL;
        m_nDepth = nBits;
        return S_OK;
    }
    HRESULT ShowLoading(bool bWithText) override
    {
        m_aLoading.push_back(bWithText);
        return S_OK;
    }
    HRESULT SetPalette(const DWORD* pEntries, bool bKeep) override
    {
        // Keeps the pointer, not the entries: the depth test compares it with the screen's own
        // m_aPalette.
        m_pPaletteSet = pEntries;
        m_bPaletteKept = bKeep;
        return S_OK;
    }

    int32_t m_nDepth = 24;
    std::set<int32_t> m_accepted;
    std::vector<int32_t> m_aDepthCalls;
    std::vector<bool> m_aLoading;
    const DWORD* m_pPaletteSet = nullptr;
    bool m_bPaletteKept = false;
};

class CTestScreen : public CMovieHost
{
public:
    CRenderer* GetMovieRenderer() override { return &m_renderer; }
    const DWORD* GetScenePalette() override { return m_aPalette; }
    int32_t HandleMovieFinished() override
    {
        ++m_nFinished;
        // Sampled inside the call. The field starts as true, so finding false afterwards proves
        // both that the call came and that the movie was already over by then.
        m_bPlayingWhenFinished = m_movie.IsPlaying();
        // StopMovie hands this value back to its caller. It differs from the 0 that StopMovie
        // gives without a movie, so the two results can't be confused.
        return 7;
    }

    CTestRenderer m_renderer;
    DWORD m_aPalette[256] = {};
    int m_nFinished = 0;
    bool m_bPlayingWhenFinished = true;
    // Declared last and so destroyed first: the renderer and the palette that the movie reaches
    // through the host still exist while it goes.
    CModeMovie m_movie{*this};
};

struct SFrameCount
{
    int nFrames = 0;
    BYTE red = 0;
};
void CountFrame(const BYTE* pPixels, int32_t nWidth, int32_t, void* pContext)
{
    auto& count = *static_cast<SFrameCount*>(pContext);
    ++count.nFrames;
    // The red byte of the pixel at column 500, row 384. A 64x48 movie centred in a 1024x768 frame
    // covers columns 480 to 543 and rows 360 to 407, so the point lies inside the picture.
    count.red = pPixels[(static_cast<size_t>(384) * nWidth + 500) * 4 + 2];
}

// Writes nFrames plain red pictures at 10 a second, 100 ms each. A failed ASSERT leaves only this
// function, and the calling test runs on.
void WriteMovie(const char* pPath, int32_t nWidth, int32_t nHeight, int nFrames)
{
    std::filesystem::create_directories("Cirn/data/avi");
    std::vector<BYTE> aPixels(static_cast<size_t>(nWidth) * nHeight * 4, 0);
    for (size_t i = 2; i < aPixels.size(); i += 4)
        aPixels[i] = 255; // red
    CMovieWriter writer;
    ASSERT_TRUE(writer.Open(pPath, nWidth, nHeight, 10));
    for (int i = 0; i < nFrames; ++i)
        ASSERT_TRUE(writer.WriteFrame(aPixels.data()));
    ASSERT_TRUE(writer.Close());
}

class ModeMovieTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_nNow = 5000;
        SYS_SetTimeSource(TestClock);
        m_dwEdition = g_dwEditionFlags;
        g_dwEditionFlags = GAME_EDITION_FLAGS;
        // Kept as a starting value because the tests compare against it rather than against a
        // fixed number.
        m_nCounter = PLAT_GetCursorCounter();
    }
    void TearDown() override
    {
        SYS_SetTimeSource(nullptr);
        // The context given to the sink is a local of the test body and is gone by now, so the
        // sink must not outlive the test.
        PLAT_SetMovieFrameSink(nullptr, nullptr);
        g_dwEditionFlags = m_dwEdition;
        // The test body's locals are destroyed before TearDown runs, so this check also covers a
        // screen that went away with its movie still playing.
        EXPECT_EQ(PLAT_GetCursorCounter(), m_nCounter) << "the cursor shows again after every movie";
    }
    CTempFolder m_folder;
    DWORD m_dwEdition = 0;
    int32_t m_nCounter = 0;
};
} // namespace

TEST_F(ModeMovieTest, ShortMoviePlaysToItsEndAndTheScreenHearsOnce)
{
    WriteMovie("Cirn/data/avi/Intro.avi", 64, 48, 5); // 500 ms
    SFrameCount frames;
    PLAT_SetMovieFrameSink(CountFrame, &frames);
    // Declared after frames, so it is destroyed first, while the sink's context is still alive.
    CTestScreen screen;
    ASSERT_TRUE(screen.m_movie.PlayMovie(FILEID_MOVIE_INTRO, true));
    ASSERT_TRUE(screen.m_movie.IsPlaying());
    EXPECT_EQ(PLAT_GetCursorCounter(), m_nCounter - 1) << "the cursor hides while the movie plays";
    EXPECT_EQ(screen.m_renderer.m_aLoading, std::vector<bool>{false});
    EXPECT_TRUE(screen.m_renderer.m_aDepthCalls.empty()) << "24 bits are left alone";
    EXPECT_EQ(screen.m_movie.GetMovie()->GetLength(), 500);
    // The picture is centred: (1024 - 64) / 2 = 480 and (768 - 48) / 2 = 360.
    const RECT& rc = screen.m_movie.GetMovie()->GetWindowRect();
    EXPECT_EQ(rc.left, 480);
    EXPECT_EQ(rc.top, 360);
    EXPECT_EQ(frames.nFrames, 1) << "the first picture at once";
    EXPECT_GT(frames.red, 200) << "the picture stands in the middle of the frame";

    // The movie should end on pass 15, as 14 * 34 = 476 ms is short of 500 and 15 * 34 = 510 is
    // past it. The limit of 20 passes keeps a movie that never ends from hanging the test.
    for (int nPass = 0; nPass < 20 && screen.m_movie.IsPlaying(); ++nPass)
    {
        s_nNow += 34;
        screen.m_movie.Action();
    }
    EXPECT_FALSE(screen.m_movie.IsPlaying());
    EXPECT_GE(s_nNow, 5500u) << "not before its length";
    EXPECT_LT(s_nNow, 5500u + 34);
    EXPECT_EQ(screen.m_nFinished, 1);
    EXPECT_FALSE(screen.m_bPlayingWhenFinished);
    // Action ran 15 times for 5 pictures: the sink gets a picture when it changes, not on every
    // pass.
    EXPECT_EQ(frames.nFrames, 5);
    screen.m_movie.Action();
    EXPECT_EQ(screen.m_movie.StopMovie(), 0) << "without a movie";
    EXPECT_EQ(screen.m_nFinished, 1);
}

TEST_F(ModeMovieTest, MissingOrBrokenMovieEndsAtOnce)
{
    CTestScreen screen;
    // A failed start still calls HandleMovieFinished, before PlayMovie returns false, so a screen
    // needs no separate path for a movie that can't be shown.
    EXPECT_FALSE(screen.m_movie.PlayMovie(FILEID_MOVIE_ENDING_DEATH, false));
    EXPECT_FALSE(screen.m_movie.IsPlaying());
    EXPECT_EQ(screen.m_nFinished, 1);
    EXPECT_EQ(PLAT_GetCursorCounter(), m_nCounter) << "a movie that never opened never hid the cursor";

    std::filesystem::create_directories("Cirn/data/avi");
    // Now the file exists but holds no usable movie. This failure is reported on its own, taking
    // the count from 1 to 2.
    m_folder.WriteBytes("Cirn/data/avi/Ending Death.avi", "RIFF\x10\0\0\0AVI LIST garbage");
    EXPECT_FALSE(screen.m_movie.PlayMovie(FILEID_MOVIE_ENDING_DEATH, false));
    EXPECT_EQ(screen.m_nFinished, 2);
}

TEST_F(ModeMovieTest, EscAndClicksStopAsAllowed)
{
    WriteMovie("Cirn/data/avi/mission_mode_movie.avi", 64, 48, 3);
    struct
    {
        bool bClickStops;
        UINT nMessage;
        WPARAM wParam;
        bool bStops;
        // Stopping and taking are separate results: a left click that ends the movie is still
        // reported as not taken, while Esc is taken. The key value 0x100 | 27 stops it just as 27
        // does, so bits above the low byte don't matter.
        bool bTaken;
    } const aCases[] = {
        {false, WM_KEYDOWN, 27, true, true},      {true, WM_KEYDOWN, 0x100 | 27, true, true},
        {true, WM_KEYDOWN, 'A', false, false},    {true, WM_LBUTTONDOWN, 0, true, false},
        {false, WM_LBUTTONDOWN, 0, false, false}, {false, WM_PAINT, 0, false, false},
        {false, WM_MOUSEMOVE, 0, false, false},
    };
    for (const auto& c : aCases)
    {
        CTestScreen screen;
        ASSERT_TRUE(screen.m_movie.PlayMovie(FILEID_MOVIE_MISSION_MODE, c.bClickStops));
        // PlayMovie itself calls ShowLoading, so the list is emptied to leave only what
        // HandleMessage causes.
        screen.m_renderer.m_aLoading.clear();
        EXPECT_EQ(screen.m_movie.HandleMessage(c.nMessage, c.wParam, 0), c.bTaken) << c.nMessage;
        EXPECT_EQ(!screen.m_movie.IsPlaying(), c.bStops) << c.nMessage << " " << c.wParam;
        EXPECT_EQ(screen.m_nFinished, c.bStops ? 1 : 0);
        EXPECT_EQ(screen.m_renderer.m_aLoading.size(), c.nMessage == WM_PAINT ? 1u : 0u);
        screen.m_movie.StopMovie();
    }
    CTestScreen idle;
    EXPECT_FALSE(idle.m_movie.HandleMessage(WM_KEYDOWN, 27, 0)) << "Esc without a movie is the screen's";
}

TEST_F(ModeMovieTest, DisplayDepthIsSwitchedForTheMovieAndBack)
{
    WriteMovie("Cirn/data/avi/Ending Victory.avi", 640, 480, 1);
    {
        CTestScreen screen;
        // With 32 and 8 accepted, 24 is tried and refused, 32 is taken for the movie, and 8 is
        // asked for again at the stop. That gives the calls {24, 32, 8}.
        screen.m_renderer.m_nDepth = 8;
        screen.m_renderer.m_accepted = {32, 8};
        screen.m_renderer.m_nDisplayFormat = 5; // palettised
        ASSERT_TRUE(screen.m_movie.PlayMovie(FILEID_MOVIE_ENDING_VICTORY, false));
        EXPECT_EQ(screen.m_movie.m_bMovieDepthChanged, 1);
        EXPECT_EQ(screen.m_renderer.m_nDepth, 32);
        const RECT& rc = screen.m_movie.GetMovie()->GetWindowRect();
        EXPECT_EQ(rc.left, 192);
        EXPECT_EQ(rc.top, 144);
        EXPECT_EQ(screen.m_movie.StopMovie(), 7);
        EXPECT_EQ(screen.m_renderer.m_aDepthCalls, (std::vector<int32_t>{24, 32, 8}));
        EXPECT_EQ(screen.m_renderer.m_pPaletteSet, screen.m_aPalette);
        EXPECT_TRUE(screen.m_renderer.m_bPaletteKept);
    }
    {
        CTestScreen screen; // no depth can be had: the movie plays at 8 bits, nothing is restored
        // m_accepted is empty, so 24, 32 and 16 are refused in turn. A fourth call, for 8, would
        // mean that a depth never changed was being restored.
        screen.m_renderer.m_nDepth = 8;
        ASSERT_TRUE(screen.m_movie.PlayMovie(FILEID_MOVIE_ENDING_VICTORY, false));
        EXPECT_EQ(screen.m_movie.m_bMovieDepthChanged, 0);
        screen.m_movie.StopMovie();
        EXPECT_EQ(screen.m_renderer.m_aDepthCalls, (std::vector<int32_t>{24, 32, 16}));
        EXPECT_EQ(screen.m_renderer.m_pPaletteSet, nullptr) << "not palettised";
    }
    {
        CTestScreen screen; // a screen that goes with its movie still playing
        // No StopMovie here: the screen's destructor has to end the movie, and TearDown checks
        // that the cursor counter came back.
        ASSERT_TRUE(screen.m_movie.PlayMovie(FILEID_MOVIE_ENDING_VICTORY, false));
    }
}
