// The open list of the grid search: a sequence of nodes, taken from the front, into which a new
// node goes before the first node whose f is not below its own. A node whose route improves keeps
// its place although its f drops, so the sequence is not always sorted and a heap would take
// nodes in another order; this list keeps the order and finds the place by skipping whole blocks.
// Each entry keeps a copy of its node's f from when it was last looked at: since f only drops, the
// copy is never below the node's f, so an entry whose copy is below the new f is passed over
// without reading the node, and only where the copy says "not below" is the node read.
#pragma once

#include <cstddef>
#include <vector>

// TNode has a double f that may only decrease while the node is in the list.
template <class TNode> class CPathOpenList
{
public:
    bool IsEmpty() const { return m_nFirst == m_blocks.size(); }

    void Clear()
    {
        m_blocks.clear();
        m_nFirst = 0;
    }

    TNode* PopFront()
    {
        SBlock& block = m_blocks[m_nFirst];
        TNode* pNode = block.entries[block.nHead++].pNode;
        if (block.nHead == block.entries.size())
            DropFirstBlock();
        return pNode;
    }

    // Before the first node whose f is greater than or equal to the new node's: among equal f the
    // newest comes first.
    void InsertSorted(TNode* pNode)
    {
        const double f = pNode->f;
        for (size_t b = m_nFirst; b < m_blocks.size(); ++b)
        {
            SBlock& block = m_blocks[b];
            // The block's bound never falls below the f of any node in it (f only decreases).
            if (block.dMaxF < f)
                continue;
            for (size_t i = FirstCopyNotBelow(block, block.nHead, f); i < block.entries.size();
                 i = FirstCopyNotBelow(block, i + 1, f))
            {
                SEntry& entry = block.entries[i];
                entry.f = entry.pNode->f;
                if (entry.f >= f)
                {
                    block.entries.insert(block.entries.begin() + static_cast<std::ptrdiff_t>(i), SEntry{f, pNode});
                    SplitIfLarge(b);
                    return;
                }
            }
            block.dMaxF = ExactMax(block); // the bound was stale and no node here qualifies
        }
        Append(pNode);
    }

private:
    static constexpr size_t BLOCK_SIZE = 32;

    // A node of the sequence with its f when last read (never below its f).
    struct SEntry
    {
        double f;
        TNode* pNode;
    };

    // The nodes of a stretch of the sequence.
    struct SBlock
    {
        std::vector<SEntry> entries;
        size_t nHead = 0; // entries before it have been taken
        double dMaxF = 0.0;
    };

    // The first entry from i on whose copy of f is not below f, or the end: four copies at a time,
    // read without a branch each.
    static size_t FirstCopyNotBelow(const SBlock& block, size_t i, double f)
    {
        const SEntry* pCopies = block.entries.data();
        const size_t n = block.entries.size();
        while (i + 4 <= n &&
               !((pCopies[i].f >= f) | (pCopies[i + 1].f >= f) | (pCopies[i + 2].f >= f) | (pCopies[i + 3].f >= f)))
            i += 4;
        while (i < n && pCopies[i].f < f)
            ++i;
        return i;
    }

    static double ExactMax(const SBlock& block)
    {
        double d = -1.0e308;
        for (size_t i = block.nHead; i < block.entries.size(); ++i)
            d = block.entries[i].pNode->f > d ? block.entries[i].pNode->f : d;
        return d;
    }

    void Append(TNode* pNode)
    {
        if (IsEmpty() || m_blocks.back().entries.size() - m_blocks.back().nHead >= BLOCK_SIZE)
        {
            m_blocks.emplace_back();
            m_blocks.back().dMaxF = pNode->f;
        }
        SBlock& last = m_blocks.back();
        last.entries.push_back(SEntry{pNode->f, pNode});
        last.dMaxF = pNode->f > last.dMaxF ? pNode->f : last.dMaxF;
    }

    void SplitIfLarge(size_t b)
    {
        SBlock& block = m_blocks[b];
        if (block.entries.size() - block.nHead < 2 * BLOCK_SIZE)
            return;
        SBlock tail;
        const auto nMiddle = static_cast<std::ptrdiff_t>(block.nHead + BLOCK_SIZE);
        tail.entries.assign(block.entries.begin() + nMiddle, block.entries.end());
        block.entries.erase(block.entries.begin() + nMiddle, block.entries.end());
        tail.dMaxF = ExactMax(tail);
        block.dMaxF = ExactMax(block);
        m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(b + 1), std::move(tail));
    }

    void DropFirstBlock()
    {
        ++m_nFirst;
        // Compact now and then so that taken blocks do not pile up at the front.
        if (m_nFirst == m_blocks.size())
            Clear();
        else if (m_nFirst >= 64 && m_nFirst * 2 >= m_blocks.size())
        {
            m_blocks.erase(m_blocks.begin(), m_blocks.begin() + static_cast<std::ptrdiff_t>(m_nFirst));
            m_nFirst = 0;
        }
    }

    std::vector<SBlock> m_blocks;
    size_t m_nFirst = 0;
};
