/*
 * Cuts the field into whole cells, row by row, and gives each the mean of ground altitudes sampled
 * through the caller's function.
 */
#include "battle/TerrainSoundCells.h"

namespace BTTL3D
{
std::vector<STerrainSoundCell> GetTerrainSoundCells(int32_t nWidth, int32_t nHeight,
                                                    const std::function<float(const CPoint2i&)>& altitude)
{
    std::vector<STerrainSoundCell> cells;
    // Integer division drops the remainder: a field 1700 wide has 3 columns, and its last 200
    // units belong to no cell.
    const int32_t nColumns = nWidth / SOUND_CELL, nRows = nHeight / SOUND_CELL;
    for (int32_t r = 0; r < nRows; ++r)
        for (int32_t c = 0; c < nColumns; ++c)
        {
            STerrainSoundCell cell;
            cell.nNumber = static_cast<int32_t>(cells.size());
            cell.rect =
                CRect2i(SOUND_CELL * c, SOUND_CELL * r, SOUND_CELL * c + SOUND_CELL, SOUND_CELL * r + SOUND_CELL);
            float fSum = 0.0f;
            int32_t nSamples = 0;
            // Offsets 0 to 496 make 32 samples each way, 1024 a cell, so the divisor below is
            // never 0.
            for (int32_t y = cell.rect.top; y < cell.rect.bottom; y += SOUND_CELL_SAMPLE)
                for (int32_t x = cell.rect.left; x < cell.rect.right; x += SOUND_CELL_SAMPLE)
                {
                    fSum += altitude(CPoint2i(x, y));
                    ++nSamples;
                }
            cell.fMeanHeight = fSum / static_cast<float>(nSamples);
            cells.push_back(cell);
        }
    return cells;
}
} // namespace BTTL3D
