// Where the battle's units live: side by side in large blocks of their own, in the order they are
// made, rather than one by one on the heap between their lists' storage. A battle of thousands of
// units walks all of them several times a step (the divisions' and battalions' counts and centres,
// the armies' zones, the units' own steps, the collision test's neighbours); packed together they
// cover a few large pages instead of thousands of small ones and each walk meets far fewer pages
// the processor has to look up.
//
// One store serves the whole program, behind a lock: units are made and freed only while a battle
// is set up and released, never inside a step. A freed place is the next one handed out (the last
// freed first); when the last unit is freed the blocks go back to the system, so that a battle
// leaves nothing behind for the next. Nothing depends on the addresses handed out: the battle never
// orders units by address. Under the address sanitizer every unit is the heap's own, so that it sees
// use after free and overruns.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNIT_STORE_OFF 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define UNIT_STORE_OFF 1
#endif

namespace UnitStore
{
#ifdef UNIT_STORE_OFF
constexpr bool PACKED = false;
#else
constexpr bool PACKED = true;
#endif
// The size of a block: a large page of the processor, on whose boundary each block starts.
constexpr std::size_t BLOCK_BYTES = std::size_t{2} << 20;
// Every place is aligned to this (the cache line the unit's data is ordered by).
constexpr std::size_t PLACE_ALIGN = 64;

// Room for one object of the size (at most a block); throws std::bad_alloc when the system gives
// no memory. Objects of another size than the first one asked for come from the heap.
void* Take(std::size_t nBytes);
// Frees what Take handed out (null: nothing).
void Give(void* pObject) noexcept;

// What the store holds now: the objects handed out and not freed, and the blocks it keeps.
struct SCounts
{
    int64_t nLive = 0;
    int64_t nBlocks = 0;
};
SCounts GetCounts();
} // namespace UnitStore
