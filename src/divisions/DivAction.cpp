/*
 * Turns a division's current action into an order, with the formation passed on by its id and not
 * by pointer.
 */
#include "divisions/DivAction.h"

#include "divisions/DivFormation.h"
#include "foundation/SysHooks.h"
#include "units/Order.h"

void CDivAction::ToOrder(int32_t nLine, const char* pFile, COrder* pOrder) const
{
    if (!pOrder || !m_pFormation)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return;
    }
    pOrder->Set(nLine, pFile, m_nType, m_ptTarget, m_pFormation->m_nID, m_Facing, ORDER_NONE, -1, -1);
}
