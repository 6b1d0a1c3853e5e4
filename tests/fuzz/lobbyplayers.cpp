// fuzz-libs: lobby_records
// The set-up lobby's player lists as they arrive (the computer sides' or the humans', by the first
// byte), then applied to a lobby of two players as the lobby applies them. What is read builds a
// message that reads again and builds the same bytes.
#include "FuzzInput.h"
#include "lobby/MultiSetupMessage.h"
#include "lobby/MultiSetupSlots.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    const BYTE nType = pData[0] % 2 ? MULTISETUP_MSG_PLAYERS : MULTISETUP_MSG_COMPUTER_PLAYERS;
    CMultiPlayerInfoList received;
    if (!MULTISETUP_ReadPlayersMessage(pData, static_cast<DWORD>(nSize), nType, received))
        return 0;
    const std::vector<BYTE> built = MULTISETUP_BuildPlayersMessage(nType, received);
    CMultiPlayerInfoList again;
    if (!MULTISETUP_ReadPlayersMessage(built.data(), static_cast<DWORD>(built.size()), nType, again) ||
        MULTISETUP_BuildPlayersMessage(nType, again) != built)
        __builtin_trap();

    SDPNPlayerInfo info;
    info.pwszName = u"Fuzz";
    for (bool bHost : {true, false})
    {
        CMultiSetupSlots slots;
        slots.AddHumanPlayer(info, 1, true, bHost);
        slots.AddHumanPlayer(info, 2, false, bHost);
        CMultiPlayerInfoList copy;
        MULTISETUP_ReadPlayersMessage(built.data(), static_cast<DWORD>(built.size()), nType, copy);
        if (nType == MULTISETUP_MSG_PLAYERS)
            slots.ApplyPlayers(copy, bHost);
        else
            slots.ApplyComputerPlayers(copy);
        if (slots.FindFreeSlot() < -1 || slots.FindFreeSlot() >= MULTISETUP_SLOT_COUNT)
            __builtin_trap();
    }
    return 0;
}
