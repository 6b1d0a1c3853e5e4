// The world map's background as a player sees it, painted from the path-map grid: every cell's
// terrain (sea, plains, forests, hills, mountains, desert, swamp, rock) over its 60 x 40 map
// pixels, with soft, wandering borders between terrains, sea that deepens away from the coasts,
// beaches and surf, trees, hills and peaks drawn on their land, and the rivers and roads of the
// grid's own cells as lines from cell to cell. Every variation comes from fixed noise, so the same
// grid always gives the same picture. The picture is 8 bits a pixel over a palette of shade ramps:
// the world map loads it without converting a pixel, at a third of a true-colour picture's size.
#pragma once

#include "WorldMapSource.h"

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int32_t WORLD_CELL_WIDTH = 60;
inline constexpr int32_t WORLD_CELL_HEIGHT = 40;
inline constexpr int32_t WORLD_WIDTH = MAP_COLUMNS * WORLD_CELL_WIDTH; // 12960
inline constexpr int32_t WORLD_HEIGHT = MAP_ROWS * WORLD_CELL_HEIGHT;  // 6160

struct SWorldPicture
{
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    std::vector<uint8_t> pixels;         // palette indices, top row first, nWidth a row
    std::array<uint32_t, 256> palette{}; // 0xRRGGBB
};

// Paints the whole world map, WORLD_WIDTH x WORLD_HEIGHT.
void DT_PaintWorldMap(const SWorldMapSource& source, SWorldPicture& picture);
