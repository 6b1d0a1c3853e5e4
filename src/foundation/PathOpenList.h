// The open list of the grid search: a sequence of nodes, taken from the front, into which a new
// node goes before the first node whose f is not below its own. A node whose route improves keeps
// its place although its f drops, so the sequence is not always sorted and a heap would take
// nodes in another order; this list keeps the order and finds the place by skipping whole blocks.
// Each entry keeps a copy of its node's f from when it was last looked at: since f only drops, the
// copy is never below the node's f, so an entry whose copy is below the new f is passed over
// without reading the node, and only where the copy says "not below" is the node read. Each block
// has a bound in the same way (never below the f of any node in it); the bounds lie side by side
// in sequence order, so passing over a block reads eight bytes among its neighbours' bounds.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// TNode has a double f that may only decrease while the node is in the list.
template <class TNode> class CPathOpenList
{
public:
    bool IsEmpty() const { return m_nFirst == m_order.size(); }

    // Keeps the blocks' storage for the next search.
    void Clear()
    {
        // Blocks taken from the front are in the free list already.
        for (size_t b = m_nFirst; b < m_order.size(); ++b)
            m_free.push_back(m_order[b]);
        m_order.clear();
        m_adBound.clear();
        m_nFirst = 0;
    }

    TNode* PopFront()
    {
        SBlock& block = m_pool[m_order[m_nFirst]];
        TNode* pNode = block.apNode[block.nHead++];
        if (block.nHead == block.nEnd)
            DropFirstBlock();
        return pNode;
    }

    // Before the first node whose f is greater than or equal to the new node's: among equal f the
    // newest comes first.
    void InsertSorted(TNode* pNode)
    {
        const double f = pNode->f;
        const size_t nBlocks = m_order.size();
        for (size_t b = FirstNotBelow(m_adBound.data(), m_nFirst, nBlocks, f); b < nBlocks;
             b = FirstNotBelow(m_adBound.data(), b + 1, nBlocks, f))
        {
            SBlock& block = m_pool[m_order[b]];
            for (size_t i = FirstCopyNotBelow(block, block.nHead, f); i < block.nEnd;
                 i = FirstCopyNotBelow(block, i + 1, f))
            {
                block.adCopy[i] = block.apNode[i]->f;
                if (block.adCopy[i] >= f)
                {
                    InsertAt(b, i, f, pNode);
                    return;
                }
            }
            m_adBound[b] = CopiesMax(block); // the bound was stale and no node here qualifies
        }
        Append(f, pNode);
    }

private:
    // A new block is begun after this many entries; a full one is split in two.
    static constexpr uint32_t BLOCK_SIZE = 32;
    static constexpr uint32_t BLOCK_CAPACITY = 2 * BLOCK_SIZE;

    // The nodes of a stretch of the sequence, in places [nHead, nEnd), each with its f when last
    // read (never below its f). The copies lie side by side, so that the search reads them alone.
    struct SBlock
    {
        double adCopy[BLOCK_CAPACITY + 3] = {}; // three more, read by the last group of four
        TNode* apNode[BLOCK_CAPACITY] = {};
        uint32_t nHead = 0;
        uint32_t nEnd = 0;
    };

    // Which of the four values from p are not below f, one bit each: compared without a branch.
    static unsigned NotBelowMask(const double* p, double f)
    {
#if defined(__SSE2__)
        // Two comparisons an instruction; the same answers as the operator (false beside NaN).
        const __m128d vf = _mm_set1_pd(f);
        return static_cast<unsigned>(_mm_movemask_pd(_mm_cmpge_pd(_mm_loadu_pd(p), vf))) |
               static_cast<unsigned>(_mm_movemask_pd(_mm_cmpge_pd(_mm_loadu_pd(p + 2), vf))) << 2;
#else
        return static_cast<unsigned>(p[0] >= f) | static_cast<unsigned>(p[1] >= f) << 1 |
               static_cast<unsigned>(p[2] >= f) << 2 | static_cast<unsigned>(p[3] >= f) << 3;
#endif
    }

    // The first of the blocks' bounds [i, n) not below f, or n: four at a time.
    static size_t FirstNotBelow(const double* pValues, size_t i, size_t n, double f)
    {
        for (; i + 4 <= n; i += 4)
            if (const unsigned nMask = NotBelowMask(pValues + i, f))
                return i + static_cast<size_t>(std::countr_zero(nMask));
        while (i < n && pValues[i] < f)
            ++i;
        return i;
    }

    // The same over a block's copies from place i, four at a time to the end: the places past the
    // block's end are read too (they hold numbers, the padding among them) and passed over.
    static size_t FirstCopyNotBelow(const SBlock& block, size_t i, double f)
    {
        for (; i < block.nEnd; i += 4)
            if (const unsigned nMask = NotBelowMask(block.adCopy + i, f))
            {
                const size_t nFound = i + static_cast<size_t>(std::countr_zero(nMask));
                return nFound < block.nEnd ? nFound : block.nEnd;
            }
        return block.nEnd;
    }

    // A bound from the copies alone: each copy is never below its node's f.
    static double CopiesMax(const SBlock& block)
    {
        double d = -1.0e308;
        for (uint32_t i = block.nHead; i < block.nEnd; ++i)
            d = block.adCopy[i] > d ? block.adCopy[i] : d;
        return d;
    }

    // The node goes before place i of the b-th block of the sequence. Its f is not above the copy
    // it goes before, so the block's bound holds.
    void InsertAt(size_t b, size_t i, double f, TNode* pNode)
    {
        SBlock* pBlock = &m_pool[m_order[b]];
        if (pBlock->nEnd == BLOCK_CAPACITY && pBlock->nHead == 0)
        {
            Split(b);
            pBlock = &m_pool[m_order[b]];
            // Before the second half's first place is in the second half, where that place's f
            // bounds it.
            if (i >= pBlock->nEnd)
            {
                i -= pBlock->nEnd;
                ++b;
                pBlock = &m_pool[m_order[b]];
            }
        }
        if (pBlock->nEnd < BLOCK_CAPACITY)
        {
            for (size_t k = pBlock->nEnd; k > i; --k)
            {
                pBlock->adCopy[k] = pBlock->adCopy[k - 1];
                pBlock->apNode[k] = pBlock->apNode[k - 1];
            }
            ++pBlock->nEnd;
        }
        else
        {
            // Full at the back but with taken places at the front: the earlier ones move forward.
            for (size_t k = pBlock->nHead; k < i; ++k)
            {
                pBlock->adCopy[k - 1] = pBlock->adCopy[k];
                pBlock->apNode[k - 1] = pBlock->apNode[k];
            }
            --pBlock->nHead;
            --i;
        }
        pBlock->adCopy[i] = f;
        pBlock->apNode[i] = pNode;
    }

    // The b-th block, full, gives its second half to a new block after it.
    void Split(size_t b)
    {
        const uint32_t nNew = NewBlock();
        SBlock& block = m_pool[m_order[b]];
        SBlock& tail = m_pool[nNew];
        const uint32_t nMiddle = block.nHead + (block.nEnd - block.nHead) / 2;
        tail.nHead = 0;
        tail.nEnd = block.nEnd - nMiddle;
        std::memcpy(tail.adCopy, block.adCopy + nMiddle, tail.nEnd * sizeof(double));
        std::memcpy(tail.apNode, block.apNode + nMiddle, tail.nEnd * sizeof(TNode*));
        block.nEnd = nMiddle;
        m_order.insert(m_order.begin() + static_cast<std::ptrdiff_t>(b + 1), nNew);
        m_adBound.insert(m_adBound.begin() + static_cast<std::ptrdiff_t>(b + 1), CopiesMax(tail));
        m_adBound[b] = CopiesMax(block);
    }

    void Append(double f, TNode* pNode)
    {
        if (IsEmpty() || m_pool[m_order.back()].nEnd - m_pool[m_order.back()].nHead >= BLOCK_SIZE ||
            m_pool[m_order.back()].nEnd == BLOCK_CAPACITY)
        {
            const uint32_t nNew = NewBlock();
            m_pool[nNew].nHead = m_pool[nNew].nEnd = 0;
            m_order.push_back(nNew);
            m_adBound.push_back(f);
        }
        SBlock& last = m_pool[m_order.back()];
        last.adCopy[last.nEnd] = f;
        last.apNode[last.nEnd++] = pNode;
        m_adBound.back() = f > m_adBound.back() ? f : m_adBound.back();
    }

    uint32_t NewBlock()
    {
        if (m_free.empty())
        {
            m_free.push_back(static_cast<uint32_t>(m_pool.size()));
            m_pool.emplace_back();
        }
        const uint32_t n = m_free.back();
        m_free.pop_back();
        return n;
    }

    void DropFirstBlock()
    {
        m_free.push_back(m_order[m_nFirst]);
        ++m_nFirst;
        // Compact now and then so that taken blocks do not pile up at the front.
        if (m_nFirst == m_order.size())
        {
            m_order.clear();
            m_adBound.clear();
            m_nFirst = 0;
        }
        else if (m_nFirst >= 64 && m_nFirst * 2 >= m_order.size())
        {
            m_order.erase(m_order.begin(), m_order.begin() + static_cast<std::ptrdiff_t>(m_nFirst));
            m_adBound.erase(m_adBound.begin(), m_adBound.begin() + static_cast<std::ptrdiff_t>(m_nFirst));
            m_nFirst = 0;
        }
    }

    std::vector<SBlock> m_pool;    // every block, in no order; kept between searches
    std::vector<uint32_t> m_free;  // blocks of the pool not in the sequence
    std::vector<uint32_t> m_order; // the sequence's blocks, in order, from m_nFirst on
    std::vector<double> m_adBound; // each block's bound, beside m_order
    size_t m_nFirst = 0;
};
