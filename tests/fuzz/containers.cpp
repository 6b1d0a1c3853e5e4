// fuzz-libs: foundation
// The small records of lists, sets, maps and texts, chosen by the first byte: text lists, the text
// maps, the unsigned map, the int set, the int list (from a stream and from a received buffer) and
// the narrow and wide strings. What reads writes again to the same bytes.
#include "FuzzInput.h"
#include "foundation/IntList.h"
#include "foundation/IntSet.h"
#include "foundation/MyString.h"
#include "foundation/MyWideString.h"
#include "foundation/StringLists.h"
#include "foundation/TextMaps.h"
#include "foundation/UIntMap.h"

namespace
{
// Runs one record type per input: the selector picks a reader, a refused read ends the run
// quietly, and a record that reads must survive being rewritten. Text lists and the int-to-text
// map have their own functions because their getters are tried too, with small output buffers. The
// int list's buffer form makes its own round trip, since it passes through no stream.
template <class TRecord> void ReadAndRewrite(const SFuzzSelected& input)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    TRecord record;
    if (record.Read(stream))
        FUZZ_ExpectStableRewrite(record, [] { return std::make_unique<TRecord>(); });
}

void ReadStringList(const SFuzzSelected& input)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    CMyStringList list;
    if (!list.Read(stream))
        return;
    char szText[16];
    // Runs past both ends on purpose: with two entries i goes from -1 to 3, and -1, 2 and 3 name
    // no entry.
    for (int32_t i = -1; i <= list.GetCount() + 1; ++i)
        list.GetAt(i, szText, sizeof(szText));
    // Also reached with an empty list.
    list.GetLast(szText, sizeof(szText));
    FUZZ_ExpectStableRewrite(list, [] { return std::make_unique<CMyStringList>(); });
}

void ReadIntToStrMap(const SFuzzSelected& input)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    CIntToStrMap map;
    if (!map.Read(stream))
        return;
    char szText[8];
    // The keys come from the map itself, so each lookup names an entry that exists; texts of eight
    // or more characters do not fit the buffer with their terminator.
    for (const auto& [nKey, text] : map)
        map.Get(nKey, szText, sizeof(szText));
    FUZZ_ExpectStableRewrite(map, [] { return std::make_unique<CIntToStrMap>(); });
}

void ReadIntListFromBuffer(const SFuzzSelected& input)
{
    CIntList list;
    if (!list.ReadFromBuffer(input.pData, static_cast<DWORD>(input.nSize)))
        return;
    // Sized to exactly what the list reports, so that size must agree with what WriteToBuffer
    // writes and with what ReadFromBuffer accepts below. The copy is compared by count.
    std::vector<BYTE> bytes(static_cast<size_t>(list.GetSerializedSize()));
    list.WriteToBuffer(bytes.data(), static_cast<DWORD>(bytes.size()));
    CIntList copy;
    if (!copy.ReadFromBuffer(bytes.data(), static_cast<DWORD>(bytes.size())) || copy.GetCount() != list.GetCount())
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    // Selectors wrap by tens: 16 reads the int list from a buffer, as 6 does, and 19 falls to the
    // default.
    switch (input.nSelector % 10)
    {
    case 0:
        ReadStringList(input);
        break;
    case 1:
        ReadAndRewrite<CStrToLongMap>(input);
        break;
    case 2:
        ReadIntToStrMap(input);
        break;
    case 3:
        ReadAndRewrite<CUIntMap>(input);
        break;
    case 4:
        ReadAndRewrite<CIntSet>(input);
        break;
    case 5:
        ReadAndRewrite<CIntList>(input);
        break;
    case 6:
        ReadIntListFromBuffer(input);
        break;
    case 7:
        ReadAndRewrite<CMyString>(input);
        break;
    case 8:
        ReadAndRewrite<CMyWideString>(input);
        break;
    default:
        ReadAndRewrite<CLongToStrMap>(input);
        break;
    }
    return 0;
}
