/*
 * Builds the gift notice from the top down: the item's icon, the bonus mark below it, and the
 * description to the right of the mark. Both constructors end in BuildContents, which reads the
 * item pointer they have stored; the longer one lays out the giver's part first. Positions follow
 * from the sizes of the sprites just made, so the icon must come before the mark and the mark
 * before the text.
 */
#include "events/DlgSpecialItem.h"

#include "dialogs/DialogHelpers.h"
#include "persons/SpecialItem.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/TextFitting.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
const CPoint2i SPECIAL_ITEM_AT(213, 171);
const CPoint2i SPECIAL_ITEM_ICON_AT(55, 55);
const CPoint2i SPECIAL_ITEM_GIVER_AT(50, 180);
const CPoint2i SPECIAL_ITEM_MESSAGE_AT(180, 53);
constexpr const char* SPECIAL_ITEM_BONUS_MARK = "images\\wrld\\dlgpalace_icon_specialitem_bonus_effect.bmp";
constexpr int32_t SPECIAL_ITEM_ICON_DEPTH = 1;
constexpr int32_t SPECIAL_ITEM_BONUS_GAP = 30;
constexpr int32_t SPECIAL_ITEM_TEXT_GAP = 5;
constexpr int32_t SPECIAL_ITEM_DOTS = 3;

// The catalogue's buffer is reused by its next call: the path is copied at once.
std::string SpecialItemPicture(int32_t nFileID)
{
    return FILE_GetFileName(nFileID);
}
} // namespace

CDlgSpecialItem::CDlgSpecialItem(int32_t nFileID, CSpecialItem* pItem)
    : CDDDlgClickableImage(SpecialItemPicture(nFileID).c_str(), SPECIAL_ITEM_AT, true), m_pSpecialItem(pItem)
{
    m_nDialogID = DIALOG_TYPE;
    BuildContents();
}

CDlgSpecialItem::CDlgSpecialItem(int32_t nFileID, CSpecialItem* pItem, CPerson* pGiver, int32_t nValue,
                                 const char* pKey)
    : CDDDlgClickableImage(SpecialItemPicture(nFileID).c_str(), SPECIAL_ITEM_AT, false), m_pSpecialItem(pItem)
{
    // The giver and the value are stored first because the arguments of BuildLayout9 carry neither
    // of them.
    StoreLayoutValues(pGiver, nValue, false, nullptr);
    BuildLayout9(SPECIAL_ITEM_GIVER_AT, pKey, SPECIAL_ITEM_MESSAGE_AT, true);
    m_nDialogID = DIALOG_TYPE;
    BuildContents();
}

void CDlgSpecialItem::BuildContents()
{
    // Without an item the dialog keeps its picture and any giver's layout, but gets no icon, mark
    // or description.
    if (!m_pSpecialItem)
        return;
    const std::string icon = GetIconPath(m_pSpecialItem->GetIconFileName());
    // Our icons key their edges, as the palace shows them.
    CDDSprite* pIcon = NewImageSetSprite(icon.c_str(), ICON_ID, ICON_ID, 1, 1, SPECIAL_ITEM_ICON_AT.x,
                                         SPECIAL_ITEM_ICON_AT.y, SPECIAL_ITEM_ICON_DEPTH, true);
    // A missing icon counts as height 0, so the mark still has a place: an icon 64 high puts it at
    // 55 + 64 + 30 = 149, no icon at 85.
    const int32_t nBonusY = SPECIAL_ITEM_ICON_AT.y + (pIcon ? pIcon->m_nHeight : 0) + SPECIAL_ITEM_BONUS_GAP;
    CDDSprite* pBonus = NewImageSetSprite(GAME_GetEditionPath(SPECIAL_ITEM_BONUS_MARK), BONUS_ID, BONUS_ID, 1, 1,
                                          SPECIAL_ITEM_ICON_AT.x, nBonusY, SPECIAL_ITEM_ICON_DEPTH, true);
    // The same holds sideways: a mark 20 wide starts the text at 55 + 20 + 5 = 80, a missing one
    // at 60.
    const int32_t nTextX = SPECIAL_ITEM_ICON_AT.x + (pBonus ? pBonus->m_nWidth : 0) + SPECIAL_ITEM_TEXT_GAP;
    CTextBlock* pText =
        NewTextBlock(TEXT_DESCRIPTION, DLG_GetTextTemplate(m_pSpecialItem->m_strDescriptionKey.GetText()),
                     CPoint2i(nTextX, nBonusY));
    if (pText)
        GAME_FitTextToWidth(pText, DESCRIPTION_WIDTH, DESCRIPTION_HEIGHT, SPECIAL_ITEM_DOTS);
}

std::string CDlgSpecialItem::GetIconPath(const char* pIconFile)
{
    const std::string folder = GAME_GetEditionDir();
    const std::string icon = pIconFile ? pIconFile : "";
    // The prefix test is case-sensitive, and a path shorter than the folder cannot match. A null
    // name ends up as the folder alone, and with an empty folder the name comes back unchanged.
    if (!folder.empty() && icon.compare(0, folder.size(), folder) == 0)
        return icon;
    return folder + icon;
}
