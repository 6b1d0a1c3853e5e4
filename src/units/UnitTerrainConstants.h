// What several files of the unit code share about the ground a unit stands on: the terrain bits of
// the unit's rectangle (CUnit::m_dwTerrainFlags), the edition switch that counts the heights of
// structures in the ground height, and how far the search for the nearest passable point goes.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>

inline constexpr DWORD TB_FRIEND = 0x2;
inline constexpr DWORD TB_TERRAIN_AHEAD = 0x4000;
inline constexpr DWORD TB_WALLS_OR_OBJECTS = 0xc000;
inline constexpr DWORD TB_GATE_ROOF = 0x4000000;
inline constexpr DWORD TB_OFF_PATH_MAP = 0x8000000;

inline constexpr DWORD EDITION_STRUCTURE_HEIGHTS = 0x8000;

inline constexpr int32_t NEAREST_SEARCH_LIMIT = 10000;
