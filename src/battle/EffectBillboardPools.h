// The billboard ids of the battle's passing effects (dust, smoke, splashes, projectiles and the
// like): each pool is a stack of free ids with a count. An effect takes an id from the top when it
// starts and gives it back when it ends; an empty pool makes no effect. The pools are filled once
// at the screen's start, each with its run of consecutive ids.
#pragma once

#include <array>
#include <cstdint>

class CEffectBillboardPools
{
public:
    static constexpr int32_t EFFECT_POOLS = 8;
    static constexpr int32_t EFFECT_POOL_SIZE = 10000;
    static constexpr int32_t PROJECTILE_POOL_SIZE = 2500;
    // The pool number of the projectiles (after the eight effect pools).
    static constexpr int32_t PROJECTILE_POOL = EFFECT_POOLS;
    static constexpr int32_t NO_ID = -1;
    // The first id of each pool: 0 dust, 1 muzzle smoke, 2 to 7 other effects, then the projectiles.
    static constexpr std::array<int32_t, EFFECT_POOLS + 1> FIRST_IDS = {110597, 130598, 140599, 153110, 120598,
                                                                        163111, 173112, 183113, 150609};

    // Every slot -1 and every count 0, as the screen starts: pools 0, 1, 2 and the projectiles', and
    // with the editions' own features also 3, 5, 6 and 7; pool 4 keeps what it holds.
    void Clear(bool bOwnFeatures);
    // Every pool that the edition uses full with its ids: 0 and the projectiles', with the editions'
    // own features 3, 4, 5, 7 and 6, then 2 and 1.
    void Fill(bool bOwnFeatures);
    // The id on top of the pool, which leaves it; NO_ID when the pool is empty or unknown.
    int32_t Take(int32_t nPool);
    // An id given back goes on top; false (nothing stored) when the pool is full or unknown.
    bool Give(int32_t nPool, int32_t nId);
    int32_t GetCount(int32_t nPool) const;
    static int32_t GetSize(int32_t nPool);
    // The slot of a pool as it stands (tests); NO_ID outside.
    int32_t GetSlot(int32_t nPool, int32_t nSlot) const;

private:
    int32_t* Slots(int32_t nPool);
    void ClearPool(int32_t nPool);
    void FillPool(int32_t nPool);

    std::array<std::array<int32_t, EFFECT_POOL_SIZE>, EFFECT_POOLS> m_aanFreeEffectBillboardIds{};
    std::array<int32_t, EFFECT_POOLS> m_anFreeEffectBillboardIds{};
    std::array<int32_t, PROJECTILE_POOL_SIZE> m_anFreeProjectileBillboardIds{};
    int32_t m_nFreeProjectileBillboardIds = 0;
};
