// fuzz-libs: models
// A water-wave list of a battle map: a list that reads writes bytes that read again to the same
// bytes.
#include "FuzzInput.h"
#include "battlefield/WaterWave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    CWaterWaveList list;
    if (list.Read(stream))
        FUZZ_ExpectStableRewrite(list, [] { return std::make_unique<CWaterWaveList>(); });
    return 0;
}
