// fuzz-libs: lobby_model
// The set-up lobby's army message as it arrives: what is read holds one to twelve generals of
// distinct ids, and builds a message that reads again and builds the same bytes.
#include "FuzzInput.h"
#include "lobby/MultiSetupArmyMessage.h"
#include "persons/Person.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CPersonList army;
    if (!MULTISETUP_ReadArmyMessage(pData, static_cast<DWORD>(nSize), army))
        return 0;
    if (army.GetCount() < 1 || army.GetCount() > CPersonList::MAX_PACKED_PERSONS)
        __builtin_trap();
    const std::vector<BYTE> built = MULTISETUP_BuildArmyMessage(army);
    CPersonList again;
    if (!MULTISETUP_ReadArmyMessage(built.data(), static_cast<DWORD>(built.size()), again) ||
        MULTISETUP_BuildArmyMessage(again) != built)
        __builtin_trap();
    again.Clear(true);
    army.Clear(true);
    return 0;
}
