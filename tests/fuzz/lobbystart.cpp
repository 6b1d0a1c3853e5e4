// fuzz-libs: lobby_records
// The set-up lobby's start message as it arrives: only the bare type byte is a start.
#include "FuzzInput.h"
#include "lobby/MultiSetupMessage.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const bool bStart = MULTISETUP_ReadStartMessage(pData, static_cast<DWORD>(nSize));
    if (bStart != (nSize == 1 && pData[0] == MULTISETUP_MSG_START))
        __builtin_trap();
    return 0;
}
