// fuzz-libs: models
// Campaign list files (the start list, the tournament lists, saved games): the whole list, or only
// the campaigns of a wanted set chosen by the first byte, read through the index. A list that reads
// writes bytes that read again into the same campaigns and are written the same.
#include "FuzzInput.h"
#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"

namespace
{
std::vector<BYTE> WrittenList(CCampaignDataList& list)
{
    CFileStream out;
    out.OpenMemoryForWrite();
    if (!list.Write(out))
        __builtin_trap();
    return out.GetMemory();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    // Bit 0: a filtered read of the ids 0 to 3 that the selector's next bits name.
    CIntSet wanted;
    for (int32_t nID = 0; nID < 4; ++nID)
        if (input.nSelector & (2 << nID))
            wanted.insert(nID);
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    CCampaignDataList list;
    if (!list.Read(stream, (input.nSelector & 1) ? &wanted : nullptr))
        return 0;
    // The integrity check may mend a campaign once as it is written; from then on the bytes stay.
    const std::vector<BYTE> first = WrittenList(list);
    CCampaignDataList copy;
    CFileStream in;
    in.OpenMemoryForRead(first.data(), static_cast<DWORD>(first.size()));
    if (!copy.Read(in) || copy.GetCount() != list.GetCount())
        __builtin_trap();
    const std::vector<BYTE> second = WrittenList(copy);
    CCampaignDataList again;
    CFileStream in2;
    in2.OpenMemoryForRead(second.data(), static_cast<DWORD>(second.size()));
    if (!again.Read(in2) || WrittenList(again) != second)
        __builtin_trap();
    return 0;
}
