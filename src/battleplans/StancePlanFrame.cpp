/*
 * Turns the army's stance into division lists and one target, and those into orders passed on to
 * CArmy. The constructor finds the candidate targets and the facing; FillGroups then chooses
 * m_pTarget and loads m_aGroups, which Reinforce and SortAssaultFrontFirst rework. AttackTarget
 * and MoveToSlots only read that shared state, so they must come after it: until SetTarget or
 * FillGroups runs, m_pTarget is null and the lists are empty. HandleCommonStance needs neither and
 * can settle a call before any list is built.
 */
#include "battleplans/StancePlanFrame.h"

#include "battlefield/Battlefield.h"
#include "divisions/ArmyFormation.h"
#include "divisions/Division.h"

namespace
{
// O(p): held 100 steps, its point scattered by up to 50 each way.
constexpr int32_t POINT_ORDER_HOLD = 100;
constexpr int32_t POINT_ORDER_SCATTER = 50;
} // namespace

CStancePlanFrame::CStancePlanFrame(CArmy& army) : m_Army(army)
{
    // Without a battlefield the search area is a default rectangle; only the centre query takes
    // it, the two wing queries do not.
    const CRect2i world = army.m_pBattlefield ? army.m_pBattlefield->GetWorldRect() : CRect2i();
    m_pCentreTarget = army.FindNearestEnemyDivInBands2And3(false, true, world);
    m_pTarget01 = army.FindTargetDivInBands0And1(false, false);
    m_pTarget45 = army.FindTargetDivInBands4And5(false, false);
    m_nFacingDirection = army.m_Orientation.GetDirection(4);
}

// False tells the caller that no order was given here and its own plan must go on;
// STANCE_ENGAGE_NEAREST also ends that way when bEngageNearest is false.
bool CStancePlanFrame::HandleCommonStance(bool bEngageNearest)
{
    switch (m_Army.m_nStance)
    {
    case CArmy::STANCE_NONE:
        return true;
    case CArmy::STANCE_ALL_OUT:
        m_Army.SwitchToStancePlan();
        m_Army.AttackWithAllDivisions();
        return true;
    case CArmy::STANCE_ENGAGE_NEAREST:
        if (!bEngageNearest)
            return false;
        m_Army.AttackNearestEnemyDivisions();
        return true;
    default:
        return false;
    }
}

CDivision* CStancePlanFrame::SelectTarget(ETarget target) const
{
    switch (target)
    {
    case TARGET_CENTRE:
        return m_pCentreTarget;
    case TARGET_BANDS01:
        return m_pTarget01;
    case TARGET_BANDS45:
        return m_pTarget45;
    case TARGET_BANDS01_ELSE_45_ELSE_CENTRE:
        return m_pTarget01 ? m_pTarget01 : m_pTarget45 ? m_pTarget45 : m_pCentreTarget;
    case TARGET_BANDS45_ELSE_CENTRE:
        return m_pTarget45 ? m_pTarget45 : m_pCentreTarget;
    case TARGET_STRONGEST_IN_OWN_HALF:
        // This query runs when the target is selected, while the other cases return what the
        // constructor found.
        return m_Army.GetStrongestEnemyDivInRect(m_Army.m_aZoneRects[CArmy::ZONE_OWN_HALF], false, true);
    case TARGET_NONE:
        break;
    }
    return nullptr;
}

void CStancePlanFrame::FillGroups(const SGroupRow& row)
{
    SetTarget(row.target);
    for (int32_t g = 0; g < GROUP_COUNT; ++g)
        for (int32_t nDivNo : row.anDivisions[g])
        {
            // A row with five divisions has no closing 0; the array bound ends it instead.
            if (nDivNo == 0)
                break;
            m_aGroups[g].InsertSortedByX(m_Army.m_DivList.GetDivision(nDivNo, true, false));
        }
    if (row.target == TARGET_STRONGEST_IN_OWN_HALF)
    {
        // The defending stances deploy from a pool of free divisions that is never filled, so every
        // list stays empty and nothing is ordered.
        CDivList pool;
        const CRect2i world = m_Army.m_pBattlefield ? m_Army.m_pBattlefield->GetWorldRect() : CRect2i();
        m_Army.AssignDivisionsToTargets(&pool, &m_aGroups[WING01], &m_aGroups[CENTRE], &m_aGroups[WING45],
                                        &m_aGroups[ASSAULT], m_pCentreTarget, m_pTarget01, m_pTarget45, world);
    }
}

void CStancePlanFrame::Reinforce(const SReinforcement& reinforcement)
{
    // The count is tested once, before both moves: a group counting one can therefore end with
    // three divisions, not two.
    if (m_aGroups[ASSAULT].GetCount(true, 0.0) >= 2)
        return;
    const std::pair<int32_t, EGroup> moves[] = {{reinforcement.nFirst, reinforcement.firstFrom},
                                                {reinforcement.nSecond, reinforcement.secondFrom}};
    for (const auto& [nDivNo, from] : moves)
    {
        CDivision* pDivision = m_Army.m_DivList.GetDivision(nDivNo, true, false);
        if (!pDivision)
            continue;
        // The division also has to leave its old list, or a later MoveToSlots on that column would
        // give it a second, conflicting order.
        m_aGroups[ASSAULT].InsertSortedByX(pDivision);
        m_aGroups[from].Remove(pDivision);
    }
}

void CStancePlanFrame::SortAssaultFrontFirst()
{
    CDivList& assault = m_aGroups[ASSAULT];
    // The front is the end furthest along the facing: facing up runs toward decreasing y, so the
    // smallest y leads; facing right, the largest x does.
    switch (m_nFacingDirection)
    {
    case FACING_UP:
        assault.SortByY(true);
        break;
    case FACING_RIGHT:
        assault.SortByX(false);
        break;
    case FACING_LEFT:
        assault.SortByX(true);
        break;
    case FACING_DOWN:
    default:
        assault.SortByY(false);
        break;
    }
}

CPoint2i CStancePlanFrame::GetSlotPoint(int32_t nSlot, int32_t a, int32_t b) const
{
    // With no formation in force the slot adds nothing, so every slot number gives the same point:
    // the army's position and offset plus the turned (a, b).
    const CPoint2i slot = m_Army.m_pArmyFormation
                              ? m_Army.m_pArmyFormation->GetSlotOffset(nSlot, m_Army.m_Orientation, 1.0f)
                              : CPoint2i(0, 0);
    return slot + m_Army.m_ptPosition + m_Army.m_ptPosOffset + m_Army.GetFacingOffset(a, b);
}

void CStancePlanFrame::ImposeSlotFormation(CDivision* pDivision, int32_t nSlot)
{
    if (!pDivision || !m_Army.m_pArmyFormation)
        return;
    const int32_t nFormationID = CArmy::GetSlotDivFormationID(*m_Army.m_pArmyFormation, nSlot);
    // A division already in the slot's formation is left alone, so imposing it again does not
    // restart the change.
    if (pDivision->GetFormationID() != nFormationID)
        m_Army.ChangeDivisionFormation(pDivision, nFormationID);
}

CPoint2i CStancePlanFrame::GetTargetPoint() const
{
    // Without a target both coordinates are NO_POSITION, a marker and not a place; check GetTarget
    // or HasAssault before ordering anyone there.
    return m_pTarget ? m_pTarget->GetPosition() : CPoint2i(CArmy::NO_POSITION, CArmy::NO_POSITION);
}

void CStancePlanFrame::OrderToPoint(CDivision* pDivision, const CPoint2i& point)
{
    m_Army.OrderDivisionToPoint(pDivision, ORDER_STAND_GUARD, point, CArmy::DIV_STATUS_AI_HOLD,
                                CArmy::FACING_CODE_FROM_TARGET, false, POINT_ORDER_HOLD, POINT_ORDER_SCATTER, -1, -1);
}

void CStancePlanFrame::AttackTarget(CDivision* pDivision, int32_t nOrderType)
{
    m_Army.OrderDivisionToDivision(pDivision, m_pTarget, nOrderType);
}

void CStancePlanFrame::MoveToSlot(CDivision* pDivision, const SSlotMove& move)
{
    m_Army.AdvanceDivisionTo(pDivision, move.nMode, GetSlotPoint(move.nSlot, move.a, move.b), move.nNear, move.nEngage,
                             move.nSearch, move.nHeading, move.nOrderType, false);
}

void CStancePlanFrame::MoveToSlots(EGroup group, std::span<const SSlotMove> moves)
{
    size_t k = 0;
    for (CDivision* pDivision : m_aGroups[group])
    {
        // Moves go by place in the list, not by division number: if Reinforce took 2 out of a list
        // 2, 5, 9, division 5 gets the first move and 9 the second.
        if (k == moves.size())
            break;
        MoveToSlot(pDivision, moves[k++]);
    }
}
