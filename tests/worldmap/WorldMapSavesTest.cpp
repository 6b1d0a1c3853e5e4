// Saving the campaign from the world map and loading it again: a campaign saved after a month's
// round opens from its slot as the same campaign (the same hash) in the player's turn; a save is
// refused while the round runs; the automatic save follows the options' switch; a damaged slot
// sends the player back to the menu without a campaign; the month's save waits until the player
// has read the month's notices, so that a loaded save neither loses nor repeats them.
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataCodes.h"
#include "campaign/CampaignDataList.h"
#include "campaign/CampaignRound.h"
#include "campaign/CampaignSaveFile.h"
#include "dialogs/SaveSlotFiles.h"
#include "events/DlgComingOfAge.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace
{
// Adds to the map fixture the steps these tests share: playing a round to its end and opening a
// slot. After OpenSlot the tests use only the map it returns, with numbers and hashes copied out
// of the earlier campaign beforehand.
struct WorldMapSavesTest : WorldMapTest
{
    // A closed dialog leaves the map within a few passes.
    void PassUntilNoDialog()
    {
        // The bound of 20 keeps a dialog that will not close from hanging the run. The loop then
        // ends without a word, so callers check Dialog() themselves afterwards.
        for (int32_t nPass = 0; nPass < 20 && Dialog(); ++nPass)
            Pass();
    }
    void TearDown() override
    {
        // The switch is a global that outlives the test body, so it is turned off here for the
        // next test. TearDown also runs after a failed SetUp, hence the null check.
        if (g_pOptionsInfo)
            g_pOptionsInfo->m_bAutoSave = 0;
        WorldMapTest::TearDown();
    }
    // Enter, then frames until the player's next turn.
    void PlayRound(CDDModeWrld& map)
    {
        Key(VK_RETURN);
        // Ends when the flag falls or after 20000 frames. An ASSERT here leaves only this helper,
        // not the test that called it.
        for (int32_t nFrames = 0; map.m_bEndTurnRequested && nFrames < 20000; ++nFrames)
            ASSERT_EQ(Pass(), 0);
        // Tells the two ways out of the loop apart: with the flag still set, the frames ran out
        // before the round was over.
        ASSERT_FALSE(map.m_bEndTurnRequested);
    }
    CDDModeWrld* OpenSlot(int32_t nSlot)
    {
        return Open(Record(CWorldInfo::LoadCampaign(CSaveSlotFiles::GetCampaignFileID(nSlot), -1)));
    }
};

TEST_F(WorldMapSavesTest, ACampaignSavedAfterARoundOpensFromItsSlotAsTheSameCampaignInThePlayersTurn)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    PlayRound(*pMap);
    CCampaignData* pCampaign = pMap->GetCampaignData();
    // Year and month are kept as plain numbers, to be compared later with a campaign read from the
    // slot.
    const int32_t nYear = pCampaign->GetCurrentYear();
    const int32_t nMonth = pCampaign->m_Date.GetMonth();
    // The screen's date is the campaign's.
    EXPECT_EQ(pMap->GetCurrentDate().GetYear(), nYear);
    EXPECT_EQ(pMap->GetCurrentDate().GetMonth(), nMonth);
    ASSERT_TRUE(pMap->SaveCampaign(1, "After the first month"));
    const uint64_t nSaved = CAMPAIGN_GetSavedHash(*pCampaign);
    // Without this check two zero hashes would count as the same campaign further down.
    ASSERT_NE(nSaved, 0u);

    const CSaveSlotFiles::SSlot slot = CSaveSlotFiles::ReadSlot(1);
    ASSERT_EQ(slot.eState, CSaveSlotFiles::ESlotState::Used);
    EXPECT_STREQ(slot.info.m_strSlotName.GetText(), "After the first month");
    EXPECT_EQ(slot.info.m_nNationID, WORLD_TEST_NATION);
    const CNation* pNation = pCampaign->FindNation(WORLD_TEST_NATION);
    ASSERT_NE(pNation, nullptr);
    // A nation without a ruler is expected to be saved with ruler -1.
    EXPECT_EQ(slot.info.m_nRulerID, pNation->GetRulerNoCheck() ? pNation->GetRulerNoCheck()->GetID() : -1);
    EXPECT_FALSE(slot.info.m_wstrNationName.GetStdString().empty());
    EXPECT_NE(slot.info.m_wstrNationName.GetStdString(), u"?");
    // Only the tail of the date text is compared, so the words before the year are left open. The
    // sign is dropped: for year -200 the text must end in "200".
    const std::string year = std::to_string(std::abs(nYear));
    const std::u16string& date = slot.info.m_wstrCampaignDate.GetStdString();
    EXPECT_EQ(date.substr(date.size() - year.size()), std::u16string(year.begin(), year.end()));
    // The clock differs from run to run, so only the lengths of the two texts are checked.
    EXPECT_EQ(slot.info.m_strSaveDate.GetLength(), 8);
    EXPECT_EQ(slot.info.m_strSaveTime.GetLength(), 8);

    CDDModeWrld* pLoaded = OpenSlot(1);
    ASSERT_NE(pLoaded, nullptr);
    CCampaignData* pRead = pLoaded->GetCampaignData();
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(CAMPAIGN_GetSavedHash(*pRead), nSaved);
    EXPECT_EQ(pRead->GetCurrentYear(), nYear);
    EXPECT_EQ(pRead->m_Date.GetMonth(), nMonth);
    EXPECT_EQ(pRead->m_nPlayerNationID, WORLD_TEST_NATION);
    EXPECT_EQ(pRead->m_nCurrentNationID, WORLD_TEST_NATION);
    EXPECT_FALSE(pRead->GetRound().IsRunning());
    EXPECT_FALSE(pLoaded->m_bEndTurnRequested);
    // The loaded campaign plays on: its next round turns the month.
    PlayRound(*pLoaded);
    // Counted from the first day of the saved month: a campaign saved in month 3 and now in month
    // 4 gives 1.
    EXPECT_EQ(pRead->m_Date.GetMonthsSince(CDate(nYear, nMonth, 1, 0, 0)) >= 1, true);
}

TEST_F(WorldMapSavesTest, NoSaveIsTakenWhileTheRoundRuns)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    Key(VK_RETURN);
    // Shows that the key alone, with no frame passed, has set the round going. Otherwise the
    // refusals below could have another cause.
    ASSERT_TRUE(pMap->GetCampaignData()->GetRound().IsRunning());
    EXPECT_FALSE(pMap->CanSaveGame());
    EXPECT_FALSE(pMap->SaveCampaign(0, "mid-round"));
    // A refusal must also leave the slot untouched, which the false result alone would not show.
    EXPECT_EQ(CSaveSlotFiles::ReadSlot(0).eState, CSaveSlotFiles::ESlotState::Empty);
}

TEST_F(WorldMapSavesTest, TheAutomaticSaveWritesTheLastSlotAtEachRoundsEndWhileTheSwitchIsOn)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    // Off for the first round and on for the second, in the same campaign: the slot found empty in
    // between proves that the second round wrote the file.
    g_pOptionsInfo->m_bAutoSave = 0;
    PlayRound(*pMap);
    EXPECT_EQ(CSaveSlotFiles::ReadSlot(CSaveSlotFiles::AUTO_SAVE_SLOT).eState, CSaveSlotFiles::ESlotState::Empty);
    g_pOptionsInfo->m_bAutoSave = 1;
    PlayRound(*pMap);
    const CSaveSlotFiles::SSlot slot = CSaveSlotFiles::ReadSlot(CSaveSlotFiles::AUTO_SAVE_SLOT);
    ASSERT_EQ(slot.eState, CSaveSlotFiles::ESlotState::Used);
    EXPECT_STREQ(slot.info.m_strSlotName.GetText(), "AUTO-SAVE");
    // The campaign read back belongs to the test, which deletes it below. The hash check between
    // is an EXPECT, so a mismatch still reaches the delete.
    CCampaignData* pSaved =
        CAMPAIGN_ReadSavedGame(CSaveSlotFiles::GetCampaignPath(CSaveSlotFiles::AUTO_SAVE_SLOT).c_str());
    ASSERT_NE(pSaved, nullptr);
    EXPECT_EQ(CAMPAIGN_GetSavedHash(*pSaved), CAMPAIGN_GetSavedHash(*pMap->GetCampaignData()));
    delete pSaved;
}

// A son of the ruler turns fifteen as the year turns at the round's end: his notice (and January's
// reward question) wait on the map when the round is over. The save is the campaign once they are
// read: taken before, it would load with the son grown up and nobody told.
TEST_F(WorldMapSavesTest, TheMonthsAutomaticSaveWaitsUntilTheMonthsNoticesAreReadAndLoadsWithoutThem)
{
    CCampaignData* pStart = StartCampaign();
    ASSERT_NE(pStart, nullptr);
    const CNation* pNation = pStart->FindNation(WORLD_TEST_NATION);
    ASSERT_NE(pNation, nullptr);
    const int32_t nRulerID = pNation->GetRulerID(false);
    CPerson* pSon = nullptr;
    // The loop does not stop at the first match, so the last living child of the ruler, by father
    // or mother, is taken.
    for (CPerson* pPerson : pStart->GetPersonList())
        if (pPerson && pPerson->m_bAlive && pPerson->m_dwJob == JOB_CHILD &&
            (pPerson->m_nFatherID == nRulerID || pPerson->m_nMotherID == nRulerID))
            pSon = pPerson;
    ASSERT_NE(pSon, nullptr) << "the ruler has no child at court";
    const int32_t nYear = pStart->m_Date.GetYear();
    // Month 11 is the last of the year here, so the single round played below turns it. All
    // changes to pStart come before it is handed to NewCampaign.
    pStart->m_Date = CDate(nYear, 11, 1, 0, 0);
    // With a start in year 200 he is born in 186: fourteen now, fifteen once the round brings 201.
    pSon->m_nBirthYear = nYear - 14;
    // The loaded campaign has person objects of its own, so the son is found again by his number
    // and not by this pointer.
    const int32_t nSonID = pSon->m_nID;
    CDDModeWrld* pMap = Open(Record(CWorldInfo::NewCampaign(pStart, WORLD_TEST_CAMPAIGN)));
    ASSERT_NE(pMap, nullptr);
    g_pOptionsInfo->m_bAutoSave = 1;
    PlayRound(*pMap);
    // Reads the slot anew at each call, so the same question can be put before each notice is
    // closed and after the last.
    const auto autoSlot = [] { return CSaveSlotFiles::ReadSlot(CSaveSlotFiles::AUTO_SAVE_SLOT).eState; };

    bool bComingOfAgeRead = false;
    // Runs while a notice is open or still waits unread. A frame may pass between two notices with
    // no dialog up, which is why the body skips such frames instead of stopping.
    for (int32_t nFrames = 0; nFrames < 50 && (pMap->GetDialog() || pMap->HasUnreadDialogs(nullptr)); ++nFrames)
    {
        ASSERT_EQ(Pass(), 0);
        if (!pMap->GetDialog())
            continue;
        // Asked before the notice is closed, since reading the last one is what lets the save be
        // taken.
        EXPECT_EQ(autoSlot(), CSaveSlotFiles::ESlotState::Empty) << "saved while the month's notices wait";
        if (auto* pAge = dynamic_cast<CDlgComingOfAge*>(pMap->GetDialog()))
            bComingOfAgeRead = pAge->m_pPerson && pAge->m_pPerson->m_nID == nSonID;
        pMap->CloseDialog();
    }
    ASSERT_TRUE(bComingOfAgeRead) << "the son's coming of age was not told";
    EXPECT_FALSE(pMap->HasUnreadDialogs(nullptr));
    ASSERT_EQ(autoSlot(), CSaveSlotFiles::ESlotState::Used) << "the last notice read took no save";
    const uint64_t nCampaignHash = CAMPAIGN_GetSavedHash(*pMap->GetCampaignData());

    CDDModeWrld* pLoaded = OpenSlot(CSaveSlotFiles::AUTO_SAVE_SLOT);
    ASSERT_NE(pLoaded, nullptr);
    ASSERT_NE(pLoaded->GetCampaignData(), nullptr);
    EXPECT_EQ(CAMPAIGN_GetSavedHash(*pLoaded->GetCampaignData()), nCampaignHash);
    const CPerson* pGrown = pLoaded->GetCampaignData()->FindPerson(nSonID);
    ASSERT_NE(pGrown, nullptr);
    // Grown up in the file: the save holds the campaign after his coming of age, not the state
    // before the round.
    EXPECT_NE(pGrown->m_dwJob, JOB_CHILD);
    // The loaded map tells nothing again.
    for (int32_t nFrames = 0; nFrames < 5; ++nFrames)
    {
        ASSERT_EQ(Pass(), 0);
        // The cast of a null dialog is null too, so no dialog at all passes, and so does a notice
        // of another kind.
        EXPECT_EQ(dynamic_cast<CDlgComingOfAge*>(pLoaded->GetDialog()), nullptr);
    }
}

TEST_F(WorldMapSavesTest, ADamagedOrEmptySlotOpensNoCampaign)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    ASSERT_TRUE(pMap->SaveCampaign(3, "cut"));
    const std::string path = CSaveSlotFiles::GetCampaignPath(3);
    // Half a file still exists but is cut short, so the slot must read as Damaged and not as
    // Empty.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    EXPECT_EQ(CSaveSlotFiles::ReadSlot(3).eState, CSaveSlotFiles::ESlotState::Damaged);
    // Slot 3 is the damaged one; slot 0 was never written in this test.
    for (int32_t nSlot : {3, 0})
    {
        CDDModeWrld* pLoaded = OpenSlot(nSlot);
        // Either outcome is accepted: no map at all, or a map that holds no campaign.
        if (pLoaded)
        {
            EXPECT_EQ(pLoaded->GetCampaignData(), nullptr) << nSlot;
        }
    }
}

std::string FileBytes(const std::string& path)
{
    // Binary mode keeps line ends untranslated, so the comparison is byte for byte. A file that
    // cannot be opened gives an empty string.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST_F(WorldMapSavesTest, ShiftSAsksAndWritesAStartListOfItsOwnBesideTheShippedOneWhichStaysAsItIs)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    // Copied before the round, so that the written list can be told from one holding the campaign
    // as it began.
    const CDate begun = pMap->GetCampaignData()->GetCurrentDate();
    PlayRound(*pMap);
    const CCampaignData* pRunning = pMap->GetCampaignData();
    const std::string shipped = FILE_GetPath(FILE_GetFileName(CDDModeWrld::START_LIST_FILE_ID));
    const std::string own = CDDModeWrld::GetOwnStartListPath(CDDModeWrld::START_LIST_FILE_ID);
    ASSERT_NE(own, shipped);
    EXPECT_EQ(std::filesystem::path(own).parent_path(), std::filesystem::path(shipped).parent_path()) << "beside it";
    // A list left by an earlier run would spoil the check that a No writes nothing. Removing a
    // file that is not there is no error.
    std::filesystem::remove(own);
    const std::string shippedBytes = FileBytes(shipped);
    // Two unreadable files would compare as equal, so the shipped list must have content first.
    ASSERT_FALSE(shippedBytes.empty());
    const CDDSprite* pName = pMap->GetScrollScene()->GetSprite(CDDModeWrld::CASTLE_NAME_SPRITE_BASE + 1);
    ASSERT_NE(pName, nullptr);
    const bool bNameShown = pName->IsVisible();

    Send(WM_CHAR, 's', 0);
    Pass();
    EXPECT_EQ(Dialog(), nullptr) << "a lower-case s asks nothing";
    EXPECT_EQ(pName->IsVisible(), bNameShown) << "nor shows the names";

    // Shift+S asks first; a No writes nothing.
    Send(WM_CHAR, 'S', 0);
    EXPECT_NE(pName->IsVisible(), bNameShown) << "the names switch as T switches them";
    ASSERT_NE(Dialog(), nullptr);
    Send(WM_CHAR, 'n', 0);
    PassUntilNoDialog();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(own));

    Send(WM_CHAR, 'S', 0);
    ASSERT_NE(Dialog(), nullptr);
    Send(WM_CHAR, 'y', 0);
    PassUntilNoDialog();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(FileBytes(shipped), shippedBytes) << "the shipped start list is left byte for byte";
    auto pWritten = std::make_unique<CCampaignDataList>();
    ASSERT_TRUE(pWritten->ReadFile(own.c_str())) << own;
    ASSERT_EQ(pWritten->GetCount(), 1) << "the running campaign alone";
    const CCampaignData* pSaved = *pWritten->begin();
    EXPECT_EQ(pSaved->GetCampaignID(), pRunning->GetCampaignID());
    EXPECT_EQ(pSaved->GetCurrentDate().GetMonthsSince(pRunning->GetCurrentDate()), 0) << "as it stands after the round";
    EXPECT_NE(pSaved->GetCurrentDate().GetMonthsSince(begun), 0) << "not as it began";
    EXPECT_EQ(pMap->GetCampaignData(), pRunning) << "the running campaign is lent, not given away";
    const std::u16string status = pMap->GetStatusText();
    const std::string name = std::filesystem::path(own).filename().string();
    // Guards the subtraction below: the sizes are unsigned, and a status shorter than the name
    // would wrap to a huge position and make substr throw.
    ASSERT_GE(status.size(), name.size());
    EXPECT_EQ(status.substr(status.size() - name.size()), std::u16string(name.begin(), name.end())) << "it says where";

    // A file that cannot be written is reported, and the campaign plays on.
    std::filesystem::remove(own);
    // A folder standing at the file's own path keeps it from being opened for writing, and the
    // folder inside it keeps it from being removed as an empty one.
    std::filesystem::create_directories(std::filesystem::path(own) / "in the way");
    EXPECT_FALSE(pMap->SaveCampaignAsStartList(CDDModeWrld::START_LIST_FILE_ID));
    EXPECT_NE(pMap->GetCampaignData(), nullptr);
    EXPECT_EQ(FileBytes(shipped), shippedBytes);
    // The folder is not empty, so a plain remove would fail. Left behind, it would block the next
    // run's list.
    std::filesystem::remove_all(own);
}
} // namespace
