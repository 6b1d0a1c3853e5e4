// fuzz-libs: foundation
// Point lists (routes, way points): a list that reads can be searched, sorted and written again.
#include "foundation/Pt2iList.h"
#include "FuzzInput.h"
#include "foundation/Rect2i.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    CPt2iList points;
    if (!points.Read(stream))
        return 0;
    points.GetAverage();
    points.GetClosestPoint(CPoint2i(3, 4));
    points.CountInRect(CRect2i(-10, -10, 10, 10));
    points.SumDistancesFromFirst();
    CPt2iList sorted;
    sorted.SetRefPoint(points.GetRefPoint());
    sorted.InsertAllSortedByRefDistance(points);
    FUZZ_ExpectStableRewrite(points, [] { return std::make_unique<CPt2iList>(); });
    return 0;
}
