// The food of the world armies: the turns of its nominal consumption an army may carry, the turns'
// worth a new army takes from its castle, and the distance within which a castle or village feeds
// the army.
#pragma once

#include <cstdint>

inline constexpr int32_t MAX_SUPPLY_TURNS = 6;
inline constexpr double SUPPLY_TURNS_TAKEN = 3.0;
inline constexpr int32_t FEEDING_DISTANCE = 65;
