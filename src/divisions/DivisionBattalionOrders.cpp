// The orders a division gives its battalions: the hand-over itself, the slot order of one
// battalion for the division's action, the all-battalion assault, idle battalions joining engaged
// ones, and the general's leader unit seeking out an enemy division leader.
#include "divisions/Division.h"

#include "battlefield/Battlefield.h"
#include "divisions/BattFormation.h"
#include "divisions/Battalion.h"
#include "divisions/DivFormation.h"
#include "divisions/DivList.h"
#include "divisions/DivisionCodes.h"
#include "foundation/MathHelpers.h"
#include "units/Unit.h"

namespace
{
// Share of the full slot distance that each unit of a small battalion contributes, up to 0.625 for
// five units; from six units on the full distance applies.
constexpr double SMALL_BATTALION_STEP = 0.125;
constexpr int32_t SMALL_BATTALION_UNITS = 5;
// Compared strictly on both sides: a fighting share of exactly 0.3 counts neither as engaged nor
// as idle.
constexpr double ENGAGED_SHARE = 0.3;
constexpr int32_t CHALLENGE_MIN_COMBAT_SKILL = 60;
constexpr int32_t CHALLENGE_AWAY_DISTANCE = 500;
constexpr int32_t CHALLENGE_RADIUS = 300;
// Much wider than the radius that gathers the candidates, so the choice of the nearest leader
// drops none of those already within 300.
constexpr int32_t CHALLENGE_SEARCH_RADIUS = 10000;
constexpr int32_t CHALLENGE_BUSY_FRAMES = 100;
// Regroup, stand guard and retreat: a general under these orders does not go looking for a fight.
constexpr int32_t ORDERS_WITHOUT_CHALLENGE = 0x1c0;
constexpr int32_t ORDER_BATT_CLOSE = 4;
constexpr int32_t ORDER_BATT_HOLD = 8;
constexpr int32_t ORDER_BATT_FORM_UP = 32;
constexpr int32_t ORDER_BATT_GUARD = 256;
constexpr int32_t ORDER_BATT_STAND = 2048;
constexpr int32_t ORDER_BATT_WITHDRAW = 4096;
constexpr int32_t ORDER_BATT_ASSAULT = 0x10000;
} // namespace

// Takes ownership of the order in every case: it is deleted when the battalion is missing and
// otherwise passed on to the battalion. Callers may therefore write a new order straight into the
// call, but must not touch it afterwards.
void CDivision::GiveBattalionOrder(int32_t nNumber, COrder* pOrder, bool bClearQueue, bool bAdopt, bool bSetCurrent,
                                   bool bMark)
{
    CBattalion* pBattalion = m_BattList.GetBattalion(nNumber, false, true);
    if (!pBattalion || !pOrder)
    {
        delete pOrder;
        return;
    }
    if (bClearQueue)
        pBattalion->m_PendingOrders.DeleteAll(true);
    // The target is moved to passable ground before anything copies it, so the standing order, the
    // action and the order itself agree on one point.
    if (m_pBattlefield)
        pOrder->SetTargetPoint(
            m_pBattlefield->GetPassablePointEx(pOrder->GetTargetPoint(), pBattalion, PASSABLE_SEARCH_RADIUS, 0),
            __LINE__, __FILE__);
    // Copied while the order is still in this method's hands; SetOrder below takes the pointer.
    if (bSetCurrent)
        pBattalion->m_StandingOrder.SetEqualTo(__LINE__, __FILE__, pOrder);
    // A battalion that already has an action keeps it here; only an unset one is filled from the
    // order.
    if (pBattalion->m_Action.m_nType == ORDER_UNSET)
    {
        pBattalion->m_Action.Set(pOrder->m_nType, pOrder->GetTargetPoint(), pOrder->m_Facing);
        pBattalion->m_Action.m_pFormation = pBattalion->m_pFormation;
    }
    pBattalion->SetOrder(pOrder, bAdopt);
    if (bMark)
        pBattalion->m_bResumeStandingOrder = true;
}

bool CDivision::IsLoneBattalionAway(const CBattalion& battalion, const CPoint2i& slot) const
{
    // Applies to a division reduced to one battalion, until that battalion has reported its
    // arrival and its action aims at the given slot.
    return m_nBattalionCount == 1 && (!battalion.m_bArrivalReported || battalion.m_Action.m_ptTarget != slot);
}

void CDivision::OrderBattalion(CBattalion* pBattalion, int32_t nType, bool bHold, bool bSetCurrent)
{
    const CDivFormation* pFormation = m_Action.m_pFormation;
    if (!pBattalion || !pFormation)
        return;
    const int32_t nSlot = pBattalion->m_nBattalionNo;
    // The number indexes the formation's slot values below, so a battalion outside the range gets
    // no order.
    if (nSlot < 0 || nSlot >= MAX_BATTALIONS)
        return;
    const CPoint2i slot = m_Action.m_ptTarget +
                          pFormation->GetSlotOffset(nSlot, m_Action.m_Facing, static_cast<float>(GetSpacingScale()));
    CPoint2i target;
    COrientation facing;
    // A lone battalion goes to the division's own target point with the division's facing, since
    // there are no neighbours to keep a slot beside. Otherwise it takes its place in the
    // formation.
    if (IsLoneBattalionAway(*pBattalion, slot))
    {
        target = m_Action.m_ptTarget;
        facing = m_Action.m_Facing;
    }
    else
    {
        target = m_Action.m_ptTarget + GetBattalionSlotPoint(pBattalion, nSlot, m_Action.m_Facing, *pFormation);
        facing = pFormation->GetSlotFacing(nSlot, m_Action.m_Facing);
    }
    // Reachable from the battalion's side along the line of sight.
    if (m_pBattlefield)
        target = m_pBattlefield->GetClearLineTarget(target, pBattalion->m_ptPosition, facing);
    // The battalion is looked up again by its slot number. The order replaces its queue, and
    // bSetCurrent decides whether it also becomes the standing order.
    GiveBattalionOrder(nSlot, new COrder(__LINE__, __FILE__, nType, target, pFormation->m_anSlotValue[nSlot], facing),
                       true, true, bSetCurrent, false);
    pBattalion->m_bMayCharge = bHold;
}

// Gives an offset from the division's target point, not a map position; OrderBattalion adds the
// two.
CPoint2i CDivision::GetBattalionSlotPoint(const CBattalion* pBattalion, int32_t nSlot, const COrientation& facing,
                                          const CDivFormation& formation) const
{
    const float fScale = static_cast<float>(GetSpacingScale());
    // Missing battalions, those above five units and types 4 and 7 keep the full slot offset,
    // whatever their size.
    if (!pBattalion || pBattalion->m_nUnitCount > SMALL_BATTALION_UNITS || pBattalion->m_nBattalionType == 4 ||
        pBattalion->m_nBattalionType == 7)
        return formation.GetSlotOffset(nSlot, m_Action.m_Facing, fScale);
    // A small battalion stands nearer the centre: four units stand half as far out.
    const CPoint2i offset = formation.GetSlotOffset(nSlot, facing, fScale);
    const double dLength = MATH_Distance(0.0, 0.0, offset.x, offset.y);
    // The direction stays and only the length shrinks: three units in a slot 400 out stand 400 * 3
    // * 0.125 = 150 from the centre.
    return CPoint2i::CPoint2iWithLength(offset, dLength * pBattalion->m_nUnitCount * SMALL_BATTALION_STEP);
}

// The slot has no influence here: all battalions get the same order for a given action.
// GetAssaultOrderType is the variant that can tell slots apart.
int32_t CDivision::GetBattalionOrderType(int32_t nSlot, int32_t nActionType)
{
    (void)nSlot;
    switch (nActionType)
    {
    case ORDER_CHARGE:
        return ORDER_BATT_CLOSE;
    case ORDER_ATTACK:
        return ORDER_ATTACK;
    case ORDER_MOVE:
    case ORDER_REGROUP:
        return ORDER_BATT_FORM_UP;
    case ORDER_STAND_GUARD:
        return ORDER_BATT_STAND;
    case ORDER_RETREAT:
        return ORDER_BATT_WITHDRAW;
    default:
        return ORDER_BATT_HOLD;
    }
}

int32_t CDivision::GetAssaultOrderType(int32_t nSlot, int32_t nActionType)
{
    switch (nActionType)
    {
    case ORDER_CHARGE:
        return ORDER_BATT_CLOSE;
    case ORDER_ATTACK:
        return ORDER_ATTACK;
    case 4:
        // The outer battalions hold, the inner ones attack.
        return nSlot == 0 || nSlot == 3 ? ORDER_BATT_HOLD : ORDER_ATTACK;
    case 8:
        return ORDER_BATT_ASSAULT;
    // Differs from the ordinary table, where a move makes the battalions form up.
    case ORDER_MOVE:
        return ORDER_BATT_GUARD;
    case ORDER_REGROUP:
        return ORDER_BATT_FORM_UP;
    case ORDER_STAND_GUARD:
    case 1024:
        return ORDER_BATT_STAND;
    case ORDER_RETREAT:
        return ORDER_BATT_WITHDRAW;
    default:
        return ORDER_BATT_HOLD;
    }
}

// Orders each available battalion by the division's current action, but keeps the place and facing
// of the battalion's own standing order. Returns false when no battalion could be ordered.
bool CDivision::AssaultWall()
{
    const bool bHuman = m_pArmy && m_pArmy->IsHumanPlayer();
    bool bAny = false;
    for (int32_t i = 0; i < MAX_BATTALIONS; ++i)
    {
        CBattalion* pBattalion = m_BattList.GetBattalion(i, true, bHuman);
        if (!pBattalion)
            continue;
        // A reference into the battalion, which the call below overwrites. That works because the
        // new order has copied the target and facing before GiveBattalionOrder starts.
        const COrder& standing = pBattalion->m_StandingOrder;
        const int32_t nFormationID = pBattalion->m_pFormation ? pBattalion->m_pFormation->m_nID : -1;
        GiveBattalionOrder(i,
                           new COrder(__LINE__, __FILE__, GetAssaultOrderType(i, m_Action.m_nType),
                                      standing.GetTargetPoint(), nFormationID, standing.m_Facing),
                           true, true, true, false);
        // The division does not wait for these battalions.
        pBattalion->m_bMayCharge = true;
        pBattalion->m_bGaveUp = true;
        bAny = true;
    }
    return bAny;
}

// The slot must be valid, as it indexes the formation's values unchecked. The standing order is
// left alone and the battalion is marked to resume it, so joining a fight is a detour and not a
// new assignment.
void CDivision::SendToJoin(int32_t nSlot, const CPoint2i& position)
{
    CBattalion* pBattalion = m_BattList.GetBattalion(nSlot, false, true);
    if (!pBattalion)
        return;
    const int32_t nFormationID = m_Action.m_pFormation ? m_Action.m_pFormation->m_anSlotValue[nSlot] : -1;
    const COrientation facing(pBattalion->m_ptPosition, position);
    GiveBattalionOrder(nSlot, new COrder(__LINE__, __FILE__, ORDER_ATTACK, position, nFormationID, facing), true, true,
                       false, true);
}

int32_t CDivision::JoinEngagedBattalions()
{
    if ((m_dwFlags & FLAG_WALL_TARGET) != 0)
        return 0;
    CBattalion* apBattalion[MAX_BATTALIONS] = {};
    double s[MAX_BATTALIONS] = {};
    CPoint2i at[MAX_BATTALIONS];
    // Positions and shares are taken once, before any order goes out. An absent battalion keeps a
    // share of 0 and so looks idle, which is why presence is tested separately below.
    for (int32_t i = 0; i < MAX_BATTALIONS; ++i)
    {
        apBattalion[i] = m_BattList.GetBattalion(i, true, true);
        if (apBattalion[i])
        {
            s[i] = apBattalion[i]->GetFightingShare();
            at[i] = apBattalion[i]->GetMeanUnitPosition(false);
        }
    }
    auto engaged = [&](int32_t i) { return s[i] > ENGAGED_SHARE; };
    auto idle = [&](int32_t i) { return s[i] < ENGAGED_SHARE; };
    // The engaged battalion to join: the first one, or the second when the first is missing.
    auto joinTarget = [&](int32_t a, int32_t b) -> const CPoint2i*
    {
        if (apBattalion[a])
            return &at[a];
        return apBattalion[b] ? &at[b] : nullptr;
    };

    // Two of the first three battalions fighting draw in the third, and battalion 0 fighting alone
    // draws in 1, or 2 if 1 is missing. Shares of 0.5, 0.1 and 0.6 send battalion 1 to where
    // battalion 0 stands.
    int32_t nMover = -1;
    const CPoint2i* pTarget = nullptr;
    if (engaged(0) && engaged(1) && idle(2))
        nMover = 2, pTarget = joinTarget(0, 1);
    else if (engaged(0) && idle(1) && engaged(2))
        nMover = 1, pTarget = joinTarget(0, 2);
    else if (idle(0) && engaged(1) && engaged(2))
        nMover = 0, pTarget = joinTarget(1, 2);
    else if (engaged(0) && idle(1) && idle(2))
    {
        nMover = apBattalion[1] ? 1 : 2;
        pTarget = apBattalion[0] ? &at[0] : nullptr;
    }
    // Leaves before the joined flag is set, so the flag does not record a join that had nobody to
    // send.
    if (nMover >= 0 && !apBattalion[nMover])
        return 0;
    int32_t nMoved = 0;
    if (pTarget)
    {
        SendToJoin(nMover, *pTarget);
        ++nMoved;
        // An idle battalion 3 of type 2 goes along to the same point, but not by itself: it needs
        // one of the patterns above to have named a target.
        if (idle(3) && apBattalion[3] && apBattalion[3]->m_nBattalionType == 2)
        {
            SendToJoin(3, *pTarget);
            ++nMoved;
        }
    }
    // Set also when no pattern matched, so it does not prove that a battalion moved; the returned
    // count does.
    m_bBattalionsJoined = true;
    return nMoved;
}

bool CDivision::IsGeneralSkillReady() const
{
    // A general whose special skill is still recharging does not seek out the enemy's leaders.
    return m_pGeneral && (!m_pArmy || m_pArmy->IsSkillReady(m_pGeneral));
}

void CDivision::ChallengeEnemyLeader()
{
    if (!m_pGeneral || !IsGeneralSkillReady())
        return;
    if ((m_dwFlags & FLAG_WALL_TARGET) != 0 && m_pArmy && m_pArmy->HasSetupFlag())
        return;
    CUnit* pLeader = GetLeaderUnit(false, true, false);
    if (!pLeader)
        return;
    const CUnitCommander* pCommander = GetCommanderFor(m_pGeneral);
    // The order type is tested as a bit mask, so one comparison covers all three orders.
    if (!pCommander || pCommander->GetCombatSkill(false) < CHALLENGE_MIN_COMBAT_SKILL || pLeader->IsEliminated() ||
        (m_Order.m_nType & ORDERS_WITHOUT_CHALLENGE) != 0)
        return;
    // A leader already after an enemy division leader keeps that target instead of being ordered
    // anew.
    const CUnit* pTargetUnit = pLeader->m_Action.GetTargetUnit();
    if (pTargetUnit && pTargetUnit->IsDivisionLeader())
        return;
    // A leader that has strayed from its division does not go looking for another fight.
    if (pLeader->IsAwayFromDivision(CHALLENGE_AWAY_DISTANCE) || !m_pArmy)
        return;
    CDivList enemies;
    m_pArmy->GetEnemyDivisions(enemies, true, false, false);
    CUnitList leaders;
    enemies.CollectLeaderUnitsWithinRadius(pLeader->GetPosition(), CHALLENGE_RADIUS, leaders);
    CUnit* pEnemyLeader = leaders.GetNearestUnit(pLeader->GetPosition(), CHALLENGE_SEARCH_RADIUS,
                                                 CHALLENGE_SEARCH_RADIUS, false, CRect2i());
    // The leader's order is passed through battalion 0, so without that battalion there is no
    // challenge even with an enemy leader close by.
    CBattalion* pFirst = m_BattList.GetBattalion(0, true, true);
    if (!pEnemyLeader || !pFirst)
        return;
    const CPoint2i at = pEnemyLeader->GetPosition();
    // This order is for the leader unit alone; the battalion keeps its own. The target is the
    // enemy's position at this moment, and the leader faces along the line towards it.
    pFirst->GiveUnitOrder(
        pLeader, new COrder(__LINE__, __FILE__, ORDER_ATTACK, at, -1, COrientation(pLeader->GetPosition(), at)), true,
        false, CHALLENGE_BUSY_FRAMES);
}
