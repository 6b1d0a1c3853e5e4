// The highest the campaign raises a person's abilities and level.
#pragma once

#include <cstdint>

inline constexpr int32_t MAX_ABILITY = 99;
