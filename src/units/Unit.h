// One figure of the 3-D battle: a soldier, rider, chariot, elephant or engine of a battalion. The
// battalion creates and owns its units; the battlefield keeps flat views of them (its unit list and
// its cell grid). The unit holds its complete state, the values the fighting code computes from it
// (morale, combat value, armour, chances, fatigue), its altitude, and the read-only view the battle
// screen takes of it each frame. Everything that changes a unit happens inside the simulation step;
// the step's work on a unit never allocates.
#pragma once

#include "battlefield/BattlefieldUnit.h"
#include "battlefield/TerrainUnit.h"
#include "foundation/Orientation.h"
#include "foundation/Pt2iList.h"
#include "foundation/Rect2i.h"
#include "foundation/Vector2d.h"
#include "units/Action.h"
#include "units/AttackableObj.h"
#include "units/Order.h"
#include "units/OrderList.h"
#include "units/UnitList.h"
#include "units/UnitOwners.h"
#include "units/UnitStore.h"

#include <algorithm>
#include <vector>

class CBattlefield;
class CBattlefieldTerrain;
class CTerrain;
class CTerrainList;
class CUnitSprite;
class CIntSet;
class CFireObj;
class CProjectile;
class CProjectileList;
class CUnitType;

// Final: the passes over every unit call the field unit's interface on units they know to be of
// this class, and the calls then need no table. Aligned to the cache line so that the per-step
// fields below fall into the same few lines of every unit (see the data's order).
class alignas(64) CUnit final : public CAttackableObj, public CTerrainUnit
{
public:
    // State bits of m_dwState.
    static constexpr DWORD STATE_CARRIES = 0x1;
    static constexpr DWORD STATE_CLIMBS = 0x2;
    static constexpr DWORD STATE_PICK_UP_AT_TARGET = 0x4;
    static constexpr DWORD STATE_FALLS = 0x8;
    static constexpr DWORD STATE_ON_WALL = 0x10;
    static constexpr DWORD STATE_ON_RAISED = 0x20;
    static constexpr DWORD STATE_ON_WALL_FROM_LADDER = 0x100;
    static constexpr DWORD STATE_CHECKPOINT_1 = 0x400;
    static constexpr DWORD STATE_CHECKPOINT_2 = 0x800;
    static constexpr DWORD STATE_FOLLOWS = 0x2000;
    // The bits that keep a unit from being free.
    static constexpr DWORD STATE_NOT_FREE = 0x3f;
    // Pending bit: snap to passable ground at the next step.
    static constexpr DWORD PENDING_SNAP = 0x1000;
    // Terrain bits under the unit that count as near the enemy.
    static constexpr DWORD ENGAGEMENT_TERRAIN_MASK = 0x7bc;
    // Terrain bits of the standing objects.
    static constexpr DWORD TERRAIN_WALL = 0x40000000;
    static constexpr DWORD TERRAIN_GATE = 0x10000000;
    static constexpr DWORD TERRAIN_RAISED = 0x20000000;
    static constexpr DWORD TERRAIN_STAND = 0x10000;
    // Bit of a carried object's flag word: the object is held.
    static constexpr DWORD OBJECT_HELD = 0x40000000;
    // m_fGroundAltitude of a unit whose altitude was never computed.
    static constexpr double ALTITUDE_UNSET = -5000.0;
    // The fixed reference of the division's special-ability choice.
    static constexpr int32_t MORALE_REFERENCE = 6000;
    static constexpr int32_t NUM_ANIM_RANGES = 12;
    // The neighbour list's room: the most comrades a unit met around it in the crowds of a battle of
    // 8000 was 113; with this room the list never grows in a battle (1.5 KB a unit).
    static constexpr int32_t NEIGHBOUR_ROOM = 192;

    // --- Construction and identity (UnitCreate.cpp) ---
    CUnit(int32_t nUnitNo, CBattlefield* pBattlefield, const CPoint2i& position, const COrientation& facing,
          int32_t nUnitType, CUnitBattalion* pBattalion);
    ~CUnit() override;
    CUnit(const CUnit&) = delete;
    // The field's unit as a battle unit, or null (what a cast would give, without the cast's cost).
    static CUnit* From(CBattlefieldUnit* pUnit)
    {
        return pUnit && pUnit->GetUnitClass() == CLASS_BATTLE_UNIT ? static_cast<CUnit*>(pUnit) : nullptr;
    }
    static const CUnit* From(const CBattlefieldUnit* pUnit)
    {
        return pUnit && pUnit->GetUnitClass() == CLASS_BATTLE_UNIT ? static_cast<const CUnit*>(pUnit) : nullptr;
    }
    CUnit& operator=(const CUnit&) = delete;
    // Units live in the unit store, a battle's side by side in the order they are made (see
    // UnitStore.h): the passes over every unit then walk a few large pages.
    static void* operator new(std::size_t nBytes) { return UnitStore::Take(nBytes); }
    static void operator delete(void* pUnit) noexcept { UnitStore::Give(pUnit); }

    // Every member to its default.
    void Init();
    // The type values of the army's table or of the built-in table, and the values derived from them.
    void SetTypeValues();
    // The shot speeds of the units created on this thread since the set was last freed: the firing
    // table is built from them once every unit of a battle exists.
    static const CIntSet& GetShotSpeeds();
    static void FreeShotSpeeds();

    // --- CAttackableObj ---
    int32_t GetStateRating() override;
    int32_t GetKindRating() override { return 5; }

    // --- CBattlefieldUnit ---
    CRect2i GetRelativeRect() const override { return m_rcFootprint; }
    int32_t GetArmyIndex() const override { return m_nArmyNo; }
    CBattlefieldArmy* GetArmy() const override { return m_pArmy; }
    bool IsActive() const override { return m_bActive; }
    DWORD GetUnitFlags() const override { return IsMountedKind() ? UNIT_FLAG_MOUNTED : 0; }
    DWORD GetStateFlags() const override { return m_dwState; }
    int32_t GetKindClass() const override { return m_nUnitType; }
    bool IsGeneral() const override;
    bool IsDivisionLeader() const override;
    bool HasLeaderExemption() const override { return IsLeaderUnit(); }
    int32_t GetCombatValue() const override;
    CBattlefieldTerrain* GetStandingObject() const override { return nullptr; }
    using CAttackableObj::GetPosition;
    CPoint2i GetPosition() const override { return m_ptPosition; }
    // Stores the position (integer, double and previous); with bUpdateCells the unit moves itself in
    // the battlefield's cell grid.
    void SetPosition(const CPoint2i& pt, bool bUpdateCells) override;
    void SetPosition(const CVector2d& position, bool bUpdateCells);
    CPoint2i GetBattalionPosition() const override;

    // --- Targets, sight, terrain objects and leaving the field (UnitTargets.cpp, UnitTerrain.cpp) ---
    // Ground class of the line and footprint tests: 2 on a wall, else 1.
    int32_t GetGroundClass() const override { return (m_dwState & STATE_ON_WALL) ? 2 : 1; }
    // The shooter's target among the candidates: seen, reachable by a shot at its predicted place,
    // not crowded by attackers, the nearest; null for a unit that does not shoot.
    CUnit* FindShotTarget(const CUnitList* pCandidates);
    // The same within two sixteenths of the direction, without the sight test.
    CUnit* FindTargetInCone(const CUnitList* pCandidates, const COrientation& direction);
    // The battalion's choice for this unit among the candidates inside the rectangle (nGroundClass
    // -1: any ground); raises the chosen unit's targeted count. Draws for leader candidates.
    CUnit* FindTargetInRect(const CRect2i& rect, const CUnitList* pCandidates, bool bFree, int32_t nGroundClass);
    // A hostile unit within the radius straight ahead (with bWide also one sector toward increasing
    // angle); with bSkipInMelee an enemy already fighting hand to hand does not count.
    bool IsEnemyAhead(int32_t nRadius, bool bWide, bool bSkipInMelee = false) const;
    bool CanSee(const CUnit* pOther) const;
    bool HasFreeLineTo(const CAttackableObj* pOther) const;
    // The nearest object of the mask whose footprint meets the unit's rectangle widened by the margin
    // (within 1000); every object met is appended to pFound when given.
    CTerrain* FindNearestTerrain(DWORD dwTypeMask, int32_t nMargin, CTerrainList* pFound) const;
    // The unit's step is blocked by a gate or door: open it, break it or go for it. Always true.
    bool HandleTerrainAhead();
    CTerrain* GetGateRoofBelow() const;
    bool IsOnTerrainObject(const CTerrain* pObject) const;
    // The first marker object (special item or checkpoint) within 200 of the unit, or null.
    CTerrain* GetNearbyMarker() const;
    // Where the unit should stand beside the object (may draw), or a point ahead of it without one.
    CPoint2i GetApproachPoint(const CTerrain* pObject) const;
    // The unit has run off the field: it leaves the battle, its battalion books it as lost.
    bool LeaveBattlefield();
    // How well the unit's enemies see it this step (see m_fSighting); once per step.
    void UpdateSighting();
    float GetSighting() const { return m_fSighting; }

    // --- Movement, flight and structure behaviours (UnitBehaviours.cpp, UnitStructures.cpp) ---
    void BHVR_Move();
    void BHVR_Run();
    void BHVR_Flee();
    void BHVR_Walk();
    void BHVR_March();
    void BHVR_AttackFlag();
    void BHVR_Climb();
    void BHVR_AttackStructure();
    // Turns the unit away from its army's front toward a passable point far behind and plans the
    // route there.
    void StartFlight();

    // --- CTerrainUnit: what terrain objects and the battlefield's duties read of the unit
    // (UnitTerrainView.cpp) ---
    bool IsAlive() const override { return m_bAlive; }
    int32_t GetHealth() const override { return m_nHealth; }
    bool IsAble() const override { return m_bAlive && m_bActive && m_nHealth > 0; }
    bool IsHeld() const override { return m_bHeld; }
    float GetOpacity() const override { return m_fVisibility; }
    CPoint2i GetPrevPosition() const override { return m_ptPrevPosition; }
    COrientation GetFacing() const override { return m_Facing; }
    double GetAltitude() const override { return m_fAltitude; }
    CVector2d GetVelocity() const override { return m_vVelocity; }
    CVector2d GetPrevVelocity() const override { return m_vLastStep; }
    DWORD GetActionFlags() const override;
    CTerrain* GetUsedObject() const override;
    void SetUsedObject(CTerrain* pObject) override;
    void AddBurnLevel(int32_t nAmount) override { AddBurnFrames(nAmount); }
    void OnFire(const CFireObj& fire) override;
    // In melee: the unit struck or was struck within the last steps.
    bool IsEngaged() const override { return m_nCombatLock > 0; }
    float GetBattalionThreat() const override { return m_pBattalion ? m_pBattalion->GetThreatLevel() : 0.0f; }
    void SetCloseToEnemies(bool bClose) override { m_bCloseToEnemies = bClose; }
    bool HasDivision() const override { return m_pDivision != nullptr; }
    void CreditFlagCapture(int32_t nMorale) override;

    // --- Identity and kind (Unit.cpp) ---
    bool IsBattalionLeader() const;
    bool IsLeaderUnit() const { return m_nUnitNo2 == 0; }
    bool WantsToFollow() const;
    bool IsMountedKind() const { return m_nUnitType == 0 || m_nUnitType == 1 || m_nUnitType == 2 || m_nUnitType == 7; }
    bool IsShooterKind() const { return m_nUnitType == 6 || m_nUnitType == 9; }
    bool IsLastKind() const { return m_nUnitType == 9; }
    bool IsGunner() const { return m_nUnitType == 9; }
    bool IsAntiChargeKind() const;
    int32_t GetCommanderBonusA() const;
    int32_t GetCommanderBonusB() const;
    int32_t GetCommanderBonusC(int32_t nArg) const;
    int32_t GetArmyValue() const;
    COrientation GetOrientation() const { return m_Facing; }
    CRect2i GetBoundingRect() const { return m_rcOccupied; }
    int32_t GetBlock() const { return m_nBlock; }
    void SetSprite(CUnitSprite* pSprite) { m_pSprite = pSprite; }
    CUnitBattalion* GetBattalion() const { return m_pBattalion; }
    CUnitDivision* GetDivision() const { return m_pDivision; }
    CUnitArmy* GetUnitArmy() const { return m_pArmy; }
    int32_t GetCivilization() const;

    // --- State tests ---
    bool IsDying() const { return m_nHealth <= 0 && (m_bActive || !m_bEliminated); }
    bool IsFree() const;
    bool IsBusy() const;
    bool IsNearEnemy() const { return m_bCloseToEnemies || (m_dwTerrainFlags & ENGAGEMENT_TERRAIN_MASK) != 0; }
    bool CanAct() const { return m_bAlive && !m_bEliminated && m_nRegroupDelay == 0; }
    bool IsAnimFrameInRange(int8_t nFirst, int8_t nLast) const;
    bool IsDivisionMovingOrRegrouping() const;
    double GetSpeedValue(bool bActual) const;
    double GetVelocityLength() const { return m_vVelocity.GetLength(); }
    // The division's current order type; ORDER_UNSET without a division.
    int32_t GetDivisionOrderType() const;

    // --- Facing ---
    void SetFacing(const COrientation& facing);
    void SetDesiredFacing(const COrientation& facing);
    bool IsFacing(const COrientation& facing) const;
    bool IsFacingOpposite(const CUnit& other) const;
    bool IsFacingOrderDirection() const;
    bool IsBehind(const CUnit& other) const;

    // --- Action, timers and emotion ---
    void SetActionType(int32_t nCode);
    int32_t GetActionType() const { return m_Action.GetType(); }
    void UpdateTimers();
    void AddBurnFrames(int32_t n) { m_nBurnFrames += n; }
    bool SetEmotion(int32_t nKind, int32_t nTime);
    void ClearEmotion();
    void UpdateEmotion();
    // Once a step: the shown emotion's time runs out (-1 never does). The editions whose screen
    // clears an emotion at its end clear it here; the others keep its kind once its time is spent,
    // and the edition without emotion pictures keeps it whole.
    void CountDownEmotion();

    // --- Values (UnitValues.cpp, UnitChances.cpp) ---
    bool Heal(double dAmount);
    int32_t GetMoraleValue() const;
    void ChangeMorale(double dDelta);
    void UpdateCombatFactor();
    void UpdateConditionFactor();
    void ApplyBoost(double dX);
    void UpdateArmourMax();
    double GetCommandFactor(double dGeneralWeight, int32_t nDivisionType) const;
    // The same with the army's general unit and the division's leader unit already looked up.
    double GetCommandFactor(double dGeneralWeight, int32_t nDivisionType, const CUnit* pGeneralUnit,
                            const CUnit* pLeaderUnit) const;
    double GetLightFactor() const;
    int32_t GetMissileEvasion() const;
    int32_t GetActionDefenceChance() const;
    int32_t GetDisengageChance() const;
    int32_t GetHitChance(const CUnit* pTarget) const;
    int32_t GetChargeImpactChance(const CUnit* pTarget, int32_t* pSecond) const;
    int32_t GetSteadiness(const CUnit* pOther) const;
    int32_t GetEngageRadius() const;
    int32_t GetPursuitMargin() const;
    bool IsAwayFromBattalion(int32_t nDistance) const;
    bool IsAwayFromDivision(int32_t nDistance) const;
    void SpareLeader();
    void UpdateFatigue();
    // Fatigue that has reached the floor never falls below it again: rest only takes off the rest.
    // Inline: every walking step adds its fatigue.
    void AddFatigue(int32_t nAmount)
    {
        const int32_t nFloor = m_nFatigue >= FATIGUE_FLOOR ? FATIGUE_FLOOR : 0;
        const int32_t nRaised = m_nFatigue + nAmount;
        const int32_t nKept = nRaised > nFloor ? nRaised : nFloor;
        m_nFatigue = nKept < FATIGUE_MAX ? nKept : FATIGUE_MAX;
    }
    static constexpr int32_t FATIGUE_MAX = 10000;
    static constexpr int32_t FATIGUE_FLOOR = 800;
    void CountAsLost();
    static int32_t GetMoraleReference() { return MORALE_REFERENCE; }

    // The nearest living hostile unit within the radius, from the battlefield's cell grid; null
    // without a battlefield.
    CUnit* FindNearestEnemyUnit(int32_t nRadius) const;

    // --- Altitude (UnitAltitude.cpp) ---
    void UpdateAltitude();
    // The ladder under a climbing unit; null when it climbs none.
    const CAttackableObj* GetClimbedLadder() const;
    // The altitude, then the sprites placed at it; true (the battle draws with OpenGL).
    bool UpdateAltitudeAndSprite();

    // --- Per-step action, thinking and pick-ups (UnitThink.cpp, UnitRout.cpp, UnitPickups.cpp) ---
    // One simulation step of the unit; the result means nothing.
    int32_t Action();
    // This step is the unit's 20-step tick.
    bool IsThinkTick() const;
    // The unit runs its behaviour (and on its tick its thinking) at this step.
    bool RunsBehaviourNow() const;
    // The reasons besides the tick for running the behaviour at this step.
    bool RunsBehaviourOffTick() const;
    // The work of the unit's 20-step tick.
    void Think();
    // Runs the behaviour of the current action type.
    void DoBehaviour();
    // May make the unit flee.
    void CheckRout();
    // The rout check, fatigue, a division leader's healing and the regroup order.
    void CheckMoraleAndCohesion();
    // The momentum after the step: bMoved when the integer position changed.
    void UpdateMomentum(bool bMoved);
    // The marker under a unit that moved: true when it was taken.
    bool CheckTerrainPickups();
    bool ReachCheckpoint(CTerrain* pMarker, const char* szName);
    bool PickUpSpecialItem(CTerrain* pMarker, const char* szName);
    // The army's next checkpoint after the marker of the name was taken.
    bool NoteNextCheckpoint(const char* szName);

    // --- What the battle screen reads each frame; it writes nothing ---
    int32_t GetArmyNo() const { return m_nArmyNo; }
    int32_t GetDivisionNo() const { return m_nDivisionNo; }
    int32_t GetBattalionNo() const { return m_nBattalionNo; }
    int32_t GetUnitNo() const { return m_nUnitNo; }
    double GetPositionX() const { return m_vPosition.x; }
    double GetPositionY() const { return m_vPosition.y; }
    float GetVisibility() const { return m_fVisibility; }
    bool IsMostlyShown() const { return m_fVisibility > 0.5f; }
    int32_t GetAnimFrame() const { return m_nAnimFrame; }
    bool IsEliminated() const { return m_bEliminated; }
    bool IsCountedLost() const { return m_bDeathCounted; }
    bool IsSelected() const { return m_bSelected; }
    bool IsInWater() const { return m_bInWater; }
    int32_t GetMaxHealth() const { return m_nMaxHealth; }
    int32_t GetEmotionKind() const { return m_nEmotion; }
    int32_t GetEmotionTime() const { return m_nEmotionTime; }
    COrientation GetPreviousOrientation() const { return m_PrevFacing; }
    int32_t GetMomentum() const { return m_nMomentum; }
    int32_t GetUnitType() const { return m_nUnitType; }
    // The unit's walking speed (its maximum speed, which its gaits scale). A horseman on a structure
    // (the state bits of a wall, stairs or ladder) goes on foot at 4.0 with a foot soldier's
    // animation ranges, and rides at his own speed with his own again once he is back on the ground;
    // refreshed by the step for every living unit on the field.
    double GetWalkSpeed() const { return m_fMaxSpeed; }
    void UpdateWalkSpeed();
    // Positive while the unit is threatened (its damage-taken counter runs).
    double GetDangerValue() const { return m_nDamageTaken; }

    // --- Aiming, animation and projectiles (UnitAiming.cpp, UnitAnimation.cpp, UnitProjectile.cpp) ---
    // The battle's firing table: built once every unit of the battle exists, freed with the shot
    // speeds when the battle is released (never by a unit).
    static bool BuildFiringTables();
    static bool FreeFiringTables();
    static int32_t GetFiringTableEntry(int32_t nSpeedIndex, int32_t nSlopeIndex, int32_t nDistanceIndex);
    // The launch angle in degrees toward a point (and the unit there, or null), or
    // CFiringTable::NO_SHOT.
    int32_t GetFiringAngle(const CPoint2i& target, const CUnit* pTargetUnit) const;
    int32_t GetFlightTime(const CPoint2i& target) const;
    // Where the unit will be after the steps if it keeps its last step.
    CPoint2i PredictPosition(int32_t nSteps) const;
    bool CanShootAt(const CPoint2i& target, int32_t nRange, const CUnit* pTargetUnit) const;
    // GetFiringAngle with the distance to the point already worked out (CanShootAt has it).
    int32_t GetFiringAngleAt(const CPoint2i& target, double dDistance, const CUnit* pTargetUnit) const;
    // The unit code's draw on the default stream, tagged with the caller's line.
    static int32_t RandomInRange(int32_t nLow, int32_t nHigh, int32_t nLine);
    // The animation ranges of the unit's type and army; part of the unit's state, set at creation.
    void SetAnimationRanges();
    // The ranges of another unit type in the unit's army (a horseman on a wall goes on foot).
    void SetAnimationRangesOf(int32_t nUnitType);
    static constexpr int32_t ON_FOOT_UNIT_TYPE = 4;
    // One animation step within first..last, once per simulation step.
    void PlayAnimation(int32_t nFirst, int32_t nLast);
    // The optional sprites: a unit without them works the same.
    void ShowSprite(bool bSelected);
    void UpdateSprite();
    void HideSprites();
    CProjectile* GetProjectile() const { return m_pProjectile; }
    // The unit's new shot, appended to the battle's projectile list; the previous one ends.
    void KeepProjectile(CProjectile* pProjectile);
    // The battle's list ends the projectile: the handle is cleared when it is this one.
    void ForgetProjectile(const CProjectile* pProjectile);
    // The unit leaves the battle: its projectile flies on without a shooter.
    void ReleaseProjectile();

    // --- The readied shot and its reload (UnitReload.cpp) ---
    // A shooter readies its shot as it starts its firing animation and waits in the battle's
    // shooter list; the shot leaves at the release frame once the unit has reloaded, and the unit
    // holds the frame before the release until then.
    // The unit's firing animation: its first and second attack ranges.
    bool IsInFiringRanges(int32_t nFrame) const;
    // The frame the shot leaves at: an archer's ninth after the start of either firing range, a
    // gunner's third after the start of the first.
    bool IsReleaseFrame(int32_t nFrame) const;
    // One step of a unit in the shooter list, with the rain's wetness (precipitation x 100): true
    // when the unit leaves the list (its shot launched into the list, or its animation left the
    // firing ranges).
    bool StepReadiedShot(int32_t nWetness, CProjectileList& flying);
    // The unit leaves the shooter list: a shot not launched is dropped, and the reload starts over.
    void DropReadiedProjectile();
    CProjectile* GetReadiedProjectile() const { return m_pReadiedProjectile; }
    int32_t GetReloadCounter() const { return m_nReloadCounter; }
    int32_t GetReloadTime() const { return m_nReloadTime; }
    void SetReloadTime(int32_t nSteps)
    {
        m_nReloadTime = static_cast<int16_t>(std::clamp(nSteps, 0, MAX_RELOAD_STEPS));
    }
    static constexpr int32_t MAX_RELOAD_STEPS = 10000;
    // The shooter's army counts the other unit's army as allied.
    bool IsAlly(const CUnit* pOther) const;
    void OnProjectileHit(int32_t nStrength, CProjectile* pProjectile);
    int32_t GetProjectileHits() const { return m_nProjectileHits; }

    // --- Movement and steering (UnitMovement.cpp, UnitSteering.cpp, UnitRoute.cpp, UnitMoveStep.cpp) ---
    // Stores the position; with bUpdateCells the unit moves itself in the cell grid with its footprint
    // (bUseFootprint) or its reach rectangle.
    void SetPosition(const CVector2d& position, bool bUpdateCells, bool bUseFootprint);
    bool Place(CBattlefield* pBattlefield, const CPoint2i& position, const COrientation& facing);
    // The speed of a gait (a factor of the unit's maximum speed) on the ground under the unit.
    void SetSpeedFactor(double dFactor);
    // The battle's water level as the walking speed sees it.
    double GetWaterLevel() const;
    void SetMoveTarget(int8_t nAnimFirst, int8_t nAnimLast, int32_t nStepFatigue, const CPoint2i& destination,
                       bool bBackwards);
    void UpdateArriveRadius();
    bool IsNear(const CPoint2i& point, int32_t nDistance, bool bPlusArriveRadius) const;
    bool IsAtDestination(bool bIgnoreHeight, bool bCheckFacing) const;
    bool IsAtOrderTarget() const;
    bool IsNearerOrderTarget(const CPoint2i& point, int32_t nMargin) const;
    bool IsActionAheadOnOrder() const;
    void FindFollowUnit();
    // The living comrades of the unit's own army close around it, from the battlefield's cell grid:
    // whom its steering keeps pace with and whom its rout frightens. Refreshed at the think of a unit
    // that follows a comrade, and at the rout of any (see Think).
    void UpdateNeighbours();
    // Room for this many comrades in the neighbour list (at least NEIGHBOUR_ROOM), given when the
    // unit joins the battle so that the list does not grow as the armies close in.
    void ReserveNeighbours(int32_t nCount)
    {
        m_lstNeighbours.Reserve(nCount > NEIGHBOUR_ROOM ? nCount : NEIGHBOUR_ROOM);
    }
    // The desired movement of a unit that follows a comrade (or its destination), at its speed.
    CVector2d GetFollowVector() const;
    CVector2d GetAheadTerm() const;
    CVector2d GetAlignTerm() const;
    CVector2d GetNearestTerm() const;
    bool UsesFootprintRect() const;
    // The step of the length along the direction turned by the angle, and the terrain bits where it
    // leads (0 while it stays in the unit's 16 x 16 block).
    void ProbeStep(const CVector2d& direction, int32_t nAngle, double dLength, CVector2d* pStep,
                   DWORD* pdwTerrainBits) const;
    // The terrain step: true when the unit moved to the position.
    bool TryMoveTo(const CVector2d& position, bool bAllowObjects = false);
    CPoint2i FindEvasionPoint(int32_t nRadius, const CPoint2i& goal, int32_t nDistance);
    bool IsPushable(bool bSourceIsMounted) const;
    int32_t GetGiveWayChance(const CUnit* pAttacker, int32_t nDistance) const;
    int32_t GetHoldChance(const CUnit* pTarget) const;
    // Route planning and action sequencing.
    bool PlanRoute(bool bStraight);
    bool BuildWayOrders(CPoint2i start, const COrder& goal, COrderList& out, bool bStraight);
    void NextAction();
    // The movement step, every simulation step.
    void MoveStep();
    bool Steer(CPoint2i destination, double dSpeed, bool bPassThrough);
    void TurnStep(bool bAllowNudge);
    void RotateFacing(bool bClockwise, int32_t nSteps);
    bool StepBack(int32_t nDistance, int32_t nAngle);
    bool Recoil(CUnit* pSource, CPoint2i sourcePoint, double dDistance);
    bool ReactToAttacker(CUnit* pAttacker);
    // Parts of the steps above.
    void UpdateGateRoofSide(const CRect2i& rc);
    void UpdatePathMapStanding(const CPoint2i& pt);
    int32_t GetHoldChanceInPlace(const CUnit* pTarget, int32_t nAction, int32_t nQueued, int32_t nDivisionOrder) const;
    // 2 on a wall, else 1 (open ground): the ground class of the battlefield's line and path queries.
    int32_t GetGroundMode() const;
    void DropFirstWayPointIfPassed(COrderList& route) const;
    void TakeWayOrder(COrder& way);
    void SettleAtGoal(int32_t nGoal);
    bool GiveWayBefore(CUnit* pAttacker, int32_t nDistance);
    bool AnswerAttacker(CUnit* pAttacker, int32_t nDistance);
    void WalkStep();
    void StandStep();
    void ShowStandingFrame();
    void PlayActionAnimation();
    void PlayStepSound();
    void TakeHoldOfObjectAtTarget();
    // --- Fighting: charge, attack, melee, shooting, siege work, hits and death (UnitFightBehaviours.cpp,
    //     UnitShooting.cpp, UnitSiegeWork.cpp, UnitEnemySearch.cpp, UnitCombat.cpp, UnitHitCredits.cpp,
    //     UnitDeath.cpp) ---
    // What FindEnemyInReach looks for: enemies within the radius of the centre; unless bSkipCone, those
    // whose bearing from the unit (against the action's facing) lies within nConeWidth sixteenths of
    // the reference direction must also be closer than the inner radius.
    struct SEnemySearch
    {
        CPoint2i m_ptCentre;
        int32_t m_nRadius = 0;
        bool m_bNeedFreeLine = false;
        bool m_bSkipCone = true;
        COrientation m_Reference;
        int32_t m_nConeWidth = 0;
        int32_t m_nInnerRadius = 0;
    };
    void BHVR_Charge();
    void BHVR_Attack();
    void BHVR_AttackMove();
    void BHVR_Advance();
    void BHVR_Hold();
    void BHVR_Melee();
    void BHVR_Shoot();
    void BHVR_AttackObject();
    void BHVR_PlaceCarriedObject();
    // Always true.
    bool BHVR_Die();
    // One melee exchange with the target unit; false when there was nothing to fight.
    bool Fight();
    CUnit* FindEnemyInReach(const SEnemySearch& search);
    CUnit* FindNearestEnemy(const CPoint2i& ptCentre, int32_t nRadius, bool bNeedFreeLine);
    // One melee strike; true when damage was dealt.
    bool Strike(CAttackableObj* pTarget);
    // A melee or charge hit (a blast's with bRanged); returns 1.
    int32_t TakeHit(double dDamage, CUnit* pAttacker, bool bNoBlock, bool bRanged);
    // A burning blast catches the unit; its owner (when a unit) is the attacker.
    void TakeBlastHit(const CFireObj& blast);
    bool StartShooting(const CPoint2i& ptTarget);
    bool ShootProjectile(const CPoint2i& ptTarget);
    // The unit (or some of its battalion) answers a shot by charging the shooter.
    bool ChargeShooter(CUnit* pAttacker);
    // The list the units' new projectiles join: the battle's, set by the battle on its own thread
    // (null: a shot is made and its draws taken, but nothing flies).
    static void SetBattleProjectiles(CProjectileList* pList);
    static CProjectileList* GetBattleProjectiles();
    // Parts of the above: a held carried object falls; health lost (a struck-down leader may be
    // spared); the killer's credit for this unit, false when none is given.
    void DropCarriedObject();
    void LoseHealth(int32_t nDamage);
    bool CreditKill(CUnit* pKiller, bool bRanged);
    // The behaviours' common moves: arrival at the action's target point facing the turn goal; a
    // move toward a point playing an animation range; the shooter's switch to holding; backing off
    // 33.6 from an enemy; a new target point drawn near the unit (at most 500 draws).
    bool HasArrivedAtAction() const;
    void MoveWithRange(int32_t nRange, int32_t nStepFatigue, const CPoint2i& destination);
    void StandDownToHold();
    void BackOffFrom(const CUnit& enemy);
    bool MoveToPassablePointNear();
    // Parts of the behaviours: a charge meeting its victim (true: the charge ends); an attacker
    // closing on its target at distance d; a shooter holding its ground choosing a shot.
    bool ChargeImpact(CUnit& victim, bool bAhead);
    void ApproachTarget(CAttackableObj& target, int32_t d);
    void HoldAndChooseShot();
    void ShootAlongLineOfFire();

    // --- Data ---
    // Ordered by when the step reads them, not by topic: the passes over the whole field and the
    // step of a unit that stands touch only the first groups. The order changes no result.
    // (The unit's life, active, alive, eliminated, running and its regrouping, is in the base, in
    // the position's line.) Kind, side and owners, in one cache line with the bases' occupied
    // rectangle and class (the line after the one that starts with the position): the zone sort's,
    // the neighbour search's and the near-enemy pass's filters and the collision test's kind and
    // side read nothing else of most units beyond the position's line. Filled to the line's end.
    bool m_bCloseToEnemies = false;
    bool m_bThinkRequested = false;
    bool m_bHeld = true;
    int32_t m_nCombatLock = 0;
    int32_t m_nUnitType = 4;
    int32_t m_nArmyNo = -1;
    DWORD m_dwState = 0;
    int32_t m_nHealth = 200;
    CUnitBattalion* m_pBattalion = nullptr;
    CUnitArmy* m_pArmy = nullptr;
    // The step's start: the division, the position and the counters every step reads.
    CUnitDivision* m_pDivision = nullptr;
    CVector2d m_vPosition;
    CVector2d m_vPrevPosition;
    DWORD m_dwTerrainFlags = 0;
    DWORD m_dwPending = 0;
    int32_t m_nDamageTaken = 0;
    int32_t m_nMomentum = 0;
    int32_t m_nUnitNo = -1;
    bool m_bThinkFrame = true;
    bool m_bHalted = false;
    // The last step and the facings, written by every unit's step, and the action.
    CVector2d m_vLastStep;
    COrientation m_Facing;
    COrientation m_DesiredFacing;
    CUnitAction m_Action;
    // The timers every step counts down, and how well the enemies see the unit.
    int32_t m_nTurnCooldown = 0;
    int32_t m_nRetryFrames = 0;
    int32_t m_nBusyFrames = 0;
    int32_t m_nBurnFrames = -1;
    int32_t m_nRestFrames = 0;
    // How well the unit's enemies see it, 0..1: the step computes it from the light and the enemies
    // near, the same on every peer. Target choice and shooting read it, never m_fVisibility, which
    // is only what the local screen shows.
    float m_fSighting = 1.0f;
    double m_fArmourMax = 0.0;
    double m_fArmour = 0.0;
    int32_t m_nFatigue = 0;
    int32_t m_nArriveRadius = 0;
    // What a walking unit's step reads: motion, rectangles, blocking and animation. What the walk
    // remembers from step to step is kept in the bases (see CAttackableObj), in the line of the
    // battlefield pointer.
    CVector2d m_vVelocity;
    CRect2i m_rcReach;
    int32_t m_nBlockedFrames = 0;
    int32_t m_nBlockedCount = 0;
    DWORD m_dwPrevTerrainFlags = 0;
    int32_t m_nAnimFrame = 0;
    int32_t m_nAnimHold = 0;
    int32_t m_nLastTerrainFrame = 0;
    int32_t m_nAnimFramesPerDir = 8;
    int8_t m_nStuckCount = 0;
    bool m_bAnimFlag = false;
    double m_fAltitude = 0.0;
    // The facing before the last turn, which every walking step sets.
    COrientation m_InitialFacing;
    // What some units' steps read: the speeds of a unit that works out its gait, the animation
    // ranges of one that starts an animation, the slope and water of one that moves on structures
    // or in water, a shooter's shot speed. After the lines every step reads, so that a step that
    // needs none of them reads one line fewer. With them, what the battle's passes after the
    // units' steps read of every unit: the ground under it and whether it stands on a structure
    // (the altitude pass), the walk speed kept under a structure's, and the emotion and its count-down.
    double m_fSpeed = 0.0;
    double m_fMaxSpeed = 0.0;
    double m_fSlope = 0.0;
    double m_fGroundAltitude = ALTITUDE_UNSET;
    // The maximum speed the unit had on the ground while a structure slows it; NO_GROUND_SPEED
    // while it is on the ground.
    static constexpr double NO_GROUND_SPEED = -1.0;
    double m_fGroundSpeed = NO_GROUND_SPEED;
    int8_t m_aAnimRanges[NUM_ANIM_RANGES][2] = {};
    int32_t m_nShotSpeed = 0;
    int32_t m_nEmotionTime = 0;
    int8_t m_nReach = 0;
    bool m_bInWater = false;
    bool m_bOnStructure = false;
    int8_t m_nAltitudeState = 0;
    int32_t m_nEmotion = 0;
    // The rest: read at the unit's think, by its behaviours, its fights and the screen. Largest
    // first, so that nothing between them is padding and the unit keeps its size.
    double m_fShock = 0.0001;
    std::vector<BYTE>* m_pOwnedBuffer = nullptr; // owned
    double m_fScreenValue = -1.0;
    CUnitList m_lstFollowers;
    CUnitList m_lstNeighbours;
    COrder m_NextOrder;
    COrderList m_lstOrders;
    CPoint2i m_ptAnchor2 = CPoint2i(0, 0);
    // The unit's projectile in flight: a handle into the battlefield's projectile list, which owns
    // it; the step clears it when the projectile ends.
    CProjectile* m_pProjectile = nullptr;
    // The shot readied for the coming release, owned by the unit until it is launched (it names
    // the list whose shooters hold the unit meanwhile).
    CProjectile* m_pReadiedProjectile = nullptr;
    CUnitSprite* m_pOverlaySprite = nullptr; // not owned
    CUnitSprite* m_pSprite = nullptr;        // not owned
    double m_fFrontDivisor = 0.0;
    double m_fRearDivisor = 0.0;
    double m_fFlankDivisor = 0.0;
    double m_fSpeedScale = 0.0;
    double m_fVerticalSpeed = 0.0;
    CAttackableObj* m_pCarriedObject = nullptr; // not owned
    CAttackableObj* m_pClimbedObject = nullptr; // not owned
    CPoint2i m_ptMark;
    CPt2iList m_lstPath;
    void* m_pSoundSource = nullptr;        // not owned
    CUnitSprite* m_pExtraSprite = nullptr; // not owned
    CPt2iList m_lstPoints2;
    CUnit* m_pFollowUnit = nullptr; // not owned
    std::vector<BYTE> m_aBuffer;
    int32_t m_nProjectileHits = 0;
    int32_t m_nLastHitStrength = 0;
    int32_t m_nScreenTag = 0;
    int32_t m_dwScreenFlags = -1000;
    int32_t m_nSortKey = 0;
    int32_t m_nDisplayCounter = 0;
    int32_t m_nRoutePlanCount = 0;
    int32_t m_nDistToDivTarget = -1;
    int32_t m_nDisplayLimit = 0;
    float m_fVisibility = 1.0f;
    int32_t m_nClimbStep = 0;
    int32_t m_nClimbFrames = 0;
    CRect2i m_rcFootprint;
    int32_t m_nLastTurnFrame = -1;
    bool m_bMarkerShown = false;
    bool m_bReplanRoute = true;
    bool m_bDeathCounted = false;
    // During the think of a unit that follows no comrade: its neighbours are not gathered yet, and a
    // rout gathers them.
    bool m_bNeighboursDue = false;
    bool m_bAIMark = false;
    // Kept for the battle screen: the selection and the facing before the last turn.
    bool m_bSelected = false;
    // The steps held before the release so far, and the steps a shot takes to reload.
    int16_t m_nReloadCounter = 0;
    int16_t m_nReloadTime = 0;
    COrientation m_PrevFacing;
    // The values that the battalions' and divisions' passes over their units read (morale, combat
    // strength, leaders), and the morale that a comrade's rout changes: in one cache line of their
    // own, the unit's last.
    alignas(64) double m_fMorale = 0.0;
    double m_fConditionFactor = 0.0;
    double m_fCombatFactor = 0.0;
    int32_t m_nAttack = 0;
    int32_t m_nShotAttack = 0;
    int32_t m_nBlock = 0;
    int32_t m_nCondition = 0;
    int32_t m_nBaseChance = 0;
    int32_t m_nMaxHealth = 200;
    int32_t m_nUnitNo2 = -1;
    int32_t m_nBattalionNo = -1;
    int32_t m_nDivisionNo = -1;
    bool m_bLeader = false;
    uint8_t m_nTimesTargeted = 0;
    bool m_bClimbMark = false;

private:
    double GetHitChanceBase(const CUnit* pTarget) const;
    // --- Behaviour helpers (UnitBehaviours.cpp, UnitStructures.cpp) ---
    // Within the speed and the arrival radius of the action's target point, and (bCheckFacing)
    // facing the turn goal.
    bool IsAtActionTarget(bool bCheckFacing) const;
    // Sets the move toward the point with the animation range of the number.
    void MoveToPoint(int32_t nRange, int32_t nFatigue, const CPoint2i& pt, bool bBackwards);
    void MoveInOrderAsShooter();
    void MoveInOrderNearEnemy();
    bool ShouldWalkBackwards();
    void PickUpObjectAtTarget();
    // The shared scheme of the flag and structure attacks.
    void AttackTerrainObject(bool bFlag);
    CTerrain* ChooseTerrainTarget(bool bFlag);
    void WorkAtTerrainObject(bool bFlag, CTerrain* pObject);
    void StrikeTerrainObject(bool bFlag, bool bFromFlagSide, CTerrain* pObject);
    void DropLadder();
    void MountLadder(CTerrain* pLadder, const CPoint2i& ptTop);
    void StepOntoWall(CTerrain* pLadder, CTerrain* pWall);
    int32_t GetLeaderHitChance(const CUnit* pTarget) const;
    const CUnitCommander* GetDivisionCommander() const;
    const CUnitCommander* GetGeneralCommander() const;
    void UpdateAltitudeOnObjects(double dGround, bool* pbDone);
    void UpdateAltitudeInWaterOrOnLand(double dGround);
    // The water that counts for the unit's place (null when none does) and whether it wades.
    const CBattlefieldTerrain* FindWaterUnder(bool* pbInWater) const;
    void TrackAltitudeChange();
};
