// The save dialogs: the five slots, the latest marked; a double click on an empty slot asks for a
// name and saves the running game into it, one on a used (or damaged) slot asks first whether to
// overwrite it. The screen that owns the game writes it (CGameSaver); a save that fails says so
// and leaves the old slot whole.
#pragma once

#include "dialogs/DDDlgSaveSlots.h"
#include "dialogs/SavedGameSlotInfo.h"

#include <functional>

class CFileStream;
class CGameSaver;

constexpr int32_t DIALOG_TYPE_SAVE_GAME = 58;

class CDDDlgSaveGame : public CDDDlgSaveSlots
{
public:
    CDDDlgSaveGame(CGameSaver* pSaver, bool bShowBackground);

    // Sets the save's name (at most 25 characters are kept).
    void SetName(const char* pName);
    // Saves into the slot under the name set; false when there is nothing to save or it failed.
    bool SaveGame(int32_t nSlot);

    CGameSaver* m_pSaver = nullptr;
    char m_szSaveName[CSavedGameSlotInfo::MAX_SLOT_NAME + 1] = {};
    // The last save's outcome: -1 none tried, 0 failed, 1 saved.
    int32_t m_nLastSaveResult = -1;

protected:
    void OnSlotChosen(int32_t nSlot) override;
    void OnQuestionClosed(CDDDialog* pChild) override;

private:
    void AskName();
};

// The save dialog of the Cirn, Bexa and Dolv editions.
class CDDDlgSaveGameBexa : public CDDDlgSaveGame
{
public:
    CDDDlgSaveGameBexa(CGameSaver* pSaver, bool bShowBackground);
    HRESULT Init() override;
};

// The Yarv edition's: its own texts, rows further apart, and the mission a save was made in.
class CDDDlgSaveGameYarv : public CDDDlgSaveGame
{
public:
    CDDDlgSaveGameYarv(CGameSaver* pSaver, bool bShowBackground);
    HRESULT Init() override;

    // Writes the game into the slot under the name set (SetName), with the description the screen
    // filled for the player's nation (date, ruler, flag, mission). False, the slot's old pair left
    // whole, for a name the player may not type or a file that could not be written.
    bool SaveToSlot(int32_t nSlot, CSavedGameSlotInfo& info, const std::function<bool(CFileStream&)>& writeCampaign);
};

// The edition without a flag's: the whole panel drops in from above and each row shows the
// nation's flag.
class CDDDlgSaveGameJusk : public CDDDlgSaveGame
{
public:
    explicit CDDDlgSaveGameJusk(CGameSaver* pSaver);
    HRESULT Init() override;
};

// The running edition's save dialog.
CDDDlgSaveGame* DLG_NewSaveGameDialog(CGameSaver* pSaver, bool bShowBackground);
