// fuzz-libs: foundation
// Path databases: stored routes between pairs of cells on a grid of up to 256 x 256 cells (the
// first two bytes), asked for in both directions.
#include "foundation/PathDB.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize < 2)
        return 0;
    const CSize2i grid(1 + pData[0], 1 + pData[1]);
    CPathDB db(nullptr, grid);
    CFileStream stream;
    FUZZ_OpenStream(stream, pData + 2, nSize - 2);
    db.Read(stream);
    for (int32_t x = 0; x < 3; ++x)
        for (int32_t y = 0; y < 3; ++y)
        {
            CPt2iList route;
            int32_t nFlags = 0;
            db.GetRoute(CPoint2i(x, y), CPoint2i(grid.cx - 1 - x, grid.cy - 1 - y), &route, &nFlags, false);
            db.GetRoute(CPoint2i(grid.cx - 1 - y, grid.cy - 1 - x), CPoint2i(y, x), &route, &nFlags, false);
        }
    return 0;
}
