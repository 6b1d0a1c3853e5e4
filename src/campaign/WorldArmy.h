// An army on the campaign map: officers (persons, each leading the troops of his own division type)
// that belong to a base castle, stand at a world position, move over a grid of cells, carry food,
// have morale and are led by the player or by the computer. The campaign's world-army list owns it;
// castles, nations, the cell index and the world map keep view lists of it.
//
// The base castle is held by its id: the army names it as its record stores it, and the campaign
// resolves the castle when it needs one.
//
// Record: version 18 written, versions 1 to 18 read (WorldArmyFile.cpp).
#pragma once

#include "persons/PersonList.h"
#include "units/UnitGroupInfo.h"

#include "foundation/FileStream.h"
#include "foundation/IntList.h"
#include "foundation/Point2i.h"
#include "foundation/Pt2iList.h"
#include "foundation/UIntMap.h"

#include <map>
#include <vector>

class CCampaignData;
class CCastle;
class CCastleList;
class CNation;
class CNationList;
class CPathFinder;
class CPathMapInformation;
class CPerson;
class CTerritory;
class CWorldArmyCampaign;
class CWorldArmyList;
struct SArmyOfficerOrder;

class CWorldArmy
{
public:
    static constexpr int32_t WRITE_VERSION = 19;
    static constexpr int32_t KIND_LAND = 0;
    static constexpr int32_t KIND_FLEET = 1;
    // The state Init gives a new army.
    static constexpr int32_t STATE_INITIALISED = 5;
    // Unit flags that Init gives each kind.
    static constexpr DWORD UNIT_FLAG_LAND = 0x2;
    static constexpr DWORD UNIT_FLAG_FLEET = 0x20000;

    CWorldArmy();
    // The officers are the campaign's persons and stay.
    ~CWorldArmy();
    CWorldArmy(const CWorldArmy&) = delete;
    CWorldArmy& operator=(const CWorldArmy&) = delete;

    // Binds a new army of the campaign to its base castle: a land army starts at the castle's map
    // point on the land grid, a fleet at the castle's port node (nPortNodeID in the campaign's node
    // list) on the sea grid. Then the army is entered in the campaign's cell index. False, with a
    // log line and the army unbound, without a campaign, for another kind, or for a fleet whose
    // port node the campaign lacks.
    bool Init(int32_t nBaseCastleID, const CPoint2i& ptCastleMapPoint, int32_t nPortNodeID, int32_t nKind);

    // Version 18; false when the stream refused a write.
    bool Write(CFileStream& stream);
    // Versions 1 to 18 into a freshly constructed army; fields an older version lacks keep their
    // defaults (version 4: 500 food, morale 75). False, with a log line, on another version (only
    // the version word is then consumed) or a record cut short. The officers stay ids until
    // ConvertLinkIDsToRealPointers.
    bool Read(CFileStream& stream);
    // The officers' ids become the campaign's persons; ids the map lacks are dropped.
    void ConvertLinkIDsToRealPointers(const std::map<int32_t, CPerson*>& persons);

    // The commander among the officers; null when the army has none.
    CPerson* GetCommander() const;
    int32_t GetID() const { return m_nArmyID; }
    int32_t GetBaseCastleID() const { return m_nBaseCastleID; }
    bool IsFleet() const { return m_nKind == KIND_FLEET; }

    // The base castle, resolved by the campaign from the id; null without a campaign or when the
    // campaign has no castle of the id.
    CCastle* GetBaseCastle() const;
    // The base castle's nation and its id (-1 without one).
    CNation* GetNation() const;
    int32_t GetNationID() const;
    // Whether the other nation's relation level toward the army's nation is among the mask's bits
    // (1 << level); pnBits, when given, gets the bit found or 0. False, pnBits untouched, for an
    // army of no nation.
    bool MatchesRelation(const CNation* pOther, int32_t nMask, int32_t* pnBits) const;

    // Officers (WorldArmyOfficers.cpp). The commander stays first in m_Officers; every other
    // officer's superior is the commander.
    void AddOfficer(CPerson* p, bool bAsCommander, bool bSortByJobRank);
    // The officer leads the army (first in the list, the others' superior); false, nothing
    // changed, for a person who is none of its officers.
    bool MakeCommander(CPerson* p);
    // -1 lets the army choose: the ruler, else the best leader.
    void ChooseCommander(int32_t nPersonID);
    void SetCommanderSuperior(int32_t nPersonID);
    // True while officers are left. An army emptied with bDeleteWhenEmpty is deleted by the
    // campaign: the caller must not use it afterwards.
    bool RemoveOfficer(CPerson* p, bool bDeleteWhenEmpty);

    // Strength and morale (WorldArmyStrength.cpp).
    int32_t GetStrength(bool bMorale, bool bLeader) const;
    int32_t GetFullStrength(bool bExtra, bool bLeader) const;
    // 0 when the full strength is 0.
    double GetStrengthRatio() const;
    // -1 counts every soldier.
    int32_t GetSoldiers(int32_t nCategory) const;
    int32_t GetMorale() const { return m_nMorale; }
    void AddMorale(int32_t n);
    void DecayMorale();

    // Battles and events (WorldArmyBattles.cpp).
    bool TakeLosses(double dFraction, int32_t nArg);
    // The warrior monks of nation 2 fall on the army near a castle of strong faith (Yarv and Jusk
    // editions; WorldArmyMonks.cpp). True when they did: the soldiers lost, the army's loss
    // fraction, the fight's strength factor and whether the army won are given back; the castle's
    // faith pays for the monks who fell. The army's losses are the caller's to apply.
    bool CheckMonkAttack(int32_t* pnSoldiersLost, double* pdLossFraction, double* pdStrengthFactor, bool* pbWon);
    void ApplyEngagementFame(int32_t nOwn, int32_t nOther, double dFactor, bool bWon);
    void AddRecruits(int32_t nType, int32_t nCount, int32_t nPercent);
    // Stars and merit for the commander, a share of the battle's points for the notable officers,
    // and a battle won or lost for every officer. The factor is not used.
    void GrantBattleRewards(int32_t nStars, double dFactor, int32_t nValue, int32_t nPoints, bool bVictory, bool bShare,
                            double dX);
    // A new territory of the kind where the army stands, belonging to its nation's capital; null
    // without a nation or a capital.
    CTerritory* FoundTerritory(int32_t nKind);
    // The army ends: food and soldiers go back to a castle, officers go home or die, and the
    // campaign deletes the army. The caller must not use it afterwards.
    void Disband(double dLoss, bool bApplyLoss, int32_t nCause, bool bNearest);

    // Turn, camp and reach (WorldArmyMovement.cpp).
    void StartTurn();
    bool Encamp();
    bool BreakCamp();
    bool IsOnWater() const;
    // Whether the point lies in the land of one of the nations: the castle whose area holds its
    // cell belongs to one of them (false off the campaign's areas).
    bool IsInTerritoryOf(const CPoint2i& pt, const CNationList& nations) const;
    bool IsNearCastle(const CCastle* pCastle, int32_t n) const;
    // Whether the army stands by the castle: within nDistance map points of it on either axis, so
    // that the castle's persons can join it and its generals fill it. False for no castle.
    bool IsByCastle(const CCastle* pCastle, int32_t nDistance) const;
    bool CanReach(const CPoint2i& pt) const;
    // Whether the point's cell lies in the army's reach table (the cells it reaches this turn);
    // with bHexagon, on a map whose cell overlay is active, the point is taken at the centre of the
    // overlay cell that holds it, as the player sees the cells.
    bool CanReachOnPathMap(const CPoint2i& pt, bool bHexagon) const;
    // Whether a land army of another side, seen by this army's nation, stands within 900 map pixels.
    // No rule gives an army a side yet, so every army is of side 0 and the answer is false.
    bool IsNearOtherSideArmy() const;
    // The world position, or with bRaw false its cell on the land grid.
    CPoint2i GetPosition(bool bRaw) const;
    void SetPosition(const CPoint2i& pt) { m_ptPosition = pt; }
    // Refills the reach table: the cells reached this turn, friendly armies' cells not entered.
    void UpdateReachMap(CPathFinder& finder);
    // The same cells into a table of the caller's (the world map's display of the picked army),
    // the army unchanged.
    void ComputeReachMap(CPathFinder& finder, CUIntMap& out) const;
    // Whether the army may step into the cell of its grid: a passable cell where no army of its own
    // nation or of a military ally stands (unless bIgnoreFriends); its own cell counts as free.
    bool CanEnterCell(const CPoint2i& cell, bool bIgnoreFriends) const;
    // The cost of the planned path m_PathPoints: steps threatened by an enemy cost four times,
    // steps outside the nation's land twice.
    double GetPathCost() const;
    int32_t GetMarchSupplyNeed() const;
    // Whether an army of a nation at war with this one, on the same ground, can reach the point.
    bool IsPointThreatened(const CPoint2i& pt) const;

    // Orders (WorldArmyMovement.cpp).
    void SetTarget(const CPoint2i& pt, CCastle* pCastle);
    bool MoveToCastle(CCastle* pCastle);
    bool MoveToBaseCastle();
    bool MoveToTerritory(CTerritory* pTerritory);
    bool MoveNextToCastle(CCastle* pCastle);

    // The computer's decisions (WorldArmyDecisions.cpp, WorldArmyDecisionRoles.cpp): once a turn
    // the army picks an enemy army, a castle, a territory or a point and sets it as its target.
    void AI_ChooseAction();
    bool ChooseAttackTarget(CCastleList* pCastles, int32_t nMaxTime);
    bool ConsiderReinforcing(CCastle* pCastle, int32_t nTurns, double dThreshold);
    bool ReinforceThreatenedCastle(CCastleList* pCastles, int32_t nTurns, double dThreshold);
    bool RetreatIfWeak();
    bool SeekSafeTerritory(int32_t nTurns);
    bool SeekRefugeCastle(int32_t nTurns);
    bool SeekNearbyTerritory();
    bool MoveToRevoltingCastle(int32_t nMaxTime);
    void AI_ActRole1();
    void AI_ActRole2();
    void AI_ActRole4();
    void AI_ActDefault();
    // The relation level (0 at war .. 5 itself, 6 none) of a nation toward the army's nation, as the
    // castles' campaign sees it.
    int32_t GetRelationLevelOf(int32_t nNationID) const;

    // Food (WorldArmyFood.cpp).
    int32_t GetFoodConsumption(bool bNominal) const;
    // The food a turn of the castle's civilization for soldiers of that cost (at least 1).
    static int32_t FoodForSoldierCost(const CCastle& castle, int64_t nCost);
    // The nominal food a turn of an army of these officers raised at the castle.
    static int32_t GetNominalFoodConsumption(const CCastle& castle, const std::vector<SArmyOfficerOrder>& officers);
    double GetSupplyTurns() const;
    void ResupplyFromCastle(CCastle* pCastle);
    void SeekSupplies(double dTurns, bool bDirect);
    void SeekCastleSupplies(double dTurns, CCastle* pCastle);
    void ConsumeSupplies();
    CCastle* FindFriendlyCastleNear(int32_t nMaxTime) const;
    CTerritory* FindTerritoryNear(int32_t nMaxDist) const;

    CCampaignData* m_pCampaignData = nullptr;
    // The campaign's castles, territories and nations; not saved.
    CWorldArmyCampaign* m_pArmyCampaign = nullptr;
    CPathMapInformation* m_pPathMap = nullptr;
    int32_t m_nKind = KIND_LAND;
    int32_t m_nState = 0;
    // Stored for the world-map screen.
    bool m_bArmyFlag1 = false;
    bool m_bArmyFlag2 = false;
    bool m_bArmyFlag3 = false;
    bool m_bNationalArmy = false;
    int32_t m_nArmyValue1 = 0;
    int32_t m_nCommanderID = -1;
    bool m_bInitialised = false;
    bool m_bEncamped = false;
    // The side the army fights on; not saved, and nothing sets it yet.
    BYTE m_nSide = 0;
    // The route being previewed on the world map; not saved.
    CPt2iList m_PreviewRoute;
    CPt2iList m_PlannedRoute;
    // World points of the move under way and the supplies left at each (those are not saved).
    CPt2iList m_PathPoints;
    CIntList m_PathSupplies;
    // Cells reachable this turn: cell index to (predecessor cell index << 14) | cost.
    CUIntMap m_ReachMap;
    int32_t m_nArmyValue2 = 1;
    double m_dMovePointsLeft = 0.0;
    double m_dMovePoints = 10.0;
    double m_dWanderReserve = 0.0;
    CPoint2i m_ptTarget;
    CPoint2i m_ptDestination;
    DWORD m_dwUnitFlags = UNIT_FLAG_LAND;
    CUnitGroupInfo m_UnitGroupInfo;
    int32_t m_nArmyValue3 = 16;
    int32_t m_nTargetArmyID = -1;
    int32_t m_nTargetCastleID = -1;
    int32_t m_nBaseCastleID = -1;
    double m_dTroopShare = 0.75;
    bool m_bComputerControlled = true;
    bool m_bArmyFlag4 = false;
    int32_t m_nHiddenEventStep = 0;
    CPoint2i m_ptMoveStart = CPoint2i(0, 0);
    bool m_bLongMove = false;
    // Commander first; a view on the campaign's persons.
    CPersonList m_Officers;
    int32_t m_nArmyID = -1;
    int32_t m_nMorale = 60;
    int32_t m_nSupplies = 0;
    CPoint2i m_ptPosition = CPoint2i(0, 0);
    // Turns of the enemy missions against the army, and the markers of its status icons.
    int32_t m_nDelayTurns = 0;
    // Turns in a row spent within reach of a special point of the map (stored from version 19).
    int32_t m_nSpecialPointTurns = 0;
    int32_t m_nResupplyCooldown = 0;
    int32_t m_nBurnedSuppliesTurns = 0;
    int32_t m_nResuppliedTurns = 0;
    int32_t m_nRecruitMarker = 0;
    // Set once the army has walked in its nation's place of the round (or had nothing to walk);
    // the next place of its nation clears it. Not stored: a round never spans a save.
    bool m_bMovedThisTurn = false;

private:
    // The cells of the land grid where the armies of the army's own nation and its military allies
    // stand, its own cell left out.
    void CollectFriendlyCells(CPt2iList& cells) const;
    // The monks of the castle (q: their strength away from home) against the armies near it.
    void FightMonks(CCastle& castle, const CWorldArmyList& near, double q, int32_t* pnSoldiersLost,
                    double* pdLossFraction, double* pdStrengthFactor, bool* pbWon);
    // The fields after the version word, as that version holds them.
    bool ReadFields(CFileStream& stream, int32_t nVersion);
    bool ReadMovement(CFileStream& stream, int32_t nVersion);
    bool ReadOrders(CFileStream& stream, int32_t nVersion);
    bool ReadLaterFields(CFileStream& stream, int32_t nVersion);
};
