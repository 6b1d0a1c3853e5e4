/*
 * Takes the player from a chosen slot to a saved game, leaving the writing to a CGameSaver. The
 * steps are chained through sub-dialogs: OnSlotChosen opens the overwrite question or the name
 * prompt, and OnQuestionClosed takes the answer and either opens the next one or saves.
 * m_szSaveName is shared along the chain: the prompt is given the buffer itself and SaveGame
 * passes it on. The edition variants mainly set layout and title.
 */
#include "dialogs/DDDlgSaveGame.h"

#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgUserInput.h"
#include "dialogs/DialogHelpers.h"
#include "dialogs/GameSaver.h"
#include "dialogs/SaveSlotFiles.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"

#include <cstring>

namespace
{
constexpr const char* SAVE_FAILED = "LOCALTEXT_Bexa_OPTIONS_SAVE_FAILED";
// The rows of a save dialog slide this far a frame.
constexpr int32_t SAVE_ROW_STEP = 100;
} // namespace

CDDDlgSaveGame::CDDDlgSaveGame(CGameSaver* pSaver, bool bShowBackground)
    : CDDDlgSaveSlots(DIALOG_TYPE_SAVE_GAME, bShowBackground), m_pSaver(pSaver)
{
    m_nRowStep = SAVE_ROW_STEP;
}

void CDDDlgSaveGame::SetName(const char* pName)
{
    // The name may be the dialog's own (the screen hands it back when it saves).
    char name[sizeof(m_szSaveName)] = {};
    // One less than the size of the zeroed buffer is copied, so a terminator always remains. Null
    // gives an empty name.
    if (pName)
        std::strncpy(name, pName, sizeof(name) - 1);
    std::memcpy(m_szSaveName, name, sizeof(m_szSaveName));
}

bool CDDDlgSaveGame::SaveGame(int32_t nSlot)
{
    // Tested from left to right, so the saver writes only if it exists and can save. A missing
    // saver counts as a failed save.
    const bool bSaved = m_pSaver && m_pSaver->CanSaveGame() && m_pSaver->SaveGame(nSlot, m_szSaveName);
    m_nLastSaveResult = bSaved ? 1 : 0;
    // Done after a failure too, so the rows show what the slots now hold.
    ReadAndPaintSlots();
    if (!bSaved)
    {
        // Slots count from 0 in the code and from 1 in the log: slot 4 is logged as 5.
        LOG_Message(100, "CDDDlgSaveGame::SaveGame - the game could not be saved into slot %d\n", nSlot + 1);
        Ask(SAVE_FAILED, CONFIRM_FLAG_BUTTON_YES | CONFIRM_FLAG_LABEL_OK);
    }
    return bSaved;
}

void CDDDlgSaveGame::OnSlotChosen(int32_t nSlot)
{
    if (IsSlotEmpty(nSlot))
    {
        // Drops a name left from an earlier save, so the prompt starts empty.
        SetName("");
        AskName();
    }
    else
        Ask(m_pLayout->pOverwriteTag, CONFIRM_FLAGS_YES_NO);
}

void CDDDlgSaveGame::AskName()
{
    const std::string bar = GAME_GetEditionPath(USER_INPUT_ENTRY_BAR_IMAGE);
    auto* pPrompt =
        new CDDDlgUserInput(CPoint2i(213, 171), m_pLayout->ptQuestionYes, m_pLayout->ptQuestionNo,
                            m_pLayout->ptQuestionMessage, CPoint2i(50, 80), m_szSaveName, sizeof(m_szSaveName),
                            m_pLayout->pNamePromptTag, FILE_GetFileName(m_pLayout->nQuestionBackground), bar.c_str());
    pPrompt->m_nTextID = TextIndex(m_pLayout->pNamePromptTag);
    // The old sub-dialog is deleted before it is replaced; deleting null does nothing.
    // OnQuestionClosed does not touch its child after calling AskName.
    delete m_pSubDialog;
    SetSubDialog(pPrompt);
}

void CDDDlgSaveGame::OnQuestionClosed(CDDDialog* pChild)
{
    if (auto* pPrompt = dynamic_cast<CDDDlgUserInput*>(pChild))
    {
        // The typed name is checked before it becomes a file's contents.
        if (pPrompt->m_bOK && m_nSelectedSlot >= 0 && CSavedGameSlotInfo::IsValidSlotName(m_szSaveName))
            SaveGame(m_nSelectedSlot);
        // A cancelled prompt or a refused name ends here too, with nothing saved.
        return;
    }
    auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(pChild);
    // The save-failed message goes through Ask as well; comparing text ids keeps its button from
    // counting as consent to overwrite.
    if (pQuestion && pChild->m_nTextID == TextIndex(m_pLayout->pOverwriteTag) && pQuestion->m_bYes &&
        m_nSelectedSlot >= 0)
    {
        // The old name is offered again.
        SetName(m_slots[static_cast<size_t>(m_nSelectedSlot)].info.m_strSlotName.GetText());
        AskName();
    }
}

CDDDlgSaveGameBexa::CDDDlgSaveGameBexa(CGameSaver* pSaver, bool bShowBackground)
    : CDDDlgSaveGame(pSaver, bShowBackground)
{
    CDDDlgSaveGameBexa::Init();
}

HRESULT CDDDlgSaveGameBexa::Init()
{
    BuildSlots("LOCALTEXT_Bexa_SAVEGAME_TITLE");
    return 0;
}

CDDDlgSaveGameYarv::CDDDlgSaveGameYarv(CGameSaver* pSaver, bool bShowBackground)
    : CDDDlgSaveGame(pSaver, bShowBackground)
{
    // Set before Init, so that BuildSlots runs with this layout.
    m_pLayout = &YarvLayout();
    CDDDlgSaveGameYarv::Init();
}

HRESULT CDDDlgSaveGameYarv::Init()
{
    BuildSlots("LOCALTEXT_Bexa_SAVEGAME_TITLE");
    return 0;
}

// A refused name stops before WriteSlot, but info already carries it by then. Unlike SaveGame,
// this neither repaints the rows nor shows a message.
bool CDDDlgSaveGameYarv::SaveToSlot(int32_t nSlot, CSavedGameSlotInfo& info,
                                    const std::function<bool(CFileStream&)>& writeCampaign)
{
    // The name is the one the player typed or the automatic save's; it is checked before it
    // becomes a file's contents.
    info.m_strSlotName.SetText(m_szSaveName);
    const bool bSaved =
        CSavedGameSlotInfo::IsValidSlotName(m_szSaveName) && CSaveSlotFiles::WriteSlot(nSlot, info, writeCampaign);
    m_nLastSaveResult = bSaved ? 1 : 0;
    return bSaved;
}

// The background is not a choice here, so DLG_NewSaveGameDialog drops its bShowBackground for this
// edition.
CDDDlgSaveGameJusk::CDDDlgSaveGameJusk(CGameSaver* pSaver) : CDDDlgSaveGame(pSaver, true)
{
    m_pLayout = &JuskLayout();
    CDDDlgSaveGameJusk::Init();
}

HRESULT CDDDlgSaveGameJusk::Init()
{
    BuildSlots("LOCALTEXT_Jusk_SAVEGAME_SAVEGAMETITLE");
    return 0;
}

// The caller receives a newly allocated dialog and owns it.
CDDDlgSaveGame* DLG_NewSaveGameDialog(CGameSaver* pSaver, bool bShowBackground)
{
    switch (GAME_GetEdition())
    {
    case EDITION_YARV:
        return new CDDDlgSaveGameYarv(pSaver, bShowBackground);
    case EDITION_JUSK:
        return new CDDDlgSaveGameJusk(pSaver);
    default:
        return new CDDDlgSaveGameBexa(pSaver, bShowBackground);
    }
}
