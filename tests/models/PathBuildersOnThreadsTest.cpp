// The path and key builders that every army's construction calls, on two threads at once (two
// battles of one test): what one thread got stays its own while the other calls the same builder.
#include "foundation/Edition.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "support/EditionScope.h"
#include "units/UnitTypeTable.h"

#include <gtest/gtest.h>

#include <barrier>
#include <functional>
#include <string>
#include <thread>

namespace
{
std::string Text(const char* pText)
{
    return pText ? pText : "";
}

std::string Text(const std::string& text)
{
    return text;
}

// Thread 0 runs the program's edition, thread 1 another one, and each asks with input of its own.
// Both call the builder, meet, then read what they got: a result that lives in a buffer the two
// threads share holds the other thread's text by then.
template <class TBuild> void ExpectEachThreadKeepsItsResult(const char* pWhat, TBuild build)
{
    std::barrier<> meet(2);
    std::string kept[2], alone[2];
    const auto run = [&](int n)
    {
        CEditionScope edition(n == 0 ? GAME_EDITION_FLAGS : EDITION_FLAG_YARV);
        auto result = build(n); // held as the caller holds it
        meet.arrive_and_wait();
        kept[n] = Text(result);
        meet.arrive_and_wait();
        alone[n] = Text(build(n));
    };
    std::thread first(run, 0);
    std::thread second(run, 1);
    first.join();
    second.join();
    EXPECT_NE(alone[0], alone[1]) << pWhat << ": the two threads ask for different texts";
    EXPECT_EQ(kept[0], alone[0]) << pWhat;
    EXPECT_EQ(kept[1], alone[1]) << pWhat;
}
} // namespace

TEST(PathBuildersOnThreads, EachThreadKeepsThePathItWasGiven)
{
    ExpectEachThreadKeepsItsResult("FILE_GetPath",
                                   [](int n) { return FILE_GetPath(n == 0 ? "Alpha\\one.txt" : "Beta\\two.txt"); });
    ExpectEachThreadKeepsItsResult("GAME_GetReplayDir", [](int) { return GAME_GetReplayDir(); });
    ExpectEachThreadKeepsItsResult("UNIT_GetUnitTypeFilePath", [](int) { return UNIT_GetUnitTypeFilePath(); });
    ExpectEachThreadKeepsItsResult("GAME_GetEditionPath",
                                   [](int n) { return GAME_GetEditionPath(n == 0 ? "one.txt" : "two.txt"); });
    ExpectEachThreadKeepsItsResult("GAME_GetOptionsFileName", [](int) { return GAME_GetOptionsFileName(); });
    ExpectEachThreadKeepsItsResult("GAME_MakeTextKey",
                                   [](int n) { return GAME_MakeTextKey(n == 0 ? "ALPHA" : "BETA", true); });
}
