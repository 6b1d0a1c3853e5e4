// The owning list of orders that a division, a battalion or a unit keeps: queued orders and the way
// points of a route. Its destructor deletes the orders it still holds; a second list may share the
// pointers (AppendList), and only the owner of record deletes them. Most lists hold one order at a
// time (a unit's straight route, a division's next leg), which lies in the list itself; two or more
// lie in a vector read from a first index, so that the routes' way points, queued and popped every
// step, reuse its room instead of making a node each.
#pragma once

#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "units/Order.h"

#include <cstddef>
#include <vector>

class COrderList
{
public:
    using const_iterator = COrder* const*;

    COrderList();
    COrderList(const COrderList& other) = delete;
    COrderList& operator=(const COrderList& other) = delete;
    ~COrderList();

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
    // list is left empty, its room kept.
    void TakeAll(COrderList& other);
    // Makes room for this many orders at once (a unit's list gets it when its battalion is made,
    // so that its first route in battle takes no room from the heap).
    void Reserve(size_t nCount) { m_lstOrders.reserve(nCount); }

    // (-1000, -1000) when empty.
    CPoint2i GetFirstTargetPoint() const;
    // The first compass facing (0 degrees) when empty.
    COrientation GetFirstFacing() const;
    COrder* GetFirst() const
    {
        if (m_pOnly)
            return m_pOnly;
        return m_nFirst < m_lstOrders.size() ? m_lstOrders[m_nFirst] : nullptr;
    }
    int32_t GetCount() const { return m_pOnly ? 1 : static_cast<int32_t>(m_lstOrders.size() - m_nFirst); }
    bool IsEmpty() const { return !m_pOnly && m_nFirst == m_lstOrders.size(); }
    const_iterator begin() const { return m_pOnly ? &m_pOnly : m_lstOrders.data() + m_nFirst; }
    const_iterator end() const { return m_pOnly ? &m_pOnly + 1 : m_lstOrders.data() + m_lstOrders.size(); }

private:
    // Unlinks the first order of a list that is not empty; the vector is emptied (its room kept)
    // when none is left in it.
    COrder* UnlinkFirst();
    // Moves the order held in the list itself into the vector, ahead of the ones that follow.
    void MoveOnlyToVector();

    // An order pushed into an empty list lies here, and the vector part is then empty; otherwise
    // this is null and the orders are m_lstOrders[m_nFirst..], the slots before m_nFirst free.
    COrder* m_pOnly = nullptr;
    std::vector<COrder*> m_lstOrders;
    size_t m_nFirst = 0;
};
