// The owning list of orders that a division, a battalion or a unit keeps: queued orders and the way
// points of a route. Its destructor deletes the orders it still holds; a second list may share the
// pointers (AppendList), and only the owner of record deletes them.
#pragma once

#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "units/Order.h"

#include <list>

class COrderList
{
public:
    using const_iterator = std::list<COrder*>::const_iterator;

    COrderList();
    COrderList(const COrderList& other) = delete;
    COrderList& operator=(const COrderList& other) = delete;
    virtual ~COrderList();

    void PushFront(COrder* pOrder, int32_t nLine, const char* pFile);
    void PushBack(COrder* pOrder, int32_t nLine, const char* pFile);
    // Unlinks and deletes the first order; nothing when empty.
    void DeleteFirst();
    // Unlinks the first order and hands it to the caller; null when empty.
    COrder* PopFront();
    // Empties the list, deleting the orders when asked.
    void DeleteAll(bool bDelete);
    // Appends the other list's order pointers in order; they are shared, not copied.
    void AppendList(const COrderList& other);
    // Moves the other list's orders to the end of this one, which owns them from now on; the other
    // list is left empty. No list node is made.
    void TakeAll(COrderList& other);

    // (-1000, -1000) when empty.
    CPoint2i GetFirstTargetPoint() const;
    // The first compass facing (0 degrees) when empty.
    COrientation GetFirstFacing() const;
    COrder* GetFirst() const { return m_lstOrders.empty() ? nullptr : m_lstOrders.front(); }
    int32_t GetCount() const { return static_cast<int32_t>(m_lstOrders.size()); }
    bool IsEmpty() const { return m_lstOrders.empty(); }
    const_iterator begin() const { return m_lstOrders.begin(); }
    const_iterator end() const { return m_lstOrders.end(); }

private:
    std::list<COrder*> m_lstOrders;
};
