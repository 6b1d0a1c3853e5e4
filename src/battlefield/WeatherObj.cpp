/*
 * Moves and ends the weather objects one update at a time. Rain and snow sink and are lifted back
 * up at a new place, while dust, smoke and splashes lose alpha until they go inactive. Fog drifts
 * with the wind, goes inactive outside the area and may later enter again from a side. The objects
 * share the per-thread globals, which give the current weather, the precipitation rectangle and
 * the time of the last fog entry.
 */
#include "battlefield/WeatherObj.h"

#include "battlefield/WeatherParams.h"
#include "foundation/BattleGlobals.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

#include <algorithm>

namespace
{
// Heights run downwards, and a drop below FALLEN is lifted by RISE. The two FALL values are the
// loss of height per update.
constexpr int32_t FALLEN = -500;
constexpr int32_t RISE = 1000;
constexpr int32_t RAIN_FALL = 50;
constexpr int32_t SNOW_FALL = 5;
constexpr int32_t FOG_MARGIN = 350;
constexpr int32_t FOG_PAUSE = 10;

int32_t DrawWeatherEffect(int32_t nLow, int32_t nHigh, int32_t nLine)
{
    return MATH_RandomInRange(nLow, nHigh, WEATHER_STREAM, __FILE__, nLine);
}

int32_t Sign(int32_t n)
{
    return (n > 0) - (n < 0);
}

// The area of the weather being run: (0, 0) to its width and height.
void GetArea(int32_t* pWidth, int32_t* pHeight)
{
    const CWeatherParams* pWeather = WEATHER_GetGlobals().pCurrent;
    *pWidth = pWeather ? pWeather->GetAreaWidth() : 0;
    *pHeight = pWeather ? pWeather->GetAreaHeight() : 0;
}
} // namespace

SWeatherGlobals& WEATHER_GetGlobals()
{
    // One instance exists per thread, so a current weather set on one thread is not seen on
    // another.
    thread_local SWeatherGlobals globals;
    return globals;
}

// --- CWeatherFadeObj ---

CWeatherFadeObj::CWeatherFadeObj(int32_t nID, int32_t nStartFrame, int32_t nParamA, int32_t nParamB)
    : m_nStartFrame(nStartFrame), m_nParamA(nParamA), m_bParamB(static_cast<BYTE>(nParamB))
{
    m_nID = nID;
}

void CWeatherFadeObj::Update()
{
    // These kinds neither fade nor move here, and this function never makes them inactive.
    if (m_nType == WEATHER_KIND_FIRE || m_nType == WEATHER_KIND_FALLING_FIRE || m_nType == WEATHER_KIND_WATER_WAVE)
        return;
    m_dAlpha *= m_dFadeRate;
    m_dSize *= m_dGrowth;
    if (m_nType == WEATHER_KIND_SMOKE)
    {
        // Wind 20 gives 20 / 7 rounded to 3, and the random part makes it 2 to 4. The velocity is
        // cut to whole units below, so a speed of 0.9 adds nothing.
        const int32_t dx = MATH_Round(g_nWindX / 7.0) + DrawWeatherEffect(-1, 1, __LINE__);
        const int32_t dy = MATH_Round(g_nWindY / 7.0) + DrawWeatherEffect(-1, 1, __LINE__);
        m_dHeight += m_vVelocity[1];
        m_ptPosition = m_ptPosition +
                       CPoint2i(static_cast<int32_t>(m_vVelocity[0]) + dx, static_cast<int32_t>(m_vVelocity[2]) + dy);
    }
    if (m_dFadeLimit >= m_dAlpha)
        SetActive(false);
}

void CWeatherFadeObjList::Remove(const CWeatherFadeObj* pObject)
{
    KeepIf([pObject](const CWeatherFadeObj* p) { return p != pObject; });
}

// --- Precipitation ---

void CPrecipObj::PlaceAt(const CPoint2i& pt)
{
    if (pt == CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT))
        m_ptPosition = MATH_RandomPointInRect(WEATHER_GetGlobals().rcPrecipitation, WEATHER_STREAM, __FILE__, __LINE__);
    else
        m_ptPosition = pt;
}

// Adding RISE instead of setting a fixed height keeps the drops spread out: -550 becomes 450 and
// -505 becomes 495. A height of exactly -500 is not yet recycled. True tells the caller to skip
// this update's fall.
bool CPrecipObj::Recycle()
{
    if (m_nHeight >= FALLEN)
        return false;
    m_nHeight += RISE;
    PlaceAt(CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT));
    return true;
}

CRainObj::CRainObj(int32_t nID, const CPoint2i& pt)
{
    m_nID = nID;
    PlaceAt(pt);
    m_nType = WEATHER_KIND_RAIN;
    m_nHeight = 0;
}

void CRainObj::Update()
{
    if (!Recycle())
        m_nHeight -= RAIN_FALL;
}

CSnowObj::CSnowObj(int32_t nID, const CPoint2i& pt)
{
    m_nID = nID;
    // Flakes start at different heights, so they do not all land together.
    m_nHeight = DrawWeatherEffect(0, 500, __LINE__);
    PlaceAt(pt);
    m_nType = WEATHER_KIND_SNOW;
}

void CSnowObj::Update()
{
    if (!Recycle())
    {
        // Each flake follows the wind by one unit per axis every fifth frame, and the ID spreads
        // these moves over the frames.
        if (m_nID % 5 == g_nFrame % 5)
            m_ptPosition = m_ptPosition + CPoint2i(Sign(g_nWindX), Sign(g_nWindY));
        m_nHeight -= SNOW_FALL;
    }
    if (m_nID % 25 == g_nFrame % 20)
    {
        const int32_t dx = DrawWeatherEffect(-3, 3, __LINE__);
        const int32_t dy = DrawWeatherEffect(-3, 3, __LINE__);
        m_ptPosition = m_ptPosition + CPoint2i(dx, dy);
    }
}

// --- Fading effects ---

namespace
{
void SetFading(CWeatherFadeObj& object, int32_t nType)
{
    object.m_nType = nType;
    object.m_dAlpha = 1.0;
    // The rate is the share of alpha kept per update, not the share lost. With these values one
    // fading step gives 0.05, under the limit of 0.2, so an object lasts longer only if its rate,
    // alpha or limit is changed after construction.
    object.m_dFadeRate = 0.05;
    object.m_dFadeLimit = 0.2;
}
} // namespace

CDustObj::CDustObj(int32_t nID, int32_t nStartFrame, int32_t nParamA, int32_t nParamB)
    : CWeatherFadeObj(nID, nStartFrame, nParamA, nParamB)
{
    SetFading(*this, WEATHER_KIND_DUST);
}

CSmokeObj::CSmokeObj(int32_t nID, int32_t nStartFrame, int32_t nParamA, int32_t nParamB)
    : CWeatherFadeObj(nID, nStartFrame, nParamA, nParamB)
{
    SetFading(*this, WEATHER_KIND_SMOKE);
}

CFireObj::CFireObj(int32_t nID, int32_t nStartFrame, int32_t nParamA, int32_t nParamB)
    : CWeatherFadeObj(nID, nStartFrame, nParamA, nParamB)
{
    SetFading(*this, WEATHER_KIND_FIRE);
    m_nValue = 0;
}

CUnitSplashObj::CUnitSplashObj(int32_t nID, int32_t nStartFrame, int32_t nParamA, int32_t nParamB)
    : CWeatherFadeObj(nID, nStartFrame, nParamA, nParamB)
{
    SetFading(*this, WEATHER_KIND_SPLASH);
}

CWaterWaveObj::CWaterWaveObj(int32_t nID, int32_t nStartFrame, int32_t nParamA, int32_t nParamB, int32_t nMode,
                             float fFacing, double dSpeed)
    : CWeatherFadeObj(nID, nStartFrame, nParamA, nParamB), m_nMode(nMode), m_dSpeed(dSpeed)
{
    SetFading(*this, WEATHER_KIND_WATER_WAVE);
    m_Heading.SetAngle(fFacing);
    m_Facing.SetAngle(fFacing);
}

// --- Fog ---

CFogObj::CFogObj(int32_t nID, const CPoint2i& pt, int32_t nStartFrame, int32_t nParamA, int32_t nParamB)
    : CWeatherFadeObj(nID, nStartFrame, nParamA, nParamB)
{
    m_nType = WEATHER_KIND_FOG;
    // A fog patch keeps its look while it drifts; it ends by leaving the area, not by fading.
    m_dFadeRate = 1.0;
    m_dFadeLimit = 0.0;
    if (pt == CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT))
    {
        int32_t w = 0;
        int32_t h = 0;
        GetArea(&w, &h);
        m_ptPosition = MATH_RandomPointInRect(CRect2i(0, 0, w, h), WEATHER_STREAM, __FILE__, __LINE__);
    }
    else
        m_ptPosition = pt;
}

void CFogObj::SetActive(bool bActive)
{
    // The old state must be read before the base call changes it. The fog count then moves only on
    // a real change, so repeated calls do not count a patch twice.
    const bool bWasActive = IsActive();
    CWeatherObj::SetActive(bActive);
    CWeatherParams* pWeather = WEATHER_GetGlobals().pCurrent;
    if (!pWeather || bWasActive == bActive)
        return;
    pWeather->ChangeActiveFogCount(bActive ? 1 : -1);
}

CPoint2i CFogObj::GetRandomEntryPoint() const
{
    int32_t w = 0;
    int32_t h = 0;
    GetArea(&w, &h);
    // Each side has a band 100 to 300 units outside the area. That is within FOG_MARGIN, so a
    // patch that has just entered is not switched off again by the next bounds test.
    const int32_t nSide = DrawWeatherEffect(0, 3, __LINE__);
    CRect2i box;
    switch (nSide)
    {
    case 0:
        box = CRect2i(-300, -300, w + 300, -100);
        break;
    case 1:
        box = CRect2i(w + 100, -300, w + 300, h + 300);
        break;
    case 2:
        box = CRect2i(-300, h + 100, w + 300, h + 300);
        break;
    default:
        box = CRect2i(-300, -300, -100, h + 300);
        break;
    }
    return MATH_RandomPointInRect(box, WEATHER_STREAM, __FILE__, __LINE__);
}

void CFogObj::Update()
{
    int32_t w = 0;
    int32_t h = 0;
    GetArea(&w, &h);
    SWeatherGlobals& globals = WEATHER_GetGlobals();
    if (IsActive())
    {
        const CRect2i margin(-FOG_MARGIN, -FOG_MARGIN, w + FOG_MARGIN, h + FOG_MARGIN);
        const CPoint2i& p = m_ptPosition;
        // The division below drops fractions, so a wind between -9 and 9 does not move the patch
        // on that axis.
        if (p.x < margin.left || p.x >= margin.right || p.y < margin.top || p.y >= margin.bottom)
            SetActive(false);
        else if (m_nType != WEATHER_KIND_WATER_WAVE)
            m_ptPosition = m_ptPosition + CPoint2i(g_nWindX / 10, g_nWindY / 10);
    }
    else if (globals.bFogOn && globals.nLastFogActivation + FOG_PAUSE < g_nFrame)
    {
        // The last entry is shared by all patches of the thread, so they come in one at a time:
        // after an entry at frame 100 the next can happen at frame 111.
        SetPosition(GetRandomEntryPoint());
        globals.nLastFogActivation = g_nFrame;
        SetActive(true);
    }
    // With fog's rate of 1 and limit of 0 this leaves a positive alpha as it is, but the size
    // still changes by its growth factor.
    CWeatherFadeObj::Update();
}
