// fuzz-libs: models
// Person lists as the person-list files hold them: whole records (odd selector) or ids. A list that
// reads writes bytes that read again, and written once more they stay the same.
#include "persons/PersonList.h"
#include "FuzzInput.h"
#include "persons/Person.h"

namespace
{
std::vector<BYTE> Written(CPersonList& list, bool bIDsOnly)
{
    CFileStream out;
    out.OpenMemoryForWrite();
    list.Write(out, bIDsOnly);
    return out.GetMemory();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    const bool bIDsOnly = (input.nSelector & 1) == 0;
    CPersonList list;
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    if (list.Read(stream, bIDsOnly))
    {
        // A record of an older version may be mended once on its way through the newest (a start
        // honour out of range, negative troops); from then on the bytes stay the same.
        const std::vector<BYTE> first = Written(list, bIDsOnly);
        CPersonList copy;
        CFileStream in;
        in.OpenMemoryForRead(first.data(), static_cast<DWORD>(first.size()));
        if (!copy.Read(in, bIDsOnly) || in.GetPosition() != first.size())
            __builtin_trap();
        const std::vector<BYTE> second = Written(copy, bIDsOnly);
        CPersonList again;
        in.OpenMemoryForRead(second.data(), static_cast<DWORD>(second.size()));
        if (!again.Read(in, bIDsOnly) || Written(again, bIDsOnly) != second)
            __builtin_trap();
        volatile int32_t nSum = 0;
        for (const CPerson* pPerson : list)
            nSum = nSum + pPerson->GetAge() + pPerson->GetPopularity() + (pPerson->HasStatAbove(90) ? 1 : 0);
        copy.Clear(true);
        again.Clear(true);
    }
    list.Clear(true);
    return 0;
}
