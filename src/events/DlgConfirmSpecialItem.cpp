/*
 * Lays out a merchant's offer from top to bottom, moving a running point down past each part: his
 * words, the item's icon, then the price. The bonus mark and the item's description stand at a
 * fixed place to the right. The item pointer serves the layout, while ApplyAnswer buys by the
 * stored item type and price.
 */
#include "events/DlgConfirmSpecialItem.h"

#include "campaign/MerchantOffer.h"
#include "dialogs/DialogHelpers.h"
#include "events/DlgSpecialItem.h"
#include "events/EventDialogParts.h"
#include "persons/SpecialItem.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/TextFitting.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
const CPoint2i MERCHANT_AT(213, 171);
const CPoint2i MERCHANT_WORD_AT(50, 50);
const CPoint2i MERCHANT_BONUS_AT(180, 108);
constexpr int32_t MERCHANT_BACKGROUND_FILE = 10121;
constexpr int32_t MERCHANT_GAP = 10;
constexpr int32_t MERCHANT_DOTS = 3;

std::string MerchantBackground()
{
    return FILE_GetFileName(MERCHANT_BACKGROUND_FILE);
}

// A missing text counts as 0 high, so the parts below move up instead of failing.
int32_t MerchantTextHeight(CTextBlock* pText)
{
    return pText ? GAME_GetTextBlockSize(pText, -1).cy : 0;
}
} // namespace

CDlgConfirmSpecialItem::CDlgConfirmSpecialItem(CSpecialItem* pItem, int32_t nPrice)
    : CDDDlgConfirm(MERCHANT_AT, MerchantBackground().c_str(), FILE_GetFileName(FILEID_BUTTON_OK_SMALL),
                    FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), MERCHANT_WORD_AT, CPoint2i(333, 298),
                    CPoint2i(433, 298), nullptr, false, CONFIRM_FLAGS_YES_NO, true),
      m_pSpecialItem(pItem), m_nPrice(nPrice), m_nItemType(pItem ? pItem->m_nType : -1)
{
    m_nDialogID = DIALOG_TYPE;
    CTextBlock* pWord = EVT_AddText(*this, TEXT_WORD, "LOCALTEXT_JUSK_DLGCONFIRMTACTICABILITY_WORD", MERCHANT_WORD_AT);
    // Words 20 px high put the next part at y = 50 + 20 + 10 = 80.
    CPoint2i next = MERCHANT_WORD_AT + CPoint2i(0, MerchantTextHeight(pWord) + MERCHANT_GAP);
    if (m_pSpecialItem)
    {
        const std::string icon = CDlgSpecialItem::GetIconPath(m_pSpecialItem->GetIconFileName());
        // The point moves down by the icon's height when a sprite was made; otherwise the price
        // takes the icon's place and no hole is left.
        if (const CDDSprite* pIcon = NewImageSetSprite(icon.c_str(), ICON_ID, ICON_ID, 1, 1, next.x, next.y, 1, true))
            next.y += pIcon->m_nHeight + MERCHANT_GAP;
    }
    CTextBlock* pLabel = EVT_AddText(*this, TEXT_PRICE_LABEL, "LOCALTEXT_JUSK_DLGCONFIRMSPECIALITEM_PRICE", next);
    // The price follows its label on the same line.
    const int32_t nLabelWidth = pLabel ? GAME_GetTextBlockSize(pLabel, -1).cx : 0;
    const std::string price = std::to_string(nPrice);
    EVT_AddPlainText(*this, TEXT_PRICE, std::u16string(price.begin(), price.end()),
                     next + CPoint2i(nLabelWidth + MERCHANT_GAP, 0), EVENT_VALUE_FONT);
    const CDDSprite* pBonus =
        NewImageSetSprite(GAME_GetEditionPath("images\\wrld\\dlgpalace_icon_specialitem_bonus_effect.bmp"), BONUS_ID,
                          BONUS_ID, 1, 1, MERCHANT_BONUS_AT.x, MERCHANT_BONUS_AT.y, 1, true);
    // Words, price and bonus mark are shown even without an item; the description needs one.
    if (!m_pSpecialItem)
        return;
    // The description is built in a local block, which leaves the shared template unchanged. With
    // no template for the key, the block keeps its default contents.
    CTextBlock text;
    if (const CTextBlock* pTemplate = DLG_GetTextTemplate(m_pSpecialItem->m_strDescriptionKey.GetText()))
        text.CopyFrom(*pTemplate);
    // The size is set after CopyFrom, so that the template's own size cannot replace it.
    text.m_nWidth = DESCRIPTION_WIDTH;
    text.m_nHeight = DESCRIPTION_HEIGHT;
    // A bonus mark 32 px wide puts the text at x = 180 + 32 + 5 = 217.
    const CPoint2i at = MERCHANT_BONUS_AT + CPoint2i((pBonus ? pBonus->m_nWidth : 0) + 5, 0);
    // Fitting is done on the block the dialog made, since that is the one shown.
    if (CTextBlock* pDescription = NewTextBlock(TEXT_DESCRIPTION, &text, at))
        GAME_FitTextToWidth(pDescription, DESCRIPTION_WIDTH, DESCRIPTION_HEIGHT, MERCHANT_DOTS);
}

void CDlgConfirmSpecialItem::ApplyAnswer(CCampaignData& campaign) const
{
    // The type is -1 if the dialog was opened without an item.
    if (m_bYes)
        CAMPAIGN_BuyMerchantItem(campaign, m_nItemType, m_nPrice);
}
