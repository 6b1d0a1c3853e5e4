#include "units/UnitList.h"

#include <algorithm>

CUnitList::CUnitList() = default;

CUnitList::~CUnitList() = default;

void CUnitList::Append(const CUnitList& other)
{
    if (&other == this)
        return;
    m_lstUnits.insert(m_lstUnits.end(), other.m_lstUnits.begin(), other.m_lstUnits.end());
}

bool CUnitList::Remove(const CUnit* pUnit)
{
    auto it = std::find(m_lstUnits.begin(), m_lstUnits.end(), pUnit);
    if (it == m_lstUnits.end())
        return false;
    m_lstUnits.erase(it);
    return true;
}

bool CUnitList::Contains(const CUnit* pUnit) const
{
    return std::find(m_lstUnits.begin(), m_lstUnits.end(), pUnit) != m_lstUnits.end();
}
