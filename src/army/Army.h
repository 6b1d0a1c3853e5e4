// One side of a real-time battle: its divisions (up to 12), its player, facing and set-up position,
// the army formation in force, its two flags, the sector grid over the battlefield with its strength
// tallies, and the working state of the battle AI that commands a computer side. The army list of
// the battle owns the armies; each army owns its divisions.
//
// The army is what its divisions, battalions and units ask of their army (CDivisionArmy and below)
// and what the flags and gates ask (CTerrainArmy). Both interfaces stand on CBattlefieldArmy as a
// virtual base, so that the army is one CBattlefieldArmy to the battlefield.
//
// The operations are grouped by subject, one block each, with their bodies in files named after the
// group (Army.cpp: record and lifecycle; ArmyAction.cpp: the per-step action ...).
#pragma once

#include "battlefield/TerrainArmy.h"
#include "divisions/ArmyFormationList.h"
#include "divisions/BattleConditionFormation.h"
#include "divisions/DivList.h"
#include "divisions/DivisionOwners.h"
#include "foundation/Edition.h"
#include "foundation/IntSet.h"
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"
#include "persons/Reward.h"
#include "units/MoraleDrum.h"
#include "units/Order.h"
#include "units/Player.h"
#include "units/PopupMsgDataSet.h"
#include "units/Unit.h"
#include "units/UnitGroupInfo.h"
#include "units/UnitTypeTable.h"

class CArmyFormation;
class CArmyInfo;
class CBattleResultsArmy;
class CBattlefield;
class CDivFormation;
class CDivision;
class CFlag;
class CFormationSet;
class CPerson;
class CPersonCampaign;
class CSoundX;
class CTerrain;
class CTerrainList;

class CArmy : public CDivisionArmy, public CTerrainArmy
{
public:
    // --- Constants shared by the army's operations ---
    static constexpr int32_t MAX_ARMIES = 4;
    static constexpr int32_t MAX_DIVISIONS = 12;
    static constexpr int32_t DIVISION_SLOTS = 25;
    // Division numbers: 0 the general's division, 1..11 the formation's other slots, 12..24 beyond.
    static constexpr int32_t FORMATION_SLOTS = 12;
    static constexpr int32_t FIRST_EXTRA_DIVISION = 12;
    static constexpr int32_t LAST_EXTRA_DIVISION = 24;
    // The point that means "no position" and "nothing found".
    static constexpr int32_t NO_POSITION = -1000;
    // The default-constructed point's coordinates.
    static constexpr int32_t UNSET_COORDINATE = -999999999;
    // Sector grid: 6 bands across the front by 12 rows of depth; sector = band x 12 + row.
    static constexpr int32_t SECTOR_BANDS = 6;
    static constexpr int32_t SECTOR_ROWS = 12;
    static constexpr int32_t SECTOR_COUNT = SECTOR_BANDS * SECTOR_ROWS;
    // The zone rectangles derived from the grid (CDivisionArmy::ZONE_COUNT is what a division reads).
    static constexpr int32_t ZONE_RECT_COUNT = 11;
    // AI plan modes.
    static constexpr int32_t AIPLAN_DEPLOY = 0;
    static constexpr int32_t AIPLAN_STANCE = 1;
    static constexpr int32_t AIPLAN_FORMATION = 2;
    static constexpr int32_t AIPLAN_CASTLE_DEFEND = 3;
    static constexpr int32_t AIPLAN_CASTLE_ATTACK = 4;
    // Stances, one bit each.
    static constexpr int32_t STANCE_NONE = 0x1;
    static constexpr int32_t STANCE_ALL_OUT = 0x2;
    static constexpr int32_t STANCE_CENTRE = 0x4;
    static constexpr int32_t STANCE_FLANK01 = 0x40;
    static constexpr int32_t STANCE_FLANK45 = 0x80;
    static constexpr int32_t STANCE_STRONG_FLANK01 = 0x100;
    static constexpr int32_t STANCE_STRONG_FLANK45 = 0x200;
    static constexpr int32_t STANCE_DEFEND = 0x400;
    static constexpr int32_t STANCE_ENGAGE_NEAREST = 0x1000;
    // Bit of m_dwArmyFlags: a division took an order after the opening of the battle.
    static constexpr DWORD ARMY_FLAG_ORDERS_GIVEN = 0x1;
    // The AI main step runs on the steps whose number modulo this equals the army index.
    static constexpr int32_t AI_PERIOD = 16;
    // The cap of the army's morale bonus and of its allied-to-hostile ratio.
    static constexpr double MAX_MORALE_BONUS = 3000.0;
    static constexpr float MAX_FORCE_RATIO = 20.0f;
    // Divisions' status bits the centre passes leave out.
    static constexpr DWORD DIV_STATUS_ENGAGED = 0x1;
    static constexpr DWORD DIV_STATUS_AI_HOLD = 0x4000;

    // --- Record and lifecycle (Army.cpp) ---
    // Builds the army of the index from its set-up record on the formation set: its divisions, one
    // per general in the slots 0..24, at most 12. pPassThrough goes to every division unchanged.
    // The set-up record gets the fallback formation's id when its own is not in the list.
    CArmy(int32_t nArmyIndex, CBattlefield* pBattlefield, CFormationSet* pFormationSet, CArmyInfo& info,
          CPersonCampaign* pPassThrough, bool bCastleBattle);
    // Empties the thinking queue, then deletes the divisions.
    ~CArmy() override;
    CArmy(const CArmy&) = delete;
    CArmy& operator=(const CArmy&) = delete;

    // Every member to its value before the battle; draws the plan variant, then the AI level.
    void Init();
    // The army's unit-type table from the edition's file; false (the built-in records kept) when the
    // file cannot be opened or a record fails.
    bool LoadUnitTypes();
    // The entry point and facing of a division numbered 12..24; the point stays (-1000, -1000) and
    // the facing unchanged for other numbers and for an army not facing along an axis.
    void GetExtraDivisionEntry(int32_t nDivNo, CPoint2i& ptOut, COrientation& facingOut) const;
    CUnitGroupInfo GetUnitGroupInfo() const override;
    void SetUnitGroupInfo(CUnitGroupInfo info) override;

    // --- Per-step action (ArmyAction.cpp) ---
    // One battle step: centre and engagement, the AI on its step, one division thinks, the end check.
    bool Action();
    CPoint2i CalculatePosition();
    void CalculateEngLvl();
    void UpdateMoraleBonus();
    int32_t CountAlliedUnits(bool bAbleOnly, bool bAliveOnly) const;
    int32_t CountHostileUnits(bool bAbleOnly, bool bAliveOnly) const;
    // Both flags standing, division 0 present with a first unit in its battalion 0.
    bool IsCommandIntact() const;
    // The zones of the division of the number (-1: every division) filled with the units around.
    void UpdateIntelligence(int32_t nDivNo);
    // Whether the battle step is this army's AI step.
    bool IsAIStep(int32_t nStep) const;
    // The step's thinking: refills the empty queue in a fresh random order, else one division thinks.
    void DoDivisionThinking();
    void RefillThinkQueue();
    // Leaves the battle when no division is active and no field division's leader lives.
    void CheckForEnd();
    // Whether the number of a division counts in the centre passes (1..11).
    static bool IsFormationLineDivision(int32_t nDivNo) { return nDivNo >= 1 && nDivNo < FORMATION_SLOTS; }

    // --- Sector grid and strength tallies (ArmySectors.cpp) ---
    // Zone rectangles, each a block of sectors: rows 0-1, 0-5 (the army's own half), 4-7, 8-11 and
    // 10-11 (the enemy's rear) of all bands; bands 4-5, 2-3 and 0-1 of all rows; the whole grid;
    // the front-line zone; and the empty rectangle.
    static constexpr int32_t ZONE_OWN_REAR = 0;
    static constexpr int32_t ZONE_OWN_HALF = 1;
    static constexpr int32_t ZONE_MIDDLE = 2;
    static constexpr int32_t ZONE_FAR_THIRD = 3;
    static constexpr int32_t ZONE_ENEMY_REAR = 4;
    static constexpr int32_t ZONE_BANDS_4_AND_5 = 5;
    static constexpr int32_t ZONE_BANDS_2_AND_3 = 6;
    static constexpr int32_t ZONE_BANDS_0_AND_1 = 7;
    static constexpr int32_t ZONE_WHOLE_GRID = 8;
    static constexpr int32_t ZONE_FRONT_LINE = 9;
    static constexpr int32_t ZONE_EMPTY = 10;
    // Sums of the tallies over a block of sectors, plain and weighted by row (1 + 0.1 x row, each
    // sector's product truncated).
    struct CSectorSums
    {
        int64_t nOwn = 0;
        int64_t nOwnWeighted = 0;
        int64_t nEnemy = 0;
        int64_t nEnemyWeighted = 0;
    };

    // Builds the sector rectangles and zone rectangles for the army's facing; a diagonal facing
    // leaves them all empty.
    void InitSectors();
    // Both tallies of every sector and the four totals, from the battlefield.
    void UpdateSectorStrengths();
    // The front row of every band and the front-line zone, from the tallies.
    void UpdateFrontZone();
    // The bounding rectangle of a block of sectors (bands clamped to 0-5, rows to 0-11); empty for
    // an empty block.
    CRect2i GetSectorRect(int32_t nBandFrom, int32_t nBandTo, int32_t nRowFrom, int32_t nRowTo) const;
    // Own / (own + enemy) over a block (clamped likewise); 0.5 for an empty block or no strength.
    float GetFriendlyShareInBlock(int32_t nBandFrom, int32_t nBandTo, int32_t nRowFrom, int32_t nRowTo) const;
    // The sums of a block of sectors, bands and rows as given (callers keep them inside the grid).
    CSectorSums SumSectors(int32_t nBandFrom, int32_t nBandTo, int32_t nRowFrom, int32_t nRowTo) const;
    // Row-weighted own over enemy strength of rows 2-9 of a pair of bands above the ratio; with a
    // ratio of 0 or less, whether the stance leans on that pair.
    bool IsStrongerInBands0And1(double dRatio) const;
    bool IsStrongerInBands2And3(double dRatio) const;
    bool IsStrongerInBands4And5(double dRatio) const;
    // The same over rows 9-11 of all bands, with extra own strength; compared whatever the ratio.
    bool IsStrongerInFarRows(double dRatio, int32_t nExtraOwnStrength) const;
    // Row-weighted own over enemy strength of rows 9-11; 99 without enemy strength there.
    float GetFarRowsStrengthRatio() const;
    // The centre of the most advanced own sector of a band above 200 strength (row 1 when none),
    // and of the nearest enemy sector above 200 (row 10 when none).
    CPoint2i GetOwnFrontSectorCenter(int32_t nBand) const;
    CPoint2i GetEnemyFrontSectorCenter(int32_t nBand) const;
    // The depth coordinate (x or y by the facing) of the most advanced own front, and of the
    // enemy's most advanced point, over a range of bands.
    int32_t GetOwnFrontLine(int32_t nBandFrom, int32_t nBandTo) const;
    int32_t GetEnemyFrontLine(int32_t nBandFrom, int32_t nBandTo) const;
    // The depth from the own to the enemy front line over all bands; negative when they overlap.
    int32_t GetFrontGap() const;
    // The map offset of the facing-relative pair (a, b) for the four axis facings; (0, 0) else.
    CPoint2i GetFacingOffset(int32_t a, int32_t b) const;

    // --- Battle-condition assessment (ArmyAssessment.cpp) ---
    // The situation code, the strength share and the situation record, from the tallies.
    void AssessBattleCondition();

    // --- Anchor point (ArmyAnchorPoint.cpp) ---
    // While the army has flags, its standing flag nearest the point (without a point, the first
    // standing one, else the army's point); then its general's unit; (-1000, -1000) when none.
    CPoint2i GetAnchorPoint(const CPoint2i& pt) const;

    // --- AI order primitives, target selection, sub-plans and flag points (ArmyPrimitives.cpp,
    // ArmyTargets.cpp, ArmySubPlans.cpp, ArmyFlagQueries.cpp) ---
    // Facing codes of the order primitives; any other code k faces the army's facing turned by k
    // eighths of a turn (0 the army's own facing).
    static constexpr int32_t FACING_CODE_FROM_TARGET = -2; // from the order's target toward the division
    static constexpr int32_t FACING_CODE_FROM_FLAG = -3;   // from the army's first standing flag toward it

    // The order primitives: each builds at most one order and hands it to IssueDivisionOrder. The
    // gated ones act only on every fourth AI tick and never while the AI is halted.
    // The root of every AI order: facing from the code, formation (by order type when asked: one
    // draw), scatter (dx then dy), the target kept inside the field, charge and stand adjusted; no
    // order when the division already stands so; then the hold marks: the status word becomes
    // dwFlags and the busy countdown nHoldSteps. Nothing while a forced action runs.
    void OrderDivisionToPoint(CDivision* pDivision, int32_t nOrderType, CPoint2i target, DWORD dwFlags,
                              int32_t nFacingCode, bool bFormationByType, int32_t nHoldSteps, int32_t nScatter,
                              int32_t nTargetArmy, int32_t nTargetDivNo);
    // Gated: at the target division's position, facing from it, held 100 steps.
    void OrderDivisionToDivision(CDivision* pDivision, CDivision* pTarget, int32_t nOrderType);
    // Gated (true when gated off): attacks an enemy inside the inner area, near the division or near
    // the flag, else stands nStandOff short of him on the line from the nearest own flag. False when
    // a division is missing or eliminated or the enemy is outside the outer area.
    bool InterceptEnemyDivision(CDivision* pDivision, CDivision* pEnemy, int32_t nStandOff, int32_t nOrderType,
                                CRect2i inner, CRect2i outer, int32_t nFacingCode);
    // Toward the reference division's position plus the offset, stopping nStandOff short of it.
    bool OrderDivisionToDivisionOffset(CDivision* pDivision, CDivision* pReference, int32_t nStandOff,
                                       int32_t nOrderType, int32_t nFacingCode, CPoint2i offset);
    // The division's current order again with another formation; the hold marks stay.
    void ChangeDivisionFormation(CDivision* pDivision, int32_t nFormationID);
    // Gated positioning toward a target with an eye on the nearest hostile division there: mode 0-4
    // picks the direction sector an enemy must stand in (relative to the heading, in degrees from
    // the army's facing); stop short, engage or face him, else go on along the heading.
    void AdvanceDivisionTo(CDivision* pDivision, int32_t nMode, CPoint2i target, int32_t nNear, int32_t nEngage,
                           int32_t nSearch, int32_t nHeading, int32_t nOrderType, bool bFormationByType);
    // The same with a side test and a heading code in quarter turns, without an engage band.
    void PositionDivisionAt(CDivision* pDivision, int32_t nSideMode, CPoint2i target, int32_t nRange,
                            int32_t nHeadingCode, int32_t nOrderType, bool bFormationByType);
    // The same with a side test, a heading code in eighths, and a step back from a threatening enemy.
    void PositionDivisionOrFallBack(CDivision* pDivision, int32_t nSideMode, CPoint2i target, int32_t nSearch,
                                    int32_t nEngage, int32_t nNear, int32_t nHeadingCode, int32_t nOrderType,
                                    bool bFormationByType);
    // Every able division attacks the hostile division nearest to it (all of them against a last one).
    void AttackNearestEnemyDivisions();
    // The all-out attack of the divisions holding the roles 32, 128 and 64, by their bands.
    void AttackWithAllDivisions();
    // The hostile division nearest to the centre of the band zone cut by the area, then of the whole
    // zone, then (unless bOwnZoneOnly) of the other band zones; null when none.
    CDivision* FindNearestEnemyDivInBands4And5(bool bKind2Only, bool bOwnZoneOnly, CRect2i area) const;
    CDivision* FindNearestEnemyDivInBands2And3(bool bKind2Only, bool bOwnZoneOnly, CRect2i area) const;
    CDivision* FindNearestEnemyDivInBands0And1(bool bKind2Only, bool bOwnZoneOnly, CRect2i area) const;
    CDivision* FindNearestEnemyDivInOwnHalf(bool bKind2Only, bool bOwnZoneOnly, CRect2i area) const;
    // The own division free for a task nearest to the point within the radius; null when none.
    CDivision* FindNearestFreeDivision(CPoint2i point, int32_t nRadius) const;

    // Target selection (read-only, no draws). GetEnemyDivisions is the CDivisionArmy one above.
    void GetAlliedDivisions(CDivList& out, bool bSkipDelayed, bool bSkipWithoutLiving, bool bSkipEliminated) const;
    void GetEnemyArmyIndices(CIntSet& indices) const;
    void GetAlliedArmyIndices(CIntSet& indices) const;
    // True also when there is no hostile army.
    bool HaveAllEnemyFlagsFallen() const;
    CDivision* GetNearestEnemyDivision(CPoint2i point, COrientation facing, bool bLivingOnly, bool bSkipEliminated,
                                       int32_t nMaxDistance, int32_t nDivType, int32_t nAngle) const;
    CDivision* GetNearestEnemyGeneralDivision(CPoint2i point, COrientation facing, bool bLivingOnly,
                                              bool bSkipEliminated, int32_t nMaxDistance, int32_t nDivType,
                                              int32_t nAngle) const;
    bool IsGeneralThreatened() const;
    // The nearest standing hostile flag; with all down the hostile general in the enemy rear, else
    // the nearest hostile division, else the middle of the far edge.
    // (What battalions ask with (-1000, -1000).)
    CPoint2i GetAttackTargetPoint(const CPoint2i& point) const override;
    // Hostile divisions present in the area (right and bottom edges outside), of kind 2 when asked,
    // a general within 300 of his flag spared when asked.
    CDivision* GetStrongestEnemyDivInRect(CRect2i area, bool bKind2Only, bool bSpareGeneral) const;
    CDivision* GetNearestEnemyDivInRect(CRect2i area, bool bKind2Only, bool bSpareGeneral) const;
    void GetEnemyDivsInRect(CRect2i area, CDivList& out, bool bKind2Only, bool bSpareGeneral) const;

    // Flag points. (-1000, -1000) means none, as an argument and as a result.
    // The own flag nearest to the point (flag 0 on a tie); without a point the first one standing,
    // or m_ptArmyPoint when both have fallen.
    CPoint2i GetNearestFlagPos(bool bSkipFallen, CPoint2i point) const;
    // The nearest standing flag of the hostile armies that still have flags; without a point, from
    // the middle of the battlefield.
    CPoint2i GetNearestEnemyFlagPos(CPoint2i point) const;
    // The first unit of battalion 0 of division 0 of the first hostile army that has one.
    CUnit* GetEnemyGeneralUnit(bool bAllowEliminated) const;
    // What units and battalions ask: the general even when he is out of the battle, and the
    // nearest hostile division in any direction.
    CUnit* GetEnemyGeneralUnit() const override { return GetEnemyGeneralUnit(true); }
    CUnitDivision* GetNearestEnemyDivision(const CPoint2i& point, const COrientation& facing) const override;

    // Sub-plans of a computer army.
    // The second stored army order: at most half of the main divisions take the square around its point.
    void FollowSecondArmyOrder();
    // The divisions near the attack objective charge or attack it.
    void AssaultObjective();
    // In a castle battle, whether the division is still held by the order that sent it against a
    // wall, gate or structure (its AI hold mark with its countdown running): the stance's roles and
    // the objective's assault leave it to that order.
    bool IsHeldByCastleOrder(const CDivision& division) const;
    // Each division (nDivNo -1: every able one) carries out the engagement code of its formation slot.
    void EngageFromFormationSlots(int32_t nDivNo);
    void EngageFromSlot(CDivision* pDivision);
    // The reinforcements on the field go for their targets; the second wave once the army is engaged.
    void DeployReinforcements();
    CPoint2i GetReinforcementTarget(CPoint2i point);

    // --- Battle AI main step, plan modes, victory and retreat (ArmyAI.cpp) ---
    // One AI tick.
    void AIMain();
    // Bits of the program's edition flag word that the AI reads: armies start in the deployment
    // plan; computer armies make no plans; the edition with its own last-stand and all-out rules.
    static constexpr DWORD PROGRAM_FLAG_DEPLOY_PLAN = 0x2;
    static constexpr DWORD PROGRAM_FLAG_NO_AI = 0x20;
    static constexpr DWORD EDITION_FLAG_YARV = 0x100000;
    // Emotions the AI shows on units: cheering at a drum beat, rallying around the ruler.
    static constexpr int32_t EMOTION_CHEER = 2;
    static constexpr int32_t EMOTION_RALLY = 5;
    // One pop-up of the army's list: the id, what it is about, then 0, -1, -1, -1 and no points.
    // Only a battle screen empties the list: it keeps at most MAX_QUEUED_POPUPS, the oldest going
    // first, so that a battle fought without a screen does not grow it for as long as it lasts.
    void PostPopupMessage(int32_t nMessageID, void* pObject);
    static constexpr int32_t MAX_QUEUED_POPUPS = 64;
    // Gives the army the records its pop-ups are written into until a screen takes them, so that
    // the messages of a battle asks the heap for nothing; at the start of the battle.
    void StockPopupRecords();
    // Message 46 about the division, the value in its last number (the ability messages of the
    // division's general keep their own poster).
    void PostDivisionPopupMessage(CDivision* pDivision, int32_t nValue);
    // The condition of the unit-group record that wins the battle; false once won.
    bool HasMetVictoryCondition() const;
    bool HaveBothFlagsFallen() const;
    bool HasFlagLeft() const;
    bool IsAnyFlagUnderAttack() const;
    // A computer army leaves the field (checked every fourth tick).
    bool ShouldRetreat();
    void BeatMoraleDrum();
    // The drum step of a computer army: beats by the drum's count of beats, the engagement and the
    // average morale.
    void UseMoraleDrum();
    // The divisions' morale weighted by their living units; 0 without units.
    int32_t GetAverageMorale() const;
    // The units of the divisions still on the field over all units (+1) is below the ratio.
    bool IsRemainingRatioBelow(double dRatio) const;
    void RallyAroundRuler();
    // Own over other strength (+1) in the square around the strongest division's attack target.
    void UpdateTargetForceRatio();
    void FollowArmyOrder();
    void CheckFormationBreakout();
    void DoDeploymentPlan();
    void DoStancePlan();
    // The battle-clock message has been posted by this army (once per battle, by the first army).
    bool m_bBattleClockPosted = false;

    // --- Stance behaviours and castle assault (ArmyCastleAssault.cpp); castle defence (ArmyCastleDefence.cpp) ---
    // Plan modes 3 and 4: the all-out and engage-nearest stances attack, otherwise the castle
    // defence or assault of the edition (Yarv and Cirn have their own).
    void DoStanceBehaviour();
    void DoCastleAssault();
    void DoCastleAssaultYarvCirn();
    // Gated: the division attacks the terrain object from 30 past its approach point toward it (in
    // Yarv, Bexa and Cirn a strongly held structure sends it to a wall instead), held 20 steps.
    void AssaultTerrainObject(CDivision* pDivision, CTerrain* pObject, int32_t nOrderType);
    // Gated: the division climbs the wall at its position, held 500 steps.
    void AssaultWall(CDivision* pDivision, CTerrain* pWall, int32_t nOrderType);
    // A wall in the square of the size around the centre for the division: free walls first, else
    // drawn against the crowd at the nearest structure; the nearest, with a few draws to pass it by.
    CTerrain* ChooseWallToAssault(CPoint2i centre, int32_t nSize, CDivision* pDivision);
    void DoCastleDefence();
    void DoCastleDefenceYarvCirn();
    // The division stands 100 past the object's approach point toward it, facing as the object,
    // held 50 steps.
    void DefendTerrainObject(CDivision* pDivision, CTerrain* pObject, int32_t nOrderType);
    // The strongest hostile division standing in front of a special structure; null when none.
    CDivision* FindStrongestEnemyAtStructure(bool bKind2Only, bool bSpareGeneral) const;
    // What the castle behaviours share. The battlefield's views of its castle objects, copied into
    // lists that own nothing; empty without a battlefield.
    static constexpr int32_t CASTLE_VIEW_SPECIAL = 0;
    static constexpr int32_t CASTLE_VIEW_STRUCTURES = 2;
    static constexpr int32_t CASTLE_VIEW_WALLS = 8;
    CTerrainList GetCastleTerrain(int32_t nView) const;
    // The same into a list the caller keeps (emptied first), so that a plan run every AI step does
    // not make a list each time.
    void GetCastleTerrain(int32_t nView, CTerrainList& out) const;
    // The point kept inside the battlefield, edges included.
    CPoint2i ClampToBattlefield(CPoint2i point) const;
    // One order at a castle object through IssueDivisionOrder, then the AI's marks: the hold bit
    // with its countdown, the division out of the formation's moves.
    void IssueCastleOrder(CDivision* pDivision, int32_t nOrderType, CPoint2i target, int32_t nFormationID,
                          COrientation facing, int32_t nHoldSteps);

    // --- Flags and their protection (ArmyFlags.cpp); divisions 7 and 11 (ArmyDivisions7And11.cpp) ---
    // Plants flag 0 or 1 at the position, or (-1000, -1000) behind the general on the flag's side
    // (then moved to a free spot); the flag is remembered, never owned. Null for another index.
    CFlag* CreateFlag(int32_t nObjectNumber, int32_t nFlagIndex, CPoint2i position);
    // Armies 1 and 3 hold the field (and the castle on a castle map): their flags may stand on the
    // battle map's flag points.
    bool IsDefenderSide() const { return m_nArmyIndex == 1 || m_nArmyIndex == 3; }
    // Sends idle units to a flag that has just come under attack, or to intercept the enemies
    // making for a flag that is not.
    void ProtectFlags();
    // Appends up to nCount idle units of the one division nearest the point within the radius,
    // battalion by battalion nearest first.
    void GatherIdleUnitsNear(int32_t nCount, CPoint2i point, CUnitList* pOut, int32_t nRadius);
    // The depth from the anchor (the first standing flag, else the general) to the enemy front
    // line, and to the own front line; 0 or more.
    int32_t GetAnchorToEnemyFrontDepth() const;
    int32_t GetAnchorToOwnFrontDepth() const;
    // Keeps divisions 7 and 11 at points tied to the formation's slots while both are there, and
    // sends the one that is left after a target by the plan variant.
    void ManeuverDivisions7And11();
    // The strongest hostile division of kind 2 present (the hostile general's only while he stands
    // in the front rows of the grid); null when none.
    CDivision* FindStrongestEnemyKind2Division() const;

    // --- Formation recorder (ArmyFormationRecorder.cpp) ---
    // The bit of the program's edition flag word that switches the recorder on.
    static constexpr DWORD PROGRAM_FLAG_FORMATION_RECORDER = 0x1;
    // The troop code a recording gives a row without a division or general.
    static constexpr int32_t NO_TROOP_CODE = -1;
    // While switched on, records how the divisions stand as a new formation of the army's own list,
    // linked from the one recorded before; always true.
    bool RecordFormation(int32_t nUnused);
    // The start of the battle: every division places its units on the battlefield, in list order
    // (ArmyQueries.cpp).
    void PrepareDivisions();

    // --- Battle-plan dispatch, decision operations, plan steps and shared deployment (battleplans/) ---
    // The plan-mode-2 step: gives up to the stance plan when the army is too weak for a formation
    // plan, then runs the decision operation of the formation type in force (a derived formation)
    // or the formation-type plan of the edition (a root formation).
    void DoFormationPlan();
    // The formation-type plans of a root formation: by type, else the default plan.
    void DoFormationTypePlan();
    void DoFormationTypePlanJusk();
    // The decision operations of the battle formation types -999..-984 (no -990), 102 and 103: the
    // wings and the centre maneuver, the army advances, or the formation changes.
    void DecideFormationPlan999();
    void DecideFormationPlan998();
    void DecideFormationPlan997();
    void DecideFormationPlan996();
    void DecideFormationPlan995();
    void DecideFormationPlan994();
    void DecideFormationPlan993();
    void DecideFormationPlan992();
    void DecideFormationPlan991();
    void DecideFormationPlan989();
    void DecideFormationPlan988();
    void DecideFormationPlan987();
    void DecideFormationPlan986();
    void DecideFormationPlan985();
    void DecideFormationPlan984();
    void DecideFormationPlan102();
    // The staged plan: once close or engaged it starts stage 1, which the maneuver switches carry on.
    void DecideFormationPlan103();
    // The plan steps of types -988 and -997 in the plan variants 3 to 5: an assault group closes on
    // the target the stance picks, the others support or hold the wings.
    void DoFormationPlanStep988();
    void DoFormationPlanStep997();
    // The strongest hostile division for a wing or the centre: in the near (rows 0-4) or far (rows
    // 5-11) part of its two bands, else in its bands, else in the own half, else anywhere; null
    // when there is no hostile division at all.
    CDivision* FindTargetDivInBands4And5(bool bKind2Only, bool bFarRows) const;
    CDivision* FindTargetDivInBands0And1(bool bKind2Only, bool bFarRows) const;
    CDivision* FindTargetDivInBands2And3(bool bKind2Only, bool bFarRows) const;
    // Spreads a copy of the pool over the groups of the three nearest hostile divisions of the area
    // (bands 0-1, the centre, bands 4-5) in the order the stance gives, appends the rest to the rest
    // list and sorts the four lists along the army's depth axis. The three targets that callers
    // pass are not read: the targets are found again in the area.
    void AssignDivisionsToTargets(CDivList* pPool, CDivList* pGroup01, CDivList* pCentreGroup, CDivList* pGroup45,
                                  CDivList* pRest, CDivision* pTarget01, CDivision* pCentreTarget, CDivision* pTarget45,
                                  CRect2i area) const;

    // --- Formation-type plans and the stance assault plan (battleplans/) ---
    // The attack plans of the root formation types (ArmyTypePlans.cpp): each advances the whole army
    // while the fronts are apart, else gives divisions 1..10 at most one order each, by the strength
    // shares of the last assessment. Type 10 also serves types 21 and 22.
    void DoAttackPlanType1();
    void DoAttackPlanType4();
    void DoAttackPlanType5();
    void DoAttackPlanType10();
    void DoAttackPlanType11();
    void DoAttackPlanType12();
    void DoAttackPlanType32();
    // The stance-driven plans of types 7 and 10 (ArmyTypePlans7And10.cpp) and of type 3
    // (ArmyTypePlan3.cpp): a target by the stance, an assault group sent at it, the columns to
    // their formation slots.
    void DoFormationType7Plan();
    void DoFormationType10Plan();
    void DoFormationType3Plan();

    // --- Maneuver switches and standard maneuvers (battleplans/) ---
    // The maneuver switches press on with one part of the line: each formation type has its list of
    // orders (division, offset from its slot, primitive); type 103 runs a staged plan instead that puts
    // the army into the formation carrying the part's mask and advances (ArmyManeuverSwitches.cpp).
    void ManeuverWingBands4And5();
    void ManeuverWingBands0And1();
    void ManeuverCentre();
    // The standard maneuvers hold a part of the line that is not singled out: the divisions go to
    // their slots shifted by an offset, some rows chosen by the AI level, the plan variant or by
    // which divisions are left; two wing rows intercept a remembered hostile division
    // (ArmyStandardManeuvers.cpp).
    void StandardManeuverWingBands0And1();
    void StandardManeuverCentre();
    void StandardManeuverWingBands4And5();
    // The three parts of the line that the maneuvers work.
    enum class EManeuverPart : int32_t
    {
        WING_BANDS_0_AND_1,
        CENTRE,
        WING_BANDS_4_AND_5
    };
    // A maneuver table, and one of its orders resolved for the army (battleplans/ManeuverOrder.h).
    struct SManeuverTable;
    struct SManeuverCall;
    // Every order of the maneuver tables reaches its primitive here (a test army records them).
    virtual void IssueManeuverCall(const SManeuverCall& call);

    // --- The formation maneuver routine and the decision operations of types -801..-826 (maneuver/) ---
    // What sets the runs of the one maneuver routine apart: how the assault group's extent is taken,
    // how near the hostile flag it charges, the order type it attacks with away from the flag, how
    // the free divisions are split and where the groups move (maneuver/ManeuverConfig.h names them).
    struct SManeuverConfig;
    // One run of the formation maneuver of the army formations -801..-826.
    void DoFormationManeuver();
    // One run of the maneuver routine as the configuration says.
    void DoFormationManeuver(const SManeuverConfig& config);
    // The main switch of a run: the groups walked toward their slots by the maneuver step, one
    // AdvanceDivisionTo per move.
    void MoveManeuverGroups(const SManeuverConfig& config, const CDivList& stepGroup, const CDivList& band01,
                            const CDivList& band23, const CDivList& band45);
    // Splits the free divisions (the list itself unchanged) by the maneuver step's draws among the
    // hostile divisions nearest to the three band areas; the undrawn ones go to the step group; all
    // four lists sorted along the army's facing. The three divisions are not read.
    void SplitFreeDivisionsByBand(const CDivList& freeDivisions, CDivList& band01, CDivList& band23, CDivList& band45,
                                  CDivList& stepGroup, CDivision* pTarget23, CDivision* pTarget01, CDivision* pTarget45,
                                  CRect2i search);
    // The battle plan of formation types without one of their own, and that of army formation -819.
    void DoStanceAssaultPlan();
    void DoStanceAssaultPlan819();
    // What the decision operation of an army formation type -801..-826 does on one run, for the
    // front gap given: a formation switch (0: none), then one action.
    struct SManeuverPlanChoice
    {
        enum EAction
        {
            NOTHING,
            RUN_MANEUVER,
            ADVANCE,
            ADVANCE_IF_READY,
            // Advance when ready and short of the enemy's front, or pull back when far from it.
            ADVANCE_BY_DEPTH,
        };
        int32_t nSwitchTo = 0;
        EAction eAction = NOTHING;
    };
    SManeuverPlanChoice ChooseManeuverFormationPlan(int32_t nFormationType, int32_t nFrontGap) const;
    // The decision operations of the army formation types -801..-826.
    void DecideFormationPlan801();
    void DecideFormationPlan802();
    void DecideFormationPlan803();
    void DecideFormationPlan804();
    void DecideFormationPlan805();
    void DecideFormationPlan806();
    void DecideFormationPlan807();
    void DecideFormationPlan808();
    void DecideFormationPlan809();
    void DecideFormationPlan810();
    void DecideFormationPlan811();
    void DecideFormationPlan812();
    void DecideFormationPlan813();
    void DecideFormationPlan814();
    void DecideFormationPlan815();
    void DecideFormationPlan816();
    void DecideFormationPlan817();
    void DecideFormationPlan818();
    void DecideFormationPlan819();
    void DecideFormationPlan820();
    void DecideFormationPlan821();
    void DecideFormationPlan822();
    void DecideFormationPlan823();
    void DecideFormationPlan824();
    void DecideFormationPlan825();
    void DecideFormationPlan826();

    // --- Stance choice (ArmyStances.cpp) ---
    // The stance switch: choose, apply the role words, set the stance and the formation mask.
    void UpdateStance();
    void SwitchToStancePlan();
    int32_t ChooseStance();
    int32_t ChooseStanceEarly();
    void ApplyStance(int32_t nStance);
    int32_t GetReserveCount(int32_t nStance, int32_t nAvailable);
    // The sizes of the groups of bands 0-1, the centre and bands 4-5 for a stance and the number of
    // divisions available, by the enemy pressure on each band pair; false when no group is given.
    static bool GetStanceGroupSizes(int32_t nStance, int32_t nAvailable, int32_t e01, int32_t e23, int32_t e45,
                                    int32_t anSizes[3]);
    int32_t GetEnemyDivisionCount() const;
    bool HasAttackObjective() const;
    float GetGeneralAggressiveness() const;
    bool HasPendingReinforcements() const;
    // Numbers 0..11: living only; with 7 and 11; with 0.
    void GetMainDivisions(CDivList& out, bool bLivingOnly, bool bInclude7And11, bool bInclude0) const;
    // Numbers 12..17 and 20..24: living only; entered only (delay -1 or more); also those still waiting.
    void GetReinforcementsFirstWave(CDivList& out, bool bLivingOnly, bool bEnteredOnly, bool bAlsoWaiting) const;
    void GetReinforcementsSecondWave(CDivList& out, bool bLivingOnly, bool bEnteredOnly, bool bAlsoWaiting) const;

    // --- General's division and guard divisions (ArmyGeneralDivisions.cpp) ---
    void DoGeneralDivision();
    void PositionGuardDivisions();
    // Stand ground (128) for the general's kind and, in two civilizations, kind 1; defend (512) else.
    int32_t GetChargeType(const CDivision& division) const;
    // Not eliminated, guard bit 0x1 and no AI hold.
    static bool IsGuardDivision(const CDivision& division);

private:
    // AI main step.
    bool IsComputerAIActive() const;
    void DoFirstAITick();
    void RebuildPicture();
    void RunComputerPlan();
    void RunPlanOfMode();
    void PostBattleClockMessage();
    bool IsBattleClockPosted() const;
    bool IsVictoryConditionMet() const;
    void CheckVictoryAndDefeat();
    void DriveOffBeatenArmies();
    bool IsDefeatConditionMet() const;
    bool HasLostNamedCommander() const;
    bool IsAnyHostileArmyStillIn() const;
    int32_t GetLastHostileArmyIndex() const;
    int32_t CountDivisionsNotEliminated() const;
    static bool IsUnderForcedAction(const CDivision& division);
    void ClearDivisionAIHolds();
    void GiveUpDeployment();
    bool TryDeploymentFormation();
    // Stance choice.
    struct SStanceShares
    {
        float r01 = 0.0f;
        float r23 = 0.0f;
        float r45 = 0.0f;
        float rRear = 0.0f;
        float rFar = 0.0f;
    };
    struct SBandPressure
    {
        int32_t e01;
        int32_t e23;
        int32_t e45;
        bool Strongest01() const { return e01 > e45 && e01 > e23; }
        bool Strongest23() const { return e23 > e01 && e23 > e45; }
        bool Strongest45() const { return e45 > e01 && e45 > e23; }
    };
    SStanceShares GetStanceShares() const;
    static int64_t SumSectorTallies(const int32_t* pTally, const int32_t* pCopy, int32_t nBandFrom, int32_t nBandTo,
                                    int32_t nRowFrom, int32_t nRowTo);
    float AdjustScoreByStance(SStanceShares& shares, float fScore) const;
    void GetStanceThresholds(float& fCautious, float& fAllOut) const;
    bool IsStrongerInFarRowsWithReserves();
    int32_t ChooseCautiousStance() const;
    static int32_t ChooseAttackStance(const SStanceShares& shares, float fScore, float fAllOut, bool bObjective);
    static bool IsGroupStance(int32_t nStance);
    void ApplyGroupsByPosition();
    int32_t GetEnemyBandPressure(int32_t nFirstBand) const;
    void TakeReserves(CDivList& available, int32_t nReserves);
    void AssignGroupsByLateralPosition(CDivList& available, const int32_t anSizes[3]);
    static void SplitAllOut(int32_t n, int32_t e01, int32_t e23, int32_t e45, int32_t anSizes[3]);
    static int32_t GetFlank01Sizes(int32_t n, const SBandPressure& p);
    static int32_t GetStrongFlank01Sizes(int32_t n, const SBandPressure& p);
    static int32_t GetFlank45Sizes(int32_t n, const SBandPressure& p);
    static int32_t GetStrongFlank45Sizes(int32_t n, const SBandPressure& p);
    static int32_t GetCentreSizes(int32_t n, const SBandPressure& p);
    static int32_t GetDefendSizes(int32_t n, const SBandPressure& p);
    static int32_t GetStanceReserveCount(int32_t n, bool bAttack, bool bPending);
    template <class TTest> bool GivesUpReserves(int32_t nHigh, TTest isGiveUp);
    void GetReinforcements(CDivList& out, int32_t nFirst, int32_t nLast, bool bLivingOnly, bool bEnteredOnly,
                           bool bAlsoWaiting) const;

    // The defenders of a flag just attacked, and the interceptors of the enemies making for a flag
    // that is not, gathered into the list given.
    void SendDefendersToFlag(const CFlag& flag, CUnitList& friendly);
    void InterceptEnemiesAtFlag(const CFlag& flag, int32_t nFlagIndex, CUnitList& friendly);

    void StartRecordedFormation(CArmyFormation& formation, CArmyFormation* pPrevious, int32_t nRecorded);
    // 1.0, or the sideways spread of ordinary formations, which a recording takes out.
    float GetRecordingScale() const;
    // Present on the field and, off castle maps, not a wing division turned away from the battle.
    bool IsRecordedAsPlaced(const CDivision* pDivision) const;
    void RecordSlot(CArmyFormation& formation, int32_t nSlot, const CArmyFormation* pPrevious, float fScale);
    CDivision* FindRecordingStandIn(const CArmyFormation& previous, int32_t nSlot) const;
    // The map point, kept inside the field, as a slot point of a formation facing north; the
    // lateral coordinate divided by the scale.
    CPoint2i GetRecordedSlotPoint(const CPoint2i& point, float fScale) const;
    void AddFillerSlots(CArmyFormation& formation);
    void LinkToRecordedFormation(CArmyFormation& previous, int32_t nNewID);

    CDivision* FindTargetDivInBandPair(int32_t nFirstBand, int32_t nZone, bool bKind2Only, bool bFarRows) const;
    // The calls of the battle plans, each noted in the test hook's record with its value, if any
    // (nothing is built while no record is set).
    static constexpr int32_t NO_PLAN_CALL_VALUE = INT32_MIN;
    void NotePlanCall(const char* pCall, int32_t nValue = NO_PLAN_CALL_VALUE);
    bool IsActiveStance() const;
    void PlanAdvance(int32_t nDistance);
    // Advances only when the army is ready; whether it was.
    bool PlanAdvanceIfReady(int32_t nDistance);
    void PlanSwitchFormation(int32_t nFormationID);
    void RunPlanManeuver(int32_t nMove);
    void GiveUpFormationPlan();
    void DoDerivedFormationPlan();
    void DoRootFormationPlan();
    void DoEditionDecideAdvance();
    int32_t DrawDefaultPlanDistance() const;
    int32_t GetDefaultPlanNear() const;
    void RunDefaultTypePlan(int32_t nDistance);
    // The frame of the decision operations of the battle formation types.
    void RunBattleTypeDecision(int32_t nType);
    bool RunDecisionPreStep(int32_t nType);
    void RunEngagedDecision(int32_t nType);
    void RunNotEngagedDecision(int32_t nType);
    void PushCentreIntoEnemyRear();
    // The plan steps.
    CPoint2i GetPlanSlotPoint(int32_t nSlot) const;
    CRect2i GetPlanWorldRect() const;
    void OrderStep997Group(CDivList& group, CDivision* pTarget);
    void HoldWingsAgainstNearest(const CRect2i& search);
    void OrderStep988Assault(CDivList& assault, CDivision* pTarget);
    void CloseOnTarget(CDivision* pDivision, CDivision* pTarget, CPoint2i aim);
    void OrderStep988Support(CDivList& groupA, CDivList& groupB);

    // The rows of the table for the formation type in force whose conditions hold, in table order.
    void RunManeuverTable(const SManeuverTable& table, EManeuverPart part);
    // The type of the army formation in force; -1 without one.
    int32_t GetManeuverFormationType() const;
    // The switch's table for the part, or the staged plan of formation type 103: into the formation
    // of the type that carries the part's mask, then forward.
    void RunManeuverSwitch(EManeuverPart part);
    void DoType103WingPlan(DWORD dwMask, EManeuverPart part);
    void DoType103CentrePlan();

    // General's division and guards.
    bool CommitGeneralWhenFewLeft(CDivision& general);
    void LeadFromFlag(CDivision& general);
    void HoldGeneralAtFlag(CDivision& general);
    void CallGuardToGeneral();
    int32_t GetFacingCodeToward(const CPoint2i& anchor, const CPoint2i& threat) const;
    void PositionTwoGuards(CDivList& guards, const CPoint2i& anchor);
    const CDivision* FindGuardSlotThreat(const CDivList& enemies, const CPoint2i& anchor, int32_t nReach,
                                         int32_t nSlot) const;
    bool IsOnGuardSlotSide(const CPoint2i& point, const CPoint2i& anchor, int32_t nSlot) const;
    void PositionOneGuard(CDivision& guard, const CPoint2i& anchor);

public:
    // --- CBattlefieldArmy ---
    int32_t GetArmyIndex() const override { return m_nArmyIndex; }
    int32_t GetRelation(int32_t nArmyIndex) const override;
    bool IsLocalHumanArmy() const override { return m_Player.IsHuman() && m_Player.IsLocalPlayer(); }
    bool IsEngaged() const override { return m_bEngaged; }
    float GetAdvantageRatio() const override { return GetStrengthShare(); }
    DWORD GetUnitGroupFlags() const override { return m_UnitGroupInfo.m_dwFlags; }
    CPoint2i GetCheckpoint() const override;
    void SetCheckpoint(const CPoint2i& pt) override;
    bool HasDivisionCommandedBy(const CPerson* pPerson) const override;
    void CollectMembers(std::vector<CDivision*>& divisions, std::vector<CBattalion*>& battalions,
                        std::vector<CBattlefieldUnit*>& units) const override;

    // --- CUnitArmy ---
    int32_t GetCivilization() const override { return m_eCivilization; }
    const CUnitTypeTable* GetUnitTypeTable() const override { return m_bUnitTypesLoaded ? &m_aUnitTypes : nullptr; }
    double GetMoraleBonus() const override { return m_dMoraleBonus; }
    double GetLightFactor() const override { return m_dLightFactor; }
    CUnit* GetGeneralUnit() const override;
    bool IsHumanPlayer() const override { return m_Player.IsHuman(); }
    int32_t GetArmyValue() const override { return m_nStartStrength; }
    int32_t GetDivisionCount() const override { return m_DivList.GetCount(); }
    void AdjustMorale(int32_t nDelta) override;
    // A lost unit costs the army its leaders once it fights with a single division still led.
    bool PassesLeadersTest() const override { return m_bEngaged && HasSingleLeaderLeft(); }
    // Nothing in a battle holds the leaders up, so they may always fall.
    bool LetsLeadersFall() const override { return true; }
    bool HasLostLeaderMark() const override { return m_bSingleLeaderLeft; }
    void SetLostLeaderMark() override { m_bSingleLeaderLeft = true; }
    bool HasLeaderLoss() const override { return m_bLeaderLoss; }
    void SetLeaderLoss() override { m_bLeaderLoss = true; }
    // No set-up or campaign record of the game carries the army's fatigue and rest flags, so a
    // battle army has neither: its units tire by the hours of battle alone.
    bool HasFatigueFlag() const override { return false; }
    bool HasRestFlag() const override { return false; }
    // The drum keeps its beat only while neither flag has fallen.
    bool IsFlagLost() const override { return !AreBothFlagsUp(); }
    int32_t GetSoundVolume() const override { return m_nSoundVolume; }
    bool HasSetUpFlag() const override { return m_bCastleBattle; }
    COrientation GetArmyFacing() const override { return m_Orientation; }
    void PostPopupMessage(int32_t nMessageID, const CUnitDivision* pAbout) override;
    bool HasMoraleDriftFlag(int32_t n) const override { return n == 0 || n == 1 ? m_abMoraleDrift[n] : false; }
    double GetRoutDivisor() const override { return m_dRoutDivisor; }
    // The divisions' morale weighted by their living units (GetAverageMorale).
    int32_t CalculateMorale() const override { return GetAverageMorale(); }
    // The ability word of the nation of the general of division 0, through his campaign.
    DWORD GetGeneralNationAbilityFlags() const override;
    void SetFinalCheckpointReached() override { m_bFinalCheckpointReached = true; }
    // The castle's defenders fight on its walls.
    bool FightsOnWalls() const override { return m_bCastleBattle; }
    bool HasLeaderKill() const override { return m_bLeaderKill; }
    void SetLeaderKill() override { m_bLeaderKill = true; }

    // --- CBattalionArmy ---
    CPerson* GetGeneral() const override { return m_pCommander; }
    bool HasSetupFlag() const override { return m_bCastleBattle; }
    const CBattalionArmy* GetBattleArmy(int32_t nArmyIndex) const override;
    CFlag* GetBattleFlag(int32_t n) const override { return GetFlag(n); }
    // A multiplayer battle counts unit 3 of every battalion as lost in the results.
    bool HasResultsLossFlag() const override { return m_bMultiPlayerBattle; }
    void CollectEnemyLeaderUnitsWithinRadius(const CPoint2i& point, int32_t nRadius, CUnitList& out) const override;

    // --- CDivisionArmy ---
    void SetCommander(CPerson* pPerson) override { m_pCommander = pPerson; }
    CRect2i GetZoneRect(int32_t nZone) const override;
    void GetEnemyDivisions(CDivList& out, bool bSkipDelayed, bool bSkipWithoutLiving,
                           bool bSkipEliminated) const override;
    void OnDivisionEliminated(CDivision* pDivision) override;
    int32_t GetEventsLeft(EBattleEvent event) const override;
    void SpendEvent(EBattleEvent event) override;
    int32_t GetHostileDivisionCount() const override;
    void MarkOrdersGiven() override { m_dwArmyFlags |= ARMY_FLAG_ORDERS_GIVEN; }
    int32_t GetLightLevel() const override;
    int32_t GetInitialBehaviour(int32_t nDivNo) const override;
    // The army's civilization stands for its side.
    int32_t GetSideValue() const override { return m_eCivilization; }
    // Message 46 about the division: for an ability bit the message index (a text id of its own
    // outside 0..3) with the bit in the fifth field, for the screen to find the general's skill
    // text; without a bit the index is a message id of the army's list about the division.
    void PostDivisionPopupMessage(CDivision* pDivision, DWORD dwAbilityBit, int32_t nMessageIndex) override;
    double GetMoraleRatio() const override;
    // Mission events of the general's markers are the campaign's: the army keeps nothing.
    void OnObjectCollected(CPerson* pGeneral, int32_t nResultCode, int32_t nArg) override;
    int32_t GetLocalHumanArmyIndex() const override;
    void PostArrivalMessage(int32_t nMessageID, CPerson* pPerson) override;
    // The general's special abilities (ArmyAbilities.cpp): the skill recharge of the person, the
    // units, burnables and wetness of the battlefield, its weather's wind, and the general's temper.
    bool IsSkillReady(const CPerson* pGeneral) const override;
    void ResetSkillTimer(CPerson* pGeneral, DWORD dwAbilityBit, bool bSuccess) override;
    void GetUnitsInReach(const CDivision* pDivision, const CPoint2i& point, int32_t nReach, bool bAllied,
                         CUnitList& out) const override;
    // The rain on the field soaks the ground.
    double GetGroundWetness() const override;
    bool HasBurnableNear(const CPoint2i& point, int32_t nReach) const override;
    void SetFireNear(const CPoint2i& point, int32_t nReach, CUnit* pLighter) override;
    void SetWantedWind(const CVector2d& wind, int32_t nRate) override;
    SGeneralTemper GetGeneralTemper(const CPerson* pGeneral) const override;

    // --- CTerrainArmy ---
    CFlag* GetFlag(int32_t n) const override { return n == 0 || n == 1 ? m_apFlags[n] : nullptr; }
    bool AreFlagsStanding() const override { return !HaveOwnFlagsFallen(); }
    void SetFlagsStanding(bool bStanding) override { m_bHasFlags = bStanding; }
    bool IsBesieger() const override { return m_bCastleBattleOther; }
    void AdjustEnemyDivisionMoraleInRect(const CRect2i& rc, int32_t nAmount) override;
    void PostPopupMessage(int32_t nMessage, const CTerrainUnit* pAbout) override;
    CTerrainUnit* GetDivisionGeneralOf(const CTerrainUnit* pUnit) const override;
    // The ability word of the general's nation (the improved siege ladder among them).
    DWORD GetGeneralNationAbilities2() const override { return GetGeneralNationAbilityFlags(); }

    // --- Orders to divisions and formation changes (ArmyOrders.cpp) ---
    // Every order to a division passes here: the queue emptied when asked, the order of a division
    // that is eliminated, still to arrive or retreating refused (deleted), a computer army's stand
    // guard of a division of type 2 made a defence, the target moved to the nearest passable point;
    // then the division takes it over. The order belongs to the army from the call on.
    void IssueDivisionOrder(CDivision* pDivision, COrder* pOrder, bool bClearQueue, bool bFlush, bool bStoreFlag,
                            bool bIgnoreLureOut) override;
    // Whether a division refuses every order: eliminated, still to arrive, or retreating.
    static bool RefusesOrders(const CDivision& division);
    // Moves the army by the offset, or nDistance along its facing when the offset is (0, 0): in
    // formation from the offset it keeps up with, or division by division; bLeaveStandApart leaves
    // divisions 0, 7 and 11 where they are.
    void Advance(bool bInFormation, bool bLeaveStandApart, int32_t nDistance, CPoint2i offset);
    // Every division but 0, 7 and 11 stays where it stands, in its slot's facing and order type.
    void HaltAdvance();
    // Sends the divisions to the formation's slots around the army's position and makes it the
    // formation in force; nothing for null. bAllDivisions includes those a side keeps apart.
    void ApplyFormation(CArmyFormation* pFormation, bool bAllDivisions, bool bReset);
    void SwitchFormation(int32_t nFormationID, bool bAllDivisions);
    // The player's formation command: the formation's slots around the anchor, turned by the facing
    // added to the army's; the formation in force stays.
    void ApplyFormationAt(int32_t nFormationID, const CPoint2i& anchor, COrientation addedFacing, bool bAllDivisions);
    // Every division on the field retreats 10000 to the army's rear.
    void RetreatAllDivisions();
    // Whether enough of the formation's divisions have settled; true at the latest after the call
    // limit or 200 unready calls.
    bool IsReadyToAdvance(int32_t nCallLimit);
    // The battle plans' step: whether and how far a computer army advances (one or two draws).
    void DecideAdvance();
    // The near distance and the chance in percent of the advance decision for a formation type.
    struct SAdvanceRule
    {
        int32_t nNear = 0;
        int32_t nChance = 1;
    };
    static SAdvanceRule GetAdvanceRule(int32_t nFormationType, bool bEngaged, int32_t nNear);
    // Division properties of the army formation's slots.
    static int32_t GetSlotDivFormationID(const CArmyFormation& formation, int32_t nSlot);
    static int32_t GetSlotOrderType(const CArmyFormation& formation, int32_t nSlot);
    static float GetReadinessShare(const CArmyFormation& formation);

    // --- Army queries and battle-screen commands (ArmyQueries.cpp) ---
    // The division of the number; with bSkipUnavailable null when it is eliminated or under an
    // order of the AI's own.
    CDivision* GetDivision(int32_t nDivNo, bool bSkipUnavailable) const;
    // The first unit of battalion 0 of division 0; bSkipUnable refuses a dead or inactive one.
    CUnit* GetGeneralUnit(bool bSkipUnable) const;
    // The nearest flag of the hostile armies (fallen ones skipped when asked); null when none.
    CFlag* GetNearestEnemyFlag(const CPoint2i& point, bool bSkipFallen) const;
    bool HaveOwnFlagsFallen() const;
    // Both flags exist and neither has fallen.
    bool AreBothFlagsUp() const;
    // The battle screen's army orders 0 to 2: nothing to do.
    void HandleArmyOrder0(CPoint2i point, COrientation facing);
    void HandleArmyOrder1(CPoint2i point, COrientation facing);
    void HandleArmyOrder2(CPoint2i point, COrientation facing);
    // Types 13, 15 and 17 go to the first stored order, the others to the second.
    void StoreArmyOrder(const COrder* pOrder);
    // The army's share of the strength once engaged; 0.5 before.
    float GetStrengthShare() const;
    // Morale to every division in the battlefield; the delayed ones only when asked.
    void AdjustMorale(int32_t nAmount, bool bIncludeDelayed);
    // Morale to the divisions in the battlefield, not delayed, of every hostile army.
    void AdjustEnemyMorale(int32_t nAmount);
    // Once per division: marks it eliminated, counts it off and moves both sides' morale.
    void MarkDivisionEliminated(CDivision* pDivision);
    void SetSoundManager(CSoundX* pSound, int32_t nVolume);
    int32_t GetUnitCount(bool bAbleOnly, bool bAliveOnly) const;
    // The morale of the able units of the divisions not eliminated.
    int32_t GetTotalMorale() const;
    // Exactly one division present has an able leader unit.
    bool HasSingleLeaderLeft() const;
    // The allied armies' share of all morale (Bexa only; 0 otherwise).
    double GetAlliedMoraleShare() const;
    double EnsureEngLvl();
    // The union of the divisions' concentration rectangles; all zero without divisions.
    CRect2i GetBoundingRect() const;
    // The AI level, the stance plan below level 2 outside castle battles, and a plan variant drawn.
    void SetAILevel(int32_t nLevel);
    // Castle defence, castle assault, or a draw: the stance plan one time in ten, else the formation.
    void ChooseAIPlanMode();
    // The start of the battle: the generals' values for the units, the nation bonuses, the start
    // strength.
    void InitCombatParameters(double dScale);
    void InitDivisionParameters(double dFactor, double dSecondFactor);

    // --- The names the battle's start-up, orders, AI set-up and music call these by ---
    // The set-up morale as the scale of the generals' values for the units.
    void InitMorale(double dScale) { InitCombatParameters(dScale); }
    // The opening stance: castle defence, castle assault, the stance plan or the formation.
    void ChooseInitialStance() { ChooseAIPlanMode(); }
    // The general's rating as the AI level.
    void SetGeneralRating(int32_t nRating) { SetAILevel(nRating); }
    // The engagement level, worked out once when the army has not stepped yet.
    double GetEngLvl() { return EnsureEngLvl(); }
    CRect2i GetDivisionsRect() const { return GetBoundingRect(); }
    void RetreatAll() { RetreatAllDivisions(); }
    void StoreCommand(const COrder* pOrder) { StoreArmyOrder(pOrder); }
    // The player's formation command: the formation's slots at the point, turned by the facing.
    void ChangeArmyFormation(int32_t nFormationID, const CPoint2i& point, COrientation facing)
    {
        ApplyFormationAt(nFormationID, point, facing, false);
    }
    // Appends the reserve divisions (numbers 12 to 17) in list order: bAliveOnly skips eliminated
    // ones, bComingOnly keeps those still to arrive, bIncludeArrived those already on the field.
    void CollectReserveDivisions(CDivList& out, bool bAliveOnly, bool bComingOnly, bool bIncludeArrived) const;
    // The commander's nation's bonus for battalion types 0, 1, 2, 3 and 6 and the army factor.
    struct SNationBonus
    {
        double adTypeFactor[5] = {};
        double dArmyFactor = 0.0;
        double GetTypeFactor(int32_t nBattalionType) const;
    };
    static SNationBonus GetNationBonus(EEdition edition, int32_t nNationID);
    void ApplyNationBonuses(bool bApply);
    // A unit's fighting values raised by the nation factor of its battalion's type.
    static void ApplyNationFactor(CUnit& unit, double dFactor);
    // The end of the battle: the division records, the score and what the generals gain from it.
    void FillBattleResults(CBattleResultsArmy* pResults);
    // The adjustment of the score by how the army ended and what it did: one that left early with few
    // kills for the allied numbers pays, one that holds out earns by the hostile units it faced.
    static int32_t GetResultAdjustment(bool bInBattle, int32_t nStep, int32_t nAllied, int32_t nHostileLiving,
                                       int32_t nHostileAll, double dRatio);
    // The result score's scale for the hostile-to-own start strength ratio.
    double GetResultScale(double dStrengthRatio) const;

private:
    // Orders to divisions.
    CRect2i GetAdvanceRect() const;
    void KeepUpWithCentre(int32_t nDistance);
    void AdvanceDivisionByDivision(bool bLeaveStandApart, const CPoint2i& offset);
    void AdvanceInFormation(bool bLeaveStandApart, int32_t nDistance);
    bool TakesFormationOrder(const CDivision& division, bool bAllDivisions) const;
    void RebaseOffsetAlongAxis();
    bool PassesAdvanceChance(int32_t nChance, int32_t nGap, int32_t nFar);
    // Battle results.
    void FillDivisionResults(CDivision& division, CBattleResultsArmy& results);
    void RewardGenerals(int32_t nScore);

public:
    // --- Data, in the army's order ---
    DWORD m_dwArmyFlags = 0;
    bool m_bAIHalted = false;
    CPoint2i m_ptArmyPoint;
    CPlayer m_Player;
    CTerrain* m_pAssaultObject = nullptr;   // not owned
    CBattlefield* m_pBattlefield = nullptr; // not owned
    bool m_bAllDivisionsOut = false;
    bool m_bInBattle = true;
    double m_dResultFactor = 1.0;
    // Not set by Init.
    int32_t m_nFormationChangeHold = 0;
    int32_t m_nLeaderRallyUses = 1;
    int32_t m_nFlagRallyUses = 1;
    int32_t m_nMoraleLossUses = 3;
    int32_t m_nBreakUses = 3;
    int32_t m_nTotalEnemyStrength = 0;
    int32_t m_nTotalEnemyStrengthCopy = 0;
    int32_t m_nTotalOwnStrength = 0;
    int32_t m_nTotalOwnStrengthCopy = 0;
    COrientation m_Orientation;
    double m_dTargetForceRatio = 0.5;
    double m_dEngagementLevel = -1.0;
    double m_dMoraleFactor = 1.0;
    double m_dLightFactor = 1.0;
    bool m_bCastleBattle = false;
    bool m_bCastleBattleOther = false;
    int32_t m_nAILevel = 1;
    CReward m_Reward;
    bool m_bRetreating = false;
    CMoraleDrum m_MoraleDrum;
    // The records stocked for the pop-ups to come; owns them.
    CPopupMsgList m_PopupStock;
    // Owns its messages.
    CPopupMsgList m_PopupMsgList;
    int32_t m_nStartStrength = 0;
    int32_t m_nResultTotal = 0;
    CRect2i m_aZoneRects[ZONE_RECT_COUNT];
    bool m_bSingleLeaderLeft = false;
    int32_t m_nWeakestBand = 0;
    int32_t m_nStrongestBand = 0;
    CArmy* m_apArmies[MAX_ARMIES] = {}; // not owned
    int32_t m_nAIPlanMode = AIPLAN_FORMATION;
    int32_t m_nFormationMask = 0x20000;
    int32_t m_aFrontRow[SECTOR_BANDS] = {-1, -1, -1, -1, -1, -1};
    int32_t m_nReadyTimeout = 0;
    // Not set by Init.
    int32_t m_nSoundVolume = 0;
    int32_t m_nStance = STANCE_NONE;
    int32_t m_nSituationBaseCode = 0x1000000;
    CArmyFormationList* m_pArmyFormationList = nullptr; // not owned
    int32_t m_nDivisionCount = 1;
    CPerson* m_pCommander = nullptr; // not owned
    int32_t m_nPlanVariant = 1;
    int32_t m_nEngageGap = 800;
    float m_fStrengthShare = 0.5f;
    CArmyFormation* m_pArmyFormation = nullptr; // not owned
    // Owns its divisions, in descending order of their numbers.
    CDivList m_DivList;
    CRect2i m_aSectorRects[SECTOR_COUNT];
    CFlag* m_apFlags[FLAGS_PER_ARMY] = {}; // not owned
    bool m_bHasFlags = true;
    bool m_bEngaged = false;
    bool m_bAIActive = true;
    COrder m_aOrders[2] = {
        COrder(__LINE__, __FILE__, ORDER_UNSET, CPoint2i(NO_POSITION, NO_POSITION), -1, COrientation()),
        COrder(__LINE__, __FILE__, ORDER_UNSET, CPoint2i(NO_POSITION, NO_POSITION), -1, COrientation())};
    // Shares the formations of the set; never deletes them.
    CArmyFormationList m_ArmyFormationList{false};
    int32_t m_nRecordFormationBaseID = -1;
    CUnitTypeTable m_aUnitTypes;
    bool m_bUnitTypesLoaded = false;
    bool m_bMultiPlayerBattle = false;
    int32_t m_nAITick = 0;
    int32_t m_nPlanCooldown = 0;
    int32_t m_nNationID = -1;
    int32_t m_eCivilization = 0;
    CSoundX* m_pSoundX = nullptr; // not owned
    int32_t m_nArmyIndex = -1;
    CPoint2i m_ptPosition{NO_POSITION, NO_POSITION};
    int32_t m_nArmyFormationType = -1;
    int32_t m_nLastAdvanceDistance = 0;
    double m_dMoraleBonus = 0.0;
    int32_t m_nFormationPlanStage = 0;
    int32_t m_nReinforcementStrength = 0;
    CDivision* m_pDiv7Or11Target = nullptr;       // not owned
    CDivision* m_pWingTargetBands4And5 = nullptr; // not owned
    CDivision* m_pWingTargetBands0And1 = nullptr; // not owned
    CPoint2i m_ptHeldOffset{0, 0};
    CPoint2i m_ptArmyCentre{NO_POSITION, NO_POSITION};
    CPoint2i m_ptPosOffset{0, 0};
    // A view: owns nothing.
    CDivList m_ThinkQueue;
    bool m_bGeneralThreatened = false;
    int32_t m_nReadyCallCount = 0;
    bool m_bStopAdvance = false;
    CBattleConditionFormation m_Situation;
    int32_t m_nSituationCode = 0;
    int32_t m_aSectorOwnStrength[SECTOR_COUNT];
    int32_t m_aSectorOwnStrengthCopy[SECTOR_COUNT];
    int32_t m_aSectorEnemyStrength[SECTOR_COUNT];
    int32_t m_aSectorEnemyStrengthCopy[SECTOR_COUNT];
    float m_aSectorOwnShare[SECTOR_COUNT];
    CUnitGroupInfo m_UnitGroupInfo;
    bool m_bVictory = false;
    bool m_bObjectiveMet = false;
    bool m_bDefeated = false;
    int32_t m_nVictorArmyIndex = -1;
    // The point the units of a checkpoint battle march to; undefined until the battlefield sets it.
    CPoint2i m_ptCheckpoint;
    // What the units read and set of the army: the two morale-drift flags and the rout divisor (no
    // rule of the battle sets them: the units' morale drifts and their rout chances stand as they
    // are), the leader-kill flag, the leader-loss flag and the final-checkpoint flag.
    bool m_abMoraleDrift[2] = {};
    double m_dRoutDivisor = 0.0;
    bool m_bLeaderKill = false;
    bool m_bLeaderLoss = false;
    bool m_bFinalCheckpointReached = false;
    // The army's average morale when the battle began (InitCombatParameters); the morale ratio's base.
    int32_t m_nStartMorale = 0;

    // The formations the recorder made, also in m_ArmyFormationList; the army deletes them.
    CArmyFormationList m_RecordedFormations{true};

    // Test hook: while set, the battle plans write into it each maneuver, advance, formation switch
    // and plan they hand the step to, in the order they make them. Not owned.
    std::vector<std::string>* m_pPlanCallRecord = nullptr;
    // A mission objective of the army is lost (the battle ends at once), and how it was lost; set by
    // the mission events, read by the battle's end tests.
    bool m_bObjectiveLost = false;
    int32_t m_nDefeatCode = 0;

private:
    // The battlefield's extents and the two fractions of its edges where reinforcements enter.
    struct SExtraEntryFrame
    {
        int32_t Wx = 0;
        int32_t Wy = 0;
        double A = 0.8;
        double B = 0.2;
    };
    void ResetSectorTallies();
    // Gives every zone list of the army's divisions and battalions the room of the units that crowd
    // into a zone in a large battle, so that the intelligence pass does not grow them mid-battle;
    // at the start of the battle, once the field holds every unit.
    void ReserveZoneListRoom();
    // Leaves the thread the free nodes the AI's division lists take in a step (after m_apArmies is set).
    void ReserveDivisionListNodes() const;
    // Appends a pop-up record of the values (0 and no points for the rest) to the army's list.
    void QueuePopup(int32_t nMessageID, void* pSubject, int32_t nShowFrame, int32_t nParam1, int32_t nParam2);
    int32_t CountUnitsOfRelation(int32_t nRelation, bool bAbleOnly, bool bAliveOnly) const;
    void ChooseArmyFormation(CArmyInfo& info);
    void CreateDivisions(CFormationSet* pFormationSet, CArmyInfo& info, CPersonCampaign* pPassThrough);
    static CDivFormation* FindDivisionFormation(const CFormationSet* pFormationSet, int32_t nFormationID);
    int32_t GetExtraDivisionFormationID(const CFormationSet* pFormationSet) const;
    // nQuarter: 0 facing north, 1 east, 2 south, 3 west.
    static void GetExtraEntryForSector(int32_t nQuarter, int32_t nDivNo, const SExtraEntryFrame& frame, CPoint2i& ptOut,
                                       COrientation& facingOut);
};
