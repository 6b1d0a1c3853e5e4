// Starting the video on a display named by DISPLAY that does not answer: the start fails with a
// reason and leaves the video stopped, so that a later start finds the server once it answers.
#include "platform/Window.h"
#include "support/Display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
// A display number no X server on this machine holds: neither its lock file nor its socket exists.
std::string SilentDisplay()
{
    for (int n = 600; n < 700; ++n)
    {
        const std::string number = std::to_string(n);
        if (!std::filesystem::exists("/tmp/.X" + number + "-lock") &&
            !std::filesystem::exists("/tmp/.X11-unix/X" + number))
            return ":" + number;
    }
    return {};
}
} // namespace

TEST(VideoStartTest, ADisplayThatDoesNotAnswerLeavesTheVideoStoppedForTheNextStart)
{
    TEST_NEED_DISPLAY();
    const std::string silent = SilentDisplay();
    ASSERT_FALSE(silent.empty());
    while (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const std::string answering = getenv("DISPLAY");

    setenv("DISPLAY", silent.c_str(), 1);
    const bool bStarted = PLAT_InitVideo();
    const std::string reason = PLAT_GetVideoError();
    const bool bLeftRunning = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    setenv("DISPLAY", answering.c_str(), 1);

    EXPECT_FALSE(bStarted);
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(bLeftRunning);
    EXPECT_TRUE(PLAT_InitVideo()) << PLAT_GetVideoError();
}
