#include "dialogs/DDDlgSaveSlots.h"

#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "foundation/StringConversion.h"
#include "platform/VirtualKeys.h"
#include "platform/WinWindow.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"

#include <cstring>
#include <string>

namespace
{
constexpr int32_t SET_BACKGROUND = 0;
constexpr int32_t SET_RETURN = 1;
constexpr int32_t SET_DELETE = 2;
constexpr int32_t SET_ROW = 3;
constexpr int32_t ROW_DEPTH = 2;
constexpr int32_t TEXT_DEPTH = 40;
constexpr int32_t FONT_NAME = 0;
constexpr int32_t FONT_SMALL = 28;
constexpr int32_t TEXT_TITLE = 70;
const CPoint2i QUESTION_AT(213, 171);

std::u16string Widened(const char* pText)
{
    const size_t nLength = pText ? std::strlen(pText) : 0;
    std::u16string wide(nLength + 1, u'\0');
    STR_NarrowToWide(wide.data(), pText ? pText : "", static_cast<int32_t>(nLength + 1));
    wide.resize(nLength);
    return wide;
}
} // namespace

CDDDlgSaveSlots::CDDDlgSaveSlots(int32_t nDialogID, bool bShowBackground)
    : CDDDialog(CPoint2i(0, 0), nDialogID, false), m_bShowBackground(bShowBackground ? 1 : 0)
{
}

int32_t CDDDlgSaveSlots::TextIndex(const char* pTag)
{
    return g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(pTag) : -1;
}

void CDDDlgSaveSlots::BuildSlots(const char* pTitleTag)
{
    const auto path = [](const char* pRelative) { return std::string(GAME_GetEditionDir()) + pRelative; };
    CDDImageSet* pBackground =
        NewImageSet(path("images\\options\\options_PopUp.bmp").c_str(), SET_BACKGROUND, 1, 1, true);
    if (CDDSprite* pSprite = NewSprite2(pBackground, BACKGROUND_ID, 0, 0, 1))
        pSprite->SetVisible(m_bShowBackground != 0);
    if (CTextBlock* pTitle = NewTextBlock(TEXT_TITLE, DLG_GetTextTemplate(pTitleTag), CPoint2i(ROW_X + 20, 30)))
        pTitle->m_nDepth = TEXT_DEPTH;
    const struct
    {
        int32_t nID;
        int32_t nSet;
        int32_t nY;
        const char* pTag;
    } buttons[] = {{RETURN_ID, SET_RETURN, RETURN_Y, "LOCALTEXT_Bexa_BUTTON_LABEL_RETURN_TO_GAME"},
                   {DELETE_ID, SET_DELETE, DELETE_Y, "LOCALTEXT_Bexa_BUTTON_LABEL_SAVED_GAME_DELETE"}};
    for (const auto& b : buttons)
    {
        CDDImageSet* pSet =
            NewButtonImageSet(path("images\\options\\options_btn_default.bmp").c_str(), b.nSet, 3, true);
        const int32_t nWidth = pSet ? pSet->GetCellWidth() : 200;
        CDDCmdBtn* pButton = NewCmb1(pSet, b.nID, 1024 - nWidth, b.nY, ROW_DEPTH);
        CTextBlock* pLabel = DLG_CopyTextBlock(DLG_GetTextTemplate(b.pTag), b.nID, CPoint2i(50, 12), ROW_DEPTH + 1);
        DLG_SetButtonLabels(pButton, pLabel, pLabel);
    }
    CDDImageSet* pRows = NewImageSet(path("Images\\options\\options_save_slots.bmp").c_str(), SET_ROW, 1, 3, true);
    const int32_t nStep = (pRows ? pRows->GetCellHeight() : 110) - ROW_OVERLAP;
    for (int32_t s = 0; s < CSaveSlotFiles::SLOT_COUNT; ++s)
        NewSprite2(pRows, FIRST_ROW_ID + s, ROW_X, FIRST_ROW_Y + s * nStep, ROW_DEPTH);
    ReadAndPaintSlots();
}

void CDDDlgSaveSlots::ReadAndPaintSlots()
{
    m_slots = CSaveSlotFiles::ReadSlots();
    m_nLatestSlot = CSaveSlotFiles::FindLatestSlot();
    for (int32_t s = 0; s < CSaveSlotFiles::SLOT_COUNT; ++s)
    {
        PaintSlot(s);
        const CSaveSlotFiles::SSlot& slot = m_slots[static_cast<size_t>(s)];
        if (slot.eState != CSaveSlotFiles::ESlotState::Empty)
            LOG_Message(200, "CDDDlgSaveSlots: slot %d holds %s '%s'%s\n", s + 1,
                        slot.eState == CSaveSlotFiles::ESlotState::Used ? "the save" : "the damaged save",
                        slot.info.m_strSlotName.GetText(), s == m_nLatestSlot ? " (the latest)" : "");
    }
    UpdateDeleteButton();
}

void CDDDlgSaveSlots::RemoveSlotTexts(int32_t nSlot)
{
    for (int32_t nBase : {TEXT_LATEST, TEXT_NAME, TEXT_NATION, TEXT_NATION_LABEL, TEXT_DATE, TEXT_TIME, TEXT_RULER,
                          TEXT_RULER_LABEL, TEXT_CAMPAIGN_DATE, TEXT_CAMPAIGN_DATE_LABEL})
        delete m_TextBlocks.Remove(nBase + nSlot);
}

void CDDDlgSaveSlots::AddText(int32_t nID, const char* pTag, const std::u16string* pText, int32_t nFont,
                              const CPoint2i& position)
{
    CTextBlock* pBlock = pTag ? NewTextBlock(nID, DLG_GetTextTemplate(pTag), position)
                              : NewTextBlockFromText(nID, nFont, pText ? pText->c_str() : u"", position);
    if (pBlock)
        pBlock->m_nDepth = TEXT_DEPTH;
}

void CDDDlgSaveSlots::PaintSlot(int32_t s)
{
    RemoveSlotTexts(s);
    const CDDSprite* pRow = GetRow(s);
    if (!pRow)
        return;
    const CPoint2i at(pRow->m_nX, pRow->m_nY);
    const CSaveSlotFiles::SSlot& slot = m_slots[static_cast<size_t>(s)];
    if (slot.eState != CSaveSlotFiles::ESlotState::Used)
    {
        const char* pTag = slot.eState == CSaveSlotFiles::ESlotState::Empty
                               ? "LOCALTEXT_Bexa_SAVEGAMEMENU_SAVE_SLOT_EMPTY"
                               : "LOCALTEXT_Bexa_SAVEGAMEMENU_SAVE_SLOT_DAMAGED";
        AddText(TEXT_NAME + s, pTag, nullptr, FONT_NAME, at + CPoint2i(78, 35));
    }
    else
    {
        const CSavedGameSlotInfo& info = slot.info;
        const std::u16string name = Widened(info.m_strSlotName.GetText());
        const std::u16string date = Widened(info.m_strSaveDate.GetText());
        const std::u16string time = Widened(info.m_strSaveTime.GetText());
        AddText(TEXT_NAME + s, nullptr, &name, FONT_NAME, at + CPoint2i(20, 12));
        AddText(TEXT_DATE + s, nullptr, &date, FONT_SMALL, at + CPoint2i(20, 42));
        AddText(TEXT_TIME + s, nullptr, &time, FONT_SMALL, at + CPoint2i(125, 42));
        AddText(TEXT_NATION_LABEL + s, "LOCALTEXT_Bexa_OPTIONS_SAVE_NATION_LABEL", nullptr, FONT_SMALL,
                at + CPoint2i(250, 20));
        AddText(TEXT_NATION + s, nullptr, &info.m_wstrNationName.GetStdString(), FONT_SMALL, at + CPoint2i(340, 20));
        AddText(TEXT_RULER_LABEL + s, "LOCALTEXT_Bexa_OPTIONS_SAVE_RULER_LABEL", nullptr, FONT_SMALL,
                at + CPoint2i(250, 40));
        AddText(TEXT_RULER + s, nullptr, &info.m_wstrRulerName.GetStdString(), FONT_SMALL, at + CPoint2i(340, 40));
        AddText(TEXT_CAMPAIGN_DATE_LABEL + s, "LOCALTEXT_Bexa_OPTIONS_SAVE_CMP_DATE_LABEL", nullptr, FONT_SMALL,
                at + CPoint2i(250, 60));
        AddText(TEXT_CAMPAIGN_DATE + s, nullptr, &info.m_wstrCampaignDate.GetStdString(), FONT_SMALL,
                at + CPoint2i(340, 60));
    }
    if (s == m_nLatestSlot)
        AddText(TEXT_LATEST + s, "LOCALTEXT_Bexa_SAVEGAME_LATEST_SAVE_SLOT", nullptr, FONT_SMALL,
                at + CPoint2i(20, 66));
}

int32_t CDDDlgSaveSlots::GetSlotAt(const CPoint2i& point) const
{
    for (int32_t s = 0; s < CSaveSlotFiles::SLOT_COUNT; ++s)
        if (const CDDSprite* pRow = GetRow(s); pRow && pRow->GetRect().Contains(point))
            return s;
    return -1;
}

bool CDDDlgSaveSlots::IsSlotEmpty(int32_t nSlot) const
{
    return !CSaveSlotFiles::IsValidSlot(nSlot) ||
           m_slots[static_cast<size_t>(nSlot)].eState == CSaveSlotFiles::ESlotState::Empty;
}

bool CDDDlgSaveSlots::IsSlotDamaged(int32_t nSlot) const
{
    return CSaveSlotFiles::IsValidSlot(nSlot) &&
           m_slots[static_cast<size_t>(nSlot)].eState == CSaveSlotFiles::ESlotState::Damaged;
}

void CDDDlgSaveSlots::SelectSlot(int32_t nSlot)
{
    m_nSelectedSlot = CSaveSlotFiles::IsValidSlot(nSlot) ? nSlot : -1;
    for (int32_t s = 0; s < CSaveSlotFiles::SLOT_COUNT; ++s)
        if (CDDSprite* pRow = GetRow(s))
            pRow->SetCellColumn(s == m_nSelectedSlot ? 2 : 0);
    UpdateDeleteButton();
}

void CDDDlgSaveSlots::UpdateDeleteButton()
{
    // Only a slot that holds something can be deleted, a damaged one too.
    if (CDDSprite* pDelete = GetSprite(DELETE_ID))
    {
        const bool bUsable = m_nSelectedSlot >= 0 && !IsSlotEmpty(m_nSelectedSlot);
        pDelete->SetTranslucent(!bUsable, true);
        pDelete->SetAlpha(bUsable ? 1.0f : 0.5f);
    }
}

void CDDDlgSaveSlots::DeleteSelectedSlot()
{
    if (m_nSelectedSlot < 0)
        return;
    CSaveSlotFiles::DeleteSlot(m_nSelectedSlot);
    m_nSelectedSlot = -1;
    SelectSlot(-1);
    ReadAndPaintSlots();
}

void CDDDlgSaveSlots::Ask(const char* pTag, int32_t dwFlags)
{
    const int32_t nIndex = TextIndex(pTag);
    auto* pQuestion = new CDDDlgConfirm(QUESTION_AT, FILE_GetFileName(FILEID_DIALOG_BACKGROUND_ENGAGE_ARMY),
                                        FILE_GetFileName(FILEID_BUTTON_OK_SMALL),
                                        FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), CPoint2i(65, 27),
                                        CPoint2i(333, 298), CPoint2i(433, 298), nIndex, -1, -1, -1, -1, dwFlags, true);
    pQuestion->m_nTextID = nIndex;
    delete m_pSubDialog;
    SetSubDialog(pQuestion);
}

HRESULT CDDDlgSaveSlots::HandleDialogClosing(CDDDialog* pChild)
{
    if (!pChild)
        return 0;
    auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(pChild);
    if (pQuestion && pChild->m_nTextID == TextIndex("LOCALTEXT_Bexa_CMN_DELETE_SAVED_SLOT"))
    {
        if (pQuestion->m_bYes)
            DeleteSelectedSlot();
        return 0;
    }
    OnQuestionClosed(pChild);
    return 0;
}

LRESULT CDDDlgSaveSlots::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    bPassOn = false;
    const CPoint2i point = DLG_PointOf(lParam);
    auto* pReturn = dynamic_cast<CDDCmdBtn*>(GetSprite(RETURN_ID));
    auto* pDelete = dynamic_cast<CDDCmdBtn*>(GetSprite(DELETE_ID));
    const bool bDeleteUsable = m_nSelectedSlot >= 0 && !IsSlotEmpty(m_nSelectedSlot);
    switch (nMessage)
    {
    case WM_LBUTTONDOWN:
        m_nPressedButton = -1;
        if (pReturn && pReturn->ContainsPoint(point, false, false, false))
            m_nPressedButton = RETURN_ID;
        else if (pDelete && bDeleteUsable && pDelete->ContainsPoint(point, false, false, false))
            m_nPressedButton = DELETE_ID;
        else if (const int32_t nSlot = GetSlotAt(point); nSlot >= 0)
            SelectSlot(nSlot);
        if (pReturn)
            pReturn->SetActive(m_nPressedButton == RETURN_ID);
        if (pDelete)
            pDelete->SetActive(m_nPressedButton == DELETE_ID);
        break;
    case WM_LBUTTONUP:
        if (m_nPressedButton == RETURN_ID && pReturn && pReturn->ContainsPoint(point, false, false, false))
            m_bCloseRequested = true;
        else if (m_nPressedButton == DELETE_ID && bDeleteUsable && pDelete &&
                 pDelete->ContainsPoint(point, false, false, false))
            Ask("LOCALTEXT_Bexa_CMN_DELETE_SAVED_SLOT", CONFIRM_FLAGS_YES_NO);
        m_nPressedButton = -1;
        if (pReturn)
            pReturn->SetActive(false);
        if (pDelete)
            pDelete->SetActive(false);
        break;
    case WM_LBUTTONDBLCLK:
        if (const int32_t nSlot = GetSlotAt(point); nSlot >= 0)
        {
            SelectSlot(nSlot);
            OnSlotChosen(nSlot);
        }
        break;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE)
            m_bCloseRequested = true;
        break;
    default:
        break;
    }
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
