#include "divisions/BattAction.h"

#include "divisions/Formation.h"
#include "foundation/Log.h"
#include "units/Order.h"

void CBattAction::SetFrom(const CAction& action, CFormation* pFormation)
{
    SetEqualTo(action);
    m_pFormation = pFormation;
}

bool CBattAction::ToOrder(int32_t nLine, const char* pFile, COrder& order) const
{
    // Every caller sets the formation with the action; an order without one would carry a formation
    // id nobody holds.
    if (!m_pFormation)
    {
        LOG_Message(100, "CBattAction::ToOrder: the action has no formation\n");
        return false;
    }
    order.Set(nLine, pFile, m_nType, m_ptTarget, m_pFormation->m_nID, m_Facing, ORDER_NONE, -1, -1);
    return true;
}
