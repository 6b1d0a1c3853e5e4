// What a test run asks of the program through its environment, so that a window test plays the
// same battles on every run and bounds them. Players never set these; without them the program
// follows its own rules (a battle's seed from the calendar clock, a battle fought to its end).
//     GAME_TEST_SEED=<n>          the calendar clock stands still at n seconds: every seed and draw
//                                 that follows the clock (a quick battle's, a mission's or a
//                                 tournament's battle, the debriefing's and the menu's draws, the
//                                 network host's seed) is the same on every run
//     GAME_TEST_BATTLE_STEPS=<n>  every battle fought here (not a replay, not a network battle,
//                                 whose peers agree on their end) ends after n steps at the latest,
//                                 as by the player's end button
#pragma once

#include <cstdint>

// Reads the environment once at start-up (before the first screen) and applies the seed; a value
// that is not a number in range is refused with a log line and left out.
void GAME_ApplyTestRunSettings();

// The bound on a battle's steps that GAME_TEST_BATTLE_STEPS gives, -1 without one.
int32_t GAME_GetTestBattleStepBound();

// The largest bound taken (a day of battle at ten steps a frame is far less).
constexpr int32_t GAME_MAX_TEST_BATTLE_STEPS = 10000000;
