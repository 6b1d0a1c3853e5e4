// fuzz-libs: models
// The battle set-up record as a replay's head or the peer's message type 4 (the first byte: from a
// stream or unpacked from a buffer). The map "Plains" is present, so that records naming it get
// past the map check; what reads writes again and reads back to the same bytes.
#include "FuzzInput.h"
#include "divisions/BattleInfo.h"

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
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    CBattleInfo info;
    bool bRead = false;
    if (input.nSelector & 0x80)
        bRead = info.ReadFromBuffer(input.pData, static_cast<DWORD>(input.nSize));
    else
    {
        CFileStream stream;
        FUZZ_OpenStream(stream, input.pData, input.nSize);
        bRead = info.Read(stream);
    }
    if (!bRead)
        return 0;
    CBattleInfo copy;
    copy.SetEqualTo(info);
    FUZZ_ExpectStableRewrite(copy, [] { return std::make_unique<CBattleInfo>(); });
    return 0;
}
