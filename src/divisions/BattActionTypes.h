// The action and order types of a battalion (single bits of the shared order vocabulary, read as a
// battalion's), and the movement modes its order handling hands to the placement of its units.
#pragma once

#include <cstdint>

constexpr int32_t BATT_ATTACK = 2;
constexpr int32_t BATT_CHARGE = 4;
constexpr int32_t BATT_DEFEND = 8;
constexpr int32_t BATT_REGROUP = 32;
constexpr int32_t BATT_MOVE = 256;
constexpr int32_t BATT_STAND_GUARD = 0x800;
constexpr int32_t BATT_RETREAT = 0x1000;
// The battalion actions of the division's defend order and of its special advance.
constexpr int32_t BATT_DIVISION_DEFEND = 0x10000;
constexpr int32_t BATT_SPECIAL_ADVANCE = 0x20000;

// How the units of a leg move: marching, attacking, charging, standing guard, retreating, and the
// shooters' and defenders' mode.
constexpr int32_t MOVE_MODE_MARCH = 0;
constexpr int32_t MOVE_MODE_ATTACK = 1;
constexpr int32_t MOVE_MODE_CHARGE = 2;
constexpr int32_t MOVE_MODE_GUARD = 3;
constexpr int32_t MOVE_MODE_RETREAT = 5;
constexpr int32_t MOVE_MODE_SHOOTERS = 11;
