// The item card of the editions that list the nation's items: the chosen item's large picture, its
// holder's portrait with his name, and the items he carries in a row of mini icons. The card is
// looked up, never built here: its pictures are made once as its children when it exists and they
// are first shown (hiding one never made makes nothing), and without it these operations change
// nothing.
#include "palace/DDDlgPalace.h"

#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"
#include "ui/GameFont.h"
#include "ui/RenderObjFactory.h"
#include "ui/TextWrap.h"

namespace
{
constexpr int32_t ITEM_CARD_LARGE_ICON_BASE = 8914287;
constexpr int32_t ITEM_CARD_PORTRAIT_BASE = 1362663;
constexpr int32_t ITEM_CARD_MINI_ICON_BASE = 8912783;
const CPoint2i ITEM_CARD_LARGE_ICON_AT(12, 372);
const CPoint2i ITEM_CARD_PORTRAIT_AT(13, 16);
constexpr int32_t ITEM_CARD_NAME_FONT = 30;
constexpr int32_t ITEM_CARD_ITEMS_X = 11;
constexpr int32_t ITEM_CARD_ITEMS_Y = 145;
constexpr int32_t ITEM_CARD_ITEMS_GAP = 3;
constexpr int32_t ITEM_CARD_INFO_WIDTH = 550;
constexpr int32_t ITEM_CARD_INFO_HEIGHT = 30;
// The widest line of a text.
constexpr int32_t ITEM_CARD_MEASURE_WIDEST = 1;
} // namespace

void CDDDlgPalace::ShowItemDetails(CSpecialItem* pItem, bool bShow)
{
    if (!pItem || pItem->m_nType < 0 || pItem->m_nType >= ITEM_TYPE_RANGE)
        return;
    CDDSprite* pIcon = GetSprite(ITEM_CARD_LARGE_ICON_BASE + pItem->m_nType);
    if (CDDSprite* pCard = GetSprite(ITEM_CARD); !pIcon && pCard && bShow)
        pIcon = NewSlaveSprite2(pCard, GetImageSet(GetItemImageSet(pItem)), ITEM_CARD_LARGE_ICON_BASE + pItem->m_nType,
                                ITEM_CARD_LARGE_ICON_AT.x, ITEM_CARD_LARGE_ICON_AT.y, 1);
    if (pIcon)
        pIcon->SetVisible(bShow);
}

void CDDDlgPalace::ShowCardPortrait(CPerson* pPerson, bool bShow)
{
    if (!pPerson || pPerson->GetID() < 0 || pPerson->GetID() >= PERSON_RANGE)
        return;
    CDDSprite* pPortrait = GetSprite(ITEM_CARD_PORTRAIT_BASE + pPerson->GetID());
    if (CDDSprite* pCard = GetSprite(ITEM_CARD); !pPortrait && pCard && bShow)
    {
        pPortrait = NewSlaveSprite2(pCard, GetPortraitSet(*pPerson, MINI_PORTRAIT_SET_BASE, "Mini"),
                                    ITEM_CARD_PORTRAIT_BASE + pPerson->GetID(), ITEM_CARD_PORTRAIT_AT.x,
                                    ITEM_CARD_PORTRAIT_AT.y, 1);
        if (pPortrait)
        {
            // The name under the portrait; the sprite owns its label.
            auto* pName = new CTextBlock;
            pName->SetText(pPerson->GetLocalizedName());
            pName->m_nFontID = ITEM_CARD_NAME_FONT;
            pName->m_nY = pPortrait->m_nHeight;
            pPortrait->SetLabel(pName);
        }
    }
    if (pPortrait)
        pPortrait->SetVisible(bShow);
}

void CDDDlgPalace::ShowCardItems(CPerson* pPerson, bool bShow)
{
    if (!pPerson)
        return;
    CSpecialItemList items;
    pPerson->GetSpecialItems(&items);
    CDDSprite* pCard = GetSprite(ITEM_CARD);
    for (int32_t k = 0; k < items.GetCount(); ++k)
    {
        CSpecialItem* pItem = items.GetAt(k);
        if (!pItem || pItem->m_nType < 0 || pItem->m_nType >= ITEM_TYPE_RANGE)
            continue;
        CDDSprite* pIcon = GetSprite(ITEM_CARD_MINI_ICON_BASE + pItem->m_nType);
        if (!pIcon && pCard && bShow)
            pIcon = NewSlaveSprite2(pCard, GetImageSet(GetItemMiniImageSet(pItem)),
                                    ITEM_CARD_MINI_ICON_BASE + pItem->m_nType, 0, 0, 1);
        if (!pIcon)
            continue;
        if (pCard)
            pIcon->SetPosition(pCard->m_nX + ITEM_CARD_ITEMS_X + k * (pIcon->m_nWidth + ITEM_CARD_ITEMS_GAP),
                               pCard->m_nY + ITEM_CARD_ITEMS_Y, false);
        pIcon->SetVisible(bShow);
    }
}

void CDDDlgPalace::ShowPersonOnItemCard(CPerson* pPerson, bool bShow)
{
    if (!pPerson)
        return;
    ShowCardPortrait(pPerson, bShow);
    ShowCardItems(pPerson, bShow);
}

bool CDDDlgPalace::TextFitsItemInfoBox(const CTextBlock* pText)
{
    const CGameFont* pFont = pText ? UI_GetFont(pText->m_nFontID) : nullptr;
    if (!pFont)
        return true;
    const std::u16string wrapped = TEXT_Wrap(*pFont, pText->GetTextString(), ITEM_CARD_INFO_WIDTH);
    const CSize2i size = pFont->GetTextSize(wrapped.c_str(), ITEM_CARD_MEASURE_WIDEST);
    return size.cx <= ITEM_CARD_INFO_WIDTH && size.cy <= ITEM_CARD_INFO_HEIGHT;
}
