// fuzz-libs: models
// Special-item lists as saved campaigns and persons hold them: whole records (odd selector) or item
// types. A list that reads writes bytes that read again into the same bytes; the random pick and
// the name orders run on what was read.
#include "FuzzInput.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

namespace
{
std::vector<BYTE> Written(const CSpecialItemList& list, bool bReferencesOnly)
{
    CFileStream out;
    out.OpenMemoryForWrite();
    list.Write(&out, bReferencesOnly);
    return out.GetMemory();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    const bool bReferencesOnly = (input.nSelector & 1) == 0;
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    CSpecialItemList list;
    if (list.Read(&stream, bReferencesOnly))
    {
        const std::vector<BYTE> first = Written(list, bReferencesOnly);
        CFileStream again;
        again.OpenMemoryForRead(first.data(), static_cast<DWORD>(first.size()));
        CSpecialItemList copy;
        if (!copy.Read(&again, bReferencesOnly) || Written(copy, bReferencesOnly) != first)
            __builtin_trap();
        copy.Clear(true);
        list.GetRandom();
        list.SortByNameAscending();
        list.SortByNameDescending();
        list.SortByOwnerNameAscending();
        for (int32_t i = 0; i < list.GetCount(); ++i)
        {
            CSpecialItem* pItem = list.GetAt(i);
            volatile int32_t nBonus = pItem->GetCombatSkillBonus() + pItem->GetValueClass() + pItem->GetLuckBonus();
            (void)nBonus;
            pItem->GetIconFileName();
        }
    }
    list.Clear(true);
    return 0;
}
