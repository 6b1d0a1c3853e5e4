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

std::string SlotPath(int32_t nFirstID, int32_t nSlot)
{
    if (!CSaveSlotFiles::IsValidSlot(nSlot))
        return std::string();
    return FILE_GetPath(FILE_GetFileName(nFirstID + nSlot));
}

void MakeFolderOf(const std::string& path)
{
    std::error_code error;
    if (!path.empty())
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
}

bool IsFilled(const std::string& path)
{
    CFileStream stream;
    return stream.Open(path.c_str(), "rb") && stream.GetSize() > 0;
}

bool CampaignReads(const std::string& path)
{
    CSaveSlotFiles::CampaignCheck check;
    {
        std::lock_guard<std::mutex> lock(CheckLock());
        check = CampaignCheckSlot();
    }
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

void CSaveSlotFiles::SetCampaignCheck(CampaignCheck check)
{
    std::lock_guard<std::mutex> lock(CheckLock());
    CampaignCheckSlot() = std::move(check);
}

bool CSaveSlotFiles::WriteSlot(int32_t nSlot, CSavedGameSlotInfo& info,
                               const std::function<bool(CFileStream&)>& writeCampaign, const FileWriter& writeFile)
{
    if (!IsValidSlot(nSlot))
    {
        LOG_Message(100, "CSaveSlotFiles::WriteSlot - there is no slot %d\n", nSlot);
        return false;
    }
    if (!CSavedGameSlotInfo::IsValidSlotName(info.m_strSlotName.GetText()))
    {
        LOG_Message(100, "CSaveSlotFiles::WriteSlot - the slot name '%s' cannot be saved\n",
                    info.m_strSlotName.GetText());
        return false;
    }
    const FileWriter write = writeFile ? writeFile
                                       : [](const char* pPath, const std::function<bool(CFileStream&)>& record)
    { return STREAM_WriteFileSafely(pPath, record); };
    const std::string campaign = GetCampaignPath(nSlot);
    const std::string description = GetInfoPath(nSlot);
    MakeFolderOf(campaign);
    MakeFolderOf(description);
    // The campaign first: a description is never on the disk before the campaign it describes.
    if (!write(campaign.c_str(), writeCampaign))
    {
        LOG_Message(100, "CSaveSlotFiles::WriteSlot - the campaign of slot %d could not be saved\n", nSlot);
        return false;
    }
    if (!write(description.c_str(), [&info](CFileStream& stream) { return info.Write(stream); }))
    {
        LOG_Message(100, "CSaveSlotFiles::WriteSlot - the description of slot %d could not be saved\n", nSlot);
        return false;
    }
    return true;
}

CSaveSlotFiles::SSlot CSaveSlotFiles::ReadSlot(int32_t nSlot)
{
    SSlot slot;
    CFileStream stream;
    const std::string description = GetInfoPath(nSlot);
    if (description.empty() || !stream.Open(description.c_str(), "rb"))
        return slot;
    const bool bDescribed = slot.info.Read(stream);
    stream.Close();
    slot.eState = bDescribed && CampaignReads(GetCampaignPath(nSlot)) ? ESlotState::Used : ESlotState::Damaged;
    if (slot.eState == ESlotState::Damaged)
        LOG_Message(100, "CSaveSlotFiles::ReadSlot - slot %d is damaged and cannot be loaded\n", nSlot);
    return slot;
}

std::array<CSaveSlotFiles::SSlot, CSaveSlotFiles::SLOT_COUNT> CSaveSlotFiles::ReadSlots()
{
    std::array<SSlot, SLOT_COUNT> slots;
    for (int32_t nSlot = 0; nSlot < SLOT_COUNT; ++nSlot)
        slots[static_cast<size_t>(nSlot)] = ReadSlot(nSlot);
    return slots;
}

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
    PLAT_DeleteFile(description.c_str());
    PLAT_DeleteFile(campaign.c_str());
    return !PLAT_FileExists(description.c_str()) && !PLAT_FileExists(campaign.c_str());
}
