// Which vertices of the route graph a cell sees, kept for the cells asked lately: the last resort
// of a unit route tests the line from its start and from its goal to every vertex, and the units
// of a battalion ask from and to the same few cells again and again. A cell's answer is a row of
// bits, one per vertex in ascending id. Every row is forgotten when the path map, the graph or
// its free zones change.
#pragma once

#include "foundation/Point2i.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CNodeSightCache
{
public:
    // Forgets every row when the stamps differ from the last ones given; rows of nVertices bits.
    void Refresh(uint32_t nMapChanges, uint32_t nGraphChanges, int32_t nFreeZones, size_t nVertices);
    // The cell's row, or null when it is not kept.
    const uint64_t* Find(const CPoint2i& cell) const;
    // A zeroed row for the cell, in place of whatever row had its slot.
    uint64_t* Store(const CPoint2i& cell);
    size_t GetWordCount() const { return m_nWords; }

    static bool IsSet(const uint64_t* pRow, size_t nBit) { return (pRow[nBit / 64] >> (nBit % 64)) & 1U; }
    static void Set(uint64_t* pRow, size_t nBit) { pRow[nBit / 64] |= uint64_t{1} << (nBit % 64); }

private:
    static constexpr size_t SLOTS = 2048;
    static size_t SlotOf(const CPoint2i& cell);

    std::vector<CPoint2i> m_cells;      // by slot
    std::vector<uint32_t> m_generation; // by slot: the row holds while it is m_nGeneration
    std::vector<uint64_t> m_rows;       // by slot, m_nWords each
    size_t m_nWords = 0;
    uint32_t m_nGeneration = 0;
    uint32_t m_nMapChanges = 0;
    uint32_t m_nGraphChanges = 0;
    int32_t m_nFreeZones = -1;
    size_t m_nVertices = 0;
};
