// The field cut into the sound manager's cells: squares of 500 numbered row by row from the
// top-left, each with the mean height of its ground, by which the manager places the sounds heard
// there. Without a window, so that the tests can count and measure them.
#pragma once

#include "foundation/Rect2i.h"

#include <functional>
#include <vector>

namespace BTTL3D
{
constexpr int32_t SOUND_CELL = 500;
// The ground is sampled every this many units across a cell, both ways.
constexpr int32_t SOUND_CELL_SAMPLE = 16;

struct STerrainSoundCell
{
    int32_t nNumber = 0;
    CRect2i rect;
    float fMeanHeight = 0.0f;
};

// The whole cells of a field of the size (none when it is smaller than a cell either way), their
// heights from the ground's altitude at a point; the samples are summed in single precision.
std::vector<STerrainSoundCell> GetTerrainSoundCells(int32_t nWidth, int32_t nHeight,
                                                    const std::function<float(const CPoint2i&)>& altitude);
} // namespace BTTL3D
