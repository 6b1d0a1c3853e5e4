// fuzz-libs: models
// The lobby's packed person list as it arrives. What unpacks packs into bytes that unpack again and
// pack the same (an older record is written in the newest version once).
#include "FuzzInput.h"
#include "persons/Person.h"
#include "persons/PersonList.h"

namespace
{
std::vector<BYTE> Packed(CPersonList& list)
{
    const int32_t nPacked = list.GetPackedSize();
    std::vector<BYTE> packed(static_cast<size_t>(nPacked));
    list.PackToBuffer(packed.data(), nPacked);
    return packed;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CPersonList list;
    if (list.UnpackFromBuffer(pData, static_cast<int32_t>(nSize)))
    {
        const std::vector<BYTE> packed = Packed(list);
        CPersonList copy;
        if (!copy.UnpackFromBuffer(packed.data(), static_cast<int32_t>(packed.size())) ||
            copy.GetCount() != list.GetCount())
            __builtin_trap();
        const std::vector<BYTE> again = Packed(copy);
        CPersonList third;
        if (!third.UnpackFromBuffer(again.data(), static_cast<int32_t>(again.size())) || Packed(third) != again)
            __builtin_trap();
        copy.Clear(true);
        third.Clear(true);
    }
    list.Clear(true);
    return 0;
}
