// What the foreign-policy step's passes share: the relation masks of the nations they look at, and
// the reason given for a war chosen between two allies.
#pragma once

#include <cstdint>

inline constexpr int32_t MASK_AT_WAR = 0x1;
inline constexpr int32_t MASK_OPEN = 0x6;
inline constexpr int32_t MASK_ALL = 0x7f;
inline constexpr int32_t REASON_CHOOSE_BETWEEN_ALLIES = 30;
