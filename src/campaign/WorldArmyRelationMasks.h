// The masks of relation levels that the world armies' searches for castles and armies share: the
// nations at war with the army's, its own nation, and its own nation with its allies.
#pragma once

#include <cstdint>

inline constexpr int32_t RELATION_MASK_WAR = 1;
inline constexpr int32_t RELATION_MASK_OWN = 32;
inline constexpr int32_t RELATION_MASK_OWN_OR_ALLY = 48;
