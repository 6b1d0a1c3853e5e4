// campaign_sim <campaign list> [--campaign id] [--months n] [--seed s] [--edition code]
//              [--no-move-costs] [--save file] [--saved] [--threads 2] [--quiet]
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
// the seed value it was saved with.
#include "CampaignSim.h"

#include "campaign/CampaignData.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <chrono>
#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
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

bool ParseOptions(int argc, char** argv, SOptions& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const bool bHasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--campaign") == 0 && bHasValue)
            options.nCampaignID = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--months") == 0 && bHasValue)
            options.nMonths = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--seed") == 0 && bHasValue)
            options.nSeed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (std::strcmp(argv[i], "--edition") == 0 && bHasValue)
        {
            if (!EditionFlags(argv[++i], options.dwEditionFlags))
                return false;
        }
        else if (std::strcmp(argv[i], "--save") == 0 && bHasValue)
            options.pSave = argv[++i];
        else if (std::strcmp(argv[i], "--threads") == 0 && bHasValue)
            options.nThreads = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--move-costs") == 0)
            options.bMoveCosts = true;
        else if (std::strcmp(argv[i], "--no-move-costs") == 0)
            options.bMoveCosts = false;
        else if (std::strcmp(argv[i], "--saved") == 0)
            options.bSaved = true;
        else if (std::strcmp(argv[i], "--quiet") == 0)
            options.bQuiet = true;
        else if (!options.pList && argv[i][0] != '-')
            options.pList = argv[i];
        else
            return false;
    }
    return options.pList && options.nMonths >= 0 && (options.nThreads == 1 || options.nThreads == 2);
}

// One simulation to its end: its hash, 0 when it did not load or save.
uint64_t Simulate(const std::string& bytes, const SOptions& options, bool bPrint)
{
    CCampaignSim sim;
    if (!sim.Load(bytes, options.nCampaignID, options.nSeed, options.dwEditionFlags, options.bMoveCosts))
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
    SOptions options;
    if (!ParseOptions(argc, argv, options))
    {
        std::fprintf(stderr, "usage: campaign_sim <campaign list> [--campaign id] [--months n] [--seed s] "
                             "[--edition code] [--no-move-costs] [--save file] "
                             "[--saved] [--threads 2] [--quiet]\n");
        return 2;
    }
    std::ifstream in(options.pList, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty())
    {
        std::fprintf(stderr, "cannot read %s\n", options.pList);
        return 1;
    }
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
