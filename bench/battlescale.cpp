// How the battle step scales: computer armies against computer armies on a field map of the data
// tree, in battles of about 1000, 2000, 4000 and 8000 units (divisions of 80 units; armies beyond
// twelve divisions get reserve divisions that arrive at once), with the army tests' harness, which
// steps the game's own battle (CBattle::ProcessFrame: weather, orders, edition duties, sunset,
// altitudes and emotions with the AI passes). Each size runs in a process of its own, so that its peak memory is its
// own. Printed per size: the units, the steps per second (wall clock and the process's processor time), the ratio to
// real time (a step is 20 ms of battle), the processor time per unit and step, the peak memory and the allocations per
// step (operator new calls during the steps, counted by this program's own new). The last row (units marked c) is an
// assault of about 4000 units on a castle map.
//
//   bench_battlescale [--steps N] [--sizes 1000,4000,castle] the table (default 600 steps; castle or 4000c)
//                     [--warm N]                            N steps first, neither timed nor counted
//                     [--census FILE]                       every counted allocation's call stack
//                                                           to FILE.<size> (scripts/alloc-census.py
//                                                           names the callers)
//   bench_battlescale --record FILE [--steps N]             the hash after every step of the fixed
//   bench_battlescale --verify FILE                         battles, written or compared: a speed-up
//                                                           must leave every hash as it was
//
// The data tree is the one the build makes for the headless programs.
#include "army/ArmyBattle.h"

#include "foundation/FlagWords.h"
#include "support/BuiltTree.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Counted by the replaced operator new below; read before and after the steps.
size_t g_nAllocations = 0;

// The census: while it is on, every allocation's call stack is counted in a fixed table (no
// allocation of its own), so that the callers that still allocate can be named afterwards.
constexpr int CENSUS_DEPTH = 28;
constexpr size_t CENSUS_SLOTS = 1U << 14;
struct SCensusStack
{
    uint64_t nHash;
    uint64_t nCount;
    uint64_t nBytes;
    int nFrames;
    void* frames[CENSUS_DEPTH];
};
SCensusStack g_census[CENSUS_SLOTS];
bool g_bCensus = false;
bool g_bInCensus = false;

[[gnu::noinline]] void CountStack(size_t nAllocBytes)
{
    g_bInCensus = true;
    void* frames[CENSUS_DEPTH];
    const int nFrames = backtrace(frames, CENSUS_DEPTH);
    uint64_t nHash = 1469598103934665603ULL;
    for (int i = 0; i < nFrames; ++i)
        nHash = (nHash ^ reinterpret_cast<uintptr_t>(frames[i])) * 1099511628211ULL;
    nHash |= 1;
    for (size_t nSlot = nHash % CENSUS_SLOTS;; nSlot = (nSlot + 1) % CENSUS_SLOTS)
    {
        SCensusStack& entry = g_census[nSlot];
        if (entry.nHash == 0)
        {
            entry.nHash = nHash;
            entry.nFrames = nFrames;
            for (int i = 0; i < nFrames; ++i)
                entry.frames[i] = frames[i];
        }
        if (entry.nHash == nHash)
        {
            ++entry.nCount;
            entry.nBytes += nAllocBytes;
            break;
        }
    }
    g_bInCensus = false;
}
} // namespace

void* operator new(size_t nBytes)
{
    ++g_nAllocations;
    if (g_bCensus && !g_bInCensus)
        CountStack(nBytes);
    if (void* p = std::malloc(nBytes ? nBytes : 1))
        return p;
    throw std::bad_alloc();
}

// Not inlined, so that the compiler does not pair the heap's free with this new.
[[gnu::noinline]] void operator delete(void* p) noexcept
{
    std::free(p);
}

[[gnu::noinline]] void operator delete(void* p, size_t) noexcept
{
    std::free(p);
}

namespace
{
constexpr DWORD SEED = 2024;
constexpr int32_t DEFAULT_STEPS = 600;
constexpr int32_t DEFAULT_HASH_STEPS = 300;
// A step is this much battle time.
constexpr double STEP_SECONDS = 0.020;
constexpr int32_t TROOPS = 80;
constexpr const char* CASTLE_MAP = "bttl_data_TerrainData_Cirn_C10";

struct SSize
{
    int32_t nNominal;
    int32_t nArmies;
    int32_t nDivisions;
    int32_t nReserves;
    bool bCastle;
};
// 80 units a division: 2 x 6, 2 x 12, 2 x 25 and 4 x 25 divisions on the field map, and an
// assault on a castle map with 2 x 25 (named by --sizes castle; its nominal size marks it).
constexpr int32_t CASTLE_NOMINAL = 4001;
constexpr SSize SIZES[] = {{1000, 2, 6, 0, false},
                           {2000, 2, 12, 0, false},
                           {4000, 2, 12, 13, false},
                           {8000, 4, 12, 13, false},
                           {CASTLE_NOMINAL, 2, 12, 13, true}};

bool EnterDataTree()
{
    return TEST_EnterBuiltTree();
}

SArmyBattleSetup FieldSetup(const SSize& size)
{
    SArmyBattleSetup setup;
    setup.dwSeed = SEED;
    setup.nArmies = size.nArmies;
    setup.nDivisions = size.nDivisions;
    setup.nReserveDivisions = size.nReserves;
    setup.nTroops = TROOPS;
    return setup;
}

// A size as the table prints it or the options name it: "castle" and "4000c" are the castle assault.
int32_t ParseSize(const std::string& strSize)
{
    if (strSize == "castle" || (!strSize.empty() && strSize.back() == 'c'))
        return CASTLE_NOMINAL;
    return atoi(strSize.c_str());
}

// The castle assault of the recorded hashes, at the size of a field row.
SArmyBattleSetup CastleSetup(const SSize& size)
{
    SArmyBattleSetup setup = FieldSetup(size);
    setup.strMap = CASTLE_MAP;
    setup.bCastle = true;
    setup.nFormationID = 2;
    setup.nSide1FormationID = 8;
    return setup;
}

double ProcessSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Writes the census's stacks, most allocations first: a line of counts, then a line per frame
// with its object file and the address within it (for addr2line).
void WriteCensus(const std::string& strFile)
{
    static const SCensusStack* s_stacks[CENSUS_SLOTS];
    size_t nStacks = 0;
    for (const SCensusStack& entry : g_census)
        if (entry.nCount)
            s_stacks[nStacks++] = &entry;
    std::sort(s_stacks, s_stacks + nStacks,
              [](const SCensusStack* a, const SCensusStack* b) { return a->nCount > b->nCount; });
    FILE* pFile = fopen(strFile.c_str(), "w");
    if (!pFile)
        return;
    for (size_t nStack = 0; nStack < nStacks; ++nStack)
    {
        const SCensusStack* pStack = s_stacks[nStack];
        fprintf(pFile, "stack %" PRIu64 " %" PRIu64 "\n", pStack->nCount, pStack->nBytes);
        for (int i = 0; i < pStack->nFrames; ++i)
        {
            Dl_info info{};
            if (dladdr(pStack->frames[i], &info) && info.dli_fname)
                fprintf(
                    pFile, "  %s 0x%zx\n", info.dli_fname,
                    static_cast<size_t>(static_cast<char*>(pStack->frames[i]) - static_cast<char*>(info.dli_fbase)) -
                        1);
        }
    }
    fclose(pFile);
}

// One size, in this process: builds the battle, runs the warm-up steps untimed and then the
// counted steps, prints one row.
int RunSize(int32_t nNominal, int32_t nWarm, int32_t nSteps, const std::string& strCensus)
{
    const SSize* pSize = nullptr;
    for (const SSize& size : SIZES)
        if (size.nNominal == nNominal)
            pSize = &size;
    if (!pSize || !EnterDataTree())
        return 1;
    g_dwEditionFlags = GAME_EDITION_FLAGS;
    CArmyBattle battle(pSize->bCastle ? CastleSetup(*pSize) : FieldSetup(*pSize));
    if (!battle.IsReady())
    {
        fprintf(stderr, "battlescale: the battle of %d units could not be set up\n", nNominal);
        return 1;
    }
    for (int32_t i = 0; i < nWarm; ++i)
        battle.Step();
    const size_t nUnits = battle.GetUnits().GetCount();
    if (!strCensus.empty())
    {
        void* frames[4];
        backtrace(frames, 4); // loads the unwinder before the count
    }
    const auto wallStart = std::chrono::steady_clock::now();
    const double dCpuStart = ProcessSeconds();
    const size_t nAllocationsStart = g_nAllocations;
    g_bCensus = !strCensus.empty();
    for (int32_t i = 0; i < nSteps; ++i)
        battle.Step();
    g_bCensus = false;
    const double dCpu = ProcessSeconds() - dCpuStart;
    const size_t nAllocations = g_nAllocations - nAllocationsStart;
    const double dWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double dCpuRate = nSteps / dCpu;
    printf("%6zu%c %5d %9.1f %9.1f %8.1fx %12.3f %8.1f %10.1f\n", nUnits, pSize->bCastle ? 'c' : ' ', nSteps,
           nSteps / dWall, dCpuRate, dCpuRate * STEP_SECONDS,
           1e6 * dCpu / (static_cast<double>(nSteps) * static_cast<double>(nUnits)), PeakMegabytes(),
           static_cast<double>(nAllocations) / nSteps);
    fflush(stdout);
    if (!strCensus.empty())
        WriteCensus(strCensus + "." + std::to_string(nNominal));
    return 0;
}

// Runs this program again for one size and waits for it.
bool RunChild(const char* pProgram, int32_t nNominal, int32_t nWarm, int32_t nSteps, const std::string& strCensus)
{
    const std::string strSize = std::to_string(nNominal);
    const std::string strWarm = std::to_string(nWarm);
    const std::string strSteps = std::to_string(nSteps);
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0)
    {
        execl(pProgram, pProgram, "--one", strSize.c_str(), "--warm", strWarm.c_str(), "--steps", strSteps.c_str(),
              "--census", strCensus.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int nStatus = 0;
    waitpid(pid, &nStatus, 0);
    return WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0;
}

// The fixed battles whose hashes a speed-up must keep: the 4000-unit field battle, a castle assault
// and four armies of twelve divisions.
std::vector<std::pair<std::string, SArmyBattleSetup>> HashBattles()
{
    std::vector<std::pair<std::string, SArmyBattleSetup>> battles;
    battles.emplace_back("field4000", FieldSetup(SIZES[2]));
    SArmyBattleSetup castle;
    castle.dwSeed = SEED;
    castle.strMap = CASTLE_MAP;
    castle.bCastle = true;
    castle.nFormationID = 2;
    castle.nSide1FormationID = 8;
    castle.nDivisions = 8;
    castle.nTroops = 40;
    battles.emplace_back("castle", castle);
    SArmyBattleSetup four = FieldSetup(SIZES[1]);
    four.nArmies = 4;
    four.nTroops = 30;
    four.dwSeed = SEED + 1;
    four.nSideDistance = 2000;
    battles.emplace_back("four", four);
    return battles;
}

std::string HashLines(int32_t nSteps)
{
    g_dwEditionFlags = GAME_EDITION_FLAGS;
    std::ostringstream out;
    for (const auto& [strName, setup] : HashBattles())
    {
        CArmyBattle battle(setup);
        if (!battle.IsReady())
        {
            fprintf(stderr, "battlescale: the battle %s could not be set up\n", strName.c_str());
            return {};
        }
        std::vector<uint64_t> hashes;
        battle.Run(nSteps, &hashes);
        for (size_t i = 0; i < hashes.size(); ++i)
        {
            char line[96];
            snprintf(line, sizeof line, "%s %zu %016" PRIx64 "\n", strName.c_str(), i + 1, hashes[i]);
            out << line;
        }
    }
    return out.str();
}

// The first line that differs, or -1.
int32_t FirstDifference(const std::string& a, const std::string& b)
{
    std::istringstream sa(a), sb(b);
    std::string la, lb;
    for (int32_t nLine = 1;; ++nLine)
    {
        const bool bA = static_cast<bool>(std::getline(sa, la));
        const bool bB = static_cast<bool>(std::getline(sb, lb));
        if (!bA && !bB)
            return -1;
        if (bA != bB || la != lb)
        {
            fprintf(stderr, "line %d: expected '%s', got '%s'\n", nLine, bA ? la.c_str() : "", bB ? lb.c_str() : "");
            return nLine;
        }
    }
}

int RecordOrVerify(const std::string& strFile, bool bRecord, int32_t nSteps)
{
    const auto path = std::filesystem::absolute(strFile);
    std::string strExpected;
    if (!bRecord)
    {
        std::ifstream in(path);
        if (!in)
        {
            fprintf(stderr, "battlescale: %s cannot be read\n", path.c_str());
            return 1;
        }
        std::stringstream buffer;
        buffer << in.rdbuf();
        strExpected = buffer.str();
        nSteps = 0;
        std::istringstream lines(strExpected);
        std::string strName;
        int32_t nStep = 0;
        std::string strHash;
        while (lines >> strName >> nStep >> strHash)
            nSteps = std::max(nSteps, nStep);
    }
    if (!EnterDataTree())
        return 1;
    const std::string strHashes = HashLines(nSteps);
    if (strHashes.empty())
        return 1;
    if (bRecord)
    {
        std::ofstream(path) << strHashes;
        printf("%s: hashes of %d steps written\n", path.c_str(), nSteps);
        return 0;
    }
    if (FirstDifference(strExpected, strHashes) != -1)
    {
        printf("hashes DIFFER\n");
        return 1;
    }
    printf("every hash as recorded\n");
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    int32_t nSteps = -1;
    int32_t nWarm = 0;
    int32_t nOne = 0;
    std::string strRecord, strVerify, strCensus;
    std::vector<int32_t> sizes;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string strArg = argv[i];
        const char* pValue = argv[i + 1];
        if (strArg == "--steps")
            nSteps = std::max(1, atoi(pValue));
        else if (strArg == "--warm")
            nWarm = std::max(0, atoi(pValue));
        else if (strArg == "--census")
            strCensus = *pValue ? std::filesystem::absolute(pValue).string() : std::string();
        else if (strArg == "--one")
            nOne = ParseSize(pValue);
        else if (strArg == "--record")
            strRecord = pValue;
        else if (strArg == "--verify")
            strVerify = pValue;
        else if (strArg == "--sizes")
        {
            std::stringstream list(pValue);
            std::string strSize;
            while (std::getline(list, strSize, ','))
                sizes.push_back(ParseSize(strSize));
        }
        else
        {
            fprintf(stderr, "battlescale: unknown option %s\n", strArg.c_str());
            return 2;
        }
    }
    if (nOne > 0)
        return RunSize(nOne, nWarm, nSteps > 0 ? nSteps : DEFAULT_STEPS, strCensus);
    if (!strRecord.empty() || !strVerify.empty())
        return RecordOrVerify(strRecord.empty() ? strVerify : strRecord, !strRecord.empty(),
                              nSteps > 0 ? nSteps : DEFAULT_HASH_STEPS);
    if (sizes.empty())
        for (const SSize& size : SIZES)
            sizes.push_back(size.nNominal);
    if (!EnterDataTree())
        return 1;
    printf("%7s %5s %9s %9s %9s %12s %8s %10s\n", "units", "steps", "steps/s", "cpu st/s", "x real", "us/unit-step",
           "peak MB", "allocs/st");
    fflush(stdout);
    bool bOk = true;
    for (int32_t nSize : sizes)
        bOk = RunChild("/proc/self/exe", nSize, nWarm, nSteps > 0 ? nSteps : DEFAULT_STEPS, strCensus) && bOk;
    return bOk ? 0 : 1;
}
