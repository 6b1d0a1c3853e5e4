// fuzz-libs: lobby_records
// The set-up lobby's closed-slot message as it arrives. What is read builds the same message again
// and every slot read is one of the lobby's two.
#include "FuzzInput.h"
#include "lobby/MultiSetupMessage.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CIntList slots;
    if (!MULTISETUP_ReadClosedSlotsMessage(pData, static_cast<DWORD>(nSize), slots))
        return 0;
    for (int32_t n = 1; n <= slots.GetCount(); ++n)
    {
        int32_t nSlot = -1;
        if (!slots.GetAt(n, nSlot) || nSlot < 0 || nSlot >= MULTISETUP_SLOT_COUNT)
            __builtin_trap();
    }
    const std::vector<BYTE> built = MULTISETUP_BuildClosedSlotsMessage(slots);
    if (built != std::vector<BYTE>(pData, pData + nSize))
        __builtin_trap();
    return 0;
}
