// The window system's cursor: loading from files and the standard set, the current cursor, the
// display counter and the animation, with and without a display.
#include "platform/SystemCursor.h"
#include "platform/AniCursor.h"
#include "platform/Window.h"
#include "support/Display.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace
{
// Two frames of 100 ms and 200 ms.
void WriteTwoFrameCursor(const CTempFolder& folder, const std::string& name)
{
    CAniCursor ani;
    for (uint32_t nColour : {0xFFFF0000u, 0xFF0000FFu})
    {
        SAniFrame frame;
        frame.nWidth = frame.nHeight = 16;
        frame.nHotSpotX = 3;
        // One value for each of the 16 x 16 pixels.
        frame.aPixels.assign(256, nColour);
        ani.AddFrame(frame);
    }
    // Step lengths are in sixtieths of a second, the unit of .ani files: 6 is 100 ms and 12 is 200
    // ms.
    ani.AddStep(0, 6);
    ani.AddStep(1, 12);
    std::vector<BYTE> aBytes;
    ASSERT_TRUE(ani.Write(aBytes));
    folder.WriteBytes(name, std::string(aBytes.begin(), aBytes.end()));
}

// Puts the shared cursor state back as the program starts with it.
struct SCursorReset
{
    // A destructor, so the state is put back even when a failed ASSERT leaves the test early.
    // PLAT_ShowCursor moves the counter by one a call, hence a loop for each direction towards 0.
    ~SCursorReset()
    {
        PLAT_SetCursor(nullptr);
        while (PLAT_GetCursorCounter() < 0)
            PLAT_ShowCursor(TRUE);
        while (PLAT_GetCursorCounter() > 0)
            PLAT_ShowCursor(FALSE);
    }
};
} // namespace

TEST(SystemCursor, LoadsFilesAndReportsWhyOthersFail)
{
    CTempFolder folder;
    SCursorReset reset;
    WriteTwoFrameCursor(folder, "Pointer.ani");
    folder.WriteBytes("Broken.ani", "RIFF\x04\0\0\0ACON");

    EXPECT_EQ(PLAT_LoadCursorFromFile("Missing.ani"), nullptr);
    EXPECT_EQ(PLAT_GetCursorError(), CURSOR_ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(PLAT_LoadCursorFromFile("Broken.ani"), nullptr);
    EXPECT_EQ(PLAT_GetCursorError(), CURSOR_ERROR_INVALID_DATA);
    EXPECT_STRNE(PLAT_GetCursorReadError(), "");

    HCURSOR hCursor = PLAT_LoadCursorFromFile("POINTER.ANI"); // the path is resolved
    ASSERT_NE(hCursor, nullptr);
    // The error is therefore meaningful only after a null handle; a caller has to look at the
    // handle first.
    EXPECT_EQ(PLAT_GetCursorError(), CURSOR_ERROR_INVALID_DATA) << "a success leaves the error";
    PLAT_DestroyCursor(hCursor);

    HCURSOR hArrow = PLAT_LoadSystemCursor(IDC_ARROW);
    ASSERT_NE(hArrow, nullptr);
    // Asking again gives the same handle, so standard cursors can be compared by handle.
    EXPECT_EQ(PLAT_LoadSystemCursor(IDC_ARROW), hArrow);
    EXPECT_NE(PLAT_LoadSystemCursor(IDC_WAIT), hArrow);
    EXPECT_EQ(PLAT_LoadSystemCursor(32517), nullptr);
    EXPECT_TRUE(PLAT_IsSystemCursorId(IDC_NO));
    EXPECT_FALSE(PLAT_IsSystemCursorId(32647));
    PLAT_DestroyCursor(hArrow); // standard cursors stay
    EXPECT_EQ(PLAT_LoadSystemCursor(IDC_ARROW), hArrow);
}

TEST(SystemCursor, CurrentCursorCounterAndAnimationWithoutDisplay)
{
    CTempFolder folder;
    SCursorReset reset;
    WriteTwoFrameCursor(folder, "Wait.ani");
    HCURSOR hWait = PLAT_LoadCursorFromFile("Wait.ani");
    HCURSOR hArrow = PLAT_LoadSystemCursor(IDC_ARROW);
    ASSERT_NE(hWait, nullptr);

    // PLAT_SetCursor returns the cursor it replaces, which is null as none was set yet.
    EXPECT_EQ(PLAT_SetCursor(hArrow), nullptr);
    EXPECT_EQ(PLAT_SetCursor(hWait), hArrow);
    EXPECT_EQ(PLAT_GetCursor(), hWait);

    // With the start at 1000, frame 0 shows until 1099, frame 1 from 1100 to 1299, and the
    // sequence begins again at 1300.
    PLAT_AnimateCursor(1000); // the animation starts with the first pass after the change
    EXPECT_EQ(PLAT_GetCursorFrame(), 0u);
    PLAT_AnimateCursor(1099);
    EXPECT_EQ(PLAT_GetCursorFrame(), 0u);
    PLAT_AnimateCursor(1100);
    EXPECT_EQ(PLAT_GetCursorFrame(), 1u);
    EXPECT_EQ(PLAT_SetCursor(hWait), hWait) << "setting the same cursor again changes nothing";
    // Had the repeated PLAT_SetCursor restarted the animation, this pass would be its first and
    // show frame 0.
    PLAT_AnimateCursor(1150);
    EXPECT_EQ(PLAT_GetCursorFrame(), 1u);
    PLAT_AnimateCursor(1300);
    EXPECT_EQ(PLAT_GetCursorFrame(), 0u) << "the sequence repeats";

    // The counter starts at 0, which shows the cursor. Each hide needs its own show: after two
    // hides, one show still leaves it at -1.
    EXPECT_EQ(PLAT_ShowCursor(FALSE), -1);
    EXPECT_EQ(PLAT_ShowCursor(FALSE), -2);
    EXPECT_EQ(PLAT_ShowCursor(TRUE), -1);
    EXPECT_EQ(PLAT_ShowCursor(TRUE), 0);

    PLAT_DestroyCursor(hWait);
    EXPECT_EQ(PLAT_GetCursor(), nullptr) << "a destroyed current cursor is no longer shown";
}

TEST(SystemCursor, ColourCursorsOnTheDisplay)
{
    TEST_NEED_DISPLAY();
    ASSERT_TRUE(PLAT_InitVideo()) << SDL_GetError();
    CTempFolder folder;
    SCursorReset reset;
    WriteTwoFrameCursor(folder, "Sword.ani");
    HCURSOR hSword = PLAT_LoadCursorFromFile("Sword.ani");
    ASSERT_NE(hSword, nullptr);

    PLAT_SetCursor(hSword);
    SDL_Cursor* pFirst = SDL_GetCursor();
    EXPECT_NE(pFirst, SDL_GetDefaultCursor());
    // The first pass sets the animation's start at 0, so 150 falls into the second frame, which
    // lasts from 100 to 300.
    PLAT_AnimateCursor(0);
    PLAT_AnimateCursor(150);
    EXPECT_EQ(PLAT_GetCursorFrame(), 1u);
    EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor());

    // One hide takes the counter to -1 and SDL's cursor goes off; the show below returns it to 0
    // and SDL's cursor comes back.
    PLAT_ShowCursor(FALSE);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    PLAT_ShowCursor(TRUE);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    // A standard cursor takes over first, so hSword is no longer the current one when it is
    // destroyed.
    PLAT_SetCursor(PLAT_LoadSystemCursor(IDC_CROSS));
    EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor());
    PLAT_DestroyCursor(hSword);
}
