// A list of units on the battlefield in insertion order: the cells' army lists and the queries'
// answers. A view: it never deletes its units.
#pragma once

#include "battlefield/BattlefieldUnit.h"

#include <cstddef>
#include <vector>

class CBattlefieldUnitList
{
public:
    using const_iterator = std::vector<CBattlefieldUnit*>::const_iterator;

    int32_t GetCount() const { return static_cast<int32_t>(m_units.size()); }
    bool IsEmpty() const { return m_units.empty(); }
    const_iterator begin() const { return m_units.begin(); }
    const_iterator end() const { return m_units.end(); }
    CBattlefieldUnit* GetAt(int32_t i) const { return m_units[static_cast<std::size_t>(i)]; }

    void AddTail(CBattlefieldUnit* pUnit)
    {
        // A cell's list takes a room of several units at its first unit, not one more each time.
        if (m_units.capacity() == 0)
            m_units.reserve(FIRST_ROOM);
        m_units.push_back(pUnit);
    }
    // True when the unit was not yet in the list and was added.
    bool AddUnique(CBattlefieldUnit* pUnit);
    // Removes the first occurrence; true when one was found.
    bool Remove(CBattlefieldUnit* pUnit);
    bool Contains(const CBattlefieldUnit* pUnit) const;
    void RemoveAll() { m_units.clear(); }
    // The units the list holds without asking the heap for more room.
    std::size_t GetRoom() const { return m_units.capacity(); }
    void Reserve(int32_t nCount)
    {
        if (nCount > 0)
            m_units.reserve(static_cast<std::size_t>(nCount));
    }
    // Trades rooms, units and all, with the other list.
    void SwapRoom(CBattlefieldUnitList& other) noexcept { m_units.swap(other.m_units); }

private:
    static constexpr std::size_t FIRST_ROOM = 16;

    std::vector<CBattlefieldUnit*> m_units;
};
