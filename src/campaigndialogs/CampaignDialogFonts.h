// The fonts the campaign's dialogs share: the name under a person's portrait and the numbers.
#pragma once

#include <cstdint>

inline constexpr int32_t NAME_FONT = 30;
inline constexpr int32_t NUMBER_FONT = 28;
