// The one vocabulary of action and order types that units, battalions and divisions share: unit
// action codes 0 to 20, single-bit order types, -1 for none. Which range a small value means follows
// from the actor that holds it.
#pragma once

#include <cstdint>

constexpr int32_t ORDER_UNSET = -1;
constexpr int32_t ORDER_CHARGE = 1;
constexpr int32_t ORDER_ATTACK = 2;
constexpr int32_t ORDER_MOVE = 16;
constexpr int32_t ORDER_REGROUP = 64;
constexpr int32_t ORDER_STAND_GUARD = 128;
constexpr int32_t ORDER_RETREAT = 256;
constexpr int32_t ORDER_DEFEND = 512;
constexpr int32_t ORDER_SPECIAL = 0x40000000;
// The player's use of his general's special ability: the action type carries the ability bit, the
// target point is where it is used and the facing the direction of a wind. It is carried out at the
// step it reaches the division and never queued.
constexpr int32_t ORDER_USE_ABILITY = 0x20000000;
// No action type: the value of an order's action type only.
constexpr int32_t ORDER_NONE = static_cast<int32_t>(0x80000000u);
