/*
 * Keeps rows of visibility bits in a table of 2048 slots, each stamped with the generation in
 * which it was written. Refresh must run before the first Store, because it sizes the arrays;
 * raising the generation makes the old rows stale without clearing them.
 */
#include "battlefield/NodeSightCache.h"

#include <algorithm>

void CNodeSightCache::Refresh(uint32_t nMapChanges, uint32_t nGraphChanges, int32_t nFreeZones, size_t nVertices)
{
    if (m_nGeneration != 0 && nMapChanges == m_nMapChanges && nGraphChanges == m_nGraphChanges &&
        nFreeZones == m_nFreeZones && nVertices == m_nVertices)
        return;
    m_nMapChanges = nMapChanges;
    m_nGraphChanges = nGraphChanges;
    m_nFreeZones = nFreeZones;
    m_nVertices = nVertices;
    // Rounds up to whole words: 64 vertices take 1 word, 65 take 2.
    m_nWords = (nVertices + 63) / 64;
    m_cells.resize(SLOTS);
    m_rows.resize(SLOTS * m_nWords);
    // Generation 0 is never current: a slot still at 0 holds nothing.
    if (++m_nGeneration == 0)
    {
        std::fill(m_generation.begin(), m_generation.end(), 0U);
        m_nGeneration = 1;
    }
    m_generation.resize(SLOTS, 0U);
}

size_t CNodeSightCache::SlotOf(const CPoint2i& cell)
{
    const uint32_t h = static_cast<uint32_t>(cell.x) * 73856093U ^ static_cast<uint32_t>(cell.y) * 19349663U;
    // The mask works because SLOTS is a power of two. Cells that share a slot evict each other,
    // which ends the use of a row pointer obtained earlier.
    return (h ^ (h >> 11)) & (SLOTS - 1);
}

const uint64_t* CNodeSightCache::Find(const CPoint2i& cell) const
{
    if (m_nGeneration == 0)
        return nullptr;
    const size_t nSlot = SlotOf(cell);
    if (m_generation[nSlot] != m_nGeneration || m_cells[nSlot] != cell)
        return nullptr;
    return m_rows.data() + nSlot * m_nWords;
}

uint64_t* CNodeSightCache::Store(const CPoint2i& cell)
{
    const size_t nSlot = SlotOf(cell);
    m_generation[nSlot] = m_nGeneration;
    m_cells[nSlot] = cell;
    uint64_t* pRow = m_rows.data() + nSlot * m_nWords;
    std::fill(pRow, pRow + m_nWords, uint64_t{0});
    return pRow;
}
