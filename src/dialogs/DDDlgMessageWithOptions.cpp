#include "dialogs/DDDlgMessageWithOptions.h"

#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "ui/TextBlock.h"

namespace
{
constexpr const char* OPTION_IMAGE = "images\\cmn\\cmn_btn_option.bmp";
constexpr int32_t OPTION_SET = 40;
constexpr int32_t OK_SET = 41;
constexpr int32_t CANCEL_SET = 42;
constexpr int32_t STAMP_ID = 6;
constexpr int32_t BUTTON_DEPTH = 20;
constexpr int32_t OPTION_LABEL_X = 28;
constexpr int32_t DEFAULT_OK_X = 160;
constexpr int32_t DEFAULT_CANCEL_GAP = 110;
constexpr int32_t DEFAULT_BUTTON_Y = 300;
constexpr int32_t MESSAGE_DEPTH = 0x7fff;
} // namespace

CDDDlgMessageWithOptions::CDDDlgMessageWithOptions(const CPoint2i& position, const char* pMessageTag,
                                                   const CIntList* pOptions, const char* pBackground,
                                                   const CIntList* pValues, const SMessageOptionsLayout& layout)
    : CDDDialog(position, DIALOG_TYPE, false), m_strBackground(pBackground ? pBackground : ""),
      m_strMessageTag(pMessageTag ? pMessageTag : ""), m_Layout(layout)
{
    if (pOptions)
        m_lstOptions = *pOptions;
    if (pValues)
        m_lstValues = *pValues;
    CDDDlgMessageWithOptions::Init();
}

HRESULT CDDDlgMessageWithOptions::Init()
{
    LOG_Message(25, "Entering CDDDlgMessageWithOptions::Init\n");
    NewBackground(m_strBackground.GetText());
    if (m_strMessageTag.GetText()[0] != '\0')
        if (CTextBlock* pMessage =
                NewTextBlock(ID_MESSAGE, DLG_GetTextTemplate(m_strMessageTag.GetText()), m_Layout.ptMessage))
            pMessage->m_nDepth = MESSAGE_DEPTH;
    if (m_Layout.dwStyle & STYLE_STAMP)
        NewImageSetSprite(GAME_GetEditionPath(DIALOG_STAMP_IMAGE), STAMP_ID, STAMP_ID, 1, 1, 30, 25, 1, true);
    BuildOptions();
    BuildButtons();
    return 0;
}

void CDDDlgMessageWithOptions::BuildOptions()
{
    CDDImageSet* pSet = NewImageSet(GAME_GetEditionPath(OPTION_IMAGE), OPTION_SET, 1, 3, true);
    const int32_t nPerColumn = m_Layout.nPerColumn > 0 ? m_Layout.nPerColumn : 1;
    for (int32_t n = 1; n <= m_lstOptions.GetCount(); ++n)
    {
        const int32_t nColumn = (n - 1) / nPerColumn;
        const int32_t nRow = (n - 1) % nPerColumn;
        const int32_t nHeight = pSet ? pSet->GetCellHeight() : 0;
        const int32_t x = m_Layout.ptOptions.x + nColumn * m_Layout.nColumnDistance;
        const int32_t y = m_Layout.ptOptions.y + nRow * (nHeight + m_Layout.nRowGap);
        CDDCmdBtn* pButton = NewCmb1(pSet, FIRST_OPTION_ID + n - 1, x, y, BUTTON_DEPTH);
        int32_t nTextIndex = -1;
        m_lstOptions.GetAt(n, nTextIndex);
        if (pButton)
            if (CTextBlock* pLabel = DLG_CopyTextBlock(DLG_GetTextTemplate(nTextIndex), FIRST_OPTION_ID + n - 1,
                                                       CPoint2i(OPTION_LABEL_X, 0), BUTTON_DEPTH + 1))
                DLG_SetButtonLabels(pButton, pLabel, pLabel);
    }
}

void CDDDlgMessageWithOptions::BuildButtons()
{
    const bool bYesNo = (m_Layout.dwLabelStyle & 0x600) == 0x600;
    const CPoint2i ptOk = m_Layout.ptOk.x < 0 ? CPoint2i(DEFAULT_OK_X, DEFAULT_BUTTON_Y) : m_Layout.ptOk;
    const CPoint2i ptCancel =
        m_Layout.ptCancel.x < 0 ? CPoint2i(ptOk.x + DEFAULT_CANCEL_GAP, ptOk.y) : m_Layout.ptCancel;
    struct SButton
    {
        bool bShow;
        int32_t nID;
        int32_t nSet;
        int nFileID;
        CPoint2i point;
        const char* pTag;
    } buttons[] = {{m_Layout.bShowOk, ID_OK, OK_SET, FILEID_BUTTON_OK_SMALL, ptOk,
                    bYesNo ? "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_YES" : "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_OK"},
                   {m_Layout.bShowCancel, ID_CANCEL, CANCEL_SET, FILEID_BUTTON_CANCEL_SMALL, ptCancel,
                    bYesNo ? "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_NO" : "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_CANCEL"}};
    for (const SButton& b : buttons)
    {
        if (!b.bShow)
            continue;
        CDDRolloverCmdBtn* pButton = NewRolloverCmb3(FILE_GetFileName(b.nFileID), b.nSet, b.nID, b.point.x, b.point.y,
                                                     BUTTON_DEPTH, true, false, CPoint2i(2, 2));
        if (!pButton)
            continue;
        KeepClearOfOptions(*pButton);
        pButton->SetRefPoint(CPoint2i(0, 3));
        CTextBlock* pLabel = DLG_CopyTextBlock(DLG_GetTextTemplate(b.pTag), b.nID, CPoint2i(0, 3), BUTTON_DEPTH + 1);
        DLG_SetButtonLabels(pButton, pLabel, pLabel);
    }
}

void CDDDlgMessageWithOptions::KeepClearOfOptions(CDDSprite& button)
{
    // A button placed over an option would take its clicks: it moves left of the options' column.
    for (int32_t n = 1; n <= m_lstOptions.GetCount(); ++n)
    {
        const CDDCmdBtn* pOption = GetOptionButton(n);
        if (!pOption || !button.GetRect().Intersects(pOption->GetRect()))
            continue;
        button.SetX(pOption->m_nX - m_Layout.nRowGap - button.m_nWidth);
        return;
    }
}

CDDCmdBtn* CDDDlgMessageWithOptions::GetOptionButton(int32_t nOption) const
{
    CDDSprite* pSprite = GetSprite(FIRST_OPTION_ID + nOption - 1);
    return pSprite && (pSprite->m_dwFlags & RENDER_FLAG_BUTTON) ? static_cast<CDDCmdBtn*>(pSprite) : nullptr;
}

bool CDDDlgMessageWithOptions::ChooseOption(int32_t nOption)
{
    if (nOption < 1 || nOption > m_lstOptions.GetCount())
        return false;
    // Exclusive: the pick stays pressed, every other option is released.
    for (int32_t n = 1; n <= m_lstOptions.GetCount(); ++n)
        if (CDDCmdBtn* pButton = GetOptionButton(n))
            pButton->SetActive(n == nOption);
    m_nChosenOption = nOption;
    m_nChosenValue = -1;
    m_lstValues.GetAt(nOption, m_nChosenValue);
    return true;
}

void CDDDlgMessageWithOptions::Answer(bool bOk)
{
    // OK needs a pick: without one the question stays open.
    if (bOk && m_nChosenOption < 1)
        return;
    m_bAccepted = bOk;
    if (!bOk)
    {
        m_nChosenOption = -1;
        m_nChosenValue = -1;
    }
    m_bCloseRequested = true;
}

LRESULT CDDDlgMessageWithOptions::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                        bool& bPassOn)
{
    bPassOn = false;
    if (nMessage == WM_LBUTTONUP)
    {
        const CDDSprite* pSprite = GetSpriteAtPoint(DLG_PointOf(lParam), false, false, false);
        const int32_t nID = pSprite ? pSprite->m_nID : -1;
        if (nID == ID_OK || nID == ID_CANCEL)
            Answer(nID == ID_OK);
        else if (nID >= FIRST_OPTION_ID)
            ChooseOption(nID - FIRST_OPTION_ID + 1);
    }
    bool bBasePassOn = false;
    const LRESULT nResult = CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bBasePassOn);
    // A pick stays pressed after the base's release of its buttons.
    if (nMessage == WM_LBUTTONUP && m_nChosenOption >= 1)
        if (CDDCmdBtn* pButton = GetOptionButton(m_nChosenOption))
            pButton->SetActive(true);
    bPassOn = bBasePassOn;
    return nResult;
}
