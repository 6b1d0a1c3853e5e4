/*
 * Lays out one item with its icon on the left and its name and description stacked to the right.
 * BuildContents does the whole layout from the stored item pointer, taking the icon path rule from
 * CDlgSpecialItem and the plain-text helper from the shared event dialog parts. The item is
 * pointed to and not deleted here, so it must be alive whenever the contents are built.
 */
#include "events/DlgSpecialItemInfo.h"

#include "dialogs/DialogHelpers.h"
#include "events/DlgSpecialItem.h"
#include "events/EventDialogParts.h"
#include "persons/SpecialItem.h"
#include "shell/EditionPaths.h"
#include "shell/TextStartup.h"
#include "ui/LocalTextManager.h"

#include <string>

namespace
{
const CPoint2i ITEM_INFO_AT(213, 171);
const CPoint2i ITEM_INFO_ICON_AT(50, 50);
const CPoint2i ITEM_INFO_NAME_AT(170, 50);
const CPoint2i ITEM_INFO_DESCRIPTION_AT(170, 70);
constexpr int32_t ITEM_INFO_ICON_DEPTH = 2;

std::u16string ItemInfoWiden(const char* pText)
{
    // The step through unsigned char keeps bytes above 0x7F positive: 0xE9 becomes U+00E9, where a
    // signed char would widen to 0xFFE9. Null gives an empty text.
    std::u16string text;
    for (const char* p = pText ? pText : ""; *p; ++p)
        text += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return text;
}
} // namespace

CDlgSpecialItemInfo::CDlgSpecialItemInfo(CSpecialItem* pItem)
    : CDDDlgClickableImage(GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"), ITEM_INFO_AT, true),
      m_pSpecialItem(pItem)
{
    BuildContents();
}

HRESULT CDlgSpecialItemInfo::Init()
{
    BuildContents();
    return 0;
}

void CDlgSpecialItemInfo::BuildContents()
{
    if (!m_pSpecialItem)
        return;
    const std::string icon = CDlgSpecialItem::GetIconPath(m_pSpecialItem->GetIconFileName());
    NewImageSetSprite(icon.c_str(), ICON_ID, ICON_ID, 1, 1, ITEM_INFO_ICON_AT.x, ITEM_INFO_ICON_AT.y,
                      ITEM_INFO_ICON_DEPTH, true);
    // Text block 0 counts as a failed lookup just as null does.
    const CTextBlock* pName = GAME_LookupSpecialItemNameId(m_pSpecialItem->m_strName.GetText());
    // An item whose name the text tables lack (all of our tree's) shows the name it carries.
    if (pName && pName != g_pLocalTextManager->GetTextBlock(0))
        NewTextBlock(TEXT_NAME, pName, ITEM_INFO_NAME_AT);
    else
        EVT_AddPlainText(*this, TEXT_NAME, ItemInfoWiden(m_pSpecialItem->m_strName.GetText()), ITEM_INFO_NAME_AT,
                         EVENT_NAME_FONT);
    // No fitting step follows here, unlike in CDlgSpecialItem, which holds the description to 210
    // by 100.
    NewTextBlock(TEXT_DESCRIPTION, DLG_GetTextTemplate(m_pSpecialItem->m_strDescriptionKey.GetText()),
                 ITEM_INFO_DESCRIPTION_AT);
}
