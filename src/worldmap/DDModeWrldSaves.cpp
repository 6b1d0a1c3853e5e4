// The world map's saved games: saving the campaign into a slot (from the save dialog and the
// automatic save at the end of a turn), and reading a saved campaign when a load hands one over.
// A save is taken in the player's turn, between two rounds; a loaded campaign begins in the
// player's turn with what his armies had left of their moves (their moved-this-turn marks are not
// saved, so each may be ordered again).
#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "campaign/CampaignRound.h"
#include "campaign/CampaignSaveFile.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgLoadGame.h"
#include "dialogs/DialogHelpers.h"
#include "dialogs/SaveSlotFiles.h"
#include "foundation/Log.h"
#include "foundation/StringConversion.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/OptionsInfo.h"
#include "shell/TextStartup.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"
#include "worldmap/SaveSlotDescription.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

namespace
{
// A saved campaign counts as a save only when it reads whole: the load screens list any other as
// damaged.
// The load dialogs' choice opens the slot's campaign here.
const bool g_bCampaignCheckRegistered = []
{
    CSaveSlotFiles::SetCampaignCheck([](const char* pPath) { return CAMPAIGN_IsSavedGameReadable(pPath); });
    DLG_SetLoadedCampaignBuilder([](int32_t nFileID) -> CDDInterModeDataObj*
                                 { return CWorldInfo::LoadCampaign(nFileID, -1); });
    return true;
}();
} // namespace

bool CDDModeWrld::CanSaveCampaign() const
{
    // Mid-round the campaign waits inside a step that a save could not resume. A successor choice
    // that waits is not part of a saved campaign: a save taken then would read back as a nation
    // without a ruler and no question left to choose one.
    return m_pCampaignData && !m_pCampaignData->GetRound().IsRunning() && !m_pCampaignData->HasPendingSuccession() &&
           m_pCampaignData->FindNation(GetPlayerNationID()) != nullptr;
}

CDate CDDModeWrld::GetCurrentDate() const
{
    return m_pCampaignData ? m_pCampaignData->GetCurrentDate() : CDate(1, 0, 1, 0, 0);
}

void CDDModeWrld::FillSlotInfo(CSavedGameSlotInfo& info, const char* pSlotName) const
{
    WRLD_FillSlotInfo(info, *m_pCampaignData, GetPlayerNationID(), pSlotName);
}

bool CDDModeWrld::SaveCampaign(int32_t nSlot, const char* pSlotName)
{
    if (!CanSaveCampaign())
    {
        LOG_Message(100, "CDDModeWrld::SaveCampaign - the campaign cannot be saved now\n");
        return false;
    }
    CSavedGameSlotInfo info;
    FillSlotInfo(info, pSlotName);
    CCampaignData& campaign = *m_pCampaignData;
    const bool bSaved = CSaveSlotFiles::WriteSlot(
        nSlot, info, [&campaign](CFileStream& stream) { return CAMPAIGN_WriteSavedGame(campaign, stream); });
    if (bSaved)
        LOG_Message(200, "CDDModeWrld: the campaign is saved into slot %d as '%s' (campaign hash %016" PRIx64 ")\n",
                    nSlot + 1, pSlotName, CAMPAIGN_GetSavedHash(campaign));
    return bSaved;
}

bool CDDModeWrld::AutoSave(const CDDDialog* pClosing)
{
    if (!g_pOptionsInfo || !g_pOptionsInfo->m_bAutoSave)
        return false;
    // The month's save waits for the successor's choice and for the month's notices and questions:
    // the campaign has carried their events out already, so a save taken before the player read
    // them would load without them (a question never asked, a marriage never offered again).
    m_bAutoSaveWaiting = (m_pCampaignData && m_pCampaignData->HasPendingSuccession()) || HasUnreadDialogs(pClosing);
    if (m_bAutoSaveWaiting)
        return false;
    const bool bSaved = SaveCampaign(CSaveSlotFiles::AUTO_SAVE_SLOT, CSavedGameSlotInfo::AUTO_SAVE_NAME);
    if (!bSaved)
        LOG_Message(100, "CDDModeWrld::AutoSave - the automatic save failed; the old one is kept\n");
    return bSaved;
}

bool CDDModeWrld::HasUnreadDialogs(const CDDDialog* pClosing) const
{
    return !m_DialogQueue.empty() || (m_pDialog && m_pDialog != pClosing);
}

CCampaignData* CDDModeWrld::ReadSavedCampaign() const
{
    const int32_t nFileID = m_WorldInfo.m_pLoadRequest ? m_WorldInfo.m_pLoadRequest->m_nFileID : -1;
    const int32_t nSlot = CSaveSlotFiles::GetSlotOfCampaignFileID(nFileID);
    if (nSlot < 0)
    {
        LOG_Message(100, "CDDModeWrld::ReadSavedCampaign - file id %d names no saved game\n", nFileID);
        return nullptr;
    }
    CCampaignData* pCampaign = CAMPAIGN_ReadSavedGame(CSaveSlotFiles::GetCampaignPath(nSlot).c_str());
    if (pCampaign)
        LOG_Message(200, "CDDModeWrld: the campaign of slot %d is loaded (campaign hash %016" PRIx64 ")\n", nSlot + 1,
                    CAMPAIGN_GetSavedHash(*pCampaign));
    return pCampaign;
}

std::string CDDModeWrld::GetOwnStartListPath(int32_t nFileID)
{
    const char* pName = FILE_GetFileName(nFileID);
    if (!pName || !*pName)
        return std::string();
    const std::filesystem::path shipped(FILE_GetPath(pName));
    std::filesystem::path own = shipped;
    own.replace_filename(shipped.stem().string() + "_Saved" + shipped.extension().string());
    return own.string();
}

void CDDModeWrld::AskToSaveCampaignAsStartList()
{
    if (!m_pCampaignData)
        return;
    const int32_t nQuestion =
        g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex("LOCALTEXT_STD_WRLD_CONFIRM_WRITE_START_LIST") : -1;
    auto* pDialog = new CDDDlgConfirm(
        CPoint2i(213, 171), FILE_GetFileName(FILEID_DIALOG_BACKGROUND_ENGAGE_ARMY),
        FILE_GetFileName(FILEID_BUTTON_OK_SMALL), FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), CPoint2i(105, 30),
        CPoint2i(333, 298), CPoint2i(433, 298), nQuestion, -1, -1, -1, -1, CONFIRM_FLAGS_YES_NO, true);
    pDialog->m_nDialogID = START_LIST_QUESTION_DIALOG_KIND;
    NewDialog(pDialog);
}

bool CDDModeWrld::HandleStartListDialogClosing(CDDDialog* pDialog)
{
    const auto* pQuestion = dynamic_cast<const CDDDlgConfirm*>(pDialog);
    if (!pQuestion || pDialog->m_nDialogID != START_LIST_QUESTION_DIALOG_KIND)
        return false;
    if (pQuestion->m_bYes)
        SaveCampaignAsStartList(START_LIST_FILE_ID);
    return true;
}

bool CDDModeWrld::SaveCampaignAsStartList(int32_t nFileID)
{
    if (!m_pCampaignData)
        return false;
    // The list only lends the running campaign to the writer: it is taken out again, not deleted.
    CCampaignDataList list;
    list.Add(m_pCampaignData);
    const std::string path = GetOwnStartListPath(nFileID);
    const bool bWritten = !path.empty() && list.WriteFile(path.c_str());
    list.DeleteAll(false);
    // The line under the map holds the file's name (it lies beside the shipped list); the log the
    // whole path.
    SetStatusTextWithPath(bWritten ? "LOCALTEXT_WRLD_START_LIST_WRITTEN" : "LOCALTEXT_WRLD_START_LIST_NOT_WRITTEN",
                          std::filesystem::path(path).filename().string());
    if (!bWritten)
        LOG_Message(200, "CDDModeWrld: the campaign could not be written as a start list to %s\n", path.c_str());
    else
        LOG_Message(200, "CDDModeWrld: the campaign is written as a start list to %s\n", path.c_str());
    return bWritten;
}
