// The codes several files of the campaign data read alike: the development whose level adds to a
// castle's tax (the castles' own code), and the job of a child.
#pragma once

#include "castles/CastleDevelopmentTypes.h"

#include <cstdint>

inline constexpr int32_t JOB_CHILD = 0x80;
