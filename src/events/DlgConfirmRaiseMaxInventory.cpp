/*
 * Shows an offer to enlarge a castle's stock as a question above two marked figures, the price on
 * the left and the amount on the right. The constructor stores the figures and BuildPersonCard
 * draws them, placing labels and values by the measured widths of what stands before them.
 * Position, background, buttons and panel come from the caller, so the same dialog can appear in
 * different frames. ApplyAnswer hands the stored figures to the campaign after a yes.
 */
#include "events/DlgConfirmRaiseMaxInventory.h"

#include "campaign/MerchantOffer.h"
#include "dialogs/DialogHelpers.h"
#include "events/EventDialogParts.h"
#include "events/PersonPortraitCard.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/TextFitting.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
const CPoint2i RAISE_COST_MARK_AT(88, 217);
const CPoint2i RAISE_KIND_MARK_AT(311, 217);
constexpr int32_t RAISE_LINE_Y = 230;
constexpr int32_t RAISE_MARK_GAP = 3;
constexpr int32_t RAISE_MARK_DEPTH = 10;
constexpr int32_t RAISE_TEXT_DEPTH = 32767;
// The index is the kind number, so the order must not change and LAST_KIND must stay the last
// index. The last picture also marks the price.
const char* const RAISE_KIND_MARKS[] = {
    "images\\wrld\\wrld_icon_symbol_Hinfantry.BMP", "images\\wrld\\wrld_icon_symbol_Linfantry.BMP",
    "images\\wrld\\wrld_icon_symbol_cavalry.BMP",   "images\\wrld\\wrld_icon_symbol_archer.BMP",
    "images\\wrld\\wrld_icon_symbol_rifle.BMP",     "images\\wrld\\wrld_icon_symbol_supply.BMP"};

std::u16string RaiseNumber(int32_t nValue)
{
    const std::string text = std::to_string(nValue);
    return std::u16string(text.begin(), text.end());
}
} // namespace

CDlgConfirmRaiseMaxInventory::CDlgConfirmRaiseMaxInventory(CPerson* pPerson, int32_t nCost, int32_t nAmount,
                                                           const CPoint2i& position, const char* pBackground,
                                                           const CPoint2i& ptOk, const CPoint2i& ptCancel,
                                                           const SLayout& layout, int32_t nKind,
                                                           const char* pQuestionTag, bool bStatusIcons)
    : CDDDlgConfirm(position, pBackground, FILE_GetFileName(FILEID_BUTTON_OK_SMALL),
                    FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), layout.ptText, ptOk, ptCancel, nullptr, false,
                    CONFIRM_FLAGS_YES_NO, true),
      m_pPerson(pPerson), m_nCost(nCost), m_nAmount(nAmount), m_nKind(nKind),
      m_nPersonID(pPerson ? pPerson->GetID() : -1)
{
    // The base received no message tag; the question is written by BuildPersonCard. That method
    // reads the cost, amount, kind and person from the members, so it must run after they are set.
    m_nDialogID = DIALOG_TYPE;
    BuildPersonCard(layout, pQuestionTag, bStatusIcons);
}

const char* CDlgConfirmRaiseMaxInventory::GetKindMark(int32_t nKind)
{
    // Both ends are checked because the kind indexes the array directly: 3 gives the archer
    // picture, while -1 and 6 both fall back to entry 5.
    return RAISE_KIND_MARKS[nKind >= 0 && nKind <= LAST_KIND ? nKind : LAST_KIND];
}

void CDlgConfirmRaiseMaxInventory::BuildPersonCard(const SLayout& layout, const char* pQuestionTag, bool bStatusIcons)
{
    // A layout without a panel path simply has no panel sprite.
    if (layout.pPanel)
        NewImageSetSprite(GAME_GetEditionPath(layout.pPanel), PANEL_ID, PANEL_ID, 1, 1, layout.ptPanel.x,
                          layout.ptPanel.y, 1, true);
    // The point (-1, -1) means that the caller chose no place for the question, which then goes to
    // (5, 20).
    const CPoint2i ptText = layout.ptText == CPoint2i(-1, -1) ? CPoint2i(5, 20) : layout.ptText;
    if (CTextBlock* pQuestion = EVT_AddText(*this, TEXT_QUESTION, pQuestionTag ? pQuestionTag : "", ptText))
        pQuestion->m_nDepth = RAISE_TEXT_DEPTH;
    // The price beside the gold mark, the amount beside the kind's mark, on one line.
    const CDDSprite* pCostMark =
        NewImageSetSprite(GAME_GetEditionPath(RAISE_KIND_MARKS[LAST_KIND]), COST_MARK_ID, COST_MARK_ID, 1, 1,
                          RAISE_COST_MARK_AT.x, RAISE_COST_MARK_AT.y, RAISE_MARK_DEPTH, true);
    // A mark 30 px wide puts the label at x = 88 + 30 + 3 = 121. If the mark could not be made its
    // width counts as 0 and the label moves left to 91.
    CPoint2i at(RAISE_COST_MARK_AT.x + (pCostMark ? pCostMark->m_nWidth : 0) + RAISE_MARK_GAP, RAISE_LINE_Y);
    CTextBlock* pCostLabel =
        EVT_AddText(*this, TEXT_COST_LABEL, "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_RAISE_COST_LABEL", at);
    // The value starts exactly where the measured label ends; any space between them has to come
    // from the label text. Without a label it takes the label's place.
    EVT_AddPlainText(*this, TEXT_COST, RaiseNumber(m_nCost),
                     at + CPoint2i(pCostLabel ? GAME_GetTextBlockSize(pCostLabel, -1).cx : 0, 0), EVENT_VALUE_FONT);
    const CDDSprite* pKindMark =
        NewImageSetSprite(GAME_GetEditionPath(GetKindMark(m_nKind)), KIND_MARK_ID, KIND_MARK_ID, 1, 1,
                          RAISE_KIND_MARK_AT.x, RAISE_KIND_MARK_AT.y, RAISE_MARK_DEPTH, true);
    // The point is reused for the right half, counted from the kind's mark at x = 311 on the same
    // line.
    at = CPoint2i(RAISE_KIND_MARK_AT.x + (pKindMark ? pKindMark->m_nWidth : 0) + RAISE_MARK_GAP, RAISE_LINE_Y);
    CTextBlock* pAmountLabel =
        EVT_AddText(*this, TEXT_AMOUNT_LABEL, "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_AMOUNT_INCREASE_LABEL", at);
    EVT_AddPlainText(*this, TEXT_AMOUNT, RaiseNumber(m_nAmount),
                     at + CPoint2i(pAmountLabel ? GAME_GetTextBlockSize(pAmountLabel, -1).cx : 0, 0), EVENT_VALUE_FONT);
    // The figures are already in place, so an offer without a person lacks just the portrait.
    if (!m_pPerson)
        return;
    if (bStatusIcons)
        GAME_AddPersonPortraitToDialog(*this, *m_pPerson, layout.ptPortrait, PORTRAIT_ID, PORTRAIT_ID, ICON_BASE,
                                       ICON_BASE);
    else
        EVT_AddPortrait(*this, *m_pPerson, PORTRAIT_ID, layout.ptPortrait, false, "");
}

// Works from the ID taken at construction, not from m_pPerson, so the pointer need not outlive the
// dialog for the answer. The ID is -1 if no person was given.
void CDlgConfirmRaiseMaxInventory::ApplyAnswer(CCampaignData& campaign) const
{
    if (m_bYes)
        CAMPAIGN_RaiseCastleStock(campaign, m_nPersonID, m_nKind, m_nCost, m_nAmount);
}
