// How a battalion takes its orders: one queue of orders handed over, the legs of the one being
// carried out, the action that each leg becomes, and the return to the division's standing order
// or a stance once nothing is left. The reaction orders are the battalion's own short orders, held
// for a number of battalion steps, after which it goes back to the standing order.
#include "divisions/Battalion.h"

void CBattalion::SetOrder(COrder* pOrder, bool)
{
    delete pOrder;
}

int32_t CBattalion::GetMovementMode(int32_t, bool) const
{
    return 0;
}

bool CBattalion::SearchAndCharge()
{
    return false;
}

bool CBattalion::ChargeFront()
{
    return false;
}

bool CBattalion::RegroupAtPoint(const CPoint2i&)
{
    return false;
}

bool CBattalion::RejoinDivision()
{
    return false;
}

bool CBattalion::DefendPoint(const CPoint2i&)
{
    return false;
}

CPoint2i CBattalion::RefreshFarFrontEnemyCentre()
{
    return m_ptFarFrontEnemyCentre;
}

CPoint2i CBattalion::RefreshNearFrontEnemyCentre()
{
    return m_ptNearFrontEnemyCentre;
}

bool CBattalion::IsRepeatWhileFighting(const COrder&) const
{
    return false;
}

bool CBattalion::StartNextLeg(bool)
{
    return false;
}

void CBattalion::ResumeStandingOrder() {}

int32_t CBattalion::GetStanceActionType() const
{
    return 0;
}

void CBattalion::SettleIntoStance() {}

void CBattalion::GiveReactionOrder(int32_t, const CPoint2i&, const COrientation&) {}

void CBattalion::HoldReaction(int32_t, bool) {}

CRect2i CBattalion::GetConcentrationRectAround(const CPoint2i&) const
{
    return CRect2i();
}

bool CBattalion::IsFitToCharge() const
{
    return false;
}

CPoint2i CBattalion::GetEnemyConcentrationPoint()
{
    return m_ptPosition;
}
