// fuzz-libs: foundation
// Path-map files, every version: a map that reads answers cells, steps, lines, high-traffic lists
// and pair grids without leaving its grids, and writes again.
#include "FuzzInput.h"
#include "foundation/PathMapInformation.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    CPathMapInformation map;
    if (!map.Read(stream))
        return 0;
    const CSize2i grid = map.GetGridSize();
    // Queries stay near the corners: a grid may be large when it has no cost bytes.
    const int32_t cx = std::min(grid.cx, 6);
    const int32_t cy = std::min(grid.cy, 6);
    for (int32_t x = -1; x <= cx; ++x)
        for (int32_t y = -1; y <= cy; ++y)
        {
            const CPoint2i cell(x, y);
            map.GetCellCost(cell);
            map.IsPassableEx(cell, true);
            map.GetMoveCost(cell, CPoint2i(x + 1, y - 1));
            map.CountBlockedNeighbours(x, y, nullptr);
            const int16_t* pValues = nullptr;
            const int32_t nCount = map.GetHighTrafficList(x, y, y, &pValues);
            volatile int32_t nSum = 0;
            for (int32_t k = 0; k < nCount; ++k)
                nSum = nSum + pValues[k];
            int16_t nFirst = 0, nSecond = 0;
            map.GetCellPair(x & 1, cell, &nFirst, &nSecond);
            if (x >= 0 && y >= 0 && x < grid.cx && y < grid.cy)
                map.GetNearbyVertices().GetEntry(map.CellToIndex(cell));
        }
    map.IsLineClear(CPoint2i(0, 0), CPoint2i(cx, cy));
    map.IsLineBlocked(CPoint2i(-5, 3), CPoint2i(cx * 7, cy * 3), true);
    map.WorldToCell(CPoint2i(123, 456));
    FUZZ_ExpectStableRewrite(map, [] { return std::make_unique<CPathMapInformation>(); });
    return 0;
}
