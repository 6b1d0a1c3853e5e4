// What a battalion does on the side of its action each battalion step, by orders to single units:
// idle units join the fights the battalion is already in, units man the places of nearby flags and
// towers, units go against enemy gates and walls, and a carrier takes the assault up a wall.
#include "divisions/Battalion.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "divisions/BattFormation.h"
#include "divisions/DivisionCodes.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "foundation/ScratchList.h"
#include "units/Unit.h"

#include <array>
#include <vector>

namespace
{
// Types of the single-unit orders given here. Two are also read back through GetActionType():
// ManPlaces counts units already on a place order, and AttackGates passes over units already
// attacking an object. The number given and the number compared must therefore stay the same.
constexpr int32_t UNIT_ORDER_ATTACK_UNIT = 1;
constexpr int32_t UNIT_ORDER_MAN_PLACE = 16;
constexpr int32_t UNIT_ORDER_CLIMB_WALL = 18;
constexpr int32_t UNIT_ORDER_ATTACK_OBJECT = 19;
// Terrain objects a battalion mans, goes against, and climbs.
constexpr DWORD TERRAIN_MANNED_FRONT = 0x300000;
constexpr DWORD TERRAIN_MANNED_REAR = 0x100;
constexpr DWORD TERRAIN_ASSAULTED = 0x40000000;
constexpr DWORD TERRAIN_CLIMBED = 0x14000000;
constexpr DWORD TERRAIN_NOT_CLIMBED = 0x8000000;
// Unit state bits that keep a unit out of a gate assault.
constexpr DWORD STATE_NO_ASSAULT = 0x13f;
// Attackers one object can take before the units already bound to it are subtracted in
// FindAssaultedObjects.
constexpr int32_t GATE_ROOM = 12;
// The state of a ladder standing against a wall.
constexpr int32_t LADDER_RAISED = 1;
constexpr int32_t GATE_REACH = 1200;
// A squared distance, unlike GATE_REACH: 90000 is 300 squared.
constexpr int32_t LADDER_SPOT_REACH_SQUARED = 90000;
constexpr int32_t PLACE_MEN = 3;

bool IsBattalionActionForPlaces(int32_t nType)
{
    return nType == 2 || nType == 4 || nType == 16 || nType == 0x10000 || nType == 0x20000;
}

// The units nearest the place first (at most three; a strictly nearer one moves ahead).
std::vector<CUnit*> NearestCandidates(const std::vector<CUnit*>& units, const CPoint2i& place)
{
    std::vector<CUnit*> nearest;
    for (CUnit* pUnit : units)
    {
        const uint64_t d = MATH_SquaredDistance(pUnit->GetPosition(), place);
        auto it = nearest.begin();
        // The <= puts a unit behind those at an equal distance, so ties keep list order. Squared
        // distances 5, 3, 5, 2 end as 2, 3, 5: when the 2 goes in, the second 5 is pushed off the
        // end.
        while (it != nearest.end() && MATH_SquaredDistance((*it)->GetPosition(), place) <= d)
            ++it;
        nearest.insert(it, pUnit);
        if (nearest.size() > PLACE_MEN)
            nearest.pop_back();
    }
    return nearest;
}
} // namespace

// Fills targets with the distinct enemies the battalion's units are attacking and returns their
// number divided by the units not eliminated. An enemy shared by several units counts once: ten
// units all on one enemy give 0.1, not 1.0. Enemies with a health of 20 or less are left out. With
// no unit left the result is 0.0, which also avoids a division by zero.
double CBattalion::GetTargetShare(CUnitList& targets) const
{
    targets.RemoveAll();
    int32_t nUnits = 0;
    int32_t nAdded = 0;
    for (CUnit* pUnit : m_Units)
    {
        if (pUnit->m_bEliminated)
            continue;
        ++nUnits;
        CUnit* pEnemy = pUnit->m_Action.GetTargetUnit();
        if (!pEnemy)
            continue;
        if (pEnemy->m_nHealth > 20 && !pEnemy->m_bEliminated && targets.AddUnique(pEnemy))
            ++nAdded;
    }
    return nUnits > 0 ? static_cast<double>(nAdded) / nUnits : 0.0;
}

// Sends held, idle units of a close-fighting battalion at enemies their comrades already fight.
// Units that get no enemy go back to their slot, or to the leader when the battalion is down to
// three units or fewer.
void CBattalion::FocusAttacks()
{
    if (IsShooterType())
        return;
    const int32_t nDivisionOrder = DivisionOrderType();
    if (nDivisionOrder == ORDER_REGROUP || nDivisionOrder == ORDER_STAND_GUARD || nDivisionOrder == ORDER_RETREAT)
        return;
    // The thread's scratch list: every fighting battalion asks this every step.
    CUnitList& targets = SCRATCH_GetList<CUnitList, SCRATCH_FOCUS_TARGETS>();
    // Below this share too few separate fights are going on to pull the others in. Ten units need
    // at least three different enemies among them.
    if (GetTargetShare(targets) < 0.3 || targets.IsEmpty())
        return;
    const float fScale = static_cast<float>(GetFormationScale());
    for (CUnit* pUnit : m_Units)
    {
        if (pUnit->IsBusy() || !pUnit->m_bHeld)
            continue;
        const CPoint2i position = pUnit->GetPosition();
        CUnit* pEnemy = targets.GetNearestUnit(position, m_nLeashDistance, 3, true, CRect2i());
        // Only the nearest enemy is tried. If its state bit 0x10 differs from the battalion's own
        // bit 0x10, the unit gets no attack order from this pass, and the enemy stays listed for
        // the units that follow.
        if (pEnemy && (pEnemy->m_dwState & 0x10) == (m_dwStatusFlags & 0x10))
        {
            // Each enemy draws one more attacker per battalion step.
            targets.Remove(pEnemy);
            // The offset spreads the attackers' target points up to 100 to each side, so they
            // don't all head for one spot. The facing below still uses the enemy's exact position.
            const int32_t dx = MATH_RandomInRange(-100, 100, 0, __FILE__, __LINE__);
            const int32_t dy = MATH_RandomInRange(-100, 100, 0, __FILE__, __LINE__);
            GiveUnitOrder(pUnit,
                          new COrder(__LINE__, __FILE__, UNIT_ORDER_ATTACK_UNIT,
                                     pEnemy->GetPosition() + CPoint2i(dx, dy), -1,
                                     COrientation(position, pEnemy->GetPosition())),
                          true, false, 50);
        }
        else if (m_Units.GetCount(true, false, -1) > 3)
        {
            if (!m_pFormation)
                continue;
            const CPoint2i slot = m_ptPosition + GetOwnSlotOffset(pUnit->m_nUnitNo, fScale);
            // A unit closer to its slot than its own speed counts as in place. Without this test,
            // units already standing in formation would get a fresh slot order on each battalion
            // step.
            if (!MATH_IsWithinDistance(position, slot, static_cast<int32_t>(pUnit->m_fSpeed)))
                GiveUnitOrder(pUnit, new COrder(__LINE__, __FILE__, UNIT_ORDER_TAKE_SLOT, slot, -1, m_Orientation),
                              true, false, 10);
        }
        else
            RegroupOnLeader(pUnit);
    }
    // The scratch list outlives this call, so it is emptied here and keeps no pointers to units
    // that may be gone by its next use.
    targets.RemoveAll();
}

bool CBattalion::ManTerrainPoints()
{
    // Bit 0x20 is refreshed from the units' terrain by UpdateStatusBits, which CheckSituation runs
    // before it calls this.
    if (!DivisionRoutesThroughGate() && !(m_dwStatusFlags & 0x20))
        return false;
    return ManPlacesOfObjects(TERRAIN_MANNED_FRONT);
}

bool CBattalion::ManTerrainPointsRear()
{
    return ManPlacesOfObjects(TERRAIN_MANNED_REAR);
}

// Shared by the front and rear variants, which differ only in the mask and in the front's extra
// condition. Returns true if at least one unit got an order at one of the matching objects within
// 800 of the battalion.
bool CBattalion::ManPlacesOfObjects(DWORD dwTypeMask)
{
    if (!m_pBattlefield || IsArmyInSetUp() || DivisionOrderType() == ORDER_REGROUP)
        return false;
    // Either condition is enough: an action type from the list above, or an action that allows
    // engaging.
    if (!IsBattalionActionForPlaces(m_Action.m_nType) && !ActionAllowsEngaging())
        return false;
    bool bGiven = false;
    for (CBattlefieldTerrain* pObject : m_pBattlefield->GetTerrainObjects())
    {
        // The type first: few objects have places to man.
        if (!pObject || !pObject->HasType(dwTypeMask))
            continue;
        CTerrain* pTerrain = CTerrain::From(pObject);
        if (!pTerrain || !pTerrain->IsStill() || pTerrain->m_nOccupation == 1)
            continue;
        if (!MATH_IsWithinDistance(pTerrain->GetPosition(), m_ptPosition, 800))
            continue;
        // The |= still calls ManPlaces after an earlier success; a short-circuiting || would stop
        // at the first object that gave an order.
        bGiven |= ManPlaces(*pTerrain);
    }
    return bGiven;
}

// Picks up to three places of one object and sends free units standing near its reference place to
// them. Units are ranked by distance to the reference place, while places are ranked by distance
// to the battalion, so the unit nearest the reference takes the place nearest the battalion.
bool CBattalion::ManPlaces(CTerrain& object)
{
    // Only defence points within 1000 of the battalion's centre enter the list. An object with
    // none in reach is left alone.
    CPt2iList sorted;
    sorted.InsertAllSortedByDistance(object.GetDefensePointList(), m_ptPosition, 1000);
    if (sorted.IsEmpty())
        return false;
    // The farthest place near enough is the object's reference place; the nearest three are manned.
    const CPoint2i reference = sorted.GetLast();
    // Places run out before men do when fewer than three are in reach, and the reference fills the
    // gaps: places A and B, A being nearer, give A, B, B. The reference has to be read before this
    // loop, because PopFront empties the list.
    std::array<CPoint2i, PLACE_MEN> places;
    for (CPoint2i& place : places)
        place = sorted.IsEmpty() ? reference : sorted.PopFront();
    int32_t nNeed = PLACE_MEN;
    std::vector<CUnit*> free;
    for (CUnit* pUnit : m_Units)
    {
        if (pUnit->GetActionType() == UNIT_ORDER_MAN_PLACE && pUnit->m_Action.m_ptTarget == reference)
            --nNeed;
        // A unit qualifies only if it stands within 100 of the reference place with an unblocked
        // line to it for the battalion's ground class. Units farther off are not called in.
        if (!pUnit->m_bEliminated && !pUnit->m_bRunning && !pUnit->IsBusy() &&
            MATH_IsWithinDistance(pUnit->GetPosition(), reference, 100) &&
            !m_pBattlefield->IsLineBlocked(pUnit->GetPosition(), reference, GetGroundClass(), true))
            free.push_back(pUnit);
    }
    const std::vector<CUnit*> candidates = NearestCandidates(free, reference);
    bool bGiven = false;
    for (int32_t k = 0; k < nNeed && k < static_cast<int32_t>(candidates.size()); ++k)
    {
        CUnit* pUnit = candidates[static_cast<size_t>(k)];
        GiveUnitOrder(pUnit,
                      new COrder(__LINE__, __FILE__, UNIT_ORDER_MAN_PLACE, places[static_cast<size_t>(k)], -1,
                                 COrientation(pUnit->GetPosition(), places[static_cast<size_t>(k)])),
                      true, false, 50);
        bGiven = true;
    }
    return bGiven;
}

// Spreads the battalion's usable units over the raised ladders found in reach, nearest object
// first. It needs battalion type 0, 1 or 3 and a division ground class of at least 2.
// CheckSituation calls it only when FindWallAssault found nothing to do.
bool CBattalion::AttackGates()
{
    if (!m_pBattlefield || IsArmyInSetUp() ||
        (m_nBattalionType != 0 && m_nBattalionType != 1 && m_nBattalionType != 3) || DivisionGroundClass() < 2)
        return false;
    // The thread's scratch lists: every battalion at a wall asks this every step.
    CUnitList& assault = SCRATCH_GetList<CUnitList, SCRATCH_GATE_ASSAULT>();
    for (CUnit* pUnit : m_Units)
    {
        // A unit carrying an object of the assaulted type is kept out, so that it isn't ordered to
        // attack while it holds a ladder.
        const bool bHoldsLadder =
            pUnit->m_pCarriedObject && (pUnit->m_pCarriedObject->GetFlagWord() & TERRAIN_ASSAULTED) != 0;
        if (pUnit->GetActionType() != UNIT_ORDER_ATTACK_OBJECT && !bHoldsLadder && !pUnit->m_bEliminated &&
            !pUnit->m_bRunning && !(pUnit->m_dwState & STATE_NO_ASSAULT))
            assault.AddTail(pUnit);
    }
    if (assault.IsEmpty())
        return false;
    std::vector<std::pair<CTerrain*, int32_t>>& open =
        SCRATCH_GetList<SScratchVector<std::pair<CTerrain*, int32_t>>, SCRATCH_ASSAULTED_OBJECTS>();
    FindAssaultedObjects(open);
    if (open.empty())
        return false;
    const int32_t nUnits = assault.GetCount();
    const int32_t nObjects = static_cast<int32_t>(open.size());
    // Caps the orders of one step so that a larger battalion doesn't commit everyone at once.
    // Twelve units and two objects give 12 / 4 + 2 = 5 orders; six units or fewer may all go.
    int32_t nLeft = nUnits > 6 ? nUnits / (nObjects + 2) + nObjects : nUnits;
    bool bGiven = false;
    while (!open.empty())
    {
        auto nearest = open.begin();
        for (auto it = open.begin(); it != open.end(); ++it)
            if (MATH_SquaredDistance(it->first->GetPosition(), m_ptPosition) <
                MATH_SquaredDistance(nearest->first->GetPosition(), m_ptPosition))
                nearest = it;
        // Copied by value, because the erase below destroys the element. Lowering nRoom afterwards
        // touches only this copy.
        auto [pObject, nRoom] = *nearest;
        open.erase(nearest);
        CUnitList& near = SCRATCH_GetList<CUnitList, SCRATCH_GATE_NEAR>();
        assault.CollectWithinRadius(pObject->GetPosition(), GATE_REACH, near);
        for (int32_t i = 0; i < near.GetCount() && nLeft > 0 && nRoom > 0; ++i)
        {
            CUnit* pUnit = near.GetAt(i);
            GiveUnitOrder(pUnit,
                          new COrder(__LINE__, __FILE__, UNIT_ORDER_ATTACK_OBJECT, pObject->GetPosition(), -1,
                                     COrientation(pUnit->GetPosition(), pObject->GetPosition())),
                          true, false, 10);
            // Binds the unit to the object; FindAssaultedObjects compares this pointer when it
            // works out how much room is left.
            pUnit->m_pClimbedObject = pObject;
            --nRoom;
            --nLeft;
            bGiven = true;
        }
    }
    return bGiven;
}

// Appends each raised, still object within GATE_REACH of the battalion together with its remaining
// room. Full objects are not added, so AttackGates can take an empty result to mean there is
// nothing to attack.
void CBattalion::FindAssaultedObjects(std::vector<std::pair<CTerrain*, int32_t>>& open) const
{
    for (CBattlefieldTerrain* pObject : m_pBattlefield->GetTerrainObjects())
    {
        auto* pTerrain = dynamic_cast<CTerrain*>(pObject);
        // Only a ladder that stands against a wall is climbed: one still carried or pushed away is not.
        if (!pTerrain || !pTerrain->HasType(TERRAIN_ASSAULTED) || !pTerrain->IsStill() ||
            pTerrain->m_nStateIndex != LADDER_RAISED || pTerrain->m_nState != LADDER_RAISED ||
            !MATH_IsWithinDistance(pTerrain->GetPosition(), m_ptPosition, GATE_REACH))
            continue;
        // Every unit of the army already at the object and bound to it takes one attacker's room.
        const CPoint2i at = pTerrain->GetPosition();
        const CRect2i around(at.x - 400, at.y - 400, at.x + 400, at.y + 400);
        CBattlefieldUnitList& gathered = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_LADDER_GATHERED>();
        m_pBattlefield->GetArmyUnitsInRect(around, m_nArmyIndex, &gathered);
        int32_t nRoom = GATE_ROOM;
        for (CBattlefieldUnit* pGathered : gathered)
        {
            auto* pUnit = dynamic_cast<CUnit*>(pGathered);
            if (pUnit && (pUnit->m_bEliminated || pUnit->m_bRunning || (pUnit->m_dwState & STATE_NO_ASSAULT)) &&
                !pUnit->m_bClimbMark && pUnit->m_pClimbedObject == pTerrain)
                --nRoom;
        }
        if (nRoom > 0)
            open.emplace_back(pTerrain, nRoom);
    }
}

// Looks for the nearest climbable wall in a square reaching 600 to each side of centre, then for a
// free spot on it. It returns false if either is missing; callers use spot only after true.
bool CBattalion::FindLadderSpotNear(const CPoint2i& centre, CPoint2i& spot) const
{
    const CRect2i area(centre.x - GATE_REACH / 2, centre.y - GATE_REACH / 2, centre.x + GATE_REACH / 2,
                       centre.y + GATE_REACH / 2);
    CBattlefieldTerrainList& walls = SCRATCH_GetList<CBattlefieldTerrainList, SCRATCH_LADDER_WALLS>();
    m_pBattlefield->GetTerrainInRect(area, &walls, TERRAIN_CLIMBED);
    auto* pWall = dynamic_cast<CTerrain*>(
        walls.GetNearestTerrain(centre, uint64_t(GATE_REACH) * GATE_REACH, TERRAIN_NOT_CLIMBED));
    return pWall && pWall->GetNearestFreeSpot(centre, &spot, LADDER_SPOT_REACH_SQUARED, TERRAIN_CLIMBED);
}

// Orders the battalion's carrier to climb at a free wall spot. On true, point holds that spot, and
// CheckSituation makes the battalion defend it; on false, point is left untouched.
bool CBattalion::FindWallAssault(CPoint2i& point)
{
    if (!m_pBattlefield || IsArmyInSetUp() ||
        (m_nBattalionType != 0 && m_nBattalionType != 1 && m_nBattalionType != 3) || DivisionOrderType() == 0 ||
        DivisionGroundClass() <= 1 || !HasFreeCarrier())
        return false;
    // A battalion sent to a wall stands with its centre well back from the wall's foot while its
    // front rank stands at it: the spot is looked for near its centre and then near the carrier.
    CUnit* pCarrier = FindCarrier();
    if (!pCarrier)
        return false;
    CPoint2i spot;
    // The || runs the second search only if the first fails, so a spot near the battalion's centre
    // wins over one near the carrier.
    if (!FindLadderSpotNear(m_ptPosition, spot) && !FindLadderSpotNear(pCarrier->GetPosition(), spot))
        return false;
    GiveUnitOrder(
        pCarrier,
        new COrder(__LINE__, __FILE__, UNIT_ORDER_CLIMB_WALL, spot, -1, COrientation(pCarrier->GetPosition(), spot)),
        true, false, 100);
    point = spot;
    return true;
}
