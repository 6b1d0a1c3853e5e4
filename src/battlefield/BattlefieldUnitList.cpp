/*
 * Finds units by comparing addresses from the front; erasing closes the gap, so the remaining
 * units keep their order.
 */
#include "battlefield/BattlefieldUnitList.h"

#include <algorithm>

bool CBattlefieldUnitList::AddUnique(CBattlefieldUnit* pUnit)
{
    if (Contains(pUnit))
        return false;
    AddTail(pUnit);
    return true;
}

bool CBattlefieldUnitList::Remove(CBattlefieldUnit* pUnit)
{
    const auto it = std::find(m_units.begin(), m_units.end(), pUnit);
    if (it == m_units.end())
        return false;
    // A repeat put in by AddTail stays until another call.
    m_units.erase(it);
    return true;
}

bool CBattlefieldUnitList::Contains(const CBattlefieldUnit* pUnit) const
{
    return std::find(m_units.begin(), m_units.end(), pUnit) != m_units.end();
}
