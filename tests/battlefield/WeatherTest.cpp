// The weather leaves (rain, snow, fog and the fading effects) and the weather parameters: the
// transition between states, the wind, the particles and fog, and a seeded weather run twice.
#include "TerrainFixtures.h"
#include "battlefield/WeatherParams.h"
#include "foundation/BattleGlobals.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Fixture for tests that read and write process-wide weather state: the random streams, the wind,
// the frame number and the precipitation area. Streams 0 and 1 start from the same seed before a
// test body runs, so its draws repeat from run to run, and the weather globals return to their
// defaults afterwards so that the area set here does not reach the next suite.
class WeatherTest : public testing::Test
{
protected:
    void SetUp() override
    {
        BATTLE_ResetGlobals();
        MATH_SeedRandomStream(0, 5);
        MATH_SeedRandomStream(1, 5);
        WEATHER_GetGlobals() = SWeatherGlobals();
        // The rain test builds its drop without a CWeatherParams, so no Init sets an area there;
        // its position check is measured against this one.
        WEATHER_GetGlobals().rcPrecipitation = CRect2i(0, 0, 1000, 800);
    }
    void TearDown() override
    {
        BATTLE_ResetGlobals();
        WEATHER_GetGlobals() = SWeatherGlobals();
    }
};

// Fields not given here keep the defaults of CWeatherState. The caller owns the result:
// InsertUpcomingState takes the pointer over, while a state passed to Init as *State(...) is a
// temporary that dies at the end of that statement.
std::unique_ptr<CWeatherState> State(int32_t nStep, float fPrecipitation, float fFog, CPoint2i wind)
{
    auto p = std::make_unique<CWeatherState>();
    p->m_nStep = nStep;
    p->m_fPrecipitation = fPrecipitation;
    p->m_fFogAmount = fFog;
    p->m_ptWind = wind;
    return p;
}

// A hash of everything the weather's step changes.
uint64_t WeatherHash(const CWeatherParams& weather)
{
    // Xor, then multiply, so the order of the values counts as well as the values. The unsigned
    // product wraps, which is well defined, and null slots add nothing.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](int64_t v)
    {
        h ^= static_cast<uint64_t>(v);
        h *= 1099511628211ull;
    };
    for (int32_t i = 0; i < CWeatherParams::PRECIP_OBJECTS; ++i)
        if (const CPrecipObj* p = weather.GetPrecipObj(i))
        {
            mix(p->m_ptPosition.x);
            mix(p->m_ptPosition.y);
            mix(p->m_nHeight);
            mix(p->m_bActive);
        }
    for (int32_t i = 0; i < CWeatherParams::FOG_OBJECTS; ++i)
        if (const CFogObj* p = weather.GetFogObj(i))
        {
            mix(p->m_ptPosition.x);
            mix(p->m_ptPosition.y);
            mix(p->m_bActive);
        }
    mix(weather.m_Current.m_ptGust.x);
    mix(weather.m_Current.m_ptGust.y);
    // Scaled before the cast, as a plain cast would turn 0.6 into 0; differences below about a
    // millionth do not show.
    mix(static_cast<int64_t>(weather.m_Current.m_fPrecipitation * 1e6));
    mix(weather.GetActiveFogCount());
    return h;
}

uint64_t RunWeather(int32_t nPrecipType)
{
    BATTLE_ResetGlobals();
    // Seeded before the weather is built, so draws made during construction or Init are repeated
    // too.
    MATH_SeedRandomStream(1, 77);
    CWeatherParams weather;
    auto pStart = State(0, 0.1f, 0.2f, CPoint2i(20, -10));
    weather.Init(nPrecipType, *pStart, CRect2i(0, 0, 4000, 3000), nPrecipType);
    // The 1000 steps pass both timetable entries, at 300 and 700, so the hash depends on two
    // changes of state and the steady stretch after them.
    weather.InsertUpcomingState(State(300, 0.6f, 0.5f, CPoint2i(-40, 30)));
    weather.InsertUpcomingState(State(700, 0.0f, 0.0f, CPoint2i(5, 5)));
    for (int32_t nStep = 0; nStep < 1000; ++nStep)
    {
        // Update takes the time from this global, so it must be set before the call.
        g_nFrame = nStep;
        weather.Update(false);
    }
    return WeatherHash(weather);
}
} // namespace

// Eleven updates of 50 take the height from 0 to -550. The twelfth does not go to -600 but lifts
// the drop to 450, with a position inside the precipitation area.
TEST_F(WeatherTest, ARainDropFallsAndReappearsHigherUp)
{
    CRainObj drop(0, CPoint2i(10, 10));
    EXPECT_EQ(drop.m_nHeight, 0);
    for (int32_t i = 0; i < 11; ++i)
        drop.Update();
    EXPECT_EQ(drop.m_nHeight, -550);
    drop.Update();
    EXPECT_EQ(drop.m_nHeight, 450);
    EXPECT_TRUE(CRect2i(0, 0, 1001, 801).Contains(drop.m_ptPosition));
}

// The flake falls 5 per update, 150 over the 30 steps. Sideways moves are told apart by whether
// stream 1 was drawn from: a draw means a jitter, a move without a draw means a wind drift.
TEST_F(WeatherTest, ASnowFlakeDriftsAndJittersOnItsSteps)
{
    g_nWindX = -3;
    CSnowObj flake(7, CPoint2i(100, 100));
    const int32_t nHeight = flake.m_nHeight;
    std::vector<int32_t> drifts;
    for (int32_t nStep = 0; nStep < 30; ++nStep)
    {
        g_nFrame = nStep;
        const CPoint2i before = flake.m_ptPosition;
        const int32_t nDraws = MATH_GetRandomStream(1).GetDraws();
        flake.Update();
        if (MATH_GetRandomStream(1).GetDraws() != nDraws)
            EXPECT_EQ(nStep % 20, 7) << "jitters on steps 7, 27, ...";
        else if (flake.m_ptPosition != before)
            drifts.push_back(nStep);
    }
    // Moves fall on every fifth step from 2; steps 7 and 27 of that series are the jitter steps
    // and so are absent here.
    EXPECT_EQ(drifts, (std::vector<int32_t>{2, 12, 17, 22}));
    EXPECT_EQ(flake.m_nHeight, nHeight - 5 * 30);
}

TEST_F(WeatherTest, FogDriftsByATenthOfTheWindAndCountsItsActivePatches)
{
    CWeatherParams weather;
    weather.Init(2, *State(0, 0.0f, 0.0f, CPoint2i(0, 0)), CRect2i(0, 0, 2000, 2000), 2);
    // Init may already have switched patches on, so only the difference is checked. The local
    // patches are never handed to the weather, yet its count sees them.
    const int32_t nBefore = weather.GetActiveFogCount();
    CFogObj a(0, CPoint2i(500, 500), 0, 2147483647, 1);
    CFogObj b(1, CPoint2i(600, 500), 0, 2147483647, 1);
    CFogObj c(2, CPoint2i(-1000, -1000), 0, 2147483647, 1);
    EXPECT_TRUE(CRect2i(0, 0, 2001, 2001).Contains(c.m_ptPosition));
    a.SetActive(true);
    b.SetActive(true);
    c.SetActive(true);
    // Switching on a patch that is already on must not count twice: a and c remain after b goes
    // off, which makes 2.
    c.SetActive(true);
    b.SetActive(false);
    EXPECT_EQ(weather.GetActiveFogCount() - nBefore, 2);
    // A tenth of -3 is cut towards zero, so the patch stays put; rounding down would move it to
    // 499. Likewise 25 gives 2, not 3.
    g_nWindX = -3;
    a.Update();
    EXPECT_EQ(a.m_ptPosition, CPoint2i(500, 500));
    g_nWindX = 25;
    a.Update();
    EXPECT_EQ(a.m_ptPosition, CPoint2i(502, 500));
    // 2400 lies 400 past the area's edge at 2000, so the next update switches the patch off.
    a.SetPosition(CPoint2i(2400, 0));
    a.Update();
    EXPECT_FALSE(a.IsActive()) << "beyond the 350-unit margin";
    for (int32_t i = 0; i < 50; ++i)
    {
        const CPoint2i p = a.GetRandomEntryPoint();
        // An entry point lies at least 100 outside the area on one side or more, and at most 300
        // outside on any side.
        const bool bOutside = p.x < -99 || p.x > 2099 || p.y < -99 || p.y > 2099;
        EXPECT_TRUE(bOutside && p.x >= -300 && p.x <= 2300 && p.y >= -300 && p.y <= 2300) << p.x << "," << p.y;
    }
    a.SetActive(false);
    c.SetActive(false);
}

TEST_F(WeatherTest, FadingEffectsEndAndSmokeDriftsWithTheWind)
{
    CUnitSplashObj splash(1, 0, 0, 0);
    splash.SetActive(true);
    splash.Update();
    EXPECT_FALSE(splash.IsActive()) << "0.05 is at or below 0.2";
    CSmokeObj smoke(2, 0, 0, 0);
    smoke.m_dFadeRate = 1.0;
    smoke.m_ptPosition = CPoint2i(0, 0);
    // The accepted ranges centre on a seventh of the wind, 14 / 7 = 2 and -7 / 7 = -1, with one
    // unit of spread either way.
    g_nWindX = 14;
    g_nWindY = -7;
    smoke.Update();
    EXPECT_GE(smoke.m_ptPosition.x, 1);
    EXPECT_LE(smoke.m_ptPosition.x, 3);
    EXPECT_GE(smoke.m_ptPosition.y, -2);
    EXPECT_LE(smoke.m_ptPosition.y, 0);
}

// The active count is 2500 times the precipitation: 0.3 gives 750 and 0.1 gives 250. Halfway to
// the state at step 100, both precipitation and wind are the mean of the two states.
TEST_F(WeatherTest, StatesBlendAndTheTimetableAdvances)
{
    CWeatherParams weather;
    weather.Init(2, *State(0, 0.3f, 0.0f, CPoint2i(10, 0)), CRect2i(0, 0, 1000, 1000), 2);
    EXPECT_EQ(weather.m_nActivePrecip, 750);
    weather.InsertUpcomingState(State(100, 0.1f, 0.0f, CPoint2i(30, 0)));
    g_nFrame = 1;
    weather.Update(false);
    g_nFrame = 50;
    weather.Update(false);
    EXPECT_NEAR(weather.m_Current.m_fPrecipitation, 0.2f, 1e-6);
    EXPECT_EQ(weather.m_Current.m_ptWind, CPoint2i(20, 0));
    // Step 200 is past the last entry, so the values stay at that state rather than running on
    // beyond it. The drops kept are those with the lowest indexes, 0 to 249.
    g_nFrame = 200;
    weather.Update(false);
    EXPECT_NEAR(weather.m_Current.m_fPrecipitation, 0.1f, 1e-6);
    EXPECT_EQ(weather.m_nActivePrecip, 250);
    EXPECT_FALSE(weather.GetPrecipObj(250)->IsActive());
    EXPECT_TRUE(weather.GetPrecipObj(249)->IsActive());
}

TEST_F(WeatherTest, LightFallsWithFogAndTheGustFollowsTheWind)
{
    CWeatherState state;
    state.m_fFogDensity = 0.0018f;
    state.ComputeLight(2);
    EXPECT_FLOAT_EQ(state.m_fLight, 0.25f);
    CWeatherParams weather;
    weather.Init(2, *State(0, 0.0f, 0.0f, CPoint2i(60, 80)), CRect2i(0, 0, 1000, 1000), 2);
    // Same wind as the start and far beyond the last step, so the wanted wind stays at 60, 80
    // throughout the loop.
    weather.InsertUpcomingState(State(100000, 0.0f, 0.0f, CPoint2i(60, 80)));
    // The gust steps towards the wanted wind with chance 75 in 1000 (the magnitude 100 capped),
    // else back towards calm: it stays between the two and leaves calm now and then.
    int32_t nRises = 0;
    for (int32_t nStep = 1; nStep <= 3000; ++nStep)
    {
        g_nFrame = nStep;
        const CPoint2i before = weather.GetWindVector();
        weather.Update(false);
        const CPoint2i gust = weather.GetWindVector();
        EXPECT_TRUE(gust.x >= 0 && gust.x <= 60 && gust.y >= 0 && gust.y <= 80);
        if (gust.x > before.x)
            ++nRises;
    }
    // 3000 steps at 75 in 1000 give about 225 chances to rise, and steps already at the full wind
    // add no rise. The fixed seed keeps the result the same from run to run.
    EXPECT_GT(nRises, 150);
    EXPECT_LT(nRises, 300);
}

TEST_F(WeatherTest, ASeededWeatherOfRainSnowAndFogRunsTheSameTwice)
{
    for (int32_t nType : {1, 2})
    {
        const uint64_t h1 = RunWeather(nType);
        const uint64_t h2 = RunWeather(nType);
        EXPECT_EQ(h1, h2) << nType;
    }
    // Guards the hash itself: if it ignored the weather, the equal pairs above would prove
    // nothing.
    EXPECT_NE(RunWeather(1), RunWeather(2));
}
