// The battle screen's passing looks on the field: dust under galloping horses and charging men,
// water splashing under soldiers who wade or march in heavy rain, smoke over damaged gates and
// burning structures, and the puff of smoke at a gun's muzzle. They are looks, not battle state:
// the battle is only read, every draw is on the looks' own generator, and a look that ends gives
// its billboard id back to its pool. Fires belong to the battle (they burn soldiers); the screen
// shows them apart (DDModeBattle3DEffects.cpp).
//
// The looks hold no scene: a sink is told when one starts and when it ends, so the screen makes
// and removes its billboard and a test records them.
#pragma once

#include "battle/EffectBillboardPools.h"
#include "battlefield/BattlefieldTerrainList.h"
#include "foundation/Point2i.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <vector>

class CBattlefield;
class CTerrain;
class CUnit;

struct SEffectLook
{
    // The fade object kinds of the weather, which the looks share: 4 dust, 5 smoke, 6 muzzle smoke,
    // 8 splash.
    int32_t nKind = 0;
    int32_t nId = CEffectBillboardPools::NO_ID;
    int32_t nPool = -1;
    int32_t nBillboardType = -1;
    // Battlefield coordinates.
    double dX = 0.0;
    double dY = 0.0;
    // Over the ground where it stands.
    double dHeight = 0.0;
    double dAlpha = 1.0;
    double dFadeRate = 1.0;
    double dGrowth = 1.0;
    double dSize = 1.0;
    double dFadeLimit = 0.0;
    // x, height, z per step.
    float vVelocity[3] = {0.0f, 0.0f, 0.0f};
    int32_t nAge = 0;
};

class IEffectLookSink
{
public:
    virtual ~IEffectLookSink() = default;
    virtual void OnLookStarted(const SEffectLook& look) = 0;
    virtual void OnLookEnded(const SEffectLook& look) = 0;
};

// What a unit shows of itself to the dust and splash rules (read from a CUnit, or set by a test).
struct SUnitLookFacts
{
    bool bAlive = false;
    bool bActive = false;
    DWORD dwState = 0;
    float fVisibility = 0.0f;
    bool bInWater = false;
    int32_t nUnitType = 0;
    int32_t nActionType = 0;
    double dSpeed = 0.0;
    int32_t nMomentum = 0;
    CPoint2i ptPosition;
    CPoint2i ptPrevPosition;
    // On top of a structure (a bridge, a wall): no splash.
    bool bOnStructure = false;

    static SUnitLookFacts Of(const CUnit& unit);
};

class CBattleEffectLooks
{
public:
    // The billboard types of the looks.
    static constexpr int32_t DUST_TYPES_DRY = 6421;
    static constexpr int32_t DUST_TYPES_GREEN = 6429;
    static constexpr int32_t SMOKE_TYPES = 6433;
    static constexpr int32_t MUZZLE_SMOKE_TYPES = 6457;
    static constexpr int32_t LARGE_SPLASH_TYPES = 6538;
    static constexpr int32_t SMALL_SPLASH_TYPES = 6542;
    static constexpr int32_t TYPES_PER_SET = 4;
    // The screen's effect pools the looks take their ids from.
    static constexpr int32_t DUST_POOL = 0;
    static constexpr int32_t MUZZLE_SMOKE_POOL = 1;
    static constexpr int32_t SMOKE_POOL = 2;
    static constexpr int32_t SPLASH_POOL = 4;
    // The battle map's climate bits that raise dust, and their sets.
    static constexpr int32_t CLIMATE_DRY = 1;
    static constexpr int32_t CLIMATE_GREEN = 2;
    // The draw of a step under which the dust pass runs, and under which the structures smoke.
    static constexpr int32_t DUST_PASS_DRAW = 64;
    static constexpr int32_t SMOKE_PASS_DRAW = 35;

    CBattleEffectLooks(CEffectBillboardPools& pools, IEffectLookSink& sink);

    // The options' dust and fire switches: an effect whose switch is off is not made, and the
    // running looks of a switch turned off end (dust and splashes with the dust, smoke with the fire).
    void SetSwitches(bool bDust, bool bFire);
    bool IsDustOn() const { return m_bDust; }
    bool IsFireOn() const { return m_bFire; }
    // One step of the battle, after it ran: the looks age and those that end give their ids back,
    // then new ones start from what the battle shows now.
    void ProcessStep(const CBattlefield& battlefield, int32_t nClimate);
    // The looks age one step; the ended ones leave, their ids back in their pools.
    void UpdateLooks(const CPoint2i& wind);
    void CreateDustAndUnitSplashes(const CBattlefield& battlefield, int32_t nClimate);
    // The dust or splash a unit raises (none when its draw skips it or it does not move so); with
    // the battlefield a splash also looks whether the unit stands on a structure.
    void CreateUnitLook(const SUnitLookFacts& unit, bool bRaining, int32_t nClimate,
                        const CBattlefield* pBattlefield = nullptr);
    void CreateTerrainObjectEffects(const CBattlefield& battlefield);
    void CreateStructureSmoke(const CTerrain& object);

    bool CreateDust(const CPoint2i& pt, int32_t nType, double dAlpha, double dFade, double dGrowth, double dScale,
                    double dEndAlpha);
    bool CreateUnitSplash(const CPoint2i& pt, double dAlpha, double dFade, bool bLarge, double dGrowth, double dScale);
    bool CreateSmoke(const CPoint2i& pt, int32_t nType, double dAlpha, double dFade, double dGrowth, double dScale,
                     double dEndAlpha, double dHeight);
    // The puff at a gun's muzzle as its bullet leaves, at the height of the muzzle.
    bool CreateMuzzleSmoke(const CPoint2i& pt, double dHeight);

    // The fire counter's thresholds of a structure's kind: below the low one a damaged structure
    // only smokes a little, between them it smokes, from the high one on it burns.
    static int32_t GetFireThresholdLow(DWORD dwType);
    static int32_t GetFireThresholdHigh(DWORD dwType);
    // Units of these kinds (horsemen and generals) raise the large dust and splashes.
    static bool IsLargeKind(int32_t nUnitType);

    const std::vector<SEffectLook>& GetLooks() const { return m_Looks; }
    // A number of the looks' own generator, both bounds included.
    int32_t Draw(int32_t nLow, int32_t nHigh);

private:
    // How a look starts, fades and grows.
    struct SLookFade
    {
        double dAlpha = 0.0;
        double dFadeRate = 0.0;
        double dGrowth = 0.0;
        double dSize = 0.0;
        double dFadeLimit = 0.0;
    };
    static SEffectLook MakeLook(int32_t nKind, int32_t nPool, int32_t nType, const CPoint2i& pt, const SLookFade& fade);
    bool Start(SEffectLook look);
    bool IsSwitchedOff(int32_t nKind) const;
    bool IsOnStructure(const CBattlefield& battlefield, const CPoint2i& pt);

    CEffectBillboardPools& m_Pools;
    IEffectLookSink& m_Sink;
    std::vector<SEffectLook> m_Looks;
    std::vector<SEffectLook> m_Kept;
    CBattlefieldTerrainList m_Under;
    DWORD m_dwSeed = 0x5EED;
    bool m_bDust = true;
    bool m_bFire = true;
};
