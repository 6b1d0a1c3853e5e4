// What a test run asks through the environment: the calendar clock standing at its seed, and the
// bound on a battle's steps; anything but a number in range is left out.
#include "shell/TestRunSettings.h"
#include "foundation/SysClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace
{
class TestRunSettingsTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        unsetenv("GAME_TEST_SEED");
        unsetenv("GAME_TEST_BATTLE_STEPS");
        GAME_ApplyTestRunSettings();
        SYS_SetCalendarSource(nullptr);
    }
};
} // namespace

TEST_F(TestRunSettingsTest, TheSeedStopsTheCalendarAndTheStepsBoundTheBattles)
{
    setenv("GAME_TEST_SEED", "4000000123", 1);
    setenv("GAME_TEST_BATTLE_STEPS", "2500", 1);
    GAME_ApplyTestRunSettings();
    EXPECT_EQ(SYS_GetCalendarSeconds(), 4000000123u);
    EXPECT_EQ(SYS_GetCalendarSeconds(), 4000000123u) << "the calendar moved on";
    // 4000000123 seconds after 1970 is 43 seconds into a minute in every time zone of whole minutes.
    EXPECT_EQ(SYS_GetCalendarSecondOfMinute(), 43);
    EXPECT_EQ(GAME_GetTestBattleStepBound(), 2500);
}

TEST_F(TestRunSettingsTest, WithoutThemOrWithAnythingButANumberInRangeTheGamesOwnRulesStand)
{
    struct SCase
    {
        const char* pSeed;
        const char* pSteps;
    };
    for (const SCase& c : {SCase{"", ""}, SCase{"12x", "12x"}, SCase{"-5", "-5"}, SCase{"4294967296", "0"},
                           SCase{"99999999999999999999", "10000001"}})
    {
        SCOPED_TRACE(c.pSteps);
        SYS_SetCalendarSource(nullptr);
        setenv("GAME_TEST_SEED", c.pSeed, 1);
        setenv("GAME_TEST_BATTLE_STEPS", c.pSteps, 1);
        GAME_ApplyTestRunSettings();
        EXPECT_EQ(GAME_GetTestBattleStepBound(), -1);
        EXPECT_NEAR(static_cast<double>(SYS_GetCalendarSeconds()), static_cast<double>(time(nullptr)), 2.0)
            << "the calendar no longer follows the clock";
    }
}
