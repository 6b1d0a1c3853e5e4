#include "dialogs/DDDlgLoadGame.h"

#include "foundation/Log.h"
#include "shell/DDInterModeData.h"

#include <atomic>
#include <utility>

namespace
{
std::atomic<LoadedCampaignBuilder> g_pLoadedCampaignBuilder{nullptr};
} // namespace

void DLG_SetLoadedCampaignBuilder(LoadedCampaignBuilder pBuilder)
{
    g_pLoadedCampaignBuilder = pBuilder;
}

CDDDlgLoadGame::CDDDlgLoadGame(bool bShowBackground) : CDDDlgSaveSlots(DIALOG_TYPE_LOAD_GAME, bShowBackground) {}

CDDDlgLoadGame::~CDDDlgLoadGame()
{
    delete m_pWorldInfo;
}

CDDInterModeDataObj* CDDDlgLoadGame::GetWorldInfo()
{
    return std::exchange(m_pWorldInfo, nullptr);
}

void CDDDlgLoadGame::OnSlotChosen(int32_t nSlot)
{
    // Only a save that reads whole is loaded: an empty or damaged slot is never started.
    if (IsSlotEmpty(nSlot) || IsSlotDamaged(nSlot))
        return;
    m_bGameChosen = 1;
    m_bCloseRequested = true;
    const LoadedCampaignBuilder pBuilder = g_pLoadedCampaignBuilder;
    if (m_nLoadKind == LOAD_KIND_CAMPAIGN && pBuilder)
    {
        delete m_pWorldInfo;
        m_pWorldInfo = pBuilder(CSaveSlotFiles::GetCampaignFileID(nSlot));
    }
    LOG_Message(200, "CDDDlgLoadGame: slot %d is chosen for loading\n", nSlot + 1);
}

CDDDlgLoadGameBexa::CDDDlgLoadGameBexa(bool bShowBackground) : CDDDlgLoadGame(bShowBackground)
{
    CDDDlgLoadGameBexa::Init();
}

HRESULT CDDDlgLoadGameBexa::Init()
{
    BuildSlots("LOCALTEXT_Bexa_LOADGAME_TITLE");
    return 0;
}
