#include "divisions/UnitSeenSet.h"

#include "units/UnitList.h"

#include <algorithm>

namespace
{
// The slots are at least twice the units, so that a search meets an empty slot soon; only as many
// as a merge needs are emptied for it (most merge a dozen units). Room for this many is made at
// the first merge, so that later ones do not allocate.
constexpr size_t MIN_SLOTS = 16;
constexpr uint32_t MIN_SLOT_BITS = 4;
constexpr size_t FIRST_ROOM = 1024;
constexpr uint64_t HASH_FACTOR = 0x9E3779B97F4A7C15ULL;

// The slots for a set of this many units, a power of two, and its bits.
size_t SlotsFor(size_t nUnits, uint32_t& nBits)
{
    size_t nSlots = MIN_SLOTS;
    nBits = MIN_SLOT_BITS;
    while (nSlots < 2 * nUnits)
    {
        nSlots *= 2;
        ++nBits;
    }
    return nSlots;
}
} // namespace

void CUnitSeenSet::Reserve(size_t nUnits)
{
    uint32_t nBits = 0;
    m_aSlots.reserve(std::max(FIRST_ROOM, SlotsFor(nUnits, nBits)));
}

void CUnitSeenSet::Reset(size_t nUnits)
{
    uint32_t nBits = 0;
    const size_t nSlots = SlotsFor(nUnits, nBits);
    if (m_aSlots.capacity() < FIRST_ROOM)
        m_aSlots.reserve(FIRST_ROOM);
    if (m_aSlots.size() < nSlots)
        m_aSlots.resize(nSlots);
    std::fill(m_aSlots.begin(), m_aSlots.begin() + static_cast<std::ptrdiff_t>(nSlots), nullptr);
    m_nUsedSlots = nSlots;
    m_nShift = 64 - nBits;
    m_bHasNull = false;
}

bool CUnitSeenSet::Insert(const CUnit* pUnit)
{
    if (!pUnit)
    {
        const bool bNew = !m_bHasNull;
        m_bHasNull = true;
        return bNew;
    }
    const size_t nMask = m_nUsedSlots - 1;
    size_t i = static_cast<size_t>((reinterpret_cast<uintptr_t>(pUnit) * HASH_FACTOR) >> m_nShift);
    while (m_aSlots[i])
    {
        if (m_aSlots[i] == pUnit)
            return false;
        i = (i + 1) & nMask;
    }
    m_aSlots[i] = pUnit;
    return true;
}

void BATT_StockUnitSeenSet(size_t nBattleUnits)
{
    CUnitSeenSet::ForThread().Reserve(nBattleUnits);
}

void BATT_AppendUniqueUnits(CUnitList& out, const CUnitList* pLists, size_t nLists)
{
    CUnitSeenSet& t_seen = CUnitSeenSet::ForThread();
    size_t nUnits = static_cast<size_t>(out.GetCount());
    for (size_t k = 0; k < nLists; ++k)
        nUnits += static_cast<size_t>(pLists[k].GetCount());
    t_seen.Reset(nUnits);
    for (const CUnit* pUnit : out)
        t_seen.Insert(pUnit);
    for (size_t k = 0; k < nLists; ++k)
    {
        // Only a list other than out: appending a list to itself adds nothing.
        if (&pLists[k] == &out)
            continue;
        for (CUnit* pUnit : pLists[k])
            if (t_seen.Insert(pUnit))
                out.AddTail(pUnit);
    }
}
