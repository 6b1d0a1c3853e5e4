#include "army/IntelligenceZones.h"

#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "units/UnitList.h"

#include <algorithm>

void CIntelligenceZones::RemoveAll()
{
    m_zones.clear();
    m_groups.clear();
    m_divisions.clear();
}

template <class TOwner> void CIntelligenceZones::AddGroup(TOwner& owner)
{
    SGroup group;
    group.nFirstZone = m_zones.size();
    CRect2i bounds;
    bool bAny = false;
    for (int32_t k = 0; k < TOwner::PERIMETER_COUNT; ++k)
        for (int32_t p = 0; p < TOwner::PERIMETER_PARTS; ++p)
        {
            const CRect2i& rc = owner.m_aPerimeters[k][p];
            if (IsEmpty(rc))
                continue;
            bounds = bAny ? CRect2i(std::min(bounds.left, rc.left), std::min(bounds.top, rc.top),
                                    std::max(bounds.right, rc.right), std::max(bounds.bottom, rc.bottom))
                          : rc;
            bAny = true;
            m_zones.push_back(SZone{SBox::Of(rc.left, rc.top, rc.right, rc.bottom), &owner.m_aFriendlyUnits[k][p],
                                    &owner.m_aHostileUnits[k][p]});
        }
    group.bounds = SBox::Of(bounds.left, bounds.top, bounds.right, bounds.bottom);
    group.nEndZone = m_zones.size();
    if (bAny)
        m_groups.push_back(group);
}

size_t CIntelligenceZones::AddDivision(CDivision& division)
{
    SDivisionGroups groups;
    groups.nFirstGroup = m_groups.size();
    if (!division.m_bEliminated)
    {
        AddGroup(division);
        for (CBattalion* pBattalion : division.m_BattList)
            if (!pBattalion->m_bEliminated)
                AddGroup(*pBattalion);
    }
    groups.nEndGroup = m_groups.size();
    m_divisions.push_back(groups);
    return m_divisions.size() - 1;
}

void CIntelligenceZones::SortUnitIntoZones(size_t nDivision, CUnit* pUnit, const CPoint2i& centre, bool bAllied) const
{
    const SDivisionGroups& groups = m_divisions[nDivision];
    for (size_t g = groups.nFirstGroup; g < groups.nEndGroup; ++g)
    {
        const SGroup& group = m_groups[g];
        if (!group.bounds.Holds(centre))
            continue;
        for (size_t z = group.nFirstZone; z < group.nEndZone; ++z)
            if (m_zones[z].box.Holds(centre))
                (bAllied ? m_zones[z].pFriendly : m_zones[z].pHostile)->AddTail(pUnit);
    }
}
