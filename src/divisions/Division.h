// A division of a battle army: a general with up to four battalions, the order it carries out and
// those waiting behind it, its action and formation, six perimeters with the units seen in them,
// and the bookkeeping that its step, its order handling, its situation check and its general's
// special abilities share. The army creates its divisions when it is built and deletes them with
// itself; every other division list is a view.
//
// The division is its battalions' and units' owner as they see it (CBattalionDivision, which is a
// CUnitDivision); it reaches its army through CDivisionArmy.
#pragma once

#include "divisions/BattList.h"
#include "divisions/BattalionOwners.h"
#include "divisions/DivAction.h"
#include "divisions/DivisionOwners.h"
#include "divisions/PersonCommander.h"
#include "foundation/IntList.h"
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "foundation/Pt2iList.h"
#include "foundation/Rect2i.h"
#include "foundation/Vector2d.h"
#include "persons/PersonList.h"
#include "units/Order.h"
#include "units/OrderList.h"
#include "units/UnitList.h"

#include <climits>
#include <functional>
#include <memory>
#include <vector>

class CBattalion;
class CBattlefield;
class CBattleResultsDiv;
class CBattlefieldTerrain;
class CBattlefieldTerrainList;
class CDivFormation;
class CDivFormationList;
class CDivInfo;
class CBattlefieldUnit;
class CDivList;
class CFormationSet;
class CPerson;
class CHistoryRecord;
class CPersonCampaign;
class CSoundX;
class CTerrain;
class CUnit;

class CDivision : public CBattalionDivision
{
public:
    static constexpr int32_t MAX_BATTALIONS = 4;
    static constexpr int32_t PERIMETER_COUNT = 6;
    static constexpr int32_t PERIMETER_PARTS = 3;
    static constexpr int32_t SPRITE_COUNT = 3;
    static constexpr int32_t STATUS_SPRITE_COUNT = 2;
    static constexpr int32_t CAPTAIN_COUNT = 3;
    static constexpr int32_t CAPTAIN_ID_BASE = 50000;
    // Division numbers from this one on are reinforcements.
    static constexpr int32_t FIRST_REINFORCEMENT_NO = 12;
    // m_nArrivalFrame: the division is on the field; it retreats on arrival.
    static constexpr int32_t ARRIVAL_PRESENT = -1;
    static constexpr int32_t ARRIVAL_RETREAT = -2;
    // Bits of m_dwFlags.
    static constexpr DWORD FLAG_FLEEING = 0x8;
    static constexpr DWORD FLAG_HAS_FLED = 0x100;
    static constexpr DWORD FLAG_WALL_TARGET = 0x10;
    static constexpr DWORD FLAG_UNDER_GATE_ROOF = 0x20;
    static constexpr DWORD FLAG_ON_WALL = 0x40;
    // Bits of m_dwStatusFlags.
    static constexpr DWORD STATUS_ENGAGED_MASK = 0x101;
    static constexpr DWORD STATUS_TIMED = 0x1000;
    static constexpr DWORD STATUS_BUSY = 0x4000;
    static constexpr DWORD STATUS_UNDER_GATE_ROOF = 0x100;

    // --- Construction (Division.cpp) ---
    // Builds the division of the number from the army's set-up record: its captains, then its
    // battalions. pCampaign may be null (a battle outside a campaign).
    CDivision(int32_t nDivNo, CBattlefield* pBattlefield, CFormationSet* pFormationSet, CDivInfo* pInfo,
              CPersonCampaign* pCampaign);
    // Deletes the battalions and the orders it owns; the perimeter lists are views and only emptied.
    ~CDivision() override;
    CDivision(const CDivision&) = delete;
    CDivision& operator=(const CDivision&) = delete;

    // Every plain member to its reset value.
    void Init();
    // Three generated captains for the general's battalions (nothing without a general).
    void CreateCaptains(CPersonCampaign* pCampaign, CPersonList& captains);
    // Splits the general's troops into up to four battalions; the captains left over are deleted.
    void CreateBattalions(CFormationSet* pFormationSet, CPersonList& captains);
    // Gives the zone lists their room for a division of this many units, so that they do not grow
    // (and allocate) in the middle of the battle as the armies close in.
    void ReserveZoneRoom(int32_t nUnits);
    // Gives the legs of a march room for the longest (8 KB), when the armies take the field: a
    // long march across the field may come late in the battle, to a reserve sent in.
    void ReserveMarchLegs();
    // How far apart the battalions stand: 1.25, or 1.0 for division 0, without an army, and for an
    // army in set-up in the editions with their own features.
    double GetSpacingScale() const;
    // The unit counts of the battalions for a troop count, cap per battalion and base size; the
    // counts stop at the first battalion that gets none.
    static int32_t SplitTroops(int32_t nTroops, int32_t nUnitType, bool bSmallBase, int32_t anCounts[MAX_BATTALIONS]);
    // The battalion type of slot i (0..3) for a division type (types outside 0..6 count as 0).
    static int32_t GetBattalionType(int32_t nDivType, int32_t nSlot);

    // The division's step of the frame (the per-frame step); false when it did nothing.
    bool Action();

    // --- CUnitDivision / CBattalionDivision (DivisionQueries.cpp) ---
    int32_t GetDivisionNo() const override { return m_nDivNo; }
    int32_t GetOrderType() const override { return m_Order.m_nType; }
    COrientation GetOrderFacing() const override { return m_Order.m_Facing; }
    int32_t GetDivType() const override { return m_nDivType; }
    bool IsSettled() const override { return m_bSettled; }
    CUnit* FindLeaderUnit() const override;
    CPoint2i GetPosition() const override { return m_Position; }
    CRect2i GetOwnGroundRect() const override;
    int32_t GetEnemyEffectCountdown(int32_t n) const override;
    void AdjustMorale(int32_t nAmount) override;
    int32_t GetArrivalFrame() const override { return m_nArrivalFrame; }
    CPoint2i GetOrderTargetPoint() const override { return m_Order.m_ptTarget; }
    int32_t GetUnitCount(bool bAbleOnly, bool bAliveOnly) const override;
    void OnObjectCollected(int32_t nResultCode, int32_t nArg) override;
    bool RoutesThroughGate() const override { return m_bRouteThroughGate; }
    CBattalionArmy* GetBattalionArmy() const override { return m_pArmy; }
    CPerson* GetGeneral() const override { return m_pGeneral; }
    int32_t GetGroundClass() const override;
    bool HasAssaultRoute() const override { return m_bRouteFlag; }
    bool IsHoldingAction() const override { return m_bHoldAction; }
    const CDivAction* GetCurrentAction() const override { return &m_Action; }
    bool HasStoreOrderFlag() const override { return m_bStoreOrderFlag; }
    int32_t GetFormationID() const override;
    bool IsActionReached() const override { return m_bActionReached; }
    void OnBattalionEliminated(CBattalion* pBattalion) override;
    COrientation GetFacing() const override { return m_Facing; }

    // --- What its units ask of the division beyond its queries (DivisionUnitOwner.cpp) ---
    CUnitArmy* GetArmy() const override { return m_pArmy; }
    // The action type of the current order (ORDER_NONE when it has none yet).
    int32_t GetOrderActionType() const override { return m_Order.m_nActionType; }
    // Status bit 0x100 follows the leader under and out from a gate roof.
    void SetUnderGateRoof(bool bInside) override;
    // The general dies (the person is marked dead; the results read it).
    void KillCommander() override;
    // A head-taken record about the fallen general of the other division for this general's history.
    void RecordFallenCommander(const CUnitDivision& fallen) override;
    // The record of the first head the general takes, made with room in his history when the army
    // takes the field, so that the battle's steps ask the heap for nothing then.
    void StockFallenCommanderRecord();

    // --- Queries and status (DivisionQueries.cpp, DivisionStatus.cpp) ---
    // Appends the division, its battalions and their units in order: what the battlefield takes in
    // of an army.
    void CollectMembers(std::vector<CDivision*>& divisions, std::vector<CBattalion*>& battalions,
                        std::vector<CBattlefieldUnit*>& units);
    COrientation GetOrientation() const { return m_Facing; }
    CPoint2i ComputePosition() const;
    CPoint2i GetFrontPosition() const;
    COrientation GetFacingToOrderTarget() const;
    CRect2i GetConcentrationRect() const;
    CRect2i GetFarFrontRect() const;
    void GetDirectionalPerimeter(CRect2i& out, const COrientation& relative, double dPush, bool bAlone,
                                 CRect2i base) const;
    void GetScaledPerimeter(CRect2i& out, double a, double b, double c, CRect2i base) const;
    CPoint2i GetBattalionApproachPoint(int32_t nSide, int32_t nCount, const COrientation& facing, const CPoint2i& base,
                                       bool bFlip) const;
    bool IsWellInsideBattlefield() const;
    bool IsInArmyZone4() const;
    int32_t UpdateStrength();
    int32_t UpdateDefenceStrength();
    int32_t GetStrength(bool bAliveOnly, bool bSkipEliminated) const;
    int32_t StoreInitialStrength();
    // 0 when the initial strength is 0 or less (before it is stored).
    double GetStrengthRatio(bool bByUnits) const;
    bool IsBelowStrength(double dLimit) const;
    int32_t GetCurrentUnitCount() const;
    double GetFightingShare() const;
    float GetCommandAggressiveness() const;
    int32_t CalculateMorale() const;
    int32_t CalculateHealth() const;
    int32_t CalculateFatigue() const;
    // The share of the living soldiers able to fight (0 to 1): each battalion still in the battle
    // counts its own share by its unit count; soldiers regrouping or struck out are not ready.
    double CalculateReadiness() const;
    double GetAverageCombatFactor() const;
    // The per-think refresh of countdowns, timers and the mean values (DivisionStatus.cpp).
    void UpdateStatus();
    void ApplyCasualties(double dFraction, double dSpread);
    // The off-map fight's losses (the battle's names for the casualties and the unit count).
    void ApplyAttrition(double dRate, double dSpread) { ApplyCasualties(dRate, dSpread); }
    int32_t UpdateUnitCount() const { return GetCurrentUnitCount(); }
    void ApplyCommanders(double dMoraleFactor, double dFreshness);
    void WriteResults(CBattleResultsDiv& results);
    int32_t CountHostilesOnOwnGround() const;
    bool IsEngagedAround() const;
    bool IsEngagedAhead() const;
    bool IsEngagedNear() const;
    bool HasMoreHostilesAround(int32_t nLimit) const;
    static int32_t GetDefaultActionType(int32_t nOrderType);
    CDivFormation* GetFormationVariant(bool bUseParent, int32_t nFormationID, bool bKeep) const;
    bool CanCharge() const;
    bool CheckTypeForSide() const;
    bool NeedsWallDetour() const;
    bool HasStatusFlag1000() const { return (m_dwStatusFlags & STATUS_TIMED) != 0; }
    bool HasRoomForFormation() const;
    CUnit* GetLeaderUnit(bool bAllowDead, bool bActiveOnly, bool bAllowEliminated) const;
    CUnit* FindLeaderUnit(bool bAllowDead, bool bActiveOnly, bool bAllowEliminated) const;
    CDivision* GetNearestEnemyDivision(int32_t nMaxDistance, int32_t nDivType, int32_t nAngle) const;
    void SetSoundVolume(int32_t nVolume);
    void UpdateSprites();
    void UpdateWallState();

    // --- Perimeters, situation check, the general's special abilities (DivisionPerimeters.cpp,
    // DivisionSituation.cpp, DivisionAbilities.cpp) ---
    // Ability bits of the general, as the battle screen's buttons and the ability order carry them.
    static constexpr DWORD ABILITY_WIND = 0x1;
    static constexpr DWORD ABILITY_FIRE = 0x2;
    static constexpr DWORD ABILITY_WATER = 0x4;
    static constexpr DWORD ABILITY_ROCKS = 0x8;
    static constexpr DWORD ABILITY_MORALE = 0x10;
    static constexpr DWORD ABILITY_FEAR = 0x20;
    static constexpr DWORD ABILITY_GOD_OF_WAR = 0x40;
    static constexpr DWORD ABILITY_FALSE_COMMAND = 0x80;
    static constexpr DWORD ABILITY_LURE_OUT = 0x100;
    static constexpr DWORD ABILITY_PARALYZE = 0x200;
    static constexpr DWORD ABILITY_HEAL = 0x10000;
    // Think steps that false command, lure out and paralyse hold the enemy division.
    static constexpr int32_t ABILITY_TIMER_STEPS = 100;
    // How one perimeter is laid out: pushed in a direction (eighths of a turn from the facing toward
    // the order's target) by a factor, alone or joined to the base; or the base grown by three factors.
    struct SPerimeterLayout
    {
        bool m_bGrow = false;
        int32_t m_nDirection = 0;
        double m_dPush = 0.0;
        bool m_bAlone = false;
        double m_adGrow[3] = {};
    };
    // The layouts of perimeters 0-5 for a division type (missile types differ under order 2048);
    // false for a type outside -1..6.
    static bool GetPerimeterLayouts(int32_t nDivType, int32_t nOrderType, SPerimeterLayout aLayouts[PERIMETER_COUNT]);
    // Lays out the six perimeters toward the current order's target around the base rectangle (the
    // concentration rectangle when the base is empty) and empties the unit lists of all six.
    void SetPerimeters(CRect2i base);
    // The think step's judgement: break, rally, waver, collapse, chase, rearrange, and by type and
    // order fall back, change formation or attack.
    bool CheckSituation();
    // The general of the story editions who withdraws once his division has dwindled.
    bool IsStoryWaverer() const;
    // The last part of the check: what the division does by its type and order when engaged.
    void CheckSituationByOrder(bool bWallTarget);
    // A draw from low to high (inclusive) on the default stream; tests script it.
    using AbilityDraw = std::function<int32_t(int32_t, int32_t)>;
    // The situation check's draws; empty (always in a battle) they come from the default stream.
    AbilityDraw m_SituationDraw;
    // The reach of an ability (0 without a general or a leader unit).
    int32_t GetAbilityRange(DWORD dwBits) const;
    // Runs the ability of the bit at the point (wind also takes its direction): what the player's
    // ability order does at its step. False for an unknown bit.
    bool UseAbility(DWORD dwBit, CPoint2i point, const CVector2d& direction);
    void UseWind(CPoint2i point, const CVector2d& direction);
    void UseFire(CPoint2i point);
    CPerson* UseWater(CPoint2i point);
    CPerson* UseRocks(CPoint2i point);
    void UseMorale(CPoint2i point);
    void UseGodOfWar(CPoint2i point);
    void UseHeal(CPoint2i point);
    void UseFear(CPoint2i point);
    void UseFalseCommand(CPoint2i point);
    void UseLureOut(CPoint2i point);
    void UseParalyze(CPoint2i point);
    // A computer side's general picks an ability on the think step.
    void UseSpecialAbilityAI();
    // The player's ability order (kind ORDER_USE_ABILITY) for the bit at the point; the direction
    // is that of a wind.
    static COrder* MakeAbilityOrder(DWORD dwBit, CPoint2i point, const CVector2d& direction);
    static bool IsAbilityOrder(const COrder* pOrder) { return pOrder && pOrder->m_nType == ORDER_USE_ABILITY; }
    // Uses the ability of the order at once (its step has come); false for another kind of order or
    // an unknown bit.
    bool CarryOutAbilityOrder(const COrder& order);
    // The morale the morale ability gives each unit for the general's reward score: 1..1000.
    static int32_t GetMoraleGift(int32_t nScore);
    // Whether the enemy general resists fear: nSkillLead is his combat skill less the user's.
    static bool ResistsFear(int32_t nSkillLead, const AbilityDraw& draw);
    // Whether he resists false command and paralyse: nLead his intelligence less the user's, with
    // or without a special item of the sight kind, at night (light below 35) or by day.
    static bool ResistsCommand(int32_t nLead, bool bHasSightItem, bool bNight, const AbilityDraw& draw);
    // Whether he resists being lured out.
    static bool ResistsLure(int32_t nLead, bool bHasSightItem, const AbilityDraw& draw);

    // --- Orders the division gives itself (DivisionOrders.cpp) ---
    // Each is a new order handed to the army, which passes it to the division's order reception.
    // Attacks the division at its front; nothing while lured out unless forced.
    void AttackDivision(CDivision* pTarget, bool bForce);
    // Attacks again when the target division has moved 300 or more from the current order's target.
    bool FollowTargetDivision();
    // (-1000, -1000) attacks the most threatened point; nothing while busy or aiming at a wall.
    void AttackPoint(CPoint2i point);
    // The centre of the far view ahead, or of its part with strictly the most hostile units.
    CPoint2i GetMostThreatenedPoint() const;
    // Away from the army's facing, 10000 far; the army moves the target into the battlefield.
    void Retreat();
    // Into the ground behind the division, as seen from its current order's target.
    void FallBack(bool bRepeat, double dPush);
    // The fall-back target: never nearer than 450 to the army's rear edge when it faces east or west.
    CPoint2i GetFallBackPoint(double dPush) const;
    // (-1000, -1000) regroups at the point FindRegroupPoint gives; then shaken and busy for 300 thinks.
    void Regroup(int32_t nDistance, CPoint2i point);
    // The point to fall back to, by the hostiles around the division and behind it; false, out
    // unchanged, when every way back is held and the division is not the stronger one here.
    bool FindRegroupPoint(CPoint2i& out, int32_t nDistance) const;
    // The four candidate offsets behind an army of the facing: straight back, twice that, and the
    // two diagonals.
    static void GetRegroupOffsets(const COrientation& armyFacing, int32_t nDistance, CPoint2i aOffsets[4]);
    // Another division formation (an id, or the parent or first child of the current one) and the
    // battalions sent to its slots; false when nothing was sent.
    bool ChangeFormation(bool bUseParent, bool bStartRegroupTimer, int32_t nFormationID);

    // --- Orders the division gives its battalions (DivisionBattalionOrders.cpp) ---
    // Hands the order to the battalion of the number (which owns it from then on); without that
    // battalion the order is deleted.
    void GiveBattalionOrder(int32_t nNumber, COrder* pOrder, bool bClearQueue, bool bAdopt, bool bSetCurrent,
                            bool bMark) override;
    // The battalion's order for its slot of the division action's formation.
    void OrderBattalion(CBattalion* pBattalion, int32_t nType, bool bHold, bool bSetCurrent) override;
    // The slot offset of a battalion, shortened for battalions of five units or fewer.
    CPoint2i GetBattalionSlotPoint(const CBattalion* pBattalion, int32_t nSlot, const COrientation& facing,
                                   const CDivFormation& formation) const;
    // The battalion order type for a division action type (the slot does not matter).
    static int32_t GetBattalionOrderType(int32_t nSlot, int32_t nActionType);
    // The battalion order type of the assault for a division action type and slot.
    static int32_t GetAssaultOrderType(int32_t nSlot, int32_t nActionType);
    // Every battalion gets its assault order at its standing target; true when one did.
    bool AssaultWall();
    // Idle battalions join engaged ones; the number of battalions sent.
    int32_t JoinEngagedBattalions();
    // The general's leader unit attacks the nearest enemy division leader within 300.
    void ChallengeEnemyLeader();

private:
    COrder* MakeSelfOrder(int32_t nType, const CPoint2i& ptTarget) const;
    void IssueSelfOrder(COrder* pOrder, bool bAllFlags);
    COrientation GetArmyFacing() const;
    CDivFormation* PickFormation(bool bUseParent, int32_t nFormationID) const;
    void SendBattalionToSlot(CBattalion* pBattalion, int32_t nSlot, const CDivFormation& formation);
    // The only battalion of the division is not yet standing at its slot.
    bool IsLoneBattalionAway(const CBattalion& battalion, const CPoint2i& slot) const;
    void SendToJoin(int32_t nSlot, const CPoint2i& position);
    bool IsGeneralSkillReady() const;

public:
    // --- The persons who command the division and its battalions (DivisionCommanders.cpp) ---
    // The general as his units see him; null without a general. Every morale loss of a unit asks
    // for it: the answer is kept for the general it was made for.
    const CUnitCommander* GetCommander() const override
    {
        if (!m_pGeneralCommander || m_pCommandingGeneral != m_pGeneral)
        {
            m_pGeneralCommander = GetCommanderFor(m_pGeneral);
            m_pCommandingGeneral = m_pGeneral;
        }
        return m_pGeneralCommander;
    }
    // The general or a captain of the division, or the army's general; null for anybody else.
    const CUnitCommander* GetCommanderFor(const CPerson* pPerson) const override;
    // The values of the general, a captain or the army's general that a battalion of the type takes from him.
    bool GetCommanderValues(const CPerson* pPerson, int32_t nBattalionType, SCommanderValues* pValues) const override;
    // The same for any person: his leadership, combat skill and skill with his own division type
    // (with and without his items), the first attribute table's affinity and entries for the
    // battalion type, and the battle rating of the second.
    static SCommanderValues ReadCommanderValues(const CPerson& person, int32_t nBattalionType);

private:
    // Made when first asked for and kept with the division (never removed, so that the general's
    // below stays valid).
    mutable std::vector<std::unique_ptr<CPersonCommander>> m_Commanders;
    std::unique_ptr<CHistoryRecord> m_pFallenCommanderRecord;
    mutable const CPerson* m_pCommandingGeneral = nullptr;
    mutable const CUnitCommander* m_pGeneralCommander = nullptr;

public:
    // --- Step, arrival and selection (DivisionStep.cpp) ---
    // Think slot of a division: it thinks on the frames whose number modulo THINK_PERIOD is this.
    static constexpr int32_t THINK_PERIOD = 12;
    static int32_t GetThinkSlot(int32_t nDivNo) { return (nDivNo / 2) % THINK_PERIOD; }
    // The arrival message id for the division number and the side that sees it (0 own, 1 allied,
    // 2 enemy); -1 when that number is not announced.
    static int32_t GetArrivalMessageID(int32_t nDivNo, int32_t nSide);
    // The crowding level 0..3 of u own living units against h hostile ones.
    static int8_t GetCrowdingLevelFor(int32_t nOwnUnits, int32_t nHostileUnits);
    void ArriveOnBattlefield();
    void SetSelected(bool bSelected);
    // The rectangle is not used.
    void UpdateCrowdingLevel(CRect2i rect);

    // --- Order reception and hand-out (DivisionOrderReception.cpp) ---
    // Takes ownership of the order (which may be null) and drives the division's next step.
    bool ReceiveOrder(COrder* pOrder, bool bFlushSubOrders, bool bStoreFlag, bool bIgnoreLureOut);
    void DistributeOrder(COrder& order);
    void CheckActionDone() override;
    // The battalion action type of the order type for the battalion number, and whether the
    // formation variant is chosen with the fill-in flag.
    static int32_t GetBattalionActionFor(int32_t nOrderType, int32_t nBattalionNo, bool* pbFillIn);
    // The stance a division settles into once its queue is empty.
    int32_t GetSettleStance();
    // The wall and gate pieces nearest the target, nearest first (the first, second, third and the
    // first again) appended to the list, and the piece of the slot (1 the second, 2 the third, any
    // other the first) in out; without a target object, or no piece near, out is the target point.
    CPoint2i& GetWallAssaultPoints(CPoint2i& out, int32_t nSlot, const CBattlefieldTerrain* pTarget, CPoint2i ptTarget,
                                   CBattlefieldTerrainList& pieces);
    static constexpr int32_t WALL_PIECE_COUNT = 4;
    // An order's wall or gate object and its assault pieces (null where there is none).
    struct SWallPlacement
    {
        const COrder& m_Order;
        const CBattlefieldTerrain* m_pObject;
        const CBattlefieldTerrain* m_apPieces[WALL_PIECE_COUNT];
    };
    // The gate roof, or else the wall, at the target; sets or clears the wall-target flags and the
    // target object to match.
    const CBattlefieldTerrain* FindWallTarget(const CPoint2i& ptTarget);
    // Where battalion i of nUnits living units stands for the order when it goes onto a wall piece
    // or is stacked just off the point (n: the units stacked before it, grown as they stack); false
    // when it takes its formation slot.
    bool PlaceAtWallOrPoint(const SWallPlacement& wall, int32_t i, int32_t nUnits, int32_t& n, CPoint2i& pt,
                            COrientation& facing) const;

    // --- Action start and route legs (DivisionRouteLegs.cpp) ---
    void ExecuteAction(bool bLastLeg);
    void PlanAction(bool bLastLeg);
    bool MoveAlongRoute(COrder* pOrder);
    COrder* OrderBattalionAlongRoute(CPoint2i ptFrom, COrientation facing, COrder* pFinal, CPt2iList& route);
    // Gives each battalion its order of the current action type at the points (one per battalion
    // number; null points use the slot points of the action's formation).
    void OrderBattalionsForAction(const CPoint2i* pPoints, const COrientation* pFacings);
    // On cramped ground: places over the terrain objects around the target (walls and gates when
    // one is at the target in the editions with their own features); the share of places per
    // battalion, 0 when the ground is not cramped or no place was found.
    int32_t SpreadOverFreeGround(const CPoint2i& ptTarget, bool bWallAtTarget, CPt2iList& points) const;
    // The point in front of the wall targeted, when the way there is shorter than to the target.
    bool FindWallDetour(const CPoint2i& ptTarget, CPoint2i& ptDetour);
    // Appends the legs from the point and facing toward the final order, which is the last of
    // them; both are moved along. Out of legs, the order itself (bOrderItself) ends the way, and a
    // way point is deleted (false). A march has at most this many legs.
    static constexpr int32_t MAX_LEGS = 1001;
    bool AppendLegsToward(COrder* pFinal, bool bOrderItself, CPoint2i& ptFrom, COrientation& facing);

    // --- Data, in the division's order ---
    bool m_bShowSprites = true;
    bool m_bSelected = false;
    // Not owned; [0] the local side's own marker, [1] and [2] every division's, [2] the icon.
    CDivisionSprite* m_apSprites[SPRITE_COUNT] = {};
    CPt2iList m_Route;
    int32_t m_nStrength = 0;
    int32_t m_nDefenceStrength = 0;
    bool m_abStatusA[3] = {};
    int32_t m_nOrderHoldTimer = 0;
    bool m_bStatusB = false;
    int32_t m_nSortDistance = INT_MAX;
    int32_t m_nDistanceToTarget = 0;
    int32_t m_nActionCounter = 0;
    bool m_bRouteFlag = false;
    bool m_bHoldAction = false;
    double m_dMeanCombatFactor = 0.0;
    int32_t m_nBattalionsInField = 0;
    int32_t m_nBattalionsWithUnits = 0;
    int32_t m_nMorale = 1000;
    // 0..10000.
    int32_t m_nFatigue = 0;
    // The mean health of the units.
    int32_t m_nReadiness = 200;
    int32_t m_nStatusCountdown = 0;
    int32_t m_nBusyCountdown = 0;
    int32_t m_nFalseCommandTimer = 0;
    int32_t m_nParalyzeTimer = 0;
    int32_t m_nLureOutTimer = 0;
    int32_t m_nUnitTotal = 0;
    DWORD m_dwStatusFlags = 0;
    DWORD m_dwFlags = 0;
    int32_t m_nSortKey = 0;
    bool m_bSettled = true;
    bool m_bHasLivingBattalions = true;
    int32_t m_nInitialStrength = 0;
    // [0] is also read by the battalion orders.
    bool m_abStatusC[4] = {};
    // Think steps until the next situation check.
    int32_t m_nAICountdown = 0;
    int32_t m_nSoundVolume = 0;
    int32_t m_nLimitValue = 8000;
    int32_t m_nInitialUnitCount = 0;
    bool m_bRepeatOrder = false;
    COrder m_Order;
    // 0..6: the general's unit type.
    int32_t m_nDivType = 0;
    bool m_bBusy = false;
    bool m_bStoreOrderFlag = true;
    // Owns its battalions.
    CBattList m_BattList;
    // The captains generated for this battle: the division owns them and frees them after its battalions.
    CPersonList m_Captains;
    bool m_bActionReached = true;
    int8_t m_nThinkCount = 0;
    // 0..3.
    int8_t m_nCrowdingLevel = 0;
    // Owns its orders.
    COrderList m_OrderQueue;
    int32_t m_nActionCount = 25;
    CDivAction m_Action;
    CDivFormationList* m_pDivFormationList = nullptr; // not owned
    bool m_bIsCommandDivision = false;
    int32_t m_nBattalionCount = 0;
    CPerson* m_pGeneral = nullptr; // not owned
    bool m_bShaken = false;
    // Views.
    CUnitList m_aHostileUnits[PERIMETER_COUNT][PERIMETER_PARTS];
    CUnitList m_aFriendlyUnits[PERIMETER_COUNT][PERIMETER_PARTS];
    CRect2i m_aPerimeters[PERIMETER_COUNT][PERIMETER_PARTS];
    // -1 after the division has fallen back.
    int32_t m_nEngageCounter = 0;
    CDivFormation* m_pFormation = nullptr; // not owned
    bool m_bRallied = false;
    bool m_bEliminated = false;
    bool m_bHasBattalionsInField = true;
    bool m_bFightingAbove30 = false;
    // --- Marks of the general's division (general's division and guard divisions) ---
    // A free division has been called to the general's flag; no other is called until he is calm.
    bool m_bGuardSent = false;
    // The general has been found threatened while no division was on its way to him.
    bool m_bThreatened = false;
    bool m_bStatusD = false;
    // The object the castle assault sent the division against, and the wall it was sent to or
    // stands on (not owned).
    CTerrain* m_pSecondTargetTerrain = nullptr;
    CTerrain* m_pTargetTerrain = nullptr;
    // The castle behaviours' distance from the division to the structure they weigh it for.
    int32_t m_nObjectDistance = 0;
    CDivision* m_pTargetDivision = nullptr; // not owned
    int32_t m_nArrivalFrame = ARRIVAL_PRESENT;
    // Not owned; hidden while the division has no battalions.
    CDivisionSprite* m_apStatusSprites[STATUS_SPRITE_COUNT] = {};
    CDivisionArmy* m_pArmy = nullptr; // not owned
    bool m_bRouteThroughGate = false;
    CBattlefield* m_pBattlefield = nullptr; // not owned
    CSoundX* m_pSound = nullptr;            // not owned
    CPoint2i m_Position = CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    COrientation m_Facing;
    int32_t m_nArmyIndex = -1;
    // 0..24.
    int32_t m_nDivNo = -1;
    int32_t m_nRegroupTimer = 0;
    bool m_bBattalionsJoined = false;
    // Owns its orders.
    COrderList m_SubOrders;
    int32_t m_nReservedB = 0;
    CIntList m_lstValues;

    // --- The army's marks on its division (orders to divisions) ---
    // Cleared when the battle AI gives the division an order of its own, set again when the AI puts
    // it back into a stance group: while clear, the army's advances and formation changes pass it by.
    bool m_bFollowsFormation = true;
    // Set while a plan keeps the division where it stands: the army's advances pass it by.
    bool m_bHoldPosition = false;
    // The army's readiness to advance does not wait for this division to settle.
    bool m_bSettleExempt = false;

private:
    int32_t WeightedMean(int32_t (CBattalion::*pAverage)() const) const;
    // The mean weighted by the battalions' unit counts over the given count of able units.
    int32_t WeightedMean(int32_t (CBattalion::*pAverage)() const, int32_t nUnits) const;
    // The living units in place of the battalions not eliminated.
    int32_t CountAbleAliveInBattalions() const;
    int32_t CountPerimeterUnits(const CUnitList (&lists)[PERIMETER_COUNT][PERIMETER_PARTS], int32_t k) const;
    static bool IsOutnumbered(int32_t nHostiles, int32_t nFriends);
    // Lowers an ability timer; at its end the army posts the ability's end and the units calm down.
    void TickAbilityTimer(int32_t& nTimer, DWORD dwAbilityBit);
    // Each think lowers the recharge left of the general's skill, never below 0.
    void RechargeGeneralSkill();
    void RecountBattalions();

public:
    // --- The start of the battle (DivisionPrepare.cpp; recorder) ---
    // A division standing on the battlefield settles on its ground and each of its units moves to
    // the nearest point it can stand on; one still outside (a reinforcement) is left for its entry.
    void PrepareUnits();
    // The battle's start-up names the same settling so.
    void SettleOnTerrain() { PrepareUnits(); }
};
