// The battle's army slots: an army index, such as the owner of a terrain object, is one of the
// battle's armies only below this.
#pragma once

#include <cstdint>

inline constexpr int32_t ARMY_SLOTS = 4;
