// What a unit reads and asks of the objects above it: its battalion, its division, its army and the
// persons who command them. The battle's battalion, division and army classes (and the battle's
// person adapter) implement these; a unit knows its owners only through them, so that its values
// and state can be built and tested before and apart from those classes. Every operation is pure:
// a real owner that forgets one does not compile, and a test's own owner answers each of them.
#pragma once

#include "battlefield/BattlefieldArmy.h"
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"
#include "units/Order.h"

class CCampaignLink;
class COrder;
class CProjectile;
class CTerrain;
class CUnit;
class CUnitList;
class CUnitArmy;
class CUnitGroupInfo;
class CUnitDivision;
class CUnitList;
class CUnitTypeTable;

// A person commanding a battalion, a division or an army, as the fighting code sees him.
class CUnitCommander
{
public:
    virtual ~CUnitCommander() = default;

    // Leadership, with the bonuses of special items.
    virtual int32_t GetLeadership() const = 0;
    // Skill with a division type, with the bonuses of special items.
    virtual int32_t GetDivisionTypeSkill(int32_t nDivisionType) const = 0;
    // Combat skill, with or without the bonuses of special items.
    virtual int32_t GetCombatSkill(bool bWithItems) const = 0;
    virtual int32_t GetVitality() const = 0;
    // The first and second qualities the search for a division leader ranks by.
    virtual int32_t GetFirstQuality() const = 0;
    virtual int32_t GetSecondQuality() const = 0;
    // A person who cannot die in battle.
    virtual bool IsImmortal() const = 0;
    // Whether the wounds of a struck-down commander kill him (draws on the default stream).
    virtual bool RollDeathFromWounds() const = 0;
    // The fatigue bonus of his special items (0 none).
    virtual int32_t GetFatigueBonus() const = 0;
    // The three bonus sums of his special items that a division leader brings (0, 1, 2); the
    // third takes an argument.
    virtual int32_t GetItemBonusSum(int32_t nWhich, int32_t nArg) const = 0;
    // The ability flag word of his nation (0 without a nation).
    virtual DWORD GetNationAbilityFlags() const = 0;

    // --- What a unit's thinking and pick-ups ask of him ---
    // His trait flags and ability flags (a general with trait 0x40000000 or ability 0x40 heartens
    // the army's units).
    virtual DWORD GetTraitFlags() const = 0;
    virtual DWORD GetAbilityFlags() const = 0;
    // The health his special items give back to the division leader he rides as, at each think.
    virtual double GetHealingAmount() const = 0;
    // His person id, or -1.
    virtual int32_t GetPersonID() const = 0;
    // His campaign's data when he belongs to a campaign, else null.
    virtual CCampaignLink* GetCampaign() const = 0;
    // --- What the fighting code asks of a commander ---
    // Luck without the bonuses of special items.
    virtual int32_t GetLuck() const = 0;
    // 1..5000.
    virtual int32_t GetPopularity() const = 0;
};

class CUnitBattalion
{
public:
    virtual ~CUnitBattalion() = default;

    virtual int32_t GetBattalionNo() const = 0;
    virtual CUnitDivision* GetDivision() const = 0;
    // The commander of the battalion, or null.
    virtual const CUnitCommander* GetCommander() const = 0;
    // 0..1.
    virtual double GetCommandFactor() const = 0;
    virtual bool IsArrivalReported() const = 0;
    virtual bool IsShooterType() const = 0;
    virtual CPoint2i GetPosition() const = 0;
    // The own-ground perimeter rectangle, centred on the battalion's position.
    virtual CRect2i GetOwnGroundPerimeterRect() const = 0;
    virtual void AdjustMorale(int32_t nDelta) = 0;
    // Books the unit as lost in the battalion's counts.
    virtual void OnUnitLost(CUnit* pUnit) = 0;
    virtual void SetLeaderLost() = 0;

    // --- What a unit's thinking asks of it ---
    // How far a unit may stray from the battalion's position before it is sent back.
    virtual int32_t GetLeashDistance() const = 0;
    // --- What the movement, flight and structure behaviours ask of the battalion ---
    // The enemies the battalion knows near it (its near-enemy list); null or empty: none.
    virtual const CUnitList* GetNearEnemies() const = 0;
    // False while the battalion does not engage (its units are spread over a wall or object).
    virtual bool Engages() const = 0;
    // 2 while the battalion's target is a wall or gate, else 1.
    virtual int32_t GetGroundClass() const = 0;
    // A unit of the battalion stands on a held place of a terrain object.
    virtual bool HoldsTerrain() const = 0;
    // Hands the unit a new order, which the battalion owns from then on (and deletes when it refuses
    // it): the unit plans its route to it and starts, at once with bNow, busy for the frames. The tag
    // and line are not used; with bStraightRoute the route is the goal alone.
    virtual bool GiveUnitOrder(CUnit* pUnit, COrder* pOrder, bool bCheck, bool bNow, int32_t nBusyFrames,
                               int32_t nTag = 0, int32_t nLine = 0, bool bStraightRoute = false) = 0;
    // How often the battalion's units struck an enemy battle flag that still stands.
    virtual int32_t GetFlagHitCount() const = 0;
    virtual void SetFlagHitCount(int32_t nCount) = 0;
    // The battalion's threat level (0 none); above 0.01 its units count as close to enemies.
    virtual float GetThreatLevel() const = 0;
    // A unit of the battalion took an enemy battle flag.
    virtual void CountCapturedFlag() = 0;

    // --- What a unit's movement and route ask of it ---
    // The battalion's units in its order, the leader first; null when not known.
    virtual const CUnitList* GetUnitList() const = 0;
    // The battalion charges as a body.
    virtual bool HasChargeFlag() const = 0;
    // A unit has reached its goal for the first time: the battalion checks whether its order is done.
    virtual void UpdateOrderProgress() = 0;
    // Where the unit of the number belongs: the battalion's position when it gathers there, else the
    // position plus the unit's slot offset in the battalion's formation.
    virtual CPoint2i GetUnitSlotPosition(int32_t nUnitNo) const = 0;
    // The battalion's leader stepped under (true) or out from (false) a gate roof.
    virtual void SetUnderGateRoof(bool bInside) = 0;
    // --- What the fighting code asks of a battalion ---
    // 0..7.
    virtual int32_t GetBattalionType() const = 0;
    // The standing order's target lies beyond the battalion's leash.
    virtual bool IsFarFromOrderTarget() const = 0;
    // Appends the hostile units of the far-front perimeter without duplicates.
    virtual void AppendFarFrontHostiles(CUnitList& out) const = 0;
    // The line of fire: 0 the centre of the far-front enemies, 1 of the near-front ones; a point
    // whose x is CPoint2i::NO_POINT when there is none.
    virtual CPoint2i GetEnemyCentre(int32_t nWhich) const = 0;
    // A projectile fired by a unit reached one of the battalion's units.
    virtual void RecordShot(CProjectile* pProjectile) = 0;
    // The merit record: kills, leaders killed by rank, leaders lost and the first leader kill.
    virtual void CountKill() = 0;
    virtual void CountGeneralKilled() = 0;
    virtual void CountDivisionLeaderKilled() = 0;
    virtual void CountBattalionLeaderKilled() = 0;
    virtual void CountLeaderLost() = 0;
    virtual void SetFirstLeaderKill() = 0;
};

class CUnitDivision
{
public:
    virtual ~CUnitDivision() = default;

    virtual int32_t GetDivisionNo() const = 0;
    virtual CUnitArmy* GetArmy() const = 0;
    // The commander of the division, or null.
    virtual const CUnitCommander* GetCommander() const = 0;
    // The type of the current order (ORDER_UNSET without one) and its facing.
    virtual int32_t GetOrderType() const = 0;
    virtual COrientation GetOrderFacing() const = 0;
    // 0..6.
    virtual int32_t GetDivType() const = 0;
    virtual bool IsSettled() const = 0;
    // The division's leader unit, or null.
    virtual CUnit* FindLeaderUnit() const = 0;
    virtual CPoint2i GetPosition() const = 0;
    virtual CRect2i GetOwnGroundRect() const = 0;
    // The enemy-effect countdowns 0 (confusion) and 1 (paralysis).
    virtual int32_t GetEnemyEffectCountdown(int32_t n) const = 0;
    virtual void AdjustMorale(int32_t nDelta) = 0;

    // --- What a unit's thinking and pick-ups ask of it ---
    // -1 while the division is on the battlefield; the frame a reinforcement arrives at otherwise.
    virtual int32_t GetArrivalFrame() const = 0;
    // The target point of the division's current order ((-1000, -1000) without one).
    virtual CPoint2i GetOrderTargetPoint() const = 0;
    // The division's units, only those able to act and alive when asked.
    virtual int32_t GetUnitCount(bool bAbleOnly, bool bAliveOnly) const = 0;
    // The result code of a mission event that one of its units raised by taking a marker.
    virtual void OnObjectCollected(int32_t nResultCode, int32_t nArg) = 0;
    // --- What the movement, flight and structure behaviours ask of the division ---
    // The action type of the current order (ORDER_UNSET without one).
    virtual int32_t GetOrderActionType() const = 0;
    // The division's route passes a gate, which its units may open.
    virtual bool RoutesThroughGate() const = 0;

    // --- What a unit's movement asks of it ---
    // The division's leader stepped under (true) or out from (false) a gate roof.
    virtual void SetUnderGateRoof(bool bInside) = 0;
    // --- What the fighting code asks of a division ---
    // The division's commander dies in battle.
    virtual void KillCommander() = 0;
    // The history of this division's commander gets the record of the fallen commander of the other
    // division (an empty record when this commander has no campaign).
    virtual void RecordFallenCommander(const CUnitDivision& fallen) = 0;
};

class CUnitArmy : public virtual CBattlefieldArmy
{
public:
    // 1..9.
    virtual int32_t GetCivilization() const = 0;
    // The army's unit-type table when it loaded one, else null.
    virtual const CUnitTypeTable* GetUnitTypeTable() const = 0;
    virtual double GetMoraleBonus() const = 0;
    // 0..1.
    virtual double GetLightFactor() const = 0;
    // The general's unit, or null.
    virtual CUnit* GetGeneralUnit() const = 0;
    virtual bool IsHumanPlayer() const = 0;
    // The value of the army the battle screen shows with its units.
    virtual int32_t GetArmyValue() const = 0;
    virtual int32_t GetDivisionCount() const = 0;
    // Morale change of the divisions still on the field.
    virtual void AdjustMorale(int32_t nDelta) = 0;
    // The leaders test, the switch that lets leaders fall, the lost-leader mark and the
    // leader-loss flag.
    virtual bool PassesLeadersTest() const = 0;
    virtual bool LetsLeadersFall() const = 0;
    virtual bool HasLostLeaderMark() const = 0;
    virtual void SetLostLeaderMark() = 0;
    virtual bool HasLeaderLoss() const = 0;
    virtual void SetLeaderLoss() = 0;
    // The fatigue and rest flags of the hours of battle.
    virtual bool HasFatigueFlag() const = 0;
    virtual bool HasRestFlag() const = 0;

    // --- What a unit's thinking, its pick-ups and the morale drum ask of it ---
    // The two morale-drift flags (0, 1): while a flag is clear the units' morale drifts down.
    virtual bool HasMoraleDriftFlag(int32_t n) const = 0;
    // Above 1.0 the units' rout chances are divided by seven times it.
    virtual double GetRoutDivisor() const = 0;
    // One of the army's two battle flags is lost (taken or destroyed).
    virtual bool IsFlagLost() const = 0;
    // The average morale of the divisions not eliminated, weighted by their unit counts.
    virtual int32_t CalculateMorale() const = 0;
    // The volume of the army's sounds.
    virtual int32_t GetSoundVolume() const = 0;
    // The ability flag word of the nation of the army's general (0 without one).
    virtual DWORD GetGeneralNationAbilityFlags() const = 0;
    // The army's unit-group record, and its replacement by a copy.
    virtual CUnitGroupInfo GetUnitGroupInfo() const = 0;
    virtual void SetUnitGroupInfo(CUnitGroupInfo info) = 0;
    // Set when a commander of the army reached the last checkpoint.
    virtual void SetFinalCheckpointReached() = 0;
    // --- What the movement, flight and structure behaviours ask of the army ---
    // The set-up flag: the army's gates open for its own units.
    virtual bool HasSetUpFlag() const = 0;
    // The battle is fought on walls: shooters keep to their battalion's ground.
    virtual bool FightsOnWalls() const = 0;
    // The facing of the army's front; a fleeing unit runs the other way.
    virtual COrientation GetArmyFacing() const = 0;
    // --- What the fighting code asks of an army ---
    // Set once when the army kills a general or a division leader.
    virtual bool HasLeaderKill() const = 0;
    virtual void SetLeaderKill() = 0;
    // Pop-up message 44 (a division leader killed) or 45 (the general killed) about the commander
    // of the division; only the local human army's screen shows it.
    virtual void PostPopupMessage(int32_t nMessageID, const CUnitDivision* pAbout) = 0;
    // The general's unit of the first hostile army that has one, or null.
    virtual CUnit* GetEnemyGeneralUnit() const = 0;
    // The hostile division nearest to a point seen along a facing, or null.
    virtual CUnitDivision* GetNearestEnemyDivision(const CPoint2i& pt, const COrientation& facing) const = 0;
};
