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
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "foundation/Pt2iList.h"
#include "foundation/Rect2i.h"
#include "persons/Reward.h"
#include "units/Order.h"
#include "units/OrderList.h"
#include "units/UnitList.h"
#include "units/UnitOwners.h"

#include <memory>

class CBattalionInfo;
class CBattFormation;
class CBattFormationList;
class CBattleResults;
class CBattlefield;
class CFormationSet;
class CPerson;
class CSoundX;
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
    static constexpr int32_t TRAIL_LENGTH = 20;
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
    CRect2i GetBattalionOccupiedRect() const;
    CRect2i GetBattalionConcentrationRect() const;
    COrientation GetExpectedFacing() const;
    CPoint2i GetPointTowardsRect(const CRect2i& rect, double fFraction) const;
    double GetFormationScale() const;
    int32_t GetGroundClass() const;
    void UpdateWallFlag();
    void RenumberUnits();
    CPoint2i GetOrderTargetPoint() const { return m_StandingOrder.m_ptTarget; }
    bool IsAtActionTarget() const;
    bool IsAwayFromOrderTarget() const;
    void UpdateLeashDistance();
    // The leash base of an order type for a battalion type (before the 1.25 factor).
    static int32_t GetLeashBase(int32_t nOrderType, int32_t nBattalionType);
    bool IsFarFromOrderTarget() const;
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
    CPt2iList m_Trail;
    // Views: units of non-allied and of allied armies in each part of each perimeter.
    CUnitList m_aHostileUnits[PERIMETER_COUNT][PERIMETER_PARTS];
    CUnitList m_aFriendlyUnits[PERIMETER_COUNT][PERIMETER_PARTS];
    CRect2i m_aPerimeters[PERIMETER_COUNT][PERIMETER_PARTS];
    DWORD m_dwStatusFlags = 0;

private:
    // The formation a battalion gets when its formation id is not in the list: all slots on the
    // battalion's position.
    std::unique_ptr<CBattFormation> m_pFallbackFormation;
};
