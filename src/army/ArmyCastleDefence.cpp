// The castle defence: a computer army that holds a castle mans the gates where the enemy is
// (standing 100 past a gate's approach point), attacks the hostile divisions that come at it,
// and sallies out when the far rows of the field favour it. It keeps nothing from tick to tick
// but the marks it leaves on the divisions and, within one call, on the structures it has given
// a division to. Yarv and Cirn have their own behaviour: before the battle is joined the divisions
// on the walls turn toward the approaching enemy; after, they strike at the fled and the others.
#include "army/Army.h"
#include "army/ArmyCastleCommon.h"
#include "army/ArmyGeometry.h"
#include "army/DivisionSnapshot.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/TerrainList.h"
#include "divisions/Division.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "foundation/ScratchList.h"
#include "units/OrderTypes.h"

namespace
{
// A fallen gate is manned again once it has been down this long.
constexpr int32_t FALLEN_STEPS_COUNTED = 50;
constexpr DWORD FLAG_GENERAL = 0x100;
// The assignment mark of a structure and the state bit of one its own side crowds.
constexpr DWORD STRUCTURE_MARK = CTerrainList::TYPE_MARK;
constexpr DWORD STRUCTURE_CROWDED = 0x8000;
// Buildings and marked objects are not places for a division.
constexpr DWORD NOT_A_PLACE = 0x2004;
// The facing code of an eighth of a turn to the left of the army's own facing.
constexpr int32_t FACING_EIGHTH_LEFT = -1;
// The defence formation, its hold countdown and how far past a gate's approach point it stands.
constexpr int32_t DEFENCE_FORMATION_ID = 15;
constexpr int32_t DEFENCE_HOLD = 50;
constexpr double DEFENCE_STAND_OFF = 100.0;
constexpr double PLACE_STAND_OFF = 30.0;
// Reaches of the defence's searches.
constexpr int32_t CONTESTED_REACH_YARV_CIRN = 2000;
constexpr int32_t CONTESTED_REACH = 700;
constexpr int32_t QUIET_REACH = 700;
constexpr int32_t DEFENCE_NO_OBJECT_DISTANCE = 5000;
constexpr int32_t MAN_NEAR = 250;
constexpr int32_t MAN_CONTESTED_FROM = 1500;
constexpr int32_t MAN_QUIET_FROM = 500;
constexpr uint64_t PLACE_SQUARED = 500;
constexpr int32_t WALL_WATCH_REACH = 3000;
constexpr uint64_t WALL_NEAR_ENEMY_SQUARED = 1000000;
constexpr int32_t ENEMY_CLOSE = 1500;
constexpr int32_t ENEMY_SEARCH = 10000;
constexpr int32_t STRUCTURE_REACH = 1000;
constexpr int32_t GENERAL_AT_FLAG = 1000;
// The sally of the first reinforcements and the far-row ratios that call a sally.
constexpr int32_t FIRST_SALLY_DIVISION = 12;
constexpr double SALLY_RATIO_YARV_CIRN = 0.6;
constexpr double SALLY_AGGRESSIVENESS_BASE = 3.0;
// The attack on the strongest enemy at a gate: how near it is taken on, and from how far charged.
constexpr int32_t ENGAGE_ENEMY = 450;
constexpr int32_t DEFENCE_CHARGE_FROM = 200;
constexpr int32_t ADVANCE_DEPTH = -300;

bool IsMarked(const CTerrain& object)
{
    return (object.GetTypeBits() & STRUCTURE_MARK) != 0;
}

void Mark(CTerrain& object)
{
    object.m_dwTypeFlags |= STRUCTURE_MARK;
}

bool IsOnWall(const CDivision& division)
{
    return division.GetGroundClass() == 2;
}

// The structures counted in one call: contested (enemy units at them) and quiet. The lists are the
// thread's scratch lists: the defence plan sorts its structures every AI step.
struct SDefenceObjects
{
    CTerrainList& contested = SCRATCH_GetList<CTerrainList, SCRATCH_DEFENCE_CONTESTED>();
    CTerrainList& quiet = SCRATCH_GetList<CTerrainList, SCRATCH_DEFENCE_QUIET>();

    int32_t GetTotal() const { return contested.GetCount() + quiet.GetCount(); }
};

void SortDefenceObjects(const CTerrainList& specials, SDefenceObjects& objects)
{
    for (CTerrain* pObject : specials)
        if (pObject->IsStill() || pObject->m_nKnockedOutSteps >= FALLEN_STEPS_COUNTED)
            (pObject->m_nHostileUnitsNear > 0 ? objects.contested : objects.quiet).AddTail(pObject);
}

void SetDefenceObjectDistance(CDivision& division, const CTerrainList& objects, int32_t nReach)
{
    const CTerrain* pObject = objects.GetNearestSpecialTerrain(division.GetPosition(), nReach, 0);
    division.m_nObjectDistance =
        pObject ? Distance(pObject->GetDefensePoint(), division.GetPosition()) : DEFENCE_NO_OBJECT_DISTANCE;
}

void CollectDefenders(const CArmy& army, const SDefenceObjects& objects, bool bSkipDelayed, int32_t nReach,
                      CDivList& candidates)
{
    for (CDivision* pDivision : army.m_DivList)
    {
        if (pDivision->m_bEliminated || (bSkipDelayed && pDivision->m_nArrivalFrame != CDivision::ARRIVAL_PRESENT) ||
            pDivision->GetStrengthRatio(false) < MIN_STRENGTH_RATIO || (pDivision->m_dwStatusFlags & FLAG_GENERAL))
            continue;
        SetDefenceObjectDistance(*pDivision, objects.contested, nReach);
        candidates.Add(pDivision);
    }
}

// Each candidate (while fewer than nBound are manned) takes the unmarked structure of the list
// nearest to it within a few steps.
void ManNearestStructures(CArmy& army, const CTerrainList& objects, CDivList& candidates, int32_t& m, int32_t nBound,
                          bool bSkipOnWall)
{
    constexpr uint64_t NEAR_SQUARED = static_cast<uint64_t>(MAN_NEAR) * MAN_NEAR;
    for (CDivision* pDivision : CDivisionSnapshot(candidates))
    {
        if (m >= nBound)
            break;
        if (bSkipOnWall && IsOnWall(*pDivision))
            continue;
        CTerrain* pObject = objects.GetNearestTerrain(pDivision->GetPosition(), NEAR_SQUARED, STRUCTURE_MARK);
        if (!pObject)
            continue;
        Mark(*pObject);
        ++m;
        army.DefendTerrainObject(pDivision, pObject, ORDER_STAND_GUARD);
        candidates.Remove(pDivision);
    }
}

// Each candidate (while fewer than nBound are manned) takes the first free structure of the list
// whose approach point lies within the reach.
void ManStructuresInReach(CArmy& army, const CTerrainList& objects, CDivList& candidates, int32_t& m, int32_t nBound,
                          int32_t nReach, bool bSkipOnWall)
{
    for (CDivision* pDivision : CDivisionSnapshot(candidates))
    {
        if (m >= nBound)
            break;
        if (bSkipOnWall && IsOnWall(*pDivision))
            continue;
        for (CTerrain* pObject : objects)
        {
            if (IsMarked(*pObject) || (pObject->GetTypeBits() & STRUCTURE_CROWDED) ||
                Distance(pObject->GetDefensePoint(), pDivision->GetPosition()) > nReach)
                continue;
            Mark(*pObject);
            ++m;
            army.DefendTerrainObject(pDivision, pObject, ORDER_STAND_GUARD);
            candidates.Remove(pDivision);
            break;
        }
    }
}

// Before the battle is joined: the divisions take the wall piece nearest to the nearest enemy foot
// (else horse) and face it from there; each enemy is watched by one division. Those on the walls
// turn; those still on the ground inside climb to that piece, so that the walls are manned when the
// assault comes (the walls' walks are open from inside).
void WatchFromWalls(CArmy& army, const CDivList& candidates, CDivList& enemies)
{
    CTerrainList& walls = SCRATCH_GetList<CTerrainList, SCRATCH_CASTLE_WALLS>();
    army.GetCastleTerrain(CArmy::CASTLE_VIEW_WALLS, walls);
    for (CTerrain* pWall : walls)
        pWall->m_dwTypeFlags &= ~STRUCTURE_MARK;
    for (CDivision* pDivision : candidates)
    {
        if (pDivision->m_nDivType == 2)
            continue;
        CDivision* pEnemy = enemies.GetNearestDivisionTo(pDivision, WALL_WATCH_REACH, 0, CDivList::NO_SECTOR);
        if (!pEnemy)
            pEnemy = enemies.GetNearestDivisionTo(pDivision, WALL_WATCH_REACH, 1, CDivList::NO_SECTOR);
        if (!pEnemy)
            continue;
        const CTerrain* pWall = walls.GetNearestTerrain(pEnemy->GetPosition(), WALL_NEAR_ENEMY_SQUARED, 0);
        if (!pWall)
            continue;
        army.OrderDivisionToPoint(pDivision, ORDER_DEFEND, pWall->GetPosition(), FLAG_AI_HOLD,
                                  pWall->GetOrientation().GetDirection(8), false, DEFENCE_HOLD, 0, -1, -1);
        enemies.Remove(pEnemy);
    }
}

// The chance in percent that a division of the kind joins the strike at the hostile divisions
// that never fled.
int32_t GetStrikeChance(int32_t nKind)
{
    switch (nKind)
    {
    case 0:
        return 30;
    case 1:
        return 60;
    case 2:
        return 90;
    case 4:
        return 1;
    default:
        return 25;
    }
}

// The enemies that fled once are struck first, each by the candidate nearest to it with no other
// enemy closer; a candidate with nothing near strikes any of them.
void StrikeAtFled(CDivList& candidates, CDivList& fled, const CDivList& fledAtStart)
{
    int32_t c = fledAtStart.GetCount();
    for (CDivision* pDivision : CDivisionSnapshot(candidates))
    {
        CDivision* pNear = pDivision->GetNearestEnemyDivision(ENEMY_CLOSE, -1, CDivList::NO_SECTOR);
        if (CDivision* pFled = fled.GetNearestDivisionTo(pDivision, ENEMY_SEARCH, -1, CDivList::NO_SECTOR))
        {
            if (pNear && pNear != pFled)
                continue;
            pDivision->AttackDivision(pFled, false);
            fled.Remove(pFled);
            candidates.Remove(pDivision);
        }
        else if (!pNear && c > 0)
        {
            if (CDivision* pAny = fledAtStart.GetNearestDivisionTo(pDivision, ENEMY_SEARCH, -1, CDivList::NO_SECTOR))
            {
                pDivision->AttackDivision(pAny, false);
                --c;
                candidates.Remove(pDivision);
            }
        }
    }
}

void StrikeAtOthers(CDivList& candidates, CDivList& others)
{
    for (CDivision* pDivision : CDivisionSnapshot(candidates))
    {
        if (MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) > GetStrikeChance(pDivision->m_nDivType))
            continue;
        if (pDivision->GetNearestEnemyDivision(ENEMY_CLOSE, -1, CDivList::NO_SECTOR) || IsOnWall(*pDivision))
            continue;
        if (CDivision* pOther = others.GetNearestDivisionTo(pDivision, ENEMY_SEARCH, -1, CDivList::NO_SECTOR))
        {
            pDivision->AttackDivision(pOther, false);
            others.Remove(pOther);
            candidates.Remove(pDivision);
        }
    }
}

// Divisions standing at a structure that is no building take their place at it, one to each.
void TakePlacesAtStructures(CArmy& army, CDivList& candidates)
{
    CTerrainList& structures = SCRATCH_GetList<CTerrainList, SCRATCH_CASTLE_STRUCTURES>();
    army.GetCastleTerrain(CArmy::CASTLE_VIEW_STRUCTURES, structures);
    for (CDivision* pDivision : CDivisionSnapshot(candidates))
    {
        CTerrain* pPlace = structures.GetNearestTerrain(pDivision->GetPosition(), PLACE_SQUARED, NOT_A_PLACE);
        if (!pPlace)
            continue;
        Mark(*pPlace);
        const int32_t nHeading = (army.m_Orientation - pPlace->GetOrientation()).GetDirection(8);
        CPoint2i offset;
        offset.SetFromOrientation(pPlace->GetOrientation(), PLACE_STAND_OFF, true);
        army.PositionDivisionAt(pDivision, 3, pPlace->GetDefensePoint() - offset, 5, nHeading, ORDER_STAND_GUARD,
                                false);
        candidates.Remove(pDivision);
    }
}

// What is left sallies when the far rows favour the army, else goes for the strongest enemy at a
// gate, else advances.
void EngageWithTheRest(CArmy& army, const CDivList& candidates)
{
    const int32_t nStrength = candidates.GetStrength(true, true);
    if (army.IsStrongerInFarRows(1.0 / (army.GetGeneralAggressiveness() + SALLY_AGGRESSIVENESS_BASE), nStrength))
    {
        for (CDivision* pDivision : candidates)
            army.OrderDivisionToPoint(pDivision, ORDER_CHARGE, army.GetAttackTargetPoint(pDivision->GetPosition()),
                                      FLAG_AI_HOLD, FACING_ARMY, false, 500, 50, -1, -1);
        return;
    }
    CDivision* pEnemy = army.FindStrongestEnemyAtStructure(true, true);
    for (CDivision* pDivision : candidates)
    {
        if (!pEnemy)
        {
            const CPoint2i target = pDivision->GetPosition() + army.GetFacingOffset(0, ADVANCE_DEPTH);
            army.AdvanceDivisionTo(pDivision, 1, target, 300, 450, 500, 0, ORDER_ATTACK, false);
            continue;
        }
        const int32_t e = Distance(pDivision->GetPosition(), pEnemy->GetPosition());
        if (e < ENGAGE_ENEMY)
            army.OrderDivisionToDivision(
                pDivision, pEnemy, pDivision->CanCharge() && e > DEFENCE_CHARGE_FROM ? ORDER_CHARGE : ORDER_ATTACK);
        else
            army.OrderDivisionToPoint(pDivision, ORDER_STAND_GUARD, pEnemy->GetPosition(), FLAG_AI_HOLD,
                                      CArmy::FACING_CODE_FROM_TARGET, false, 100, 50, -1, -1);
    }
}
} // namespace

void CArmy::DoCastleDefenceYarvCirn()
{
    CTerrainList& specials = SCRATCH_GetList<CTerrainList, SCRATCH_CASTLE_SPECIALS>();
    GetCastleTerrain(CASTLE_VIEW_SPECIAL, specials);
    specials.ClearMarks();
    SDefenceObjects objects;
    SortDefenceObjects(specials, objects);
    CDivList candidates;
    CollectDefenders(*this, objects, true, CONTESTED_REACH_YARV_CIRN, candidates);
    CDivList enemies;
    GetEnemyDivisions(enemies, true, true, true);
    if (!m_bEngaged)
    {
        WatchFromWalls(*this, candidates, enemies);
        return;
    }
    if (IsStrongerInFarRows(SALLY_RATIO_YARV_CIRN, 0))
    {
        const CPoint2i target = GetAttackTargetPoint(CPoint2i(NO_POSITION, NO_POSITION));
        for (CDivision* pDivision : CDivisionSnapshot(candidates))
            if (pDivision->m_nDivNo >= FIRST_SALLY_DIVISION)
            {
                OrderDivisionToPoint(pDivision, ORDER_ATTACK, target, FLAG_AI_HOLD, FACING_EIGHTH_LEFT, false,
                                     DEFENCE_HOLD, 0, -1, -1);
                candidates.Remove(pDivision);
            }
    }
    CDivList fled;
    CDivList others;
    CDivList fledAtStart;
    for (CDivision* pEnemy : enemies)
    {
        (pEnemy->m_dwFlags & SITUATION_FLED ? fled : others).Add(pEnemy);
        if (pEnemy->m_dwFlags & SITUATION_FLED)
            fledAtStart.Add(pEnemy);
    }
    if (!objects.contested.IsEmpty())
    {
        StrikeAtFled(candidates, fled, fledAtStart);
        StrikeAtOthers(candidates, others);
    }
    int32_t m = 0;
    ManNearestStructures(*this, objects.contested, candidates, m, objects.contested.GetCount(), true);
    ManStructuresInReach(*this, objects.contested, candidates, m, objects.GetTotal(), MAN_CONTESTED_FROM, true);
}

void CArmy::DoCastleDefence()
{
    if (!m_bEngaged)
        return;
    CTerrainList& specials = SCRATCH_GetList<CTerrainList, SCRATCH_CASTLE_SPECIALS>();
    GetCastleTerrain(CASTLE_VIEW_SPECIAL, specials);
    specials.ClearMarks();
    // The places taken at the other structures last call are free again.
    CTerrainList& structures = SCRATCH_GetList<CTerrainList, SCRATCH_CASTLE_STRUCTURES>();
    GetCastleTerrain(CASTLE_VIEW_STRUCTURES, structures);
    structures.ClearMarks();
    SDefenceObjects objects;
    SortDefenceObjects(specials, objects);
    CDivList candidates;
    CollectDefenders(*this, objects, false, CONTESTED_REACH, candidates);
    int32_t m = 0;
    ManNearestStructures(*this, objects.contested, candidates, m, objects.contested.GetCount(), false);
    ManStructuresInReach(*this, objects.contested, candidates, m, objects.GetTotal(), MAN_CONTESTED_FROM, false);
    for (CDivision* pDivision : candidates)
        SetDefenceObjectDistance(*pDivision, objects.quiet, QUIET_REACH);
    ManNearestStructures(*this, objects.quiet, candidates, m, objects.quiet.GetCount(), false);
    ManStructuresInReach(*this, objects.quiet, candidates, m, objects.GetTotal(), MAN_QUIET_FROM, false);
    TakePlacesAtStructures(*this, candidates);
    if (!candidates.IsEmpty())
        EngageWithTheRest(*this, candidates);
}

void CArmy::DefendTerrainObject(CDivision* pDivision, CTerrain* pObject, int32_t nOrderType)
{
    if (!pDivision || !pObject)
        return;
    CPoint2i offset;
    offset.SetFromOrientation(pObject->GetOrientation(), DEFENCE_STAND_OFF, true);
    IssueCastleOrder(pDivision, nOrderType, ClampToBattlefield(pObject->GetDefensePoint() - offset),
                     DEFENCE_FORMATION_ID, pObject->GetOrientation(), DEFENCE_HOLD);
}

CDivision* CArmy::FindStrongestEnemyAtStructure(bool bKind2Only, bool bSpareGeneral) const
{
    CTerrainList& specials = SCRATCH_GetList<CTerrainList, SCRATCH_STRONGEST_SPECIALS>();
    GetCastleTerrain(CASTLE_VIEW_SPECIAL, specials);
    CDivList enemies;
    GetEnemyDivisions(enemies, true, true, true);
    CDivision* pBest = nullptr;
    int32_t nBest = 0;
    for (CDivision* pEnemy : enemies)
    {
        const CPoint2i position = pEnemy->GetPosition();
        if (pEnemy->m_bEliminated || pEnemy->m_nArrivalFrame != CDivision::ARRIVAL_PRESENT ||
            (bKind2Only && pEnemy->m_nDivType != 2))
            continue;
        if (bSpareGeneral && pEnemy->m_nDivNo == 0 &&
            Distance(position, GetNearestEnemyFlagPos(position)) < GENERAL_AT_FLAG)
            continue;
        const CTerrain* pStructure = specials.GetNearestSpecialTerrain(position, STRUCTURE_REACH, 0);
        if (!pStructure || !pStructure->IsFacingPointNear(position, STRUCTURE_REACH))
            continue;
        const int32_t nStrength = pEnemy->GetStrength(true, true);
        if (!pBest || nStrength > nBest)
        {
            pBest = pEnemy;
            nBest = nStrength;
        }
    }
    return pBest;
}
