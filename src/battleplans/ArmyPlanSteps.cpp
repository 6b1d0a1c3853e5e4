// The plan steps that the formation types -988 and -997 run in the later plan variants: an assault
// group picked by the stance closes on the target the stance gives, while the other divisions
// support it from their slots or hold the wings and the centre against the nearest enemies.
#include "army/Army.h"

#include "battlefield/Battlefield.h"
#include "battleplans/PlanStances.h"
#include "divisions/ArmyFormation.h"
#include "divisions/Division.h"
#include "foundation/MathHelpers.h"

#include <array>
#include <initializer_list>

namespace
{
constexpr DWORD AI_HOLD = CArmy::DIV_STATUS_AI_HOLD;
constexpr int32_t ANY_DIRECTION = CDivList::NO_SECTOR;
constexpr int32_t ANY_KIND = -1;
constexpr int32_t NEAREST_RANGE = 10000;

// The step of type -997.
constexpr int32_t FLAG_NEAR_DISTANCE = 600;
// The span inside which an engaged first division looks for an enemy. One found there overrides
// the plan's target for the whole group.
constexpr int32_t LEADER_CONTACT_RANGE = 500;
constexpr int32_t LEAD_INTERCEPT_STAND_OFF = 500;
constexpr int32_t LEAD_POSITION_DEPTH = 800;
constexpr int32_t LEAD_POSITION_RANGE = 500;
constexpr int32_t FOLLOW_STAND_OFF = 200;
constexpr int32_t WING_INTERCEPT_STAND_OFF = 350;

// The step of type -988: the assault slots in the order they are filled, and their aim offsets
// from the target (the second column for the army facing 270; 0 when the stance changes them).
constexpr int32_t CLOSE_ON_TARGET_DISTANCE = 449;
constexpr int32_t CHARGE_DISTANCE = 200;
constexpr int32_t ASSAULT_HOLD_STEPS = 100;
constexpr int32_t ASSAULT_SCATTER = 50;
constexpr int32_t SUPPORT_NEAR = 800;
constexpr int32_t SUPPORT_ENGAGE = 1200;
constexpr int32_t SUPPORT_SEARCH = 1600;

// The division numbers of the groups of a stance of the -988 step (0 ends a group), and the two
// divisions that fill a short assault group: from which support group (0 A, 1 B, 2 C) each comes.
using GroupNumbers = std::array<int32_t, 5>;
struct SStep988Groups
{
    int32_t nStance;
    GroupNumbers assault;
    GroupNumbers groupA;
    GroupNumbers groupB;
    GroupNumbers groupC;
    // The support group named here must be the one whose list holds that division in the same row,
    // because the fill takes the division out of that group by number.
    int32_t anFill[2][2]; // {division, support group}
};
// These values index the array of support groups and stand in the fill pairs of the table, so they
// have to start at 0 and keep this order.
enum
{
    GROUP_A,
    GROUP_B,
    GROUP_C
};

// Returns null for a stance without a row, and the step then gives no orders. The row is static,
// so the pointer stays valid after the call.
const SStep988Groups* GetStep988Groups(int32_t nStance)
{
    // Each row spreads the divisions 1 to 10 except 7 over its four groups without repeating one.
    // A number listed twice would put one division into two groups and have it ordered twice.
    static constexpr SStep988Groups GROUPS[] = {
        {CArmy::STANCE_CENTRE, {1, 4, 8, 2, 3}, {5, 9}, {6, 10}, {}, {{5, GROUP_A}, {6, GROUP_B}}},
        {CArmy::STANCE_FLANK01, {2, 5, 9, 1, 3}, {}, {6, 10}, {4, 8}, {{8, GROUP_C}, {6, GROUP_B}}},
        {CArmy::STANCE_FLANK45, {3, 6, 10}, {2, 5, 9}, {}, {1, 4, 8}, {{8, GROUP_C}, {5, GROUP_A}}},
        {CArmy::STANCE_STRONG_FLANK01, {1, 4, 8, 2, 3}, {5, 9}, {6, 10}, {}, {{5, GROUP_A}, {6, GROUP_B}}},
        {CArmy::STANCE_STRONG_FLANK45, {1, 4, 8, 2, 3}, {5, 9}, {6, 10}, {}, {{6, GROUP_B}, {5, GROUP_A}}},
    };
    for (const SStep988Groups& groups : GROUPS)
        if (groups.nStance == nStance)
            return &groups;
    return nullptr;
}

// Zeros are padding for shorter groups and are skipped. The result of the lookup goes in
// unchecked, so the insertion has to cope with null for a division that is not there.
void FillGroup(const CDivList& divisions, const GroupNumbers& numbers, CDivList& group)
{
    for (int32_t nDivNo : numbers)
        if (nDivNo != 0)
            group.InsertSortedByX(divisions.GetDivision(nDivNo, false, false));
}
} // namespace

// The map point of a formation slot: the slot's offset turned to the army's facing, added to the
// army's shifted position. With no formation in force the offset is zero and every slot falls on
// that one position.
CPoint2i CArmy::GetPlanSlotPoint(int32_t nSlot) const
{
    const CPoint2i offset =
        m_pArmyFormation ? m_pArmyFormation->GetSlotOffset(nSlot, m_Orientation, 1.0f) : CPoint2i(0, 0);
    return offset + m_ptPosition + m_ptPosOffset;
}

CRect2i CArmy::GetPlanWorldRect() const
{
    return m_pBattlefield ? m_pBattlefield->GetWorldRect() : CRect2i();
}

// --- The step of type -997 ---

void CArmy::DoFormationPlanStep997()
{
    // Bounds the interceptions of the wing divisions further down. It stays the whole grid unless
    // a defending stance narrows it to the army's own half.
    CRect2i search = m_aZoneRects[ZONE_WHOLE_GRID];
    CDivision* pTarget = nullptr;
    switch (m_nStance)
    {
    case STANCE_ALL_OUT:
    case STANCE_ENGAGE_NEAREST:
        // Unlike the -988 step, this does not end the step: the group and the wings still get
        // their orders below, with no target set.
        AttackNearestEnemyDivisions();
        break;
    case STANCE_CENTRE:
        // The second argument makes the finder try the far rows of the bands first, then the zone,
        // the own half and the whole grid. The -988 step starts with the near rows for its wings.
        pTarget = FindTargetDivInBands2And3(false, true);
        break;
    case STANCE_FLANK01:
    case STANCE_STRONG_FLANK01:
        pTarget = FindTargetDivInBands0And1(false, true);
        break;
    case STANCE_FLANK45:
    case STANCE_STRONG_FLANK45:
        pTarget = FindTargetDivInBands4And5(false, true);
        break;
    case STANCE_DEFEND:
    case STANCE_DEFEND_WIDE:
        pTarget = GetStrongestEnemyDivInRect(m_aZoneRects[ZONE_OWN_HALF], false, true);
        search = m_aZoneRects[ZONE_OWN_HALF];
        break;
    default:
        break;
    }

    // These five and the four divisions of the wing holds do not overlap, so neither set of orders
    // overwrites the other.
    CDivList group;
    for (int32_t nDivNo : {1, 4, 3, 2, 5})
        group.InsertSortedByX(m_DivList.GetDivision(nDivNo, true, false));
    // The group's orders read the head and the tail of the list without a check, so an empty group
    // must leave here. The wings then get no orders from this step either.
    if (group.IsEmpty())
    {
        NotePlanCall("SwitchToStancePlan");
        SwitchToStancePlan();
        return;
    }
    OrderStep997Group(group, pTarget);
    HoldWingsAgainstNearest(search);
}

// Tries the cases in order of urgency, and the first that applies ends the method: a flag close
// by, an aim inside the group, contact by an engaged first division. Otherwise the group lines up
// and follows its leader. The group must not be empty.
void CArmy::OrderStep997Group(CDivList& group, CDivision* pTarget)
{
    CDivList enemies;
    GetEnemyDivisions(enemies, true, true, true);
    // The box is read off the ends of the sorted list, so each sort has to come right before its
    // two reads. It spans the divisions' positions, not their extents: a lone division at (400,
    // 700) gives a box with no width or height.
    group.SortByX(true);
    CRect2i box;
    box.left = group.GetHead(false)->GetPosition().x;
    box.right = group.GetTail()->GetPosition().x;
    group.SortByY(true);
    box.top = group.GetHead(false)->GetPosition().y;
    box.bottom = group.GetTail()->GetPosition().y;

    const CPoint2i aim = pTarget ? pTarget->GetPosition() : GetAttackTargetPoint(CPoint2i(NO_POSITION, NO_POSITION));
    // The flag is the one nearest to the aim, but the distance runs from the middle of the group.
    // At 599 the group charges, at 600 it goes on to the next case.
    const bool bNearFlag = MATH_RoundedDistance(GetNearestEnemyFlagPos(aim), box.GetCenter()) < FLAG_NEAR_DISTANCE;
    if (bNearFlag)
    {
        for (CDivision* pDivision : group)
            OrderDivisionToPoint(pDivision, ORDER_CHARGE, GetAttackTargetPoint(pDivision->GetPosition()), AI_HOLD,
                                 FACING_CODE_FROM_TARGET, false, 50, 50, -1, -1);
        return;
    }
    if (box.Contains(aim))
    {
        for (CDivision* pDivision : group)
            OrderDivisionToDivision(pDivision, pTarget, ORDER_CHARGE);
        return;
    }
    // The list is still sorted by Y from building the box, so this is the division with the
    // smallest y and not yet the one nearest the aim.
    CDivision* pFirst = group.GetHead(false);
    if (pFirst->m_nEngageCounter > 0)
    {
        CDivision* pContact = enemies.GetNearestDivision(pFirst->GetPosition(), pFirst->GetOrientation(), true, true,
                                                         LEADER_CONTACT_RANGE, ANY_KIND, ANY_DIRECTION);
        if (pContact)
        {
            for (CDivision* pDivision : group)
                OrderDivisionToDivision(pDivision, pContact, ORDER_CHARGE);
            return;
        }
    }
    // The group lines up toward the aim, its foremost division first.
    if (aim.x > box.right)
        group.SortByX(false);
    else if (aim.x < box.left)
        group.SortByX(true);
    // This sort runs after the one by X, so it decides the order when the aim lies outside the box
    // on both axes. With the bottom at 1500 and the aim at 2000, the division with the largest y
    // leads.
    if (aim.y > box.bottom)
        group.SortByY(false);
    else if (aim.y < box.top)
        group.SortByY(true);
    if (!pTarget)
        return;
    // Taken after the sorting, so it depends on where the aim lies. An enemy in the army's own
    // half draws the leader into an interception; with none there it takes a position set off from
    // the army by its facing.
    CDivision* pLeader = group.GetHead(true);
    if (box.Contains(pTarget->GetPosition()))
        OrderDivisionToDivision(pLeader, pTarget, ORDER_CHARGE);
    else if (CDivision* pThreat = GetStrongestEnemyDivInRect(m_aZoneRects[ZONE_OWN_HALF], false, true))
        InterceptEnemyDivision(pLeader, pThreat, LEAD_INTERCEPT_STAND_OFF, ORDER_DEFEND, box,
                               m_aZoneRects[ZONE_OWN_HALF], 0);
    else
        PositionDivisionAt(pLeader, 1, m_ptPosition + m_ptPosOffset + GetFacingOffset(0, LEAD_POSITION_DEPTH),
                           LEAD_POSITION_RANGE, 0, ORDER_DEFEND, false);
    CDivision* pAhead = pLeader;
    for (CDivision* pDivision : group)
    {
        OrderDivisionToDivisionOffset(pDivision, pAhead, FOLLOW_STAND_OFF, ORDER_STAND_GUARD, 0, CPoint2i(0, 0));
        // Makes the group a chain instead of a cluster around the leader: in the order A, B, C,
        // division C keeps its distance from B, and B from A.
        pAhead = pDivision;
    }
}

// The rectangle passed in only bounds the interceptions. The enemies themselves are looked for
// over the whole battlefield.
void CArmy::HoldWingsAgainstNearest(const CRect2i& search)
{
    const CRect2i world = GetPlanWorldRect();
    struct SHold
    {
        int32_t nDivNo;
        CDivision* (CArmy::*pFind)(bool, bool, CRect2i) const;
    };
    // The finders are not told which division asks, so 6 and 10, which share one, can be sent
    // against the same enemy.
    static constexpr SHold HOLDS[] = {
        {6, &CArmy::FindNearestEnemyDivInBands4And5},
        {9, &CArmy::FindNearestEnemyDivInBands0And1},
        {8, &CArmy::FindNearestEnemyDivInBands2And3},
        {10, &CArmy::FindNearestEnemyDivInBands4And5},
    };
    for (const SHold& hold : HOLDS)
    {
        CDivision* pDivision = m_DivList.GetDivision(hold.nDivNo, false, false);
        if (!pDivision)
            continue;
        // With no enemy found the division does not stay idle: it moves on the attack point for
        // its own position with an attack order.
        if (CDivision* pEnemy = (this->*hold.pFind)(false, true, world))
            InterceptEnemyDivision(pDivision, pEnemy, WING_INTERCEPT_STAND_OFF, ORDER_DEFEND, search,
                                   m_aZoneRects[ZONE_OWN_HALF], FACING_CODE_FROM_FLAG);
        else
            PositionDivisionOrFallBack(pDivision, 1, GetAttackTargetPoint(pDivision->GetPosition()), 300, 150, 100, 0,
                                       ORDER_ATTACK, false);
    }
}

// --- The step of type -988 ---

void CArmy::DoFormationPlanStep988()
{
    const CRect2i world = GetPlanWorldRect();
    CDivision* pCentre = FindNearestEnemyDivInBands2And3(false, true, world);
    CDivision* pWing01 = FindTargetDivInBands0And1(false, false);
    CDivision* pWing45 = FindTargetDivInBands4And5(false, false);

    switch (m_nStance)
    {
    case STANCE_ALL_OUT:
        NotePlanCall("SwitchToStancePlan");
        SwitchToStancePlan();
        AttackWithAllDivisions();
        return;
    case STANCE_ENGAGE_NEAREST:
        AttackNearestEnemyDivisions();
        return;
    case STANCE_DEFEND:
    case STANCE_DEFEND_WIDE:
    {
        // These stances hand the shared deployment no pool, so every group stays empty and no
        // division gets an order from this step.
        CDivList pool, groupA, groupB, groupC, assault;
        // The parameters run bands 0 and 1, centre, bands 4 and 5, hence group C before group B.
        // The three targets are ignored by the callee, which looks for its own inside the
        // rectangle.
        AssignDivisionsToTargets(&pool, &groupA, &groupC, &groupB, &assault, pWing01, pCentre, pWing45, world);
        return;
    }
    default:
        break;
    }
    const SStep988Groups* pGroups = GetStep988Groups(m_nStance);
    if (!pGroups)
        return;
    // Only the strong flank stances fall back on another part of the line: for bands 0 and 1 first
    // the other wing, then the centre; for bands 4 and 5 straight to the centre. The last branch
    // can only be the latter, since stances without a row have returned.
    CDivision* pTarget = nullptr;
    if (m_nStance == STANCE_CENTRE)
        pTarget = pCentre;
    else if (m_nStance == STANCE_FLANK01)
        pTarget = pWing01;
    else if (m_nStance == STANCE_FLANK45)
        pTarget = pWing45;
    else if (m_nStance == STANCE_STRONG_FLANK01)
        pTarget = pWing01 ? pWing01 : pWing45 ? pWing45 : pCentre;
    else
        pTarget = pWing45 ? pWing45 : pCentre;

    CDivList assault, aSupport[3];
    FillGroup(m_DivList, pGroups->assault, assault);
    FillGroup(m_DivList, pGroups->groupA, aSupport[GROUP_A]);
    FillGroup(m_DivList, pGroups->groupB, aSupport[GROUP_B]);
    FillGroup(m_DivList, pGroups->groupC, aSupport[GROUP_C]);
    // A short assault group draws on the support groups before any order goes out. On FLANK01 it
    // takes 8 from group C and 6 from group B; removing them there keeps them from also getting a
    // support order.
    if (assault.GetCount(true, 0.0) < 2)
        for (const auto& fill : pGroups->anFill)
            assault.InsertSortedByX(aSupport[fill[1]].RemoveByNumber(fill[0]));

    // Without a target the assault group gets no orders, while the support below still moves to
    // its slots.
    if (!assault.IsEmpty() && pTarget)
        OrderStep988Assault(assault, pTarget);
    OrderStep988Support(aSupport[GROUP_A], aSupport[GROUP_B]);
}

// Fills the slots greedily: each takes the division nearest to its point among those still
// unassigned, so the order of the slots decides who gets which. The passed list is used up on the
// way.
void CArmy::OrderStep988Assault(CDivList& assault, CDivision* pTarget)
{
    assault.SortByX(true);
    const CPoint2i target = pTarget->GetPosition();
    // The offsets are added in map coordinates and are not turned with the army. For a target at
    // (2000, 1000) on FLANK01, facing 270, slot 3 aims at (1900, 650) and slot 2 at (1900, 1350).
    const int32_t nWideOffset = m_nStance == STANCE_STRONG_FLANK45 ? 150 : 350;
    const int32_t nSecondOffset = m_nStance == STANCE_STRONG_FLANK01 ? 150 : 350;
    const bool bFacing270 = m_Orientation.IsNearlyEqual(COrientation(360, 270));
    struct SAssaultSlot
    {
        int32_t nSlot;
        CPoint2i aim;
    };
    const SAssaultSlot aSlots[] = {
        {1, target},
        {3, target + CPoint2i(-100, bFacing270 ? -nWideOffset : nWideOffset)},
        {2, target + CPoint2i(-100, nSecondOffset)},
        {4, target + CPoint2i(-100, 150)},
        {8, target + CPoint2i(-100, -150)},
    };
    for (const SAssaultSlot& slot : aSlots)
    {
        CDivision* pDivision = assault.GetNearestDivision(GetPlanSlotPoint(slot.nSlot), m_Orientation, true, true,
                                                          NEAREST_RANGE, ANY_KIND, ANY_DIRECTION);
        if (!pDivision)
            continue;
        if (m_pArmyFormation)
        {
            // The division takes the formation of the slot it fills, which need not be its own
            // slot; the comparison avoids a change when it already has it.
            const int32_t nFormationID = GetSlotDivFormationID(*m_pArmyFormation, slot.nSlot);
            if (pDivision->GetFormationID() != nFormationID)
                ChangeDivisionFormation(pDivision, nFormationID);
        }
        CloseOnTarget(pDivision, pTarget, slot.aim);
        // Without this the next slot could pick the same division again and replace its order.
        assault.Remove(pDivision);
    }
    // A division left over after the five slots goes straight for the target, with no offset and
    // no change of formation.
    if (CDivision* pLast = assault.GetHead(true))
        CloseOnTarget(pLast, pTarget, target);
}

// The distance is measured to the target, not to the aim. At 450 the division walks to its aim,
// from 449 down to 201 it charges if it can, and at 200 or less, or when it cannot charge, it
// attacks.
void CArmy::CloseOnTarget(CDivision* pDivision, CDivision* pTarget, CPoint2i aim)
{
    const int32_t nDistance = MATH_RoundedDistance(pDivision->GetPosition(), pTarget->GetPosition());
    if (nDistance > CLOSE_ON_TARGET_DISTANCE)
        OrderDivisionToPoint(pDivision, ORDER_STAND_GUARD, aim, AI_HOLD, FACING_CODE_FROM_TARGET, false,
                             ASSAULT_HOLD_STEPS, ASSAULT_SCATTER, -1, -1);
    else if (pDivision->CanCharge() && nDistance > CHARGE_DISTANCE)
        OrderDivisionToDivision(pDivision, pTarget, ORDER_CHARGE);
    else
        OrderDivisionToDivision(pDivision, pTarget, ORDER_ATTACK);
}

void CArmy::OrderStep988Support(CDivList& groupA, CDivList& groupB)
{
    // The null check lets a group with too few divisions pass, so the calls below need no count.
    auto advance = [this](CDivision* pDivision, int32_t nMode, CPoint2i point, int32_t nOrderType)
    {
        if (pDivision)
            AdvanceDivisionTo(pDivision, nMode, point, SUPPORT_NEAR, SUPPORT_ENGAGE, SUPPORT_SEARCH, 0, nOrderType,
                              false);
    };
    // The groups were filled in order of X, so the index picks by position on the map and not by
    // division number; the slot a division supports from need not be its own.
    advance(groupB.GetByIndex(1), 3, GetPlanSlotPoint(6), ORDER_STAND_GUARD);
    advance(groupB.GetByIndex(2), 1, GetPlanSlotPoint(10), ORDER_DEFEND);
    advance(groupA.GetByIndex(1), 3, GetPlanSlotPoint(2) + GetFacingOffset(-150, -150), ORDER_STAND_GUARD);
    advance(groupA.GetByIndex(2), 1, GetPlanSlotPoint(5) + GetFacingOffset(-100, -100), ORDER_STAND_GUARD);
}
