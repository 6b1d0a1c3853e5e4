// The rooms of the cells' unit lists, lent and taken back as the units move. The armies walk into
// cells they never stood in all battle long, and each cell's army list would take a room of its
// own at its first unit and keep it for good. Instead a list that empties gives its room to the
// thread's store, and a list that gets its first unit takes a spare one from there: the field
// holds about as many rooms as it has lists in use at once, and a battle in its stride asks the
// heap for none. A list that outgrows its room trades it for a larger spare one when there is
// one. The units of a list keep their order through every trade.
#pragma once

#include "battlefield/BattlefieldUnitList.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CCellRoomStore
{
public:
    // The room a list takes when the store has none to lend.
    static constexpr int32_t FIRST_ROOM = 32;
    // A store keeps at most this many spare rooms; the rest go back to the heap.
    static constexpr std::size_t MAX_SPARE_ROOMS = 4096;

    // This thread's store; null once the thread has given its store back, so that lists emptied
    // by later destructors keep their room.
    static CCellRoomStore* ForThread();

    // Makes spare rooms until the store holds those of this many lists (at most MAX_SPARE_ROOMS),
    // one in LARGE_SHARE of them twice the first room: a battle stocks its thread's store as its
    // units take the field, so that the rooms the lists need as the armies crowd and mingle are
    // there, and the step asks the heap for none.
    void Stock(std::size_t nRooms);
    static constexpr std::size_t LARGE_SHARE = 16;

    // Gives the list room for one more unit: a spare room if it has none, a larger one if it is full.
    void MakeRoomForOne(CBattlefieldUnitList& list);
    // Takes the room of a list that holds no unit.
    void TakeBack(CBattlefieldUnitList& list);
    std::size_t GetSpareCount() const { return m_Small.size() + m_Large.size(); }

private:
    using TRooms = std::vector<CBattlefieldUnitList>;

    // Moves the list's room onto the stack for its size (the list is empty).
    void Keep(CBattlefieldUnitList& list);
    // Moves the list's units into a larger room: the top larger spare room when it fits, else a new one.
    void Enlarge(CBattlefieldUnitList& list);

    // Rooms of FIRST_ROOM or fewer, and larger ones, each used last in first out.
    TRooms m_Small;
    TRooms m_Large;
};
