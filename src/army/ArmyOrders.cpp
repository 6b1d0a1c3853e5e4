// Orders to divisions and the army's moves as a whole: every order to a division passes the army's
// checks here; on top of that the army advances (in formation or division by division), halts, takes
// up a formation, takes one up around a point, retreats, and a computer army decides when to advance.
#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "divisions/ArmyFormation.h"
#include "divisions/Division.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"

#include <cstdlib>

namespace
{
// Divisions whose current order is of this type stay where they are through every advance.
constexpr int32_t ORDER_KEEP_PLACE = 0x40;
// A computer army's divisions of this type stand in defence where a human's would stand guard.
constexpr int32_t DIVTYPE_DEFENDS_INSTEAD = 2;
// Status bits of a division that keep it out of the army's formation moves.
constexpr DWORD DIV_STATUS_PLACED_APART = 0x1;
constexpr DWORD DIV_STATUS_GENERALS = 0x100;
// How far around a target the nearest passable point is looked for.
constexpr int32_t PASSABLE_SEARCH_RADIUS = 10000;
// Targets of an advance keep this far inside the battlefield.
constexpr int32_t ADVANCE_EDGE_MARGIN = 250;
// The army keeps up with its commanded offset while its centre is this close to where it should be.
constexpr int32_t KEEP_UP_TOLERANCE = 100;
// Advances shorter than this rebase the offset on the real centre.
constexpr int32_t KEEP_UP_MIN_DISTANCE = 10;
// A charge is kept only when an enemy division is this near, within this angle ahead.
constexpr int32_t CHARGE_REACH = 1000;
constexpr int32_t CHARGE_ANGLE = 160;
constexpr int32_t RETREAT_DISTANCE = 10000;
// A formation change holds off the next battle-condition change for this many AI steps.
constexpr int32_t FORMATION_CHANGE_HOLD = 5;
// Calls after which a division that is never ready no longer holds the army back.
constexpr int32_t READY_TIMEOUT_CALLS = 200;
constexpr int32_t READY_CALL_LIMIT = 100;
// Advance distances of the advance decision.
constexpr int32_t SHORT_ADVANCE = 500;
constexpr int32_t WINDOW_ADVANCE = 300;

bool IsStandApartNumber(int32_t nDivNo)
{
    return nDivNo == 0 || nDivNo == 7 || nDivNo == 11;
}

bool IsFormationSlotNumber(int32_t nDivNo)
{
    return nDivNo >= 0 && nDivNo < CArmy::FORMATION_SLOTS;
}

// What every formation move asks of a division: not taken by an order of the AI's own, following
// the formation, not held, not eliminated, not keeping its place.
bool FollowsArmyMoves(const CDivision& division)
{
    return !division.m_bBusy && division.m_bFollowsFormation && !division.m_bEliminated && !division.m_bHoldPosition &&
           division.GetOrderType() != ORDER_KEEP_PLACE && (division.m_dwStatusFlags & CArmy::DIV_STATUS_AI_HOLD) == 0;
}

// A charge without an enemy division near becomes an attack.
int32_t ChargeOrAttack(const CDivision& division, int32_t nType)
{
    if (nType == ORDER_CHARGE && !division.GetNearestEnemyDivision(CHARGE_REACH, -1, CHARGE_ANGLE))
        return ORDER_ATTACK;
    return nType;
}

COrder* NewArmyOrder(int32_t nType, const CPoint2i& target, int32_t nFormationID, const COrientation& facing)
{
    return new COrder(__LINE__, __FILE__, nType, target, nFormationID, facing);
}
} // namespace

// --- Orders to divisions and formation changes ---

int32_t CArmy::GetSlotDivFormationID(const CArmyFormation& formation, int32_t nSlot)
{
    return nSlot >= 0 && nSlot < CArmyFormation::SLOT_COUNT ? formation.m_anSlotValueA[nSlot] : -1;
}

int32_t CArmy::GetSlotOrderType(const CArmyFormation& formation, int32_t nSlot)
{
    return nSlot >= 0 && nSlot < CArmyFormation::SLOT_COUNT ? formation.m_anSlotOrderFlags[nSlot] : ORDER_DEFEND;
}

// The share of the formation's divisions that must have settled before it advances.
float CArmy::GetReadinessShare(const CArmyFormation& formation)
{
    return formation.m_fFactor;
}

bool CArmy::RefusesOrders(const CDivision& division)
{
    return division.m_bEliminated || division.m_nArrivalFrame != CDivision::ARRIVAL_PRESENT ||
           division.GetOrderType() == ORDER_RETREAT;
}

void CArmy::IssueDivisionOrder(CDivision* pDivision, COrder* pOrder, bool bClearQueue, bool bFlush, bool bStoreFlag,
                               bool bIgnoreLureOut)
{
    // The general's ability acts at once and leaves the division's orders as they are.
    if (!pDivision || !pOrder || CDivision::IsAbilityOrder(pOrder))
    {
        CDivisionArmy::IssueDivisionOrder(pDivision, pOrder, bClearQueue, bFlush, bStoreFlag, bIgnoreLureOut);
        return;
    }
    if (bClearQueue)
        pDivision->m_OrderQueue.DeleteAll(true);
    if (RefusesOrders(*pDivision))
    {
        delete pOrder;
        return;
    }
    if (!m_Player.IsHuman() && pOrder->m_nType == ORDER_STAND_GUARD && pDivision->m_nDivType == DIVTYPE_DEFENDS_INSTEAD)
        pOrder->m_nType = ORDER_DEFEND;
    if (m_pBattlefield)
        pOrder->SetTargetPoint(m_pBattlefield->GetPassablePoint(pOrder->m_ptTarget, pDivision, PASSABLE_SEARCH_RADIUS),
                               __LINE__, __FILE__);
    // The queue is already empty; the base seeds the division's action and hands the order over.
    CDivisionArmy::IssueDivisionOrder(pDivision, pOrder, false, bFlush, bStoreFlag, bIgnoreLureOut);
}

CRect2i CArmy::GetAdvanceRect() const
{
    return m_pBattlefield ? m_pBattlefield->GetWorldRect() : CRect2i();
}

void CArmy::Advance(bool bInFormation, bool bLeaveStandApart, int32_t nDistance, CPoint2i offset)
{
    LOG_Message(25, "Entering CArmy::Advance\n");
    bool bCentreFresh = false;
    if (offset == CPoint2i(0, 0))
    {
        if (nDistance != 0)
            offset.SetFromOrientation(m_Orientation, nDistance, true);
        m_nLastAdvanceDistance = nDistance;
        m_ptArmyCentre = CalculatePosition();
        bCentreFresh = true;
    }
    if (!bInFormation)
    {
        AdvanceDivisionByDivision(bLeaveStandApart, offset);
        return;
    }
    if (m_bStopAdvance)
        return;
    if (!bCentreFresh)
        m_ptArmyCentre = CalculatePosition();
    KeepUpWithCentre(nDistance);
    if (nDistance != 0)
    {
        m_ptPosOffset = m_ptPosOffset + offset;
        const int32_t nSector = m_Orientation.GetDirection(8);
        if (nSector == 2 || nSector == 6)
            m_ptHeldOffset.x = m_ptPosOffset.x;
        else
            m_ptHeldOffset.y = m_ptPosOffset.y;
    }
    AdvanceInFormation(bLeaveStandApart, nDistance);
}

void CArmy::KeepUpWithCentre(int32_t nDistance)
{
    const bool bLongEnough = std::abs(nDistance) > KEEP_UP_MIN_DISTANCE;
    const int32_t nCentreX = m_ptArmyCentre.x - m_ptPosition.x;
    if (std::abs(m_ptPosOffset.x - nCentreX) <= KEEP_UP_TOLERANCE && bLongEnough)
        m_ptPosOffset.x = m_ptHeldOffset.x;
    else
    {
        m_ptPosOffset.x = nCentreX;
        m_ptHeldOffset = CPoint2i(m_ptPosOffset.x, m_ptPosOffset.y);
    }
    const int32_t nCentreY = m_ptArmyCentre.y - m_ptPosition.y;
    if (std::abs(m_ptPosOffset.y - nCentreY) <= KEEP_UP_TOLERANCE && bLongEnough)
        m_ptPosOffset.y = m_ptHeldOffset.y;
    else
    {
        m_ptPosOffset.y = nCentreY;
        m_ptHeldOffset = m_ptPosOffset;
    }
}

void CArmy::AdvanceDivisionByDivision(bool bLeaveStandApart, const CPoint2i& offset)
{
    const CRect2i world = GetAdvanceRect();
    for (CDivision* pDivision : m_DivList)
    {
        if (!IsFormationSlotNumber(pDivision->m_nDivNo) || !pDivision->IsWellInsideBattlefield())
            continue;
        if (bLeaveStandApart && IsStandApartNumber(pDivision->m_nDivNo))
            continue;
        if (!FollowsArmyMoves(*pDivision) || !world.Contains(pDivision->m_Position))
            continue;
        pDivision->m_bStoreOrderFlag = true;
        const CPoint2i target = world.ClampPointWithMargin(pDivision->m_Position + offset, ADVANCE_EDGE_MARGIN);
        const int32_t nType = ChargeOrAttack(*pDivision, pDivision->GetOrderType());
        IssueDivisionOrder(pDivision, NewArmyOrder(nType, target, pDivision->GetFormationID(), pDivision->m_Facing),
                           true, true, true, false);
    }
}

void CArmy::AdvanceInFormation(bool bLeaveStandApart, int32_t nDistance)
{
    const CRect2i world = GetAdvanceRect();
    const CPoint2i anchor = world.ClampPointWithMargin(m_ptPosition + m_ptPosOffset, ADVANCE_EDGE_MARGIN);
    for (CDivision* pDivision : m_DivList)
    {
        const int32_t nDivNo = pDivision->m_nDivNo;
        if (!IsFormationSlotNumber(nDivNo) || (bLeaveStandApart && IsStandApartNumber(nDivNo)))
            continue;
        if (!FollowsArmyMoves(*pDivision) || !m_pArmyFormation)
            continue;
        pDivision->m_bStoreOrderFlag = true;
        CPoint2i target = pDivision->m_Position;
        if (nDistance != 0)
            target = anchor + m_pArmyFormation->GetSlotOffset(nDivNo, m_Orientation, 1.0f);
        target = world.ClampPointWithMargin(target, ADVANCE_EDGE_MARGIN);
        const COrientation facing = m_pArmyFormation->GetSlotFacing(nDivNo, m_Orientation);
        const int32_t nType = ChargeOrAttack(*pDivision, GetSlotOrderType(*m_pArmyFormation, nDivNo));
        IssueDivisionOrder(pDivision,
                           NewArmyOrder(nType, target, GetSlotDivFormationID(*m_pArmyFormation, nDivNo), facing), true,
                           true, true, false);
    }
}

void CArmy::HaltAdvance()
{
    m_ptArmyCentre = CalculatePosition();
    Advance(true, true, 0, CPoint2i(0, 0));
    m_nLastAdvanceDistance = 0;
}

bool CArmy::TakesFormationOrder(const CDivision& division, bool bAllDivisions) const
{
    if (!bAllDivisions)
    {
        if (m_Player.IsHuman() && IsStandApartNumber(division.m_nDivNo))
            return false;
        if (!m_Player.IsHuman() && (division.m_dwStatusFlags & (DIV_STATUS_PLACED_APART | DIV_STATUS_GENERALS)) != 0)
            return false;
    }
    return !(division.m_bBusy && division.IsBelowStrength(0.5) && !division.m_bFollowsFormation);
}

void CArmy::RebaseOffsetAlongAxis()
{
    const int32_t nQuadrant = m_Orientation.GetDirection(4);
    if (nQuadrant == 0 || nQuadrant == 2)
    {
        if (std::abs(m_ptPosition.y - m_ptArmyCentre.y + m_ptPosOffset.y) > KEEP_UP_TOLERANCE)
        {
            m_ptPosOffset.y = m_ptArmyCentre.y - m_ptPosition.y;
            m_ptHeldOffset = m_ptPosOffset;
        }
        else
            m_ptPosOffset.y = m_ptHeldOffset.y;
        return;
    }
    if (std::abs(m_ptPosition.x - m_ptArmyCentre.x + m_ptPosOffset.x) > KEEP_UP_TOLERANCE)
    {
        m_ptPosOffset.x = m_ptArmyCentre.x - m_ptPosition.x;
        m_ptHeldOffset = m_ptPosOffset;
    }
    else
        m_ptPosOffset.x = m_ptHeldOffset.x;
}

void CArmy::ApplyFormation(CArmyFormation* pFormation, bool bAllDivisions, bool bReset)
{
    if (!pFormation)
        return;
    if (m_ptArmyCentre == CPoint2i(NO_POSITION, NO_POSITION) || bReset)
    {
        m_ptHeldOffset = CPoint2i(0, 0);
        m_ptArmyCentre = m_ptPosition;
    }
    else
        m_ptArmyCentre = CalculatePosition();
    RebaseOffsetAlongAxis();
    const CRect2i world = GetAdvanceRect();
    for (CDivision* pDivision : m_DivList)
    {
        const int32_t nDivNo = pDivision->m_nDivNo;
        if (!IsFormationSlotNumber(nDivNo))
            continue;
        pDivision->m_nOrderHoldTimer = 0;
        if (!TakesFormationOrder(*pDivision, bAllDivisions))
            continue;
        pDivision->m_bStoreOrderFlag = true;
        // The divisions that stand apart keep their set-up slot.
        CPoint2i target = m_ptPosition + pFormation->GetSlotOffset(nDivNo, m_Orientation, 1.0f);
        if (!IsStandApartNumber(nDivNo))
            target = target + m_ptPosOffset;
        if (!world.ContainsInclusive(target))
            target = pDivision->m_Position;
        const COrientation facing = pFormation->GetSlotFacing(nDivNo, m_Orientation);
        IssueDivisionOrder(pDivision,
                           NewArmyOrder(GetSlotOrderType(*pFormation, nDivNo), target,
                                        GetSlotDivFormationID(*pFormation, nDivNo), facing),
                           true, true, false, false);
    }
    m_pArmyFormation = pFormation;
    m_nFormationChangeHold = FORMATION_CHANGE_HOLD;
}

void CArmy::SwitchFormation(int32_t nFormationID, bool bAllDivisions)
{
    ApplyFormation(m_pArmyFormationList ? m_pArmyFormationList->GetFormation(nFormationID) : nullptr, bAllDivisions,
                   false);
}

void CArmy::ApplyFormationAt(int32_t nFormationID, const CPoint2i& anchor, COrientation addedFacing, bool bAllDivisions)
{
    CArmyFormation* pFormation = m_pArmyFormationList ? m_pArmyFormationList->GetFormation(nFormationID) : nullptr;
    if (!pFormation)
        return;
    const COrientation facing = m_Orientation + addedFacing;
    for (CDivision* pDivision : m_DivList)
    {
        const int32_t nDivNo = pDivision->m_nDivNo;
        if (!IsFormationSlotNumber(nDivNo) || (!bAllDivisions && IsStandApartNumber(nDivNo)))
            continue;
        const CPoint2i target = anchor + pFormation->GetSlotOffset(nDivNo, facing, 1.0f);
        IssueDivisionOrder(pDivision,
                           NewArmyOrder(GetSlotOrderType(*pFormation, nDivNo), target,
                                        GetSlotDivFormationID(*pFormation, nDivNo),
                                        pFormation->GetSlotFacing(nDivNo, facing)),
                           true, true, false, false);
    }
}

void CArmy::RetreatAllDivisions()
{
    const COrientation rear = m_Orientation + g_aCompassFacings[8];
    CPoint2i away;
    away.SetFromOrientation(rear, RETREAT_DISTANCE, true);
    for (CDivision* pDivision : m_DivList)
    {
        if (pDivision->m_bEliminated || pDivision->m_nArrivalFrame != CDivision::ARRIVAL_PRESENT)
            continue;
        pDivision->m_bStoreOrderFlag = false;
        // The order's target is brought back onto the battlefield by the passable-point search.
        IssueDivisionOrder(pDivision,
                           NewArmyOrder(ORDER_RETREAT, pDivision->m_Position + away, pDivision->GetFormationID(), rear),
                           true, true, false, false);
    }
    m_bRetreating = true;
}

bool CArmy::IsReadyToAdvance(int32_t nCallLimit)
{
    int32_t nCounted = 0;
    int32_t nSettled = 0;
    for (const CDivision* pDivision : m_DivList)
    {
        if (pDivision->m_nOrderHoldTimer > 0)
            return false;
        if (!IsFormationSlotNumber(pDivision->m_nDivNo) || (pDivision->m_dwStatusFlags & DIV_STATUS_PLACED_APART) ||
            pDivision->m_bBusy || pDivision->IsBelowStrength(0.5) || pDivision->m_bEliminated ||
            !pDivision->m_bFollowsFormation || pDivision->m_bSettleExempt)
            continue;
        ++nCounted;
        if (pDivision->m_bSettled)
            ++nSettled;
    }
    if (nCounted > 0)
    {
        const float fShare = static_cast<float>(nSettled) / static_cast<float>(nCounted);
        if ((m_pArmyFormation && fShare >= GetReadinessShare(*m_pArmyFormation)) || m_nReadyTimeout <= 0)
        {
            m_nReadyTimeout = READY_TIMEOUT_CALLS;
            m_nReadyCallCount = 0;
            return true;
        }
        --m_nReadyTimeout;
    }
    if (++m_nReadyCallCount > nCallLimit)
    {
        m_nReadyCallCount = 0;
        return true;
    }
    return false;
}

CArmy::SAdvanceRule CArmy::GetAdvanceRule(int32_t nFormationType, bool bEngaged, int32_t nNear)
{
    struct SRow
    {
        int32_t nType;
        int32_t nNear; // -1: unchanged
        int32_t nEngaged;
        int32_t nNotEngaged;
    };
    static constexpr SRow ROWS[] = {
        {2, 900, 60, 20},  {3, 900, 60, 30},  {5, 100, 70, 80},   {6, 900, 65, 25},  {7, 100, 0, 1},
        {8, 1500, 5, 30},  {9, 1000, 20, 50}, {10, 900, 90, 30},  {11, 500, 90, 5},  {12, 0, 100, 100},
        {13, -1, 1, 1},    {14, 900, 60, 30}, {16, 2000, 90, 90}, {17, 900, 90, 10}, {18, 900, 85, 35},
        {23, 800, 3, 10},  {4, 900, 10, 10},  {15, 900, 10, 10},  {19, 900, 10, 10}, {20, 900, 10, 10},
        {21, 900, 10, 10}, {22, 900, 10, 10},
    };
    for (const SRow& row : ROWS)
        if (row.nType == nFormationType)
            return {row.nNear < 0 ? nNear : row.nNear, bEngaged ? row.nEngaged : row.nNotEngaged};
    return {nNear, 1};
}

void CArmy::DecideAdvance()
{
    int32_t nDistance = 100 * MATH_RandomInRange(2, 8, 0, __FILE__, __LINE__);
    if (nDistance < m_nLastAdvanceDistance)
        nDistance = m_nLastAdvanceDistance;
    int32_t nNear = m_nPlanVariant == 1 ? 1200 : 800;
    const int32_t nFar = m_nPlanVariant == 1 ? 2400 : 1800;
    const int32_t nType = m_pArmyFormationList ? m_pArmyFormationList->GetFormationType(m_pArmyFormation) : -1;
    const SAdvanceRule rule = GetAdvanceRule(nType, m_bEngaged, nNear);
    nNear = rule.nNear;
    if (m_nPlanCooldown > 0)
        return;
    const int32_t nGap = m_Situation.m_nMaxValueG;
    if (nGap < nNear)
    {
        m_nPlanCooldown = MATH_RandomInRange(10, 40, 0, __FILE__, __LINE__);
        Advance(true, true, SHORT_ADVANCE, CPoint2i(0, 0));
        return;
    }
    if (!PassesAdvanceChance(rule.nChance, nGap, nFar))
        return;
    if (IsReadyToAdvance(READY_CALL_LIMIT))
        Advance(true, true, nDistance, CPoint2i(0, 0));
}

bool CArmy::PassesAdvanceChance(int32_t nChance, int32_t nGap, int32_t nFar)
{
    // The band shares never exceed 1, so this early way to the ready step stays closed; it is kept
    // for the day the shares are measured otherwise.
    constexpr float SHARE_RUSH = 1.5f;
    if (m_Situation.m_fMinRatioA > SHARE_RUSH || m_Situation.m_fMinRatioB > SHARE_RUSH ||
        m_Situation.m_fMinRatioC > SHARE_RUSH)
        return true;
    const int32_t nDraw = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
    if (nDraw < nChance || m_nPlanVariant == 1)
        return true;
    if (m_nPlanVariant % 2 == 0)
        return nGap > nFar;
    // Odd variants advance a short way inside the window just beyond far, or when well beyond it.
    if (nGap > nFar && nGap < nFar + 1000 && IsReadyToAdvance(READY_CALL_LIMIT))
    {
        Advance(true, true, WINDOW_ADVANCE, CPoint2i(0, 0));
        return false;
    }
    // Asked again when the window's own call answered no.
    if (nGap > nFar + 500 && IsReadyToAdvance(READY_CALL_LIMIT))
        Advance(true, true, WINDOW_ADVANCE, CPoint2i(0, 0));
    return false;
}
