/*
 * Hands out billboard ids from fixed arrays used as stacks. A pool's count is also the index of
 * the slot above its top: slots below it hold free ids, and what lies at or above it is not on
 * offer. Fill loads the stacks with consecutive ids; Take and Give then touch only the top slot
 * and the count.
 */
#include "battle/EffectBillboardPools.h"

#include <algorithm>

namespace
{
// The pools the start clears in every edition, and those it clears with the editions' own
// features; the order of the fill.
constexpr int32_t COMMON_CLEARED[] = {0, 1, 2, CEffectBillboardPools::PROJECTILE_POOL};
constexpr int32_t OWN_CLEARED[] = {3, 5, 6, 7};
constexpr int32_t FILLED_FIRST[] = {0, CEffectBillboardPools::PROJECTILE_POOL};
constexpr int32_t OWN_FILLED[] = {3, 4, 5, 7, 6};
constexpr int32_t FILLED_LAST[] = {2, 1};
} // namespace

int32_t CEffectBillboardPools::GetSize(int32_t nPool)
{
    if (nPool == PROJECTILE_POOL)
        return PROJECTILE_POOL_SIZE;
    return nPool >= 0 && nPool < EFFECT_POOLS ? EFFECT_POOL_SIZE : 0;
}

int32_t* CEffectBillboardPools::Slots(int32_t nPool)
{
    if (nPool == PROJECTILE_POOL)
        return m_anFreeProjectileBillboardIds.data();
    return nPool >= 0 && nPool < EFFECT_POOLS ? m_aanFreeEffectBillboardIds[static_cast<size_t>(nPool)].data()
                                              : nullptr;
}

int32_t CEffectBillboardPools::GetCount(int32_t nPool) const
{
    if (nPool == PROJECTILE_POOL)
        return m_nFreeProjectileBillboardIds;
    return nPool >= 0 && nPool < EFFECT_POOLS ? m_anFreeEffectBillboardIds[static_cast<size_t>(nPool)] : 0;
}

int32_t CEffectBillboardPools::GetSlot(int32_t nPool, int32_t nSlot) const
{
    // An unknown pool has size 0, so every slot of it is turned down before the indexing below.
    if (nSlot < 0 || nSlot >= GetSize(nPool))
        return NO_ID;
    const auto n = static_cast<size_t>(nSlot);
    return nPool == PROJECTILE_POOL ? m_anFreeProjectileBillboardIds[n]
                                    : m_aanFreeEffectBillboardIds[static_cast<size_t>(nPool)][n];
}

void CEffectBillboardPools::ClearPool(int32_t nPool)
{
    int32_t* pSlots = Slots(nPool);
    std::fill(pSlots, pSlots + GetSize(nPool), NO_ID);
}

void CEffectBillboardPools::FillPool(int32_t nPool)
{
    int32_t* pSlots = Slots(nPool);
    const int32_t nSize = GetSize(nPool);
    // The projectile pool's number, 8, is also its place in FIRST_IDS, so one formula serves both
    // kinds of pool. The number must be a known pool, as those in the tables above are.
    for (int32_t i = 0; i < nSize; ++i)
        pSlots[i] = FIRST_IDS[static_cast<size_t>(nPool)] + i;
    if (nPool == PROJECTILE_POOL)
        m_nFreeProjectileBillboardIds = nSize;
    else
        m_anFreeEffectBillboardIds[static_cast<size_t>(nPool)] = nSize;
}

void CEffectBillboardPools::Clear(bool bOwnFeatures)
{
    for (int32_t nPool : COMMON_CLEARED)
        ClearPool(nPool);
    if (bOwnFeatures)
        for (int32_t nPool : OWN_CLEARED)
            ClearPool(nPool);
    // All counts go to 0 whatever the flag, pool 4 included, so ids left in uncleared slots cannot
    // be taken before a fill.
    m_anFreeEffectBillboardIds.fill(0);
    m_nFreeProjectileBillboardIds = 0;
}

void CEffectBillboardPools::Fill(bool bOwnFeatures)
{
    for (int32_t nPool : FILLED_FIRST)
        FillPool(nPool);
    if (bOwnFeatures)
        for (int32_t nPool : OWN_FILLED)
            FillPool(nPool);
    for (int32_t nPool : FILLED_LAST)
        FillPool(nPool);
}

int32_t CEffectBillboardPools::Take(int32_t nPool)
{
    const int32_t nCount = GetCount(nPool);
    if (nCount <= 0)
        return NO_ID;
    // Ids leave highest first: a full pool 5 holds 163111 to 173110, so the first take reads slot
    // 9999 and returns 173110.
    const int32_t nId = Slots(nPool)[nCount - 1];
    if (nPool == PROJECTILE_POOL)
        --m_nFreeProjectileBillboardIds;
    else
        --m_anFreeEffectBillboardIds[static_cast<size_t>(nPool)];
    return nId;
}

bool CEffectBillboardPools::Give(int32_t nPool, int32_t nId)
{
    const int32_t nCount = GetCount(nPool);
    if (!Slots(nPool) || nCount >= GetSize(nPool))
        return false;
    // The id is stored as it comes, so the caller must name the pool it was taken from and give it
    // back once.
    Slots(nPool)[nCount] = nId;
    if (nPool == PROJECTILE_POOL)
        ++m_nFreeProjectileBillboardIds;
    else
        ++m_anFreeEffectBillboardIds[static_cast<size_t>(nPool)];
    return true;
}
