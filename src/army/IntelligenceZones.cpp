#include "army/IntelligenceZones.h"

#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "units/UnitList.h"

#include <algorithm>

void CIntelligenceZones::RemoveAll()
{
    m_zones.clear();
    m_bounds = CRect2i();
    m_bucketStart.clear();
    m_bucketZones.clear();
}

template <class TOwner> void CIntelligenceZones::AddZones(TOwner& owner)
{
    for (int32_t k = 0; k < TOwner::PERIMETER_COUNT; ++k)
        for (int32_t p = 0; p < TOwner::PERIMETER_PARTS; ++p)
        {
            const CRect2i& rc = owner.m_aPerimeters[k][p];
            if (IsEmpty(rc))
                continue;
            m_bounds = IsEmpty(m_bounds)
                           ? rc
                           : CRect2i(std::min(m_bounds.left, rc.left), std::min(m_bounds.top, rc.top),
                                     std::max(m_bounds.right, rc.right), std::max(m_bounds.bottom, rc.bottom));
            m_zones.push_back(SZone{SBox::Of(rc), &owner.m_aFriendlyUnits[k][p], &owner.m_aHostileUnits[k][p]});
        }
}

void CIntelligenceZones::AddDivision(CDivision& division)
{
    if (division.m_bEliminated)
        return;
    AddZones(division);
    for (CBattalion* pBattalion : division.m_BattList)
        if (!pBattalion->m_bEliminated)
            AddZones(*pBattalion);
}

uint32_t CIntelligenceZones::ShiftFor(uint32_t nExtent)
{
    uint32_t nShift = 0;
    while (nShift < 31 && ((nExtent - 1) >> nShift) >= MAX_GRID_SIDE)
        ++nShift;
    return nShift;
}

void CIntelligenceZones::Index()
{
    m_bucketStart.clear();
    m_bucketZones.clear();
    if (m_zones.empty())
        return;
    const SBox bounds = SBox::Of(m_bounds);
    m_nShiftX = ShiftFor(bounds.nWidth);
    m_nShiftY = ShiftFor(bounds.nHeight);
    m_nColumns = ((bounds.nWidth - 1) >> m_nShiftX) + 1;
    const uint32_t nRows = ((bounds.nHeight - 1) >> m_nShiftY) + 1;
    // Counted first, then filled: each bucket's zones in one run of a single array.
    m_bucketStart.assign(static_cast<size_t>(m_nColumns) * nRows + 1, 0);
    const auto forEachBucket = [&](const SBox& box, auto visit)
    {
        const uint32_t x0 = (box.nLeft - bounds.nLeft) >> m_nShiftX;
        const uint32_t x1 = (box.nLeft + box.nWidth - 1 - bounds.nLeft) >> m_nShiftX;
        const uint32_t y0 = (box.nTop - bounds.nTop) >> m_nShiftY;
        const uint32_t y1 = (box.nTop + box.nHeight - 1 - bounds.nTop) >> m_nShiftY;
        for (uint32_t y = y0; y <= y1; ++y)
            for (uint32_t x = x0; x <= x1; ++x)
                visit(static_cast<size_t>(y) * m_nColumns + x);
    };
    for (const SZone& zone : m_zones)
        forEachBucket(zone.box, [&](size_t b) { ++m_bucketStart[b + 1]; });
    for (size_t b = 1; b < m_bucketStart.size(); ++b)
        m_bucketStart[b] += m_bucketStart[b - 1];
    m_bucketZones.resize(m_bucketStart.back());
    // Each bucket's start moves on as its zones go in, and ends on the start of the next bucket.
    for (uint32_t z = 0; z < m_zones.size(); ++z)
        forEachBucket(m_zones[z].box, [&](size_t b) { m_bucketZones[m_bucketStart[b]++] = z; });
    // Filling moved every start onto the next bucket's: shift them back.
    for (size_t b = m_bucketStart.size() - 1; b > 0; --b)
        m_bucketStart[b] = m_bucketStart[b - 1];
    m_bucketStart[0] = 0;
}

void CIntelligenceZones::SortUnitIntoZones(CUnit* pUnit, const CPoint2i& centre, bool bAllied) const
{
    const size_t b = BucketAt(centre);
    for (uint32_t i = m_bucketStart[b], nEnd = m_bucketStart[b + 1]; i < nEnd; ++i)
    {
        const SZone& zone = m_zones[m_bucketZones[i]];
        if (zone.box.Holds(centre))
            (bAllied ? zone.pFriendly : zone.pHostile)->AddTail(pUnit);
    }
}
