// fuzz-libs: models
// The world map's colour maps as the campaign's map structures read them: a bitmap read from memory
// (the input after the first byte, whose bits choose the edition and the season) and laid over
// grids of 8 x 6 cells as the path classes, the seasonal terrain and the terrain codes. A picture
// of another size is refused; every cell it writes stays on its grid.
#include "FuzzInput.h"
#include "campaign/WrldInfluenceMap.h"
#include "campaign/WrldPathfinderColorMap.h"
#include "campaign/WrldSeasonColorMap.h"
#include "campaign/WrldTerrainColorMap.h"
#include "campaign/WrldTerrainMapInfo.h"
#include "foundation/PathMapInformation.h"
#include "ui/MyImage.h"

namespace
{
constexpr int32_t GRID_COLUMNS = 8;
constexpr int32_t GRID_ROWS = 6;
constexpr EEdition EDITIONS[] = {EDITION_CIRN, EDITION_BEXA, EDITION_DOLV, EDITION_YARV};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    CMyImage image;
    if (FAILED(image.LoadBmpFromMemory(input.pData, input.nSize, "colormap.bmp")))
        return 0;
    const EEdition edition = EDITIONS[input.nSelector & 3];
    CPathMapInformation land, sea;
    land.Init(GRID_COLUMNS * 60, GRID_ROWS * 40, 60, 40, 2, 1, 0, nullptr, 0.0, 0.0);
    sea.Init(GRID_COLUMNS * 60, GRID_ROWS * 40, 60, 40, 2, 1, 0, nullptr, 0.0, 0.0);
    const bool bFits = image.GetWidth() <= GRID_COLUMNS && image.GetHeight() <= GRID_ROWS;
    if (CWrldPathfinderColorMap::ReadColorMap(image, edition, land, sea) != bFits)
        __builtin_trap();
    CWrldTerrainMapInfo terrain;
    terrain.Init(GRID_COLUMNS * 60, GRID_ROWS * 40, 60, 40);
    const bool bExact = image.GetWidth() == GRID_COLUMNS && image.GetHeight() == GRID_ROWS;
    if (CWrldSeasonColorMap::ReadColorMap(image, (input.nSelector & 4) != 0, terrain) != bExact)
        __builtin_trap();
    CWrldInfluenceMap map;
    if (!map.Init(&land, nullptr, {}))
        __builtin_trap();
    CWrldTerrainColorMap::ReadColorMap(image, edition, map);
    volatile int32_t nSum = 0;
    for (int32_t y = 0; y < GRID_ROWS; ++y)
        for (int32_t x = 0; x < GRID_COLUMNS; ++x)
            nSum = nSum + land.GetCellCost(CPoint2i(x, y)) + sea.GetCellCost(CPoint2i(x, y)) +
                   terrain.GetCell(CPoint2i(x, y)) + map.GetTerrainAt(CPoint2i(x, y));
    return 0;
}
