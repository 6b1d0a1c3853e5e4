// A replay watched fast-forwarded: recorded at one step a pass, played back at 1, 2, 5, 7 and 10
// steps a pass, it ends at the step where the recorded battle ended, with the end its tests saw
// and the same battle (hash), never at the next pass boundary with whatever is seen there.
#include "BattleRun.h"
#include "datatree/SharedTreeTest.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct SPlaybackCase
{
    const char* szName;
    const char* szSetup;
    DWORD dwSeed;
    const char* szOrders;
};

// A defeat of the watched side (the duel of seed 4 ends so at step 608: two steps later the other
// side is beaten too), and a battle commanded by orders that the replay carries.
const SPlaybackCase CASES[] = {
    {"duel_defeat", "data\\bttl3d\\setups\\field_duel.bts", 4, nullptr},
    {"commanded", "data\\bttl3d\\setups\\field_command.bts", 1002, "field_command.orders"},
};

class ReplayPlaybackSpeedTest : public CSharedTreeTest
{
protected:
    static SBattleRunResult Run(const SBattleRunOptions& options)
    {
        SBattleRunResult result;
        std::string strError;
        EXPECT_TRUE(BR_RunBattle(options, result, strError)) << strError;
        return result;
    }
};

TEST_F(ReplayPlaybackSpeedTest, APlaybackEndsAtItsRecordedStepWithItsResultAtEveryPace)
{
    for (const SPlaybackCase& c : CASES)
    {
        SBattleRunOptions recording;
        recording.strSetupPath = c.szSetup;
        recording.dwSeed = c.dwSeed;
        if (c.szOrders)
            recording.strOrderPath = std::string(GAME_GOLDEN_DIR) + "/" + c.szOrders;
        recording.nMaxSteps = 4000;
        recording.strRecordName = std::string("pace_") + c.szName;
        const SBattleRunResult recorded = Run(recording);
        ASSERT_TRUE(recorded.eEnd == CBattle::END_VICTORY || recorded.eEnd == CBattle::END_DEFEAT) << c.szName;
        for (int32_t nPace : {1, 2, 5, 7, 10})
        {
            SBattleRunOptions playback;
            playback.strReplayName = recording.strRecordName;
            playback.nMaxSteps = 4000;
            playback.nStepsPerPass = nPace;
            const SBattleRunResult played = Run(playback);
            EXPECT_EQ(played.nSteps, recorded.nSteps) << c.szName << " at " << nPace << " steps a pass";
            EXPECT_EQ(played.eEnd, recorded.eEnd) << c.szName << " at " << nPace;
            EXPECT_EQ(played.winners, recorded.winners) << c.szName << " at " << nPace;
            EXPECT_EQ(played.hash, recorded.hash) << c.szName << " at " << nPace;
            EXPECT_TRUE(played.bBattleOver) << c.szName << " at " << nPace;
        }
    }
}

// Asked for more steps than the recorded battle had, a playback still stops where it ended.
TEST_F(ReplayPlaybackSpeedTest, APlaybackOfFixedLengthStopsAtTheRecordedEnd)
{
    SBattleRunOptions recording;
    recording.strSetupPath = CASES[0].szSetup;
    recording.dwSeed = CASES[0].dwSeed;
    recording.nMaxSteps = 4000;
    recording.strRecordName = "pace_fixed";
    const SBattleRunResult recorded = Run(recording);
    SBattleRunOptions playback;
    playback.strReplayName = recording.strRecordName;
    playback.nSteps = recorded.nSteps + 50;
    playback.nStepsPerPass = 3;
    const SBattleRunResult played = Run(playback);
    EXPECT_EQ(played.nSteps, recorded.nSteps);
    EXPECT_EQ(played.hash, recorded.hash);
}
} // namespace
