// Window tests need an X display. Without one they skip, so that a developer without a display can
// still run the rest; the test command sets GAME_REQUIRE_DISPLAY=1, and there a missing display
// fails them, so that a broken virtual display cannot pass as a green run. tests/support/display.sh
// is the same rule for the window test scripts.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

inline bool TEST_HasDisplay()
{
    const char* pDisplay = getenv("DISPLAY");
    return pDisplay && *pDisplay;
}

inline bool TEST_DisplayRequired()
{
    const char* pRequired = getenv("GAME_REQUIRE_DISPLAY");
    return pRequired && *pRequired && strcmp(pRequired, "0") != 0;
}

// In a test body or a fixture's SetUp: returns from it, skipped or failed, when there is no display.
#define TEST_NEED_DISPLAY()                                                                                            \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!TEST_HasDisplay())                                                                                        \
        {                                                                                                              \
            if (TEST_DisplayRequired())                                                                                \
                FAIL() << "no display (DISPLAY is not set) although GAME_REQUIRE_DISPLAY asks for one";                \
            GTEST_SKIP() << "no display (scripts/test.sh starts a virtual one)";                                       \
        }                                                                                                              \
    } while (false)
