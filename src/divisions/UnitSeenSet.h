// The units met so far in a merge of unit lists, for merges that keep each unit once: the parts of
// a battalion's perimeter overlap, and a unit standing where two parts meet is in both lists. A
// search of the merged list for every unit grows with the square of its length; the set answers at
// once. Its slots are the thread's own and are kept from merge to merge, and a battle gives them
// room for all its units when its armies take the field, so that a merge in the middle of a battle
// does not allocate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CUnit;
class CUnitList;

class CUnitSeenSet
{
public:
    // The thread's set, shared by the merges and the battalions' counts of their far front (neither
    // runs inside the other).
    static CUnitSeenSet& ForThread()
    {
        static thread_local CUnitSeenSet t_seen;
        return t_seen;
    }

    // Empties the set, with room for this many units.
    void Reset(size_t nUnits);
    // Makes room at once for a set of this many units, without emptying it.
    void Reserve(size_t nUnits);
    // True when the unit was not in the set yet (it is now).
    bool Insert(const CUnit* pUnit);

private:
    std::vector<const CUnit*> m_aSlots;
    size_t m_nUsedSlots = 0;
    uint32_t m_nShift = 64;
    bool m_bHasNull = false;
};

// Gives the thread's set room for the merges of a battle of this many units: the lists merged hold
// its hostile units, a unit where two parts meet twice.
void BATT_StockUnitSeenSet(size_t nBattleUnits);

// Appends to out the units of the lists, in their order, that out does not hold yet, as
// CUnitList::AppendUnique would list by list.
void BATT_AppendUniqueUnits(CUnitList& out, const CUnitList* pLists, size_t nLists);
