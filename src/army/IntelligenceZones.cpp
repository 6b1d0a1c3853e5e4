#include "army/IntelligenceZones.h"

#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "units/UnitList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    // A centre is inside the bounds when its offsets from their left and top edge, taken unsigned,
    // are below their width and height: two tests instead of four.
    // The centre is the halved sum of two edges, rounded down, and a halved sum lies in [a, a + n)
    // exactly when the sum lies in [2a, 2a + 2n): the sums are tested (the field's coordinates are
    // far from the int's limits).
    const SBox sums{2 * static_cast<uint32_t>(m_bounds.left), 2 * static_cast<uint32_t>(m_bounds.top),
                    2 * (static_cast<uint32_t>(m_bounds.right) - static_cast<uint32_t>(m_bounds.left)),
                    2 * (static_cast<uint32_t>(m_bounds.bottom) - static_cast<uint32_t>(m_bounds.top))};
    size_t nNear = 0;
    int32_t i = GatherFourAtATime(pRects, nUnits, sums, pNear, &nNear);
    for (; i < nUnits; ++i)
        if (HoldsCentre(sums, pRects[i]))
            pNear[nNear++] = i;
    return {pNear, nNear};
}

#if defined(__SSE2__)
int32_t CIntelligenceZones::GatherFourAtATime(const CRect2i* pRects, int32_t nUnits, const SBox& sums, int32_t* pNear,
                                              size_t* pnNear)
{
    // Four rectangles a round, without a branch for each: most units are far from the zones, and
    // the walk runs over the whole field once for each army every step. The lanes hold the sums
    // down and across of two rectangles; the unsigned comparison is the signed one of the values
    // with their top bit flipped.
    static_assert(sizeof(CRect2i) == 16 && offsetof(CRect2i, bottom) == 0 && offsetof(CRect2i, top) == 4 &&
                  offsetof(CRect2i, right) == 8 && offsetof(CRect2i, left) == 12);
    const __m128i flip = _mm_set1_epi32(INT32_MIN);
    const __m128i from = _mm_setr_epi32(static_cast<int32_t>(sums.nTop), static_cast<int32_t>(sums.nLeft),
                                        static_cast<int32_t>(sums.nTop), static_cast<int32_t>(sums.nLeft));
    const __m128i below =
        _mm_xor_si128(_mm_setr_epi32(static_cast<int32_t>(sums.nHeight), static_cast<int32_t>(sums.nWidth),
                                     static_cast<int32_t>(sums.nHeight), static_cast<int32_t>(sums.nWidth)),
                      flip);
    // Bits 0 and 1 of the mask of a pair: the first rectangle's sums down and across inside;
    // bits 2 and 3, the second's.
    const auto pairMask = [&](const CRect2i* pPair)
    {
        const __m128 a = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pPair)));
        const __m128 b = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pPair + 1)));
        const __m128i bottomsAndRights = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
        const __m128i topsAndLefts = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
        const __m128i offsets = _mm_sub_epi32(_mm_add_epi32(bottomsAndRights, topsAndLefts), from);
        return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(_mm_xor_si128(offsets, flip), below)));
    };
    size_t nNear = *pnNear;
    int32_t i = 0;
    for (; i + 4 <= nUnits; i += 4)
    {
        const int nMask = pairMask(pRects + i) | (pairMask(pRects + i + 2) << 4);
        // Bit 2k: rectangle k holds its centre in both directions.
        int nInside = nMask & (nMask >> 1) & 0x55;
        for (; nInside != 0; nInside &= nInside - 1)
            pNear[nNear++] = i + __builtin_ctz(static_cast<unsigned>(nInside)) / 2;
    }
    *pnNear = nNear;
    return i;
}
#else
int32_t CIntelligenceZones::GatherFourAtATime(const CRect2i*, int32_t, const SBox&, int32_t*, size_t*)
{
    return 0;
}
#endif
