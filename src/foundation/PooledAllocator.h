// An allocator for the nodes of linked lists and maps that the battle makes and drops every step:
// route points, the AI's division lists, the route graph's temporary vertices. A freed node goes
// on a stack of free nodes of its size kept by the thread, and the next node of that size comes
// from there, so that a battle in its stride asks the heap for nothing. Every node is a block of
// its own from operator new: a node made on one thread and freed on another only moves to the
// other thread's stack. A thread gives its stacks back to the heap when it ends. Under the address
// sanitizer every node is the heap's own, so that it sees use after free and overruns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POOLED_ALLOCATION_OFF 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define POOLED_ALLOCATION_OFF 1
#endif

namespace PooledAllocation
{
#ifdef POOLED_ALLOCATION_OFF
constexpr bool POOLING = false;
#else
constexpr bool POOLING = true;
#endif
// Nodes are pooled by their size rounded up to this, so that nodes of similar types share a stack.
constexpr std::size_t SIZE_STEP = 16;
// A thread keeps at most this many free nodes of one size; the rest go back to the heap, so that a
// thread that once held a huge list does not hold its memory for good.
constexpr uint32_t MAX_FREE_NODES = 1U << 16;

constexpr std::size_t RoundedSize(std::size_t nBytes)
{
    return (nBytes + SIZE_STEP - 1) / SIZE_STEP * SIZE_STEP;
}

// The free nodes of one rounded size, per thread.
template <std::size_t SIZE> class CFreeNodes
{
public:
    static void* Take()
    {
        SStack& stack = t_stack;
        if (stack.pTop)
        {
            SNode* pNode = stack.pTop;
            stack.pTop = pNode->pNext;
            --stack.nCount;
            return pNode;
        }
        // The first use on a thread registers the hand-back at its end.
        static_cast<void>(&t_release);
        return ::operator new(SIZE);
    }

    static void Give(void* pBlock) noexcept
    {
        SStack& stack = t_stack;
        if (stack.bClosed || stack.nCount >= MAX_FREE_NODES)
        {
            ::operator delete(pBlock);
            return;
        }
        auto* pNode = static_cast<SNode*>(pBlock);
        pNode->pNext = stack.pTop;
        stack.pTop = pNode;
        ++stack.nCount;
    }

private:
    struct SNode
    {
        SNode* pNext;
    };
    // Trivially destructible, so that lists freed by other objects' destructors late in the thread's
    // end still find it; once closed, freed nodes go straight back to the heap.
    struct SStack
    {
        SNode* pTop = nullptr;
        uint32_t nCount = 0;
        bool bClosed = false;
    };
    struct SRelease
    {
        ~SRelease()
        {
            SStack& stack = t_stack;
            while (stack.pTop)
            {
                SNode* pNode = stack.pTop;
                stack.pTop = pNode->pNext;
                ::operator delete(pNode);
            }
            stack.nCount = 0;
            stack.bClosed = true;
        }
    };

    static_assert(SIZE >= sizeof(SNode), "a pooled node holds the free stack's link");
    static inline thread_local constinit SStack t_stack{};
    static inline thread_local SRelease t_release{};
};
} // namespace PooledAllocation

// The standard containers' allocator over the thread's free nodes: single nodes are pooled, arrays
// (which node containers never ask for) come from the heap. All instances are equal, so lists may
// splice between each other.
template <class T> class CPooledAllocator
{
public:
    using value_type = T;

    CPooledAllocator() noexcept = default;
    template <class U> CPooledAllocator(const CPooledAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t nCount)
    {
        if (!PooledAllocation::POOLING || nCount != 1 || alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            return std::allocator<T>().allocate(nCount);
        return static_cast<T*>(PooledAllocation::CFreeNodes<PooledAllocation::RoundedSize(sizeof(T))>::Take());
    }

    void deallocate(T* pBlock, std::size_t nCount) noexcept
    {
        if (!PooledAllocation::POOLING || nCount != 1 || alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        {
            std::allocator<T>().deallocate(pBlock, nCount);
            return;
        }
        PooledAllocation::CFreeNodes<PooledAllocation::RoundedSize(sizeof(T))>::Give(pBlock);
    }

    template <class U> bool operator==(const CPooledAllocator<U>& /*other*/) const noexcept { return true; }
};
