// The load and save dialogs of each edition over its main menu, in the real window, on our tree
// with the files the other editions read added as the builder adds them (--other-editions): one
// slot holds a save with its ruler's portrait and its nation's flag. Each dialog slides in, its
// rows come to rest where the edition puts them, and the frame is kept as
// <build>/tests/screens/savedialogs_<edition>_<load|save>.png for a person to look at.
#include "BuildContext.h"
#include "FrontendFixture.h"

#include "campaign/CampaignSaveFile.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgLoadGame.h"
#include "dialogs/DDDlgSaveGame.h"
#include "dialogs/SaveSlotFiles.h"
#include "foundation/Edition.h"
#include "support/GameWindowTest.h"
#include "support/PngWriter.h"
#include "ui/DDSprite.h"

#include <filesystem>
#include <memory>

namespace
{
// One edition's run of a test: the label goes into the trace and the picture's file name, the flag
// chooses the edition, and the x is the expected place of a slot row.
struct SDialogEdition
{
    const char* pName;
    // Put into the flag word after every bit of EDITION_MASK_ROOTED is cleared, so 0 leaves no
    // edition bit set and selects the edition without a flag.
    DWORD dwFlag;
    int32_t nRowX;
};
// The last x is a sum: the falling panel's left edge at 304 plus 68 inside it gives 370. The
// delete test adds its button offsets to the same 304.
const SDialogEdition SAVE_DIALOG_EDITIONS[] = {
    {"cirn", EDITION_FLAG_CIRN, 215}, {"yarv", EDITION_FLAG_YARV, 200}, {"jusk", 0, 304 + 68}};

struct EditionSaveDialogsWindowTest : TGameWindowTest<FrontendTest>
{
    void SetUp() override
    {
        TGameWindowTest<FrontendTest>::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be asked
        // for here before more set-up is done.
        if (IsSkipped())
            return;
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildOtherEditionBattleFiles(context);
        // The streamed text is evaluated only when the assertion fails, so front() is not called
        // on an empty list.
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        // The base SetUp cleared the cache before these files were added, so it is cleared again
        // for lookups to find them.
        PLAT_ClearPathCache();
        // SaveDescribed writes a body of four bytes that is no campaign, so the readability check
        // is taken out while these tests run.
        CSaveSlotFiles::SetCampaignCheck(nullptr);
    }
    void TearDown() override
    {
        // The check is static and would outlast the test. TearDown also runs after a skipped
        // SetUp, so the program's own check is installed again in either case.
        CSaveSlotFiles::SetCampaignCheck([](const char* pPath) { return CAMPAIGN_IsSavedGameReadable(pPath); });
        TGameWindowTest<FrontendTest>::TearDown();
    }
    // A save of the edition's slot 2, described as the world map describes one.
    static void SaveDescribed(const char* pName = "Before the siege")
    {
        CSavedGameSlotInfo info;
        info.m_strSlotName.SetText(pName);
        info.m_strSaveDate.SetText("12/18/26");
        info.m_strSaveTime.SetText("07:10:00");
        // The pictures lie in the Cirn tree whichever edition is running.
        info.m_strPortraitImage.SetText("Cirn\\images\\cmn\\portraits\\cmn_icon_Portrait0Mini.bmp");
        info.m_strFlagImage.SetText("Cirn\\images\\cmn\\nationflags\\cmn_btn_NationFlag003.bmp");
        info.m_wstrNationName.SetText(u"Halven");
        info.m_wstrRulerName.SetText(u"Aldric");
        info.m_wstrCampaignDate.SetText(u"AD 1548");
        info.m_nNationColor = 3;
        info.m_nNationID = 3;
        info.m_nRulerID = 12;
        info.m_nMissionNumber = 4;
        // Slots count from zero, so index 1 is the second slot, and the tests find it at each
        // first id + 1. A failed assertion only leaves this helper, which is why callers wrap it
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(CSaveSlotFiles::WriteSlot(1, info, [](CFileStream& s) { return s.Write("game", 4); }));
    }
};

TEST_F(EditionSaveDialogsWindowTest, EachEditionsDialogsSlideInOverItsMenuWithTheSavesPictures)
{
    const std::filesystem::path screens = TEST_PictureFolder("screens");
    for (const SDialogEdition& edition : SAVE_DIALOG_EDITIONS)
    {
        SCOPED_TRACE(edition.pName);
        // Set before the save is written and the menu is built, so that both happen under this
        // edition's flags. The fixture's TearDown restores the word.
        UseEdition((GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | edition.dwFlag);
        ASSERT_NO_FATAL_FAILURE(SaveDescribed());
        ASSERT_EQ(GAME_Init(nullptr, MODE_MENU), 0);
        Play(30);
        for (bool bLoad : {true, false})
        {
            CDDDialog* pDialog = bLoad ? static_cast<CDDDialog*>(DLG_NewLoadGameDialog(true))
                                       : static_cast<CDDDialog*>(DLG_NewSaveGameDialog(nullptr, true));
            g_pCurrentMode->NewDialog(pDialog);
            // The row's x is compared exactly below, so the slide has to be over before it is
            // read. The frame returned here is the one saved as the picture.
            const STestFrame frame = Play(90);
            // The pointer is used from here on, so the screen must still hold this very dialog.
            ASSERT_EQ(g_pCurrentMode->GetDialog(), pDialog);
            const CDDSprite* pRow = pDialog->GetSprite(CDDDlgSaveSlots::FIRST_ROW_ID + 1);
            ASSERT_NE(pRow, nullptr);
            EXPECT_EQ(pRow->m_nX, edition.nRowX) << (bLoad ? "load" : "save");
            const CDDSprite* pPortrait = pDialog->GetSprite(CDDDlgSaveSlots::FIRST_PORTRAIT_ID + 1);
            ASSERT_NE(pPortrait, nullptr);
            EXPECT_TRUE(pPortrait->IsVisible());
            // Visibility alone would not show that the picture was loaded, so the sprite's width
            // is checked too.
            EXPECT_GT(pPortrait->m_nWidth, 4) << "the ruler's portrait was read";
            const std::string path =
                (screens / (std::string("savedialogs_") + edition.pName + (bLoad ? "_load.png" : "_save.png")))
                    .string();
            EXPECT_TRUE(TEST_SavePng(path, frame.rgb.data(), GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT)) << path;
            g_pCurrentMode->CloseDialog();
        }
        // The record is taken through the screen, so this comes before the screen is deleted. The
        // global is then cleared so that neither the next GAME_Init nor TearDown meets a freed
        // screen.
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }
}

TEST_F(EditionSaveDialogsWindowTest, ALongNameIsCutToItsPlaceAndTheRowUnderThePointerLights)
{
    const std::filesystem::path screens = TEST_PictureFolder("screens");
    for (const SDialogEdition& edition : SAVE_DIALOG_EDITIONS)
    {
        SCOPED_TRACE(edition.pName);
        UseEdition((GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | edition.dwFlag);
        // Editions with a flag show column 1 for the row under the pointer; in the one without,
        // the row stays at column 0.
        const bool bRollover = edition.dwFlag != 0;
        ASSERT_NO_FATAL_FAILURE(SaveDescribed("WINTER WAR AT WESTMARCH"));
        ASSERT_EQ(GAME_Init(nullptr, MODE_MENU), 0);
        Play(30);
        CDDDialog* pDialog = DLG_NewLoadGameDialog(true);
        g_pCurrentMode->NewDialog(pDialog);
        Play(90);
        const CTextBlock* pName = pDialog->GetTextBlock(CDDDlgSaveSlots::TEXT_NAME + 1);
        ASSERT_NE(pName, nullptr);
        const std::u16string name = pName->GetTextString();
        // The text variants the program runs with mark every cut with one dot.
        const std::u16string dots = u".";
        // The sizes are unsigned: an empty name would give 0 - 1, a huge start position, and
        // substr would throw. This stops the test first.
        ASSERT_GE(name.size(), dots.size());
        EXPECT_EQ(name.substr(name.size() - dots.size()), dots) << "the name is cut with its dots";
        // The full name has 23 characters, so the cut one may have at most 22, its dot included.
        EXPECT_LT(name.size(), std::u16string(u"WINTER WAR AT WESTMARCH").size());
        // The pointer goes to the third row, not the saved second one, so the check on the second
        // row below shows that only the pointed row changes.
        const CDDSprite* pRow = pDialog->GetSprite(CDDDlgSaveSlots::FIRST_ROW_ID + 2);
        ASSERT_NE(pRow, nullptr);
        const CPoint2i over(pRow->m_nX + pRow->m_nWidth / 2, pRow->m_nY + pRow->m_nHeight / 2);
        Send(WM_MOUSEMOVE, 0, At(over.x, over.y));
        const STestFrame frame = Play(2);
        EXPECT_EQ(pRow->m_nColumn, bRollover ? 1 : 0) << "the row under the pointer lights where rows roll over";
        EXPECT_EQ(pDialog->GetSprite(CDDDlgSaveSlots::FIRST_ROW_ID + 1)->m_nColumn, 0);
        const std::string path = (screens / (std::string("savedialogs_") + edition.pName + "_hover.png")).string();
        EXPECT_TRUE(TEST_SavePng(path, frame.rgb.data(), GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT)) << path;
        g_pCurrentMode->CloseDialog();
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }
}

TEST_F(EditionSaveDialogsWindowTest, DeletingASaveAsksInTheEditionsOwnQuestionBox)
{
    const std::filesystem::path screens = TEST_PictureFolder("screens");
    // Where each edition's question puts its yes button in the box at (213, 171).
    const struct
    {
        const char* pName;
        DWORD dwFlag;
        // Relative to the box's corner. For cirn, (213, 171) + (333, 298) expects the button at
        // (546, 469) on the screen.
        CPoint2i yes;
    } editions[] = {
        {"cirn", EDITION_FLAG_CIRN, {333, 298}}, {"yarv", EDITION_FLAG_YARV, {323, 108}}, {"jusk", 0, {430, 273}}};
    for (const auto& edition : editions)
    {
        SCOPED_TRACE(edition.pName);
        UseEdition((GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | edition.dwFlag);
        ASSERT_NO_FATAL_FAILURE(SaveDescribed());
        ASSERT_EQ(GAME_Init(nullptr, MODE_MENU), 0);
        Play(30);
        CDDDialog* pDialog = DLG_NewLoadGameDialog(true);
        g_pCurrentMode->NewDialog(pDialog);
        Play(90);
        if (edition.dwFlag == 0)
        {
            // The falling panel's own buttons hang below its rows, delete first.
            const CDDSprite* pReturn = pDialog->GetSprite(CDDDlgSaveSlots::RETURN_ID);
            const CDDSprite* pDelete = pDialog->GetSprite(CDDDlgSaveSlots::DELETE_ID);
            ASSERT_TRUE(pReturn && pDelete);
            // On the screen, return stands at x 615 and delete at 518, both at y 712.
            EXPECT_EQ(pReturn->GetPosition(), CPoint2i(304 + 311, 712));
            EXPECT_EQ(pDelete->GetPosition(), CPoint2i(304 + 214, 712));
        }
        const CDDSprite* pRow = pDialog->GetSprite(CDDDlgSaveSlots::FIRST_ROW_ID + 1);
        ASSERT_NE(pRow, nullptr);
        const LPARAM row = At(pRow->m_nX + pRow->m_nWidth / 2, pRow->m_nY + pRow->m_nHeight / 2);
        // The saved row is clicked first so that a slot is chosen when delete is pressed.
        Send(WM_LBUTTONDOWN, 0, row);
        Send(WM_LBUTTONUP, 0, row);
        Play(2);
        const CDDSprite* pDelete = pDialog->GetSprite(CDDDlgSaveSlots::DELETE_ID);
        ASSERT_NE(pDelete, nullptr);
        // Taken from the sprite, as the button's place differs between editions.
        const LPARAM button = At(pDelete->m_nX + pDelete->m_nWidth / 2, pDelete->m_nY + pDelete->m_nHeight / 2);
        Send(WM_LBUTTONDOWN, 0, button);
        Send(WM_LBUTTONUP, 0, button);
        const STestFrame frame = Play(10);
        // The question opens as a child of the load dialog, so it is looked for there and not as
        // the screen's current dialog.
        CDDDialog* pQuestion = pDialog->m_pSubDialog;
        ASSERT_NE(pQuestion, nullptr) << "delete asks first";
        const CDDSprite* pYes = pQuestion->GetSprite(CONFIRM_ID_BUTTON_YES);
        ASSERT_NE(pYes, nullptr);
        EXPECT_EQ(pYes->GetPosition(), CPoint2i(213, 171) + edition.yes);
        const std::string path = (screens / (std::string("savedialogs_") + edition.pName + "_delete.png")).string();
        EXPECT_TRUE(TEST_SavePng(path, frame.rgb.data(), GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT)) << path;
        // The question is left unanswered: yes is only located, never pressed.
        g_pCurrentMode->CloseDialog();
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }
}
} // namespace
