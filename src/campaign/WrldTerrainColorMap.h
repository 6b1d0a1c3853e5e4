// The terrain code of every cell of the world map, read from the path-map colour picture (one pixel
// a cell) into the influence map: each colour names a code by the edition's table (in the editions
// other than Cirn some colours give one code per climate band: north, middle and south thirds of
// the picture); then the road and river cells take the kind of the nearest land beside them. The
// world-map screen runs it once per campaign load; the data tree's picture is checked with it.
#pragma once

#include "foundation/Edition.h"

class CMyImage;
class CWrldInfluenceMap;

class CWrldTerrainColorMap
{
public:
    // Code of a colour the table lacks.
    static constexpr int32_t CODE_UNKNOWN_COLOR = 1;
    // The codes of step 1 that stand for a road and a river of a kind not yet settled.
    static constexpr int32_t CODE_ROAD = 20;
    static constexpr int32_t CODE_RIVER = 34;
    static constexpr int32_t CODE_ROAD_FIRST = 19;
    static constexpr int32_t CODE_RIVER_FIRST = 33;

    // The code of a 24-bit colour in row y of a picture nHeight rows high; false (code
    // CODE_UNKNOWN_COLOR) for a colour the edition's table lacks.
    static bool GetTerrainCode(EEdition edition, DWORD dwColor, int32_t y, int32_t nHeight, int32_t& nCode);

    // Both steps over the picture into the map's terrain. False, with a log line and nothing
    // written, when the map has no cells or the picture is larger than the map's grid; a picture
    // without pixels writes nothing and is true. Unknown colours are logged and take code 1.
    static bool ReadColorMap(const CMyImage& image, EEdition edition, CWrldInfluenceMap& map);

    // Step 2 for one cell: the land code nearest in the widening cross, -1 when the search gives up.
    static int32_t FindNearestLandCode(const CWrldInfluenceMap& map, int32_t x, int32_t y, int32_t nWidth,
                                       int32_t nHeight);
};
