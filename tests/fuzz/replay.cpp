// fuzz-libs: models
// The replay file as the battle reads it. The map "Plains" is present, so that files naming it get
// past the map check. A replay that reads writes bytes that read again (an older set-up or date may
// be mended once on the way through the newest), and from then on the bytes stay the same; the
// campaign data read is taken over and freed as the battle would.
#include "FuzzInput.h"
#include "campaign/CampaignData.h"
#include "units/ReplayBttlData.h"

#include <filesystem>
#include <fstream>

namespace
{
void MakeLocalMap()
{
    static bool s_bMade = false;
    if (s_bMade)
        return;
    std::filesystem::create_directories("Cirn/terrain");
    std::ofstream("Cirn/terrain/Plains.ted") << "map";
    s_bMade = true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    MakeLocalMap();
    CReplayBttlData record;
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    if (!record.Read(stream))
        return 0;
    const std::vector<BYTE> first = FUZZ_Written(record);
    CReplayBttlData copy;
    CFileStream in;
    in.OpenMemoryForRead(first.data(), static_cast<DWORD>(first.size()));
    if (!copy.Read(in) || in.GetPosition() != first.size())
        __builtin_trap();
    FUZZ_ExpectStableRewrite(copy, [] { return std::make_unique<CReplayBttlData>(); });
    std::unique_ptr<CCampaignData> pTaken = record.TakeCampaignData();
    if (pTaken && record.m_pCampaignData)
        __builtin_trap();
    return 0;
}
