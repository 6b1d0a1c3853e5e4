// The relations to the castle's owner nation (a mask) of the armies whose strength near the castle
// holds its unrest down and keeps a revolt off.
#pragma once

#include <cstdint>

inline constexpr int32_t RELATION_SUPPRESSING = 48;
