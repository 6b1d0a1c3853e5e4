/*
 * Resets an order request by assigning a freshly built one over it and carrying the order type
 * across, and stores a facing's angle together with the mark that tells whether it was dragged.
 */
#include "battle/OrderRequests.h"

void CDivOrderRequest::Reset()
{
    const int32_t nType = m_nOrderType;
    *this = CDivOrderRequest();
    // The facing's assignment keeps the stored word: the dragged mark goes here.
    m_Facing.SetStored(0, 0.0f);
    m_nOrderType = nType;
}

void CDivOrderRequest::SetFacing(const COrientation& facing, bool bDragged)
{
    m_Facing.SetAngle(facing.GetAngle());
    const int32_t nWord = m_Facing.GetReserved();
    // Only the dragged bit changes; the other bits of the stored word stay.
    m_Facing.SetStored(bDragged ? (nWord | FACING_DRAGGED_BIT) : (nWord & ~FACING_DRAGGED_BIT), m_Facing.GetAngle());
}

void CArmyOrderRequest::Reset()
{
    const int32_t nType = m_nOrderType;
    *this = CArmyOrderRequest();
    m_nOrderType = nType;
}

void CFriendArmyOrderRequest::Reset()
{
    const int32_t nType = m_nOrderType;
    *this = CFriendArmyOrderRequest();
    m_nOrderType = nType;
}
