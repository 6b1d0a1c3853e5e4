// The behaviours at structures: attacking a battle flag or a tower, and climbing a ladder onto a
// wall.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/TerrainList.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/ScratchList.h"
#include "units/UnitActionCodes.h"
#include "units/UnitAngles.h"
#include "units/UnitMoveRates.h"
#include "units/UnitTerrainConstants.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int32_t ORDER_TYPE_CLIMB = 19;
// The flag and structure attacks: the objects looked for, how far, and the reach of a blow.
constexpr DWORD FLAG_MASK = 0x300000;
constexpr DWORD STRUCTURE_MASK = 0x100;
constexpr int32_t SPECIAL_VIEW = 0;
constexpr int32_t STRUCTURE_VIEW = 10;
constexpr int64_t TARGET_SEARCH_SQUARED = 40000;
constexpr int32_t TARGET_PICK_RADIUS = 100;
constexpr int32_t REACH = 100;
constexpr int32_t FLAG_REACH_WIDE = 150;
constexpr DWORD EDITION_WIDE_FLAG_REACH = 0x200000;
constexpr int32_t HURRY_DISTANCE = 500;
constexpr int32_t MORALE_FLOOR = 800;
constexpr double ATTACK_MORALE = 3.0;
// Animation ranges: the first attack, the shooters' work, climbing.
constexpr int32_t RANGE_ATTACK = 5;
constexpr int32_t RANGE_SHOOTER_WORK = 7;
constexpr int32_t RANGE_CLIMB = 11;
constexpr int32_t WORK_FATIGUE = 4;
// A blow at the object's open side, and the lighter blows elsewhere.
constexpr int32_t HEAVY_BLOW = 50;
constexpr int32_t LIGHT_BLOW = 3;
constexpr int32_t KIND_5_LIGHT_BLOW = 6;
// A flag whose state word is this may not be attacked.
constexpr int32_t FLAG_UNTOUCHABLE_STATE = 1;
// A light blow at a standing flag costs the striker the flag's frame counter in health, at most this.
constexpr int32_t FLAG_RECOIL_MOST = 5;
// A unit at the flag's open side leaves it for another target three times in ten.
constexpr int32_t FLAG_SIDE_STAY_UP_TO = 70;
// Ladders: the walls they lean on, the length of the ladder, and how near the foot a unit mounts.
constexpr DWORD WALL_MASK = 0x14000000;
constexpr int32_t WALL_SEARCH_SIDE = 1200;
constexpr uint64_t WALL_SEARCH_SQUARED = 1440000;
constexpr double LADDER_LENGTH = 164.0;
constexpr double TOP_TOLERANCE = 16.0;
constexpr int32_t MOUNT_RADIUS = 15;
constexpr DWORD LADDER_LEADER_BIT = 0x800000;
constexpr DWORD OBJECT_HELD_BIT = 0x40000000;
constexpr DWORD STATE_STEPPED_ONTO_WALL = 0x110;
constexpr int32_t CLIMB_BUSY_FRAMES = 50;
constexpr int32_t ATTACK_BUSY_FRAMES = 10;
constexpr int32_t WALL_AREA_HALF_SIDE = 10;

// Fills the list (one of the thread's scratch lists: a unit at a ladder or a structure asks every
// step) with the objects that are the battle's terrain objects.
CTerrainList& ViewAsTerrainList(const CBattlefieldTerrainList& objects, CTerrainList& out)
{
    for (CBattlefieldTerrain* pObject : objects)
        if (auto* pTerrain = dynamic_cast<CTerrain*>(pObject))
            out.AddTail(pTerrain);
    return out;
}
} // namespace

void CUnit::BHVR_AttackFlag()
{
    AttackTerrainObject(true);
}

void CUnit::BHVR_AttackStructure()
{
    AttackTerrainObject(false);
}

void CUnit::AttackTerrainObject(bool bFlag)
{
    ChangeMorale(ATTACK_MORALE);
    if (GetMoraleValue() < MORALE_FLOOR)
        ChangeMorale(MORALE_PER_THINK);
    auto* pObject = dynamic_cast<CTerrain*>(m_pClimbedObject);
    // A fallen object is done with; a flag heading for its active state is out of bounds for blows.
    if (pObject && (!pObject->IsStill() || (bFlag && pObject->GetState() == FLAG_UNTOUCHABLE_STATE)))
    {
        NextAction();
        return;
    }
    if (!pObject)
    {
        pObject = ChooseTerrainTarget(bFlag);
        if (!pObject)
        {
            NextAction();
            return;
        }
    }
    const CPoint2i work(m_nClimbStep, m_nClimbFrames);
    const int32_t nDistance = MATH_RoundedDistance(m_ptPosition, work);
    const bool bHurry = IsNearEnemy() || (nDistance <= HURRY_DISTANCE && pObject->IsStill());
    const int32_t nReach = (bFlag && (g_dwEditionFlags & EDITION_WIDE_FLAG_REACH)) ? FLAG_REACH_WIDE : REACH;
    if (nDistance > nReach)
    {
        SetSpeedFactor(bHurry ? GAIT_HURRY : GAIT_MARCH);
        MoveToPoint(bHurry ? 1 : 0, 0, work, false);
        return;
    }
    WorkAtTerrainObject(bFlag, pObject);
}

CTerrain* CUnit::ChooseTerrainTarget(bool bFlag)
{
    if (!m_pBattlefield)
        return nullptr;
    const CTerrainList& objects =
        ViewAsTerrainList(m_pBattlefield->GetTerrainView(bFlag ? SPECIAL_VIEW : STRUCTURE_VIEW),
                          SCRATCH_GetList<CTerrainList, SCRATCH_TERRAIN_TARGET_VIEW>());
    CTerrainList& near = SCRATCH_GetList<CTerrainList, SCRATCH_TERRAIN_TARGET_NEAR>();
    objects.GetTerrainNear(bFlag ? FLAG_MASK : STRUCTURE_MASK, &near, TARGET_SEARCH_SQUARED, m_ptPosition);
    while (!near.IsEmpty())
    {
        CTerrain* pObject = bFlag ? near.GetNearestSpecialTerrain(m_ptPosition, TARGET_PICK_RADIUS, 0)
                                  : near.GetNearestTerrainWithBit100(m_ptPosition, TARGET_PICK_RADIUS, 0);
        if (!pObject)
            return nullptr;
        if (!pObject->IsStill())
        {
            near.Remove(pObject, false);
            continue;
        }
        // The work point is kept in the climb members while the unit works at the object.
        const CPoint2i work = pObject->GetRandomAttackPoint();
        m_nClimbStep = work.x;
        m_nClimbFrames = work.y;
        m_pClimbedObject = pObject;
        return pObject;
    }
    return nullptr;
}

void CUnit::WorkAtTerrainObject(bool bFlag, CTerrain* pObject)
{
    const int32_t nRange = IsShooterKind() ? RANGE_SHOOTER_WORK : RANGE_ATTACK;
    const COrientation objectFacing = pObject->GetOrientation();
    COrientation facing = objectFacing.GetOpposite();
    bool bFromFlagSide = false;
    if (bFlag)
    {
        // The flag is struck hard only from the side it faces.
        const CPoint2i work(m_nClimbStep, m_nClimbFrames);
        switch (objectFacing.GetDirection(4, false))
        {
        case 0:
            bFromFlagSide = work.y < m_ptPosition.y;
            break;
        case 1:
            bFromFlagSide = m_ptPosition.x < work.x;
            break;
        case 2:
            bFromFlagSide = m_ptPosition.y < work.y;
            break;
        case 3:
            bFromFlagSide = work.x < m_ptPosition.x;
            break;
        default:
            break;
        }
        if (bFromFlagSide)
        {
            if (RandomInRange(1, 100, __LINE__) > FLAG_SIDE_STAY_UP_TO)
            {
                m_pClimbedObject = nullptr;
                NextAction();
                return;
            }
            facing = objectFacing;
        }
    }
    SetDesiredFacing(facing);
    if (!IsFacing(facing))
        return;
    m_Action.m_bMove = false;
    m_Action.m_bAnimate = true;
    m_Action.m_bActInPlace = true;
    m_Action.m_nAnimFirst = m_aAnimRanges[nRange][0];
    m_Action.m_nAnimLast = m_aAnimRanges[nRange][1];
    AddFatigue(WORK_FATIGUE);
    if (RandomInRange(m_aAnimRanges[nRange][0], m_aAnimRanges[nRange][1], __LINE__) == m_nAnimFrame)
        StrikeTerrainObject(bFlag, bFromFlagSide, pObject);
}

void CUnit::StrikeTerrainObject(bool bFlag, bool bFromFlagSide, CTerrain* pObject)
{
    const int32_t nLightBlow = m_nUnitType == 5 ? KIND_5_LIGHT_BLOW : LIGHT_BLOW;
    int32_t nDamage = HEAVY_BLOW;
    if (bFlag)
        nDamage = bFromFlagSide ? HEAVY_BLOW : nLightBlow;
    else
    {
        // A structure gives way to blows along its facing; from any other side they glance off.
        const COrientation bearing = COrientation::COrientationFromPoints(m_ptPosition, pObject->GetPosition());
        if (bearing.GetDirectionDistance8(pObject->GetOrientation()) > 1)
            nDamage = nLightBlow;
    }
    pObject->ApplyDamage(nDamage, this);
    if (bFlag && !bFromFlagSide && pObject->IsStill() && pObject->m_nFrame > 0)
        LoseHealth(std::min(pObject->m_nFrame, FLAG_RECOIL_MOST));
    if (bFlag && !pObject->IsStill() && m_pBattalion && m_pBattalion->GetFlagHitCount() < 1)
        m_pBattalion->SetFlagHitCount(m_pBattalion->GetFlagHitCount() + 1);
}

void CUnit::BHVR_Climb()
{
    if (GetMoraleValue() < MORALE_FLOOR)
        ChangeMorale(MORALE_PER_THINK);
    auto* pLadder = dynamic_cast<CTerrain*>(m_pCarriedObject ? m_pCarriedObject : m_pClimbedObject);
    if (!pLadder || pLadder->GetState() != 1)
    {
        if (m_dwState & STATE_CLIMBS)
        {
            // The ladder was knocked away under the climber.
            m_nHealth = 0;
            NextAction();
            return;
        }
        DropLadder();
        SetActionType(ACTION_HOLD);
        return;
    }
    CTerrain* pWall = nullptr;
    if (m_pBattlefield)
    {
        CRect2i box(0, 0, WALL_SEARCH_SIDE, WALL_SEARCH_SIDE);
        box.CenterOn(pLadder->GetPosition());
        CBattlefieldTerrainList& walls = SCRATCH_GetList<CBattlefieldTerrainList, SCRATCH_CLIMB_WALLS>();
        m_pBattlefield->GetTerrainInRect(box, &walls, WALL_MASK);
        pWall = ViewAsTerrainList(walls, SCRATCH_GetList<CTerrainList, SCRATCH_CLIMB_WALL_VIEW>())
                    .GetNearestTerrain(pLadder->GetPosition(), WALL_SEARCH_SQUARED, 0);
    }
    const double dTilt = pLadder->m_fTilt * RADIANS_PER_DEGREE;
    const CPoint2i foot = pLadder->GetPosition();
    // The top leans away from the ladder's facing, toward the wall.
    CPoint2i lean;
    lean.SetFromOrientation(pLadder->GetOrientation().GetOpposite(), LADDER_LENGTH * std::sin(dTilt), true);
    const CPoint2i top(foot.x + lean.x, foot.y + lean.y);
    const double dGround = m_pBattlefield ? m_pBattlefield->GetAltitude(foot, true, false, nullptr, 0) : 0.0;
    const double dTopHeight = dGround + LADDER_LENGTH * std::cos(dTilt);
    const double dTolerance = std::max(static_cast<double>(static_cast<int32_t>(TOP_TOLERANCE * std::cos(dTilt))),
                                       static_cast<double>(m_nArriveRadius));
    const bool bClimbing = (m_dwState & STATE_CLIMBS) != 0;
    const bool bAtDestination = IsAtDestination(true, false);
    if (std::fabs(m_fAltitude - dTopHeight) > dTolerance)
    {
        const bool bLadderFree = !pLadder->m_pCarrier || pLadder->m_pCarrier == this;
        if (!bClimbing && bLadderFree && bAtDestination && MATH_IsWithinDistance(m_ptPosition, foot, MOUNT_RADIUS))
            MountLadder(pLadder, top);
        else if (bClimbing)
        {
            // The climber goes up at its own pace along the slope of the ladder.
            SetSpeedFactor(std::sin(dTilt));
            MoveToPoint(RANGE_CLIMB, 0, top, false);
        }
        else if (!bAtDestination)
            MoveToPoint(0, 0, foot, false);
        else if (!MATH_IsWithinDistance(m_ptPosition, foot, MOUNT_RADIUS))
            SetActionType(ACTION_HOLD);
    }
    else if (bClimbing)
        StepOntoWall(pLadder, pWall);
    else if (!bAtDestination)
        MoveToPoint(0, 0, foot, false);
    if (pLadder->m_pCarrier == this)
        pLadder->m_pCarrier = nullptr;
}

void CUnit::DropLadder()
{
    m_pClimbedObject = nullptr;
    if (!m_pCarriedObject)
        return;
    CAttackableObj* pObject = m_pCarriedObject;
    m_pCarriedObject = nullptr;
    m_dwState &= ~STATE_CARRIES;
    if (auto* pTerrain = dynamic_cast<CTerrain*>(pObject); pTerrain && pTerrain->m_pCarrier == this)
        pTerrain->DetachUnit();
    else
        pObject->SetCarrier(nullptr);
}

void CUnit::MountLadder(CTerrain* pLadder, const CPoint2i& ptTop)
{
    m_dwState |= STATE_CLIMBS;
    if (IsDivisionLeader())
        pLadder->m_dwExtraFlags |= LADDER_LEADER_BIT;
    pLadder->m_pCarrier = this;
    SetPosition(CVector2d(pLadder->GetPosition()), true, false);
    const COrientation up = pLadder->GetOrientation().GetOpposite();
    SetDesiredFacing(up);
    SetSpeedFactor(0.0);
    if (m_pBattalion)
        m_pBattalion->GiveUnitOrder(this, new COrder(__LINE__, __FILE__, ORDER_TYPE_CLIMB, ptTop, -1, up), true, true,
                                    CLIMB_BUSY_FRAMES);
    m_nRegroupDelay = -1;
}

void CUnit::StepOntoWall(CTerrain* pLadder, CTerrain* pWall)
{
    m_dwState &= ~STATE_CLIMBS;
    if (IsDivisionLeader())
        pLadder->m_dwExtraFlags &= ~LADDER_LEADER_BIT;
    // On the wall level from here: the passable point is looked for there.
    m_dwState |= STATE_STEPPED_ONTO_WALL;
    // He steps over the parapet onto the walk where the wall's defenders stand: the wall's outer
    // face, where the ladder leans, is no place to stand on.
    CPoint2i entry = pWall ? pWall->GetDefensePoint() : GetApproachPoint(nullptr);
    if (m_pBattlefield)
        entry = m_pBattlefield->GetNearestPassablePoint(entry, this, NEAREST_SEARCH_LIMIT, 0, true);
    SetPosition(CVector2d(entry), true, false);
    SetActionType(ACTION_ATTACK);
    m_bThinkRequested = true;
    m_bOnStructure = true;
    m_nRegroupDelay = 0;
    if (m_pCarriedObject && (m_pCarriedObject->GetFlagWord() & OBJECT_HELD_BIT))
    {
        m_pCarriedObject->SetCarrier(nullptr);
        m_pCarriedObject = nullptr;
        m_dwState &= ~STATE_CARRIES;
    }
    m_nRoutePlanCount = 0;
    m_lstOrders.DeleteAll(true);
    m_bReplanRoute = false;
    // Onto the wall's stretch beside the ladder, facing back toward the battalion.
    CRect2i area(0, 0, 2 * WALL_AREA_HALF_SIDE, 2 * WALL_AREA_HALF_SIDE);
    area.CenterOn(pWall ? pWall->GetPosition() : entry);
    const int32_t x = RandomInRange(area.left, area.right, __LINE__);
    const int32_t y = RandomInRange(area.top, area.bottom, __LINE__);
    const CPoint2i battalion = m_pBattalion ? m_pBattalion->GetPosition() : m_ptPosition;
    if (m_pBattalion)
        m_pBattalion->GiveUnitOrder(this,
                                    new COrder(__LINE__, __FILE__, ACTION_ATTACK, CPoint2i(x, y), -1,
                                               COrientation::COrientationFromPoints(m_ptPosition, battalion)),
                                    true, true, ATTACK_BUSY_FRAMES);
    NextAction();
}
