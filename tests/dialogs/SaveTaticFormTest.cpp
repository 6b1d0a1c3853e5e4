// The question whether to keep an arranged formation: Y and N answer it, a button answers only when
// pressed and released on it, and anything else leaves the question open.
#include "DialogFixtures.h"

#include "dialogs/DDDlgSaveTaticForm.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "platform/WinWindow.h"
#include "shell/FileCatalogue.h"
#include "ui/DDCmdBtn.h"
#include "ui/TextBlock.h"

namespace
{
struct SaveTaticFormTest : DialogTestBase
{
    void SetUp() override
    {
        DialogTestBase::SetUp();
        // The edition that asks it: plain buttons at their places on the background.
        g_dwEditionFlags = g_dwEditionFlags & ~EDITION_MASK_ROOTED;
        AddText("LOCALTEXT_Jusk_TCTC_SAVE_TACTIC_FORM_QUESTION", u"Keep it?");
        AddImage(FILE_GetFileName(FILEID_BUTTON_OK_SMALL), 2 * 80, 30);
        AddImage(FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), 2 * 80, 30);
    }
    static CPoint2i Centre(const CDDCmdBtn* pButton)
    {
        const CRect2i rect = pButton->GetRect();
        return CPoint2i((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
};

TEST_F(SaveTaticFormTest, YAndNAnswerAndOtherKeysLeaveTheQuestionOpen)
{
    const struct
    {
        char key;
        bool bClosed;
        BYTE bYes;
    } keys[] = {{'y', true, 1}, {'Y', true, 1}, {'n', true, 0}, {'N', true, 0}, {'x', false, 0}, {'\r', false, 0}};
    for (const auto& k : keys)
    {
        CDDDlgSaveTaticForm dialog(CPoint2i(213, 171));
        dialog.m_bYes = 1 - k.bYes;
        Type(dialog, std::string(1, k.key));
        EXPECT_EQ(dialog.m_bCloseRequested, k.bClosed) << k.key;
        if (k.bClosed)
        {
            EXPECT_EQ(dialog.m_bYes, k.bYes) << k.key;
        }
    }
    CDDDlgSaveTaticForm dialog(CPoint2i(213, 171));
    EXPECT_EQ(dialog.m_nDialogID, DIALOG_TYPE_SAVE_TACTIC_FORM);
    const CTextBlock* pQuestion = dialog.GetTextBlock(CDDDlgSaveTaticForm::QUESTION_TEXT_ID);
    ASSERT_NE(pQuestion, nullptr);
    EXPECT_EQ(std::u16string(pQuestion->GetText()), u"Keep it?");
}

TEST_F(SaveTaticFormTest, AButtonAnswersOnlyWhenPressedAndReleasedOnIt)
{
    CDDDlgSaveTaticForm dialog(CPoint2i(213, 171));
    ASSERT_NE(dialog.m_pOkButton, nullptr);
    ASSERT_NE(dialog.m_pCancelButton, nullptr);
    const CPoint2i yes = Centre(dialog.m_pOkButton);
    const CPoint2i no = Centre(dialog.m_pCancelButton);
    ASSERT_NE(yes, no);
    // Released on a button that was not pressed on, and pressed on one, released on the other.
    Send(dialog, WM_LBUTTONUP, yes.x, yes.y);
    Send(dialog, WM_LBUTTONDOWN, yes.x, yes.y);
    Send(dialog, WM_LBUTTONUP, no.x, no.y);
    EXPECT_FALSE(dialog.m_bCloseRequested);
    EXPECT_FALSE(dialog.m_pOkButton->IsActive()) << "a release lets every button go";

    Send(dialog, WM_LBUTTONDOWN, no.x, no.y);
    Send(dialog, WM_LBUTTONUP, no.x, no.y);
    EXPECT_TRUE(dialog.m_bCloseRequested);
    EXPECT_EQ(dialog.m_bYes, 0);

    CDDDlgSaveTaticForm second(CPoint2i(213, 171));
    Click(second, Centre(second.m_pOkButton).x, Centre(second.m_pOkButton).y);
    EXPECT_TRUE(second.m_bCloseRequested);
    EXPECT_EQ(second.m_bYes, 1);
}
} // namespace
