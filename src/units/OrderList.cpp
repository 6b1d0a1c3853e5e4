#include "units/OrderList.h"

#include <utility>

namespace
{
using TSlots = std::vector<COrder*>;
constexpr size_t FIRST_ROOM = 8;

// Set once this thread's spare rooms are gone, so that a list that goes later keeps its room.
thread_local constinit bool t_bSpareRoomsClosed = false;

// The rooms of lists that went, handed to the next new lists of this thread: the units build
// lists of way orders every step, and each would otherwise grow its room anew.
struct SSpareRooms
{
    static constexpr size_t MAX_ROOMS = 64;
    ~SSpareRooms() { t_bSpareRoomsClosed = true; }
    std::vector<TSlots> rooms;
};
thread_local SSpareRooms t_SpareRooms;

// A list without room takes a spare one before its first order.
void TakeSpareRoom(TSlots& slots)
{
    if (slots.capacity() > 0)
        return;
    // Without a spare room the list takes one of several orders at once: a unit's way orders
    // would otherwise grow it one allocation at a time.
    if (t_bSpareRoomsClosed || t_SpareRooms.rooms.empty())
    {
        slots.reserve(FIRST_ROOM);
        return;
    }
    slots.swap(t_SpareRooms.rooms.back());
    t_SpareRooms.rooms.pop_back();
}

void GiveRoomBack(TSlots& slots)
{
    if (slots.capacity() == 0 || t_bSpareRoomsClosed || t_SpareRooms.rooms.size() >= SSpareRooms::MAX_ROOMS)
        return;
    if (t_SpareRooms.rooms.capacity() == 0)
        t_SpareRooms.rooms.reserve(SSpareRooms::MAX_ROOMS);
    slots.clear();
    t_SpareRooms.rooms.push_back(std::move(slots));
}
} // namespace

COrderList::COrderList() = default;

COrderList::~COrderList()
{
    DeleteAll(true);
    GiveRoomBack(m_lstOrders);
}

void COrderList::MoveOnlyToVector()
{
    TakeSpareRoom(m_lstOrders);
    m_lstOrders.push_back(m_pOnly);
    m_pOnly = nullptr;
}

void COrderList::PushFront(COrder* pOrder, int32_t /*nLine*/, const char* /*pFile*/)
{
    if (pOrder && IsEmpty())
    {
        m_pOnly = pOrder;
        return;
    }
    if (m_pOnly)
        MoveOnlyToVector();
    // A slot freed by a pop in front takes it without moving the rest.
    if (m_nFirst > 0)
        m_lstOrders[--m_nFirst] = pOrder;
    else
    {
        TakeSpareRoom(m_lstOrders);
        m_lstOrders.insert(m_lstOrders.begin(), pOrder);
    }
}

void COrderList::PushBack(COrder* pOrder, int32_t /*nLine*/, const char* /*pFile*/)
{
    if (pOrder && IsEmpty())
    {
        m_pOnly = pOrder;
        return;
    }
    if (m_pOnly)
        MoveOnlyToVector();
    TakeSpareRoom(m_lstOrders);
    m_lstOrders.push_back(pOrder);
}

COrder* COrderList::UnlinkFirst()
{
    if (COrder* pOnly = m_pOnly)
    {
        m_pOnly = nullptr;
        return pOnly;
    }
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
    m_pOnly = nullptr;
    m_lstOrders.clear();
    m_nFirst = 0;
}

void COrderList::AppendList(const COrderList& other)
{
    if (&other == this || other.IsEmpty())
        return;
    if (IsEmpty() && other.m_pOnly)
    {
        m_pOnly = other.m_pOnly;
        return;
    }
    if (m_pOnly)
        MoveOnlyToVector();
    TakeSpareRoom(m_lstOrders);
    m_lstOrders.insert(m_lstOrders.end(), other.begin(), other.end());
}

void COrderList::TakeAll(COrderList& other)
{
    if (&other == this || other.IsEmpty())
        return;
    // A lone order changes hands without either list's room.
    if (IsEmpty() && other.m_pOnly)
    {
        m_pOnly = other.m_pOnly;
        other.m_pOnly = nullptr;
        return;
    }
    // An empty list takes the other's room whole, orders and all.
    if (IsEmpty() && other.m_nFirst == 0)
    {
        m_lstOrders.swap(other.m_lstOrders);
        m_nFirst = 0;
        other.m_lstOrders.clear();
        return;
    }
    if (m_pOnly)
        MoveOnlyToVector();
    TakeSpareRoom(m_lstOrders);
    m_lstOrders.insert(m_lstOrders.end(), other.begin(), other.end());
    other.DeleteAll(false);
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
