/*
 * Shows a message with a set of options, one of which can be selected, and returns the choice
 * through OK or Cancel. The constructors bring their captions into one list and pass it to Build,
 * which lays out the buttons, frame, options and text. Options are numbered from 1, and that
 * number links the disabled list, the nation list, the sprite ids and the result. A press only
 * marks what was hit; the release makes the selection or closes the dialog. Kind and page size
 * matter for nation dialogs, where options past the first page of a joint attack start hidden.
 */
#include "dialogs/DDDlgMessageWithOptions.h"

#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
const CPoint2i DEFAULT_BUTTON(275, 510);
const CPoint2i DEFAULT_OPTIONS_OFFSET(20, 275);
const CPoint2i DEFAULT_MESSAGE(50, 50);
const CPoint2i CAPTION_OFFSET(35, 1);
const CPoint2i NATION_CAPTION_OFFSET(76, 5);
const CPoint2i JOINT_ATTACK_OPTIONS_OFFSET(275, 65);
// The flag a nation without one of its own shows.
constexpr int32_t NO_FLAG_NUMBER = 62;
constexpr int32_t CANCEL_BESIDE_OK = 15;
// Unlike the frame and flag images, this path names its folder itself and is resolved by
// FILE_GetPath, not through the edition path.
constexpr const char* OPTION_IMAGE = "Cirn\\Images\\wrld\\wrld_btn_selection_button.BMP";

// Either bit of a mask is enough, and the OK wording wins when both masks match. With neither, the
// result is null and the button gets no caption.
const char* OkTag(int32_t nLabelFlags)
{
    if (nLabelFlags & 0x1800)
        return DLG_IsYarvEdition() ? "LOCALTEXT_Yarv_BUTTON_LABEL_CONFIRM_OK" : "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_OK";
    return nLabelFlags & 0x600 ? "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_YES" : nullptr;
}
// Tests the same masks in the same order as OkTag, so the two buttons make a matching pair: OK
// with Cancel, Yes with No.
const char* CancelTag(int32_t nLabelFlags)
{
    if (nLabelFlags & 0x1800)
        return DLG_IsYarvEdition() ? "LOCALTEXT_Yarv_BUTTON_LABEL_CANCEL" : "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_CANCEL";
    return nLabelFlags & 0x600 ? "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_NO" : nullptr;
}
// Both coordinates must be -1 for a point to count as not given; (-1, 20) is used as it stands.
bool IsUnset(const CPoint2i& point)
{
    return point.x == -1 && point.y == -1;
}
} // namespace

CDDDlgMessageWithOptions::CDDDlgMessageWithOptions(const CPoint2i& position, const char* pMessageTag,
                                                   const CIntList* pOptionTexts, const char* pBackground,
                                                   const CPoint2i& ptOptions, int32_t nRowGap,
                                                   const CIntList* pDisabled, int32_t nOptionsPerColumn,
                                                   const CPoint2i& ptOkButton, const CPoint2i& ptCancelButton,
                                                   bool bWithOk, bool bWithCancel, int32_t nColumnStep,
                                                   const CPoint2i& ptMessage, int32_t nOptionFlags, int32_t nLabelFlags)
    : CDDDialog(position, DIALOG_TYPE_MESSAGE_WITH_OPTIONS, false), m_ptPos(position)
{
    // Copied before Build, because AddOption looks up each option there as it makes the button.
    if (pDisabled)
        m_lstDisabledOptions = *pDisabled;
    Build(CaptionsOf(pOptionTexts, nullptr), pMessageTag, pBackground, ptOptions, nRowGap, nOptionsPerColumn,
          ptOkButton, ptCancelButton, bWithOk, bWithCancel, nColumnStep, ptMessage, nOptionFlags, nLabelFlags);
}

// Differs from the constructor above only in taking ready text blocks as captions, not indexes
// into the text file.
CDDDlgMessageWithOptions::CDDDlgMessageWithOptions(const CPoint2i& position, const char* pMessageTag,
                                                   const CTextBlockList* pCaptions, const char* pBackground,
                                                   const CPoint2i& ptOptions, int32_t nRowGap,
                                                   const CIntList* pDisabled, int32_t nOptionsPerColumn,
                                                   const CPoint2i& ptOkButton, const CPoint2i& ptCancelButton,
                                                   bool bWithOk, bool bWithCancel, int32_t nColumnStep,
                                                   const CPoint2i& ptMessage, int32_t nOptionFlags, int32_t nLabelFlags)
    : CDDDialog(position, DIALOG_TYPE_MESSAGE_WITH_OPTIONS, false), m_ptPos(position)
{
    if (pDisabled)
        m_lstDisabledOptions = *pDisabled;
    Build(CaptionsOf(nullptr, pCaptions), pMessageTag, pBackground, ptOptions, nRowGap, nOptionsPerColumn, ptOkButton,
          ptCancelButton, bWithOk, bWithCancel, nColumnStep, ptMessage, nOptionFlags, nLabelFlags);
}

// The kind, page size and nations are set in the initialiser list because Build already depends on
// them for the frame, the columns, the flags and the hidden pages.
CDDDlgMessageWithOptions::CDDDlgMessageWithOptions(
    const std::vector<SNationOption>& nations, const CPoint2i& position, const char* pMessageTag,
    const CIntList* pCaptions, const CTextBlockList* pCaptionBlocks, const char* pBackground, const CPoint2i& ptOptions,
    int32_t nRowGap, const CIntList* pDisabled, int32_t nOptionsPerColumn, const CPoint2i& ptOkButton,
    const CPoint2i& ptCancelButton, bool bWithOk, bool bWithCancel, int32_t nColumnStep, const CPoint2i& ptMessage,
    int32_t nKind, int32_t nOptionsPerPage, int32_t nOptionFlags, int32_t nLabelFlags)
    : CDDDialog(position, DIALOG_TYPE_MESSAGE_WITH_OPTIONS, false), m_nKind(nKind), m_nOptionsPerPage(nOptionsPerPage),
      m_ptPos(position), m_Nations(nations)
{
    if (pDisabled)
        m_lstDisabledOptions = *pDisabled;
    const Captions captions = CaptionsOf(pCaptions, pCaptionBlocks);
    // Rounds up, so a part-filled last page counts: 10 options at 4 a page give (10 + 3) / 4 = 3
    // pages. A page size of 0 means no paging and also avoids a division by zero. The captions are
    // already cut to MAX_OPTIONS, so the count fits the options really shown.
    if (m_nOptionsPerPage > 0)
        m_nPageCount = (static_cast<int32_t>(captions.size()) + m_nOptionsPerPage - 1) / m_nOptionsPerPage;
    Build(captions, pMessageTag, pBackground, ptOptions, nRowGap, nOptionsPerColumn, ptOkButton, ptCancelButton,
          bWithOk, bWithCancel, nColumnStep, ptMessage, nOptionFlags, nLabelFlags);
}

// Gathers the captions in option order: first those named by text index, then the given blocks.
// Either list may be null and then adds nothing. The result holds borrowed pointers, which must
// stay valid until Build has finished; entries may be null.
CDDDlgMessageWithOptions::Captions CDDDlgMessageWithOptions::CaptionsOf(const CIntList* pTexts,
                                                                        const CTextBlockList* pBlocks)
{
    Captions captions;
    // This list counts from 1, so the loop runs up to and including its count.
    for (int32_t k = 1; pTexts && k <= pTexts->GetCount(); ++k)
    {
        int32_t nText = -1;
        pTexts->GetAt(k, nText);
        // A caption index outside the text file shows an empty caption.
        captions.push_back(DLG_GetTextTemplate(nText));
    }
    if (pBlocks)
        for (const CTextBlock* pBlock : *pBlocks)
            captions.push_back(pBlock);
    // Captions past the limit are dropped from the end without notice.
    if (captions.size() > static_cast<size_t>(MAX_OPTIONS))
        captions.resize(static_cast<size_t>(MAX_OPTIONS));
    return captions;
}

// Creates the dialog's parts in a fixed order. OK comes before Cancel because its width can decide
// where Cancel goes, and the option image set is loaded before the options that share it.
void CDDDlgMessageWithOptions::Build(const Captions& captions, const char* pMessageTag, const char* pBackground,
                                     CPoint2i ptOptions, int32_t nRowGap, int32_t nOptionsPerColumn,
                                     CPoint2i ptOkButton, CPoint2i ptCancelButton, bool bWithOk, bool bWithCancel,
                                     int32_t nColumnStep, CPoint2i ptMessage, int32_t nOptionFlags, int32_t nLabelFlags)
{
    LOG_Message(25, "Entering CDDDlgMessageWithOptions::Init\n");
    // Null and an empty string both mean that the dialog has no background.
    if (pBackground && *pBackground)
        NewBackground(FILE_GetPath(pBackground).c_str());
    CDDCmdBtn* pOk = nullptr;
    if (bWithOk)
        pOk = MakeAnswerButton(BUTTON_OK, FILEID_BUTTON_OK_SMALL, IsUnset(ptOkButton) ? DEFAULT_BUTTON : ptOkButton,
                               OkTag(nLabelFlags));
    if (bWithCancel)
    {
        // A Cancel button without a point of its own stands to the right of OK. With OK at (100,
        // 400) and 80 wide it goes to (100 + 80 + 15, 400) = (195, 400). Without an OK button it
        // takes the default place.
        if (IsUnset(ptCancelButton))
            ptCancelButton = pOk ? CPoint2i(ptOkButton.x + pOk->m_nWidth + CANCEL_BESIDE_OK,
                                            IsUnset(ptOkButton) ? DEFAULT_BUTTON.y : ptOkButton.y)
                                 : DEFAULT_BUTTON;
        MakeAnswerButton(BUTTON_CANCEL, FILEID_BUTTON_CANCEL_SMALL, ptCancelButton, CancelTag(nLabelFlags));
    }
    if (nOptionFlags & OPTION_FLAG_STAMP)
        NewImageSetSprite(GAME_GetEditionPath(DIALOG_STAMP_IMAGE), 504, STAMP_SPRITE_ID, 1, 1, 30, 25, 1, true);
    AddFrame();
    // The options origin is on the screen; the dialog's own points are from its corner.
    if (IsUnset(ptOptions))
        ptOptions = m_ptPos + (m_nKind == KIND_JOINT_ATTACK ? JOINT_ATTACK_OPTIONS_OFFSET : DEFAULT_OPTIONS_OFFSET);
    const CPoint2i origin(ptOptions.x - m_ptPos.x, ptOptions.y - m_ptPos.y);
    NewImageSet(FILE_GetPath(OPTION_IMAGE).c_str(), OPTION_IMAGE_SET, 1, 2, true);
    const int32_t nCount = static_cast<int32_t>(captions.size());
    int32_t nColumnX = origin.x;
    int32_t nRow = 0;
    for (int32_t k = 0; k < nCount; ++k)
    {
        // Starts a new column after every nOptionsPerColumn options; 0 or less keeps them all in
        // one column. With 4 a column, options 5 and 9 each begin one.
        if (k > 0 && nOptionsPerColumn > 0 && k % nOptionsPerColumn == 0)
        {
            nRow = 0;
            // A new page of a joint attack starts again at the first column.
            const bool bNewPage = m_nKind == KIND_JOINT_ATTACK && m_nOptionsPerPage > 0 && k % m_nOptionsPerPage == 0;
            // The pages of a joint attack lie on top of each other, which works because only one
            // is meant to be visible. With 4 a column and 8 a page, option 9 is back at the first
            // column. A page start is noticed only where a column also starts, so the page size
            // should be a multiple of the column size.
            nColumnX = bNewPage ? origin.x : nColumnX + nColumnStep;
        }
        const CDDImageSet* pSet = GetImageSet(OPTION_IMAGE_SET);
        // Rows are spaced by the height of the image plus the gap: a height of 30 and a gap of 5
        // put the third row 70 below the first. If the image set is missing, only the gap is left.
        const int32_t nHeight = pSet ? pSet->GetCellHeight() : 0;
        AddOption(captions[static_cast<size_t>(k)], CPoint2i(nColumnX, origin.y + nRow * (nHeight + nRowGap)));
        ++nRow;
    }
    // A message whose tag is missing shows an empty text, never none.
    const CTextBlock* pTemplate = pMessageTag ? DLG_GetTextTemplate(pMessageTag) : nullptr;
    CTextBlock empty;
    NewTextBlock(MESSAGE_TEXT_ID, pTemplate ? pTemplate : &empty, IsUnset(ptMessage) ? DEFAULT_MESSAGE : ptMessage);
}

// Adds the panels that belong to three of the kinds and does nothing for others. The two target
// kinds get a frame with a title; a joint attack gets its own frame and an information panel to
// its left.
void CDDDlgMessageWithOptions::AddFrame()
{
    const bool bTarget = m_nKind == KIND_DECLARE_WAR_TARGET || m_nKind == KIND_ALLY_TARGET;
    if (!bTarget && m_nKind != KIND_JOINT_ATTACK)
        return;
    const CPoint2i at = bTarget ? CPoint2i(37, 62) : CPoint2i(296, 55);
    CDDSprite* pFrame = NewImageSetSprite(
        GAME_GetEditionPath(bTarget ? "images\\cmn\\cmn_panel_messageWithOptions_Frame.BMP"
                                    : "images\\cmn\\cmn_panel_messageWithOptions_JointAttack_Frame.BMP"),
        505, FRAME_SPRITE_ID, 1, 1, at.x, at.y, 1, true);
    if (m_nKind == KIND_JOINT_ATTACK)
        NewImageSetSprite(GAME_GetEditionPath("images\\cmn\\cmn_panel_JointAttack_Info.BMP"), 506, INFO_PANEL_SPRITE_ID,
                          1, 1, 37, 55, 1, true);
    // The title takes its depth from the frame, so without a frame there is no title either.
    if (!bTarget || !pFrame)
        return;
    const char* pTitle = m_nKind == KIND_DECLARE_WAR_TARGET
                             ? "LOCALTEXT_STD_TREATY_OPTION_REQUEST_DECLARE_WAR_CHOOSE_TARGET"
                             : "LOCALTEXT_STD_TREATY_OPTION_REQUEST_ALLY_CHOOSE_TARGET";
    const CTextBlock* pTemplate = DLG_GetTextTemplate(pTitle);
    CTextBlock empty;
    // The title is set 18 right and 10 below the frame's corner, at (55, 72) in the dialog. Its
    // depth is one more than the frame's.
    if (CTextBlock* pBlock = NewTextBlock(TITLE_TEXT_ID, pTemplate ? pTemplate : &empty, at + CPoint2i(18, 10)))
        pBlock->m_nDepth = pFrame->m_nDepth + 1;
}

// Places the flag 5 to the right of the option's button image. Its sprite id comes from the nation
// id, which lets AddOption find the flag again to hide it.
void CDDDlgMessageWithOptions::AddNationFlag(const SNationOption& nation, const CPoint2i& point)
{
    char path[160];
    // The number is padded to three digits, so flag 7 reads "NationFlag007". A negative number
    // stands for a nation without a flag of its own.
    std::snprintf(path, sizeof(path), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp",
                  nation.nFlagNumber >= 0 ? nation.nFlagNumber : NO_FLAG_NUMBER);
    const int32_t nSetID = nation.nNationID + 3;
    const CDDImageSet* pCell = GetImageSet(OPTION_IMAGE_SET);
    const int32_t nCellWidth = pCell ? pCell->GetCellWidth() : 0;
    if (CDDImageSet* pFlag = NewImageSet(GAME_GetEditionPath(path), nSetID, 1, 3, true))
        NewSprite2(pFlag, nation.nNationID + FIRST_FLAG_SPRITE, point.x + nCellWidth + 5, point.y, 10);
}

// Makes OK or Cancel under the sprite id nID, with its image set under 10 + nID. The button's y is
// also passed as its depth. A caption is added only in the Yarv, Bexa and Cirn editions; elsewhere
// pTag has no effect.
CDDCmdBtn* CDDDlgMessageWithOptions::MakeAnswerButton(int32_t nID, int32_t nFileId, const CPoint2i& point,
                                                      const char* pTag)
{
    const std::string path = FILE_GetFileName(nFileId);
    CDDCmdBtn* pButton = nullptr;
    if (DLG_IsYarvBexaCirn())
    {
        pButton = NewRolloverCmb3(path.c_str(), 10 + nID, nID, point.x, point.y, point.y, true, false, CPoint2i(2, 2));
        if (pButton && pTag)
        {
            CTextBlock* pLabel =
                DLG_CopyTextBlock(DLG_GetTextTemplate(pTag), nID, CPoint2i(0, 3), pButton->m_nDepth + 1);
            DLG_SetButtonLabels(pButton, pLabel, pLabel);
        }
    }
    else
        pButton = NewCmb3(path.c_str(), 10 + nID, nID, point.x, point.y, point.y, true);
    return pButton;
}

// Makes the next option: button, flag, two captions and starting state. It must be called in
// caption order, since the option's number comes from the running count.
void CDDDlgMessageWithOptions::AddOption(const CTextBlock* pCaption, const CPoint2i& point)
{
    const int32_t nNumber = m_nOptionCount + 1;
    const int32_t nSpriteID = FIRST_OPTION_SPRITE + m_nOptionCount;
    CDDCmdBtn* pButton = NewCmb1(GetImageSet(OPTION_IMAGE_SET), nSpriteID, point.x, point.y, point.y + 1);
    // Counted before the check for failure, so the next option keeps its own number and sprite id
    // even if this button could not be made.
    ++m_nOptionCount;
    if (!pButton)
        return;
    // Nations are matched to captions by position. If there are fewer nations than captions, the
    // later options get no flag and use the plain caption offset.
    const SNationOption* pNation =
        static_cast<size_t>(nNumber) <= m_Nations.size() ? &m_Nations[static_cast<size_t>(nNumber - 1)] : nullptr;
    if (pNation)
    {
        // Stores the nation id so that ReleaseAt can turn the chosen option number into a nation.
        m_lstOptionValues.Add(pNation->nNationID);
        AddNationFlag(*pNation, point);
    }
    // The caption stands right of the flag when there is one.
    const CPoint2i captionAt = pNation ? NATION_CAPTION_OFFSET : CAPTION_OFFSET;
    CTextBlock empty;
    // The button gets one copy of the caption for each state. The copies have different ids,
    // OPTION_ACTIVE_STEP apart.
    CTextBlock* pInactive =
        DLG_CopyTextBlock(pCaption ? pCaption : &empty, nSpriteID, captionAt, pButton->m_nDepth + 1);
    CTextBlock* pActive = DLG_CopyTextBlock(pCaption ? pCaption : &empty, nSpriteID + OPTION_ACTIVE_STEP, captionAt,
                                            pButton->m_nDepth + 1);
    DLG_SetButtonLabels(pButton, pActive, pInactive);
    const bool bDisabled = m_lstDisabledOptions.Contains(nNumber);
    // A disabled option stays visible at half strength, and PressAt refuses to mark it.
    if (bDisabled)
        pButton->SetTranslucentAlpha(true, 0.5f);
    // The first option that is not disabled starts as the selected one: if option 1 is disabled,
    // option 2 is taken. If all are disabled, the selection stays at -1.
    const bool bSelected = !bDisabled && m_nSelectedOption == -1;
    if (bSelected)
        m_nSelectedOption = nNumber;
    pButton->SetActive(bSelected);
    // Past the first page of a joint attack: hidden with its flag until the holder pages.
    if (m_nKind == KIND_JOINT_ATTACK && m_nOptionsPerPage > 0 && nNumber > m_nOptionsPerPage)
    {
        pButton->SetVisible(false);
        if (CDDSprite* pFlag = pNation ? GetSprite(pNation->nNationID + FIRST_FLAG_SPRITE) : nullptr)
            pFlag->SetVisible(false);
    }
}

// Reverses the numbering of AddOption: option 1 is the sprite FIRST_OPTION_SPRITE. A missing
// sprite, or one that is not a button, gives null.
CDDCmdBtn* CDDDlgMessageWithOptions::GetOption(int32_t nNumber) const
{
    CDDSprite* pSprite = GetSprite(FIRST_OPTION_SPRITE + nNumber - 1);
    return pSprite && (pSprite->m_dwFlags & RENDER_FLAG_BUTTON) ? static_cast<CDDCmdBtn*>(pSprite) : nullptr;
}

// Handles the mouse going down. It marks the hit button or option but changes no selection, so the
// user can still slide off and let go elsewhere.
void CDDDlgMessageWithOptions::PressAt(const CPoint2i& point)
{
    for (int32_t nID : {BUTTON_OK, BUTTON_CANCEL})
        if (CDDSprite* pSprite = GetSprite(nID); pSprite && (pSprite->m_dwFlags & RENDER_FLAG_BUTTON))
            static_cast<CDDCmdBtn*>(pSprite)->SetActive(pSprite->ContainsPoint(point, false, false, false));
    m_nPressedOption = -1;
    for (int32_t n = 1; n <= m_nOptionCount; ++n)
        if (CDDCmdBtn* pOption = GetOption(n))
        {
            const bool bHit = pOption->ContainsPoint(point, false, false, false) && !m_lstDisabledOptions.Contains(n);
            if (bHit)
                m_nPressedOption = n;
            // The selected option stays lit next to the pressed one until the release settles
            // which of them counts.
            pOption->SetActive(bHit || n == m_nSelectedOption);
        }
}

// Handles the mouse going up. It settles the option first, then looks at OK and Cancel, and last
// clears all marks of the press.
void CDDDlgMessageWithOptions::ReleaseAt(const CPoint2i& point)
{
    if (CDDCmdBtn* pPressed = m_nPressedOption > 0 ? GetOption(m_nPressedOption) : nullptr)
    {
        if (pPressed->IsActive() && pPressed->ContainsPoint(point, false, false, false))
        {
            // The old option is switched off before the new one is switched on. When the user
            // clicks the option already selected, both are the same button, and the reverse order
            // would leave it dark.
            if (CDDCmdBtn* pBefore = m_nSelectedOption > 0 ? GetOption(m_nSelectedOption) : nullptr)
                pBefore->SetActive(false);
            pPressed->SetActive(true);
            m_nSelectedOption = m_nPressedOption;
        }
        else
            pPressed->SetActive(m_nPressedOption == m_nSelectedOption);
    }
    m_nPressedOption = -1;
    // Gives the button only if it was marked by the press and the mouse is still on it, so
    // pressing elsewhere and letting go over OK does nothing.
    auto released = [&](int32_t nID) -> CDDCmdBtn*
    {
        CDDSprite* pSprite = GetSprite(nID);
        if (!pSprite || !(pSprite->m_dwFlags & RENDER_FLAG_BUTTON))
            return nullptr;
        auto* pButton = static_cast<CDDCmdBtn*>(pSprite);
        return pButton->IsActive() && pButton->ContainsPoint(point, false, false, false) ? pButton : nullptr;
    };
    if (released(BUTTON_OK))
    {
        m_bCloseRequested = true;
        m_bAccepted = 1;
        // OK closes the dialog even when nothing is selected, and the chosen option is then -1.
        m_nChosenOption = m_nSelectedOption;
        // Set first, so that an earlier value cannot remain if the list has no nation for this
        // option, as in dialogs built without nations.
        m_nChosenValue = -1;
        m_lstOptionValues.GetAt(m_nSelectedOption, m_nChosenValue);
    }
    else if (released(BUTTON_CANCEL))
    {
        m_bCloseRequested = true;
        m_bAccepted = 0;
        // Cancel reports no option and no nation, although m_nSelectedOption keeps the last
        // selection.
        m_nChosenOption = m_nChosenValue = -1;
    }
    // Clears both buttons after any release, including one that slid off the button.
    for (int32_t nID : {BUTTON_OK, BUTTON_CANCEL})
        if (CDDSprite* pSprite = GetSprite(nID); pSprite && (pSprite->m_dwFlags & RENDER_FLAG_BUTTON))
            static_cast<CDDCmdBtn*>(pSprite)->SetActive(false);
}

LRESULT CDDDlgMessageWithOptions::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                        bool& bPassOn)
{
    LOG_Message(25, "CDDDlgMessageWithOptions ::HandleMessage\n");
    // Set before the base class is called, which receives the same reference and may change it.
    // The base sees each message, also those handled here.
    bPassOn = false;
    if (nMessage == WM_LBUTTONDOWN)
        PressAt(DLG_PointOf(lParam));
    else if (nMessage == WM_LBUTTONUP)
        ReleaseAt(DLG_PointOf(lParam));
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}

// Picks the constructor that takes text blocks. The list type is the only difference between the
// first two constructors, so a bare nullptr for the captions would not tell them apart.
CDDDlgMessageWithOptions* CDDDlgMessageWithOptions::CDDDlgMessageWithOptionsFromTextBlocks(
    const CPoint2i& position, const char* pMessageTag, const CTextBlockList* pCaptions, const char* pBackground,
    const CPoint2i& ptOptions, int32_t nRowGap, const CIntList* pDisabled, int32_t nOptionsPerColumn,
    const CPoint2i& ptOkButton, const CPoint2i& ptCancelButton, bool bWithOk, bool bWithCancel, int32_t nColumnStep,
    const CPoint2i& ptMessage, int32_t nOptionFlags, int32_t nLabelFlags)
{
    return new CDDDlgMessageWithOptions(position, pMessageTag, pCaptions, pBackground, ptOptions, nRowGap, pDisabled,
                                        nOptionsPerColumn, ptOkButton, ptCancelButton, bWithOk, bWithCancel,
                                        nColumnStep, ptMessage, nOptionFlags, nLabelFlags);
}

// Picks the constructor with nations, kind and paging. The nations are copied into the dialog, so
// the caller's vector need not outlive the call.
CDDDlgMessageWithOptions* CDDDlgMessageWithOptions::CDDDlgMessageWithOptionsForNations(
    const std::vector<SNationOption>& nations, const CPoint2i& position, const char* pMessageTag,
    const CIntList* pCaptions, const CTextBlockList* pCaptionBlocks, const char* pBackground, const CPoint2i& ptOptions,
    int32_t nRowGap, const CIntList* pDisabled, int32_t nOptionsPerColumn, const CPoint2i& ptOkButton,
    const CPoint2i& ptCancelButton, bool bWithOk, bool bWithCancel, int32_t nColumnStep, const CPoint2i& ptMessage,
    int32_t nKind, int32_t nOptionsPerPage, int32_t nOptionFlags, int32_t nLabelFlags)
{
    return new CDDDlgMessageWithOptions(nations, position, pMessageTag, pCaptions, pCaptionBlocks, pBackground,
                                        ptOptions, nRowGap, pDisabled, nOptionsPerColumn, ptOkButton, ptCancelButton,
                                        bWithOk, bWithCancel, nColumnStep, ptMessage, nKind, nOptionsPerPage,
                                        nOptionFlags, nLabelFlags);
}
