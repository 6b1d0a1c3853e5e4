// fuzz-libs: models
// History lists, chosen by the first byte: whole records (their sorts and the latest reign asked
// too), ids, or one record. What reads writes bytes that read again into the same bytes.
#include "FuzzInput.h"
#include "persons/HistoryList.h"

namespace
{
// The same flag must go to Write as went to Read, so that the two byte vectors compare like with
// like.
std::vector<BYTE> Written(CHistoryList& list, bool bIDsOnly)
{
    CFileStream out;
    out.OpenMemoryForWrite();
    list.Write(out, bIDsOnly);
    return out.GetMemory();
}

// The input itself is never compared, only the first write with the second, so a record that Write
// stores differently from how it arrived still passes if the next round repeats it.
void CheckList(const SFuzzSelected& input, bool bIDsOnly)
{
    CHistoryList list;
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    if (!list.Read(stream, bIDsOnly))
        return;
    const std::vector<BYTE> first = Written(list, bIDsOnly);
    CHistoryList copy;
    CFileStream in;
    in.OpenMemoryForRead(first.data(), static_cast<DWORD>(first.size()));
    // The short circuit matters: the copy is written only once its read has succeeded.
    if (!copy.Read(in, bIDsOnly) || Written(copy, bIDsOnly) != first)
        __builtin_trap();
    // The sorts come after the byte comparison, so a changed order cannot affect it.
    if (!bIDsOnly)
    {
        // Volatile keeps the calls' results in use, and the unsigned sum wraps instead of
        // overflowing.
        volatile uint32_t nSum = static_cast<uint32_t>(list.GetHighestID());
        // The selector doubles as the nation asked for; only multiples of 3 get here, so it is 0,
        // 3, 6 and so on.
        if (CHistoryRecord* pLatest = list.FindLatestForNation(input.nSelector))
            nSum = nSum + static_cast<uint32_t>(pLatest->m_nID);
        list.SortByNameDesc();
        list.SortByDateAsc();
        list.SortByTitleDesc();
        list.SortByNationAsc();
    }
    list.Clear(true);
    copy.Clear(true);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    // Selector 7 leaves 1 and reads ids only; 5 leaves 2 and reads a single record.
    switch (input.nSelector % 3)
    {
    case 0:
        CheckList(input, false);
        break;
    case 1:
        CheckList(input, true);
        break;
    default:
    {
        CHistoryRecord record;
        CFileStream stream;
        FUZZ_OpenStream(stream, input.pData, input.nSize);
        if (record.Read(stream))
            FUZZ_ExpectStableRewrite(record, [] { return std::make_unique<CHistoryRecord>(); });
        break;
    }
    }
    return 0;
}
