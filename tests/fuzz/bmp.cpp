// Windows bitmaps, alone and as a colour bitmap with an alpha bitmap (the input split in two).
#include "ui/MyImage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CMyImage image;
    if (SUCCEEDED(image.LoadBmpFromMemory(pData, nSize, "fuzz.bmp")))
    {
        // Every row the header promised must be there.
        volatile DWORD sum = 0;
        for (int32_t y = 0; y < image.m_nHeight; ++y)
            sum = sum + image.GetPixel(image.m_nWidth - 1, y);
    }
    if (nSize > 2)
    {
        size_t nSplit = 2 + pData[0] % (nSize - 2);
        CMyImage combined;
        combined.LoadBmpWithAlphaFromMemory(pData + 1, nSplit - 1, pData + nSplit, nSize - nSplit, "c.bmp", "a.bmp");
    }
    return 0;
}
