// The confirmation and the text input, driven with messages and a set clock.
#include "DialogFixtures.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgUserInput.h"
#include "dialogs/DialogHelpers.h"
#include "shell/FileCatalogue.h"
#include "ui/TextBlock.h"

#include <memory>

namespace
{
// Both dialogs are built on this one picture, so each fixture registers it under the same path and
// size, and the layout sums below rest on its width of 554.
const char* const kBackground = "Cirn\\images\\wrld\\dlg_bkgnd_default.bmp";

struct ConfirmTest : DialogTestBase
{
    void SetUp() override
    {
        DialogTestBase::SetUp();
        // The width feeds the layout: the message starts 50 pixels in and keeps 125 free on the
        // right, which leaves 554 - 50 - 125 = 379.
        AddImage(kBackground, 554, 139);
        AddImage(FILE_GetFileName(215), 180, 30); // three cells of 60 x 30
        AddImage(FILE_GetFileName(216), 180, 30);
        AddText("LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_YES", u"Yes");
        AddText("LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_NO", u"No");
        AddText("QUESTION", u"Leave the battle");
        AddText("CUSTOM_ACTIVE", u"Go");
    }
    // Puts the dialog at (100, 200), so every offset shifts by that: Yes at (330, 90) covers x 430
    // to 490 and y 290 to 320, No starts at x 540. The clicks at (460, 305) and (570, 305) hit the
    // centres of the two. The pictures must be registered before this is called.
    std::unique_ptr<CDDDlgConfirm> Make(int32_t dwFlags, bool bRollover, int32_t nActiveLabel = -1)
    {
        // Held in strings of their own, so that both pointers stay valid through the constructor
        // whatever the second lookup does to the result of the first.
        std::string ok = FILE_GetFileName(215), cancel = FILE_GetFileName(216);
        return std::make_unique<CDDDlgConfirm>(CPoint2i(100, 200), kBackground, ok.c_str(), cancel.c_str(),
                                               CPoint2i(50, 30), CPoint2i(330, 90), CPoint2i(440, 90),
                                               TextIndex("QUESTION"), -1, nActiveLabel, -1, -1, dwFlags, bRollover);
    }
};
} // namespace

TEST_F(ConfirmTest, KeysAnswerWithOrWithoutButtons)
{
    // Each key gets a new dialog, because an answered one keeps its close request and would hide a
    // key that does nothing.
    for (WPARAM key : {WPARAM('Y'), WPARAM('y'), WPARAM('N'), WPARAM('n')})
    {
        auto pDialog = Make(0, false);
        EXPECT_EQ(pDialog->GetSprite(CONFIRM_ID_BUTTON_YES), nullptr);
        EXPECT_EQ(pDialog->m_nTextID, -1);
        EXPECT_EQ(pDialog->m_nDialogID, DIALOG_TYPE_CONFIRM);
        // A letter that is no answer must leave the dialog open, so the close seen next comes from
        // the key under test.
        Send(*pDialog, WM_CHAR, 0, 0, 'x');
        EXPECT_FALSE(pDialog->m_bCloseRequested);
        Send(*pDialog, WM_CHAR, 0, 0, key);
        EXPECT_TRUE(pDialog->m_bCloseRequested);
        EXPECT_EQ(pDialog->m_bYes, (key == 'Y' || key == 'y') ? 1 : 0);
    }
}

TEST_F(ConfirmTest, LayoutMessageStampAndLabels)
{
    auto pDialog = Make(CONFIRM_FLAGS_YES_NO, true, TextIndex("CUSTOM_ACTIVE"));
    CTextBlock* pMessage = pDialog->GetTextBlock(CONFIRM_ID_MESSAGE);
    ASSERT_NE(pMessage, nullptr);
    EXPECT_EQ(pMessage->m_nX, 150);
    EXPECT_EQ(pMessage->m_nY, 230);
    EXPECT_EQ(pMessage->m_nWidth, 554 - 50 - 125);
    EXPECT_NE(pDialog->GetSprite(CONFIRM_ID_STAMP), nullptr); // the Cirn edition's stamp
    auto* pYes = static_cast<CDDCmdBtn*>(pDialog->GetSprite(CONFIRM_ID_BUTTON_YES));
    auto* pNo = static_cast<CDDCmdBtn*>(pDialog->GetSprite(CONFIRM_ID_BUTTON_NO));
    ASSERT_TRUE(pYes && pNo);
    EXPECT_EQ(pYes->GetImageSet()->GetColumns(), 3);
    EXPECT_EQ(pYes->m_nX, 430);
    EXPECT_EQ(pYes->m_nWidth, 60);
    // The custom label replaces the tag's for the active state only.
    EXPECT_EQ(static_cast<CTextBlock*>(pYes->m_pActiveLabel)->GetTextString(), u"Go");
    EXPECT_EQ(static_cast<CTextBlock*>(pYes->m_pInactiveLabel)->GetTextString(), u"Yes");
    EXPECT_EQ(static_cast<CTextBlock*>(pNo->m_pInactiveLabel)->GetTextString(), u"No");
}

// An answer needs press and release on the same button. The release on No after a press on Yes
// must also put both buttons back to column 0 and leave the dialog usable, which the full click on
// No then shows.
TEST_F(ConfirmTest, ClickAnswersAndPressOnOneReleaseOnTheOtherAnswersNothing)
{
    for (bool bRollover : {false, true})
    {
        auto pDialog = Make(CONFIRM_FLAGS_YES_NO, bRollover);
        CDDSprite* pYes = pDialog->GetSprite(0);
        CDDSprite* pNo = pDialog->GetSprite(1);
        Send(*pDialog, WM_MOUSEMOVE, 460, 305);
        Frame(*pDialog, 34);
        Send(*pDialog, WM_LBUTTONDOWN, 460, 305);
        EXPECT_NE(pYes->m_nColumn, 0);
        // Moving over the other button lights it (roll-over), yet it was never pressed.
        Send(*pDialog, WM_MOUSEMOVE, 570, 305);
        Frame(*pDialog, 34);
        Send(*pDialog, WM_LBUTTONUP, 570, 305);
        EXPECT_FALSE(pDialog->m_bCloseRequested) << bRollover;
        EXPECT_EQ(pYes->m_nColumn, 0);
        EXPECT_EQ(pNo->m_nColumn, 0);
        Click(*pDialog, 570, 305);
        EXPECT_TRUE(pDialog->m_bCloseRequested);
        // 0 alone would not tell a No from a dialog still unanswered; the close request checked
        // before it makes it an answer.
        EXPECT_EQ(pDialog->m_bYes, 0);
        auto pSecond = Make(CONFIRM_FLAGS_YES_NO, bRollover);
        Click(*pSecond, 460, 305);
        EXPECT_TRUE(pSecond->m_bCloseRequested);
        EXPECT_EQ(pSecond->m_bYes, 1);
    }
}

TEST_F(ConfirmTest, YarvButtonsHaveTwoCellsAndNoStamp)
{
    // Set before Make, which looks up the button file names and builds the sprites; a later change
    // would find the stamp and the cells already made.
    g_dwEditionFlags = EDITION_FLAG_YARV;
    // 120 pixels give two cells of 60, where the pictures of SetUp give three from 180.
    AddImage("Yarv\\images\\wrld\\wrld_btn_ok_small.BMP", 120, 30);
    auto pDialog = Make(CONFIRM_FLAGS_YES_NO, true);
    ASSERT_NE(pDialog->GetSprite(0), nullptr);
    EXPECT_EQ(pDialog->GetSprite(0)->GetImageSet()->GetColumns(), 2);
    EXPECT_EQ(pDialog->GetSprite(CONFIRM_ID_STAMP), nullptr);
}

namespace
{
struct UserInputTest : DialogTestBase
{
    void SetUp() override
    {
        DialogTestBase::SetUp();
        AddImage(kBackground, 554, 139);
        AddImage(FILE_GetFileName(215), 180, 30);
        AddImage(FILE_GetFileName(216), 180, 30);
        AddText("LOCALTEXT_Bexa_OPTIONS_SAVE_SLOT_NAME_PROMPT", u"Name");
    }
    // The dialog at (0, 0): OK at (330, 90), Cancel at (440, 90), the entry bar at (50, 60).
    std::unique_ptr<CDDDlgUserInput> Make(char* pBuffer, int32_t nSize, int32_t nBarWidth = 800)
    {
        // Registered here and not in SetUp, so that a test can choose the bar's width, and before
        // the constructor needs it. The picture holds two cells: the default 800 shows a bar of
        // 400, wide enough that only the buffer's size limits the text.
        AddImage("Cirn\\images\\cmn\\dlgUserInput_EntryBar.bmp", nBarWidth, 20);
        return std::make_unique<CDDDlgUserInput>(CPoint2i(0, 0), CPoint2i(330, 90), CPoint2i(440, 90), CPoint2i(50, 30),
                                                 CPoint2i(50, 60), pBuffer, nSize,
                                                 "LOCALTEXT_Bexa_OPTIONS_SAVE_SLOT_NAME_PROMPT", kBackground,
                                                 "Cirn\\images\\cmn\\dlgUserInput_EntryBar.bmp");
    }
    // The text on screen, to be compared with the caller's buffer: the two must agree after each
    // edit.
    static std::u16string Shown(CDDDialog& dialog)
    {
        return dialog.GetTextBlock(USER_INPUT_TEXT_ENTRY)->GetTextString();
    }
};
} // namespace

TEST_F(UserInputTest, RefusesFileNameCharactersAndThe25thCharacter)
{
    // The dialog edits this buffer in place as keys arrive, before any OK, so it must outlive the
    // dialog. Its size counts the terminating zero: 25 bytes hold 24 characters.
    char szName[25] = "ab";
    auto pDialog = Make(szName, sizeof(szName));
    EXPECT_EQ(Shown(*pDialog), u"ab");
    Type(*pDialog, "\"*/:<>?\\|");
    EXPECT_STREQ(szName, "ab");
    // After "ab" there is room for 22 more, c to x; y and z are dropped.
    Type(*pDialog, "cdefghijklmnopqrstuvwxyz"); // 24 characters in all fit, the 25th not
    EXPECT_STREQ(szName, "abcdefghijklmnopqrstuvwx");
    EXPECT_EQ(Shown(*pDialog), u"abcdefghijklmnopqrstuvwx");
    // Backspace removes the x, Z takes the free place, and the text is full again when ~ arrives.
    Send(*pDialog, WM_CHAR, 0, 0, 8);
    Type(*pDialog, "Z~");
    EXPECT_STREQ(szName, "abcdefghijklmnopqrstuvwZ");
    // The caret follows the text: 24 glyphs 4 pixels wide, one of them 'i' (1 pixel).
    CTextBlock* pCaret = pDialog->GetTextBlock(USER_INPUT_TEXT_CARET);
    EXPECT_EQ(pCaret->m_nX, 55 + 23 * 4 + 1);
    Send(*pDialog, WM_CHAR, 0, 0, 13);
    EXPECT_TRUE(pDialog->m_bCloseRequested);
    EXPECT_EQ(pDialog->m_bOK, 1);
}

TEST_F(UserInputTest, TextThatWouldPassTheEntryBarIsRefused)
{
    char szName[260] = "";
    // The limit comes from the bar as shown, one cell of 30 and not the picture's 60: 50 + 30 - 10
    // = 70.
    auto pDialog = Make(szName, sizeof(szName), 60); // text ends before x 50 + 60 - 10
    CDDSprite* pBar = pDialog->GetSprite(USER_INPUT_ID_ENTRY_BAR);
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->m_nWidth, 30); // two cells
    Type(*pDialog, "AAAAAAAAAAAAAAAA");
    EXPECT_STREQ(szName, "AAA"); // 55 + 3 x 4 = 67 <= 70; a fourth would end at 71
}

// Enter and the OK button differ on empty text: Enter is ignored, OK accepts it.
TEST_F(UserInputTest, EnterOnEmptyTextStaysOpenOkClosesAndCancelEmpties)
{
    char szName[25] = "";
    auto pDialog = Make(szName, sizeof(szName));
    Send(*pDialog, WM_CHAR, 0, 0, 13);
    EXPECT_FALSE(pDialog->m_bCloseRequested);
    Click(*pDialog, 360, 105);
    EXPECT_TRUE(pDialog->m_bCloseRequested);
    EXPECT_EQ(pDialog->m_bOK, 1);
    EXPECT_STREQ(szName, "");

    char szOther[25] = "Old";
    auto pCancel = Make(szOther, sizeof(szOther));
    // Cancel clears the whole buffer, not only the letters added to "Old", so a caller that wants
    // the former text back must keep its own copy.
    Type(*pCancel, "er");
    Send(*pCancel, WM_LBUTTONDOWN, 470, 105);
    Send(*pCancel, WM_LBUTTONUP, 360, 105); // released over OK: nothing
    EXPECT_FALSE(pCancel->m_bCloseRequested);
    Click(*pCancel, 470, 105);
    EXPECT_TRUE(pCancel->m_bCloseRequested);
    EXPECT_EQ(pCancel->m_bOK, 0);
    EXPECT_STREQ(szOther, "");
}

TEST_F(UserInputTest, CaretBlinksEveryHalfSecond)
{
    char szName[25] = "";
    auto pDialog = Make(szName, sizeof(szName));
    CTextBlock* pCaret = pDialog->GetTextBlock(USER_INPUT_TEXT_CARET);
    // Compared with the starting state, so the test holds whether the caret begins shown or
    // hidden.
    bool bStart = pCaret->IsVisible();
    Frame(*pDialog, 0); // more than 499 ms since 0: toggles at once
    EXPECT_NE(pCaret->IsVisible(), bStart);
    Frame(*pDialog, 499);
    EXPECT_NE(pCaret->IsVisible(), bStart);
    // The 499 ms before and this one make 500 since the last toggle, the first moment the caret
    // may change again.
    Frame(*pDialog, 1);
    EXPECT_EQ(pCaret->IsVisible(), bStart);
}
