// The battle screen's passing looks in its 3-D scene: every dust cloud, splash and puff of smoke
// of the looks (CBattleEffectLooks) as a billboard that grows and fades, the battle's fires as
// flickering flames, a burn mark on the ground where a fire has burned out, and the haze that
// thickens with the weather's fog. It reads the battle and writes only the scene.
#pragma once

#include "battle/BattleEffectLooks.h"
#include "foundation/Point2i.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class C3DScrollScene;
class CBattlefield;
class CBillboardInst;
class CProjectileList;
class CWeatherFadeObj;

class CDDModeBattle3DEffectView : public IEffectLookSink
{
public:
    // The burn marks' billboard type and their ids (a run of their own, after every pool's).
    static constexpr int32_t BURN_MARK_TYPE = 6580;
    static constexpr int32_t BURN_MARK_ID_BASE = 210000;
    static constexpr int32_t MAX_BURN_MARKS = 400;
    // The fires' billboard types (three flames) and their frames.
    static constexpr int32_t FIRE_TYPES = 6445;
    static constexpr int32_t FIRE_FRAMES = 10;
    static constexpr int32_t FIRE_POOL = 3;
    // Two fires' marks closer than this are one.
    static constexpr int32_t BURN_MARK_SPACING = 40;
    // The haze: its far end in clear weather, and its near end as a share of the far one.
    static constexpr float CLEAR_FOG_END = 40000.0f;
    static constexpr float FOG_START_SHARE = 0.2f;

    CDDModeBattle3DEffectView(C3DScrollScene& scene, CEffectBillboardPools& pools);
    ~CDDModeBattle3DEffectView() override;

    // The pictures of every look, made into billboard types once; false (and a log line) for a
    // picture that cannot be loaded, whose looks are then left out.
    bool LoadPictures();
    void SetSwitches(bool bDust, bool bFire, bool bFog);
    // One step of the battle, after it ran.
    void ProcessStep(const CBattlefield& battlefield, int32_t nClimate);
    // Every pass: the looks placed, the fires followed, muzzle smoke for the bullets that left
    // since the last pass, the haze.
    void UpdatePass(const CBattlefield& battlefield, const CProjectileList& projectiles);

    void OnLookStarted(const SEffectLook& look) override;
    void OnLookEnded(const SEffectLook& look) override;

    CBattleEffectLooks& GetLooks() { return m_Looks; }
    const CBattleEffectLooks& GetLooks() const { return m_Looks; }
    int32_t GetFiresShown() const { return static_cast<int32_t>(m_Fires.size()); }
    int32_t GetBurnMarks() const { return static_cast<int32_t>(m_BurnMarks.size()); }
    int32_t GetMuzzleSmokes() const { return m_nMuzzleSmokes; }
    int32_t GetWaterWavesShown() const { return static_cast<int32_t>(m_WaveIds.size()); }

    // The haze's far end for the weather's fog density (the clear haze with the fog switch off).
    static float GetFogEnd(float fDensity, bool bFogOn);
    // The world size of a look's picture for its size factor and kind.
    static float GetLookScale(int32_t nKind, double dSize);
    // The flame frame of a fire of the age, starting at its own frame.
    static int32_t GetFireFrame(int32_t nAge, int32_t nFirstFrame);

private:
    struct SFireLook
    {
        const CWeatherFadeObj* pFire = nullptr; // the battle's
        int32_t nId = -1;
        int32_t nFirstFrame = 0;
        int32_t nAge = 0;
        CPoint2i ptPosition;
        bool bSeen = false;
    };
    bool LoadPicture(int32_t nTypeId, int32_t nColumns, const CPoint2i& pivot, const std::string& path);
    // A fire of the battle seen for the first time: its flame, one of the three pictures, from the
    // fire pool, starting at a frame of its own; false when the pool is spent.
    bool CreateFire(const CWeatherFadeObj& fire);
    CBillboardInst* NewLookInst(int32_t nId, int32_t nTypeId);
    void PlaceLooks();
    void UpdateFires(const CBattlefield& battlefield);
    void AddBurnMark(const CPoint2i& pt);
    void MakeMuzzleSmoke(const CProjectileList& projectiles);
    void UpdateFog(const CBattlefield& battlefield);
    // The water's waves where the weather has them, turned to their facings and faded; the
    // billboards of waves that ended leave the scene and their ids go back to the wave pool.
    void UpdateWaterWaves(const CBattlefield& battlefield);
    float GroundAt(double dX, double dY) const;

    C3DScrollScene& m_Scene;
    CEffectBillboardPools& m_Pools;
    CBattleEffectLooks m_Looks;
    std::vector<SFireLook> m_Fires;
    std::vector<CPoint2i> m_BurnMarks;
    std::unordered_set<const void*> m_BulletsSeen;
    std::unordered_set<const void*> m_BulletsNow;
    std::unordered_set<int32_t> m_WaveIds;
    int32_t m_nMuzzleSmokes = 0;
    bool m_bFogOn = true;
};
