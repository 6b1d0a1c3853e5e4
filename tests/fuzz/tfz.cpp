// fuzz-libs: foundation
// Free-zone files (".tfz"): a list that reads can be searched, measured and written again.
#include "FuzzInput.h"
#include "foundation/Rect2iList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    CRect2iList zones;
    const bool bRead = zones.Read(stream);
    if (zones.IsEmpty())
        return 0;
    volatile bool bInside = zones.ContainsPoint(CPoint2i(5, 5), true) || zones.ContainsPoint(CPoint2i(-7, 9), false);
    (void)bInside;
    zones.GetClosestPoint(CPoint2i(3, 4));
    zones.GetBoundingRect();
    if (bRead)
        FUZZ_ExpectStableRewrite(zones, [] { return std::make_unique<CRect2iList>(); });
    return 0;
}
