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
#include "platform/VirtualKeys.h"
#include "platform/WinWindow.h"
#include "shell/DDInterModeData.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <filesystem>
#include <memory>

namespace
{
// The record a load hands over: which saved campaign it names.
struct STestLoadRecord : CDDInterModeDataObj
{
    int32_t nFileID = -1;
};

// Serves as the builder that the load dialog calls for a chosen slot. The record is allocated here
// and whoever takes it from the dialog has to delete it.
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
    // Does not look at bCanSave itself. Asking CanSaveGame first is the dialog's job, and nSaves
    // shows whether it did.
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

// Gives each test the pictures and texts the slot dialogs need, plus helpers that save, click and
// run frames. The edition flag, the builders and the campaign check are global, so a test has to
// set them before it makes its dialog.
struct SaveLoadDialogTest : DialogTestBase
{
    void SetUp() override
    {
        DialogTestBase::SetUp();
        // Clears the edition bits under the mask before setting one, which leaves the other flags
        // alone.
        g_dwEditionFlags = (g_dwEditionFlags & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
        AddImage("Cirn\\images\\options\\options_PopUp.bmp", 1024, 768);
        AddImage("Cirn\\images\\options\\options_btn_default.bmp", 600, 44);
        // Three pictures side by side, so that one row is 594 wide.
        AddImage("Cirn\\Images\\options\\options_save_slots.bmp", 3 * 594, 110);
        // The questions' and the name prompt's pictures.
        AddImage("Cirn\\images\\wrld\\dlgEngageArmy_bkgnd.bmp", 554, 340);
        AddImage("Cirn\\images\\cmn\\dlgUserInput_EntryBar.bmp", 300, 30);
        // Each text is its own tag, so a row's label tells directly which text the dialog picked.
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
        // The builder is global and would otherwise stay in place for the tests of other fixtures.
        DLG_SetLoadedCampaignBuilder(nullptr);
        DialogTestBase::TearDown();
    }
    // A failed ASSERT in here ends only the helper, so the test itself runs on with the failure
    // recorded.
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
    // A missing block gives "(none)", which keeps it apart from a block whose text is empty.
    std::u16string Text(const CDDDialog& dialog, int32_t nID) const
    {
        const CTextBlock* pBlock = dialog.GetTextBlock(nID);
        return pBlock ? std::u16string(pBlock->GetText()) : u"(none)";
    }
    std::u16string TagText(const char* pTag) const
    {
        return std::u16string(pTag, pTag + std::char_traits<char>::length(pTag));
    }
    // Sends the messages in the order Windows does for a double click: press and release, then the
    // double-click message in place of a second press, then its release. The first click also
    // selects the row.
    static void DoubleClick(CDDDialog& dialog, int32_t nSlot)
    {
        Click(dialog, ROW_X, RowY(nSlot));
        Send(dialog, WM_LBUTTONDBLCLK, ROW_X, RowY(nSlot));
        Send(dialog, WM_LBUTTONUP, ROW_X, RowY(nSlot));
    }
    // Runs the frames of the slide until every row has come in (the last starts 1.5 s after the
    // dialog opened).
    static void Settle(CDDDialog& dialog)
    {
        for (int i = 0; i < 120; ++i)
            Frame(dialog, 20);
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
    // Removing the campaign file while the description stays makes the slot damaged rather than
    // empty.
    std::filesystem::remove(CSaveSlotFiles::GetCampaignPath(4));
    Written(0, 10);
    Written(2, 30);
    // The damaged slot gets the oldest time and so stays out of the contest for the latest mark,
    // which goes to slot 2 with its 30 seconds.
    Written(4, 5);
    CDDDlgLoadGameBexa dialog(true);
    Settle(dialog);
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

TEST_F(SaveLoadDialogTest, AnySlotIsUsedOnceOneHoldsASaveEvenADamagedOne)
{
    // Steps in order: what is on the disk after each, and whether a slot counts as used.
    const struct
    {
        const char* pStep;
        bool bUsed;
        // The step names count the slots from 1 and the code from 0, so slot 4 is index 3. Each
        // step works on the files the one before it left.
        int32_t nLatest;
    } steps[] = {{"nothing saved", false, -1},
                 {"slot 4 saved, its campaign gone", true, 3},
                 {"slot 4 deleted", false, -1},
                 {"slot 2 saved", true, 1}};
    STestSaver saver;
    for (const auto& step : steps)
    {
        const std::string what = step.pStep;
        if (what == "slot 4 saved, its campaign gone")
        {
            Save(3, "Ruined");
            std::filesystem::remove(CSaveSlotFiles::GetCampaignPath(3));
        }
        else if (what == "slot 4 deleted")
            CSaveSlotFiles::DeleteSlot(3);
        else if (what == "slot 2 saved")
            Save(1, "Spring");
        // A new dialog for each step, without any frame, so these answers must be ready when the
        // constructor returns. A damaged save counts as used and can even hold the latest mark.
        CDDDlgSaveGameBexa dialog(&saver, true);
        EXPECT_EQ(dialog.IsAnySlotUsed(), step.bUsed) << what;
        EXPECT_EQ(dialog.m_nLatestSlot, step.nLatest) << what;
        EXPECT_EQ(dialog.GetTextBlock(CDDDlgSaveSlots::TEXT_LATEST + 3) != nullptr, step.nLatest == 3) << what;
    }
}

TEST_F(SaveLoadDialogTest, TheSlotPanelsCountAsInOnlyAllAtRestAndAsOutOnlyAllOffTheScreen)
{
    // Where panel 2 is put after the others came in, and whether they count as in, per edition:
    // the Yarv panels rest at x 200, the others at 215.
    const struct
    {
        DWORD dwEdition;
        int32_t nX;
        bool bIn;
    } cases[] = {{EDITION_FLAG_CIRN, 215, true},
                 {EDITION_FLAG_CIRN, 216, false},
                 {EDITION_FLAG_YARV, 200, true},
                 {EDITION_FLAG_YARV, 210, false},
                 {EDITION_FLAG_CIRN, 1024, false}};
    STestSaver saver;
    for (const auto& c : cases)
    {
        g_dwEditionFlags = (g_dwEditionFlags & ~EDITION_MASK_ROOTED) | c.dwEdition;
        std::unique_ptr<CDDDlgSaveGame> pDialog;
        if (c.dwEdition == EDITION_FLAG_YARV)
            pDialog = std::make_unique<CDDDlgSaveGameYarv>(&saver, true);
        else
            pDialog = std::make_unique<CDDDlgSaveGameBexa>(&saver, true);
        CDDDlgSaveGame& dialog = *pDialog;
        EXPECT_TRUE(dialog.AreSlotPanelsOut()) << "all wait off the screen at first";
        EXPECT_FALSE(dialog.AreSlotPanelsIn());
        Settle(dialog);
        ASSERT_TRUE(dialog.AreSlotPanelsIn());
        // Moves a single panel by hand with no frame afterwards, so the dialog has no chance to
        // slide it back before it is asked.
        dialog.GetSprite(CDDDlgSaveSlots::FIRST_ROW_ID + 2)->m_nX = c.nX;
        EXPECT_EQ(dialog.AreSlotPanelsIn(), c.bIn) << c.dwEdition << " " << c.nX;
        // In and out are not opposites: with one panel at 1024 and four at rest, both answers are
        // false.
        EXPECT_FALSE(dialog.AreSlotPanelsOut()) << "the others still stand in: " << c.dwEdition << " " << c.nX;
        // Out once every panel has reached the screen's right edge, one short of it is not enough.
        for (int32_t s = 0; s < 5; ++s)
            dialog.GetSprite(CDDDlgSaveSlots::FIRST_ROW_ID + s)->m_nX = s == 4 ? 1023 : 1024;
        EXPECT_FALSE(dialog.AreSlotPanelsOut()) << c.dwEdition;
        dialog.GetSprite(CDDDlgSaveSlots::FIRST_ROW_ID + 4)->m_nX = 1024;
        EXPECT_TRUE(dialog.AreSlotPanelsOut()) << c.dwEdition;
    }
}

TEST_F(SaveLoadDialogTest, ADoubleClickOnAUsedSlotChoosesItsCampaignAndOthersDoNothing)
{
    Save(1, "Spring");
    Save(3, "Broken");
    // A campaign file cut to zero bytes is the other kind of damage, with both files still
    // present.
    std::filesystem::resize_file(CSaveSlotFiles::GetCampaignPath(3), 0);
    // Slot 0 is empty and slot 3 damaged. Neither may choose a game, close the dialog or build a
    // record.
    for (int32_t nSlot : {0, 3})
    {
        CDDDlgLoadGameBexa dialog(true);
        Settle(dialog);
        DoubleClick(dialog, nSlot);
        EXPECT_FALSE(dialog.m_bGameChosen) << nSlot;
        EXPECT_FALSE(dialog.m_bCloseRequested) << nSlot;
        EXPECT_EQ(dialog.GetWorldInfo(), nullptr) << nSlot;
    }
    CDDDlgLoadGameBexa dialog(true);
    Settle(dialog);
    DoubleClick(dialog, 1);
    EXPECT_TRUE(dialog.m_bGameChosen);
    EXPECT_TRUE(dialog.m_bCloseRequested);
    auto* pRecord = dynamic_cast<STestLoadRecord*>(dialog.GetWorldInfo());
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->nFileID, 3839) << "the campaign's file id, not the description's";
    // The dialog handed the record over, so the test deletes it.
    delete pRecord;
}

TEST_F(SaveLoadDialogTest, DeleteAsksFirstAndOnlyAYesDeletesBothFiles)
{
    Save(0, "Old");
    Save(2, "Newer");
    Written(0, 1);
    Written(2, 2);
    CDDDlgLoadGameBexa dialog(true);
    Settle(dialog);
    // Nothing selected: the delete button is disabled.
    ClickDelete(dialog);
    EXPECT_EQ(dialog.m_pSubDialog, nullptr);
    Click(dialog, ROW_X, RowY(2));
    EXPECT_EQ(dialog.m_nSelectedSlot, 2);
    // The no has to come first: it leaves the files and the selection in place, so the yes can act
    // on the same slot. After the yes nothing is selected any more.
    for (char answer : {'n', 'y'})
    {
        ClickDelete(dialog);
        auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(dialog.m_pSubDialog);
        ASSERT_NE(pQuestion, nullptr) << answer;
        EXPECT_EQ(pQuestion->m_nTextID, TextIndex("LOCALTEXT_Bexa_CMN_DELETE_SAVED_SLOT"));
        // The key goes to the outer dialog, which passes it on to the open question. The frame
        // that follows removes the answered question.
        Send(dialog, WM_CHAR, 0, 0, static_cast<WPARAM>(answer));
        Frame(dialog, 20);
        EXPECT_EQ(dialog.m_pSubDialog, nullptr);
        EXPECT_EQ(std::filesystem::exists(CSaveSlotFiles::GetCampaignPath(2)), answer == 'n') << answer;
        EXPECT_EQ(std::filesystem::exists(CSaveSlotFiles::GetInfoPath(2)), answer == 'n') << answer;
    }
    EXPECT_EQ(Text(dialog, CDDDlgSaveSlots::TEXT_NAME + 2), TagText("LOCALTEXT_Bexa_SAVEGAMEMENU_SAVE_SLOT_EMPTY"));
    EXPECT_EQ(dialog.m_nSelectedSlot, -1);
    // Slot 2 was the newest by its set time. With it gone the mark falls back to slot 0, the only
    // save left.
    EXPECT_EQ(dialog.m_nLatestSlot, 0) << "the mark moves to the newest slot left";
    EXPECT_NE(dialog.GetTextBlock(CDDDlgSaveSlots::TEXT_LATEST + 0), nullptr);
    EXPECT_TRUE(std::filesystem::exists(CSaveSlotFiles::GetCampaignPath(0)));
}

TEST_F(SaveLoadDialogTest, SavingIntoAnEmptySlotAsksForANameAndIntoAUsedOneAsksToOverwrite)
{
    Save(3, "Old name");
    STestSaver saver;
    CDDDlgSaveGameBexa dialog(&saver, false);
    Settle(dialog);
    DoubleClick(dialog, 1);
    ASSERT_NE(dynamic_cast<CDDDlgUserInput*>(dialog.m_pSubDialog), nullptr);
    // The carriage return at the end confirms the prompt, and the frame after it carries out the
    // save.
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
    // The prompt opens with the slot's old name in it and typing adds to the end, so " 2" makes
    // "Old name 2".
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
    Settle(dialog);
    // The name is still asked for, and the refusal comes only after it is confirmed.
    DoubleClick(dialog, 0);
    Type(dialog, "Refused\r");
    Frame(dialog, 20);
    // The dialog asked CanSaveGame and stopped there, so SaveGame was never called and the slot's
    // files do not exist.
    EXPECT_EQ(saver.nSaves, 0);
    EXPECT_EQ(dialog.m_nLastSaveResult, 0);
    auto* pMessage = dynamic_cast<CDDDlgConfirm*>(dialog.m_pSubDialog);
    ASSERT_NE(pMessage, nullptr);
    EXPECT_EQ(pMessage->m_nTextID, TextIndex("LOCALTEXT_Bexa_OPTIONS_SAVE_FAILED"));
    EXPECT_EQ(CSaveSlotFiles::ReadSlot(0).eState, CSaveSlotFiles::ESlotState::Empty);
}
// A save as the world map describes it: its ruler's portrait, its nation's flag and colour, and
// the mission it was made in.
void SaveDescribed(int32_t nSlot, int32_t nRuler, int32_t nNation, int32_t nColour, int32_t nMission)
{
    CSavedGameSlotInfo info;
    info.m_strSlotName.SetText("Described");
    info.m_strPortraitImage.SetText("Cirn\\images\\cmn\\portraits\\rulerMini.bmp");
    info.m_strFlagImage.SetText("Cirn\\images\\cmn\\nationflags\\cmn_btn_NationFlag003.bmp");
    info.m_nRulerID = nRuler;
    info.m_nNationID = nNation;
    info.m_nNationColor = nColour;
    info.m_nMissionNumber = nMission;
    ASSERT_TRUE(CSaveSlotFiles::WriteSlot(nSlot, info, [](CFileStream& s) { return s.Write("game", 4); }));
}

int32_t RowX(const CDDDialog& dialog, int32_t nSlot)
{
    return dialog.GetSprite(CDDDlgSaveSlots::FIRST_ROW_ID + nSlot)->m_nX;
}

// Return takes the row a click chose as a double click would, and once that is done Return leaves
// the dialog as its return button does.
TEST_F(SaveLoadDialogTest, ReturnSavesIntoTheClickedRowAndThenLeaves)
{
    STestSaver saver;
    CDDDlgSaveGameBexa dialog(&saver, false);
    Settle(dialog);
    Click(dialog, ROW_X, RowY(2));
    Send(dialog, WM_KEYDOWN, 0, 0, VK_RETURN);
    ASSERT_NE(dynamic_cast<CDDDlgUserInput*>(dialog.m_pSubDialog), nullptr) << "Return did not take the row";
    // This key press reaches the open prompt and must neither confirm nor close it: the name typed
    // next still arrives and only one save is counted.
    Send(dialog, WM_KEYDOWN, 0, 0, VK_RETURN);
    Type(dialog, "Spring\r");
    Frame(dialog, 20);
    EXPECT_EQ(saver.nSaves, 1);
    EXPECT_EQ(Text(dialog, CDDDlgSaveSlots::TEXT_NAME + 2), u"Spring");
    EXPECT_FALSE(dialog.m_bCloseRequested) << "the prompt's Return is the prompt's";
    // The save has used up the row's selection, so the same key now leaves instead of opening the
    // prompt for slot 2 again.
    Send(dialog, WM_KEYDOWN, 0, 0, VK_RETURN);
    Settle(dialog);
    EXPECT_EQ(saver.nSaves, 1);
    EXPECT_TRUE(dialog.m_bCloseRequested) << "Return after the save does not leave";
}

TEST_F(SaveLoadDialogTest, TheRowsSlideInOneAfterAnotherAndLeaveBeforeTheDialogCloses)
{
    Save(0, "Winter camp");
    const struct
    {
        bool bLoad;
        // Pixels per frame: the load dialog's rows move by 55 and the save dialog's by 100.
        int32_t nStep;
    } dialogs[] = {{true, 55}, {false, 100}};
    for (const auto& d : dialogs)
    {
        STestSaver saver;
        std::unique_ptr<CDDDlgSaveSlots> pDialog;
        if (d.bLoad)
            pDialog = std::make_unique<CDDDlgLoadGameBexa>(false);
        else
            pDialog = std::make_unique<CDDDlgSaveGameBexa>(&saver, false);
        CDDDlgSaveSlots& dialog = *pDialog;
        for (int32_t s = 0; s < 5; ++s)
            EXPECT_EQ(RowX(dialog, s), 1024) << "off the screen at first: " << s;
        if (d.bLoad)
        {
            EXPECT_TRUE(static_cast<CDDDlgLoadGame&>(dialog).AreSlotRowsOut());
        }
        // The panel's time first, then the rows one after another.
        Frame(dialog, 699);
        EXPECT_EQ(RowX(dialog, 0), 1024);
        Frame(dialog, 1);
        EXPECT_EQ(RowX(dialog, 0), 1024 - d.nStep);
        EXPECT_EQ(RowX(dialog, 1), 1024);
        Frame(dialog, 200);
        // One frame is one step, no matter how much time it covers: the 200 that passed move row 0
        // by a single step, to 914 in the load dialog, where row 1 now stands at 969.
        EXPECT_EQ(RowX(dialog, 0), 1024 - 2 * d.nStep);
        EXPECT_EQ(RowX(dialog, 1), 1024 - d.nStep);
        Settle(dialog);
        // The distance of 809 is not a multiple of either step, so the last step has to be cut
        // short. Fifteen steps of 55 would otherwise end at 199 and not at 215.
        for (int32_t s = 0; s < 5; ++s)
            EXPECT_EQ(RowX(dialog, s), 215) << s;
        const CTextBlock* pName = dialog.GetTextBlock(CDDDlgSaveSlots::TEXT_NAME);
        ASSERT_NE(pName, nullptr);
        EXPECT_EQ(pName->m_nX, 215 + 20) << "the texts come with their row";
        const CDDSprite* pReturn = dialog.GetSprite(CDDDlgSaveSlots::RETURN_ID);
        EXPECT_EQ(pReturn->m_nX, 1024 - pReturn->m_nWidth);

        Click(dialog, pReturn->m_nX + 10, pReturn->m_nY + 10);
        Frame(dialog, 20);
        EXPECT_FALSE(dialog.m_bCloseRequested) << "the rows leave first";
        // On the way out there is no wait for the panel's time: the first frame after the click
        // already moves row 0 one step to the right.
        EXPECT_EQ(RowX(dialog, 0), 215 + d.nStep);
        Settle(dialog);
        EXPECT_TRUE(dialog.m_bCloseRequested);
        for (int32_t s = 0; s < 5; ++s)
            EXPECT_EQ(RowX(dialog, s), 1024) << s;
    }
}

TEST_F(SaveLoadDialogTest, TheYarvDialogsRowsRestFurtherLeftApartAndNameTheSavesMission)
{
    g_dwEditionFlags = (g_dwEditionFlags & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV;
    AddImage("Yarv\\images\\options\\options_PopUp.bmp", 1024, 768);
    AddImage("Yarv\\images\\options\\options_btn_default.bmp", 600, 44);
    AddImage("Yarv\\Images\\options\\options_save_slots.bmp", 3 * 594, 90);
    AddText("LOCALTEXT_Yarv_MISSION03_NAME", u"The ford");
    AddText("LOCALTEXT_Yarv_MISSION30_NAME", u"The last stand");
    const struct
    {
        int32_t nMission;
        // The mission number becomes two digits in the text's tag, so 3 finds MISSION03. For 31, 0
        // and -1 the row must have no text block at all, not an empty one.
        const char16_t* pName; // null: none shown
    } rows[] = {{3, u"The ford"}, {-1, nullptr}, {30, u"The last stand"}, {31, nullptr}, {0, nullptr}};
    for (int32_t s = 0; s < 5; ++s)
        SaveDescribed(s, 1, 1, 1, rows[s].nMission);
    CDDDlgLoadGameYarv dialog(true);
    Settle(dialog);
    EXPECT_EQ(RowX(dialog, 0), 200);
    EXPECT_EQ(dialog.GetSprite(CDDDlgSaveSlots::FIRST_ROW_ID + 1)->m_nY -
                  dialog.GetSprite(CDDDlgSaveSlots::FIRST_ROW_ID)->m_nY,
              90 + 15);
    for (int32_t s = 0; s < 5; ++s)
    {
        if (rows[s].pName)
        {
            EXPECT_EQ(Text(dialog, CDDDlgSaveSlots::TEXT_MISSION + s), rows[s].pName) << s;
        }
        else
        {
            EXPECT_EQ(dialog.GetTextBlock(CDDDlgSaveSlots::TEXT_MISSION + s), nullptr) << s;
        }
    }
}

TEST_F(SaveLoadDialogTest, EachEditionOpensItsOwnLoadAndSaveDialogs)
{
    const struct
    {
        DWORD dwFlag;
        const char* pLoad;
        const char* pSave;
    } editions[] = {{EDITION_FLAG_CIRN, "Bexa", "Bexa"},
                    {EDITION_FLAG_BEXA, "Bexa", "Bexa"},
                    {EDITION_FLAG_DOLV, "Bexa", "Bexa"},
                    {EDITION_FLAG_YARV, "Yarv", "Yarv"},
                    {0, "Jusk", "Jusk"}};
    for (const auto& e : editions)
    {
        g_dwEditionFlags = (g_dwEditionFlags & ~EDITION_MASK_ROOTED) | e.dwFlag;
        std::unique_ptr<CDDDlgLoadGame> pLoad(DLG_NewLoadGameDialog(false));
        // Making a save dialog without a saver has to work, since nothing is saved here.
        std::unique_ptr<CDDDlgSaveGame> pSave(DLG_NewSaveGameDialog(nullptr, false));
        // A null pointer fails every cast as well, so a dialog that was not made shows up as "?".
        const std::string load = dynamic_cast<CDDDlgLoadGameYarv*>(pLoad.get())   ? "Yarv"
                                 : dynamic_cast<CDDDlgLoadGameJusk*>(pLoad.get()) ? "Jusk"
                                 : dynamic_cast<CDDDlgLoadGameBexa*>(pLoad.get()) ? "Bexa"
                                                                                  : "?";
        const std::string save = dynamic_cast<CDDDlgSaveGameYarv*>(pSave.get())   ? "Yarv"
                                 : dynamic_cast<CDDDlgSaveGameJusk*>(pSave.get()) ? "Jusk"
                                 : dynamic_cast<CDDDlgSaveGameBexa*>(pSave.get()) ? "Bexa"
                                                                                  : "?";
        EXPECT_EQ(load, e.pLoad) << std::hex << e.dwFlag;
        EXPECT_EQ(save, e.pSave) << std::hex << e.dwFlag;
    }
}

TEST_F(SaveLoadDialogTest, TheJuskPanelDropsWithItsRowsAndEachRowShowsItsFlagAndPortrait)
{
    g_dwEditionFlags = g_dwEditionFlags & ~EDITION_MASK_ROOTED;
    // The panel is 720 wide and stands at the right edge, x 1024 - 720 = 304. The row rests 68
    // inside it, at 372.
    AddImage("Images\\options\\options_PopUp.bmp", 720, 768);
    AddImage("images\\options\\options_btn_default.bmp", 600, 44);
    AddImage("Images\\options\\options_save_slots.bmp", 3 * 594, 90);
    AddImage("Cirn\\images\\cmn\\portraits\\rulerMini.bmp", 40, 50);
    AddImage("Cirn\\images\\cmn\\nationflags\\cmn_btn_NationFlag003.bmp", 3 * 40, 36);
    // Ruler 7 is picked with care: colour 2 has its ground in image set 5 + 2 = 7, so a portrait
    // looked up by the bare ruler number would show the ground.
    SaveDescribed(0, 7, 3, 2, -1);
    // Colour 18 has no ground of its own.
    SaveDescribed(1, 7, 3, 18, -1);
    CDDDlgLoadGameJusk dialog;
    const CDDSprite* pPanel = dialog.GetSprite(CDDDlgSaveSlots::BACKGROUND_ID);
    const CDDSprite* pRow = dialog.GetSprite(CDDDlgSaveSlots::FIRST_ROW_ID);
    EXPECT_EQ(pPanel->m_nY, -700);
    EXPECT_EQ(pRow->m_nY, 130 - 700);
    // Half of the 700 drop. Panel and row must move by the same 350, unlike the other editions,
    // whose rows slide in from the side.
    Frame(dialog, 350);
    EXPECT_EQ(pPanel->m_nY, -350);
    EXPECT_EQ(pRow->m_nY, 130 - 350) << "the rows hang from the panel";
    Settle(dialog);
    EXPECT_EQ(pPanel->m_nY, 0);
    EXPECT_EQ(pRow->GetPosition(), CPoint2i(304 + 68, 130));

    const CDDSprite* pPortrait = dialog.GetSprite(CDDDlgSaveSlots::FIRST_PORTRAIT_ID);
    ASSERT_NE(pPortrait, nullptr);
    EXPECT_TRUE(pPortrait->IsVisible());
    EXPECT_EQ(pPortrait->GetImageSet(), dialog.GetImageSet(CDDDlgSaveSlots::FIRST_PORTRAIT_SET + 7));
    EXPECT_EQ(pPortrait->m_nWidth, 40) << "the ruler's own picture, not a flag ground of the same number";
    // Slot 1 was saved with the same ruler, so both rows have to share one image set.
    EXPECT_EQ(dialog.GetSprite(CDDDlgSaveSlots::FIRST_PORTRAIT_ID + 1)->GetImageSet(), pPortrait->GetImageSet())
        << "one ruler, one picture";
    const CDDSprite* pFlag = dialog.GetSprite(CDDDlgSaveSlots::FIRST_FLAG_ID);
    ASSERT_NE(pFlag, nullptr);
    EXPECT_EQ(pFlag->GetImageSet(), dialog.GetImageSet(CDDDlgSaveSlots::FIRST_FLAG_SET + 3));
    EXPECT_EQ(pFlag->m_nWidth, 40);
    const CDDSprite* pGround = dialog.GetSprite(CDDDlgSaveSlots::FIRST_FLAG_GROUND_ID);
    ASSERT_NE(pGround, nullptr);
    EXPECT_EQ(pGround->GetImageSet(), dialog.GetImageSet(5 + 2));
    const CDDSprite* pNoGround = dialog.GetSprite(CDDDlgSaveSlots::FIRST_FLAG_GROUND_ID + 1);
    // Either no sprite or a hidden one will do for a colour without a ground.
    EXPECT_TRUE(pNoGround == nullptr || !pNoGround->IsVisible());
    EXPECT_EQ(dialog.GetSprite(CDDDlgSaveSlots::FIRST_PORTRAIT_ID + 2), nullptr) << "an empty slot has none";
    EXPECT_TRUE(pPortrait->IsDescendantOf(pRow)) << "the pictures move with their row";

    // A click only selects; a double click loads.
    Click(dialog, 400, 160);
    EXPECT_EQ(dialog.m_nSelectedSlot, 0);
    EXPECT_FALSE(dialog.m_bGameChosen);
    Send(dialog, WM_LBUTTONDBLCLK, 400, 160);
    EXPECT_TRUE(dialog.m_bGameChosen);
    // The double click built a record that nobody else takes, so it is deleted here.
    delete dialog.GetWorldInfo();
}

TEST_F(SaveLoadDialogTest, ADeletedSavesPortraitLeavesWithIt)
{
    AddImage("Cirn\\images\\cmn\\portraits\\rulerMini.bmp", 40, 50);
    SaveDescribed(2, 4, 1, 1, -1);
    CDDDlgLoadGameBexa dialog(true);
    Settle(dialog);
    const CDDSprite* pPortrait = dialog.GetSprite(CDDDlgSaveSlots::FIRST_PORTRAIT_ID + 2);
    ASSERT_NE(pPortrait, nullptr);
    EXPECT_TRUE(pPortrait->IsVisible());
    // The portrait stands at a fixed offset of 530 and 30 from its row, and row 2 starts at y 73 +
    // 200.
    EXPECT_EQ(pPortrait->GetPosition(), CPoint2i(215 + 530, 73 + 2 * 100 + 30));
    EXPECT_EQ(dialog.GetSprite(CDDDlgSaveSlots::FIRST_FLAG_ID + 2), nullptr) << "this edition shows no flags";
    Click(dialog, ROW_X, RowY(2));
    ClickDelete(dialog);
    Type(dialog, "y");
    Frame(dialog, 20);
    // The sprite pointer dates from before the deletion, so the dialog has to hide the portrait
    // and keep the sprite alive rather than destroy it.
    EXPECT_FALSE(pPortrait->IsVisible());
}
} // namespace

TEST_F(SaveLoadDialogTest, EachEscMenuHandsOnTheChosenLoadAsAMissionForMissionLoadsElseAsACampaign)
{
    Save(1, "Spring");
    // The fixture installs and clears only the campaign builder, so the mission builder is set
    // here and cleared at the end of the test.
    DLG_SetLoadedMissionBuilder(BuildTestRecord);
    for (const int32_t nKind : {CDDDlgLoadGame::LOAD_KIND_CAMPAIGN, CDDDlgLoadGame::LOAD_KIND_MISSION})
        for (const bool bJusk : {false, true})
        {
            std::unique_ptr<CDDDlgEscMenu> pMenu;
            if (bJusk)
                pMenu = std::make_unique<CDDDlgEscMenuJusk>(false, true, nullptr);
            else
                pMenu = std::make_unique<CDDDlgEscMenuBexa>(false, true, nullptr, 0);
            // The menu and the load dialog both carry the kind: the dialog chooses its builder by
            // it, and the menu the place where it keeps the record.
            pMenu->m_nLoadKind = nKind;
            CDDDlgLoadGameBexa load(false);
            load.m_nLoadKind = nKind;
            Settle(load);
            DoubleClick(load, 1);
            ASSERT_TRUE(load.m_bGameChosen);
            // The menu never opened this dialog. The call stands in for the moment at which a
            // closing sub-dialog is reported to its parent.
            pMenu->HandleDialogClosing(&load);
            EXPECT_TRUE(pMenu->m_bCloseRequested) << nKind << bJusk;
            // Taking the record moves its ownership to the test. Both places are emptied, so that
            // a record put into the wrong one is seen and still freed.
            std::unique_ptr<CDDInterModeDataObj> pCampaign(pMenu->TakeLoadedCampaign());
            std::unique_ptr<CDDInterModeDataObj> pMission(pMenu->TakeLoadedMission());
            EXPECT_EQ(pMission != nullptr, nKind == CDDDlgLoadGame::LOAD_KIND_MISSION) << nKind << bJusk;
            EXPECT_EQ(pCampaign != nullptr, nKind == CDDDlgLoadGame::LOAD_KIND_CAMPAIGN) << nKind << bJusk;
        }
    DLG_SetLoadedMissionBuilder(nullptr);
}
