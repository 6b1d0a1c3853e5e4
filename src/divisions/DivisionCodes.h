// The codes that several of the division's files read alike: the army zone the division tests its
// position and perimeters against, and the order type under which missile divisions hold back.
#pragma once

#include <cstdint>

inline constexpr int32_t ARMY_ZONE_4 = 4;
// Missile divisions hold back under this order: a short view ahead and far-reaching flanks.
inline constexpr int32_t ORDER_TYPE_SKIRMISH = 2048;
