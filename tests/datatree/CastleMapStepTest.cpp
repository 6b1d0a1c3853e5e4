// A castle map of the data tree loads with its structures (walls, gates with their roofs, towers,
// the keep) from the terrain-object database, and the battlefield's step duties run on it
// for 1000 steps: two runs with the same seed end in the same terrain and weather state.
#include "SharedTreeTest.h"
#include "TerrainObjectBuilder.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/TerrainRectDB.h"
#include "foundation/BattleGlobals.h"
#include "foundation/RandStream.h"
#include "platform/PathResolver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace
{
// Loads a castle map, gives it changing weather and a burning gate, drives it step by step and
// folds the outcome into one 64-bit hash. The test does this twice and compares the hashes, with
// the structure counts and the gate's damage as proof that something really happened. The battle
// globals, the frame number and the two random streams outlive a run, so RunCastle resets the
// globals and seeds the streams before it creates the field. A separate test checks the
// terrain-object database without loading a map.
class CastleMapStepTest : public CSharedTreeTest
{
};

// Each value is XORed in and the result multiplied, so the order of the calls counts as much as
// the values. The arithmetic is unsigned and wraps on overflow.
struct SHash
{
    uint64_t h = 1469598103934665603ull;
    void Mix(int64_t v)
    {
        h ^= static_cast<uint64_t>(v);
        h *= 1099511628211ull;
    }
    // The float's bits are hashed, not its rounded value: 1.0f goes in as 1065353216, and a
    // difference in the last bit shows. Callers cast other number types to int64_t, because an
    // int32_t or a double would fit both overloads equally well and not compile.
    void Mix(float f)
    {
        int32_t n = 0;
        std::memcpy(&n, &f, sizeof(n));
        Mix(static_cast<int64_t>(n));
    }
};

uint64_t TerrainAndWeatherHash(const CBattlefield& field)
{
    SHash hash;
    for (const CBattlefieldTerrain* pObject : field.GetTerrainObjects())
    {
        const auto* p = dynamic_cast<const CTerrain*>(pObject);
        if (!p)
            continue;
        // The casts give the braced list one element type, without which the loop would not
        // compile.
        for (int64_t v : {static_cast<int64_t>(p->m_nStateIndex), static_cast<int64_t>(p->m_nState),
                          static_cast<int64_t>(p->m_nFrame), static_cast<int64_t>(p->m_nHitPoints),
                          static_cast<int64_t>(p->GetFireLevel()), static_cast<int64_t>(p->m_bBurning),
                          static_cast<int64_t>(p->m_nKnockedOutSteps), static_cast<int64_t>(p->m_dwTypeFlags),
                          static_cast<int64_t>(p->GetPosition().x), static_cast<int64_t>(p->GetPosition().y)})
            hash.Mix(v);
        hash.Mix(p->m_fTilt);
        hash.Mix(p->m_fHeading);
        hash.Mix(p->m_fRoll);
    }
    const CWeatherParams& weather = field.GetWeather();
    for (int32_t i = 0; i < CWeatherParams::PRECIP_OBJECTS; ++i)
        if (const CPrecipObj* p = weather.GetPrecipObj(i))
        {
            hash.Mix(static_cast<int64_t>(p->m_ptPosition.x));
            hash.Mix(static_cast<int64_t>(p->m_ptPosition.y));
            hash.Mix(static_cast<int64_t>(p->m_nHeight));
        }
    for (int32_t i = 0; i < CWeatherParams::FOG_OBJECTS; ++i)
        if (const CFogObj* p = weather.GetFogObj(i))
        {
            hash.Mix(static_cast<int64_t>(p->m_ptPosition.x));
            hash.Mix(static_cast<int64_t>(p->m_bActive));
        }
    for (const CWeatherFadeObj* p : weather.GetActiveEffects())
    {
        hash.Mix(static_cast<int64_t>(p->m_nType));
        hash.Mix(static_cast<int64_t>(p->m_ptPosition.x));
        // The size is cut to whole millionths, so 0.5 goes in as 500000 and smaller differences
        // are mostly dropped.
        hash.Mix(static_cast<int64_t>(p->m_dSize * 1e6));
    }
    hash.Mix(static_cast<int64_t>(weather.GetWindVector().x));
    hash.Mix(static_cast<int64_t>(weather.GetWindVector().y));
    // With the stream states included, one random draw more or less changes the hash even when
    // every object ends up the same.
    hash.Mix(static_cast<int64_t>(MATH_GetRandomStream(0).GetState()));
    hash.Mix(static_cast<int64_t>(MATH_GetRandomStream(1).GetState()));
    return hash.h;
}

// A run that stops early, because the map did not load or has no gate, leaves the hash at 0.
struct SRun
{
    uint64_t nHash = 0;
    int32_t nWalls = 0;
    int32_t nGates = 0;
    int32_t nRoofs = 0;
    int32_t nTowers = 0;
    int32_t nKeeps = 0;
    int32_t nGateHitPointsLost = 0;
};

std::unique_ptr<CWeatherState> State(int32_t nStep, float fPrecipitation, float fFog, CPoint2i wind)
{
    auto p = std::make_unique<CWeatherState>();
    p->m_nStep = nStep;
    p->m_fPrecipitation = fPrecipitation;
    p->m_fFogAmount = fFog;
    p->m_ptWind = wind;
    return p;
}

SRun RunCastle(const std::string& name)
{
    SRun run;
    // Reset and seeding come before the field exists, so that draws made while it loads repeat as
    // well.
    BATTLE_ResetGlobals();
    MATH_SeedRandomStream(0, 4242);
    MATH_SeedRandomStream(1, 4242);
    auto pField = std::make_unique<CBattlefield>();
    if (!pField->Init(name.c_str()))
        return run;
    pField->FinalizeTerrain();
    CWeatherParams& weather = pField->GetWeather();
    // The temporary state lives only until this call ends. The two later states are handed over
    // for good.
    weather.Init(1, *State(0, 0.2f, 0.3f, CPoint2i(12, -6)), pField->GetWorldRect(), 1);
    // Steps 400 and 800 both lie inside the 1000 steps, so the run passes through each change of
    // weather.
    weather.InsertUpcomingState(State(400, 0.7f, 0.6f, CPoint2i(-30, 20)));
    weather.InsertUpcomingState(State(800, 0.0f, 0.1f, CPoint2i(4, 4)));
    CTerrain* pFirstGate = nullptr;
    for (const CBattlefieldTerrain* pObject : pField->GetTerrainObjects())
    {
        // The list hands out const pointers, but the gate picked from it is set on fire below.
        auto* p = const_cast<CTerrain*>(dynamic_cast<const CTerrain*>(pObject));
        run.nWalls += p->IsWall() ? 1 : 0;
        run.nGates += (p->m_dwTypeFlags & TERRAIN_MASK_GATES) ? 1 : 0;
        run.nRoofs += p->IsGateRoof() ? 1 : 0;
        run.nTowers += (p->m_dwTypeFlags & TERRAIN_TOWER) ? 1 : 0;
        run.nKeeps += p->IsKeep() ? 1 : 0;
        if (!pFirstGate && (p->m_dwTypeFlags & TERRAIN_MASK_GATES))
            pFirstGate = p;
    }
    if (!pFirstGate)
        return run;
    // The first gate is set alight; its fire feeds an effect beside it.
    const int32_t nGateStart = pFirstGate->m_nHitPoints;
    pFirstGate->m_nFireLevel = 6000;
    pFirstGate->SetBurning(true);
    weather.SpawnFire(1, pFirstGate->GetPosition(), 1.0, 0.05, 0, 0, 1.0, 1.0, 0.2, nullptr, WEATHER_KIND_FIRE);
    const float fall[3] = {1.0f, 8.0f, -1.0f};
    CWeatherFadeObj* pFalling = weather.SpawnFire(2, pFirstGate->GetPosition(), 1.0, 0.95, 0, 0, 0.99, 1.0, 0.2, fall,
                                                  WEATHER_KIND_FALLING_FIRE);
    // The pointer is used only before the loop, since DeleteFinishedEffects may remove the effect
    // during any step.
    pFalling->m_dHeight = 400.0;
    for (int32_t nStep = 0; nStep < 1000; ++nStep)
    {
        // This loop stands in for the battle's own, so it has to move the global frame number
        // itself, from 0 to 999.
        g_nFrame = nStep;
        weather.Update(false);
        pField->RunEditionDuties();
        pField->UpdateTerrainObjects();
        pField->UpdateUnitCloseToEnemiesFlags();
        // Finished effects go last, after the step's other duties have run.
        weather.DeleteFinishedEffects();
    }
    run.nGateHitPointsLost = nGateStart - pFirstGate->m_nHitPoints;
    run.nHash = TerrainAndWeatherHash(*pField);
    return run;
}
} // namespace

TEST_F(CastleMapStepTest, ACastleMapRunsItsStepDutiesTheSameTwice)
{
    ASSERT_TRUE(s_bBuilt);
    const std::string name = std::string(DT_BATTLE_MAP_PREFIX) + "C1";
    const SRun first = RunCastle(name);
    const SRun second = RunCastle(name);
    EXPECT_GT(first.nWalls, 100);
    // Two gates, each of two leaves under one roof.
    EXPECT_EQ(first.nGates, 4);
    EXPECT_EQ(first.nRoofs, 2);
    EXPECT_EQ(first.nTowers, 8);
    EXPECT_EQ(first.nKeeps, 1);
    EXPECT_GT(first.nGateHitPointsLost, 0) << "the burning gate lost strength";
    // Two runs that both stopped early would have equal hashes of 0, so equality alone proves
    // nothing.
    EXPECT_NE(first.nHash, 0u);
    EXPECT_EQ(first.nHash, second.nHash);
    // Leaves no battle state behind for tests that run later in the same process.
    BATTLE_ResetGlobals();
}

TEST(TerrainObjectDatabase, HoldsEveryStructureKindWithItsStates)
{
    auto pDatabase = std::make_unique<CTerrainRectDB>();
    const int32_t nCount = DT_MakeTerrainObjectDB(*pDatabase);
    // Types are numbered from 0, so the count is one more than the highest. A type added after the
    // last flag breaks this check.
    EXPECT_EQ(nCount, DT_TYPE_LAST_FLAG + 1);
    for (int32_t nType = DT_TYPE_WALL_NORTH; nType <= DT_TYPE_WALL_EAST; ++nType)
    {
        const CTerrainRectRecord& r = *pDatabase->GetRecord(nType);
        EXPECT_NE(r.m_szName[0], 0) << nType;
        // Only types with this flag set need both states; the others pass on their name alone.
        if (r.m_byFlag1)
        {
            EXPECT_TRUE(r.m_aStates[3].m_byStateFlagC && r.m_aStates[4].m_byStateFlagC)
                << "a destructible type has states 3 and 4: " << nType;
        }
    }
    for (int32_t nType = DT_TYPE_FIRST_FLAG; nType <= DT_TYPE_LAST_FLAG; ++nType)
        EXPECT_STREQ(pDatabase->GetRecord(nType)->m_szName, "battle flag");
}
