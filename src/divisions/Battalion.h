// A battalion: one of the (at most four) groups of units that make up a division in the 3-D battle.
// It owns its units, keeps the order its division gave it, turns that order into route legs and
// orders for its units, watches six perimeters around itself and reacts to what it finds there.
// The division creates its battalions once, keeps them in its battalion list and deletes them with
// itself. Its units reach it through CUnitBattalion; it reaches its division and army through
// CBattalionDivision and CBattalionArmy.
//
// Perimeter numbers used throughout: 0 near front, 1 own ground, 2 rear, 3 far front, 4 left,
// 5 right; each perimeter has a left, a centre and a right part.
#pragma once

#include "divisions/BattAction.h"
#include "divisions/BattalionOwners.h"
#include "divisions/BattalionTrail.h"
#include "divisions/SlotTurn.h"
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "foundation/Pt2iList.h"
#include "foundation/Rect2i.h"
#include "persons/Reward.h"
#include "units/Order.h"
#include "units/OrderList.h"
#include "units/Unit.h"
#include "units/UnitList.h"
#include "units/UnitOwners.h"

#include <memory>
#include <utility>
#include <vector>

class CBattalionInfo;
class CBattFormation;
class CBattFormationList;
class CBattlefieldTerrainList;
class CBattleResults;
class CBattlefield;
class CFlag;
class CFormationSet;
class CPerson;
class CProjectile;
class CSoundX;
class CTerrain;
class CUnit;

class CBattalion : public CUnitBattalion
{
public:
    static constexpr int32_t PERIMETER_COUNT = 6;
    static constexpr int32_t PERIMETER_PARTS = 3;
    // Bits of m_dwStatusFlags: the division's target is a wall or gate; a unit stands on terrain
    // with terrain bit 0x2000.
    static constexpr DWORD STATUS_WALL = 0x10;
    static constexpr DWORD STATUS_ON_FOLLOW_TERRAIN = 0x20;
    // The most points the trail keeps, and how far the battalion moves before a point is added.
    static constexpr int32_t TRAIL_LENGTH = CBattalionTrail::LENGTH;
    static constexpr int32_t TRAIL_SPACING = 200;
    static constexpr int32_t DEFAULT_SOUND_VOLUME = 8000;
    // The counters of m_Reward that the results pass writes (units lost, units killed) and the loss
    // counter it reports to the division.
    static constexpr int32_t REWARD_UNITS_LOST = 6;
    static constexpr int32_t REWARD_UNITS_KILLED = 7;
    static constexpr int32_t REWARD_LEADERS_LOST = 4;

    // --- Construction, set-up and teardown (Battalion.cpp) ---
    // An empty battalion: no battlefield, division or units (the battalion lists and tests use it).
    CBattalion();
    // Builds the battalion and its units from the division's set-up record; nBattalionNo is 0..3.
    CBattalion(int32_t nBattalionNo, CBattlefield* pBattlefield, CFormationSet* pFormationSet,
               const CBattalionInfo& info);
    // Deletes the units and the orders it owns; the perimeter lists are views and only emptied.
    ~CBattalion() override;
    CBattalion(const CBattalion&) = delete;
    CBattalion& operator=(const CBattalion&) = delete;

    // Every plain member to its reset value.
    void ResetMembers();
    // Looks the formation up, stores the battlefield, position and facing, and recounts the units.
    void Setup(CBattFormationList* pFormationList, int32_t nFormationID, CBattlefield* pBattlefield,
               const CPoint2i& position, float fFacing);
    // The kind of the leader unit and of the other units for this battalion and division type.
    static int32_t GetLeaderUnitKind(int32_t nBattalionNo, int32_t nDivisionNo, int32_t nDivType);
    static int32_t GetUnitKind(int32_t nBattalionType);

    // --- CUnitBattalion (BattalionUnitOwner.cpp) ---
    int32_t GetBattalionNo() const override { return m_nBattalionNo; }
    CUnitDivision* GetDivision() const override { return m_pDivision; }
    const CUnitCommander* GetCommander() const override;
    double GetCommandFactor() const override { return m_fCommandFactor; }
    bool IsArrivalReported() const override { return m_bArrivalReported; }
    bool IsShooterType() const override;
    CPoint2i GetPosition() const override { return m_ptPosition; }
    // Perimeters, morale and losses; their bodies live with the perimeter and morale code.
    CRect2i GetOwnGroundPerimeterRect() const override;
    void AdjustMorale(int32_t nDelta) override;
    void OnUnitLost(CUnit* pUnit) override;
    void SetLeaderLost() override;
    // The enemy share: above 0.01 the battalion's units count as close to enemies.
    float GetThreatLevel() const override { return static_cast<float>(m_fEnemyShare); }
    int32_t GetLeashDistance() const override { return m_nLeashDistance; }
    const CUnitList* GetNearEnemies() const override { return &m_lstNearEnemies; }
    bool Engages() const override { return !m_bNoEngage; }
    // A unit of the battalion stands on terrain that its units hold (the status bit of that).
    bool HoldsTerrain() const override { return (m_dwStatusFlags & STATUS_ON_FOLLOW_TERRAIN) != 0; }
    int32_t GetFlagHitCount() const override { return m_nFlagHitCount; }
    void SetFlagHitCount(int32_t nCount) override { m_nFlagHitCount = nCount; }
    const CUnitList* GetUnitList() const override { return &m_Units; }
    // The battalion's charge flag is its leave to charge (the enemy search runs only while it is set).
    bool HasChargeFlag() const override { return m_bMayCharge; }
    CPoint2i GetUnitSlotPosition(int32_t nUnitNo) const override;
    void SetUnderGateRoof(bool bInside) override;
    int32_t GetBattalionType() const override { return m_nBattalionType; }
    // 0 the centre of the far-front enemies, 1 of the near-front ones, as the step last found them.
    CPoint2i GetEnemyCentre(int32_t nWhich) const override;
    // The merit record (m_Reward): a kill, the leaders killed by rank, the leaders lost, the first
    // leader kill and the enemy flags taken.
    void CountKill() override;
    void CountGeneralKilled() override;
    void CountDivisionLeaderKilled() override;
    void CountBattalionLeaderKilled() override;
    void CountLeaderLost() override;
    void SetFirstLeaderKill() override;
    void CountCapturedFlag() override;
    // Counters of m_Reward that the merit record above writes.
    static constexpr int32_t REWARD_BATTALION_LEADERS_KILLED = 2;
    static constexpr int32_t REWARD_KILLS = 5;
    static constexpr int32_t REWARD_FIRST_LEADER_KILL = 9;
    static constexpr int32_t REWARD_DIVISION_LEADERS_KILLED = CReward::COUNTER_HEADS_TAKEN;
    static constexpr int32_t REWARD_GENERALS_KILLED = CReward::COUNTER_HEADS_TAKEN2;
    // Status bit: the battalion's leader stands under a gate roof.
    static constexpr DWORD STATUS_UNDER_GATE_ROOF = 0x100;

    // --- Positions, rectangles and reach (BattalionGeometry.cpp) ---
    COrientation GetFacing() const { return m_Orientation; }
    // Active unit number 0, or (-1000, -1000).
    CPoint2i GetLeaderPosition() const;
    // Truncating mean of the units in place (no regroup delay), active and, unless asked, not
    // eliminated; (-1000, -1000) without one.
    static CPoint2i GetMeanPosition(const CUnitList& list, bool bIncludeEliminated);
    CPoint2i GetMeanUnitPosition(bool bIncludeEliminated) const;
    // The nearest passable point to the mean of the units in place and not eliminated.
    CPoint2i GetUnitsCentre() const;
    // What the battalion's own step asks of its units, gathered in one walk of them.
    struct SStepTally
    {
        int32_t nAble = 0;    // alive, in place and not eliminated
        int32_t nAlive = 0;   // alive
        int32_t nRunning = 0; // alive and running
    };
    // GetUnitsCentre, and the tally of the same walk.
    CPoint2i GetUnitsCentre(SStepTally& tally) const;
    CRect2i GetBattalionOccupiedRect() const;
    CRect2i GetBattalionConcentrationRect() const;
    COrientation GetExpectedFacing() const;
    CPoint2i GetPointTowardsRect(const CRect2i& rect, double fFraction) const;
    double GetFormationScale() const;
    int32_t GetGroundClass() const override;
    void UpdateWallFlag();
    void RenumberUnits();
    CPoint2i GetOrderTargetPoint() const { return m_StandingOrder.m_ptTarget; }
    bool IsAtActionTarget() const;
    bool IsAwayFromOrderTarget() const;
    void UpdateLeashDistance();
    // The leash base of an order type for a battalion type (before the 1.25 factor).
    static int32_t GetLeashBase(int32_t nOrderType, int32_t nBattalionType);
    bool IsFarFromOrderTarget() const override;
    bool IsPointBeyondLeash(const CPoint2i& point, int32_t nMargin) const;
    bool IsOnOpenGround() const;

    // --- Results and status queries (BattalionResults.cpp) ---
    int32_t GetCombatStrength(bool bAliveOnly, bool bSkipEliminated) const;
    int32_t GetTotalCombatValue(bool bSkipEliminated) const;
    int32_t GetTotalDefenceValue(bool bSkipEliminated) const;
    int32_t GetAverageMorale() const;
    int32_t GetAverageHealth() const;
    int32_t GetAverageFatigue() const;
    double UpdateAverageCombatFactor();
    void UpdateCombatFactors();
    int32_t CountUnitsOnBattlefield() const;
    bool HasType013() const;
    CUnit* GetFirstUnit(bool bAllowDead, bool bActiveOnly, bool bAllowEliminated) const;
    CUnit* FindCarrier() const;
    bool HasFreeCarrier() const;
    CUnit* FindUnitWithStateBit() const;
    void SetSelected(bool bSelected);
    void SetSoundVolume(int32_t nVolume);
    bool HasMostlyArrived();
    double GetFightingShare() const;
    void WriteResults(CBattleResults& results);

    // --- Step and situation check (BattalionStep.cpp) ---
    // The step of the simulation: the position every step, the rest on the battalion's own steps
    // (one in eight, by its number). False when it is out of the battle or its division has not
    // arrived.
    bool Action();
    // The summary of the units: living and running, the threat threshold, the trail, the leash and
    // the centres of the enemies ahead.
    void UpdateSituation();
    // The same with the living and running units already counted.
    void UpdateSituation(int32_t nAlive, int32_t nRunning);
    // Chooses how to answer what the perimeters show.
    void CheckSituation();
    // Once most units have arrived: keeps up with the followed battalion, or starts the next work.
    void UpdateOrderProgress() override;

    // --- Order handling and reaction orders (BattalionOrderHandling.cpp) ---
    // Takes the order (may be null) and starts the next piece of work: the next leg, the next
    // pending order, the standing order again, or the stance with one report to the division.
    void SetOrder(COrder* pOrder, bool bReplace);
    // The movement mode of a leg of the action type (the fallback: 1 when replacing, else 0).
    int32_t GetMovementMode(int32_t nActionType, bool bReplace) const;
    // The reaction orders, held for a number of battalion steps; true when given.
    bool SearchAndCharge();
    bool ChargeFront();
    bool RegroupAtPoint(const CPoint2i& ptTarget);
    bool RejoinDivision();
    bool DefendPoint(const CPoint2i& ptTarget);
    // The enemies ahead, far and near: their mean position refreshed, (-1000, -1000) for none there
    // (the far member keeps its last value when none is there, but the caller sees none).
    CPoint2i RefreshFarFrontEnemyCentre();
    CPoint2i RefreshNearFrontEnemyCentre();
    // --- Orders to its units (BattalionUnitOrders.cpp) ---
    // The one way a battalion orders a unit. It takes the order and deletes it on every path; the
    // target is moved to a reachable point, and the unit plans its route and starts at once (bNow)
    // or starts now while keeping its next order. Only the unconditional order type 5 reaches a unit
    // that carries or places an object or is dead. bCheck and the two plain integers (a tag and the
    // caller's line) are not used; with bStraightRoute the unit's route is its goal alone. False when
    // the unit took nothing (no unit, refused, or eliminated).
    bool GiveUnitOrder(CUnit* pUnit, COrder* pOrder, bool bCheck, bool bNow, int32_t nBusyFrames, int32_t nTag = 0,
                       int32_t nLine = 0, bool bStraightRoute = false) override;
    // The same to the active unit of the number; without one the order is deleted and the answer false.
    bool GiveOrderToUnitNumber(int32_t nUnitNo, COrder* pOrder, bool bCheck, bool bNow, int32_t nBusyFrames,
                               int32_t nLine, bool bStraightRoute = false);
    // Every unit not eliminated to its slot of the formation around the point, turned to the action's
    // facing. False, no order given, without a formation.
    bool OrderUnitsToFormation(int32_t nOrderType, const CPoint2i& point, const CBattFormation* pFormation);
    // A unit farther than 120 from the leader steps back to 100 to 200 from it on both axes. With
    // null the units in list order, until the first one near the leader. Nothing without a leader.
    void RegroupOnLeader(CUnit* pUnit);
    // A shooter battalion's leader takes its place 50 behind the second unit.
    void PlaceShooterLeader();

    // --- Route legs and unit placement (BattalionRouteLegs.cpp) ---
    // Cuts the order into m_RouteLegs, first leg first; the order itself becomes the last leg and is
    // owned by the list. False for a null order; without a battlefield the order is deleted and the
    // answer false. A route cut off at the cap of legs ends without the order, which is deleted.
    bool PlanRouteLegs(COrder* pOrder);
    // The next leg from start toward the order's target along path (the rest of the route, filled on
    // the first call): a new order, or the order itself for the last leg.
    COrder* GetNextLeg(const CPoint2i& start, const COrientation& facing, COrder* pOrder, CPt2iList& path);
    // One order per unit for a leg to the target: places on the walls and objects around it when the
    // battalion spreads there, else the marching formation's slots (pFormation is not used). False
    // when some unit found no place or slot.
    bool MoveUnitsToPoint(int32_t nMode, const CPoint2i& target, const CBattFormation* pFormation);

    // --- Side tasks (BattalionSideTasks.cpp) ---
    // Fills targets with the distinct living enemy units its units fight (health above 20); the
    // share of them per unit not eliminated, 0 without units.
    double GetTargetShare(CUnitList& targets) const;
    // Idle units join the fights already going on, one new attacker per enemy and step; the others
    // close up on their slots or on the leader.
    void FocusAttacks();
    // Units man the places of nearby battle flags (ManTerrainPoints) or towers (ManTerrainPointsRear),
    // three to an object. True when an order was given.
    bool ManTerrainPoints();
    bool ManTerrainPointsRear();
    // Units go against the assaulted objects within 1200 that have room left. True when an order was given.
    bool AttackGates();
    // The carrier takes the assault up the nearest wall: true, with the spot in point, when it was sent.
    bool FindWallAssault(CPoint2i& point);
    // A free ladder spot within 300 of the centre on the wall nearest it.
    bool FindLadderSpotNear(const CPoint2i& centre, CPoint2i& spot) const;
    // The steps of the route legs and side tasks.
    bool NextPathPoint(const CPoint2i& start, const CPoint2i& target, CPt2iList& path);
    COrder* MakeLeg(const CPoint2i& start, const COrientation& facing, const CPoint2i& q, const COrder& order);
    COrder* FinishLeg(const CPoint2i& start, const COrientation& facing, COrder* pLeg, COrder* pOrder);
    bool ShouldSpreadOverObjects(const CPoint2i& target) const;
    void SpreadOverObjects(const CPoint2i& target, CBattlefieldTerrainList& objects, CPt2iList& places,
                           int32_t& nScatter);
    bool ManPlacesOfObjects(DWORD dwTypeMask);
    bool ManPlaces(CTerrain& object);
    // Appends the raised ladders within reach with the attackers each still takes.
    void FindAssaultedObjects(std::vector<std::pair<CTerrain*, int32_t>>& open) const;
    // What the unit orders read of the division and the army; neutral without them.
    bool IsArmyInSetUp() const;
    int32_t DivisionOrderType() const;
    int32_t DivisionGroundClass() const;
    bool DivisionStoresOrders() const;
    bool DivisionRoutesThroughGate() const;

    // --- Perimeters and threat tests (BattalionPerimeters.cpp) ---
    static constexpr int32_t PERIMETER_FRONT = 0;
    static constexpr int32_t PERIMETER_OWN_GROUND = 1;
    static constexpr int32_t PERIMETER_REAR = 2;
    static constexpr int32_t PERIMETER_FAR_FRONT = 3;
    static constexpr int32_t PERIMETER_LEFT = 4;
    static constexpr int32_t PERIMETER_RIGHT = 5;
    // How far each projected perimeter reaches, in base lengths, for a battalion type, order type and
    // light; the far front alone (without the near rectangle) for some.
    struct SPerimeterScales
    {
        double m_dFarFront = 0.0;
        bool m_bFarFrontAlone = false;
        double m_dFront = 0.0;
        double m_dRear = 0.0;
        double m_dLeft = 0.0;
        double m_dRight = 0.0;
    };
    // False for a battalion type without perimeters (5 and above 7).
    static bool GetPerimeterScales(int32_t nBattalionType, int32_t nOrderType, double dLight, int32_t nDivFormationID,
                                   SPerimeterScales* pScales);
    // Empties the 36 lists and recomputes the 18 rectangles around the base (the concentration
    // rectangle for a degenerate one). An eliminated battalion keeps both.
    void SetPerimeters(CRect2i base);
    CRect2i GetProjectedRect(const COrientation& relative, double dScale, bool bAlone, CRect2i base) const;
    // The same about the expected facing given (SetPerimeters works it out once for its five).
    CRect2i GetProjectedRect(const COrientation& relative, const COrientation& expected, double dScale, bool bAlone,
                             CRect2i base) const;
    CRect2i GetOwnGroundRect(CRect2i base) const;
    // The union of the three parts of perimeter 0, 1 and 3.
    CRect2i GetFrontPerimeterRect() const;
    CRect2i GetFarFrontPerimeterRect() const;
    // The army's intelligence pass: a unit, or every unit not eliminated of a list, into the hostile
    // or friendly list of every perimeter part that holds the centre of its bounding rectangle.
    void AddToPerimeterLists(CUnit* pUnit);
    void FillPerimeterLists(const CUnitList& units);
    bool IsThreatenedInFront() const;
    bool IsThreatenedOnOwnGround() const;
    bool IsThreatenedFromRear() const;
    bool IsThreatenedFarFront() const;
    bool IsThreatenedOnLeft() const;
    bool IsThreatenedOnRight() const;
    bool HasHostileDivisionLeaderOnOwnGround() const;
    // Every unit listed on the own ground, whatever its state.
    int32_t CountHostilesOnOwnGround() const;
    void AppendFarFrontHostiles(CUnitList& out) const override;

    // --- Engagement (BattalionEngagement.cpp) ---
    bool CanEngage() const;
    bool ActionAllowsEngaging() const;
    bool MayEngageUnderDivisionOrder() const;
    void EngageInFront();
    void EngageOnLeft();
    void EngageOnRight();
    void EngageAtRear();
    void EngageOnOwnGround();
    // True when an order was given.
    bool AttackEnemyFlags();
    bool AttackEnemyGeneral();
    // True when leaders were near and fewer than 5 able units are left over.
    bool AttackEnemyLeaders();
    // The part (0 left, 1 centre, 2 right) of perimeter k with clearly the most hostiles; the
    // centre unless another holds more than 1.3 times as many.
    int32_t GetBusiestPart(int32_t k) const;

    // --- Morale, losses and commanders (BattalionMorale.cpp) ---
    void UpdateMoraleFromSurroundings();
    // Removes units by chance (the leader unit never), then wears down every living unit.
    void ApplyCasualties(double dFraction, double dSpread);
    void ApplyCommanders(double dMoraleFactor, double dFreshness);
    void RecordShot(CProjectile* pProjectile) override;
    void UpdateEnemyShare();
    // The values of the three commanders that the units' fighting values are made of.
    struct SUnitCommandValues
    {
        double m_dG = 0.0, m_dH = 0.0, m_dF = 0.0, m_dI = 0.0, m_dJ = 0.0, m_dC = 0.0;
    };
    static SUnitCommandValues GetUnitCommandValues(const SCommanderValues& general, const SCommanderValues& leader,
                                                   const SCommanderValues& armyGeneral, bool bOwnCommandEdition);

private:
    // Logs an occupied rectangle left empty (no active unit in place).
    void LogEmptyOccupiedRect(const CRect2i& rect) const;
    // The route length from the battalion to its order target, measured once a step (see the
    // members that remember it).
    int32_t GetLeashRouteLength() const;
    // Perimeters.
    void ClearPerimeterLists();
    // Gives the zone lists and the units' neighbour lists their room for a battalion of this size.
    void ReserveListRoom(int32_t nUnits);
    void SetPerimeter(int32_t k, const CRect2i& rc);
    CRect2i GetPerimeterRect(int32_t k) const;
    static int32_t CountPerimeterUnits(const CUnitList (&lists)[PERIMETER_COUNT][PERIMETER_PARTS], int32_t k);
    bool IsOutnumberedByHostiles(int32_t nHostiles, int32_t nFriends) const;
    bool IsPerimeterThreatened(int32_t k) const;
    // Engagement.
    bool IsOnWallDuty() const;
    void EngagePerimeter(int32_t k, bool bLeashWhenArrived, int32_t nBusyFrames);
    void OrderAttackOn(CUnit* pUnit, const CUnit& target, int32_t nBusyFrames);
    void ReturnToSlot(CUnit* pUnit);
    static CPoint2i FlagPosition(const CFlag& flag);
    bool SendUnitsAtFlag(CFlag* pFlag);
    bool ActionAllowsLeaderAttack() const;
    void CollectLeaderAttackers(const CUnit& leader, int32_t nRoom, bool bStopWhenFull, bool bSkipBusy, CUnitList& out);
    void OrderAttackOnLeader(const CUnitList& attackers, const CUnit& leader);
    // Morale and losses.
    int32_t GetUnitLostMorale(const CUnit& unit) const;
    void RecountUnits();
    void RemoveAsCasualty(CUnit* pUnit);
    bool GetCommanderValues(const CPerson* pPerson, SCommanderValues* pValues) const;
    void UpdateShooterEnemyShare();
    void UpdateEngagedEnemyShare();

public:
    // --- Data, in the battalion's order ---
    CBattlefield* m_pBattlefield = nullptr;    // not owned
    CSoundX* m_pSound = nullptr;               // not owned
    CBattalionDivision* m_pDivision = nullptr; // not owned
    CBattalionArmy* m_pArmy = nullptr;         // not owned
    int32_t m_nArmyIndex = 0;
    int32_t m_nDivisionNo = 0;
    // 0..3; also the battalion's step slot.
    int32_t m_nBattalionNo = 0;
    // Refreshed at every battalion step from the units.
    CPoint2i m_ptPosition;
    COrientation m_Orientation;
    int32_t m_nHostileThreshold = 1;
    int32_t m_nHoldCounter = 0;
    // Owns its orders: the legs of the order being carried out, first leg first.
    COrderList m_RouteLegs;
    int32_t m_nWaitCounter = 0;
    // 0..1.
    double m_fEnemyShare = 0.0;
    CPoint2i m_ptFarFrontEnemyCentre = CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    CPoint2i m_ptNearFrontEnemyCentre = CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    bool m_bUnitsRunning = false;
    bool m_bHasLivingUnits = true;
    bool m_bIsStillInTheBattlefield = true;
    // Every unit is lost; the battalion does no more work.
    bool m_bEliminated = false;
    bool m_bGaveUp = false;
    double m_fCommandFactor = 0.0;
    bool m_bNoEngage = false;
    double m_fAverageCombatFactor = 0.0;
    int32_t m_nUnitsActive = 0;
    int32_t m_nUnitsAlive = 0;
    CBattalion* m_pFollowedBattalion = nullptr; // not owned
    CReward m_Reward;
    int32_t m_nUnitsTallied = 0;
    bool m_bMayCharge = true;
    bool m_bFarFromOrderTarget = false;
    int32_t m_nLeashDistance = 0;
    // The leash's route length, remembered for the step, the position and the target it was
    // measured for: every attacking unit of the battalion asks for it each step.
    mutable bool m_bLeashLengthKnown = false;
    mutable int32_t m_nLeashLengthFrame = 0;
    mutable CPoint2i m_ptLeashLengthFrom;
    mutable CPoint2i m_ptLeashLengthTo;
    mutable int32_t m_nLeashLength = 0;
    bool m_bArrived = false;
    CBattalion* m_pLastShooterBattalion = nullptr; // not owned
    // 0..127.
    int8_t m_nRecentMissileHits = 0;
    int32_t m_nSoundVolume = DEFAULT_SOUND_VOLUME;
    int8_t m_nInitialUnitCount = 0;
    // Carrying out a reaction order of its own.
    bool m_bHolding = false;
    bool m_bResumeStandingOrder = false;
    COrder m_StandingOrder;
    COrder m_PreviousOrder;
    // 0..7.
    int32_t m_nBattalionType = 0;
    // A view: hostile units near a shooter battalion.
    CUnitList m_lstNearEnemies;
    bool m_bArrivalReported = true;
    // Owns its units, the leader unit first, the lost ones among them.
    CUnitList m_Units;
    // 0..4.
    int8_t m_nStepTick = 0;
    // Owns its orders: handed to the battalion and not yet started.
    COrderList m_PendingOrders;
    bool m_bNoUnitsLeft = false;
    CBattAction m_Action;
    CBattFormationList* m_pFormationList = nullptr; // not owned
    // Not owned; never null once set up (a missing id gives the battalion's own fallback).
    CBattFormation* m_pFormation = nullptr;
    CPerson* m_pLeader = nullptr; // not owned
    // Units not yet lost.
    int32_t m_nUnitCount = 0;
    // Positions passed, at most TRAIL_LENGTH, oldest first.
    CBattalionTrail m_Trail;
    // Views: units of non-allied and of allied armies in each part of each perimeter.
    CUnitList m_aHostileUnits[PERIMETER_COUNT][PERIMETER_PARTS];
    CUnitList m_aFriendlyUnits[PERIMETER_COUNT][PERIMETER_PARTS];
    CRect2i m_aPerimeters[PERIMETER_COUNT][PERIMETER_PARTS];
    DWORD m_dwStatusFlags = 0;
    // How often its units struck a standing enemy battle flag (the flag attack keeps it at most 1).
    int32_t m_nFlagHitCount = 0;
    // The army's leaders test found this battalion's leader lost.
    bool m_bLeaderLost = false;

private:
    // The formation a battalion gets when its formation id is not in the list: all slots on the
    // battalion's position.
    std::unique_ptr<CBattFormation> m_pFallbackFormation;
    // The turn of the formation's slots to m_Orientation, kept until the battalion turns: units are
    // sent back to their slots one by one, several in a step.
    mutable CSlotTurn m_OwnSlotTurn;
    // The offset of a unit's slot in the battalion's formation (m_pFormation, which is set), turned
    // to the battalion's facing.
    CPoint2i GetOwnSlotOffset(int32_t nUnitNo, float fScale) const;
    // --- Step and order handling helpers (BattalionStep.cpp, BattalionOrderHandling.cpp) ---
    void UpdateTrail();
    void UpdateStatusBits();
    bool IsTerrainWorkDeferred() const;
    // The arrival test; true when the reactions are to run.
    bool TestArrival();
    void React();
    void ReactAsFighters();
    void ReactToAttackOrder();
    void ReactToDefendOrder();
    void ReactAsShooters();
    void EngageOwnGroundOrRear();
    bool EngageOnFlanksOrRear();
    // The division's defend order: fall back toward the rear perimeter.
    void TakeFarPoint();
    void FeedHeldCharge();
    bool IsRepeatWhileFighting(const COrder& order) const;
    bool StartNextLeg(bool bReplace);
    void ResumeStandingOrder();
    int32_t GetStanceActionType() const;
    void SettleIntoStance();
    void GiveReactionOrder(int32_t nType, const CPoint2i& ptTarget, const COrientation& facing);
    void HoldReaction(int32_t nSteps, bool bResume);
    CRect2i GetConcentrationRectAround(const CPoint2i& ptCentre) const;
    bool IsFitToCharge() const;
    CPoint2i GetEnemyConcentrationPoint();
};

// Inline: every unit asks for its division's leader, and the army for its general, at every step.
inline CUnit* CBattalion::GetFirstUnit(bool bAllowDead, bool bActiveOnly, bool bAllowEliminated) const
{
    if (m_Units.IsEmpty())
        return nullptr;
    CUnit* pFirst = m_Units.GetAt(0);
    if ((!bAllowDead && !pFirst->m_bAlive) || (bActiveOnly && !pFirst->m_bActive) ||
        (!bAllowEliminated && pFirst->m_bEliminated))
        return nullptr;
    return pFirst;
}
