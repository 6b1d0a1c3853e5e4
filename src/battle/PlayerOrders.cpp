/*
 * Turns the filled-in requests, stances and abilities into orders and passes each through Submit,
 * which wraps it in a record with its army, division number and execution step.
 * IssueDivisionOrders chooses between a loop that works out a target for each division and one
 * that shares the request's target. Both loops use the request's facing as a working value, so the
 * reset has to come after them. Army-wide orders carry division number -1 and the army-order flag,
 * while stances, buttons and abilities leave the requests alone.
 */
#include "battle/PlayerOrders.h"

#include "army/Army.h"
#include "battle/Battle.h"
#include "battlefield/Battlefield.h"
#include "divisions/Division.h"
#include "foundation/Vector2d.h"
#include "units/Order.h"
#include "units/OrderInformation.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// Clearing the lowest set bit leaves zero only when it was the sole one: 0x8 & 0x7 is 0, but 0xA &
// 0x9 leaves 0x8. Zero itself is refused first.
bool IsSingleBit(DWORD dw)
{
    return dw != 0 && (dw & (dw - 1)) == 0;
}
} // namespace

CArmy* CPlayerOrders::GetLocalArmy() const
{
    return m_Battle.GetLocalArmy();
}

// The lowest army index that qualifies wins. The relation is asked from the local army's side. The
// index is only returned; storing it in m_nFriendArmyIndex is up to the caller.
int32_t CPlayerOrders::FindFriendArmyIndex() const
{
    const CArmy* pLocal = GetLocalArmy();
    if (!pLocal)
        return -1;
    for (int32_t nIndex = 0; nIndex < CBattle::MAX_ARMIES; ++nIndex)
    {
        const CArmy* pArmy = m_Battle.GetArmy(nIndex);
        if (pArmy && pArmy != pLocal && !pArmy->m_Player.IsHuman() &&
            pLocal->GetRelation(nIndex) == CPlayer::RELATION_ALLIED)
            return nIndex;
    }
    return -1;
}

void CPlayerOrders::Submit(int32_t nArmyIndex, int32_t nDivNo, COrder* pOrder)
{
    auto pRecord = std::make_unique<COrderInformation>();
    pRecord->m_nArmyIndex = nArmyIndex;
    pRecord->m_nDivNo = nDivNo;
    pRecord->m_nExecFrame = m_Battle.GetNewOrderExecFrame();
    pRecord->SetOrder(pOrder);
    // The battle has the record from here on, so nothing may be set on it after this call.
    m_Battle.SubmitOrder(pRecord.release());
}

// Numbers the army lacks count neither in the sums nor in the divisor. The sums are wider than the
// coordinates so that adding up many divisions cannot overflow. Positions 100 and 201 give a
// centre of 150. With no division found the divisor is 1, so the centre is (0, 0), the angle 0 and
// the result false.
bool CPlayerOrders::GetSelectionCentre(const std::vector<int32_t>& selection, CPoint2i& centre, float& fMeanAngle) const
{
    CArmy* pArmy = GetLocalArmy();
    int64_t nSumX = 0, nSumY = 0;
    double dSumAngle = 0.0;
    int32_t nCount = 0;
    for (int32_t nDivNo : selection)
        if (CDivision* pDivision = pArmy ? pArmy->GetDivision(nDivNo, false) : nullptr)
        {
            nSumX += pDivision->GetPosition().x;
            nSumY += pDivision->GetPosition().y;
            dSumAngle += pDivision->GetFacing().GetAngle();
            ++nCount;
        }
    const int32_t nDivisor = std::max(nCount, 1);
    centre = CPoint2i(static_cast<int32_t>(nSumX / nDivisor), static_cast<int32_t>(nSumY / nDivisor));
    fMeanAngle = static_cast<float>(dSumAngle / nDivisor);
    return nCount > 0;
}

COrientation CPlayerOrders::GetDefaultFacing(const std::vector<int32_t>& selection, CPoint2i target) const
{
    CArmy* pArmy = GetLocalArmy();
    if (!pArmy)
        return COrientation();
    // A single selected number that the army lacks falls through to the army's facing, like a
    // selection of several.
    if (selection.size() == 1)
    {
        if (CDivision* pDivision = pArmy->GetDivision(selection.front(), false))
            return pDivision->GetPosition() == target
                       ? pDivision->GetFacing()
                       : COrientation::COrientationFromPoints(pDivision->GetPosition(), target);
    }
    return pArmy->m_Orientation;
}

void CPlayerOrders::IssueDivisionOrders(const std::vector<int32_t>& selection, bool bKeepLayout)
{
    // Both issue loops use the local army without testing it again and rely on this check.
    if (!selection.empty() && GetLocalArmy())
    {
        if (m_DivOrderRequest.m_bPerDivisionTarget)
            IssuePerDivisionOrders(selection);
        else
            IssueSharedTargetOrders(selection, bKeepLayout);
    }
    m_DivOrderRequest.Reset();
}

void CPlayerOrders::IssuePerDivisionOrders(const std::vector<int32_t>& selection)
{
    CArmy* pArmy = GetLocalArmy();
    CDivOrderRequest& request = m_DivOrderRequest;
    const CBattlefield* pBattlefield = m_Battle.GetBattlefield();
    for (int32_t nDivNo : selection)
    {
        CDivision* pDivision = pArmy->GetDivision(nDivNo, false);
        if (!pDivision)
            continue;
        // Order types other than retreat and regroup keep this unset point as their target.
        CPoint2i target(UNSET_COORDINATE, UNSET_COORDINATE);
        const CPoint2i position = pDivision->GetPosition();
        if (request.m_nOrderType == ORDER_RETREAT)
        {
            // Away from the enemy: opposite to the way the army faces, far beyond the field.
            CPoint2i away;
            // The vector's length is twice the field's height, 6000 for a height of 3000, or 0
            // without a battlefield. It is subtracted from the position below, which turns the
            // army's forward direction into the way back.
            away.SetFromOrientation(pArmy->m_Orientation,
                                    RETREAT_HEIGHTS * static_cast<double>(pBattlefield ? pBattlefield->GetHeight() : 0),
                                    true);
            target = CPoint2i(position.x - away.x, position.y - away.y);
            // The request's facing is rewritten for each division just before its order is built
            // from it, so no division inherits the angle of the one before.
            request.m_Facing.SetAngle(COrientation::COrientationFromPoints(position, target).GetAngle());
        }
        else if (request.m_nOrderType == ORDER_REGROUP)
        {
            // Without a regroup point in reach the division regroups where it stands.
            if (!pDivision->FindRegroupPoint(target, REGROUP_DISTANCE))
                target = position;
            request.m_Facing.SetAngle(pDivision->GetFacing().GetAngle());
        }
        auto* pOrder =
            new COrder(__LINE__, __FILE__, request.m_nOrderType, target, request.m_nFormationID, request.m_Facing);
        Submit(m_Battle.m_nLocalArmyIndex, nDivNo, pOrder);
    }
}

void CPlayerOrders::IssueSharedTargetOrders(const std::vector<int32_t>& selection, bool bKeepLayout)
{
    CArmy* pArmy = GetLocalArmy();
    CDivOrderRequest& request = m_DivOrderRequest;
    CPoint2i centre;
    float fMeanAngle = 0.0f;
    GetSelectionCentre(selection, centre, fMeanAngle);
    // One selected division has no layout to keep, so it goes to the target point itself.
    const bool bLayout = selection.size() > 1 && bKeepLayout;
    for (int32_t nDivNo : selection)
    {
        CDivision* pDivision = pArmy->GetDivision(nDivNo, false);
        if (!pDivision)
            continue;
        const CPoint2i position = pDivision->GetPosition();
        CPoint2i target = request.m_TargetPoint;
        COrientation facing;
        if (bLayout)
        {
            // A dragged facing is shared by the whole selection. Otherwise the angle is worked out
            // anew on each pass, from this division's own position to the target.
            if (!request.IsFacingDragged())
                request.m_Facing.SetAngle(
                    COrientation::COrientationFromPoints(position, request.m_TargetPoint).GetAngle());
            float fTurn = 0.0f;
            facing.SetAngle(request.m_Facing.GetAngle());
            // Without the flag, each division turns by the difference between the requested facing
            // and the selection's mean, which keeps the divisions' facings relative to one
            // another. With a mean of 1.0 and a requested 1.5, a division at 0.8 ends at 1.3. With
            // the flag they all take the requested angle.
            if (!m_bFlaggedEdition)
            {
                COrientation turn;
                turn.SetAngle(request.m_Facing.GetAngle() - fMeanAngle);
                fTurn = turn.GetAngle();
                facing.SetAngle(pDivision->GetFacing().GetAngle() + fTurn);
            }
            // The division keeps its place in the selection around the new point.
            target = CPoint2i(position.x + request.m_TargetPoint.x - centre.x,
                              position.y + request.m_TargetPoint.y - centre.y);
            // The shifted point turns about the target. With a centre of (100, 100) and a target
            // of (500, 400), a division at (120, 90) was shifted to (520, 390). A turn of 0, as in
            // the flagged edition, leaves it there.
            target.RotateAround(request.m_TargetPoint, fTurn, false);
        }
        else
        {
            if (!request.IsFacingDragged())
                request.m_Facing.SetAngle(COrientation::COrientationFromPoints(position, target).GetAngle());
            facing.SetAngle(request.m_Facing.GetAngle());
        }
        // Overrides the target and facing of either branch above, so it has to follow them.
        if (request.m_bStayInPlace)
        {
            target = position;
            facing.SetAngle(pDivision->GetFacing().GetAngle());
        }
        int32_t nType = request.m_nOrderType;
        int32_t nActionType = request.m_nActionType;
        int32_t nTargetArmy = request.m_nTargetArmy;
        int32_t nTargetDiv = request.m_nTargetDiv;
        // The formation-change kind is replaced by the type of the division's current order, and
        // only the formation number comes from the request. With the flag the current target,
        // action and facing are taken over as well, even after a stay in place; without it they
        // remain as computed above.
        if (nType == ORDER_FORMATION_CHANGE)
        {
            // A new formation keeps what the division was doing.
            const COrder& current = pDivision->m_Order;
            nType = current.m_nType;
            if (m_bFlaggedEdition)
            {
                nTargetArmy = current.m_nTargetArmy;
                nTargetDiv = current.m_nTargetDivNo;
                nActionType = current.m_nActionType;
                target = current.m_ptTarget;
                facing.SetAngle(current.m_Facing.GetAngle());
            }
        }
        auto* pOrder = new COrder(__LINE__, __FILE__, nType, target, request.m_nFormationID, facing);
        // The constructor does not take these three values, so they are filled in before Submit
        // hands the order on.
        pOrder->m_nActionType = nActionType;
        pOrder->m_nTargetArmy = nTargetArmy;
        pOrder->m_nTargetDivNo = nTargetDiv;
        Submit(m_Battle.m_nLocalArmyIndex, nDivNo, pOrder);
    }
}

void CPlayerOrders::IssueArmyOrder()
{
    CArmyOrderRequest& request = m_ArmyOrderRequest;
    CArmy* pArmy = GetLocalArmy();
    // If the army's position is wanted but there is no army, the request's own point is used.
    const CPoint2i target = request.m_bUseArmyPosition && pArmy ? pArmy->m_ptPosition : request.m_TargetPoint;
    auto* pOrder =
        new COrder(__LINE__, __FILE__, request.m_nOrderType, target, request.m_nFormationID, request.m_Facing);
    pOrder->m_bArmyOrder = true;
    Submit(m_Battle.m_nLocalArmyIndex, -1, pOrder);
    request.Reset();
}

void CPlayerOrders::IssueFriendArmyOrder()
{
    CFriendArmyOrderRequest& request = m_FriendArmyOrderRequest;
    // Works as IssueArmyOrder does, but with the army at m_nFriendArmyIndex, which must have been
    // set beforehand; nothing here looks it up.
    CArmy* pArmy = m_Battle.GetArmy(m_nFriendArmyIndex);
    const CPoint2i target = request.m_bUseArmyPosition && pArmy ? pArmy->m_ptPosition : request.m_TargetPoint;
    auto* pOrder =
        new COrder(__LINE__, __FILE__, request.m_nOrderType, target, request.m_nFormationID, request.m_Facing);
    pOrder->m_bArmyOrder = true;
    Submit(m_nFriendArmyIndex, -1, pOrder);
    request.Reset();
}

void CPlayerOrders::IssueArmyButtonOrder(int32_t nType)
{
    // Forward, backward, left, right.
    static constexpr int32_t OFFSETS[4][2] = {
        {0, ARMY_MOVE_OFFSET}, {0, -ARMY_MOVE_OFFSET}, {ARMY_MOVE_OFFSET, 0}, {-ARMY_MOVE_OFFSET, 0}};
    if (nType < ARMY_ORDER_FORWARD || nType > ARMY_ORDER_MORALE)
        return;
    // The range check above keeps this between 0 and 6. Types 3 to 6 pick a row of the offsets, so
    // type 5 gives row 2, (10000, 0); types 7 to 9 carry no point.
    const int32_t nMove = nType - ARMY_ORDER_FORWARD;
    const CPoint2i target =
        nMove < 4 ? CPoint2i(OFFSETS[nMove][0], OFFSETS[nMove][1]) : CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    auto* pOrder = new COrder(__LINE__, __FILE__, nType, target, -1, COrientation());
    pOrder->m_bArmyOrder = true;
    Submit(m_Battle.m_nLocalArmyIndex, -1, pOrder);
}

void CPlayerOrders::IssueStanceOrders(const std::vector<int32_t>& selection, int32_t nStance)
{
    CArmy* pArmy = GetLocalArmy();
    if (!pArmy)
        return;
    for (int32_t nDivNo : selection)
    {
        CDivision* pDivision = pArmy->GetDivision(nDivNo, false);
        if (!pDivision)
            continue;
        // The division goes on with what it does, in the new stance.
        auto* pOrder = new COrder(__LINE__, __FILE__, pDivision->m_Order);
        // The copy keeps the target, facing and formation of the current order; only the type, the
        // action and the army flag are replaced.
        pOrder->m_nType = ORDER_SPECIAL;
        pOrder->m_nActionType = nStance;
        // The copied order may have been army-wide, but this record is for one division.
        pOrder->m_bArmyOrder = false;
        Submit(m_Battle.m_nLocalArmyIndex, nDivNo, pOrder);
    }
}

bool CPlayerOrders::IssueAbilityOrder(int32_t nDivNo, DWORD dwBit, CPoint2i point, CVector2f direction)
{
    CArmy* pArmy = GetLocalArmy();
    // Two bits at once, such as 0x3, are refused even though both are usable, and so is a single
    // bit outside the mask, such as 0x400.
    if (!pArmy || !pArmy->GetDivision(nDivNo, false) || !IsSingleBit(dwBit) || (dwBit & USABLE_ABILITY_BITS) == 0)
        return false;
    // Each component is limited on its own, so (250000, 5) becomes (100000, 5).
    const CVector2d wind(std::clamp(direction.x, -WIND_DIRECTION_LIMIT, WIND_DIRECTION_LIMIT),
                         std::clamp(direction.y, -WIND_DIRECTION_LIMIT, WIND_DIRECTION_LIMIT));
    Submit(m_Battle.m_nLocalArmyIndex, nDivNo, CDivision::MakeAbilityOrder(dwBit, point, wind));
    return true;
}
