// The start-up shared by the screen tests that draw into a real window from inside a test program:
// the fixture's null renderer makes way for the program's own OpenGL renderer in a window of the
// game's size (made as start-up makes it, but windowed, so that the display's mode is left alone),
// with its display modes and cursors; frames are played on the fixture's set clock, read back from
// the window and saved as PNG for a person to look at.
//     struct MyWindowTest : TGameWindowTest<MyFixture> { ... };
// The fixture supplies Pass(ms) (one pass of the main loop on the set clock) and IsSkipped().
#pragma once

#include "foundation/IntList.h"
#include "foundation/Rect2i.h"
#include "shell/Cursors.h"
#include "shell/DDMode.h"
#include "shell/Game.h"
#include "support/Display.h"
#include "support/GLFrame.h"
#include "support/PngWriter.h"
#include "ui/GLRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// One frame read back from the window: GAME_SCREEN_WIDTH x GAME_SCREEN_HEIGHT pixels, top row
// first, as red, green, blue bytes.
struct STestFrame
{
    std::vector<BYTE> rgb;

    const BYTE* At(int32_t x, int32_t y) const { return &rgb[(static_cast<size_t>(y) * GAME_SCREEN_WIDTH + x) * 3]; }
    // The mean of a channel (0 red, 1 green, 2 blue) over a rectangle.
    double Mean(const CRect2i& r, int nChannel) const
    {
        double dSum = 0;
        int64_t nCount = 0;
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x, ++nCount)
                dSum += At(x, y)[nChannel];
        return nCount ? dSum / static_cast<double>(nCount) : 0.0;
    }
    // Pixels of the rectangle whose colour is within the tolerance of (r, g, b).
    int32_t CountNear(const CRect2i& rect, int r, int g, int b, int nTolerance) const
    {
        int32_t n = 0;
        for (int32_t y = rect.top; y < rect.bottom; ++y)
            for (int32_t x = rect.left; x < rect.right; ++x)
            {
                const BYTE* p = At(x, y);
                n += std::abs(p[0] - r) <= nTolerance && std::abs(p[1] - g) <= nTolerance &&
                     std::abs(p[2] - b) <= nTolerance;
            }
        return n;
    }
    // How much the rectangle differs between two frames (mean absolute difference of all channels).
    double Difference(const STestFrame& other, const CRect2i& r) const
    {
        double dSum = 0;
        int64_t nCount = 0;
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x)
                for (int c = 0; c < 3; ++c, ++nCount)
                    dSum += std::abs(At(x, y)[c] - other.At(x, y)[c]);
        return nCount ? dSum / static_cast<double>(nCount) : 0.0;
    }
    // How many distinct colours the rectangle holds: a drawn portrait or text has many.
    size_t Colours(const CRect2i& r) const
    {
        std::map<uint32_t, int> seen;
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x)
            {
                const BYTE* p = At(x, y);
                ++seen[p[0] << 16 | p[1] << 8 | p[2]];
            }
        return seen.size();
    }
};

// The frame just presented in the current window.
inline STestFrame TEST_ReadFrame()
{
    return {TEST_ReadBackBufferRgb(GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT)};
}

// <build>/tests/<folder>, made when missing.
inline std::filesystem::path TEST_PictureFolder(const char* pFolder)
{
    const std::filesystem::path folder = std::filesystem::path(GAME_TEST_BINARY_DIR) / pFolder;
    std::filesystem::create_directories(folder);
    return folder;
}

// Saves the frame as <build>/tests/<folder>/<name>.
inline void TEST_SaveFrame(const STestFrame& frame, const char* pFolder, const std::string& name)
{
    const std::string path = (TEST_PictureFolder(pFolder) / name).string();
    EXPECT_TRUE(TEST_SavePng(path, frame.rgb.data(), GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT)) << path;
}

template <class TFixture> struct TGameWindowTest : TFixture
{
    // A step above the frame limiter's interval, so that every pass does its work.
    static constexpr DWORD FRAME_STEP_MS = GAME_FRAME_INTERVAL_MS + 1;

    void SetUp() override
    {
        TEST_NEED_DISPLAY();
        TFixture::SetUp();
        g_pRenderer->Shutdown();
        delete g_pRenderer;
        g_pRenderer = new CGLRenderer;
        CIntList depths;
        for (int32_t nBits : {24, 32, 16})
            depths.Add(nBits);
        ASSERT_EQ(g_pRenderer->CreateAppWindow(nullptr, SW_SHOWNORMAL, GAME_WndProc, GAME_GetWindowTitle(), false),
                  S_OK);
        ASSERT_EQ(g_pRenderer->CreateDisplay(&depths, GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT, false), S_OK);
        GAME_ListDisplayModes();
        GAME_InitCursors();
        GAME_SetCursorStyle(CURSOR_STYLE_POINTER_1, true);
    }
    void TearDown() override
    {
        // A skipped test never set the fixture up.
        if (!this->IsSkipped())
            TFixture::TearDown();
        GAME_FreeSound();
    }
    // The dialogs a screen opens on its own one after another (a new campaign's first notices, the
    // old ruler's warning) are put away, each as it opens, until none has come for a few frames.
    void PutAwayOpeningDialogs(CDDMode& mode)
    {
        constexpr int QUIET_FRAMES = 5;
        constexpr int MOST_FRAMES = 200;
        for (int nQuiet = 0, nFrame = 0; nQuiet < QUIET_FRAMES && nFrame < MOST_FRAMES; ++nFrame)
        {
            Run(1);
            if (mode.GetDialog())
            {
                mode.CloseDialog();
                nQuiet = 0;
            }
            else
                ++nQuiet;
        }
    }
    // Frames on the set clock, each drawn and presented; the last one read back.
    STestFrame Play(int nFrames)
    {
        Run(nFrames);
        return TEST_ReadFrame();
    }
    // Frames on the set clock, none read back (reading a frame waits for the renderer to finish
    // it). Drawn and presented unless bDraw is false: a long wait through passes that only the
    // model's state matters for is far cheaper without drawing every one of them.
    void Run(int nFrames, bool bDraw = true)
    {
        for (int i = 0; i < nFrames; ++i)
        {
            EXPECT_GE(this->Pass(FRAME_STEP_MS), 0);
            if (bDraw)
            {
                EXPECT_GE(GAME_DrawScene(), 0);
            }
        }
    }
};
