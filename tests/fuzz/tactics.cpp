// fuzz-libs: preparation_record
// The tactics record of the preparation screen's autosave. A record that reads writes bytes that
// read again (a campaign's person of an older version may be mended once), and from then on the
// bytes stay the same; a record that fails leaves no campaign it read behind.
#include "FuzzInput.h"
#include "campaign/CampaignData.h"
#include "preparation/TctcInfo.h"

namespace
{
// The record with the campaign it read, which the reader hands to its caller.
struct STactics
{
    CTctcInfo record;
    ~STactics() { delete record.m_pCampaignData; }
    bool Read(CFileStream& stream) { return record.Read(stream); }
    bool Write(CFileStream& stream) { return record.Write(stream); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    STactics tactics;
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    if (!tactics.Read(stream))
        return 0;
    const std::vector<BYTE> first = FUZZ_Written(tactics);
    STactics copy;
    CFileStream in;
    in.OpenMemoryForRead(first.data(), static_cast<DWORD>(first.size()));
    if (!copy.Read(in) || in.GetPosition() != first.size())
        __builtin_trap();
    FUZZ_ExpectStableRewrite(copy, [] { return std::make_unique<STactics>(); });
    return 0;
}
