/*
 * Checks how CSaveSlotFiles stores a saved game as a pair of files, a campaign and its
 * description, by working on real files and reading them back. A typical test saves through Save,
 * changes the files, their times or the campaign check, and then compares what ReadSlot, ReadSlots
 * or FindLatestSlot reports. The last test passes WriteSlot a hook that stops the save at a chosen
 * step and expects a matching pair afterwards. The edition flags and the campaign check outlive a
 * single test, so the fixture resets them around every test body.
 */
#include "dialogs/SaveSlotFiles.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/SafeFileWrite.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace
{
class SaveSlotFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must be read before the next line changes the global, because TearDown restores from
        // this copy.
        m_dwEdition = g_dwEditionFlags;
        // The rooted editions' bits are cleared before one is set, so whatever edition was active
        // before cannot mix with this one. The paths expected below begin with "Cirn/".
        g_dwEditionFlags = (g_dwEditionFlags & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
        // With no check installed, plain text such as "campaign bytes" passes as a campaign and
        // the slot reads as Used.
        CSaveSlotFiles::SetCampaignCheck(nullptr);
    }
    void TearDown() override
    {
        CSaveSlotFiles::SetCampaignCheck(nullptr);
        g_dwEditionFlags = m_dwEdition;
    }

    static CSavedGameSlotInfo Named(const char* pName, int32_t nRuler)
    {
        CSavedGameSlotInfo info;
        info.m_strSlotName.SetText(pName);
        info.m_wstrNationName.SetText(u"Varn");
        info.m_nRulerID = nRuler;
        return info;
    }
    // The returned writer holds its own copy of the bytes, so it stays valid after the caller's
    // string is gone. Its result tells WriteSlot whether the campaign was written.
    static std::function<bool(CFileStream&)> Campaign(const std::string& bytes)
    {
        return [bytes](CFileStream& stream) { return stream.Write(bytes.data(), static_cast<DWORD>(bytes.size())); };
    }
    static bool Save(int32_t nSlot, const char* pName, const std::string& campaign, int32_t nRuler = 1)
    {
        CSavedGameSlotInfo info = Named(pName, nRuler);
        return CSaveSlotFiles::WriteSlot(nSlot, info, Campaign(campaign));
    }
    // A file that does not open yields "(missing)", which keeps it distinct from an empty file and
    // shows up readably in a failed comparison.
    static std::string FileBytes(const std::string& path)
    {
        CFileStream stream;
        if (!stream.Open(path.c_str(), "rb"))
            return "(missing)";
        std::string bytes(stream.GetSize(), '\0');
        stream.Read(bytes.data(), static_cast<DWORD>(bytes.size()));
        return bytes;
    }
    // Seconds before one fixed moment, so that two slots can carry the very same time.
    void SetWritten(int32_t nSlot, int nSecondsAgo) const
    {
        // Just the description's time is set; the campaign file keeps its real one. The
        // expectations on FindLatestSlot therefore hold only if the description's time decides.
        std::filesystem::last_write_time(CSaveSlotFiles::GetInfoPath(nSlot), m_now - std::chrono::seconds(nSecondsAgo));
    }

    // Lives as long as the fixture object, which GoogleTest creates anew for each test, so it is
    // there before SetUp and until after TearDown.
    CTempFolder m_folder;
    DWORD m_dwEdition = 0;
    const std::filesystem::file_time_type m_now = std::filesystem::file_time_type::clock::now();
};
} // namespace

TEST_F(SaveSlotFilesTest, ASlotIsItsTwoFilesInTheProfileFolder)
{
    // Slots count from 0 in the code but from 1 in the file names: slot 1 is "slot2".
    EXPECT_EQ(CSaveSlotFiles::GetCampaignPath(1), "Cirn/data/cmn/profile1/wrld_data_slot2_saved_game.ste");
    EXPECT_EQ(CSaveSlotFiles::GetInfoPath(1), "Cirn/data/cmn/profile1/save_game_slot2_info.slt");
    // The ID is 3838 plus the slot, so slots 0 to 4 take 3838 to 3842. In reverse, 3840 gives slot
    // 2, while 3843 is just past the range and gives -1.
    EXPECT_EQ(CSaveSlotFiles::GetCampaignFileID(0), 3838);
    EXPECT_EQ(CSaveSlotFiles::GetCampaignFileID(4), 3842);
    for (int32_t nBad : {-1, 5, 1000})
    {
        EXPECT_EQ(CSaveSlotFiles::GetCampaignPath(nBad), "");
        EXPECT_EQ(CSaveSlotFiles::GetCampaignFileID(nBad), -1);
    }
    EXPECT_EQ(CSaveSlotFiles::GetSlotOfCampaignFileID(3840), 2);
    EXPECT_EQ(CSaveSlotFiles::GetSlotOfCampaignFileID(3843), -1);
    EXPECT_EQ(CSaveSlotFiles::GetSlotOfCampaignFileID(3889), -1);
}

TEST_F(SaveSlotFilesTest, ASavedSlotIsListedWithItsDescriptionAndTheOthersEmpty)
{
    ASSERT_TRUE(Save(2, "Before the siege", "campaign bytes", 41));
    EXPECT_EQ(FileBytes(CSaveSlotFiles::GetCampaignPath(2)), "campaign bytes");
    const auto slots = CSaveSlotFiles::ReadSlots();
    for (int32_t nSlot = 0; nSlot < CSaveSlotFiles::SLOT_COUNT; ++nSlot)
        EXPECT_EQ(slots[nSlot].eState,
                  nSlot == 2 ? CSaveSlotFiles::ESlotState::Used : CSaveSlotFiles::ESlotState::Empty)
            << nSlot;
    EXPECT_STREQ(slots[2].info.m_strSlotName.GetText(), "Before the siege");
    EXPECT_EQ(slots[2].info.m_nRulerID, 41);
    // Named sets no version, so a caller need not fill it in to get a readable description.
    EXPECT_EQ(slots[2].info.m_nVersion, 2);
}

TEST_F(SaveSlotFilesTest, DamagedSlotsAreListedAsDamaged)
{
    // Each case damages slot 1 after a good save.
    const struct
    {
        const char* pName;
        // Run after a good save. The cut description starts with version 2, the accepted one, so
        // it is the missing rest that makes it damaged, not the version as in the case before it.
        std::function<void()> damage;
    } cases[] = {
        {"a description without its campaign", [] { std::filesystem::remove(CSaveSlotFiles::GetCampaignPath(1)); }},
        {"an empty campaign", [this] { m_folder.WriteBytes(CSaveSlotFiles::GetCampaignPath(1), ""); }},
        {"a campaign that does not read", [] { CSaveSlotFiles::SetCampaignCheck([](const char*) { return false; }); }},
        {"a description of an unknown version",
         [this] { m_folder.WriteBytes(CSaveSlotFiles::GetInfoPath(1), Le32({3})); }},
        {"a description cut short",
         [this] { m_folder.WriteBytes(CSaveSlotFiles::GetInfoPath(1), Le32({2}) + "Half a na"); }},
    };
    for (const auto& c : cases)
    {
        // One case installs a check that refuses everything; left in place, it would make the next
        // good save read as Damaged before its own damage is done.
        CSaveSlotFiles::SetCampaignCheck(nullptr);
        ASSERT_TRUE(Save(1, "good", "campaign")) << c.pName;
        // Proves the slot was good first, so that Damaged below can come only from this case's
        // damage.
        ASSERT_EQ(CSaveSlotFiles::ReadSlot(1).eState, CSaveSlotFiles::ESlotState::Used) << c.pName;
        c.damage();
        EXPECT_EQ(CSaveSlotFiles::ReadSlot(1).eState, CSaveSlotFiles::ESlotState::Damaged) << c.pName;
    }
    // A campaign without a description is no save at all.
    CSaveSlotFiles::SetCampaignCheck(nullptr);
    ASSERT_TRUE(Save(3, "orphan", "campaign"));
    std::filesystem::remove(CSaveSlotFiles::GetInfoPath(3));
    EXPECT_EQ(CSaveSlotFiles::ReadSlot(3).eState, CSaveSlotFiles::ESlotState::Empty);
}

TEST_F(SaveSlotFilesTest, TheLatestSlotIsTheOneWrittenLastAndTheLowerAmongEqualTimes)
{
    EXPECT_EQ(CSaveSlotFiles::FindLatestSlot(), -1);
    // Slot 2 stays empty, so the search also has to pass over a gap.
    for (int32_t nSlot : {0, 1, 3})
        ASSERT_TRUE(Save(nSlot, "s", "c"));
    SetWritten(0, 300);
    SetWritten(1, 100);
    SetWritten(3, 200);
    EXPECT_EQ(CSaveSlotFiles::FindLatestSlot(), 1);
    // Slots 1 and 3 now both stand at 100 seconds ago, and the lower number wins.
    SetWritten(3, 100);
    EXPECT_EQ(CSaveSlotFiles::FindLatestSlot(), 1);
    SetWritten(0, 10);
    EXPECT_EQ(CSaveSlotFiles::FindLatestSlot(), 0);
    // Deleting the latest hands the mark to the newest of the rest; deleting all leaves none.
    ASSERT_TRUE(CSaveSlotFiles::DeleteSlot(0));
    // Slots 1 and 3 are still tied at 100 seconds, so the lower one is expected again.
    EXPECT_EQ(CSaveSlotFiles::FindLatestSlot(), 1);
    ASSERT_TRUE(CSaveSlotFiles::DeleteSlot(1));
    ASSERT_TRUE(CSaveSlotFiles::DeleteSlot(3));
    EXPECT_EQ(CSaveSlotFiles::FindLatestSlot(), -1);
}

TEST_F(SaveSlotFilesTest, DeletingRemovesBothFilesAndAnEmptySlotDeletesQuietly)
{
    ASSERT_TRUE(Save(4, "gone soon", "campaign"));
    EXPECT_TRUE(CSaveSlotFiles::DeleteSlot(4));
    EXPECT_FALSE(std::filesystem::exists(CSaveSlotFiles::GetInfoPath(4)));
    EXPECT_FALSE(std::filesystem::exists(CSaveSlotFiles::GetCampaignPath(4)));
    EXPECT_EQ(CSaveSlotFiles::ReadSlot(4).eState, CSaveSlotFiles::ESlotState::Empty);
    // Deleting what is already gone counts as success; a slot number out of range does not.
    EXPECT_TRUE(CSaveSlotFiles::DeleteSlot(4));
    EXPECT_FALSE(CSaveSlotFiles::DeleteSlot(5));
}

TEST_F(SaveSlotFilesTest, ARefusedSaveLeavesTheOldSlot)
{
    ASSERT_TRUE(Save(2, "old", "old campaign"));
    EXPECT_FALSE(Save(2, "", "new campaign"));
    EXPECT_FALSE(Save(2, "a name far too long for any slot", "new campaign"));
    EXPECT_FALSE(Save(5, "no slot", "new campaign"));
    CSavedGameSlotInfo info = Named("new", 1);
    // Name and slot are valid here, so the refusal comes from the campaign writer itself.
    EXPECT_FALSE(CSaveSlotFiles::WriteSlot(2, info, [](CFileStream&) { return false; }));
    EXPECT_EQ(FileBytes(CSaveSlotFiles::GetCampaignPath(2)), "old campaign");
    EXPECT_STREQ(CSaveSlotFiles::ReadSlot(2).info.m_strSlotName.GetText(), "old");
}

TEST_F(SaveSlotFilesTest, ASaveFailedOrKilledAtAnyStepLeavesTheOldPairWholeOrTheNewPairWhole)
{
    using EStep = CSaveSlotFiles::ESaveStep;
    using EOutcome = CSaveSlotFiles::EStepOutcome;
    const std::string oldCampaign = "the old campaign";
    const std::string newCampaign = "the new campaign, a month later";
    struct SCase
    {
        EStep step;
        EOutcome outcome;
        bool bCutFileLeft; // the program died inside the write: a part of the file is on the disk
        bool bNewPair;     // what the slot holds afterwards
    };
    // Renaming the campaign is the turning point. Stopped at or before that step, the slot must
    // keep the old pair; killed at the description's rename, when the new campaign is already in
    // place, it must end up with the new pair.
    const SCase cases[] = {
        {EStep::WriteCampaign, EOutcome::Failed, false, false},
        {EStep::WriteCampaign, EOutcome::Killed, false, false},
        {EStep::WriteCampaign, EOutcome::Killed, true, false},
        {EStep::WriteDescription, EOutcome::Failed, false, false},
        {EStep::WriteDescription, EOutcome::Killed, false, false},
        {EStep::WriteDescription, EOutcome::Killed, true, false},
        {EStep::RenameCampaign, EOutcome::Failed, false, false},
        {EStep::RenameCampaign, EOutcome::Killed, false, false},
        {EStep::RenameDescription, EOutcome::Killed, false, true},
    };
    for (const SCase& test : cases)
    {
        const std::string name = std::to_string(static_cast<int>(test.step)) + "/" +
                                 std::to_string(static_cast<int>(test.outcome)) + "/" +
                                 std::to_string(test.bCutFileLeft);
        // Saved without a hook, so every case starts from a whole old pair, whatever the previous
        // one left.
        ASSERT_TRUE(Save(0, "old", oldCampaign, 1)) << name;
        const CSaveSlotFiles::StepHook hook = [&test](EStep step, const std::string& temporary)
        {
            // Done for the other steps lets the save proceed to the one under test.
            if (step != test.step)
                return EOutcome::Done;
            if (test.bCutFileLeft)
            {
                // The hook itself leaves the partial file, five bytes under the temporary name,
                // and closes it before reporting the kill.
                CFileStream cut;
                cut.Open(temporary.c_str(), "wb");
                cut.Write("the n", 5);
                cut.Close();
            }
            return test.outcome;
        };
        CSavedGameSlotInfo info = Named("new", 2);
        // False is expected even where the new pair survives: it means the save did not run to its
        // end, not that the old pair is still there.
        EXPECT_FALSE(CSaveSlotFiles::WriteSlot(0, info, Campaign(newCampaign), hook)) << name;
        const CSaveSlotFiles::SSlot slot = CSaveSlotFiles::ReadSlot(0);
        EXPECT_EQ(slot.eState, CSaveSlotFiles::ESlotState::Used) << name;
        // Campaign, name and ruler are compared together, so a new campaign beside an old
        // description would fail.
        EXPECT_EQ(FileBytes(CSaveSlotFiles::GetCampaignPath(0)), test.bNewPair ? newCampaign : oldCampaign) << name;
        EXPECT_STREQ(slot.info.m_strSlotName.GetText(), test.bNewPair ? "new" : "old") << name;
        EXPECT_EQ(slot.info.m_nRulerID, test.bNewPair ? 2 : 1) << name;
        // Once the slot has been read, neither file may have a temporary left beside it.
        for (const std::string& path : {CSaveSlotFiles::GetCampaignPath(0), CSaveSlotFiles::GetInfoPath(0)})
            EXPECT_FALSE(std::filesystem::exists(STREAM_GetTemporaryName(path.c_str()))) << name << " " << path;
    }
    // Saved whole, the slot holds the new pair.
    CSavedGameSlotInfo info = Named("new", 2);
    ASSERT_TRUE(CSaveSlotFiles::WriteSlot(0, info, Campaign(newCampaign)));
    EXPECT_EQ(FileBytes(CSaveSlotFiles::GetCampaignPath(0)), newCampaign);
    EXPECT_STREQ(CSaveSlotFiles::ReadSlot(0).info.m_strSlotName.GetText(), "new");
}
