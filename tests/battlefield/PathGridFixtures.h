// Small path grids for the battle path controller's tests: open ground with impassable walls.
#pragma once

#include "battlefield/BattlePathController.h"
#include "foundation/Rect2i.h"

#include <initializer_list>

// World units per cell of the test grids.
constexpr int32_t TEST_CELL = 10;

// An open grid of nCells x nCells cells (cost 1), with every cell of the walls (inclusive cell
// rectangles) impassable. Builds the node graph; the builders write no progress files.
inline void MakeWalledGrid(CBattlePathController& controller, int32_t nCells, std::initializer_list<CRect2i> walls,
                           bool bBuildGraph = true)
{
    controller.FreeNodeTables();
    controller.m_bWriteProgressFiles = false;
    controller.Init(nCells * TEST_CELL, nCells * TEST_CELL, TEST_CELL, TEST_CELL, 0, 1, 0, nullptr, 0.0, 0.0);
    for (int32_t x = 0; x < nCells; ++x)
        for (int32_t y = 0; y < nCells; ++y)
            controller.SetCellCost(CPoint2i(x, y), 1);
    for (const CRect2i& wall : walls)
        for (int32_t x = wall.left; x <= wall.right; ++x)
            for (int32_t y = wall.top; y <= wall.bottom; ++y)
                controller.SetCellCost(CPoint2i(x, y), CPathMapInformation::COST_IMPASSABLE);
    if (bBuildGraph)
        controller.BuildNodeGraph(false, nullptr, nullptr);
}

// The 64 x 64 grid of the route tests: a wall down column 32 from row 8 to row 55.
inline void MakeWallGrid64(CBattlePathController& controller)
{
    MakeWalledGrid(controller, 64, {CRect2i(32, 8, 32, 55)});
}
