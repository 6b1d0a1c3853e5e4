// The codes that several of the division's files read alike: the army zone the division tests its
// position and perimeters against, the order types, formation and unit order they give, the radius
// of the search for passable ground and the terrain masks of the places units spread over.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>

inline constexpr int32_t ARMY_ZONE_4 = 4;
// Missile divisions hold back under this order: a short view ahead and far-reaching flanks.
inline constexpr int32_t ORDER_TYPE_SKIRMISH = 2048;
inline constexpr int32_t ORDER_TYPE_STAND = 128;
// The formation a battalion marches in.
inline constexpr int32_t MARCHING_FORMATION_ID = 16;
// The unit order that sends a unit to its formation slot.
inline constexpr int32_t UNIT_ORDER_TAKE_SLOT = 11;
// How far around a point passable ground is looked for.
inline constexpr int32_t PASSABLE_SEARCH_RADIUS = 10000;
// The terrain whose places units spread over: objects and marked places, or walls, gates and their
// roofs.
inline constexpr DWORD SPREAD_OBJECTS = 0x300008;
inline constexpr DWORD SPREAD_WALLS = 0x1c000004;
