// The animation range (an index of CUnit::m_aAnimRanges) whose first frame a unit shows when it
// stops and stands ready.
#pragma once

#include <cstdint>

inline constexpr int32_t ANIM_READY = 1;
