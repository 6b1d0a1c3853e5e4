/*
 * Turns a colour picture into terrain classes, one byte a cell, by looking each pixel up in one of
 * two small constant tables. ReadColorMap checks the sizes, clears the grid and then has GetClass
 * translate pixel after pixel; the season flag only picks the table. File name and reading must be
 * asked for with the same flag, since the two tables share no colour but black.
 */
#include "campaign/WrldSeasonColorMap.h"

#include "campaign/WrldTerrainMapInfo.h"

#include "ui/MyImage.h"

#include "foundation/Log.h"

#include <algorithm>
#include <iterator>

namespace
{
struct SSeasonColor
{
    DWORD dwColor;
    BYTE nClass;
};

constexpr SSeasonColor SUMMER_COLORS[] = {{0x000000, 0}, {0x3FEE1C, 1}, {0xEE1CE2, 2}, {0x2AC3EF, 3}};
constexpr SSeasonColor WINTER_COLORS[] = {{0x000000, 0}, {0x16B895, 4}, {0x4957B3, 5}, {0x009BDE, 6}};
} // namespace

const char* CWrldSeasonColorMap::GetFileName(bool bWinter)
{
    return bWinter ? "data\\wrld\\CampaignLong\\wrld_data_TerrainMapWinter.bmp"
                   : "data\\wrld\\CampaignLong\\wrld_data_TerrainMap.bmp";
}

bool CWrldSeasonColorMap::GetClass(bool bWinter, DWORD dwColor, BYTE& nClass)
{
    const SSeasonColor* pBegin = bWinter ? std::begin(WINTER_COLORS) : std::begin(SUMMER_COLORS);
    const SSeasonColor* pEnd = bWinter ? std::end(WINTER_COLORS) : std::end(SUMMER_COLORS);
    const SSeasonColor* pFound =
        std::find_if(pBegin, pEnd, [dwColor](const SSeasonColor& entry) { return entry.dwColor == dwColor; });
    nClass = pFound == pEnd ? 0 : pFound->nClass;
    return pFound != pEnd;
}

bool CWrldSeasonColorMap::ReadColorMap(const CMyImage& image, bool bWinter, CWrldTerrainMapInfo& grid)
{
    // The size must match exactly: SetCell moves a cell off the grid to the border, so a larger
    // picture would overwrite the border classes.
    if (!grid.HasCells() || image.GetWidth() != grid.GetGridSize().cx || image.GetHeight() != grid.GetGridSize().cy)
    {
        LOG_Message(100, "CWrldSeasonColorMap::ReadColorMap - a picture of %d x %d for a grid of %d x %d\n",
                    image.GetWidth(), image.GetHeight(), grid.GetGridSize().cx, grid.GetGridSize().cy);
        return false;
    }
    grid.Clear();
    for (int32_t y = 0; y < image.GetHeight(); ++y)
        for (int32_t x = 0; x < image.GetWidth(); ++x)
        {
            BYTE nClass = 0;
            // The mask drops the top byte, because the tables hold 24-bit colours and the lookup
            // compares whole values.
            if (!GetClass(bWinter, image.GetPixelColor(x, y) & 0xFFFFFF, nClass))
                LOG_Message(
                    75, "CDDModeWrld::InitTerrainMapData() - undefined color found in color map at pixel (%d, %d)\n", x,
                    y);
            grid.SetCell(CPoint2i(x, y), nClass);
        }
    return true;
}
