/*
 * Turns the choice of a save slot into a record that starts the saved game, and picks the dialog
 * class for the running edition. The records are made by two builder functions that other code
 * must register beforehand; until then a choice yields no record. OnSlotChosen stores the record
 * in the dialog and asks for it to close, after which the holder collects it with GetWorldInfo or
 * GetMissionInfo. A record that nobody collects is deleted with the dialog.
 */
#include "dialogs/DDDlgLoadGame.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "shell/DDInterModeData.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "shell/SoundX.h"

#include <atomic>
#include <utility>

namespace
{
// Shared by all load dialogs. Both have the same function type, so a builder put in the wrong one
// would compile without complaint.
std::atomic<LoadedCampaignBuilder> g_pLoadedCampaignBuilder{nullptr};
std::atomic<LoadedCampaignBuilder> g_pLoadedMissionBuilder{nullptr};
// The rows of a load dialog slide this far a frame.
constexpr int32_t LOAD_ROW_STEP = 55;
constexpr int32_t LOAD_START_SOUND_ID = 20;
} // namespace

void DLG_SetLoadedCampaignBuilder(LoadedCampaignBuilder pBuilder)
{
    g_pLoadedCampaignBuilder = pBuilder;
}

void DLG_SetLoadedMissionBuilder(LoadedCampaignBuilder pBuilder)
{
    g_pLoadedMissionBuilder = pBuilder;
}

CDDInterModeDataObj* DLG_BuildLoadedCampaign(int32_t nFileID)
{
    // Reads the pointer once, so the test and the call use the same builder even if another is
    // registered in between.
    const LoadedCampaignBuilder pBuilder = g_pLoadedCampaignBuilder;
    return pBuilder ? pBuilder(nFileID) : nullptr;
}

CDDDlgLoadGame::CDDDlgLoadGame(bool bShowBackground) : CDDDlgSaveSlots(DIALOG_TYPE_LOAD_GAME, bShowBackground)
{
    m_nRowStep = LOAD_ROW_STEP;
}

CDDDlgLoadGame::~CDDDlgLoadGame()
{
    // Only records that were not handed out are still here; the getters leave null behind, and
    // deleting null does nothing.
    delete m_pWorldInfo;
    delete m_pMissionInfo;
}

CDDInterModeDataObj* CDDDlgLoadGame::GetWorldInfo()
{
    // Gives up ownership: the caller must delete the record, and a second call returns null.
    return std::exchange(m_pWorldInfo, nullptr);
}

CDDInterModeDataObj* CDDDlgLoadGame::GetMissionInfo()
{
    return std::exchange(m_pMissionInfo, nullptr);
}

// Runs for a chosen slot and keeps the dialog open, without any flag set, when the slot is
// refused.
void CDDDlgLoadGame::OnSlotChosen(int32_t nSlot)
{
    // Only a save that reads whole is loaded: an empty or damaged slot is never started.
    if (IsSlotEmpty(nSlot) || IsSlotDamaged(nSlot))
        return;
    m_bGameChosen = 1;
    m_bCloseRequested = true;
    const int32_t nFileID = CSaveSlotFiles::GetCampaignFileID(nSlot);
    const LoadedCampaignBuilder pCampaignBuilder = g_pLoadedCampaignBuilder;
    const LoadedCampaignBuilder pMissionBuilder = g_pLoadedMissionBuilder;
    // Another load kind builds nothing: the slot still counts as chosen.
    if (m_nLoadKind == LOAD_KIND_CAMPAIGN && pCampaignBuilder)
    {
        // A record left from an earlier choice is freed before the new one replaces it.
        delete m_pWorldInfo;
        m_pWorldInfo = pCampaignBuilder(nFileID);
    }
    else if (m_nLoadKind == LOAD_KIND_MISSION && pMissionBuilder)
    {
        delete m_pMissionInfo;
        m_pMissionInfo = pMissionBuilder(nFileID);
    }
    // Slots count from 0 in the code and from 1 in the log.
    LOG_Message(200, "CDDDlgLoadGame: slot %d is chosen for loading\n", nSlot + 1);
}

CDDDlgLoadGameBexa::CDDDlgLoadGameBexa(bool bShowBackground) : CDDDlgLoadGame(bShowBackground)
{
    // Named with its class because a virtual call in a constructor does not reach further derived
    // classes.
    CDDDlgLoadGameBexa::Init();
}

HRESULT CDDDlgLoadGameBexa::Init()
{
    BuildSlots("LOCALTEXT_Bexa_LOADGAME_TITLE");
    return 0;
}

CDDDlgLoadGameYarv::CDDDlgLoadGameYarv(bool bShowBackground) : CDDDlgLoadGame(bShowBackground)
{
    // The layout is set before Init, which builds the slots.
    m_pLayout = &YarvLayout();
    CDDDlgLoadGameYarv::Init();
}

HRESULT CDDDlgLoadGameYarv::Init()
{
    BuildSlots("LOCALTEXT_Bexa_LOADGAME_TITLE");
    return 0;
}

CDDDlgLoadGameJusk::CDDDlgLoadGameJusk() : CDDDlgLoadGame(true)
{
    m_pLayout = &JuskLayout();
    CDDDlgLoadGameJusk::Init();
}

HRESULT CDDDlgLoadGameJusk::Init()
{
    BuildSlots("LOCALTEXT_Jusk_LOADGAME_LOADGAMETITLE");
    return 0;
}

void CDDDlgLoadGameJusk::OnSlotChosen(int32_t nSlot)
{
    // The base class decides first, and m_bGameChosen tells whether it accepted the slot. Without
    // a sound manager the choice stands, just silently.
    CDDDlgLoadGame::OnSlotChosen(nSlot);
    if (!m_bGameChosen || !g_pSoundManager)
        return;
    g_pSoundManager->NewSound(GAME_GetEditionPath("sound\\cmn\\effects\\cmnl_sfx_GameStart.wav"), LOAD_START_SOUND_ID);
    g_pSoundManager->Play(LOAD_START_SOUND_ID, 0, 10000, 10000, CPoint2i());
}

CDDDlgLoadGame* DLG_NewLoadGameDialog(bool bShowBackground)
{
    // The Jusk dialog takes no background setting and passes true to its base. Editions without a
    // case of their own get the Bexa dialog.
    switch (GAME_GetEdition())
    {
    case EDITION_YARV:
        return new CDDDlgLoadGameYarv(bShowBackground);
    case EDITION_JUSK:
        return new CDDDlgLoadGameJusk();
    default:
        return new CDDDlgLoadGameBexa(bShowBackground);
    }
}
