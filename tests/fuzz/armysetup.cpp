// fuzz-libs: models
// The army set-up record in every version, its persons whole or as ids. Ids read are resolved
// against a few persons (one id missing), and what reads writes again and reads back to the same
// bytes.
#include "FuzzInput.h"
#include "army/ArmyInfo.h"
#include "persons/Person.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    CArmyInfo army;
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    if (!army.Read(stream))
        return 0;
    FUZZ_ExpectStableRewrite(army, [] { return std::make_unique<CArmyInfo>(); });
    CPerson known(true);
    known.m_nID = input.nSelector;
    army.ResolvePersons({{known.m_nID, &known}});
    for (int32_t nSlot = 0; nSlot <= CArmyInfo::DIVISION_SLOTS; ++nSlot)
        army.GetDivInitBehaviour(static_cast<DWORD>(nSlot));
    FUZZ_ExpectStableRewrite(army, [] { return std::make_unique<CArmyInfo>(); });
    return 0;
}
