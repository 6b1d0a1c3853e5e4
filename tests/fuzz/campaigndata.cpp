// fuzz-libs: models
// The campaign data record a battle reads (a replay holds it whole). A record that reads writes bytes
// that read again (a date or person of an older version may be mended once), and from then on the
// bytes stay the same.
#include "campaign/CampaignData.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CCampaignData data;
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    if (!data.Read(stream))
        return 0;
    const std::vector<BYTE> first = FUZZ_Written(data);
    CCampaignData copy;
    CFileStream in;
    in.OpenMemoryForRead(first.data(), static_cast<DWORD>(first.size()));
    if (!copy.Read(in) || in.GetPosition() != first.size())
        __builtin_trap();
    FUZZ_ExpectStableRewrite(copy, [] { return std::make_unique<CCampaignData>(); });
    return 0;
}
