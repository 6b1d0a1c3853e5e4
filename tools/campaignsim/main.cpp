// campaign_sim <campaign list> [--campaign id] [--months n] [--seed s] [--edition code]
//              [--no-move-costs] [--save file] [--saved] [--threads 1|2] [--quiet]
//              [--player nation] [--difficulty 1|2|3]
// Runs a campaign of a campaign list (the start list or a saved game) headless for n months (600:
// fifty years) with every nation computer-controlled, prints a summary at the end of each year and
// the hash of the campaign's state at the end; --save writes the campaign as a campaign list that
// campaign_sim and the game read again (with --months 0 it prints the same hash). --threads 2 runs
// the same simulation twice side by side and exits with 1 when the two hashes differ. --edition
// (Cirn, Bexa, Dolv, Yarv or Jusk) picks the edition whose rules run; the game's own by default (in
// Cirn nobody dies of old age). The campaign builds its map structures as the world map does, from
// the data tree in the working folder (run it from the game folder): the grids, the highway graphs
// and the move-cost tables, which the tree ships; missing or damaged map data stops it.
// --no-move-costs leaves the tables out, and then every castle stands at move time 0 from every
// other. Each month is the campaign's whole month, its rebellion check included. A
// campaign of the start list is prepared for a new game first, as the world map begins a campaign,
// and --seed becomes its seed value; --saved reads a saved game, which goes on where it stopped with
// the seed value it was saved with. --player makes a nation of a new campaign the player's, as the
// briefing does, with the --difficulty chosen (normal by default): a player who only ends his
// turns; the run tells at its end whether his nation stands and in which month it fell.
#include "CampaignSim.h"

#include "campaign/CampaignData.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include "ToolArguments.h"

#include <chrono>
#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace
{
struct SOptions
{
    const char* pList = nullptr;
    int32_t nCampaignID = -1;
    int32_t nMonths = 600;
    uint32_t nSeed = 2026;
    const char* pSave = nullptr;
    int32_t nThreads = 1;
    bool bQuiet = false;
    bool bMoveCosts = true;
    bool bSaved = false;
    // A player's nation that only ends its turns, and the campaign's difficulty (0: none chosen).
    int32_t nPlayerNationID = -1;
    int32_t nDifficulty = 0;
    DWORD dwEditionFlags = GAME_EDITION_FLAGS;
};

// The game's flag word with the edition's bit in place of the game's edition bits.
bool EditionFlags(const char* pCode, DWORD& dwFlags)
{
    for (int32_t n = 0; n < NUM_EDITIONS; ++n)
    {
        const auto edition = static_cast<EEdition>(n);
        const char* pName = edition == EDITION_JUSK ? "Jusk" : EDITION_GetCode(edition);
        if (std::strcmp(pCode, pName) == 0)
        {
            dwFlags = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_GetFlag(edition);
            return true;
        }
    }
    return false;
}

constexpr const char* USAGE = "campaign_sim <campaign list> [--campaign id] [--months n] [--seed s] [--edition code] "
                              "[--no-move-costs] [--save file] [--saved] [--threads 1|2] [--quiet] [--player nation] "
                              "[--difficulty 1|2|3]";

// A numeric option's value: the whole word a number in the option's range.
bool TakeNumber(const char* pName, const char* pValue, long long nLow, long long nHigh, long long& nValue,
                std::string& why)
{
    if (TOOL_ParseWholeNumber(pValue, nLow, nHigh, nValue))
        return true;
    why = std::string("bad value \"") + pValue + "\" for " + pName + " (a whole number from " + std::to_string(nLow) +
          " to " + std::to_string(nHigh) + ")";
    return false;
}

// False, with the reason, for an unknown option, an option without its value, a value that is not
// the option's, or no campaign list.
bool ParseOptions(int argc, char** argv, SOptions& options, std::string& why)
{
    constexpr long long MAX_MONTHS = 120000; // ten thousand years
    for (int i = 1; i < argc; ++i)
    {
        const std::string name = argv[i];
        const bool bTakesValue = name == "--campaign" || name == "--months" || name == "--seed" ||
                                 name == "--edition" || name == "--save" || name == "--threads" || name == "--player" ||
                                 name == "--difficulty";
        if (bTakesValue && i + 1 >= argc)
        {
            why = name + " needs a value";
            return false;
        }
        long long n = 0;
        if (name == "--campaign")
        {
            if (!TakeNumber(argv[i], argv[i + 1], -1, INT32_MAX, n, why))
                return false;
            options.nCampaignID = static_cast<int32_t>(n);
        }
        else if (name == "--months")
        {
            if (!TakeNumber(argv[i], argv[i + 1], 0, MAX_MONTHS, n, why))
                return false;
            options.nMonths = static_cast<int32_t>(n);
        }
        else if (name == "--seed")
        {
            if (!TakeNumber(argv[i], argv[i + 1], 0, UINT32_MAX, n, why))
                return false;
            options.nSeed = static_cast<uint32_t>(n);
        }
        else if (name == "--threads")
        {
            if (!TakeNumber(argv[i], argv[i + 1], 1, 2, n, why))
                return false;
            options.nThreads = static_cast<int32_t>(n);
        }
        else if (name == "--player")
        {
            if (!TakeNumber(argv[i], argv[i + 1], 0, INT32_MAX, n, why))
                return false;
            options.nPlayerNationID = static_cast<int32_t>(n);
        }
        else if (name == "--difficulty")
        {
            if (!TakeNumber(argv[i], argv[i + 1], 1, 3, n, why))
                return false;
            options.nDifficulty = static_cast<int32_t>(n);
        }
        else if (name == "--edition")
        {
            if (!EditionFlags(argv[i + 1], options.dwEditionFlags))
            {
                why = std::string("no edition ") + argv[i + 1] + " (Cirn, Bexa, Dolv, Yarv or Jusk)";
                return false;
            }
        }
        else if (name == "--save")
        {
            if (!*argv[i + 1])
            {
                why = "--save needs a file name";
                return false;
            }
            options.pSave = argv[i + 1];
        }
        else if (name == "--move-costs")
            options.bMoveCosts = true;
        else if (name == "--no-move-costs")
            options.bMoveCosts = false;
        else if (name == "--saved")
            options.bSaved = true;
        else if (name == "--quiet")
            options.bQuiet = true;
        else if (!options.pList && !name.empty() && name[0] != '-')
            options.pList = argv[i];
        else
        {
            why = options.pList && !name.empty() && name[0] != '-' ? "one campaign list only: " + name
                                                                   : "unknown option \"" + name + "\"";
            return false;
        }
        i += bTakesValue ? 1 : 0;
    }
    if (!options.pList)
        why = "no campaign list";
    return options.pList != nullptr;
}

// The list's bytes; false, with a line, when it is not a file that reads.
bool ReadList(const char* pPath, std::string& bytes)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pPath, ec))
    {
        std::fprintf(stderr, "campaign_sim: %s is not a file\n", pPath);
        return false;
    }
    std::ifstream in(pPath, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        bytes.clear();
    if (bytes.empty())
        std::fprintf(stderr, "campaign_sim: cannot read %s\n", pPath);
    return !bytes.empty();
}

// One simulation to its end: its hash, 0 when it did not load or save.
uint64_t Simulate(const std::string& bytes, const SOptions& options, bool bPrint)
{
    CCampaignSim sim;
    if (!sim.Load(bytes, options.nCampaignID, options.nSeed, options.dwEditionFlags, options.bMoveCosts))
        return 0;
    if (!options.bSaved && (options.nPlayerNationID != -1 || options.nDifficulty != 0) &&
        !sim.MakePlayers(options.nPlayerNationID, options.nDifficulty == 0 ? 2 : options.nDifficulty))
        return 0;
    if (!options.bSaved)
        sim.StartNewGame();
    const auto start = std::chrono::steady_clock::now();
    for (int32_t nMonth = 1; nMonth <= options.nMonths; ++nMonth)
    {
        sim.RunMonth();
        if (bPrint && !options.bQuiet && nMonth % 12 == 0)
            sim.PrintSummary(stdout);
    }
    if (bPrint && options.nPlayerNationID != -1)
        sim.PrintPlayersNation(stdout);
    const double dMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (bPrint && options.nMonths > 0)
        std::printf("%d months in %.0f ms (%.2f ms a month)\n", options.nMonths, dMs, dMs / options.nMonths);
    if (bPrint && options.pSave && !sim.Save(options.pSave))
    {
        std::fprintf(stderr, "the campaign could not be saved to %s\n", options.pSave);
        return 0;
    }
    return sim.Hash();
}
} // namespace

int main(int argc, char** argv)
{
    if (TOOL_AsksForHelp(argc, argv))
        return TOOL_PrintUsage(USAGE);
    SOptions options;
    std::string why;
    if (!ParseOptions(argc, argv, options, why))
        return TOOL_WrongCommandLine("campaign_sim", why.c_str(), USAGE);
    std::string bytes;
    if (!ReadList(options.pList, bytes))
        return 1;
    uint64_t nHash = 0;
    uint64_t nOther = 0;
    if (options.nThreads == 2)
    {
        std::thread other([&] { nOther = Simulate(bytes, options, false); });
        nHash = Simulate(bytes, options, true);
        other.join();
    }
    else
        nHash = Simulate(bytes, options, true);
    if (nHash == 0)
        return 1;
    std::printf("hash %016" PRIx64 "\n", nHash);
    if (options.nThreads == 2 && nOther != nHash)
    {
        std::printf("the second thread's hash %016" PRIx64 " differs\n", nOther);
        return 1;
    }
    return 0;
}
