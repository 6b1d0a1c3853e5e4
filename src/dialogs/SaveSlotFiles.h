// The five saved-game slots of the player's profile on the disk. A slot is two files: the saved
// campaign and its description (CSavedGameSlotInfo), and they belong together. A save writes both
// to temporary names (the name with ".tmp"), each flushed to the disk, then renames the campaign
// into place and the description after it. The campaign's rename decides the save: before it the
// slot holds the old pair, after it the new one. A save cut off anywhere is finished or undone
// when the slot is next read, written or deleted: a temporary campaign still there means the save
// never got that far (both temporary files are removed), a temporary description alone means the
// campaign is in place (the description follows it). A slot whose description does not read, or
// whose campaign is missing or does not read, is listed as damaged and never loaded.
#pragma once

#include "dialogs/SavedGameSlotInfo.h"

#include <array>
#include <functional>
#include <string>

class CSaveSlotFiles
{
public:
    static constexpr int32_t SLOT_COUNT = 5;
    // The slot the world map's automatic save writes into at the end of a turn.
    static constexpr int32_t AUTO_SAVE_SLOT = 4;

    enum class ESlotState
    {
        Empty,
        Used,
        Damaged,
    };

    // What one slot holds, as the dialogs list it.
    struct SSlot
    {
        ESlotState eState = ESlotState::Empty;
        CSavedGameSlotInfo info;
    };

    // The steps of a save, in their order, and what a test makes of one: done as the game does it,
    // failed (the save reports it and cleans up), or the program killed before it (nothing after
    // it runs, nothing is cleaned up; the test may leave a cut temporary file behind).
    enum class ESaveStep
    {
        WriteCampaign,
        WriteDescription,
        RenameCampaign,
        RenameDescription,
    };
    enum class EStepOutcome
    {
        Done,
        Failed,
        Killed,
    };
    using StepHook = std::function<EStepOutcome(ESaveStep, const std::string& temporary)>;
    // Tells whether a saved campaign file reads whole; the campaign screens register the
    // campaign's reader, without which a campaign file counts when it is there and not empty.
    using CampaignCheck = std::function<bool(const char*)>;

    static bool IsValidSlot(int32_t nSlot) { return nSlot >= 0 && nSlot < SLOT_COUNT; }
    // The paths of a slot's two files in the working folder; "" for a slot out of range.
    static std::string GetCampaignPath(int32_t nSlot);
    static std::string GetInfoPath(int32_t nSlot);
    // The file id of a slot's saved campaign (what a load hands the world map); -1 out of range.
    static int32_t GetCampaignFileID(int32_t nSlot);
    // The slot of a saved campaign's file id; -1 when the id names no slot.
    static int32_t GetSlotOfCampaignFileID(int32_t nFileID);

    static void SetCampaignCheck(CampaignCheck check);

    // Saves into the slot both files, the description's version set to the one written. False,
    // with a log line, for a slot out of range, a slot name the player may not type, or a file that
    // could not be written; the slot then keeps its old pair.
    static bool WriteSlot(int32_t nSlot, CSavedGameSlotInfo& info,
                          const std::function<bool(CFileStream&)>& writeCampaign, const StepHook& hook = StepHook());
    // Finishes or undoes a save of the slot that was cut off (see above); false when a description
    // that belongs in place cannot be put there.
    static bool FinishCutSave(int32_t nSlot);
    // What the slot holds.
    static SSlot ReadSlot(int32_t nSlot);
    static std::array<SSlot, SLOT_COUNT> ReadSlots();
    // The used or damaged slot whose description was written last (the lower slot among equal
    // times); -1 when no slot has a description.
    static int32_t FindLatestSlot();
    // Deletes both files of the slot; true when the slot is empty afterwards.
    static bool DeleteSlot(int32_t nSlot);
};
