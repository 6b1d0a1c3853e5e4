// fuzz-libs: lobby_records
// The set-up lobby's chat message as it arrives: what is read is at most 200 units without a zero
// unit, and builds a message that reads back to the same text.
#include "FuzzInput.h"
#include "lobby/MultiSetupMessage.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    std::u16string text;
    if (!MULTISETUP_ReadChatMessage(pData, static_cast<DWORD>(nSize), text))
        return 0;
    if (text.size() > static_cast<size_t>(MULTISETUP_CHAT_MAX_CHARS) || text.find(u'\0') != std::u16string::npos)
        __builtin_trap();
    const std::vector<BYTE> built = MULTISETUP_BuildChatMessage(text);
    std::u16string again;
    if (!MULTISETUP_ReadChatMessage(built.data(), static_cast<DWORD>(built.size()), again) || again != text)
        __builtin_trap();
    return 0;
}
