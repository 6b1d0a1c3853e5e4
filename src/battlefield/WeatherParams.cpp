/*
 * Runs the weather of a battle: it blends between timed weather states, lets gusts drift, and
 * drives the rain or snow, the fog patches and the short-lived effects. Init must come before the
 * first Update, as it publishes the shared globals and creates the particles and patches. Update
 * then settles m_Current for the step first, because the wind, the particle count and the fog are
 * worked out from it. Random draws come from one weather stream, so the order of the steps is part
 * of the result. Spawned effects are owned in one list and referred to by plain pointers in the
 * active and finished lists, until DeleteFinishedEffects frees the ended ones.
 */
#include "battlefield/WeatherParams.h"

#include "foundation/BattleGlobals.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

#include <algorithm>
#include <cmath>

namespace
{
// Limits the wind length that UpdateWind compares with a draw from 1 to 1000, so however strong
// the wind, a draw above 74 lets the gust die down.
constexpr int32_t WIND_CAP = 75;

// The daylight rows: bluish (kinds 0 and 5) and grey (kinds 1 to 4); entries 24 to 28 are the hour
// before sunrise, sunrise, sunset, the hour after sunset and night.
constexpr DWORD SKY_BLUE[CWeatherParams::HOURS] = {
    0x403232, 0x403232, 0x403232, 0x403232, 0x403232, 0x5a5050, 0xbedcdc, 0xbedcdc, 0xc8e1e1, 0xbedcdc,
    0xc8e1e1, 0xbef0f0, 0xb4ffff, 0xbeffff, 0xc8f0ff, 0xe6e6ff, 0xe1e1ff, 0xdcdcdc, 0xbedcdc, 0x403232,
    0x403232, 0x403232, 0x403232, 0x403232, 0x5a5050, 0x5a8080, 0x7878e1, 0x403232, 0x403232};
// The low byte of an entry is red, as ComputeLightLevel splits it. Dark entries such as 0x403232
// have all three channels below 128 and therefore also lower the light level.
constexpr DWORD SKY_GREY[CWeatherParams::HOURS] = {
    0x403232, 0x403232, 0x403232, 0x403232, 0x403232, 0x555050, 0xd2d2d2, 0xd7d7d7, 0xdcdcdc, 0xe1e1e1,
    0xe6e6e6, 0xf0f0f0, 0xf5f5f5, 0xf0f0f0, 0xebebeb, 0xe6e6e6, 0xe1e1e1, 0xdcdcdc, 0xd7d7d7, 0x403232,
    0x403232, 0x403232, 0x403232, 0x403232, 0x555050, 0x808080, 0x807878, 0x403232, 0x403232};

// Callers pass their own __LINE__; taken in here, it would be the same for all draws.
int32_t DrawWeather(int32_t nLow, int32_t nHigh, int32_t nLine)
{
    return MATH_RandomInRange(nLow, nHigh, WEATHER_STREAM, __FILE__, nLine);
}

// Moves a gust component one unit towards the wanted wind without passing it, and never lowers its
// strength when it already exceeds the wanted one. With 5 wanted, 2 becomes 3, while 7 stays 7;
// with 3 wanted, -4 becomes -3. A wanted value of 0 leaves the gust alone, since dying down is
// left to StepToZero.
int32_t StepTowards(int32_t nGust, int32_t nWanted)
{
    if (nWanted > 0)
        return std::min(nGust + 1, nWanted) < nGust ? nGust : std::min(nGust + 1, nWanted);
    if (nWanted < 0)
        return std::max(nGust - 1, nWanted) > nGust ? nGust : std::max(nGust - 1, nWanted);
    return nGust;
}

int32_t StepToZero(int32_t n)
{
    return n > 0 ? n - 1 : (n < 0 ? n + 1 : 0);
}

// Mixes the three low bytes separately, so a carry cannot spill from one channel into the next;
// the top byte comes out as 0. At t = 0.5 the channels 50 and 220 give 25 + 110 = 135.
DWORD BlendColour(DWORD a, DWORD b, double t)
{
    DWORD result = 0;
    for (int32_t shift = 0; shift < 24; shift += 8)
    {
        const double da = (a >> shift) & 0xFF;
        const double db = (b >> shift) & 0xFF;
        result |= (static_cast<DWORD>(MATH_Round((1.0 - t) * da + t * db)) & 0xFF) << shift;
    }
    return result;
}

// Chooses the column of the sky tables. With sunrise at 6 and sunset at 20, hour 4 gives 28, 5
// gives 24, 6 gives 25, 7 to 19 give themselves, 20 gives 26, 21 gives 27 and 22 gives 28. Entries
// 0 to 23 are thus reached just for hours strictly between sunrise and sunset.
int32_t SkyEntry(const CDate& date, int32_t nHour)
{
    const int32_t s = date.GetSunriseHour();
    const int32_t e = date.GetSunsetHour();
    if (nHour < s - 1 || nHour > e + 1)
        return 28;
    if (nHour == s - 1)
        return 24;
    if (nHour == s)
        return 25;
    if (nHour == e)
        return 26;
    if (nHour == e + 1)
        return 27;
    return std::clamp(nHour, 0, 23);
}
} // namespace

// --- CWeatherState ---

void CWeatherState::Reset()
{
    m_ptWind = CPoint2i(0, 0);
    m_ptGust = CPoint2i(0, 0);
    m_dwColourA = 0xFFFFFF;
    m_dwColourB = 0xC1C1C1;
    m_vLightDir[0] = 0.0f;
    m_vLightDir[1] = -1.0f;
    m_vLightDir[2] = -0.5f;
    m_fValue = m_fFogDensity = m_fFogAmount = m_fPrecipitation = 0.0f;
    // Step -1 lies before step 0, so UpdateTransition treats a blank state as already passed and
    // moves on to the timetable.
    m_nStep = -1;
    m_fLight = 1.0f;
    m_fPrecipVisibility = 0.0f;
    for (CMaterial& material : m_aMaterials)
        material.Init();
}

// The gust has to be left out because UpdateTransition overwrites m_Current through this method on
// every step, while UpdateWind builds the gust up there one unit at a time. Copying it would throw
// that progress away.
void CWeatherState::CopyFrom(const CWeatherState& other)
{
    m_dwColourA = other.m_dwColourA;
    m_dwColourB = other.m_dwColourB;
    m_fValue = other.m_fValue;
    m_fFogDensity = other.m_fFogDensity;
    m_fFogAmount = other.m_fFogAmount;
    m_fPrecipitation = other.m_fPrecipitation;
    m_nStep = other.m_nStep;
    m_ptWind = other.m_ptWind;
    m_fLight = other.m_fLight;
    m_fPrecipVisibility = other.m_fPrecipVisibility;
    for (int32_t i = 0; i < 3; ++i)
        m_vLightDir[i] = other.m_vLightDir[i];
}

// Moves this state the fraction t of the way to the other; t = 0 keeps it and t = 1 reaches the
// other. The step, light and precipitation visibility are not blended, so UpdateTransition derives
// the last two again from the mixed values.
void CWeatherState::Lerp(const CWeatherState& other, double t)
{
    auto mix = [t](float a, float b) { return static_cast<float>((1.0 - t) * a + t * b); };
    m_fValue = mix(m_fValue, other.m_fValue);
    m_fFogDensity = mix(m_fFogDensity, other.m_fFogDensity);
    m_fFogAmount = mix(m_fFogAmount, other.m_fFogAmount);
    m_fPrecipitation = mix(m_fPrecipitation, other.m_fPrecipitation);
    for (int32_t i = 0; i < 3; ++i)
        m_vLightDir[i] = mix(m_vLightDir[i], other.m_vLightDir[i]);
    m_ptWind = CPoint2i(MATH_Round((1.0 - t) * m_ptWind.x + t * other.m_ptWind.x),
                        MATH_Round((1.0 - t) * m_ptWind.y + t * other.m_ptWind.y));
    m_dwColourA = BlendColour(m_dwColourA, other.m_dwColourA, t);
    m_dwColourB = BlendColour(m_dwColourB, other.m_dwColourB, t);
}

void CWeatherState::ComputeLight(int32_t /*nPrecipKind*/)
{
    // Precipitation takes away up to 0.3 at full strength, and fog takes away 0.5 per 0.001 of
    // density above 0.00002. Precipitation 0.5 with density 0.00052 gives 1 - 0.15 - 0.25 = 0.6.
    // Without fog the last term adds 0.01, which the clamp cuts back to 1.
    float fLight = 1.0f - m_fPrecipitation * 0.3f - (m_fFogDensity - 0.00002f) / 0.002f;
    m_fLight = std::clamp(fLight, 0.25f, 1.0f);
}

void CWeatherState::ComputePrecipVisibility(int32_t nPrecipKind)
{
    // The cap of 0.8 is applied before the extra factor, so kind 2 reaches at most 0.64.
    m_fPrecipVisibility = std::min(m_fPrecipitation, 0.8f);
    if (nPrecipKind == 2)
        m_fPrecipVisibility *= 0.8f;
}

// --- CWeatherStateList ---

void CWeatherStateList::Insert(std::unique_ptr<CWeatherState> pState)
{
    if (!pState)
        return;
    // Among equal steps the newcomer goes first and is popped first. UpdateTransition then blends
    // towards it, and the older state with that step becomes the starting point of the following
    // blend.
    auto it =
        std::find_if(m_states.begin(), m_states.end(), [&](const auto& p) { return p->m_nStep >= pState->m_nStep; });
    m_states.insert(it, std::move(pState));
}

// Counting from 1 matches the loop in SetWind, which relies on the null result to run past the end
// of a short timetable.
CWeatherState* CWeatherStateList::GetAt(int32_t n) const
{
    if (n <= 0 || n > GetCount())
        return nullptr;
    return m_states[static_cast<size_t>(n - 1)].get();
}

std::unique_ptr<CWeatherState> CWeatherStateList::PopFront()
{
    if (m_states.empty())
        return nullptr;
    // The state is moved out before the erase, which would otherwise destroy it along with its
    // slot.
    auto pFirst = std::move(m_states.front());
    m_states.erase(m_states.begin());
    return pFirst;
}

// --- CWeatherParams ---

CWeatherParams::CWeatherParams()
{
    LOG_Message(100, "Entering CWeatherParams::CWeatherParams()\n");
    for (int32_t k = 0; k < SKY_KINDS; ++k)
        for (int32_t h = 0; h < HOURS; ++h)
        {
            // Table A varies with the sky kind, table B does not: it uses the bluish row for all
            // kinds, with a stronger red at sunset (entry 26). Reset leaves both tables alone, so
            // filling them once here is enough.
            m_aSkyColoursA[k][h] = (k == 0 || k == 5) ? SKY_BLUE[h] : SKY_GREY[h];
            m_aSkyColoursB[k][h] = h == 26 ? 0x7878ff : SKY_BLUE[h];
        }
    Reset();
    LOG_Message(100, "Exiting CWeatherParams::CWeatherParams()\n");
}

CWeatherParams::~CWeatherParams()
{
    Reset();
    LOG_Message(100, "Exiting CWeatherParams::~CWeatherParams()\n");
    // Cleared just when it points here, so that destroying one weather does not unhook another
    // that has become current since.
    if (WEATHER_GetGlobals().pCurrent == this)
        WEATHER_GetGlobals().pCurrent = nullptr;
}

void CWeatherParams::Reset()
{
    LOG_Message(100, "Entering CWeatherParams::Reset()\n");
    m_nPrecipitationType = 2;
    m_nActivePrecip = 0;
    m_nFogThreshold = 0;
    LOG_Message(100, "CWeatherParams::Reset() - m_nTotalObjs = %i\n", m_nTotalObjs);
    m_aryPrecipObjs.clear();
    LOG_Message(100, "CWeatherParams::Reset() - deleted m_aryPrecipObjs[i]\n");
    m_aryFogObjs.clear();
    LOG_Message(100, "CWeatherParams::Reset() - deleted m_aryFogObjs[i]\n");
    // With the total at 0, UpdatePrecipitation clamps its count to 0 and does not index the
    // emptied vector.
    m_nTotalObjs = 0;
    m_nFogObjs = 0;
    m_nActiveFog = 0;
    m_Current.Reset();
    m_Start.Reset();
    m_Dest.Reset();
    m_UpcomingStates.DeleteAll();
    LOG_Message(100, "CWeatherParams::Reset() - removed current, start, dest and upcoming weatherstates.\n");
    // The two lists hold plain pointers into m_OwnedEffects, so they are emptied together with it
    // and none is left dangling.
    m_ActiveEffects.RemoveAll();
    m_FinishedEffects.RemoveAll();
    m_OwnedEffects.clear();
    LOG_Message(100, "Exiting CWeatherParams::Reset()\n");
}

// Replaces the whole set of particles. Type 1 makes snow and any other value makes rain.
// m_nTotalObjs must match the size of the vector, because UpdatePrecipitation uses it as the bound
// for its indices.
void CWeatherParams::SetPrecipType(int32_t nType)
{
    LOG_Message(100, "Entering CWeatherParams::SetPrecipType()\n");
    m_nPrecipitationType = nType;
    LOG_Message(100, "CWeatherParams::SetPrecipType() - m_nPrecipitationType = %i\n", m_nPrecipitationType);
    m_nTotalObjs = PRECIP_OBJECTS;
    LOG_Message(100, "CWeatherParams::SetPrecipType() - m_nTotalObjs = %i\n", m_nTotalObjs);
    m_aryPrecipObjs.clear();
    m_aryPrecipObjs.reserve(PRECIP_OBJECTS);
    const CPoint2i none(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    for (int32_t i = 0; i < PRECIP_OBJECTS; ++i)
    {
        if (nType == PRECIP_SNOW)
            m_aryPrecipObjs.push_back(std::make_unique<CSnowObj>(i, none));
        else
            m_aryPrecipObjs.push_back(std::make_unique<CRainObj>(i, none));
    }
    LOG_Message(100, "Exiting CWeatherParams::SetPrecipType()\n");
}

// Prepares a battle from its starting state. It counts on m_nActivePrecip being 0, as the
// constructor and Reset leave it, since the activation loop below starts from that count. The
// upcoming states are not touched here.
void CWeatherParams::Init(int32_t nPrecipType, const CWeatherState& startState, const CRect2i& rcBattlefield,
                          int32_t nPrecipKind)
{
    SWeatherGlobals& globals = WEATHER_GetGlobals();
    globals.pCurrent = this;
    // Set before the particles are created, because their placement can draw a random point from
    // this shared area.
    globals.rcPrecipitation = rcBattlefield;
    globals.bFogOn = 1;
    globals.nLastFogActivation = -1000;
    m_rcBattlefield = rcBattlefield;
    SetPrecipType(nPrecipType);
    // Start and destination begin as the same state at the same step, so the weather holds still
    // until that step has passed and the first upcoming state is popped.
    m_Start.CopyFrom(startState);
    m_Dest.CopyFrom(startState);
    m_Current.CopyFrom(startState);
    m_nFogObjs = FOG_OBJECTS;
    m_aryFogObjs.clear();
    const CPoint2i none(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    for (int32_t i = 0; i < FOG_OBJECTS; ++i)
        m_aryFogObjs.push_back(std::make_unique<CFogObj>(i, none, 0, 2147483647, 1));
    // The cast drops the fraction: an amount of 0.5 activates 25 of the 50 patches, and 0.03 gives
    // 1.5 and so activates 1.
    const int32_t nFog = std::clamp(static_cast<int32_t>(startState.m_fFogAmount * FOG_OBJECTS), 0, FOG_OBJECTS);
    for (int32_t i = 0; i < nFog; ++i)
    {
        m_aryFogObjs[static_cast<size_t>(i)]->SetPosition(
            MATH_RandomPointInRect(rcBattlefield, WEATHER_STREAM, __FILE__, __LINE__));
        m_aryFogObjs[static_cast<size_t>(i)]->SetActive(true);
    }
    const int32_t nPrecip =
        std::clamp(static_cast<int32_t>(PRECIP_OBJECTS * startState.m_fPrecipitation), 0, PRECIP_OBJECTS);
    for (int32_t i = m_nActivePrecip; i < nPrecip; ++i)
    {
        CPrecipObj& drop = *m_aryPrecipObjs[static_cast<size_t>(i)];
        drop.SetActive(true);
        // A drop that falls past -500 comes back 1000 higher, so heights from -500 to 500 cover a
        // full cycle and the fall looks under way from the first step instead of arriving as one
        // sheet.
        drop.m_nHeight = DrawWeather(-500, 500, __LINE__);
        drop.m_ptPosition = MATH_RandomPointInRect(CRect2i(-500, -500, 500, 500), WEATHER_STREAM, __FILE__, __LINE__);
    }
    m_nPrecipKind = nPrecipKind;
    m_nActivePrecip = nPrecip;
    // Forgets the cached light level; a value left from an earlier battle could otherwise be
    // returned when the step numbers coincide.
    m_nLightCacheStep = -1;
    m_nLightCacheValue = -1;
}

void CWeatherParams::InsertUpcomingState(std::unique_ptr<CWeatherState> pState)
{
    m_UpcomingStates.Insert(std::move(pState));
}

// Applies the wind now, at the destination and in the first n - 1 upcoming states: n = 3 changes
// two of them, n = 1 none. m_Start keeps its own wind, so during a transition the next Update
// blends from that towards the new one.
void CWeatherParams::SetWind(const CPoint2i& wind, int32_t n)
{
    m_Current.m_ptWind = wind;
    m_Dest.m_ptWind = wind;
    for (int32_t i = 1; i <= n - 1; ++i)
        if (CWeatherState* pState = m_UpcomingStates.GetAt(i))
            pState->m_ptWind = wind;
}

// Rebuilds m_Current for this step from the pair m_Start and m_Dest, and moves the pair along the
// timetable until it encloses the step. The loop lets several states that have already passed be
// skipped in one call.
void CWeatherParams::UpdateTransition()
{
    const int32_t now = g_nFrame;
    for (;;)
    {
        if (m_Start.m_nStep >= now)
        {
            m_Current.CopyFrom(m_Start);
            return;
        }
        if (m_Dest.m_nStep >= now)
        {
            m_Current.CopyFrom(m_Start);
            // Here the start step is below now and the destination step is not, so the divisor is
            // at least 1 and t lies above 0 and up to 1. From step 100 to 300, step 150 gives 50 /
            // 200 = 0.25.
            const double t = static_cast<double>(now - m_Start.m_nStep) / (m_Dest.m_nStep - m_Start.m_nStep);
            m_Current.Lerp(m_Dest, t);
            m_Current.ComputeLight(m_nPrecipKind);
            m_Current.ComputePrecipVisibility(m_nPrecipKind);
            return;
        }
        auto pNext = m_UpcomingStates.PopFront();
        if (!pNext)
        {
            // When the timetable is exhausted the last state holds. Its light and visibility are
            // copied as stored, not computed.
            m_Current.CopyFrom(m_Dest);
            return;
        }
        // The old destination becomes the start before it is overwritten, so the weather continues
        // from where the last blend ended.
        m_Start.CopyFrom(m_Dest);
        m_Dest.CopyFrom(*pNext);
    }
}

// Lets the gust follow the steady wind by chance. For a wind of (30, 40) the length is 50, so a
// draw of 49 or less moves the gust towards the wind, and any other draw moves both components one
// unit towards 0. The draw is made even in still air, which keeps the use of the stream at one
// draw per call.
void CWeatherParams::UpdateWind()
{
    const CPoint2i wanted = m_Current.m_ptWind;
    const int32_t m = std::min(static_cast<int32_t>(std::sqrt(static_cast<double>(wanted.x) * wanted.x +
                                                              static_cast<double>(wanted.y) * wanted.y)),
                               WIND_CAP);
    const int32_t r = DrawWeather(1, 1000, __LINE__);
    CPoint2i& gust = m_Current.m_ptGust;
    if (r < m)
        gust = CPoint2i(StepTowards(gust.x, wanted.x), StepTowards(gust.y, wanted.y));
    else
        gust = CPoint2i(StepToZero(gust.x), StepToZero(gust.y));
}

// Active particles are kept as the first n of the vector, so a change in strength touches just the
// difference: from 1000 to 1250 it activates 1000 to 1249. At most one of the first two loops does
// anything, and inactive particles are not updated.
void CWeatherParams::UpdatePrecipitation()
{
    const int32_t n = std::clamp(static_cast<int32_t>(m_nTotalObjs * m_Current.m_fPrecipitation), 0, m_nTotalObjs);
    for (int32_t i = m_nActivePrecip; i < n; ++i)
        m_aryPrecipObjs[static_cast<size_t>(i)]->SetActive(true);
    for (int32_t i = n; i < m_nActivePrecip; ++i)
        m_aryPrecipObjs[static_cast<size_t>(i)]->SetActive(false);
    m_nActivePrecip = n;
    for (int32_t i = 0; i < n; ++i)
        m_aryPrecipObjs[static_cast<size_t>(i)]->Update();
}

void CWeatherParams::UpdateFog()
{
    // Compares whole patches, so a trace of fog does not count: with threshold 0, an amount of
    // 0.01 gives 0.5, cut to 0, and no fog, while 0.1 gives 5 patches and fog.
    m_bFogPresent = m_nFogThreshold < static_cast<int32_t>(m_Current.m_fFogAmount * m_nFogObjs) ? 1 : 0;
    g_nWindX = m_Current.m_ptWind.x;
    g_nWindY = m_Current.m_ptWind.y;
    // Inactive patches are updated too, unlike precipitation particles. The shared wind values are
    // set beforehand, so they hold this step's wind.
    for (auto& pFog : m_aryFogObjs)
        pFog->Update();
}

// Updates the effects, then moves the ended ones from the active to the finished list; they stay
// allocated until DeleteFinishedEffects. An effect's Update must not spawn another effect, since
// AddEffect appends to the list being walked here and can invalidate the iteration.
void CWeatherParams::UpdateEffects()
{
    for (CWeatherFadeObj* pEffect : m_ActiveEffects)
        pEffect->Update();
    for (CWeatherFadeObj* pEffect : m_ActiveEffects)
        if (!pEffect->IsActive())
            m_FinishedEffects.AddTail(pEffect);
    m_ActiveEffects.KeepIf([](const CWeatherFadeObj* p) { return p->IsActive(); });
}

void CWeatherParams::Update(bool bAlways)
{
    WEATHER_GetGlobals().pCurrent = this;
    UpdateTransition();
    UpdateWind();
    // The particles, fog and effects run in every edition and whatever the local options say, so
    // that no option changes what the weather draws from its stream; the options only hide them.
    (void)bAlways;
    // Both branches do the same work, but the order decides which objects draw first from the
    // shared stream. Swapping the calls in either branch would change the weather that edition
    // produces.
    if (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES)
    {
        UpdatePrecipitation();
        UpdateFog();
    }
    else
    {
        UpdateFog();
        UpdatePrecipitation();
    }
    UpdateEffects();
}

int32_t CWeatherParams::ComputeLightLevel()
{
    int32_t v = static_cast<int32_t>(100.0f * m_Current.m_fLight);
    const DWORD c = m_Current.m_dwColourA;
    const DWORD r = c & 0xFF;
    const DWORD g = (c >> 8) & 0xFF;
    // A colour with all channels below 128 limits the level to its share of 384, which is 3 times
    // 128. For 0x403232 the sum is 50 + 50 + 64 = 164, and 16400 / 384 gives 42, so even full
    // light of 100 drops to 42.
    const DWORD b = (c >> 16) & 0xFF;
    if (r < 128 && g < 128 && b < 128)
        v = std::min(v, static_cast<int32_t>((r + g + b) * 100 / 384));
    // Stored with the step so that GetLightLevel answers from the cache. Changes to m_Current
    // later in the same step show up once the step number moves on.
    m_nLightCacheStep = g_nFrame;
    m_nLightCacheValue = v;
    return v;
}

// Depends on the type given to SetPrecipType, not on m_nPrecipKind, so snow of any strength
// returns 0.
double CWeatherParams::GetRainIntensity() const
{
    return m_nPrecipitationType == 2 ? m_Current.m_fPrecipitation : 0.0;
}

int32_t CWeatherParams::GetWidth() const
{
    // The absolute value makes the result independent of which edge has the larger coordinate; the
    // height is treated likewise.
    return std::abs(m_rcBattlefield.right - m_rcBattlefield.left);
}

int32_t CWeatherParams::GetHeight() const
{
    return std::abs(m_rcBattlefield.top - m_rcBattlefield.bottom);
}

// Writes three floats, a vector that is not normalised. The angle is 0 an hour before sunrise and
// grows by a whole number of degrees per hour. With sunrise at 6 and sunset at 20 the span is 16
// and 180 / 16 is cut to 11, so hour 13 gives 8 * 11 = 88 degrees and hour 21 gives 176, not 180.
// Hours outside this range are not clamped.
void CWeatherParams::GetSunDirection(const CDate& date, int32_t nHour, float* pOut)
{
    const int32_t s = date.GetSunriseHour();
    const int32_t e = date.GetSunsetHour();
    const int32_t nSpan = e - s + 2;
    const int32_t nAngle = nSpan != 0 ? (nHour - s + 1) * (180 / nSpan) : 0;
    const double dRadians = nAngle * 0.017453292519943295;
    pOut[0] = static_cast<float>(500.0 * std::cos(dRadians));
    pOut[1] = static_cast<float>(500.0 * std::sin(dRadians));
    pOut[2] = 200.0f;
}

DWORD CWeatherParams::GetSkyColourA(int32_t nKind, const CDate& date, int32_t nHour) const
{
    // Kinds outside 0 to 5 use the nearest row, and SkyEntry stays within 0 to 28, so the index
    // fits the table.
    return m_aSkyColoursA[std::clamp(nKind, 0, SKY_KINDS - 1)][SkyEntry(date, nHour)];
}

DWORD CWeatherParams::GetSkyColourB(int32_t nKind, const CDate& date, int32_t nHour) const
{
    return m_aSkyColoursB[std::clamp(nKind, 0, SKY_KINDS - 1)][SkyEntry(date, nHour)];
}

CPrecipObj* CWeatherParams::GetPrecipObj(int32_t i) const
{
    return (i >= 0 && i < static_cast<int32_t>(m_aryPrecipObjs.size())) ? m_aryPrecipObjs[static_cast<size_t>(i)].get()
                                                                        : nullptr;
}

CFogObj* CWeatherParams::GetFogObj(int32_t i) const
{
    return (i >= 0 && i < static_cast<int32_t>(m_aryFogObjs.size())) ? m_aryFogObjs[static_cast<size_t>(i)].get()
                                                                     : nullptr;
}

// Frees by address, without reading the effects. Pointers obtained from the spawners or from
// GetFinishedEffects are invalid for the freed effects afterwards, so users must drop them first.
void CWeatherParams::DeleteFinishedEffects()
{
    for (CWeatherFadeObj* pDone : m_FinishedEffects)
        std::erase_if(m_OwnedEffects, [pDone](const auto& p) { return p.get() == pDone; });
    m_FinishedEffects.RemoveAll();
}

// Takes ownership and returns a plain pointer for the caller to adjust further. The pointer
// survives growth of m_OwnedEffects, because the vector moves its owning pointers and not the
// effects. The argument must not be null.
CWeatherFadeObj* CWeatherParams::AddEffect(std::unique_ptr<CWeatherFadeObj> pEffect, const CPoint2i& pt)
{
    CWeatherFadeObj* p = pEffect.get();
    p->m_ptPosition = pt;
    p->SetActive(true);
    m_ActiveEffects.AddTail(p);
    m_OwnedEffects.push_back(std::move(pEffect));
    return p;
}

CWeatherFadeObj* CWeatherParams::SpawnDust(int32_t nID, const CPoint2i& pt, float fAlpha, float fFadeRate,
                                           int32_t nParamA, int32_t nParamB, double dGrowth, double dSize,
                                           float fFadeLimit, bool bVariant)
{
    auto pDust = std::make_unique<CDustObj>(nID, g_nFrame, nParamA, nParamB);
    pDust->m_dAlpha = fAlpha;
    pDust->m_dFadeRate = fFadeRate;
    pDust->m_dGrowth = dGrowth;
    pDust->m_dSize = dSize;
    pDust->m_dFadeLimit = fFadeLimit;
    // Overwrites the kind after construction; otherwise the one set by the constructor stands.
    if (bVariant)
        pDust->m_nType = WEATHER_KIND_DUST_VARIANT;
    return AddEffect(std::move(pDust), pt);
}

namespace
{
void CopySmokeValues(CWeatherFadeObj& o, double dAlpha, double dFadeRate, double dGrowth, double dSize,
                     double dFadeLimit, const float* pVelocity)
{
    o.m_dAlpha = dAlpha;
    o.m_dFadeRate = dFadeRate;
    o.m_dGrowth = dGrowth;
    o.m_dSize = dSize;
    o.m_dFadeLimit = dFadeLimit;
    // A null velocity keeps whatever the constructor set.
    if (pVelocity)
        for (int32_t i = 0; i < 3; ++i)
            o.m_vVelocity[i] = pVelocity[i];
}
} // namespace

CWeatherFadeObj* CWeatherParams::SpawnSmoke(int32_t nID, const CPoint2i& pt, double dAlpha, double dFadeRate,
                                            int32_t nParamA, int32_t nParamB, double dGrowth, double dSize,
                                            double dFadeLimit, const float* pVelocity)
{
    auto pSmoke = std::make_unique<CSmokeObj>(nID, g_nFrame, nParamA, nParamB);
    CopySmokeValues(*pSmoke, dAlpha, dFadeRate, dGrowth, dSize, dFadeLimit, pVelocity);
    return AddEffect(std::move(pSmoke), pt);
}

CWeatherFadeObj* CWeatherParams::SpawnSplash(int32_t nID, const CPoint2i& pt, float fAlpha, float fFadeRate,
                                             int32_t nParamA, int32_t nParamB, double dGrowth, double dSize)
{
    // There is no fade limit or velocity among the arguments, so a splash keeps those from its
    // constructor.
    auto pSplash = std::make_unique<CUnitSplashObj>(nID, g_nFrame, nParamA, nParamB);
    pSplash->m_dAlpha = fAlpha;
    pSplash->m_dFadeRate = fFadeRate;
    pSplash->m_dGrowth = dGrowth;
    pSplash->m_dSize = dSize;
    return AddEffect(std::move(pSplash), pt);
}

CFireObj* CWeatherParams::SpawnFire(int32_t nID, const CPoint2i& pt, double dAlpha, double dFadeRate, int32_t nParamA,
                                    int32_t nParamB, double dGrowth, double dSize, double dFadeLimit,
                                    const float* pVelocity, int32_t nKind)
{
    auto pFire = std::make_unique<CFireObj>(nID, g_nFrame, nParamA, nParamB);
    CopySmokeValues(*pFire, dAlpha, dFadeRate, dGrowth, dSize, dFadeLimit, pVelocity);
    // Any kind other than falling fire becomes a plain fire, so a stray value cannot give the
    // effect a foreign kind.
    pFire->m_nType = nKind == WEATHER_KIND_FALLING_FIRE ? WEATHER_KIND_FALLING_FIRE : WEATHER_KIND_FIRE;
    // The downcast is valid because AddEffect returns the very object it was given.
    return static_cast<CFireObj*>(AddEffect(std::move(pFire), pt));
}

CWaterWaveObj* CWeatherParams::SpawnWaterWave(int32_t nID, const CPoint2i& pt, double dAlpha, double dFadeRate,
                                              int32_t nParamA, int32_t nParamB, double dGrowth, double dSize,
                                              double dFadeLimit, const float* pVelocity, int32_t nMode, float fFacing,
                                              double dSpeed)
{
    // Mode, facing and speed go through the constructor, while the values shared with smoke and
    // fire are set afterwards and replace its defaults.
    auto pWave = std::make_unique<CWaterWaveObj>(nID, g_nFrame, nParamA, nParamB, nMode, fFacing, dSpeed);
    CopySmokeValues(*pWave, dAlpha, dFadeRate, dGrowth, dSize, dFadeLimit, pVelocity);
    return static_cast<CWaterWaveObj*>(AddEffect(std::move(pWave), pt));
}
