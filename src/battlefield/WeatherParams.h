// The weather of one battle: the starting weather state and a timetable of upcoming states (clear,
// fog, rain, snow, each with lighting, fog, precipitation and wind), the 2,500 precipitation
// particles and 50 fog patches, the short-lived effects the battle spawns (dust, smoke, splashes,
// fires, water waves), the wind moving in small random steps, and the light level and sky colours
// by hour. The battlefield owns one; the battle step calls Update.
#pragma once

#include "battlefield/WeatherObj.h"
#include "engine3d/Material.h"
#include "foundation/BattleGlobals.h"
#include "foundation/Date.h"

#include <array>
#include <memory>
#include <vector>

class CWeatherState
{
public:
    CWeatherState() { Reset(); }
    CWeatherState(const CWeatherState&) = delete;
    CWeatherState& operator=(const CWeatherState&) = delete;
    virtual ~CWeatherState() = default;

    void Reset();
    // Everything but the gust and the materials.
    void CopyFrom(const CWeatherState& other);
    void Lerp(const CWeatherState& other, double t);
    void ComputeLight(int32_t nPrecipKind);
    void ComputePrecipVisibility(int32_t nPrecipKind);

    CPoint2i m_ptWind = CPoint2i(0, 0);
    CPoint2i m_ptGust = CPoint2i(0, 0);
    DWORD m_dwColourA = 0xFFFFFF;
    DWORD m_dwColourB = 0xC1C1C1;
    float m_vLightDir[3] = {0.0f, -1.0f, -0.5f};
    float m_fValue = 0.0f;
    float m_fFogDensity = 0.0f;
    float m_fFogAmount = 0.0f;
    float m_fPrecipitation = 0.0f;
    int32_t m_nStep = -1;
    float m_fLight = 1.0f;
    float m_fPrecipVisibility = 0.0f;
    CMaterial m_aMaterials[4];
};

// Upcoming weather states in step order (owned).
class CWeatherStateList
{
public:
    CWeatherStateList() = default;
    virtual ~CWeatherStateList() = default;

    int32_t GetCount() const { return static_cast<int32_t>(m_states.size()); }
    // Before the first state whose step is not below its own.
    void Insert(std::unique_ptr<CWeatherState> pState);
    // 1-based; null for n <= 0 or beyond the count.
    CWeatherState* GetAt(int32_t n) const;
    std::unique_ptr<CWeatherState> PopFront();
    void DeleteAll() { m_states.clear(); }

private:
    std::vector<std::unique_ptr<CWeatherState>> m_states;
};

class CWeatherParams
{
public:
    static constexpr int32_t PRECIP_OBJECTS = 2500;
    static constexpr int32_t FOG_OBJECTS = 50;
    static constexpr int32_t PRECIP_SNOW = 1;
    static constexpr int32_t HOURS = 29;
    static constexpr int32_t SKY_KINDS = 6;

    CWeatherParams();
    virtual ~CWeatherParams();
    CWeatherParams(const CWeatherParams&) = delete;
    CWeatherParams& operator=(const CWeatherParams&) = delete;

    void Reset();
    void SetPrecipType(int32_t nType);
    void Init(int32_t nPrecipType, const CWeatherState& startState, const CRect2i& rcBattlefield, int32_t nPrecipKind);
    void InsertUpcomingState(std::unique_ptr<CWeatherState> pState);
    void SetWind(const CPoint2i& wind, int32_t n);
    // One battle step: the weather's transition, the wind, the particles, fog and effects.
    void Update(bool bAlways);

    // Every unit's sighting asks this each step: the step's cached value is read inline, the
    // level worked out once per step.
    int32_t GetLightLevel() { return m_nLightCacheStep == g_nFrame ? m_nLightCacheValue : ComputeLightLevel(); }
    double GetRainIntensity() const;
    int32_t GetWidth() const;
    int32_t GetHeight() const;
    int32_t GetAreaWidth() const { return GetWidth(); }
    int32_t GetAreaHeight() const { return GetHeight(); }
    static void GetSunDirection(const CDate& date, int32_t nHour, float* pOut);
    DWORD GetSkyColourA(int32_t nKind, const CDate& date, int32_t nHour) const;
    DWORD GetSkyColourB(int32_t nKind, const CDate& date, int32_t nHour) const;

    // The wind banners and fires feel, the direction map objects sway to, and how hard it rains or
    // snows (0 when nothing falls).
    CPoint2i GetWindVector() const { return m_Current.m_ptGust; }
    CPoint2i GetSwayDirection() const { return m_Current.m_ptWind; }
    float GetPrecipitationStrength() const { return m_Current.m_fPrecipitation; }
    int32_t GetActiveFogCount() const { return m_nActiveFog; }
    void ChangeActiveFogCount(int32_t nDelta) { m_nActiveFog += nDelta; }
    bool IsFogPresent() const { return m_bFogPresent != 0; }

    // Effect spawners: created with the current battle step, placed, activated, appended.
    CWeatherFadeObj* SpawnDust(int32_t nID, const CPoint2i& pt, float fAlpha, float fFadeRate, int32_t nParamA,
                               int32_t nParamB, double dGrowth, double dSize, float fFadeLimit, bool bVariant);
    CWeatherFadeObj* SpawnSmoke(int32_t nID, const CPoint2i& pt, double dAlpha, double dFadeRate, int32_t nParamA,
                                int32_t nParamB, double dGrowth, double dSize, double dFadeLimit,
                                const float* pVelocity);
    CWeatherFadeObj* SpawnSplash(int32_t nID, const CPoint2i& pt, float fAlpha, float fFadeRate, int32_t nParamA,
                                 int32_t nParamB, double dGrowth, double dSize);
    CFireObj* SpawnFire(int32_t nID, const CPoint2i& pt, double dAlpha, double dFadeRate, int32_t nParamA,
                        int32_t nParamB, double dGrowth, double dSize, double dFadeLimit, const float* pVelocity,
                        int32_t nKind);
    CWaterWaveObj* SpawnWaterWave(int32_t nID, const CPoint2i& pt, double dAlpha, double dFadeRate, int32_t nParamA,
                                  int32_t nParamB, double dGrowth, double dSize, double dFadeLimit,
                                  const float* pVelocity, int32_t nMode, float fFacing, double dSpeed);

    // The battle's names for the timetable's insertion, the spawners and the hour's colours.
    void AddState(std::unique_ptr<CWeatherState> pState) { InsertUpcomingState(std::move(pState)); }
    CWeatherFadeObj* AddDust(int32_t nID, const CPoint2i& pt, float fAlpha, float fFadeRate, int32_t nParamA,
                             int32_t nParamB, double dGrowth, double dSize, float fFadeLimit, bool bPuff)
    {
        return SpawnDust(nID, pt, fAlpha, fFadeRate, nParamA, nParamB, dGrowth, dSize, fFadeLimit, bPuff);
    }
    CWeatherFadeObj* AddSmoke(int32_t nID, const CPoint2i& pt, double dAlpha, double dFadeRate, int32_t nParamA,
                              int32_t nParamB, double dGrowth, double dSize, double dFadeLimit, const float* pVelocity)
    {
        return SpawnSmoke(nID, pt, dAlpha, dFadeRate, nParamA, nParamB, dGrowth, dSize, dFadeLimit, pVelocity);
    }
    CWeatherFadeObj* AddUnitSplash(int32_t nID, const CPoint2i& pt, float fAlpha, float fFadeRate, int32_t nParamA,
                                   int32_t nParamB, double dGrowth, double dSize)
    {
        return SpawnSplash(nID, pt, fAlpha, fFadeRate, nParamA, nParamB, dGrowth, dSize);
    }
    CFireObj* AddFire(int32_t nID, const CPoint2i& pt, double dAlpha, double dFadeRate, int32_t nParamA,
                      int32_t nParamB, double dGrowth, double dSize, double dFadeLimit, const float* pVelocity,
                      int32_t nKind)
    {
        return SpawnFire(nID, pt, dAlpha, dFadeRate, nParamA, nParamB, dGrowth, dSize, dFadeLimit, pVelocity, nKind);
    }
    CWaterWaveObj* AddWaterWave(int32_t nID, const CPoint2i& pt, double dAlpha, double dFadeRate, int32_t nParamA,
                                int32_t nParamB, double dGrowth, double dSize, double dFadeLimit,
                                const float* pVelocity, int32_t nMode, float fFacing, double dSpeed)
    {
        return SpawnWaterWave(nID, pt, dAlpha, dFadeRate, nParamA, nParamB, dGrowth, dSize, dFadeLimit, pVelocity,
                              nMode, fFacing, dSpeed);
    }
    DWORD GetLightColour(int32_t nKind, const CDate& date) const { return GetSkyColourA(nKind, date, date.GetHour()); }
    DWORD GetAmbientColour(int32_t nKind, const CDate& date) const
    {
        return GetSkyColourB(nKind, date, date.GetHour());
    }

    const CWeatherFadeObjList& GetActiveEffects() const { return m_ActiveEffects; }
    const CWeatherFadeObjList& GetFinishedEffects() const { return m_FinishedEffects; }
    CPrecipObj* GetPrecipObj(int32_t i) const;
    CFogObj* GetFogObj(int32_t i) const;
    // Frees the effects that have ended.
    void DeleteFinishedEffects();

    int32_t m_nTotalObjs = 0;
    int32_t m_nFogObjs = 0;
    CRect2i m_rcBattlefield;
    // The light level worked out for the current step and cached for it.
    int32_t ComputeLightLevel();
    int32_t m_nLightCacheStep = -1;
    int32_t m_nLightCacheValue = -1;
    CWeatherStateList m_UpcomingStates;
    CWeatherState m_Current;
    CWeatherState m_Start;
    CWeatherState m_Dest;
    int32_t m_nPrecipKind = 0;
    int32_t m_nActivePrecip = 0;
    int32_t m_nFogThreshold = 0;
    int32_t m_nPrecipitationType = 2;

private:
    void UpdateTransition();
    void UpdateWind();
    void UpdatePrecipitation();
    void UpdateFog();
    void UpdateEffects();
    CWeatherFadeObj* AddEffect(std::unique_ptr<CWeatherFadeObj> pEffect, const CPoint2i& pt);

    std::vector<std::unique_ptr<CPrecipObj>> m_aryPrecipObjs;
    std::vector<std::unique_ptr<CFogObj>> m_aryFogObjs;
    CWeatherFadeObjList m_ActiveEffects;
    CWeatherFadeObjList m_FinishedEffects;
    // Every effect spawned and not yet freed, in spawn order.
    std::vector<std::unique_ptr<CWeatherFadeObj>> m_OwnedEffects;
    int32_t m_nActiveFog = 0;
    BYTE m_bFogPresent = 0;
    DWORD m_aSkyColoursA[SKY_KINDS][HOURS] = {};
    DWORD m_aSkyColoursB[SKY_KINDS][HOURS] = {};
};
