/*
 * Moves vector capacity between unit lists by swapping whole vectors, so a trade with a spare room
 * needs no new allocation for it. MakeRoomForOne has to run before a unit is added, and TakeBack
 * after the last one has left.
 */
#include "battlefield/CellRoomStore.h"

#include <algorithm>
#include <utility>

namespace
{
// Set once this thread's store is gone.
thread_local constinit bool t_bStoreClosed = false;

struct SThreadStore
{
    // The flag has no destructor, so it can still be read after the store is destroyed.
    ~SThreadStore() { t_bStoreClosed = true; }
    CCellRoomStore store;
};
thread_local SThreadStore t_Store;
} // namespace

CCellRoomStore* CCellRoomStore::ForThread()
{
    return t_bStoreClosed ? nullptr : &t_Store.store;
}

void CCellRoomStore::Stock(std::size_t nRooms)
{
    nRooms = std::min(nRooms, MAX_SPARE_ROOMS);
    if (m_Small.size() + m_Large.size() >= nRooms)
        return;
    // The stacks keep room for every spare room they may hold: a room given back in the step must
    // not make them grow.
    m_Small.reserve(MAX_SPARE_ROOMS);
    m_Large.reserve(MAX_SPARE_ROOMS);
    // Asked for 160 rooms, an empty store gets 10 large and then 150 small ones.
    const std::size_t nLarge = nRooms / LARGE_SHARE;
    while (m_Large.size() < nLarge)
    {
        m_Large.emplace_back();
        m_Large.back().Reserve(FIRST_ROOM * 2);
    }
    while (m_Small.size() + m_Large.size() < nRooms)
    {
        m_Small.emplace_back();
        m_Small.back().Reserve(FIRST_ROOM);
    }
}

void CCellRoomStore::MakeRoomForOne(CBattlefieldUnitList& list)
{
    const std::size_t nRoom = list.GetRoom();
    if (static_cast<std::size_t>(list.GetCount()) < nRoom)
        return;
    if (nRoom > 0)
    {
        Enlarge(list);
        return;
    }
    TRooms& rooms = m_Small.empty() ? m_Large : m_Small;
    if (rooms.empty())
    {
        list.Reserve(FIRST_ROOM);
        return;
    }
    list.SwapRoom(rooms.back());
    rooms.pop_back();
}

void CCellRoomStore::TakeBack(CBattlefieldUnitList& list)
{
    if (list.GetRoom() == 0 || !list.IsEmpty() || GetSpareCount() >= MAX_SPARE_ROOMS)
        return;
    Keep(list);
}

void CCellRoomStore::Keep(CBattlefieldUnitList& list)
{
    TRooms& rooms = list.GetRoom() > static_cast<std::size_t>(FIRST_ROOM) ? m_Large : m_Small;
    rooms.emplace_back();
    // The new entry has no capacity, so the swap leaves the list without any.
    rooms.back().SwapRoom(list);
}

void CCellRoomStore::Enlarge(CBattlefieldUnitList& list)
{
    CBattlefieldUnitList larger;
    // Only the top room is looked at, and it must be strictly larger: a full list of 64 gains
    // nothing from a spare 64 and gets a new 128.
    const bool bSpare = !m_Large.empty() && m_Large.back().GetRoom() > list.GetRoom();
    if (bSpare)
    {
        larger.SwapRoom(m_Large.back());
        m_Large.pop_back();
    }
    else
        larger.Reserve(static_cast<int32_t>(list.GetRoom() * 2));
    for (CBattlefieldUnit* pUnit : list)
        larger.AddTail(pUnit);
    // Emptied before the swap, because Keep stores the old room as a spare and spares hold no
    // units.
    list.RemoveAll();
    list.SwapRoom(larger);
    // The smaller room, now empty, waits for the next new list.
    if (GetSpareCount() < MAX_SPARE_ROOMS)
        Keep(larger);
}
