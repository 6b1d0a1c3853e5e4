#include "units/UnitStore.h"

#include <cstdint>
#include <mutex>
#include <new>

#include <sys/mman.h>

namespace UnitStore
{
namespace
{
// The head of a block, in its first cache line: the places follow it. A block of 2 MB keeps as
// many 1.5 KB units with its head as without.
struct SBlockHead
{
    SBlockHead* pNext = nullptr;
    std::size_t nUsed = 0;
};
constexpr std::size_t HEAD_BYTES = PLACE_ALIGN;
static_assert(sizeof(SBlockHead) <= HEAD_BYTES);

// A freed place waiting to be handed out again.
struct SFreePlace
{
    SFreePlace* pNext;
};

struct SStore
{
    // Newest first: the first block is the one being filled.
    SBlockHead* pBlocks = nullptr;
    SFreePlace* pFree = nullptr;
    // The size of the places of the blocks held (0: none held).
    std::size_t nPlaceBytes = 0;
    int64_t nLive = 0;
    int64_t nBlocks = 0;
};

constinit std::mutex s_Lock;
constinit SStore s_Store;

// Whole cache lines, an odd number of them: the passes read the same few lines of every unit, and
// with an even stride (24 lines, say) those lines of consecutive units would fall into a
// fraction of the cache's sets and push each other out; an odd stride spreads them over all sets.
std::size_t PlaceBytes(std::size_t nBytes)
{
    const std::size_t nAtLeast = nBytes < sizeof(SFreePlace) ? sizeof(SFreePlace) : nBytes;
    const std::size_t nLines = (nAtLeast + PLACE_ALIGN - 1) / PLACE_ALIGN;
    return (nLines | 1) * PLACE_ALIGN;
}

std::size_t PlacesPerBlock(std::size_t nPlaceBytes)
{
    return (BLOCK_BYTES - HEAD_BYTES) / nPlaceBytes;
}

// A block on a large-page boundary, asked to be backed by a large page: twice the size is mapped
// and the ends beyond the boundaries are given back.
SBlockHead* MapBlock()
{
    const std::size_t nMapped = 2 * BLOCK_BYTES;
    void* pMapped = mmap(nullptr, nMapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pMapped == MAP_FAILED)
        throw std::bad_alloc();
    auto* pStart = static_cast<char*>(pMapped);
    const auto nAddress = reinterpret_cast<std::uintptr_t>(pStart);
    const std::size_t nLead = (BLOCK_BYTES - nAddress % BLOCK_BYTES) % BLOCK_BYTES;
    char* pBlock = pStart + nLead;
    if (nLead != 0)
        munmap(pStart, nLead);
    const std::size_t nTrail = nMapped - nLead - BLOCK_BYTES;
    if (nTrail != 0)
        munmap(pBlock + BLOCK_BYTES, nTrail);
#ifdef MADV_HUGEPAGE
    // Only a wish: without large pages the block works the same.
    madvise(pBlock, BLOCK_BYTES, MADV_HUGEPAGE);
#endif
    return new (pBlock) SBlockHead();
}

bool HoldsPlace(const SStore& store, const void* pObject)
{
    const auto nAddress = reinterpret_cast<std::uintptr_t>(pObject);
    for (const SBlockHead* pBlock = store.pBlocks; pBlock; pBlock = pBlock->pNext)
    {
        const auto nStart = reinterpret_cast<std::uintptr_t>(pBlock);
        if (nAddress >= nStart && nAddress < nStart + BLOCK_BYTES)
            return true;
    }
    return false;
}

void ReleaseBlocks(SStore& store)
{
    SBlockHead* pBlock = store.pBlocks;
    while (pBlock)
    {
        SBlockHead* pNext = pBlock->pNext;
        munmap(pBlock, BLOCK_BYTES);
        pBlock = pNext;
    }
    store = SStore();
}

void* HeapTake(std::size_t nBytes)
{
    return ::operator new (nBytes, std::align_val_t{PLACE_ALIGN});
}

void HeapGive(void* pObject) noexcept
{
    ::operator delete (pObject, std::align_val_t{PLACE_ALIGN});
}
} // namespace

void* Take(std::size_t nBytes)
{
    const std::size_t nPlaceBytes = PlaceBytes(nBytes);
    if (!PACKED || nPlaceBytes > BLOCK_BYTES - HEAD_BYTES)
        return HeapTake(nBytes);
    std::lock_guard<std::mutex> lock(s_Lock);
    SStore& store = s_Store;
    if (store.nPlaceBytes == 0)
        store.nPlaceBytes = nPlaceBytes;
    else if (store.nPlaceBytes != nPlaceBytes)
        return HeapTake(nBytes);
    if (SFreePlace* pPlace = store.pFree)
    {
        store.pFree = pPlace->pNext;
        ++store.nLive;
        return pPlace;
    }
    SBlockHead* pBlock = store.pBlocks;
    if (!pBlock || pBlock->nUsed == PlacesPerBlock(nPlaceBytes))
    {
        pBlock = MapBlock();
        pBlock->pNext = store.pBlocks;
        store.pBlocks = pBlock;
        ++store.nBlocks;
    }
    char* pPlace = reinterpret_cast<char*>(pBlock) + HEAD_BYTES + pBlock->nUsed * nPlaceBytes;
    ++pBlock->nUsed;
    ++store.nLive;
    return pPlace;
}

void Give(void* pObject) noexcept
{
    if (!pObject)
        return;
    if (PACKED)
    {
        std::lock_guard<std::mutex> lock(s_Lock);
        SStore& store = s_Store;
        if (HoldsPlace(store, pObject))
        {
            store.pFree = new (pObject) SFreePlace{store.pFree};
            if (--store.nLive == 0)
                ReleaseBlocks(store);
            return;
        }
    }
    HeapGive(pObject);
}

SCounts GetCounts()
{
    std::lock_guard<std::mutex> lock(s_Lock);
    return SCounts{s_Store.nLive, s_Store.nBlocks};
}
} // namespace UnitStore
