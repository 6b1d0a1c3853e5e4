// The load and save dialogs over the five slots of a fresh game folder: what each row shows, the
// latest mark, a double click that loads or saves, delete after a yes, and the Esc menu's save and
// load entries opening them.
#include "DialogFixtures.h"

#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgEscMenu.h"
#include "dialogs/DDDlgLoadGame.h"
#include "dialogs/DDDlgSaveGame.h"
#include "dialogs/DDDlgUserInput.h"
#include "dialogs/GameSaver.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "platform/WinWindow.h"
#include "shell/DDInterModeData.h"
#include "ui/TextBlock.h"

#include <filesystem>

namespace
{
// The record a load hands over: which saved campaign it names.
struct STestLoadRecord : CDDInterModeDataObj
{
    int32_t nFileID = -1;
};

CDDInterModeDataObj* BuildTestRecord(int32_t nFileID)
{
    auto* pRecord = new STestLoadRecord;
    pRecord->nFileID = nFileID;
    return pRecord;
}

// A screen's game: the bytes it writes, and whether it can save now.
struct STestSaver : CGameSaver
{
    bool bCanSave = true;
    int32_t nSaves = 0;
    bool CanSaveGame() const override { return bCanSave; }
    bool SaveGame(int32_t nSlot, const char* pName) override
    {
        ++nSaves;
        CSavedGameSlotInfo info;
        info.m_strSlotName.SetText(pName);
        return CSaveSlotFiles::WriteSlot(nSlot, info, [](CFileStream& s) { return s.Write("game", 4); });
    }
};

// Row s stands at (215, 73 + 100 s) and is 594 x 110; a point inside it.
int32_t RowY(int32_t nSlot)
{
    return 73 + 100 * nSlot + 50;
}
constexpr int32_t ROW_X = 300;

struct SaveLoadDialogTest : DialogTestBase
{
    void SetUp() override
    {
        DialogTestBase::SetUp();
        g_dwEditionFlags = (g_dwEditionFlags & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
        AddImage("Cirn\\images\\options\\options_PopUp.bmp", 1024, 768);
        AddImage("Cirn\\images\\options\\options_btn_default.bmp", 600, 44);
        AddImage("Cirn\\Images\\options\\options_save_slots.bmp", 3 * 594, 110);
        // The questions' and the name prompt's pictures.
        AddImage("Cirn\\images\\wrld\\dlgEngageArmy_bkgnd.bmp", 554, 340);
        AddImage("Cirn\\images\\cmn\\dlgUserInput_EntryBar.bmp", 300, 30);
        for (const char* pTag :
             {"LOCALTEXT_Bexa_SAVEGAMEMENU_SAVE_SLOT_EMPTY", "LOCALTEXT_Bexa_SAVEGAMEMENU_SAVE_SLOT_DAMAGED",
              "LOCALTEXT_Bexa_SAVEGAME_LATEST_SAVE_SLOT", "LOCALTEXT_Bexa_CMN_DELETE_SAVED_SLOT",
              "LOCALTEXT_Bexa_OPTIONS_SAVE_CONFIRM_OVERWRITE", "LOCALTEXT_Bexa_SAVEGAME_NAME_PROMPT",
              "LOCALTEXT_Bexa_OPTIONS_SAVE_FAILED"})
            AddText(pTag, std::u16string(pTag, pTag + std::char_traits<char>::length(pTag)).c_str());
        DLG_SetLoadedCampaignBuilder(BuildTestRecord);
        CSaveSlotFiles::SetCampaignCheck(nullptr);
    }
    void TearDown() override
    {
        DLG_SetLoadedCampaignBuilder(nullptr);
        DialogTestBase::TearDown();
    }
    static void Save(int32_t nSlot, const char* pName)
    {
        STestSaver saver;
        ASSERT_TRUE(saver.SaveGame(nSlot, pName));
    }
    // The set write time of a slot's description, seconds after a fixed moment.
    void Written(int32_t nSlot, int32_t nSeconds) const
    {
        std::filesystem::last_write_time(CSaveSlotFiles::GetInfoPath(nSlot), m_base + std::chrono::seconds(nSeconds));
    }
    std::u16string Text(const CDDDialog& dialog, int32_t nID) const
    {
        const CTextBlock* pBlock = dialog.GetTextBlock(nID);
        return pBlock ? std::u16string(pBlock->GetText()) : u"(none)";
    }
    std::u16string TagText(const char* pTag) const
    {
        return std::u16string(pTag, pTag + std::char_traits<char>::length(pTag));
    }
    static void DoubleClick(CDDDialog& dialog, int32_t nSlot)
    {
        Click(dialog, ROW_X, RowY(nSlot));
        Send(dialog, WM_LBUTTONDBLCLK, ROW_X, RowY(nSlot));
        Send(dialog, WM_LBUTTONUP, ROW_X, RowY(nSlot));
    }
    // Clicks the delete button (bottom right) and lets the dialog's frame run.
    static void ClickDelete(CDDDialog& dialog)
    {
        Click(dialog, 1000, 641 + 20);
        Frame(dialog, 20);
    }

    const std::filesystem::file_time_type m_base = std::filesystem::file_time_type::clock::now();
};

TEST_F(SaveLoadDialogTest, TheRowsShowEachSlotsSaveEmptinessOrDamageAndTheLatestMark)
{
    Save(0, "Winter camp");
    Save(2, "Before the siege");
    Save(4, "Ruined");
    std::filesystem::remove(CSaveSlotFiles::GetCampaignPath(4));
    Written(0, 10);
    Written(2, 30);
    Written(4, 5);
    CDDDlgLoadGameBexa dialog(true);
    const struct
    {
        int32_t nSlot;
        std::u16string name;
        bool bLatest;
    } rows[] = {{0, u"Winter camp", false},
                {1, TagText("LOCALTEXT_Bexa_SAVEGAMEMENU_SAVE_SLOT_EMPTY"), false},
                {2, u"Before the siege", true},
                {3, TagText("LOCALTEXT_Bexa_SAVEGAMEMENU_SAVE_SLOT_EMPTY"), false},
                {4, TagText("LOCALTEXT_Bexa_SAVEGAMEMENU_SAVE_SLOT_DAMAGED"), false}};
    for (const auto& row : rows)
    {
        EXPECT_EQ(Text(dialog, CDDDlgSaveSlots::TEXT_NAME + row.nSlot), row.name) << row.nSlot;
        EXPECT_EQ(dialog.GetTextBlock(CDDDlgSaveSlots::TEXT_LATEST + row.nSlot) != nullptr, row.bLatest) << row.nSlot;
    }
    EXPECT_EQ(dialog.m_nLatestSlot, 2);
}

TEST_F(SaveLoadDialogTest, ADoubleClickOnAUsedSlotChoosesItsCampaignAndOthersDoNothing)
{
    Save(1, "Spring");
    Save(3, "Broken");
    std::filesystem::resize_file(CSaveSlotFiles::GetCampaignPath(3), 0);
    for (int32_t nSlot : {0, 3})
    {
        CDDDlgLoadGameBexa dialog(true);
        DoubleClick(dialog, nSlot);
        EXPECT_FALSE(dialog.m_bGameChosen) << nSlot;
        EXPECT_FALSE(dialog.m_bCloseRequested) << nSlot;
        EXPECT_EQ(dialog.GetWorldInfo(), nullptr) << nSlot;
    }
    CDDDlgLoadGameBexa dialog(true);
    DoubleClick(dialog, 1);
    EXPECT_TRUE(dialog.m_bGameChosen);
    EXPECT_TRUE(dialog.m_bCloseRequested);
    auto* pRecord = dynamic_cast<STestLoadRecord*>(dialog.GetWorldInfo());
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->nFileID, 3839) << "the campaign's file id, not the description's";
    delete pRecord;
}

TEST_F(SaveLoadDialogTest, DeleteAsksFirstAndOnlyAYesDeletesBothFiles)
{
    Save(0, "Old");
    Save(2, "Newer");
    Written(0, 1);
    Written(2, 2);
    CDDDlgLoadGameBexa dialog(true);
    // Nothing selected: the delete button is disabled.
    ClickDelete(dialog);
    EXPECT_EQ(dialog.m_pSubDialog, nullptr);
    Click(dialog, ROW_X, RowY(2));
    EXPECT_EQ(dialog.m_nSelectedSlot, 2);
    for (char answer : {'n', 'y'})
    {
        ClickDelete(dialog);
        auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(dialog.m_pSubDialog);
        ASSERT_NE(pQuestion, nullptr) << answer;
        EXPECT_EQ(pQuestion->m_nTextID, TextIndex("LOCALTEXT_Bexa_CMN_DELETE_SAVED_SLOT"));
        Send(dialog, WM_CHAR, 0, 0, static_cast<WPARAM>(answer));
        Frame(dialog, 20);
        EXPECT_EQ(dialog.m_pSubDialog, nullptr);
        EXPECT_EQ(std::filesystem::exists(CSaveSlotFiles::GetCampaignPath(2)), answer == 'n') << answer;
        EXPECT_EQ(std::filesystem::exists(CSaveSlotFiles::GetInfoPath(2)), answer == 'n') << answer;
    }
    EXPECT_EQ(Text(dialog, CDDDlgSaveSlots::TEXT_NAME + 2), TagText("LOCALTEXT_Bexa_SAVEGAMEMENU_SAVE_SLOT_EMPTY"));
    EXPECT_EQ(dialog.m_nSelectedSlot, -1);
    EXPECT_EQ(dialog.m_nLatestSlot, 0) << "the mark moves to the newest slot left";
    EXPECT_NE(dialog.GetTextBlock(CDDDlgSaveSlots::TEXT_LATEST + 0), nullptr);
    EXPECT_TRUE(std::filesystem::exists(CSaveSlotFiles::GetCampaignPath(0)));
}

TEST_F(SaveLoadDialogTest, SavingIntoAnEmptySlotAsksForANameAndIntoAUsedOneAsksToOverwrite)
{
    Save(3, "Old name");
    STestSaver saver;
    CDDDlgSaveGameBexa dialog(&saver, false);
    DoubleClick(dialog, 1);
    ASSERT_NE(dynamic_cast<CDDDlgUserInput*>(dialog.m_pSubDialog), nullptr);
    Type(dialog, "Harvest\r");
    Frame(dialog, 20);
    EXPECT_EQ(saver.nSaves, 1);
    EXPECT_EQ(dialog.m_nLastSaveResult, 1);
    EXPECT_EQ(Text(dialog, CDDDlgSaveSlots::TEXT_NAME + 1), u"Harvest");

    DoubleClick(dialog, 3);
    auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(dialog.m_pSubDialog);
    ASSERT_NE(pQuestion, nullptr);
    EXPECT_EQ(pQuestion->m_nTextID, TextIndex("LOCALTEXT_Bexa_OPTIONS_SAVE_CONFIRM_OVERWRITE"));
    Type(dialog, "y");
    Frame(dialog, 20);
    ASSERT_NE(dynamic_cast<CDDDlgUserInput*>(dialog.m_pSubDialog), nullptr) << "the name is asked again";
    EXPECT_STREQ(dialog.m_szSaveName, "Old name");
    Type(dialog, " 2\r");
    Frame(dialog, 20);
    EXPECT_EQ(saver.nSaves, 2);
    EXPECT_STREQ(CSaveSlotFiles::ReadSlot(3).info.m_strSlotName.GetText(), "Old name 2");
}

TEST_F(SaveLoadDialogTest, ASaveThatCannotBeMadeSaysSoAndLeavesTheSlot)
{
    STestSaver saver;
    saver.bCanSave = false;
    CDDDlgSaveGameBexa dialog(&saver, false);
    DoubleClick(dialog, 0);
    Type(dialog, "Refused\r");
    Frame(dialog, 20);
    EXPECT_EQ(saver.nSaves, 0);
    EXPECT_EQ(dialog.m_nLastSaveResult, 0);
    auto* pMessage = dynamic_cast<CDDDlgConfirm*>(dialog.m_pSubDialog);
    ASSERT_NE(pMessage, nullptr);
    EXPECT_EQ(pMessage->m_nTextID, TextIndex("LOCALTEXT_Bexa_OPTIONS_SAVE_FAILED"));
    EXPECT_EQ(CSaveSlotFiles::ReadSlot(0).eState, CSaveSlotFiles::ESlotState::Empty);
}
} // namespace
