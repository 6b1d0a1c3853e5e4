// The seasonal terrain of the world map, read from the summer or the winter terrain colour map
// (one pixel a cell) into the campaign's terrain grid: each colour names a class, 1 to 3 in
// summer and 4 to 6 in winter, black none. The world map reads the winter map in the first three
// months of the year and the summer map in the others.
#pragma once

#include "platform/WinTypes.h"

class CMyImage;
class CWrldTerrainMapInfo;

class CWrldSeasonColorMap
{
public:
    // "data\wrld\CampaignLong\wrld_data_TerrainMap.bmp" or "...TerrainMapWinter.bmp", under the
    // edition's folder.
    static const char* GetFileName(bool bWinter);
    static bool IsWinterMonth(int32_t nMonth) { return nMonth >= 0 && nMonth <= 2; }
    // The class of a colour in the season's table; false (class 0) for a colour it lacks.
    static bool GetClass(bool bWinter, DWORD dwColor, BYTE& nClass);
    // The grid cleared, then every pixel's class; unknown colours are logged and take class 0.
    // False, with a log line and the grid untouched, when the picture's size is not the grid's.
    static bool ReadColorMap(const CMyImage& image, bool bWinter, CWrldTerrainMapInfo& grid);
};
