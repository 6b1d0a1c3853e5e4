/*
 * Exercises the log, the replaceable system clock and the frame timer. The log and the clock keep
 * state outside any object, so the tests close the log before using it and put the time source
 * back afterwards. Log output is judged by the bytes that arrive in result.txt inside a temporary
 * folder.
 */
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "foundation/SysHooks.h"
#include "foundation/SysTimer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(Log, ThresholdNullFormatAndOpeningOnDemand)
{
    CTempFolder folder;
    // A log left open earlier would keep writing to its old file, and the checks on this folder
    // would then fail.
    LOG_Close();
    ASSERT_EQ(LOG_GetThreshold(), 101u);
    EXPECT_EQ(LOG_Message(100, "not written\n"), S_OK);
    EXPECT_FALSE(std::filesystem::exists(folder.File("result.txt")));
    EXPECT_EQ(LOG_Message(200, nullptr), E_FAIL);
    EXPECT_EQ(LOG_Message(200, "The cmd line '%s' is invalid.\n", "-x"), S_OK);
    // The file is read while the log is still open, so a line must have reached it by the time
    // LOG_Message returns.
    EXPECT_EQ(folder.ReadBytes("result.txt"), "The cmd line '-x' is invalid.\n");

    folder.WriteBytes("result.txt", "old contents");
    ASSERT_EQ(LOG_Open("result.txt"), S_OK);
    EXPECT_EQ(folder.ReadBytes("result.txt"), "") << "reopening truncates; level-100 lines stay out";
    LOG_Close();
    LOG_Close();
}

TEST(Log, LongLinesAreCutNotOverrun)
{
    CTempFolder folder;
    LOG_Close();
    std::string huge(20000, 'a');
    EXPECT_EQ(LOG_Message(200, "%s", huge.c_str()), S_OK);
    LOG_Close();
    std::string written = folder.ReadBytes("result.txt");
    EXPECT_GT(written.size(), 1000u);
    EXPECT_LT(written.size(), huge.size());
}

TEST(SysClock, TimeSourceCanBeSet)
{
    SYS_SetTimeSource([]() -> DWORD { return 0xFFFFFFF0u; });
    EXPECT_EQ(SYS_GetTime(), 0xFFFFFFF0u);
    EXPECT_EQ(static_cast<DWORD>(SYS_GetTime() + 0x20u), 0x10u) << "differences survive the wrap";
    // Null removes the fixed source; left in place, it would go on answering 0xFFFFFFF0 to later
    // callers in the process.
    SYS_SetTimeSource(nullptr);
    DWORD a = SYS_GetTime();
    EXPECT_LE(static_cast<DWORD>(SYS_GetTime() - a), 1000u);
}

TEST(SysTimer, FrameRates)
{
    CSysTimer timer;
    EXPECT_EQ(timer.GetCurrentFPS(), 0.0f);
    EXPECT_EQ(timer.GetAverageFPS(), -1.0f);
    for (DWORD ms : {1000u, 1000u, 10u, 10u, 10u, 10u, 10u})
        timer.AddFrame(ms);
    // The last five frames take 50 ms, so 5 * 1000 / 50 = 100. The average keeps the two slow
    // frames as well: 7 frames in 2050 ms, about 3.41.
    EXPECT_FLOAT_EQ(timer.GetCurrentFPS(), 100.0f) << "only the last five frames";
    EXPECT_FLOAT_EQ(timer.GetAverageFPS(), 7.0f * 1000.0f / 2050.0f);
    EXPECT_EQ(Sys_GetTimer("CGraph::GetPath"), nullptr) << "no registry exists";
    EXPECT_EQ(Sys_StartTimer("CArmy::Action-AIMain", 1), 0);
}
