// Unit routes on the data tree's largest battle map, made from data/battlemaps/maps.txt by the
// data-tree builder's generator and loaded through the map reader and the node-database readers as
// the battlefield loads it. Routes between random passable points, with the node databases (as the
// map ships) and without them (the graph search with temporary nodes). Counter: routes per second.
#include "BattleMapGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
// A xorshift generator, so one seed gives the same sequence on every platform. The state must
// start non-zero: shifts and exclusive-ors of zero yield only zero.
class CBenchRandom
{
public:
    explicit CBenchRandom(uint32_t nSeed) : m_nState(nSeed) {}
    // Advances the state, then reduces it to 0 to n - 1; n must be positive. The remainder is
    // taken unsigned, so a state with the top bit set stays non-negative: 2147483653 with n = 10
    // gives 3.
    int32_t Below(int32_t n)
    {
        m_nState ^= m_nState << 13;
        m_nState ^= m_nState >> 17;
        m_nState ^= m_nState << 5;
        return static_cast<int32_t>(m_nState % static_cast<uint32_t>(n));
    }

private:
    uint32_t m_nState;
};

template <class TWrite> std::vector<BYTE> Bytes(TWrite write)
{
    CFileStream out;
    out.OpenMemoryForWrite();
    write(out);
    return out.GetMemory();
}

// The stream reads from the caller's buffer only during this call; the result is whatever the
// reader returns.
template <class TRead> bool ReadBytes(const std::vector<BYTE>& bytes, TRead read)
{
    CFileStream in;
    in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    return read(in);
}

// Two copies of one map that differ only in their node databases. When the map can't be made, both
// pointers stay null and nCells stays 0, which RunRoutes tests.
struct SLoadedMap
{
    std::unique_ptr<CBattlefieldInfo> pWithTables;
    std::unique_ptr<CBattlefieldInfo> pWithout;
    std::string name;
    int32_t nCells = 0;
    int32_t nNodes = 0;
};

// The largest map of the source, written and read back as the game would load it.
const SLoadedMap& LargestMap()
{
    // Made on the first call and kept, because the library may call a benchmark function several
    // times while it settles the iteration count, and both benchmarks share the result.
    static const SLoadedMap map = []
    {
        SLoadedMap loaded;
        std::vector<SBattleMapSource> sources;
        std::string why;
        if (!DT_ReadBattleMapSources(GAME_DATA_DIR "/battlemaps/maps.txt", sources, why) || sources.empty())
        {
            fprintf(stderr, "battle maps: %s\n", why.c_str());
            return loaded;
        }
        // The emptiness check above makes this dereference valid; among maps of equal size the
        // first one wins.
        const SBattleMapSource& source =
            *std::max_element(sources.begin(), sources.end(),
                              [](const SBattleMapSource& a, const SBattleMapSource& b) { return a.nSize < b.nSize; });
        CBattlefieldInfo made;
        DT_GenerateBattleMap(source, made);
        const CBattlePathController& controller = made.m_PathController;
        const std::vector<BYTE> ted = Bytes([&](CFileStream& out) { made.Write(out); });
        const std::vector<BYTE> tlf = Bytes([&](CFileStream& out) { controller.WriteLineIsFreeDB(out, true); });
        const std::vector<BYTE> tnv = Bytes([&](CFileStream& out) { controller.WriteVicinityDB(out, true); });
        const std::vector<BYTE> tnf = Bytes([&](CFileStream& out) { controller.WriteNodeFindingDB(out, true); });
        loaded.pWithTables = std::make_unique<CBattlefieldInfo>();
        loaded.pWithout = std::make_unique<CBattlefieldInfo>();
        CBattlePathController& tables = loaded.pWithTables->m_PathController;
        ReadBytes(ted, [&](CFileStream& in) { return loaded.pWithTables->Read(in); });
        ReadBytes(tnf, [&](CFileStream& in) { return tables.ReadNodeFindingDB(in, true); });
        ReadBytes(tlf, [&](CFileStream& in) { return tables.ReadLineIsFreeDB(in, true); });
        ReadBytes(tnv, [&](CFileStream& in) { return tables.ReadVicinityDB(in, true); });
        // The same map bytes, but none of the three databases, so its controller has to search
        // without them.
        ReadBytes(ted, [&](CFileStream& in) { return loaded.pWithout->Read(in); });
        loaded.name = source.suffix;
        loaded.nCells = source.nSize;
        loaded.nNodes = tables.GetGraph().GetVertexCount();
        return loaded;
    }();
    return map;
}

// Pairs of passable world points, the same for every run.
std::vector<std::pair<CPoint2i, CPoint2i>> RoutePairs(const CBattlePathController& controller, int32_t nCount)
{
    CBenchRandom random(2024);
    const int32_t nCells = controller.GetGridSize().cx;
    // Draws cells until one is passable, so the map needs at least one passable cell.
    auto passablePoint = [&]
    {
        for (;;)
        {
            const CPoint2i cell(random.Below(nCells), random.Below(nCells));
            if (controller.IsPassable(cell))
                return controller.CellToWorld(cell);
        }
    };
    std::vector<std::pair<CPoint2i, CPoint2i>> pairs;
    for (int32_t i = 0; i < nCount; ++i)
        pairs.emplace_back(passablePoint(), passablePoint());
    return pairs;
}

void RunRoutes(benchmark::State& state, CBattlefieldInfo* pInfo)
{
    const SLoadedMap& map = LargestMap();
    if (!pInfo || map.nCells == 0)
    {
        state.SkipWithError("the largest map could not be made");
        return;
    }
    CBattlePathController& controller = pInfo->m_PathController;
    // Chosen before the timed loop, from a fixed seed, so that both benchmarks ask for comparable
    // routes and the drawing of points costs them nothing.
    const auto pairs = RoutePairs(controller, 256);
    size_t i = 0;
    int64_t nPoints = 0;
    for (auto _ : state)
    {
        // A new list for each route, so its allocation and release count in the time.
        CPt2iList route;
        controller.GetUnitPath(pairs[i].first, pairs[i].second, true, &route, 4);
        nPoints += route.GetCount();
        benchmark::DoNotOptimize(route);
        // Goes round the pairs: 1000 iterations cover all 256 three times and then the first 232
        // again.
        i = (i + 1) % pairs.size();
    }
    state.counters["routes/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // A plain average, not a rate: 2048 points over 512 routes give 4. The lower bound of 1 keeps
    // the divisor from being zero.
    state.counters["points/route"] = static_cast<double>(nPoints) / std::max<int64_t>(1, state.iterations());
    state.SetLabel(map.name + ": " + std::to_string(map.nCells) + " x " + std::to_string(map.nCells) + " cells, " +
                   std::to_string(map.nNodes) + " nodes");
}

void BM_BattleRoutesWithNodeDatabases(benchmark::State& state)
{
    RunRoutes(state, LargestMap().pWithTables.get());
}

void BM_BattleRoutesGraphOnly(benchmark::State& state)
{
    RunRoutes(state, LargestMap().pWithout.get());
}
} // namespace

BENCHMARK(BM_BattleRoutesWithNodeDatabases);
BENCHMARK(BM_BattleRoutesGraphOnly);
