// What a screen that can save the running game offers the save dialog: the dialog asks for a slot
// and a name, the screen writes its game into the slot.
#pragma once

#include <cstdint>

class CGameSaver
{
public:
    virtual ~CGameSaver() = default;
    // The game may be saved now (a campaign only between two rounds, in the player's turn).
    virtual bool CanSaveGame() const = 0;
    // Saves into slot 0-4 under the name; false, the old slot left whole, when the save failed.
    virtual bool SaveGame(int32_t nSlot, const char* pSlotName) = 0;
};
