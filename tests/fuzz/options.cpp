// fuzz-libs: shell
// The options record, every version and cut anywhere: what reads writes version 13 again, and that
// reads back to the same bytes.
#include "FuzzInput.h"
#include "shell/OptionsInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    COptionsInfo options;
    if (!options.Read(stream))
        return 0;
    options.WasTipShown(options.m_nLevel1);
    options.AddShownTip(7);
    FUZZ_ExpectStableRewrite(options, [] { return std::make_unique<COptionsInfo>(); });
    return 0;
}
