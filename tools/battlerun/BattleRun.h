// One battle run without a window, as the battle runner (battle_run) and the golden battles run it:
// a set-up file or a replay, a seed and an optional order file, stepped in passes (a pass is
// 1 to 10 steps, then the end tests with a clock 20 ms further per step) for a number of steps or
// to the end: the battle over, or a victory or a defeat seen from the observer's side. It can
// record the battle as a replay. It runs inside the game folder (the data tree).
#pragma once

#include "battle/Battle.h"

#include <cstdint>
#include <string>
#include <vector>

struct SBattleRunOptions
{
    // Runs to the end, or at most this many steps (a day of battle time).
    static constexpr int32_t DEFAULT_MAX_STEPS = 24 * CBattle::HOUR_STEPS;
    static constexpr int32_t MAX_STEPS_PER_PASS = 10;

    // A set-up file; or the name of a replay of the replay folder to play back.
    std::string strSetupPath;
    std::string strReplayName;
    // The seed of a set-up's battle (a replay brings its own).
    DWORD dwSeed = 1;
    // An order file (see BattleOrderFile.h); its records reach the battle as the local player's.
    std::string strOrderPath;
    // Exactly this many steps, whatever the end tests see; -1: to the end, at most nMaxSteps.
    int32_t nSteps = -1;
    int32_t nMaxSteps = DEFAULT_MAX_STEPS;
    int32_t nStepsPerPass = 1;
    // Records the battle as a replay of this name in the replay folder; empty: no recording.
    std::string strRecordName;
    // Keeps the hash after every step whose number is a multiple of this; 0: none.
    int32_t nHashEvery = 0;
};

struct SBattleRunResult
{
    // What the end tests of the last pass saw, and whether the battle is over.
    CBattle::EEndSighting eEnd = CBattle::END_NONE;
    bool bBattleOver = false;
    int32_t nObserverArmy = -1;
    // The armies of the side that won, by index; empty when no side has.
    std::vector<int32_t> winners;
    int32_t nSteps = 0;
    uint64_t hash = 0;
    // (step, hash) every nHashEvery steps.
    std::vector<std::pair<int32_t, uint64_t>> hashes;
};

// A whole decimal number within [nLow, nHigh].
bool BR_ParseNumber(const std::string& text, long long nLow, long long nHigh, long long& nValue);
// A golden battle's case file: "key value" lines, blank lines and '#' comments; the keys are setup (a
// set-up file, a path in the game folder), seed, orders (an order file beside the case file),
// steps, max-steps and steps-per-pass, each at most once. Read into the options as given; false with
// the reason on an unknown or repeated key, a value out of range, a line or a file too long.
bool BR_ReadCaseFile(const std::string& strPath, SBattleRunOptions& options, std::string& strError);
// The options in range and consistent; false with the reason.
bool BR_CheckOptions(const SBattleRunOptions& options, std::string& strError);
// Runs the battle; false with the reason when an input cannot be read, the battle does not start
// or the replay cannot be written.
bool BR_RunBattle(const SBattleRunOptions& options, SBattleRunResult& result, std::string& strError);
// The side that won, seen from the observer: its own side (itself and every army not hostile to it)
// or the hostile one; empty when the end tests saw no winner.
std::vector<int32_t> BR_FindWinners(const CBattle& battle, CBattle::EEndSighting eEnd);
// The result as the runner prints it and the golden battles keep it: "key value" lines (end,
// over, observer, winner, steps, hash).
std::string BR_FormatResult(const SBattleRunResult& result);
