// The stance behaviours of castle battles and the castle assault. A castle army's AI, every fourth
// tick, either attacks with everything (the all-out and engage-nearest stances) or runs the castle
// behaviour of its plan mode and edition. The assault keeps no plan from tick to tick beyond its
// main assault object: it looks at the castle's gates and the free divisions afresh, sends some
// against the strongest enemy near the army, spreads others over the gates and walls, and sends the
// rest toward the attack point. What lasts lives in the divisions: their hold marks and the object
// and wall they were sent against.
#include "army/Army.h"
#include "army/ArmyCastleCommon.h"
#include "army/ArmyGeometry.h"
#include "army/DivisionSnapshot.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/TerrainList.h"
#include "divisions/Division.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "foundation/ScratchList.h"
#include "units/OrderTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// The behaviours and the gated assault operations act on the AI ticks that are multiples of this.
constexpr int32_t CASTLE_TICK_PERIOD = 4;
// In its first ticks the army commits only a few divisions at a time.
constexpr int32_t EARLY_TICKS = 10;
constexpr int32_t EARLY_TAKE_CHANCE = 15;
// Flag-word bits the assault reads: the general's division, divisions 7 and 11, the AI hold.
constexpr DWORD FLAG_GENERAL_OR_GUARD = 0x101;
constexpr DWORD FLAG_HOLD_GENERAL_OR_GUARD = 0x4101;
// The assault formation and the hold countdowns of a terrain assault and a wall assault.
constexpr int32_t ASSAULT_FORMATION_ID = 17;
constexpr int32_t TERRAIN_HOLD = 20;
constexpr int32_t WALL_HOLD = 500;
// How far past an object's approach point, toward the object, the assault gathers.
constexpr double ASSAULT_STAND_OFF = 30.0;
// A structure holding more of its own side than this is climbed over a wall instead.
constexpr int32_t CROWDED_STRUCTURE = 10;
constexpr uint64_t NEAR_STRUCTURE_SQUARED = 1000000;
constexpr int32_t WALL_SEARCH_NEAR_STRUCTURE = 2000;
// The kinds of walls an assault climbs, and the state bit of a wall its own side crowds.
constexpr DWORD ASSAULT_WALL_TYPES = 0x14000000;
constexpr DWORD WALL_CROWDED = 0x8000;
// The special structures of type bit 0x100000 (the Yarv and Cirn assault leaves them out).
constexpr DWORD TYPE_GATE_A = 0x100000;
// Reaches of the assault's searches.
constexpr int32_t GARRISON_SEARCH = 3000;
constexpr int32_t ASSAULT_NO_OBJECT_DISTANCE = 20000;
constexpr int32_t CANDIDATE_REACH = 10000;
constexpr int32_t ASSIGN_REACH = 2000;
constexpr int32_t MAIN_OBJECT_SEARCH = 20000;
constexpr int32_t STRUCTURE_SEARCH_FOR_WALL = 15000;
constexpr int32_t WALL_SEARCH_SIDE = 3000;
constexpr int32_t BREACH_MIN_DISTANCE = 1500;
constexpr int32_t NEAR_ATTACK_POINT = 1000;
constexpr int32_t NEAR_ENEMY_FALLBACK = 2800;
// The attack on the strongest enemy near the army: the ratio of committed strength at which it
// stops, the reach of a charge, and how near a charge may start.
constexpr double STRENGTH_SENT_LIMIT = 2.0;
constexpr double AGGRESSIVENESS_BASE = 0.5;
constexpr int32_t CLOSE_ENEMY = 1200;
constexpr int32_t ASSAULT_CHARGE_FROM = 500;
constexpr int32_t YARV_CIRN_MAX_SENT = 2;
// An object facing within this of the army's own facing is the castle's far side.
constexpr float SAME_FACING = 11.25f;
constexpr float FULL_TURN = 360.0f;
// The passes of the wall choice that may pass the nearest wall by.
constexpr int32_t WALL_PASS_THRESHOLDS[] = {60, 70, 80, 90, 100};

int32_t Draw(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

bool IsObjectFallen(const CTerrain& object)
{
    return !object.IsStill();
}

bool IsYarvOrCirn()
{
    return (g_dwEditionFlags & (::EDITION_FLAG_YARV | ::EDITION_FLAG_CIRN)) != 0;
}

// The candidate nearest to the point and nearer than the reach; the first of equals.
CDivision* NearestCandidate(const CDivList& candidates, const CPoint2i& point)
{
    return candidates.GetNearestDivision(point, COrientation(), true, true, CANDIDATE_REACH, -1, CDivList::NO_SECTOR);
}

// The division's distance to the approach point of the nearest structure of the list within the
// reach, or the value for none.
void SetAssaultObjectDistance(CDivision& division, const CTerrainList& objects, int32_t nReach, int32_t nNone)
{
    const CTerrain* pObject = objects.GetNearestSpecialTerrain(division.GetPosition(), nReach, 0);
    division.m_nObjectDistance = pObject ? Distance(pObject->GetDefensePoint(), division.GetPosition()) : nNone;
}

// The special structures sorted for one run of an assault, in the thread's scratch lists: the
// assault plan sorts them every AI step.
struct SAssaultObjects
{
    CTerrainList& standing = SCRATCH_GetList<CTerrainList, SCRATCH_ASSAULT_STANDING>();
    CTerrainList& garrisoned = SCRATCH_GetList<CTerrainList, SCRATCH_ASSAULT_GARRISONED>();
    CTerrainList& ungarrisoned = SCRATCH_GetList<CTerrainList, SCRATCH_ASSAULT_UNGARRISONED>();
    CTerrainList& fallen = SCRATCH_GetList<CTerrainList, SCRATCH_ASSAULT_FALLEN>();

    void AddStanding(CTerrain* pObject)
    {
        standing.AddTail(pObject);
        (pObject->m_nOwnUnitsNear >= 1 ? garrisoned : ungarrisoned).AddTail(pObject);
    }
};

void SortAllStructures(const CTerrainList& specials, SAssaultObjects& objects)
{
    for (CTerrain* pObject : specials)
        if (!IsObjectFallen(*pObject))
            objects.AddStanding(pObject);
}

// Gates of type bit 0x200000 alone that do not face the way the army faces.
void SortFacingGates(const CTerrainList& specials, const COrientation& armyFacing, SAssaultObjects& objects)
{
    for (CTerrain* pObject : specials)
    {
        const float fDifference = std::fabs(pObject->GetOrientation().GetAngle() - armyFacing.GetAngle());
        if (fDifference <= SAME_FACING || fDifference >= FULL_TURN - SAME_FACING ||
            (pObject->GetTypeBits() & TYPE_GATE_A))
            continue;
        if (IsObjectFallen(*pObject))
            objects.fallen.AddTail(pObject);
        else
            objects.AddStanding(pObject);
    }
}

// The first ticks' draw, then the eliminated and weakened divisions left out.
bool PassesCandidateTests(const CArmy& army, const CDivision& division)
{
    if (army.m_nAITick < EARLY_TICKS && Draw(1, 100) > EARLY_TAKE_CHANCE)
        return false;
    return !division.m_bEliminated && division.GetStrengthRatio(false) >= MIN_STRENGTH_RATIO;
}

bool HasStandingAssaultObject(const CDivision& division)
{
    return division.m_pSecondTargetTerrain && !IsObjectFallen(*division.m_pSecondTargetTerrain);
}

void AddCandidate(CDivList& candidates, CDivision* pDivision, const SAssaultObjects& objects)
{
    SetAssaultObjectDistance(*pDivision, objects.garrisoned, GARRISON_SEARCH, ASSAULT_NO_OBJECT_DISTANCE);
    candidates.Add(pDivision);
}

// The terrain quota q and the main-object count n of a plan variant.
struct SAssaultQuota
{
    int32_t q = 0;
    int32_t n = 0;
};

// Chooses the main assault object once, among the standing objects nearest to the middle of the
// far rows of the flank the variant names; true on the tick that chooses it.
bool ChooseMainAssaultObject(CArmy& army, const CTerrainList& standing)
{
    if (army.m_pAssaultObject)
        return false;
    const bool bBands01 = army.m_nPlanVariant == 3;
    const CRect2i rect = army.GetSectorRect(bBands01 ? 0 : 4, bBands01 ? 1 : 5, 5, 11);
    army.m_pAssaultObject = standing.GetNearestSpecialTerrain(rect.GetCenter(), MAIN_OBJECT_SEARCH, 0);
    return army.m_pAssaultObject != nullptr;
}

SAssaultQuota GetAssaultQuota(CArmy& army, const CTerrainList& standing, int32_t nCandidates)
{
    if (army.m_nPlanVariant >= 3)
    {
        const bool bChosen = ChooseMainAssaultObject(army, standing);
        return {7, bChosen ? MATH_Round(0.3 * nCandidates) : 0};
    }
    if (army.m_nPlanVariant == 2)
        return {5, 0};
    return {Draw(4, 6), 0};
}

SAssaultQuota GetYarvCirnAssaultQuota(CArmy& army, const CTerrainList& standing)
{
    if (army.m_nPlanVariant >= 3)
        return {4, ChooseMainAssaultObject(army, standing) ? 3 : 0};
    if (army.m_nPlanVariant == 2)
        return {5, 4};
    const int32_t r = Draw(2, 6);
    return {r, r / 2};
}

// Whether the strength already sent is enough against the enemy's.
bool IsEnoughSent(double dAggressiveness, int32_t nSent, int32_t nEnemyStrength)
{
    if (nSent <= 0)
        return false;
    return nEnemyStrength <= 0 ||
           (dAggressiveness + AGGRESSIVENESS_BASE) * nSent / nEnemyStrength > STRENGTH_SENT_LIMIT;
}

// The circle around the enemy's anchor point that the candidates sent against him must stand in.
struct SEnemyReach
{
    CPoint2i anchor;
    int32_t nRadius = 0;
    int32_t nStrength = 0;
    double dAggressiveness = 0.0;

    SEnemyReach(const CArmy& army, const CDivision& enemy)
        : anchor(army.GetAnchorPoint(enemy.GetPosition())), nRadius(Distance(anchor, enemy.GetPosition())),
          nStrength(enemy.GetStrength(true, true)), dAggressiveness(army.GetGeneralAggressiveness())
    {
    }
    bool IsInReach(const CDivision& division) const { return Distance(division.GetPosition(), anchor) < 2 * nRadius; }
};

// The candidates near the army go for the enemy; they stay candidates.
void AttackStrongestEnemy(CArmy& army, const CDivList& candidates)
{
    CDivision* pEnemy = army.GetStrongestEnemyDivInRect(army.m_aZoneRects[CArmy::ZONE_OWN_HALF], false, true);
    if (!pEnemy)
        return;
    const SEnemyReach reach(army, *pEnemy);
    int32_t nSent = 0;
    for (CDivision* pDivision : CDivisionSnapshot(candidates))
    {
        if (IsEnoughSent(reach.dAggressiveness, nSent, reach.nStrength) || !reach.IsInReach(*pDivision))
            continue;
        nSent += pDivision->GetStrength(true, true);
        const int32_t e = Distance(pDivision->GetPosition(), pEnemy->GetPosition());
        if (e < CLOSE_ENEMY)
            army.OrderDivisionToDivision(
                pDivision, pEnemy, pDivision->CanCharge() && e > ASSAULT_CHARGE_FROM ? ORDER_CHARGE : ORDER_ATTACK);
        else
            army.OrderDivisionToPoint(pDivision, ORDER_STAND_GUARD, pEnemy->GetPosition(), FLAG_AI_HOLD,
                                      CArmy::FACING_CODE_FROM_TARGET, false, 300, 50, -1, -1);
    }
}

// At most two candidates go for the strongest enemy in the army's half and the middle rows (or
// the enemy nearest to the anchor); they leave the candidates.
void AttackStrongestEnemyYarvCirn(CArmy& army, CDivList& candidates)
{
    const CRect2i area = army.m_aZoneRects[CArmy::ZONE_OWN_HALF].GetUnion(army.m_aZoneRects[CArmy::ZONE_MIDDLE]);
    CDivision* pEnemy = army.GetStrongestEnemyDivInRect(area, false, true);
    if (!pEnemy)
    {
        CDivList enemies;
        army.GetEnemyDivisions(enemies, true, true, true);
        pEnemy =
            enemies.GetNearestDivision(army.GetAnchorPoint(CPoint2i(CArmy::NO_POSITION, CArmy::NO_POSITION)),
                                       army.m_Orientation, true, true, NEAR_ENEMY_FALLBACK, -1, CDivList::NO_SECTOR);
    }
    if (!pEnemy)
        return;
    const SEnemyReach reach(army, *pEnemy);
    int32_t nSent = 0;
    int32_t nDivisionsSent = 0;
    for (CDivision* pDivision : CDivisionSnapshot(candidates))
    {
        if (IsEnoughSent(reach.dAggressiveness, nSent, reach.nStrength) || nDivisionsSent >= YARV_CIRN_MAX_SENT)
            break;
        if (!reach.IsInReach(*pDivision))
            continue;
        nSent += pDivision->GetStrength(true, true);
        pDivision->AttackDivision(pEnemy, Distance(pDivision->GetPosition(), pEnemy->GetPosition()) < CLOSE_ENEMY);
        ++nDivisionsSent;
        candidates.Remove(pDivision);
    }
}

// Terrain assaults on the objects of the list within the reach of their approach points;
// bCountMain: the main object's count goes down when it is one of them.
void AssaultNearObjects(CArmy& army, const CTerrainList& objects, CDivList& candidates, SAssaultQuota& quota,
                        bool bCountMain)
{
    for (CTerrain* pObject : objects)
    {
        if (candidates.IsEmpty() || quota.q <= 0)
            break;
        CDivision* pDivision = NearestCandidate(candidates, pObject->GetPosition());
        if (!pDivision)
            continue;
        pDivision->m_nObjectDistance = Distance(pObject->GetDefensePoint(), pDivision->GetPosition());
        if (pDivision->m_nObjectDistance >= ASSIGN_REACH)
            continue;
        army.AssaultTerrainObject(pDivision, pObject, ORDER_ATTACK);
        if (bCountMain && pObject == army.m_pAssaultObject)
            --quota.n;
        --quota.q;
        candidates.Remove(pDivision);
    }
}

// The main assault object's count of divisions; bSpendQuota: each also spends the terrain quota.
void AssaultMainObject(CArmy& army, CDivList& candidates, SAssaultQuota& quota, bool bSpendQuota)
{
    while (army.m_pAssaultObject && !IsObjectFallen(*army.m_pAssaultObject) && quota.n > 0)
    {
        CDivision* pDivision = NearestCandidate(candidates, army.m_pAssaultObject->GetPosition());
        if (!pDivision)
            break;
        army.AssaultTerrainObject(pDivision, army.m_pAssaultObject, ORDER_ATTACK);
        if (bSpendQuota)
            --quota.q;
        --quota.n;
        candidates.Remove(pDivision);
    }
}

void AssaultUngarrisoned(CArmy& army, const CTerrainList& ungarrisoned, CDivList& candidates, SAssaultQuota& quota)
{
    for (CTerrain* pObject : ungarrisoned)
    {
        if (candidates.IsEmpty() || quota.q <= 0)
            break;
        if (CDivision* pDivision = NearestCandidate(candidates, pObject->GetPosition()))
        {
            army.AssaultTerrainObject(pDivision, pObject, ORDER_ATTACK);
            --quota.q;
            candidates.Remove(pDivision);
        }
    }
}

void OrderToAttackPoint(CArmy& army, CDivision* pDivision, int32_t nHoldSteps)
{
    army.OrderDivisionToPoint(pDivision, ORDER_ATTACK, army.GetAttackTargetPoint(pDivision->GetPosition()),
                              FLAG_AI_HOLD, FACING_ARMY, false, nHoldSteps, 50, -1, -1);
}

// The Yarv and Cirn assault's pass over the army's divisions: the fled go for the attack point,
// those whose object stands renew their assault, the free become candidates.
void CollectYarvCirnCandidates(CArmy& army, const SAssaultObjects& objects, CDivList& candidates, SAssaultQuota& quota)
{
    for (CDivision* pDivision : CDivisionSnapshot(army.m_DivList))
    {
        const DWORD dwFlags = pDivision->m_dwStatusFlags;
        if (dwFlags & FLAG_GENERAL_OR_GUARD)
            continue;
        if (pDivision->m_dwFlags & SITUATION_FLED)
        {
            if (!(dwFlags & FLAG_AI_HOLD))
                OrderToAttackPoint(army, pDivision, 100);
            continue;
        }
        if (HasStandingAssaultObject(*pDivision))
        {
            if (!(dwFlags & FLAG_AI_HOLD))
                army.AssaultTerrainObject(pDivision, pDivision->m_pSecondTargetTerrain, ORDER_ATTACK);
            --quota.q;
            if (pDivision->m_pSecondTargetTerrain == army.m_pAssaultObject)
                --quota.n;
            continue;
        }
        if ((dwFlags & FLAG_AI_HOLD) || !PassesCandidateTests(army, *pDivision))
            continue;
        AddCandidate(candidates, pDivision, objects);
    }
}

// No breach yet: every free candidate climbs a wall near the structure nearest to it.
void AssaultWallsNearStructures(CArmy& army, const CTerrainList& standing, CDivList& candidates)
{
    for (CDivision* pDivision : CDivisionSnapshot(candidates))
    {
        if (pDivision->m_pTargetTerrain)
            continue;
        const CTerrain* pStructure =
            standing.GetNearestSpecialTerrain(pDivision->GetPosition(), STRUCTURE_SEARCH_FOR_WALL, 0);
        if (!pStructure)
            continue;
        if (CTerrain* pWall = army.ChooseWallToAssault(pStructure->GetPosition(), WALL_SEARCH_SIDE, pDivision))
        {
            army.AssaultWall(pDivision, pWall, ORDER_ATTACK);
            candidates.Remove(pDivision);
        }
    }
}

// A breach: two divisions for every fallen gate, the nearest candidates not already at a gate.
void PourThroughBreaches(CArmy& army, const CTerrainList& fallen, CDivList& candidates)
{
    int32_t nBudget = 2 * fallen.GetCount();
    for (CTerrain* pObject : fallen)
    {
        if (candidates.IsEmpty() || nBudget <= 0)
            break;
        CDivision* pDivision = NearestCandidate(candidates, pObject->GetPosition());
        if (!pDivision || pDivision->m_nObjectDistance <= BREACH_MIN_DISTANCE)
            continue;
        army.OrderDivisionToPoint(pDivision, ORDER_ATTACK, pObject->GetPosition(), FLAG_AI_HOLD, FACING_ARMY, false,
                                  100, 50, -1, -1);
        --nBudget;
        candidates.Remove(pDivision);
    }
}
} // namespace

void CArmy::DoStanceBehaviour()
{
    if (m_nStance == STANCE_ALL_OUT)
        AttackWithAllDivisions();
    else if (m_nStance == STANCE_ENGAGE_NEAREST)
        AttackNearestEnemyDivisions();
    else if (m_nAIPlanMode == AIPLAN_CASTLE_ATTACK)
    {
        if (IsYarvOrCirn())
            DoCastleAssaultYarvCirn();
        else
            DoCastleAssault();
    }
    else if (IsYarvOrCirn())
        DoCastleDefenceYarvCirn();
    else
        DoCastleDefence();
}

void CArmy::DoCastleAssault()
{
    CTerrainList& specials = SCRATCH_GetList<CTerrainList, SCRATCH_CASTLE_SPECIALS>();
    GetCastleTerrain(CASTLE_VIEW_SPECIAL, specials);
    SAssaultObjects objects;
    SortAllStructures(specials, objects);
    CDivList candidates;
    for (CDivision* pDivision : m_DivList)
    {
        if ((pDivision->m_dwStatusFlags & FLAG_HOLD_GENERAL_OR_GUARD) || HasStandingAssaultObject(*pDivision) ||
            !PassesCandidateTests(*this, *pDivision))
            continue;
        AddCandidate(candidates, pDivision, objects);
    }
    if (!candidates.IsEmpty())
        AttackStrongestEnemy(*this, candidates);
    SAssaultQuota quota = GetAssaultQuota(*this, objects.standing, candidates.GetCount());
    AssaultNearObjects(*this, objects.standing, candidates, quota, false);
    AssaultMainObject(*this, candidates, quota, false);
    AssaultUngarrisoned(*this, objects.ungarrisoned, candidates, quota);
    for (CDivision* pDivision : CDivisionSnapshot(candidates))
        OrderToAttackPoint(*this, pDivision, 500);
}

void CArmy::DoCastleAssaultYarvCirn()
{
    if (HaveAllEnemyFlagsFallen())
    {
        SwitchToStancePlan();
        return;
    }
    CTerrainList& specials = SCRATCH_GetList<CTerrainList, SCRATCH_CASTLE_SPECIALS>();
    GetCastleTerrain(CASTLE_VIEW_SPECIAL, specials);
    SAssaultObjects objects;
    SortFacingGates(specials, m_Orientation, objects);
    SAssaultQuota quota = GetYarvCirnAssaultQuota(*this, objects.standing);
    CDivList candidates;
    CollectYarvCirnCandidates(*this, objects, candidates, quota);
    if (!candidates.IsEmpty())
        AttackStrongestEnemyYarvCirn(*this, candidates);
    if (m_nPlanVariant == 3)
        AssaultNearObjects(*this, objects.standing, candidates, quota, true);
    AssaultMainObject(*this, candidates, quota, true);
    AssaultUngarrisoned(*this, objects.ungarrisoned, candidates, quota);
    for (CDivision* pDivision : CDivisionSnapshot(candidates))
    {
        const CPoint2i point = GetAttackTargetPoint(pDivision->GetPosition());
        if (Distance(pDivision->GetPosition(), point) < NEAR_ATTACK_POINT)
        {
            OrderDivisionToPoint(pDivision, ORDER_ATTACK, point, FLAG_AI_HOLD, FACING_ARMY, false, 100, 50, -1, -1);
            candidates.Remove(pDivision);
        }
    }
    if (objects.fallen.IsEmpty())
        AssaultWallsNearStructures(*this, objects.standing, candidates);
    else
        PourThroughBreaches(*this, objects.fallen, candidates);
    for (CDivision* pDivision : CDivisionSnapshot(candidates))
        if (!pDivision->m_pTargetTerrain)
            OrderToAttackPoint(*this, pDivision, 100);
}

void CArmy::AssaultTerrainObject(CDivision* pDivision, CTerrain* pObject, int32_t nOrderType)
{
    if (m_bAIHalted || m_nAITick % CASTLE_TICK_PERIOD != 0 || !pDivision || !pObject)
        return;
    if ((g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) && pDivision->m_nDivType != 2)
    {
        // A crowded structure is taken over the walls beside it.
        CTerrainList& specials = SCRATCH_GetList<CTerrainList, SCRATCH_NEAREST_SPECIALS>();
        GetCastleTerrain(CASTLE_VIEW_SPECIAL, specials);
        const CTerrain* pNear = specials.GetNearestTerrain(pDivision->GetPosition(), NEAR_STRUCTURE_SQUARED, 0);
        const CTerrain* pStructure = pNear ? pNear : pObject;
        if (pStructure->m_nOwnUnitsNear > CROWDED_STRUCTURE)
            if (CTerrain* pWall = ChooseWallToAssault(pStructure->GetPosition(), WALL_SEARCH_NEAR_STRUCTURE, pDivision))
            {
                AssaultWall(pDivision, pWall, nOrderType);
                return;
            }
    }
    CPoint2i offset;
    offset.SetFromOrientation(pObject->GetOrientation(), ASSAULT_STAND_OFF, true);
    IssueCastleOrder(pDivision, nOrderType, ClampToBattlefield(pObject->GetDefensePoint() - offset),
                     ASSAULT_FORMATION_ID, pObject->GetOrientation().GetOpposite(), TERRAIN_HOLD);
    pDivision->m_pSecondTargetTerrain = pObject;
}

void CArmy::AssaultWall(CDivision* pDivision, CTerrain* pWall, int32_t nOrderType)
{
    if (m_bAIHalted || m_nAITick % CASTLE_TICK_PERIOD != 0 || !pDivision || !pWall)
        return;
    IssueCastleOrder(pDivision, nOrderType, ClampToBattlefield(pWall->GetPosition()), ASSAULT_FORMATION_ID,
                     pWall->GetOrientation().GetOpposite(), WALL_HOLD);
    pDivision->m_pTargetTerrain = pWall;
}

CTerrain* CArmy::ChooseWallToAssault(CPoint2i centre, int32_t nSize, CDivision* pDivision)
{
    if (!pDivision || !m_pBattlefield)
        return nullptr;
    const CPoint2i position = pDivision->GetPosition();
    // The thread's scratch lists: every assault on a crowded structure chooses a wall.
    CTerrainList& specials = SCRATCH_GetList<CTerrainList, SCRATCH_NEAREST_SPECIALS>();
    GetCastleTerrain(CASTLE_VIEW_SPECIAL, specials);
    const CTerrain* pStructure = specials.GetNearestTerrain(position, NEAR_STRUCTURE_SQUARED, 0);
    CRect2i square(0, 0, nSize, nSize);
    square.CenterOn(centre);
    CBattlefieldTerrainList& found = SCRATCH_GetList<CBattlefieldTerrainList, SCRATCH_ASSAULT_WALLS_FOUND>();
    m_pBattlefield->GetTerrainInRect(square, &found, ASSAULT_WALL_TYPES);
    CTerrainList& walls = SCRATCH_GetList<CTerrainList, SCRATCH_ASSAULT_WALLS>();
    for (CBattlefieldTerrain* pObject : found)
        if (auto* pWall = dynamic_cast<CTerrain*>(pObject))
            walls.AddTail(pWall);
    if (walls.IsEmpty())
        return nullptr;
    CTerrainList& choices = SCRATCH_GetList<CTerrainList, SCRATCH_ASSAULT_WALL_CHOICES>();
    for (CTerrain* pWall : walls)
        if (!(pWall->GetTypeBits() & WALL_CROWDED))
            choices.AddTail(pWall);
    if (choices.IsEmpty())
    {
        // Every wall is crowded: the more enemies at the structure, the less likely one is tried.
        if (!pStructure)
            return nullptr;
        for (CTerrain* pWall : walls)
            if (Draw(1, 100) >= pStructure->m_nHostileUnitsNear)
                choices.AddTail(pWall);
        if (choices.IsEmpty())
            return nullptr;
    }
    constexpr uint64_t NO_LIMIT = std::numeric_limits<uint64_t>::max();
    CTerrain* pResult = choices.GetNearestTerrain(position, NO_LIMIT, 0);
    for (int32_t nThreshold : WALL_PASS_THRESHOLDS)
    {
        if (!pResult || choices.GetCount() <= 1)
            continue;
        if (Draw(1, 100) > nThreshold)
        {
            choices.Remove(pResult, false);
            pResult = choices.GetNearestTerrain(position, NO_LIMIT, 0);
        }
    }
    return pResult;
}

CTerrainList CArmy::GetCastleTerrain(int32_t nView) const
{
    CTerrainList out;
    GetCastleTerrain(nView, out);
    return out;
}

void CArmy::GetCastleTerrain(int32_t nView, CTerrainList& out) const
{
    out.RemoveAll();
    if (!m_pBattlefield || nView < 0 || nView >= CBattlefield::NUM_TERRAIN_VIEWS)
        return;
    for (CBattlefieldTerrain* pObject : m_pBattlefield->GetTerrainView(nView))
        if (auto* pTerrain = dynamic_cast<CTerrain*>(pObject))
            out.AddTail(pTerrain);
}

CPoint2i CArmy::ClampToBattlefield(CPoint2i point) const
{
    if (!m_pBattlefield)
        return point;
    point.x = std::clamp(point.x, 0, m_pBattlefield->GetWidth());
    point.y = std::clamp(point.y, 0, m_pBattlefield->GetHeight());
    return point;
}

void CArmy::IssueCastleOrder(CDivision* pDivision, int32_t nOrderType, CPoint2i target, int32_t nFormationID,
                             COrientation facing, int32_t nHoldSteps)
{
    IssueDivisionOrder(pDivision, new COrder(__LINE__, __FILE__, nOrderType, target, nFormationID, facing), true, true,
                       false, false);
    pDivision->m_bBusy = true;
    pDivision->m_bStoreOrderFlag = false;
    pDivision->m_bFollowsFormation = false;
    pDivision->m_dwStatusFlags = FLAG_AI_HOLD;
    pDivision->m_nBusyCountdown = nHoldSteps;
}
