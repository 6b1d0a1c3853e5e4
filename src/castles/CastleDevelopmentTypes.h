// The development types that several files of the castle code name, and the progress of a finished
// development.
#pragma once

#include <cstdint>

inline constexpr int32_t DEVELOPMENT_BARRACK = 1;
inline constexpr int32_t DEVELOPMENT_MARKET = 3;
inline constexpr int32_t DEVELOPMENT_FARM = 8;

inline constexpr int32_t DEVELOPMENT_FINISHED = 100;
