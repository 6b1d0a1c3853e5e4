#include "army/IntelligenceZones.h"

#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "units/UnitList.h"

#include <algorithm>

void CIntelligenceZones::RemoveAll()
{
    m_zones.clear();
    m_bounds = CRect2i();
    m_nWords = 0;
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

void CIntelligenceZones::MarkZone(std::vector<uint64_t>& sets, uint32_t nZone, uint32_t nFrom, uint32_t nExtent,
                                  uint32_t nShift) const
{
    const size_t nFirst = nFrom >> nShift;
    const size_t nAfterLast = ((nFrom + nExtent - 1) >> nShift) + 1;
    const size_t nWord = nZone >> 6;
    const uint64_t nBit = uint64_t{1} << (nZone & 63);
    sets[nFirst * m_nWords + nWord] ^= nBit;
    sets[nAfterLast * m_nWords + nWord] ^= nBit;
}

void CIntelligenceZones::AccumulateSets(std::vector<uint64_t>& sets, size_t nCount) const
{
    for (size_t i = m_nWords; i < nCount * m_nWords; ++i)
        sets[i] ^= sets[i - m_nWords];
}

void CIntelligenceZones::Index()
{
    if (m_zones.empty())
        return;
    const SBox bounds = SBox::Of(m_bounds);
    m_nShiftX = ShiftFor(bounds.nWidth);
    m_nShiftY = ShiftFor(bounds.nHeight);
    m_nWords = (m_zones.size() + 63) / 64;
    const size_t nColumns = ((bounds.nWidth - 1) >> m_nShiftX) + 1;
    const size_t nRows = ((bounds.nHeight - 1) >> m_nShiftY) + 1;
    // One set more than the columns (and rows): the flip after a zone that reaches the last one.
    m_columnZones.assign((nColumns + 1) * m_nWords, 0);
    m_rowZones.assign((nRows + 1) * m_nWords, 0);
    for (uint32_t z = 0; z < m_zones.size(); ++z)
    {
        const SBox& box = m_zones[z].box;
        MarkZone(m_columnZones, z, box.nLeft - bounds.nLeft, box.nWidth, m_nShiftX);
        MarkZone(m_rowZones, z, box.nTop - bounds.nTop, box.nHeight, m_nShiftY);
    }
    AccumulateSets(m_columnZones, nColumns);
    AccumulateSets(m_rowZones, nRows);
}

std::span<const int32_t> CIntelligenceZones::GatherNearUnits(const CRect2i* pRects, int32_t nUnits)
{
    if (IsEmpty(m_bounds) || nUnits <= 0)
        return {};
    // Room for the whole field, made once: the walk below writes without asking for more.
    if (m_nearUnits.size() < static_cast<size_t>(nUnits))
        m_nearUnits.resize(static_cast<size_t>(nUnits));
    int32_t* const pNear = m_nearUnits.data();
    size_t nNear = 0;
    // A centre is inside the bounds when its offsets from their left and top edge, taken unsigned,
    // are below their width and height: two tests instead of four.
    // The centre is the halved sum of two edges, rounded down, and a halved sum lies in [a, a + n)
    // exactly when the sum lies in [2a, 2a + 2n): the sums are tested (the field's coordinates are
    // far from the int's limits).
    const uint32_t nLeft2 = 2 * static_cast<uint32_t>(m_bounds.left);
    const uint32_t nTop2 = 2 * static_cast<uint32_t>(m_bounds.top);
    const uint32_t nWidth2 = 2 * (static_cast<uint32_t>(m_bounds.right) - static_cast<uint32_t>(m_bounds.left));
    const uint32_t nHeight2 = 2 * (static_cast<uint32_t>(m_bounds.bottom) - static_cast<uint32_t>(m_bounds.top));
    for (int32_t i = 0; i < nUnits; ++i)
    {
        const CRect2i& rcUnit = pRects[i];
        // Across first, on its own: it turns away most of the units, which are then spared the
        // reading of their top and bottom edges (testing down first costs more).
        const uint32_t nSumX = static_cast<uint32_t>(rcUnit.left) + static_cast<uint32_t>(rcUnit.right);
        if (nSumX - nLeft2 >= nWidth2)
            continue;
        const uint32_t nSumY = static_cast<uint32_t>(rcUnit.top) + static_cast<uint32_t>(rcUnit.bottom);
        if (nSumY - nTop2 >= nHeight2)
            continue;
        pNear[nNear++] = i;
    }
    return {pNear, nNear};
}
