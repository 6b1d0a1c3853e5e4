// fuzz-libs: models
// The terrain objects of a battle map, chosen by the first byte: one object record (versions 7 to
// 17), the list of objects, or the list of terrain-object records. What reads writes bytes that
// read again: objects and their lists to the same bytes, record lists to the same records.
#include "battlefield/TerrainList.h"
#include "FuzzInput.h"
#include "battlefield/TerrainObjRecord.h"

namespace
{
void ReadObject(const SFuzzSelected& input)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    CTerrain object;
    if (object.Read(stream))
        FUZZ_ExpectStableRewrite(object, [] { return std::make_unique<CTerrain>(); });
}

void ReadObjectList(const SFuzzSelected& input)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    CTerrainList list;
    const bool bRead = list.Read(stream);
    if (bRead)
    {
        const std::vector<BYTE> first = FUZZ_Written(list);
        CFileStream again;
        again.OpenMemoryForRead(first.data(), static_cast<DWORD>(first.size()));
        CTerrainList copy;
        const bool bSame = copy.Read(again) && again.GetPosition() == first.size() && FUZZ_Written(copy) == first;
        copy.DeleteAll();
        if (!bSame)
            __builtin_trap();
    }
    list.DeleteAll();
}

void ReadRecordList(const SFuzzSelected& input)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    CTerrainObjRecordList list;
    if (!list.Load(stream))
        return;
    const std::vector<BYTE> first = FUZZ_Written(list);
    CFileStream again;
    again.OpenMemoryForRead(first.data(), static_cast<DWORD>(first.size()));
    CTerrainObjRecordList copy;
    if (!copy.Load(again) || again.GetPosition() != first.size() || copy.GetCount() != list.GetCount())
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    switch (input.nSelector % 3)
    {
    case 0:
        ReadObject(input);
        break;
    case 1:
        ReadObjectList(input);
        break;
    default:
        ReadRecordList(input);
        break;
    }
    return 0;
}
