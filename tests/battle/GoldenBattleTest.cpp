// The golden battles of tests/battle/golden: each case file (<name>.battle) names a sample set-up of
// the data tree, a seed, an order file and a step cap; <name>.expected beside it holds the runner's
// result of that battle (the end, the winner, the steps and the final hash). Every battle gives the
// expected result twice in one process, the same final hash when recorded and played back from the
// replay file, and the same battle when stepped ten steps per pass instead of one. scripts/regenerate-golden.sh writes
// the expected files again after a deliberate change of the battle's rules.
#include "BattleRun.h"
#include "datatree/SharedTreeTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
std::vector<std::string> CaseNames()
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(GAME_GOLDEN_DIR, ec))
        if (entry.path().extension() == ".battle")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value of a "key value" line of a result.
std::string Field(const std::string& strResult, const std::string& strKey)
{
    std::istringstream lines(strResult);
    std::string line;
    while (std::getline(lines, line))
        if (line.compare(0, strKey.size() + 1, strKey + " ") == 0)
            return line.substr(strKey.size() + 1);
    return {};
}

class GoldenBattleTest : public CSharedTreeTest, public testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        CSharedTreeTest::SetUp();
        const std::filesystem::path folder = GAME_GOLDEN_DIR;
        std::string strError;
        ASSERT_TRUE(BR_ReadCaseFile((folder / (GetParam() + ".battle")).string(), m_Options, strError)) << strError;
        m_strExpected = ReadText(folder / (GetParam() + ".expected"));
        ASSERT_FALSE(m_strExpected.empty()) << "no expected result: see scripts/regenerate-golden.sh";
    }

    SBattleRunResult Run(const SBattleRunOptions& options)
    {
        SBattleRunResult result;
        std::string strError;
        EXPECT_TRUE(BR_RunBattle(options, result, strError)) << strError;
        return result;
    }

    SBattleRunOptions m_Options;
    std::string m_strExpected;
};

TEST_P(GoldenBattleTest, GivesTheExpectedResultTwiceAndTheSameBattleWhenRecordedAndPlayedBack)
{
    EXPECT_EQ(BR_FormatResult(Run(m_Options)), m_strExpected);

    SBattleRunOptions recording = m_Options;
    recording.strRecordName = "golden_" + GetParam();
    const SBattleRunResult recorded = Run(recording);
    EXPECT_EQ(BR_FormatResult(recorded), m_strExpected) << "the second run in the process";

    // Played back to its end, the replay stops where the recorded battle ended.
    SBattleRunOptions playback;
    playback.strReplayName = recording.strRecordName;
    playback.nSteps = m_Options.nSteps;
    playback.nMaxSteps = m_Options.nMaxSteps;
    const SBattleRunResult played = Run(playback);
    EXPECT_EQ(played.nSteps, recorded.nSteps);
    EXPECT_EQ(played.eEnd, recorded.eEnd);
    EXPECT_EQ(played.winners, recorded.winners);
    EXPECT_EQ(played.hash, recorded.hash) << "the playback of the recording";
}

// Ten steps a pass see the end at the first pass boundary after it; the battle up to there is the
// same as one stepped one step a pass.
TEST_P(GoldenBattleTest, TenStepsAPassFightTheSameBattle)
{
    SBattleRunOptions tens = m_Options;
    tens.nStepsPerPass = SBattleRunOptions::MAX_STEPS_PER_PASS;
    const SBattleRunResult tenSteps = Run(tens);
    const std::string strResult = BR_FormatResult(tenSteps);
    for (const char* szKey : {"end", "over", "winner"})
        EXPECT_EQ(Field(strResult, szKey), Field(m_strExpected, szKey)) << szKey;
    const int32_t nOneStepSteps = std::stoi(Field(m_strExpected, "steps"));
    ASSERT_GE(tenSteps.nSteps, nOneStepSteps);
    ASSERT_LT(tenSteps.nSteps, nOneStepSteps + SBattleRunOptions::MAX_STEPS_PER_PASS);

    SBattleRunOptions ones = m_Options;
    ones.nStepsPerPass = 1;
    ones.nSteps = tenSteps.nSteps;
    EXPECT_EQ(Run(ones).hash, tenSteps.hash) << "after " << tenSteps.nSteps << " steps";
}

std::string CaseName(const testing::TestParamInfo<std::string>& param)
{
    return param.param;
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenBattleTest, testing::ValuesIn(CaseNames()), CaseName);
} // namespace
