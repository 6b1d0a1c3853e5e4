// fuzz-libs: platform
// Animated cursor files: a broken one fails the read; one that reads has every step's frame, and
// every frame the pixels its size promises.
#include "platform/AniCursor.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CAniCursor ani;
    if (!ani.Read(pData, nSize))
        return 0;
    volatile uint32_t sum = 0;
    for (size_t i = 0; i < ani.GetStepCount(); ++i)
    {
        const SAniFrame& frame = ani.GetFrame(ani.GetStepFrame(i));
        sum = sum + frame.aPixels.at(static_cast<size_t>(frame.nWidth) * frame.nHeight - 1);
        sum = sum + ani.GetStepRate(i);
    }
    sum = sum + static_cast<uint32_t>(ani.GetStepAt(123456));
    return 0;
}
