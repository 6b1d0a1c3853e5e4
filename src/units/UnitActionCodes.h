// The unit action codes (CUnit::SetActionType, 0 to 20 of units/OrderTypes.h) that several files
// of the unit code name. The files name a code after what the unit does under it there, so codes 1
// and 11 each have two names.
#pragma once

#include <cstdint>

inline constexpr int32_t ACTION_ATTACK = 1;
inline constexpr int32_t ACTION_WALK_TO = 1;
inline constexpr int32_t ACTION_CHARGE = 2;
inline constexpr int32_t ACTION_FLEE = 5;
inline constexpr int32_t ACTION_BACK_AWAY = 6;
inline constexpr int32_t ACTION_MELEE = 7;
inline constexpr int32_t ACTION_SHOOT = 8;
inline constexpr int32_t ACTION_HOLD = 11;
inline constexpr int32_t ACTION_SHOOT_AT_WILL = 11;
inline constexpr int32_t ACTION_CLIMB = 19;
