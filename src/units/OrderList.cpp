#include "units/OrderList.h"

COrderList::COrderList() = default;

COrderList::~COrderList()
{
    DeleteAll(true);
}

void COrderList::PushFront(COrder* pOrder, int32_t /*nLine*/, const char* /*pFile*/)
{
    // A slot freed by a pop in front takes it without moving the rest.
    if (m_nFirst > 0)
        m_lstOrders[--m_nFirst] = pOrder;
    else
        m_lstOrders.insert(m_lstOrders.begin(), pOrder);
}

void COrderList::PushBack(COrder* pOrder, int32_t /*nLine*/, const char* /*pFile*/)
{
    m_lstOrders.push_back(pOrder);
}

COrder* COrderList::UnlinkFirst()
{
    COrder* pOrder = m_lstOrders[m_nFirst++];
    if (m_nFirst == m_lstOrders.size())
    {
        m_lstOrders.clear();
        m_nFirst = 0;
    }
    return pOrder;
}

void COrderList::DeleteFirst()
{
    if (IsEmpty())
        return;
    delete UnlinkFirst();
}

COrder* COrderList::PopFront()
{
    if (IsEmpty())
        return nullptr;
    return UnlinkFirst();
}

void COrderList::DeleteAll(bool bDelete)
{
    if (bDelete)
        for (const_iterator it = begin(); it != end(); ++it)
            delete *it;
    m_lstOrders.clear();
    m_nFirst = 0;
}

void COrderList::AppendList(const COrderList& other)
{
    if (&other == this)
        return;
    m_lstOrders.insert(m_lstOrders.end(), other.begin(), other.end());
}

void COrderList::TakeAll(COrderList& other)
{
    if (&other == this)
        return;
    m_lstOrders.insert(m_lstOrders.end(), other.begin(), other.end());
    other.m_lstOrders.clear();
    other.m_nFirst = 0;
}

CPoint2i COrderList::GetFirstTargetPoint() const
{
    if (IsEmpty())
        return CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    return GetFirst()->GetTargetPoint();
}

COrientation COrderList::GetFirstFacing() const
{
    if (IsEmpty())
        return g_aCompassFacings[0];
    return GetFirst()->m_Facing;
}
