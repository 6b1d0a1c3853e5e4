// The world map's path-map picture as written in data/wrld/worldmap.txt: a legend that gives each
// character the colour of a terrain, then one row of characters per row of cells. Every builder
// that draws from the world map's cells reads it through this one reader.
#pragma once

#include "WorldMapGrid.h"

#include "platform/WinTypes.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct SWorldMapSource
{
    std::map<char, DWORD> colours; // 0xRRGGBB by character
    std::vector<std::string> rows; // MAP_ROWS rows of MAP_COLUMNS characters

    // The colour of cell (x, y), which the reader has checked lies in the grid.
    DWORD GetColour(int32_t x, int32_t y) const
    {
        return colours.at(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]);
    }
};

// False, with the reason, on an unreadable file, a colour the world map lacks, or rows that are not
// MAP_ROWS of MAP_COLUMNS known characters.
bool DT_ReadWorldMapSource(const std::filesystem::path& path, SWorldMapSource& source, std::string& error);
