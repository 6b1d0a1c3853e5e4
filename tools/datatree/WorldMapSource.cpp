// Reading the world map's path-map picture source (see WorldMapSource.h).
#include "WorldMapSource.h"

#include "campaign/WrldTerrainColorMap.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace
{
// The legend's line "colour <character> <0xRRGGBB> <name>"; false on a colour the world map lacks.
bool ReadColourLine(const std::string& line, SWorldMapSource& source, std::string& error)
{
    // The caller has already matched "colour ", so the line holds at least seven characters and
    // cutting six cannot throw; the stream skips the blank that is left.
    std::istringstream in(line.substr(6));
    std::string character, colour;
    in >> character >> colour;
    int32_t nCode = 0;
    const DWORD dwColour = static_cast<DWORD>(std::strtoul(colour.c_str(), nullptr, 16));
    // Reading by blanks means a space can never stand for a terrain, and a character of several
    // bytes is refused. The code found is dropped: the lookup serves only to test the colour.
    if (character.size() != 1 || !CWrldTerrainColorMap::GetTerrainCode(EDITION_CIRN, dwColour, 0, MAP_ROWS, nCode))
    {
        error = "bad colour line: " + line;
        return false;
    }
    source.colours[character[0]] = dwColour;
    return true;
}

} // namespace

// Rows are appended to source without clearing it, so pass an empty one; after a failure it may be
// partly filled.
bool DT_ReadWorldMapSource(const std::filesystem::path& path, SWorldMapSource& source, std::string& error)
{
    std::ifstream in(path);
    if (!in)
    {
        error = "cannot read " + path.string();
        return false;
    }
    bool bInMap = false;
    for (std::string line; std::getline(in, line);)
    {
        // After the map line every line counts as a row, even a blank one at the end. A map line
        // with other sizes leaves bInMap false, so its rows are passed over and the count below
        // fails.
        if (bInMap)
            source.rows.push_back(line);
        else if (line.rfind("colour ", 0) == 0 && !ReadColourLine(line, source, error))
            return false;
        else if (line.rfind("map ", 0) == 0)
            bInMap = line == "map " + std::to_string(MAP_COLUMNS) + " " + std::to_string(MAP_ROWS);
    }
    if (source.rows.size() != static_cast<size_t>(MAP_ROWS))
    {
        error = "the world map needs a line \"map 216 154\" and 154 rows";
        return false;
    }
    for (size_t y = 0; y < source.rows.size(); ++y)
        for (char c : source.rows[y])
            if (source.rows[y].size() != static_cast<size_t>(MAP_COLUMNS) || !source.colours.count(c))
            {
                error = "row " + std::to_string(y) + " of the world map is not 216 known characters";
                return false;
            }
    return true;
}
