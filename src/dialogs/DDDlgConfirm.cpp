/*
 * Builds a question dialog and turns clicks or keys into answer flags. Both constructors end in
 * Build, one through Init with a text index, the other through InitWithMessageKey with a tag. A
 * click takes two messages: the press records a button id in m_nPressedButton, and the release
 * compares against it before calling Answer. Button ids link the two halves, since Build assigns
 * them and the handler looks sprites up by them.
 */
#include "dialogs/DDDlgConfirm.h"

#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "ui/DDBkgnd.h"
#include "ui/TextBlock.h"

namespace
{
constexpr int32_t kMessageMargin = 125;
constexpr int32_t kLastAnswerButton = 5;

// The edition is asked on each call, and the result is a string literal, so callers never free it.
const char* TagYes()
{
    return DLG_IsYarvEdition() ? "LOCALTEXT_Yarv_BUTTON_LABEL_CONFIRM_YES" : "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_YES";
}
const char* TagOk()
{
    return DLG_IsYarvEdition() ? "LOCALTEXT_Yarv_BUTTON_LABEL_CONFIRM_OK" : "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_OK";
}
const char* TagNo()
{
    return DLG_IsYarvEdition() ? "LOCALTEXT_Yarv_BUTTON_LABEL_CONFIRM_NO" : "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_NO";
}
const char* TagCancel()
{
    return DLG_IsYarvEdition() ? "LOCALTEXT_Yarv_BUTTON_LABEL_CANCEL" : "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_CANCEL";
}
} // namespace

CDDDlgConfirm::CDDDlgConfirm(const CPoint2i& position, const char* pBackground, const char* pButton1Image,
                             const char* pButton2Image, const CPoint2i& ptMessage, const CPoint2i& ptButton1,
                             const CPoint2i& ptButton2, int32_t nMessageTextIndex, int32_t nButton1InactiveLabel,
                             int32_t nButton1ActiveLabel, int32_t nButton2InactiveLabel, int32_t nButton2ActiveLabel,
                             int32_t dwFlags, bool bRollover)
    : CDDDialog(position, DIALOG_TYPE_CONFIRM, false), m_strBackground(pBackground), m_strButton1Image(pButton1Image),
      m_strButton2Image(pButton2Image), m_ptMessage(ptMessage), m_ptButton1(ptButton1), m_ptButton2(ptButton2),
      m_nMessageTextIndex(nMessageTextIndex), m_nButton1InactiveLabel(nButton1InactiveLabel),
      m_nButton1ActiveLabel(nButton1ActiveLabel), m_nButton2InactiveLabel(nButton2InactiveLabel),
      m_nButton2ActiveLabel(nButton2ActiveLabel), m_dwFlags(dwFlags), m_bRollover(bRollover ? 1 : 0)
{
    m_nTextID = -1;
    // The members must be filled before this, because Init reads the background, message index,
    // button images and label indices from them.
    CDDDlgConfirm::Init();
}

CDDDlgConfirm::CDDDlgConfirm(const CPoint2i& position, const char* pBackground, const char* pButton1Image,
                             const char* pButton2Image, const CPoint2i& ptMessage, const CPoint2i& ptButton1,
                             const CPoint2i& ptButton2, const char* pMessageTag, bool bFullScreen, int32_t dwFlags,
                             bool bRollover)
    : CDDDialog(position, DIALOG_TYPE_CONFIRM, bFullScreen), m_strButton1Image(pButton1Image),
      m_strButton2Image(pButton2Image), m_ptMessage(ptMessage), m_ptButton1(ptButton1), m_ptButton2(ptButton2),
      m_dwFlags(dwFlags), m_bRollover(bRollover ? 1 : 0)
{
    m_nTextID = -1;
    // m_strBackground is not set on this route; the background goes straight to InitWithMessageKey
    // as a parameter.
    InitWithMessageKey(pBackground, pMessageTag);
}

CDDDlgConfirm::~CDDDlgConfirm() = default;

HRESULT CDDDlgConfirm::Init()
{
    LOG_Message(25, "Entering CDDDlgConfirm::Init\n");
    const CTextBlock* pMessage = m_nMessageTextIndex != -1 ? DLG_GetTextTemplate(m_nMessageTextIndex) : nullptr;
    // The stored background is passed on as it stands, whereas InitWithMessageKey runs its own
    // through FILE_GetPath first.
    Build(m_strBackground.GetText(), pMessage, false);
    return 0;
}

HRESULT CDDDlgConfirm::InitWithMessageKey(const char* pBackground, const char* pMessageTag)
{
    LOG_Message(25, "Entering CDDDlgConfirm::Init\n");
    // The path is a temporary that lives only until Build returns, so Build must not keep the
    // pointer.
    Build(FILE_GetPath(pBackground).c_str(), DLG_GetTextTemplate(pMessageTag), true);
    return 0;
}

void CDDDlgConfirm::Build(const char* pBackground, const CTextBlock* pMessage, bool bMessageOnTop)
{
    CDDBkgnd* pBackgroundImage = NewBackground(pBackground);
    if (pMessage)
    {
        // The message wraps inside the background, 125 pixels from its right and bottom edges.
        CTextBlock fitted;
        // The size is changed on a copy, which leaves the template as it was for other users.
        fitted.CopyFrom(*pMessage);
        if (pBackgroundImage)
        {
            // On a background 600 wide with the message at x 50, the text gets 600 - 50 - 125 =
            // 425 pixels.
            fitted.m_nWidth = pBackgroundImage->GetWidth() - m_ptMessage.x - kMessageMargin;
            fitted.m_nHeight = pBackgroundImage->GetHeight() - m_ptMessage.y - kMessageMargin;
        }
        CTextBlock* pBlock = NewTextBlock(CONFIRM_ID_MESSAGE, &fitted, m_ptMessage);
        if (pBlock && bMessageOnTop)
            pBlock->m_nDepth = CONFIRM_MESSAGE_DEPTH;
    }
    if (DLG_IsBexaFamily())
        NewImageSetSprite(GAME_GetEditionPath(DIALOG_STAMP_IMAGE), CONFIRM_ID_STAMP, CONFIRM_ID_STAMP, 1, 1, 30, 25, 1,
                          true);
    // CONFIRM_FLAGS_YES_NO, 0x603, is both button bits (0x1 and 0x2) plus the Yes and No labels
    // (0x200 and 0x400). A label bit without its button bit has no effect.
    if (m_dwFlags & CONFIRM_FLAG_BUTTON_YES)
    {
        CDDCmdBtn* pButton = MakeButton(CONFIRM_ID_BUTTON_YES, m_strButton1Image.GetText(), m_ptButton1);
        // Yes is tested before OK, so it wins if both bits are set; with neither, only custom
        // labels can appear.
        const char* pTag = (m_dwFlags & CONFIRM_FLAG_LABEL_YES)  ? TagYes()
                           : (m_dwFlags & CONFIRM_FLAG_LABEL_OK) ? TagOk()
                                                                 : nullptr;
        LabelButton(pButton, pTag, 0, m_nButton1InactiveLabel, 0, m_nButton1ActiveLabel, 1);
    }
    if (m_dwFlags & CONFIRM_FLAG_BUTTON_NO)
    {
        CDDCmdBtn* pButton = MakeButton(CONFIRM_ID_BUTTON_NO, m_strButton2Image.GetText(), m_ptButton2);
        const char* pTag = (m_dwFlags & CONFIRM_FLAG_LABEL_NO)       ? TagNo()
                           : (m_dwFlags & CONFIRM_FLAG_LABEL_CANCEL) ? TagCancel()
                                                                     : nullptr;
        LabelButton(pButton, pTag, 1, m_nButton2InactiveLabel, 2, m_nButton2ActiveLabel, 3);
    }
}

CDDCmdBtn* CDDDlgConfirm::MakeButton(int32_t nID, const char* pImage, const CPoint2i& point)
{
    // The depth follows the vertical position, and LabelButton puts labels one above it: a button
    // at y 300 has depth 300 and its label 301.
    int32_t nDepth = point.y;
    if (m_bRollover)
        return NewRolloverCmb3(pImage, nID, nID, point.x, point.y, nDepth, true, false, CPoint2i(2, 2));
    return NewCmb3(pImage, nID, nID, point.x, point.y, nDepth, true);
}

void CDDDlgConfirm::LabelButton(CDDCmdBtn* pButton, const char* pTag, int32_t nTagLabelID, int32_t nInactiveIndex,
                                int32_t nInactiveID, int32_t nActiveIndex, int32_t nActiveID)
{
    if (!pButton)
        return;
    int32_t nDepth = pButton->m_nDepth + 1;
    pButton->SetRefPoint(CPoint2i(0, 3));
    // The standard label must come first because it fills both states with the same block. Each
    // custom label then replaces one state and passes the other's current label back in: with only
    // an active index given, the inactive state keeps the standard text.
    if (pTag)
    {
        CTextBlock* pLabel = DLG_CopyTextBlock(DLG_GetTextTemplate(pTag), nTagLabelID, CPoint2i(0, 3), nDepth);
        DLG_SetButtonLabels(pButton, pLabel, pLabel);
    }
    // Custom labels replace the standard one for their state.
    if (nActiveIndex != -1)
        if (CTextBlock* pLabel =
                DLG_CopyTextBlock(DLG_GetTextTemplate(nActiveIndex), nActiveID, CPoint2i(5, 5), nDepth))
            DLG_SetButtonLabels(pButton, pLabel, static_cast<CTextBlock*>(pButton->m_pInactiveLabel));
    if (nInactiveIndex != -1)
        if (CTextBlock* pLabel =
                DLG_CopyTextBlock(DLG_GetTextTemplate(nInactiveIndex), nInactiveID, CPoint2i(5, 5), nDepth))
            DLG_SetButtonLabels(pButton, static_cast<CTextBlock*>(pButton->m_pActiveLabel), pLabel);
}

// At most one flag ends up set. No, id 1, sets none of them, so it reads as m_bYes 0 with the
// other flags 0 too.
void CDDDlgConfirm::Answer(int32_t nButtonID)
{
    m_bYes = nButtonID == CONFIRM_ID_BUTTON_YES ? 1 : 0;
    m_bButton2 = nButtonID == 2 ? 1 : 0;
    m_bButton3 = nButtonID == 3 ? 1 : 0;
    m_bButton4 = nButtonID == 4 ? 1 : 0;
    m_bButton5 = nButtonID == 5 ? 1 : 0;
    m_bCloseRequested = true;
}

LRESULT CDDDlgConfirm::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    bPassOn = false;
    CPoint2i point = DLG_PointOf(lParam);
    if (nMessage == WM_CHAR)
    {
        // WM_CHAR carries the typed character, so both letter cases are checked. The keys change
        // only m_bYes and work whichever buttons exist.
        if (wParam == 'Y' || wParam == 'y')
        {
            m_bYes = 1;
            m_bCloseRequested = true;
        }
        else if (wParam == 'N' || wParam == 'n')
        {
            m_bYes = 0;
            m_bCloseRequested = true;
        }
    }
    else if (nMessage == WM_LBUTTONDOWN)
    {
        // Cleared before the hit test, so a press beside the buttons forgets any earlier one.
        m_nPressedButton = -1;
        CDDSprite* pSprite = GetSpriteAtPoint(point, false, false, false);
        // The flag check must precede the cast, since the point may hit a sprite that is not a
        // button.
        if (pSprite && (pSprite->m_dwFlags & RENDER_FLAG_BUTTON))
        {
            static_cast<CDDCmdBtn*>(pSprite)->SetActive(true);
            m_nPressedButton = pSprite->m_nID;
        }
    }
    else if (nMessage == WM_LBUTTONUP)
    {
        // Covers ids 0 to 5, leaving room for the extra buttons of derived dialogs; the stamp's id
        // 6 lies outside. A derived dialog's button with a higher id would get no answer here.
        for (int32_t nID = 0; nID <= kLastAnswerButton; ++nID)
        {
            CDDSprite* pSprite = GetSprite(nID);
            if (!pSprite || !(pSprite->m_dwFlags & RENDER_FLAG_BUTTON))
                continue;
            auto* pButton = static_cast<CDDCmdBtn*>(pSprite);
            // Each active button met is released, but only the pressed one can answer. Press Yes,
            // drag onto No and let go: id 0 is released without containing the point, and id 1
            // does not match the recorded id, so the dialog stays open.
            if (!pButton->IsActive())
                continue;
            pButton->SetActive(false);
            if (nID == m_nPressedButton && pButton->ContainsPoint(point, false, false, false))
            {
                Answer(nID);
                break;
            }
        }
        // Forgetting the press keeps a later release, with no new press before it, from answering.
        m_nPressedButton = -1;
    }
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}

CDDDlgConfirm* CDDDlgConfirm::CDDDlgConfirmWithMessageKey(const CPoint2i& position, const char* pBackground,
                                                          const char* pButton1Image, const char* pButton2Image,
                                                          const CPoint2i& ptMessage, const CPoint2i& ptButton1,
                                                          const CPoint2i& ptButton2, const char* pMessageTag,
                                                          bool bFullScreen, int32_t dwFlags, bool bRollover)
{
    // The constructor has already built the contents, so the caller gets a finished dialog and
    // must see to its deletion.
    return new CDDDlgConfirm(position, pBackground, pButton1Image, pButton2Image, ptMessage, ptButton1, ptButton2,
                             pMessageTag, bFullScreen, dwFlags, bRollover);
}
