// JPEG files: a damaged one must fail the load, never end the process.
#include "ui/MyImage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CMyImage image;
    if (SUCCEEDED(image.LoadJpegFromMemory(pData, nSize)))
    {
        volatile DWORD last = image.GetPixel(image.m_nWidth - 1, image.m_nHeight - 1);
        (void)last;
    }
    return 0;
}
