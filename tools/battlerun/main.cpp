// Runs a battle without a window and prints its result and its final hash:
//     battle_run [--game <folder>] (--setup <file> | --replay <name> | --case <file>) [--seed <n>]
//                [--orders <file>] [--steps <n> | --max-steps <n>] [--steps-per-pass <1..10>]
//                [--record <name>] [--hash-every <n>]
// It runs inside the game folder (the data tree; --game enters it first). A set-up file is a path
// (the tree's samples lie in "data\bttl3d\setups\"); a replay and a recording are names in the
// replay folder "data\bttl3d\replays\". A case file (a golden battle's, see BattleRun.h) gives
// the options it holds, a set-up of the game folder among them; options after it override them.
// Without --steps it runs to the end (at most --max-steps).
// It writes its log to "battle_run_log.txt" in the game folder. Exit code 0; 1 when an input cannot
// be read, the battle does not start or the replay cannot be written; 2 for a wrong command line
// (an empty name among them); --help prints the usage.
#include "BattleRun.h"

#include "foundation/Log.h"
#include "platform/PathResolver.h"

#include "ToolArguments.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace
{
constexpr const char* LOG_FILE = "battle_run_log.txt";
// Level-100 lines say why a file did not read.
constexpr DWORD LOG_THRESHOLD = 100;

constexpr const char* USAGE =
    "battle_run [--game <folder>] (--setup <file> | --replay <name> | --case <file>) [--seed <n>]\n"
    "       [--orders <file>] [--steps <n> | --max-steps <n>] [--steps-per-pass <1..10>] [--record <name>]\n"
    "       [--hash-every <n>]";

// Files named on the command line are found from where the runner was started.
std::string FromStartFolder(const char* szPath)
{
    std::error_code ec;
    return std::filesystem::absolute(szPath, ec).string();
}

struct SCommandLine
{
    SBattleRunOptions options;
    std::string strGameFolder;
};

// A numeric option: false when the value is not a whole number in the option's range.
bool ApplyNumber(const std::string& name, const char* szValue, SBattleRunOptions& options, bool& bKnown)
{
    struct SNumberOption
    {
        const char* szName;
        long long nLow;
        long long nHigh;
    };
    static const SNumberOption numbers[] = {
        {"--seed", 0, UINT32_MAX},      {"--steps", 0, INT32_MAX},
        {"--max-steps", 0, INT32_MAX},  {"--steps-per-pass", 1, SBattleRunOptions::MAX_STEPS_PER_PASS},
        {"--hash-every", 1, INT32_MAX},
    };
    long long n = 0;
    for (const SNumberOption& option : numbers)
        if (name == option.szName)
        {
            bKnown = true;
            if (!BR_ParseNumber(szValue, option.nLow, option.nHigh, n))
                return false;
        }
    if (name == "--seed")
        options.dwSeed = static_cast<DWORD>(n);
    else if (name == "--steps")
        options.nSteps = static_cast<int32_t>(n);
    else if (name == "--max-steps")
        options.nMaxSteps = static_cast<int32_t>(n);
    else if (name == "--steps-per-pass")
        options.nStepsPerPass = static_cast<int32_t>(n);
    else if (name == "--hash-every")
        options.nHashEvery = static_cast<int32_t>(n);
    return true;
}

// Every option takes one value; a case file's options are taken where it is named.
bool ParseCommandLine(int argc, char** argv, SCommandLine& line, std::string& strWhy)
{
    SBattleRunOptions& options = line.options;
    for (int i = 1; i < argc; i += 2)
    {
        const std::string name = argv[i];
        if (i + 1 >= argc)
        {
            strWhy = name + " needs a value";
            return false;
        }
        const char* szValue = argv[i + 1];
        // A name or a path is never empty: an empty one would run without what it names.
        if (!*szValue && (name == "--game" || name == "--setup" || name == "--replay" || name == "--orders" ||
                          name == "--record" || name == "--case"))
        {
            strWhy = name + " needs a value";
            return false;
        }
        bool bKnown = true;
        if (name == "--game")
            line.strGameFolder = szValue;
        else if (name == "--setup")
            options.strSetupPath = FromStartFolder(szValue);
        else if (name == "--replay")
            options.strReplayName = szValue;
        else if (name == "--orders")
            options.strOrderPath = FromStartFolder(szValue);
        else if (name == "--record")
            options.strRecordName = szValue;
        else if (name == "--case")
        {
            if (!BR_ReadCaseFile(szValue, options, strWhy))
                return false;
        }
        else
        {
            bKnown = false;
            if (!ApplyNumber(name, szValue, options, bKnown))
            {
                strWhy = "bad value \"" + std::string(szValue) + "\" for " + name;
                return false;
            }
        }
        if (!bKnown)
        {
            strWhy = "unknown option " + name;
            return false;
        }
    }
    return BR_CheckOptions(options, strWhy);
}
} // namespace

int main(int argc, char** argv)
{
    if (TOOL_AsksForHelp(argc, argv))
        return TOOL_PrintUsage(USAGE);
    SCommandLine line;
    std::string strWhy;
    if (!ParseCommandLine(argc, argv, line, strWhy))
        return TOOL_WrongCommandLine("battle_run", strWhy.c_str(), USAGE);
    std::error_code ec;
    if (!line.strGameFolder.empty())
        std::filesystem::current_path(line.strGameFolder, ec);
    if (ec)
    {
        fprintf(stderr, "battle_run: cannot enter the game folder %s\n", line.strGameFolder.c_str());
        return 1;
    }
    PLAT_ClearPathCache();
    LOG_Open(LOG_FILE);
    LOG_SetThreshold(LOG_THRESHOLD);
    SBattleRunResult result;
    const bool bOk = BR_RunBattle(line.options, result, strWhy);
    LOG_Close();
    if (!bOk)
    {
        fprintf(stderr, "battle_run: %s (see %s)\n", strWhy.c_str(), LOG_FILE);
        return 1;
    }
    for (const auto& [nStep, hash] : result.hashes)
        printf("step %d hash %016" PRIx64 "\n", nStep, hash);
    fputs(BR_FormatResult(result).c_str(), stdout);
    return 0;
}
