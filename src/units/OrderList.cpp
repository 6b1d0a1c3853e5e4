#include "units/OrderList.h"

COrderList::COrderList() = default;

COrderList::~COrderList()
{
    DeleteAll(true);
}

void COrderList::PushFront(COrder* pOrder, int32_t /*nLine*/, const char* /*pFile*/)
{
    m_lstOrders.push_front(pOrder);
}

void COrderList::PushBack(COrder* pOrder, int32_t /*nLine*/, const char* /*pFile*/)
{
    m_lstOrders.push_back(pOrder);
}

void COrderList::DeleteFirst()
{
    if (m_lstOrders.empty())
        return;
    COrder* pOrder = m_lstOrders.front();
    m_lstOrders.pop_front();
    delete pOrder;
}

COrder* COrderList::PopFront()
{
    if (m_lstOrders.empty())
        return nullptr;
    COrder* pOrder = m_lstOrders.front();
    m_lstOrders.pop_front();
    return pOrder;
}

void COrderList::DeleteAll(bool bDelete)
{
    if (bDelete)
        for (COrder* pOrder : m_lstOrders)
            delete pOrder;
    m_lstOrders.clear();
}

void COrderList::AppendList(const COrderList& other)
{
    if (&other == this)
        return;
    m_lstOrders.insert(m_lstOrders.end(), other.m_lstOrders.begin(), other.m_lstOrders.end());
}

void COrderList::TakeAll(COrderList& other)
{
    if (&other != this)
        m_lstOrders.splice(m_lstOrders.end(), other.m_lstOrders);
}

CPoint2i COrderList::GetFirstTargetPoint() const
{
    if (m_lstOrders.empty())
        return CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    return m_lstOrders.front()->GetTargetPoint();
}

COrientation COrderList::GetFirstFacing() const
{
    if (m_lstOrders.empty())
        return g_aCompassFacings[0];
    return m_lstOrders.front()->m_Facing;
}
