// The battle runner's inputs: what it refuses (with its reason, before or instead of a battle) and
// the golden battles' case files.
#include "BattleRun.h"
#include "datatree/SharedTreeTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace
{
// Each test writes its input files into the shared data tree and hands them to the runner, which
// must refuse them with a message and no steps, or to the case-file reader, which must fill the
// options or leave them alone. Paths written through WriteText go into one list that TearDown
// empties from the disk. A file made by other means has to be put into that list by hand. The
// paths are relative, so the tests depend on the working folder being the tree.
class BattleRunTest : public CSharedTreeTest
{
protected:
    static constexpr const char* SAMPLE = "data\\bttl3d\\setups\\field_duel.bts";

    // The files a test writes go again with the test: the tree is shared.
    void WriteText(const std::string& path, const std::string& text)
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and the code under test reads the full text.
        std::ofstream(path) << text;
        m_Written.push_back(path);
    }
    void TearDown() override
    {
        // The overload with an error code does not throw, so a file that is already gone does not
        // keep the rest from being removed.
        std::error_code ec;
        for (const std::string& path : m_Written)
            std::filesystem::remove(path, ec);
    }

    std::vector<std::string> m_Written;
};

TEST_F(BattleRunTest, RefusesWhatItCannotRunWithItsReason)
{
    WriteText("not_a_setup.bts", "not a set-up");
    // This file exists but does not parse, unlike no_such.orders, which is not there at all.
    WriteText("bad.orders", "10 0 -1 3 0 600\n");
    // A pipe reads as nothing through the file stream: refused, never a battle without its orders.
    ASSERT_EQ(mkfifo("orders.fifo", 0600), 0);
    // The pipe is not made by WriteText. Left in the tree, it would make the next mkfifo fail
    // because the name exists.
    m_Written.push_back("orders.fifo");
    struct SCase
    {
        const char* szName;
        SBattleRunOptions options;
    };
    auto options =
        [](const std::string& setup, const std::string& replay, const std::string& orders, int32_t nStepsPerPass)
    {
        SBattleRunOptions o;
        o.strSetupPath = setup;
        o.strReplayName = replay;
        o.strOrderPath = orders;
        o.nStepsPerPass = nStepsPerPass;
        o.nSteps = 10;
        return o;
    };
    // The step counts 0 and 11 lie just outside the accepted range: the case-file test below
    // accepts 10 a pass and refuses 11.
    const SCase cases[] = {
        {"no input", options("", "", "", 1)},
        {"a set-up and a replay", options(SAMPLE, "some", "", 1)},
        {"an order file with a replay", options("", "some", "bad.orders", 1)},
        {"no steps a pass", options(SAMPLE, "", "", 0)},
        {"eleven steps a pass", options(SAMPLE, "", "", 11)},
        {"a missing set-up", options("no_such_setup.bts", "", "", 1)},
        {"a file that is not a set-up", options("not_a_setup.bts", "", "", 1)},
        {"a missing order file", options(SAMPLE, "", "no_such.orders", 1)},
        {"an order file that does not read", options(SAMPLE, "", "bad.orders", 1)},
        {"a pipe as the order file", options(SAMPLE, "", "orders.fifo", 1)},
        {"a device as the order file", options(SAMPLE, "", "/dev/null", 1)},
        {"a replay name with a folder", options("", "..\\outside", "", 1)},
        {"a missing replay", options("", "no_such_replay", "", 1)},
    };
    for (const SCase& c : cases)
    {
        SBattleRunResult result;
        std::string strError;
        EXPECT_FALSE(BR_RunBattle(c.options, result, strError)) << c.szName;
        EXPECT_FALSE(strError.empty()) << c.szName;
        // Ten steps were asked for, so a count of 0 shows that the refusal came before any step
        // was run.
        EXPECT_EQ(result.nSteps, 0) << c.szName;
    }
}

TEST_F(BattleRunTest, ReadsACaseFileAndRefusesWhatItDoesNotKnow)
{
    WriteText("good.battle", "# a comment\n\nsetup data\\bttl3d\\setups\\field_duel.bts\nseed 7  # trailing\n"
                             "orders my.orders\nmax-steps 300\nsteps-per-pass 10\n");
    SBattleRunOptions options;
    std::string strError;
    ASSERT_TRUE(BR_ReadCaseFile("good.battle", options, strError)) << strError;
    EXPECT_EQ(options.strSetupPath, "data\\bttl3d\\setups\\field_duel.bts");
    EXPECT_EQ(options.dwSeed, 7u);
    // The order file was given as a bare name and comes back as a full path, while the set-up path
    // above stays as written.
    EXPECT_EQ(options.strOrderPath, (std::filesystem::current_path() / "my.orders").string());
    EXPECT_EQ(options.nMaxSteps, 300);
    EXPECT_EQ(options.nStepsPerPass, 10);

    // In turn: an unknown key, a key given twice, a negative seed, a second value, a count over
    // the limit, a missing value, letters after a number, and an overlong line without an end.
    const std::string bad[] = {
        "colour blue\n",       "seed 7\nseed 8\n", "seed -1\n",   "seed 7 8\n",
        "steps-per-pass 11\n", "max-steps\n",      "steps 12x\n", std::string(2000, 'x'),
    };
    for (const std::string& text : bad)
    {
        WriteText("bad.battle", text);
        SBattleRunOptions untouched;
        // No bad text holds 99. In "seed 7, seed 8" the first line is good by itself, so a seed
        // still at 99 shows that nothing is stored before the whole file has passed.
        untouched.dwSeed = 99;
        EXPECT_FALSE(BR_ReadCaseFile("bad.battle", untouched, strError)) << text;
        EXPECT_EQ(untouched.dwSeed, 99u) << text;
    }
    EXPECT_FALSE(BR_ReadCaseFile("no_such.battle", options, strError));
}
} // namespace
