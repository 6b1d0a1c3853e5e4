/*
 * Stores each saved game as a pair of files, the campaign and its description, and keeps the pair
 * matched when a save is cut short. WriteSlot writes both as temporaries, then renames the
 * campaign and after it the description. The temporaries left behind thus tell FinishCutSave how
 * far a save got, and it either drops them or completes the last rename. ReadSlot and WriteSlot
 * both call it before they use the slot's files. One campaign check, shared by the whole program
 * behind a lock, decides whether a campaign file counts as readable.
 */
#include "dialogs/SaveSlotFiles.h"

#include "foundation/Log.h"
#include "foundation/SafeFileWrite.h"
#include "platform/File.h"
#include "platform/FileTimes.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"

#include <filesystem>
#include <mutex>

namespace
{
// Kept in functions: screen files register the check while the program's statics are made.
std::mutex& CheckLock()
{
    static std::mutex lock;
    return lock;
}

CSaveSlotFiles::CampaignCheck& CampaignCheckSlot()
{
    static CSaveSlotFiles::CampaignCheck check;
    return check;
}

// An empty path stands for a slot that does not exist; ReadSlot relies on this to turn such a
// number away.
std::string SlotPath(int32_t nFirstID, int32_t nSlot)
{
    if (!CSaveSlotFiles::IsValidSlot(nSlot))
        return std::string();
    return FILE_GetPath(FILE_GetFileName(nFirstID + nSlot));
}

void MakeFolderOf(const std::string& path)
{
    // The error is dropped here: a folder that cannot be made shows up as a failed write later.
    std::error_code error;
    if (!path.empty())
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
}

bool IsFilled(const std::string& path)
{
    CFileStream stream;
    return stream.Open(path.c_str(), "rb") && stream.GetSize() > 0;
}

// The check is copied under the lock and called outside it. A slow check then blocks nobody, and
// one that calls SetCampaignCheck itself does not deadlock on the mutex.
bool CampaignReads(const std::string& path)
{
    CSaveSlotFiles::CampaignCheck check;
    {
        std::lock_guard<std::mutex> lock(CheckLock());
        check = CampaignCheckSlot();
    }
    // Without a registered check, a campaign counts as readable when it opens and is not empty.
    return check ? check(path.c_str()) : IsFilled(path);
}

// The last-write time of a file; false when it does not open.
bool GetLastWrite(const std::string& path, FILETIME& written)
{
    CFileStream stream;
    return stream.Open(path.c_str(), "rb") && stream.GetFileTime(nullptr, nullptr, &written);
}
} // namespace

std::string CSaveSlotFiles::GetCampaignPath(int32_t nSlot)
{
    return SlotPath(FILEID_SAVED_GAME_FIRST, nSlot);
}

std::string CSaveSlotFiles::GetInfoPath(int32_t nSlot)
{
    return SlotPath(FILEID_SAVE_SLOT_INFO_FIRST, nSlot);
}

int32_t CSaveSlotFiles::GetCampaignFileID(int32_t nSlot)
{
    return IsValidSlot(nSlot) ? FILEID_SAVED_GAME_FIRST + nSlot : -1;
}

int32_t CSaveSlotFiles::GetSlotOfCampaignFileID(int32_t nFileID)
{
    const int32_t nSlot = nFileID - FILEID_SAVED_GAME_FIRST;
    return IsValidSlot(nSlot) ? nSlot : -1;
}

// Replaces the earlier check; an empty function brings back the plain test for a filled file.
void CSaveSlotFiles::SetCampaignCheck(CampaignCheck check)
{
    std::lock_guard<std::mutex> lock(CheckLock());
    CampaignCheckSlot() = std::move(check);
}

namespace
{
// What the game does at each step; the hook may fail it or stop the program before it.
CSaveSlotFiles::EStepOutcome RunStep(const CSaveSlotFiles::StepHook& hook, CSaveSlotFiles::ESaveStep step,
                                     const std::string& temporary, const std::function<bool()>& doStep)
{
    // The hook is asked before the step. Any answer but Done is returned as it is and the step
    // does not run; without a hook the step simply runs.
    const CSaveSlotFiles::EStepOutcome outcome = hook ? hook(step, temporary) : CSaveSlotFiles::EStepOutcome::Done;
    if (outcome != CSaveSlotFiles::EStepOutcome::Done)
        return outcome;
    return doStep() ? CSaveSlotFiles::EStepOutcome::Done : CSaveSlotFiles::EStepOutcome::Failed;
}

void RemoveTemporaries(const std::string& campaignTemporary, const std::string& descriptionTemporary)
{
    PLAT_DeleteFile(campaignTemporary.c_str());
    PLAT_DeleteFile(descriptionTemporary.c_str());
}
} // namespace

bool CSaveSlotFiles::FinishCutSave(int32_t nSlot)
{
    if (!IsValidSlot(nSlot))
        return false;
    const std::string campaign = GetCampaignPath(nSlot);
    const std::string description = GetInfoPath(nSlot);
    const std::string campaignTemporary = STREAM_GetTemporaryName(campaign.c_str());
    const std::string descriptionTemporary = STREAM_GetTemporaryName(description.c_str());
    // WriteSlot renames the campaign before the description, so a campaign temporary still present
    // means the old pair is untouched. Both temporaries may be incomplete and are dropped.
    if (PLAT_FileExists(campaignTemporary.c_str()))
    {
        LOG_Message(200, "CSaveSlotFiles - a save of slot %d was cut off; the slot keeps its old save\n", nSlot);
        RemoveTemporaries(campaignTemporary, descriptionTemporary);
        return true;
    }
    // Neither temporary is there: no save was cut off, and nothing is left to do.
    if (!PLAT_FileExists(descriptionTemporary.c_str()))
        return true;
    LOG_Message(200, "CSaveSlotFiles - a save of slot %d was cut off after its campaign; it is finished\n", nSlot);
    // Only the description's temporary remains, so the new campaign is already in place and this
    // is the description that belongs to it.
    if (PLAT_RenameFile(descriptionTemporary.c_str(), description.c_str()))
        return true;
    LOG_Message(200, "CSaveSlotFiles - the description of slot %d cannot be put in place\n", nSlot);
    return false;
}

bool CSaveSlotFiles::WriteSlot(int32_t nSlot, CSavedGameSlotInfo& info,
                               const std::function<bool(CFileStream&)>& writeCampaign, const StepHook& hook)
{
    // Slot and name are checked before any file is touched, so a refused call leaves the slot as
    // it was.
    if (!IsValidSlot(nSlot))
    {
        LOG_Message(200, "CSaveSlotFiles::WriteSlot - there is no slot %d\n", nSlot);
        return false;
    }
    if (!CSavedGameSlotInfo::IsValidSlotName(info.m_strSlotName.GetText()))
    {
        LOG_Message(200, "CSaveSlotFiles::WriteSlot - the slot name '%s' cannot be saved\n",
                    info.m_strSlotName.GetText());
        return false;
    }
    const std::string campaign = GetCampaignPath(nSlot);
    const std::string description = GetInfoPath(nSlot);
    const std::string campaignTemporary = STREAM_GetTemporaryName(campaign.c_str());
    const std::string descriptionTemporary = STREAM_GetTemporaryName(description.c_str());
    MakeFolderOf(campaign);
    MakeFolderOf(description);
    // An earlier save may still have its description waiting as a temporary beside a campaign
    // already in place. It has to be settled first, because a failure below deletes the
    // temporaries and that description would be lost.
    FinishCutSave(nSlot);
    // Used only up to the campaign's rename. Once that is done the description's temporary is the
    // only copy that matches the new campaign and must stay.
    const auto failed = [&](const char* pWhat)
    {
        RemoveTemporaries(campaignTemporary, descriptionTemporary);
        LOG_Message(200, "CSaveSlotFiles::WriteSlot - %s of slot %d could not be saved; the old save is kept\n", pWhat,
                    nSlot);
        return false;
    };
    using EStep = ESaveStep;
    // Each step runs only after Done. Failed cleans up and returns, while any other outcome skips
    // both the clean-up and the later steps, leaving the files as a program stopped at that point
    // would.
    EStepOutcome outcome =
        RunStep(hook, EStep::WriteCampaign, campaignTemporary,
                [&] { return STREAM_WriteTemporaryFile(campaign.c_str(), campaignTemporary, writeCampaign); });
    if (outcome == EStepOutcome::Failed)
        return failed("the campaign");
    if (outcome == EStepOutcome::Done)
        outcome =
            RunStep(hook, EStep::WriteDescription, descriptionTemporary,
                    [&]
                    {
                        return STREAM_WriteTemporaryFile(description.c_str(), descriptionTemporary,
                                                         [&info](CFileStream& stream) { return info.Write(stream); });
                    });
    if (outcome == EStepOutcome::Failed)
        return failed("the description");
    // The campaign's rename decides the save: from here on the slot holds the new pair.
    if (outcome == EStepOutcome::Done)
        outcome = RunStep(hook, EStep::RenameCampaign, campaignTemporary,
                          [&] { return PLAT_RenameFile(campaignTemporary.c_str(), campaign.c_str()); });
    if (outcome == EStepOutcome::Failed)
        return failed("the campaign");
    if (outcome == EStepOutcome::Done)
        outcome = RunStep(hook, EStep::RenameDescription, descriptionTemporary,
                          [&] { return PLAT_RenameFile(descriptionTemporary.c_str(), description.c_str()); });
    // A description that does not go in place after its campaign did is put there when the slot is
    // next read; until then the slot is listed as damaged, never as the old save with a new campaign.
    if (outcome == EStepOutcome::Failed)
        LOG_Message(200, "CSaveSlotFiles::WriteSlot - the description of slot %d could not be put in place\n", nSlot);
    return outcome == EStepOutcome::Done;
}

CSaveSlotFiles::SSlot CSaveSlotFiles::ReadSlot(int32_t nSlot)
{
    SSlot slot;
    CFileStream stream;
    const std::string description = GetInfoPath(nSlot);
    if (description.empty())
        return slot;
    // Done before the description is opened, so that an old description is not read beside a new
    // campaign. If the rename still fails, the slot is reported as damaged.
    if (!FinishCutSave(nSlot))
    {
        slot.eState = ESlotState::Damaged;
        return slot;
    }
    // Without a description the slot is returned as constructed, even if a campaign file lies
    // there.
    if (!stream.Open(description.c_str(), "rb"))
        return slot;
    const bool bDescribed = slot.info.Read(stream);
    stream.Close();
    // The campaign is checked only when the description could be read; both must be good for the
    // slot to count as used.
    slot.eState = bDescribed && CampaignReads(GetCampaignPath(nSlot)) ? ESlotState::Used : ESlotState::Damaged;
    if (slot.eState == ESlotState::Damaged)
        LOG_Message(200, "CSaveSlotFiles::ReadSlot - slot %d is damaged and cannot be loaded\n", nSlot);
    return slot;
}

std::array<CSaveSlotFiles::SSlot, CSaveSlotFiles::SLOT_COUNT> CSaveSlotFiles::ReadSlots()
{
    std::array<SSlot, SLOT_COUNT> slots;
    for (int32_t nSlot = 0; nSlot < SLOT_COUNT; ++nSlot)
        slots[static_cast<size_t>(nSlot)] = ReadSlot(nSlot);
    return slots;
}

// Goes by the descriptions' last-write times alone and does not test whether a slot can be loaded.
// The result is -1 when no description opens.
int32_t CSaveSlotFiles::FindLatestSlot()
{
    int32_t nLatest = -1;
    FILETIME newest{};
    for (int32_t nSlot = 0; nSlot < SLOT_COUNT; ++nSlot)
    {
        FILETIME written{};
        // Only a strictly later time takes the mark: among equal times the lower slot keeps it.
        // The first description counts whatever its time, even one stamped at the clock's zero.
        if (GetLastWrite(GetInfoPath(nSlot), written) && (nLatest < 0 || CompareFileTime(&written, &newest) == 1))
        {
            nLatest = nSlot;
            newest = written;
        }
    }
    return nLatest;
}

bool CSaveSlotFiles::DeleteSlot(int32_t nSlot)
{
    if (!IsValidSlot(nSlot))
        return false;
    // The description first: a slot is never listed with its campaign gone.
    const std::string description = GetInfoPath(nSlot);
    const std::string campaign = GetCampaignPath(nSlot);
    // The temporaries go too: a description left as one would be renamed into place by the next
    // FinishCutSave and bring the deleted slot back into the list.
    RemoveTemporaries(STREAM_GetTemporaryName(campaign.c_str()), STREAM_GetTemporaryName(description.c_str()));
    PLAT_DeleteFile(description.c_str());
    PLAT_DeleteFile(campaign.c_str());
    // Judged by what is left on disk and not by the deletions' results, so deleting a slot that
    // was already empty succeeds.
    return !PLAT_FileExists(description.c_str()) && !PLAT_FileExists(campaign.c_str());
}
