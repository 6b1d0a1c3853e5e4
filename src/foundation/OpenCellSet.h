// The open cells of a cost flood, taken smallest index first: a bit per cell, and a bit per word
// of cells that says the word holds one. A cell is in the set once at most. A heap did the same
// with a logarithm's work per cell, and a flood opens its cells again and again.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class COpenCellSet
{
public:
    explicit COpenCellSet(std::size_t nCells) : m_cells((nCells + 63) / 64), m_words((m_cells.size() + 63) / 64) {}

    bool IsEmpty() const { return m_nCount == 0; }

    // The cell must not be in the set.
    void Add(int32_t nCell)
    {
        const auto i = static_cast<std::size_t>(nCell);
        m_cells[i / 64] |= uint64_t{1} << (i % 64);
        const std::size_t nWord = i / 64;
        m_words[nWord / 64] |= uint64_t{1} << (nWord % 64);
        m_nFirstWords = std::min(m_nFirstWords, nWord / 64);
        ++m_nCount;
    }

    // The set must not be empty.
    int32_t TakeSmallest()
    {
        while (m_words[m_nFirstWords] == 0)
            ++m_nFirstWords;
        const std::size_t nWord =
            m_nFirstWords * 64 + static_cast<std::size_t>(__builtin_ctzll(m_words[m_nFirstWords]));
        uint64_t& cells = m_cells[nWord];
        const std::size_t nCell = nWord * 64 + static_cast<std::size_t>(__builtin_ctzll(cells));
        cells &= cells - 1;
        if (cells == 0)
            m_words[m_nFirstWords] &= ~(uint64_t{1} << (nWord % 64));
        --m_nCount;
        return static_cast<int32_t>(nCell);
    }

private:
    std::vector<uint64_t> m_cells;
    std::vector<uint64_t> m_words;
    // No word of the summary before this one holds a cell.
    std::size_t m_nFirstWords = 0;
    std::size_t m_nCount = 0;
};
