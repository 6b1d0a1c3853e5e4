// The weather and effect objects of a battle: each a point on the battlefield with a kind, an
// active flag and a per-step update. CWeatherObj is the base; CWeatherFadeObj adds the fading,
// growing and drifting most effects share. The leaves: rain drops and snow flakes (CPrecipObj),
// fog patches, dust, smoke, fires and falling fires, unit splashes and water waves.
//
// Kinds: 1 snow, 2 rain, 3 fog, 4 dust, 5 smoke, 6 dust variant, 8 unit splash, 10 fire,
// 11 falling fire, 12 water wave. The weather leaves draw on random stream 1.
#pragma once

#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"

#include <cstddef>
#include <vector>

class CTerrainUnit;
class CWeatherParams;

constexpr int32_t WEATHER_KIND_SNOW = 1;
constexpr int32_t WEATHER_KIND_RAIN = 2;
constexpr int32_t WEATHER_KIND_FOG = 3;
constexpr int32_t WEATHER_KIND_DUST = 4;
constexpr int32_t WEATHER_KIND_SMOKE = 5;
constexpr int32_t WEATHER_KIND_DUST_VARIANT = 6;
constexpr int32_t WEATHER_KIND_SPLASH = 8;
constexpr int32_t WEATHER_KIND_FIRE = 10;
constexpr int32_t WEATHER_KIND_FALLING_FIRE = 11;
constexpr int32_t WEATHER_KIND_WATER_WAVE = 12;
// The random stream of the weather.
constexpr int32_t WEATHER_STREAM = 1;

// The weather's program-wide values on this thread: the precipitation area, the fog switch, the
// step of the last fog activation and the weather being run.
struct SWeatherGlobals
{
    CRect2i rcPrecipitation;
    BYTE bFogOn = 1;
    int32_t nLastFogActivation = -1000;
    CWeatherParams* pCurrent = nullptr;
};
SWeatherGlobals& WEATHER_GetGlobals();

class CWeatherObj
{
public:
    CWeatherObj() = default;
    CWeatherObj(const CWeatherObj&) = delete;
    CWeatherObj& operator=(const CWeatherObj&) = delete;
    virtual ~CWeatherObj() = default;

    virtual void SetActive(bool bActive) { m_bActive = bActive ? 1 : 0; }
    virtual void Update() = 0;
    bool IsActive() const { return m_bActive != 0; }

    CPoint2i m_ptPosition = CPoint2i(CPoint2i::UNDEFINED, CPoint2i::UNDEFINED);
    BYTE m_bActive = 0;
    int32_t m_nID = -1;
    int32_t m_nType = 0;
};

class CWeatherFadeObj : public CWeatherObj
{
public:
    CWeatherFadeObj(int32_t nID, int32_t nStartFrame, int32_t nParamA, int32_t nParamB);

    // Fades and grows; smoke drifts with the wind; ends when the alpha reaches the fade limit.
    void Update() override;

    double m_dGrowth = 1.0;
    double m_dSize = 1.0;
    double m_dFadeLimit = 0.0;
    // x, height, z.
    float m_vVelocity[3] = {0.0f, 0.0f, 0.0f};
    double m_dHeight = 0.0;
    double m_dFadeRate = 0.0;
    double m_dAlpha = 1.0;
    int32_t m_nStartFrame = 0;
    int32_t m_nParamA = 0;
    BYTE m_bParamB = 0;
};

// A list of effects that does not own them.
class CWeatherFadeObjList
{
public:
    using const_iterator = std::vector<CWeatherFadeObj*>::const_iterator;

    int32_t GetCount() const { return static_cast<int32_t>(m_objects.size()); }
    bool IsEmpty() const { return m_objects.empty(); }
    const_iterator begin() const { return m_objects.begin(); }
    const_iterator end() const { return m_objects.end(); }
    CWeatherFadeObj* GetAt(int32_t i) const { return m_objects[static_cast<size_t>(i)]; }
    void AddTail(CWeatherFadeObj* pObject) { m_objects.push_back(pObject); }
    // Every node holding it.
    void Remove(const CWeatherFadeObj* pObject);
    void RemoveAll() { m_objects.clear(); }
    // Keeps the objects for which the test holds, in order.
    template <class TKeep> void KeepIf(TKeep keep)
    {
        std::vector<CWeatherFadeObj*> kept;
        for (CWeatherFadeObj* pObject : m_objects)
            if (keep(pObject))
                kept.push_back(pObject);
        m_objects.swap(kept);
    }

private:
    std::vector<CWeatherFadeObj*> m_objects;
};

// A rain drop or snow flake: its height above the ground.
class CPrecipObj : public CWeatherObj
{
public:
    CPrecipObj() = default;

    int32_t m_nHeight = 0;

protected:
    // The point, or with (-1000, -1000) a random point of the precipitation area.
    void PlaceAt(const CPoint2i& pt);
    // A drop fallen past -500 reappears 1000 higher at a new point; false otherwise.
    bool Recycle();
};

class CRainObj : public CPrecipObj
{
public:
    CRainObj(int32_t nID, const CPoint2i& pt);
    void Update() override;
};

class CSnowObj : public CPrecipObj
{
public:
    CSnowObj(int32_t nID, const CPoint2i& pt);
    void Update() override;
};

class CDustObj : public CWeatherFadeObj
{
public:
    CDustObj(int32_t nID, int32_t nStartFrame, int32_t nParamA, int32_t nParamB);
};

class CSmokeObj : public CWeatherFadeObj
{
public:
    CSmokeObj(int32_t nID, int32_t nStartFrame, int32_t nParamA, int32_t nParamB);
};

// A fire (kind 10) or falling fire (kind 11) effect: the unit that started it, and for a falling
// fire its fall speed (the velocity's height component) and drift (x and z).
class CFireObj : public CWeatherFadeObj
{
public:
    CFireObj(int32_t nID, int32_t nStartFrame, int32_t nParamA, int32_t nParamB);

    int32_t m_nValue = 0;
    CTerrainUnit* m_pOwner = nullptr; // not owned
};

class CUnitSplashObj : public CWeatherFadeObj
{
public:
    CUnitSplashObj(int32_t nID, int32_t nStartFrame, int32_t nParamA, int32_t nParamB);
};

// A water wave: its travel mode (1 moves, 2 and 3 stay), speed, heading and facing, and the index
// of the path point it heads for (-1: none yet).
class CWaterWaveObj : public CWeatherFadeObj
{
public:
    CWaterWaveObj(int32_t nID, int32_t nStartFrame, int32_t nParamA, int32_t nParamB, int32_t nMode, float fFacing,
                  double dSpeed);

    COrientation m_Heading;
    COrientation m_Facing;
    int32_t m_nMode = 0;
    double m_dSpeed = 0.0;
    int32_t m_nTargetIndex = -1;
};

class CFogObj : public CWeatherFadeObj
{
public:
    CFogObj(int32_t nID, const CPoint2i& pt, int32_t nStartFrame, int32_t nParamA, int32_t nParamB);

    void SetActive(bool bActive) override;
    void Update() override;
    void SetPosition(const CPoint2i& pt) { m_ptPosition = pt; }
    // A point 100 to 300 units outside one side of the weather's area.
    CPoint2i GetRandomEntryPoint() const;
};
