// How a battalion engages: the gates that let it, the answers to hostiles in its perimeters, and the
// attacks on the enemy's flags, general and division leaders.
#include "divisions/Battalion.h"

#include "battlefield/Flag.h"
#include "divisions/BattFormation.h"
#include "divisions/DivisionCodes.h"
#include "foundation/MathHelpers.h"
#include "foundation/ScratchList.h"
#include "units/Unit.h"

namespace
{
// Unit order types the engagement gives (besides taking a formation slot): attack a unit or point, go at a
// terrain object.
constexpr int32_t UNIT_ORDER_ATTACK = 1;
constexpr int32_t UNIT_ORDER_GO_AT_OBJECT = 14;
// A part must hold this many times the hostiles of the part chosen so far to become the busiest.
constexpr double BUSIEST_PART_MARGIN = 1.3;
constexpr int32_t LEASH_MARGIN = -100;
constexpr int32_t ATTACK_SCATTER = 100;
constexpr int32_t FRONT_BUSY_FRAMES = 200;
constexpr int32_t OTHER_BUSY_FRAMES = 50;
constexpr int32_t SLOT_BUSY_FRAMES = 10;
constexpr int32_t LEADER_ATTACK_BUSY_FRAMES = 100;
// With this many able units or fewer the battalion gathers on its leader instead of its slots.
constexpr int32_t FEWEST_FOR_SLOTS = 3;
// Flags: looked at within 800; at most three units sent, each from within 100.
constexpr int32_t FLAG_REACH = 800;
constexpr int32_t FLAG_UNITS = 3;
constexpr int32_t FLAG_CANDIDATE_D2 = 10000;
constexpr int32_t FLAG_CANDIDATE_LIMIT_D2 = 40000;
constexpr int32_t FLAG_TAKEN = 3;
constexpr int32_t FLAG_FALLING = 4;
// The general is attacked from within 150, by units whose next target also lies within 150 of him.
constexpr int32_t GENERAL_REACH = 150;
constexpr int64_t GENERAL_ATTACKER_D2 = 22500;
constexpr int32_t LEADER_SEARCH_RADIUS = 200;
constexpr int32_t LEADER_ATTACKERS = 5;
// With fewer able units than this left over the battalion counts itself used up by the leaders.
constexpr int32_t LEADER_FREE_UNITS = 5;

int64_t SquaredUnitDistance(const CPoint2i& a, const CPoint2i& b)
{
    const int64_t dx = static_cast<int64_t>(a.x) - b.x;
    const int64_t dy = static_cast<int64_t>(a.y) - b.y;
    return dx * dx + dy * dy;
}

COrder* MakeUnitOrder(int32_t nType, const CPoint2i& target, const COrientation& facing)
{
    return new COrder(__LINE__, __FILE__, nType, target, -1, facing);
}

bool IsOnWall(const CUnit& unit)
{
    return (unit.m_dwState & CUnit::STATE_ON_WALL) != 0;
}
} // namespace

bool CBattalion::CanEngage() const
{
    if ((m_pDivision && m_pDivision->HasAssaultRoute()) || m_bNoEngage)
        return false;
    // On a wall only the shooters fight from where they stand.
    return !IsOnWallDuty() || IsShooterType();
}

bool CBattalion::ActionAllowsEngaging() const
{
    switch (m_Action.m_nType)
    {
    case 8:
    case 256:
    case 512:
    case 1024:
    case 2048:
    case 8192:
    case 0x4000:
        return true;
    default:
        return false;
    }
}

bool CBattalion::MayEngageUnderDivisionOrder() const
{
    const int32_t d = m_pDivision ? m_pDivision->GetOrderType() : ORDER_UNSET;
    if (d == ORDER_CHARGE && !m_bArrived)
        return false;
    if (d == ORDER_MOVE && (!m_pDivision->IsActionReached() || !m_bArrived))
        return false;
    return (d & ORDER_REGROUP) == 0;
}

bool CBattalion::IsOnWallDuty() const
{
    return (m_dwStatusFlags & STATUS_WALL) != 0;
}

int32_t CBattalion::GetBusiestPart(int32_t k) const
{
    int32_t b = 1;
    for (int32_t p = 0; p < PERIMETER_PARTS; ++p)
    {
        const int32_t n = m_aHostileUnits[k][p].GetCount(false, false, CUnitList::GROUND_ANY);
        if (n > BUSIEST_PART_MARGIN * m_aHostileUnits[k][b].GetCount(false, false, CUnitList::GROUND_ANY))
            b = p;
    }
    return b;
}

void CBattalion::OrderAttackOn(CUnit* pUnit, const CUnit& target, int32_t nBusyFrames)
{
    // The scatter keeps the attackers of one target from queuing on one point; x is drawn first.
    const int32_t dx = CUnit::RandomInRange(-ATTACK_SCATTER, ATTACK_SCATTER, __LINE__);
    const int32_t dy = CUnit::RandomInRange(-ATTACK_SCATTER, ATTACK_SCATTER, __LINE__);
    const CPoint2i at = target.GetPosition();
    GiveUnitOrder(pUnit,
                  MakeUnitOrder(UNIT_ORDER_ATTACK, at + CPoint2i(dx, dy),
                                COrientation::COrientationFromPoints(pUnit->GetPosition(), at)),
                  true, false, nBusyFrames);
}

void CBattalion::EngagePerimeter(int32_t k, bool bLeashWhenArrived, int32_t nBusyFrames)
{
    const int32_t b = GetBusiestPart(k);
    if (m_bArrived == bLeashWhenArrived && IsPointBeyondLeash(m_aPerimeters[k][b].GetCenter(), LEASH_MARGIN))
        return;
    CUnitList& candidates = m_aHostileUnits[k][b];
    candidates.ResetClimbMarks();
    const bool bFree = CanEngage();
    const int32_t nGroundClass = GetGroundClass();
    for (CUnit* pUnit : m_Units)
    {
        if (pUnit->IsBusy())
            continue;
        CUnit* pTarget = pUnit->FindTargetInRect(m_aPerimeters[k][b], &candidates, bFree, nGroundClass);
        // From a wall only hostiles on a wall are taken on, and from the ground only those on it.
        if (pTarget && IsOnWall(*pTarget) == IsOnWallDuty())
            OrderAttackOn(pUnit, *pTarget, nBusyFrames);
    }
    candidates.ResetClimbMarks();
}

void CBattalion::EngageInFront()
{
    EngagePerimeter(PERIMETER_FRONT, true, FRONT_BUSY_FRAMES);
}

void CBattalion::EngageOnLeft()
{
    if (!m_bHolding)
        EngagePerimeter(PERIMETER_LEFT, false, OTHER_BUSY_FRAMES);
}

void CBattalion::EngageOnRight()
{
    if (!m_bHolding)
        EngagePerimeter(PERIMETER_RIGHT, false, OTHER_BUSY_FRAMES);
}

void CBattalion::EngageAtRear()
{
    if (!m_bHolding)
        EngagePerimeter(PERIMETER_REAR, true, OTHER_BUSY_FRAMES);
}

void CBattalion::EngageOnOwnGround()
{
    // The thread's scratch list: every engaged battalion gathers it every step.
    CUnitList& all = SCRATCH_GetList<CUnitList, SCRATCH_OWN_GROUND_HOSTILES>();
    for (const CUnitList& list : m_aHostileUnits[PERIMETER_OWN_GROUND])
        all.Append(list);
    const int32_t b = GetBusiestPart(PERIMETER_OWN_GROUND);
    CUnitList& candidates = m_aHostileUnits[PERIMETER_OWN_GROUND][b];
    candidates.ResetClimbMarks();
    const bool bFree = CanEngage();
    const int32_t nGroundClass = GetGroundClass();
    const CRect2i ownGround = GetOwnGroundPerimeterRect();
    const bool bEnoughForSlots = m_Units.GetCount(true, false, CUnitList::GROUND_ANY) > FEWEST_FOR_SLOTS;
    for (CUnit* pUnit : m_Units)
    {
        if (pUnit->IsBusy())
            continue;
        CUnit* pTarget =
            pUnit->FindTargetInRect(m_aPerimeters[PERIMETER_OWN_GROUND][b], &candidates, bFree, nGroundClass);
        if (!pTarget)
            pTarget = pUnit->FindTargetInRect(ownGround, &all, bFree, nGroundClass);
        if (pTarget)
            OrderAttackOn(pUnit, *pTarget, OTHER_BUSY_FRAMES);
        else if (bEnoughForSlots)
            ReturnToSlot(pUnit);
        else
            RegroupOnLeader(pUnit);
    }
    candidates.ResetClimbMarks();
}

void CBattalion::ReturnToSlot(CUnit* pUnit)
{
    if (!m_pFormation)
        return;
    const CPoint2i slot = m_ptPosition + GetOwnSlotOffset(pUnit->m_nUnitNo, static_cast<float>(GetFormationScale()));
    if (MATH_IsWithinDistance(pUnit->GetPosition(), slot, static_cast<int32_t>(pUnit->m_fSpeed)))
        return;
    GiveUnitOrder(pUnit, MakeUnitOrder(UNIT_ORDER_TAKE_SLOT, slot, m_Orientation), true, false, SLOT_BUSY_FRAMES);
}

bool CBattalion::AttackEnemyFlags()
{
    if (!m_pArmy)
        return false;
    bool bOrdered = false;
    for (int32_t nArmy = 0; nArmy < CBattalionArmy::MAX_BATTLE_ARMIES; ++nArmy)
    {
        const CBattalionArmy* pOther = m_pArmy->GetBattleArmy(nArmy);
        if (!pOther || pOther->GetRelation(m_nArmyIndex) != CBattlefieldArmy::RELATION_HOSTILE)
            continue;
        for (int32_t nFlag = 0; nFlag < CBattalionArmy::FLAGS_PER_ARMY; ++nFlag)
        {
            CFlag* pFlag = pOther->GetBattleFlag(nFlag);
            if (pFlag && pFlag->GetState() != FLAG_TAKEN && pFlag->GetState() != FLAG_FALLING &&
                MATH_IsWithinDistance(FlagPosition(*pFlag), m_ptPosition, FLAG_REACH))
                bOrdered |= SendUnitsAtFlag(pFlag);
        }
    }
    return bOrdered;
}

CPoint2i CBattalion::FlagPosition(const CFlag& flag)
{
    return static_cast<const CAttackableObj&>(flag).GetPosition();
}

bool CBattalion::SendUnitsAtFlag(CFlag* pFlag)
{
    const CAttackableObj* pObject = pFlag;
    const CPoint2i at = FlagPosition(*pFlag);
    int32_t nNeeded = FLAG_UNITS;
    // The three nearest free units within 100, nearest first; on a tie the earlier unit stays ahead.
    CUnit* apNearest[FLAG_UNITS] = {nullptr, nullptr, nullptr};
    int64_t aD2[FLAG_UNITS] = {FLAG_CANDIDATE_D2, FLAG_CANDIDATE_D2, FLAG_CANDIDATE_D2};
    for (CUnit* pUnit : m_Units)
    {
        if (pUnit->m_Action.m_pTargetObject == pObject)
        {
            --nNeeded;
            continue;
        }
        if (pUnit->m_bEliminated || pUnit->m_bRunning)
            continue;
        const int64_t d2 = SquaredUnitDistance(pUnit->GetPosition(), at);
        if (d2 >= FLAG_CANDIDATE_LIMIT_D2 || d2 >= aD2[FLAG_UNITS - 1])
            continue;
        int32_t i = FLAG_UNITS - 1;
        for (; i > 0 && d2 < aD2[i - 1]; --i)
        {
            aD2[i] = aD2[i - 1];
            apNearest[i] = apNearest[i - 1];
        }
        aD2[i] = d2;
        apNearest[i] = pUnit;
    }
    bool bOrdered = false;
    for (int32_t i = 0; i < FLAG_UNITS && i < nNeeded; ++i)
    {
        if (!apNearest[i])
            continue;
        GiveUnitOrder(apNearest[i],
                      MakeUnitOrder(UNIT_ORDER_GO_AT_OBJECT, at,
                                    COrientation::COrientationFromPoints(apNearest[i]->GetPosition(), at)),
                      true, false, SLOT_BUSY_FRAMES);
        bOrdered = true;
    }
    return bOrdered;
}

bool CBattalion::ActionAllowsLeaderAttack() const
{
    switch (m_Action.m_nType)
    {
    case 2:
    case 4:
    case 16:
    case 0x10000:
    case 0x20000:
        return true;
    default:
        return ActionAllowsEngaging();
    }
}

void CBattalion::CollectLeaderAttackers(const CUnit& leader, int32_t nRoom, bool bStopWhenFull, bool bSkipBusy,
                                        CUnitList& out)
{
    for (CUnit* pUnit : m_Units)
    {
        // The count is tested before a unit is added, so one more than the room can be taken.
        if (out.GetCount(true, true, CUnitList::GROUND_ANY) > nRoom || (bStopWhenFull && nRoom < 1))
            break;
        if (pUnit->m_bEliminated || pUnit->m_bRunning || pUnit->m_Action.m_pTargetObject)
        {
            if (pUnit->m_Action.m_pTargetObject == &leader)
                --nRoom;
            continue;
        }
        if (bSkipBusy && pUnit->IsBusy())
            continue;
        const int64_t d2 = SquaredUnitDistance(pUnit->GetPosition(), leader.GetPosition());
        if (d2 < GENERAL_ATTACKER_D2 &&
            SquaredUnitDistance(pUnit->m_NextOrder.GetTargetPoint(), leader.GetPosition()) < GENERAL_ATTACKER_D2)
        {
            pUnit->m_nSortKey = static_cast<int32_t>(d2);
            out.InsertSorted(pUnit);
        }
    }
}

void CBattalion::OrderAttackOnLeader(const CUnitList& attackers, const CUnit& leader)
{
    const CPoint2i at = leader.GetPosition();
    for (CUnit* pUnit : attackers)
        GiveUnitOrder(
            pUnit, MakeUnitOrder(UNIT_ORDER_ATTACK, at, COrientation::COrientationFromPoints(pUnit->GetPosition(), at)),
            true, false, LEADER_ATTACK_BUSY_FRAMES);
}

bool CBattalion::AttackEnemyGeneral()
{
    if (IsShooterType() || !m_pArmy)
        return false;
    CUnit* pGeneral = m_pArmy->GetEnemyGeneralUnit();
    if (!pGeneral || !ActionAllowsLeaderAttack() ||
        !MATH_IsWithinDistance(pGeneral->GetPosition(), m_ptPosition, GENERAL_REACH))
        return false;
    const int32_t nRoom =
        pGeneral->GetKindRating() - pGeneral->m_lstCloseAttackers.GetCount(false, false, CUnitList::GROUND_ANY);
    // The thread's scratch list: a battalion near the enemy general looks for attackers every step.
    CUnitList& attackers = SCRATCH_GetList<CUnitList, SCRATCH_GENERAL_ATTACKERS>();
    CollectLeaderAttackers(*pGeneral, nRoom, true, false, attackers);
    OrderAttackOnLeader(attackers, *pGeneral);
    return true;
}

bool CBattalion::AttackEnemyLeaders()
{
    if (IsShooterType() || !m_pArmy || !ActionAllowsLeaderAttack() || !MayEngageUnderDivisionOrder() ||
        m_StandingOrder.m_nType == 0x800)
        return false;
    // The thread's scratch lists: every engaging battalion looks for leaders every step.
    CUnitList& leaders = SCRATCH_GetList<CUnitList, SCRATCH_ENEMY_LEADERS>();
    m_pArmy->CollectEnemyLeaderUnitsWithinRadius(m_ptPosition, LEADER_SEARCH_RADIUS, leaders);
    int32_t nSent = 0;
    for (CUnit* pLeader : leaders)
    {
        if (IsOnWall(*pLeader) != IsOnWallDuty())
            continue;
        const int32_t nRoom =
            LEADER_ATTACKERS - pLeader->m_lstCloseAttackers.GetCount(false, false, CUnitList::GROUND_ANY);
        if (nRoom <= 0)
            continue;
        CUnitList& attackers = SCRATCH_GetList<CUnitList, SCRATCH_LEADER_ATTACKERS>();
        CollectLeaderAttackers(*pLeader, nRoom, false, true, attackers);
        OrderAttackOnLeader(attackers, *pLeader);
        nSent += attackers.GetCount();
    }
    return !leaders.IsEmpty() && m_Units.GetCount(true, true, CUnitList::GROUND_ANY) - nSent < LEADER_FREE_UNITS;
}
