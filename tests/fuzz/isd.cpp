// Image shrink data: counts are checked against the file; every cell can then be adjusted.
#include "foundation/FileStream.h"
#include "foundation/Rect2i.h"
#include "ui/ImageShrinkData.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    stream.OpenMemoryForRead(pData, static_cast<DWORD>(nSize));
    CImageShrinkData data;
    if (!data.Read(stream))
        return 0;
    for (int32_t r = 0; r < data.GetRows(); ++r)
        for (int32_t c = 0; c < data.GetColumns(); ++c)
        {
            // Rebuilt for each cell, since the calls take pointers and may change them.
            CRect2i src(0, 0, 64, 64), dest(0, 0, 96, 80), clip(1, 2, 30, 40);
            // A 2 by 2 block of cells covers all four pairings of clip and flag: cell (0,1) has
            // both, (1,1) the flag alone.
            data.AdjustForScaledDraw(&src, &dest, (r + c) % 2 ? &clip : nullptr, c % 2, r, c);
            int32_t x = 0, y = 0;
            // Takes src as the scaled call left it.
            data.AdjustForDraw(&src, &x, &y, r, c);
        }
    return 0;
}
