// The special-items tab of the Yarv edition and the edition without a flag: the nation's items as
// a list of buttons over the map's place, beside the person list, and a card with the chosen
// item's large picture, its name and description, its holder's portrait and the items he carries.
// A row picks its item (and its holder onto the card), a person row picks that person, and the
// details button opens an item's description that is too long for the card. The pieces are built
// once, when the tab is first entered.
#include "palace/DDDlgPalace.h"

#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DialogHelpers.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"
#include "shell/EditionPaths.h"
#include "ui/GameFont.h"
#include "ui/RenderObjFactory.h"
#include "ui/TextBlock.h"
#include "ui/TextWrap.h"

#include <tuple>

namespace
{
constexpr const char* ITEM_LIST_HEADER_PICTURE = "images\\wrld\\dlgPalace_panel_ItemList.bmp";
constexpr const char* ITEM_LIST_CARD_PICTURE = "images\\wrld\\dlgPalace_panel_ItemCard.bmp";
constexpr const char* ITEM_LIST_BUTTON_PICTURE = "images\\wrld\\dlgPalace_btn_cityPage.bmp";
constexpr const char* ITEM_LIST_UP_PICTURE = "images\\wrld\\dlgpalace_btn_uparrow.bmp";
constexpr const char* ITEM_LIST_DOWN_PICTURE = "images\\wrld\\dlgpalace_btn_dnarrow.bmp";
// PalaceSpecialItemsList.cpp names the same picture for the same set id, and whichever file needs
// the set first loads it. Change the path in both places, or the rows' look will depend on which
// one ran first.
constexpr const char* ITEM_LIST_ROWS_PICTURE = "images\\wrld\\dlgPalace_btn_Specialitems.BMP";
constexpr const char* ITEM_LIST_DESCRIPTION_PICTURE = "images\\cmn\\dlgPersonalInfo_bkgnd_blank.bmp";
constexpr int32_t ITEM_LIST_HEADER_SET = 213202;
constexpr int32_t ITEM_LIST_CARD_SET = 213203;
constexpr int32_t ITEM_LIST_BUTTON_SET = 213209;
constexpr int32_t ITEM_LIST_UP_SET = 213210;
constexpr int32_t ITEM_LIST_DOWN_SET = 213211;
// The card's name and description.
constexpr int32_t ITEM_LIST_CARD_NAME_TEXT = 11300100;
constexpr int32_t ITEM_LIST_CARD_TEXT = 11300101;
const CPoint2i ITEM_LIST_HEADER_AT(160, 8);
const CPoint2i ITEM_LIST_CARD_AT(622, 8);
const CPoint2i ITEM_LIST_SORT_NAME_AT(15, 10);
// The places of the sort buttons and arrows are offsets from the header, those of the details
// button and the texts from the card. This button lands at 160 + 95 = 255 across and 8 + 10 = 18
// down.
const CPoint2i ITEM_LIST_SORT_OWNER_AT(95, 10);
const CPoint2i ITEM_LIST_UP_AT(425, 37);
const CPoint2i ITEM_LIST_DOWN_AT(425, 337);
const CPoint2i ITEM_LIST_DETAILS_AT(300, 470);
const CPoint2i ITEM_LIST_CARD_NAME_AT(12, 215);
const CPoint2i ITEM_LIST_CARD_TEXT_AT(12, 240);
const CPoint2i ITEM_LIST_ROW_LABEL_AT(8, 3);
const CPoint2i ITEM_LIST_BUTTON_LABEL_AT(0, 2);
const CPoint2i ITEM_LIST_DESCRIPTION_AT(213, 171);
const CPoint2i ITEM_LIST_DESCRIPTION_TEXT_AT(25, 25);
constexpr int32_t ITEM_LIST_CARD_TEXT_WIDTH = 356;
constexpr int32_t ITEM_LIST_CARD_TEXT_HEIGHT = 120;
constexpr int32_t ITEM_LIST_DESCRIPTION_WIDTH = 550;
constexpr int32_t ITEM_LIST_DEPTH = 1;
constexpr int32_t ITEM_LIST_BUTTON_DEPTH = 3;
// The panels lie at depth 1 and the buttons and rows at 3. A label takes its button's depth plus
// one, which comes to this same 4.
constexpr int32_t ITEM_LIST_TEXT_DEPTH = 4;
constexpr int32_t ITEM_LIST_NORMAL = 0;
// The pressed or chosen column of the buttons, the card's small icons and the person rows. Item
// rows use column 1 instead, so the two constants must not be swapped.
constexpr int32_t ITEM_LIST_CHOSEN = 2;
// The rows have two looks: plain and chosen.
constexpr int32_t ITEM_LIST_ROW_CHOSEN = 1;
constexpr int32_t ITEM_LIST_CARD_ICON_BASE = 8912783;
constexpr int32_t ITEM_LIST_CARD_LARGE_BASE = 8914287;
// The person rows of the spreadsheet's first three pages, where a release picks the person.
constexpr int32_t ITEM_LIST_PERSON_ROW_BASES[] = {4047, 54048, 104049};

// Tells whether a sprite id belongs to an item row; the upper end is excluded. The -1 that stands
// for no sprite under the pointer fails the test, so a caller that gets true holds a real sprite.
bool ItemListIsRow(int32_t nID)
{
    return nID >= CDDDlgPalace::ITEM_LIST_ROW_BASE &&
           nID < CDDDlgPalace::ITEM_LIST_ROW_BASE + CDDDlgPalace::ITEM_TYPE_RANGE;
}

// The button with its label from the text tag, hidden.
void ItemListNewButton(CDDDlgPalace& palace, int32_t nID, const CPoint2i& at, const char* pTag)
{
    // The first button made loads the picture set; the others find it by its id and share it.
    CDDImageSet* pSet = palace.GetImageSet(ITEM_LIST_BUTTON_SET);
    if (!pSet)
        pSet = palace.NewButtonImageSet(GAME_GetEditionPath(ITEM_LIST_BUTTON_PICTURE), ITEM_LIST_BUTTON_SET, 3, true);
    CDDSprite* pButton = palace.NewSprite2(pSet, nID, at.x, at.y, ITEM_LIST_BUTTON_DEPTH);
    if (!pButton)
        return;
    pButton->SetVisible(false);
    if (CTextBlock* pLabel =
            DLG_CopyTextBlock(DLG_GetTextTemplate(pTag), 0, ITEM_LIST_BUTTON_LABEL_AT, pButton->m_nDepth + 1))
    {
        // The label gets the button's full width, so its text is laid out across the whole button.
        pLabel->m_nWidth = pButton->m_nWidth;
        pButton->SetLabel(pLabel);
    }
}
} // namespace

// Gates building, pressing and releasing in this panel. It rests on the treaty mode, so a change
// to that test also moves the item list into or out of an edition.
bool CDDDlgPalace::HasItemList()
{
    return HasTreatyMode();
}

// Builds the fixed pieces hidden, and leaves the item rows to NewItemListRow, since the items are
// not fixed. The header sprite doubles as the mark that the panel is built: while it exists, a
// further call returns at once.
void CDDDlgPalace::InitItemListPanel()
{
    if (!HasItemList() || GetSprite(ITEM_LIST_HEADER))
        return;
    CDDSprite* pHeader =
        NewImageSetSprite(GAME_GetEditionPath(ITEM_LIST_HEADER_PICTURE), ITEM_LIST_HEADER_SET, ITEM_LIST_HEADER, 1, 1,
                          ITEM_LIST_HEADER_AT.x, ITEM_LIST_HEADER_AT.y, ITEM_LIST_DEPTH, false);
    CDDSprite* pCard = NewImageSetSprite(GAME_GetEditionPath(ITEM_LIST_CARD_PICTURE), ITEM_LIST_CARD_SET, ITEM_CARD, 1,
                                         1, ITEM_LIST_CARD_AT.x, ITEM_LIST_CARD_AT.y, ITEM_LIST_DEPTH, false);
    for (CDDSprite* pSprite : {pHeader, pCard})
        if (pSprite)
            pSprite->SetVisible(false);
    const CPoint2i h = ITEM_LIST_HEADER_AT, c = ITEM_LIST_CARD_AT;
    ItemListNewButton(*this, ITEM_SORT_BY_NAME, h + ITEM_LIST_SORT_NAME_AT, "LOCALTEXT_PALACE_ITEMLIST_SORT_NAME");
    ItemListNewButton(*this, ITEM_SORT_BY_OWNER, h + ITEM_LIST_SORT_OWNER_AT, "LOCALTEXT_PALACE_ITEMLIST_SORT_HOLDER");
    ItemListNewButton(*this, ITEM_DETAILS_BUTTON, c + ITEM_LIST_DETAILS_AT, "LOCALTEXT_PALACE_ITEMLIST_DETAILS");
    // Kept as a pointer for the press and release code. It is null if the button could not be
    // made, which is why its users test it first.
    m_pItemDetailsButton = GetSprite(ITEM_DETAILS_BUTTON);
    for (const auto& [nID, nSet, pPicture, at] :
         {std::tuple{ITEM_LIST_UP, ITEM_LIST_UP_SET, ITEM_LIST_UP_PICTURE, h + ITEM_LIST_UP_AT},
          std::tuple{ITEM_LIST_DOWN, ITEM_LIST_DOWN_SET, ITEM_LIST_DOWN_PICTURE, h + ITEM_LIST_DOWN_AT}})
        if (CDDSprite* pArrow = NewSprite2(NewButtonImageSet(GAME_GetEditionPath(pPicture), nSet, 3, true), nID, at.x,
                                           at.y, ITEM_LIST_BUTTON_DEPTH))
            pArrow->SetVisible(false);
    // Both texts start empty and hidden; ShowItemOnCard fills and shows them.
    for (const auto& [nID, at, nFont] : {std::tuple{ITEM_LIST_CARD_NAME_TEXT, c + ITEM_LIST_CARD_NAME_AT, 0},
                                         std::tuple{ITEM_LIST_CARD_TEXT, c + ITEM_LIST_CARD_TEXT_AT, 0}})
        if (CTextBlock* pText = NewTextBlockFromText(nID, nFont, u"", at))
        {
            pText->m_nWidth = ITEM_LIST_CARD_TEXT_WIDTH;
            pText->m_nHeight = nID == ITEM_LIST_CARD_TEXT ? ITEM_LIST_CARD_TEXT_HEIGHT : 0;
            pText->m_nDepth = ITEM_LIST_TEXT_DEPTH;
            pText->SetVisible(false);
        }
}

// Makes the row of one item, unless it already has one. An existing row is left untouched, so the
// faint look and the holder's face that GiveItemToPerson put on it survive another visit to the
// tab.
void CDDDlgPalace::NewItemListRow(CSpecialItem& item)
{
    // A type outside the range is refused because its id would fall outside the block that
    // ItemListIsRow recognises.
    if (item.m_nType < 0 || item.m_nType >= ITEM_TYPE_RANGE || GetSprite(ITEM_LIST_ROW_BASE + item.m_nType))
        return;
    CDDImageSet* pSet = GetImageSet(ITEM_LIST_ROW_SET);
    if (!pSet)
        pSet = NewImageSet(GAME_GetEditionPath(ITEM_LIST_ROWS_PICTURE), ITEM_LIST_ROW_SET, 1, 2, true);
    // The position is a placeholder: LayOutItemListRows places the row under the header and
    // decides whether it is in view.
    CDDSprite* pRow = NewSprite2(pSet, ITEM_LIST_ROW_BASE + item.m_nType, 0, 0, ITEM_LIST_BUTTON_DEPTH);
    if (!pRow)
        return;
    pRow->SetVisible(false);
    pRow->m_nUserData1 = item.m_nType;
    // The template supplies the label's format; its own words are replaced by the item's name.
    if (CTextBlock* pLabel = DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_PALACE_MESSENGER_TARGET_NAME"), 0,
                                               ITEM_LIST_ROW_LABEL_AT, pRow->m_nDepth + 1))
    {
        pLabel->SetText(PalaceWiden(item.m_strName.GetText()));
        pRow->SetLabel(pLabel);
    }
}

// Shows or puts away the whole panel. The details button and the card's texts are not shown here,
// because they depend on a chosen item, but they are hidden here when the tab is left.
void CDDDlgPalace::ShowItemListPanel(bool bShow)
{
    InitItemListPanel();
    for (const int32_t nID :
         {ITEM_LIST_HEADER, ITEM_CARD, ITEM_LIST_UP, ITEM_LIST_DOWN, ITEM_SORT_BY_NAME, ITEM_SORT_BY_OWNER})
        if (CDDSprite* pSprite = GetSprite(nID))
            pSprite->SetVisible(bShow);
    // This must come before the scrolling below: LayOutItemListRows passes over an item without a
    // row and does not count it, so a row made later would stay hidden at its placeholder
    // position.
    for (int32_t i = 0; i < m_lstItems.GetCount(); ++i)
        if (CSpecialItem* pItem = m_lstItems.GetAt(i))
        {
            if (bShow)
                NewItemListRow(*pItem);
            else if (CDDSprite* pRow = GetSprite(ITEM_LIST_ROW_BASE + pItem->m_nType))
                pRow->SetVisible(false);
        }
    if (bShow)
    {
        m_nItemScrollPos = 0;
        // Places the rows and shows the first fifteen. With 20 items the scroll position can run
        // from 0 to 5, and at 0 the rows 0 to 14 are in view.
        ScrollItemList();
        return;
    }
    // Put away, the card shows nothing: the next visit starts without a choice.
    ShowItemDetails(m_lstItems.FindByType(m_nShownSpecialItemType), false);
    ShowPersonOnItemCard(m_PersonList.FindByID(m_nPendingPersonID), false);
    // Cleared after the details are taken off, since the old type is the key by which they are
    // found.
    m_nShownSpecialItemType = -1;
    for (const int32_t nID : {ITEM_LIST_CARD_NAME_TEXT, ITEM_LIST_CARD_TEXT})
        if (CTextBlock* pText = GetTextBlock(nID))
            pText->SetVisible(false);
    if (m_pItemDetailsButton)
        m_pItemDetailsButton->SetVisible(false);
}

// Returns true when the press fell on a small icon of the card, an item row or the details button.
// A row is merely marked here; its item reaches the card on release, or earlier if the row is
// dragged.
bool CDDDlgPalace::PressItemList(const CPoint2i& point)
{
    if (!HasItemList())
        return false;
    if (CDDSprite* pShown = GetSprite(ITEM_LIST_CARD_ICON_BASE + m_nShownSpecialItemType);
        pShown && pShown->m_nColumn == ITEM_LIST_CHOSEN)
        pShown->SetCellColumn(ITEM_LIST_NORMAL);
    // All rows go back to plain before one is marked. DragItemListRow takes the first row in the
    // chosen column as the pressed one, so a mark left from before could make it carry the wrong
    // item.
    for (int32_t i = 0; i < m_lstItems.GetCount(); ++i)
        if (CSpecialItem* pItem = m_lstItems.GetAt(i))
            if (CDDSprite* pRow = GetSprite(ITEM_LIST_ROW_BASE + pItem->m_nType))
                pRow->SetCellColumn(ITEM_LIST_NORMAL);
    CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    const int32_t nID = pHit ? pHit->m_nID : -1;
    // One of the holder's items on the card takes the card's picture.
    if (nID >= ITEM_LIST_CARD_ICON_BASE && nID < ITEM_LIST_CARD_ICON_BASE + ITEM_TYPE_RANGE)
    {
        pHit->SetCellColumn(ITEM_LIST_CHOSEN);
        ShowItemDetails(m_lstItems.FindByType(m_nShownSpecialItemType), false);
        // The type is the icon's id less the base: 8912790 - 8912783 gives type 7. The old details
        // are hidden before this line and the new ones shown after it, as both calls look the item
        // up by this field.
        m_nShownSpecialItemType = nID - ITEM_LIST_CARD_ICON_BASE;
        if (CDDSprite* pRow = GetSprite(ITEM_LIST_ROW_BASE + m_nShownSpecialItemType))
            pRow->SetCellColumn(ITEM_LIST_ROW_CHOSEN);
        ShowItemDetails(m_lstItems.FindByType(m_nShownSpecialItemType), true);
        return true;
    }
    if (ItemListIsRow(nID))
    {
        pHit->SetCellColumn(ITEM_LIST_ROW_CHOSEN);
        // A row may be carried onto a person.
        m_ptDragStart = point;
        return true;
    }
    // The button is tested by its own area and not by the sprite hit. It must be visible too, as
    // it is hidden while the description fits on the card.
    if (m_pItemDetailsButton && m_pItemDetailsButton->IsVisible() &&
        m_pItemDetailsButton->ContainsPoint(point, true, false, false))
    {
        m_pItemDetailsButton->SetCellColumn(ITEM_LIST_CHOSEN);
        return true;
    }
    return false;
}

// Completes what PressItemList began. It returns true when the details button or an item row took
// the release, and false otherwise, even when a person was put on the card.
bool CDDDlgPalace::ReleaseItemList(const CPoint2i& point)
{
    if (!HasItemList())
        return false;
    // The button loses its pressed look wherever the pointer is let go, but the description opens
    // only if that is still over the button. Otherwise the release goes on to the row tests.
    if (m_pItemDetailsButton && m_pItemDetailsButton->m_nColumn != ITEM_LIST_NORMAL)
    {
        m_pItemDetailsButton->SetCellColumn(ITEM_LIST_NORMAL);
        if (m_pItemDetailsButton->IsVisible() && m_pItemDetailsButton->ContainsPoint(point, true, false, false))
        {
            ShowItemDescription();
            return true;
        }
    }
    const CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    const int32_t nID = pHit ? pHit->m_nID : -1;
    if (ItemListIsRow(nID))
    {
        if (CSpecialItem* pItem = m_lstItems.FindByType(nID - ITEM_LIST_ROW_BASE))
            ShowItemOnCard(*pItem);
        // The row is looked up again by its id because the hit sprite is const here and its column
        // could not be set.
        if (CDDSprite* pRow = GetSprite(nID))
            pRow->SetCellColumn(ITEM_LIST_ROW_CHOSEN);
        return true;
    }
    // A person row of the first three pages puts that person on the card.
    for (const int32_t nBase : ITEM_LIST_PERSON_ROW_BASES)
        if (nID >= nBase && nID < nBase + PERSON_RANGE)
        {
            // The id less the page's base is the person: 54055 on the second page gives 54055 -
            // 54048 = 7. The bases lie 50001 apart, so the ranges stay distinct as long as
            // PERSON_RANGE is no larger than that.
            CPerson* pPerson = m_PersonList.FindByID(nID - nBase);
            if (!pPerson || pHit->IsTranslucent())
                return false;
            // The press has already made him the pending person: whoever the card showed before
            // is not known by it, so every face and item is taken off the card.
            for (CPerson* pShown : m_PersonList)
                ShowPersonOnItemCard(pShown, false);
            // The old selection is cleared before the new person is recorded, so that clearing
            // cannot undo the new choice.
            ClearSelection();
            m_nPendingPersonID = pPerson->GetID();
            m_lstSelectedPersonIDs.assign(1, pPerson->GetID());
            ShowCardPortrait(pPerson, true);
            ShowCardItems(pPerson, true);
            if (CDDSprite* pRow = GetSprite(nID))
                pRow->SetCellColumn(ITEM_LIST_CHOSEN);
            // The release goes on: the list is drawn again with him chosen.
            return false;
        }
    return false;
}

// Puts an item, its holder and its text on the card in place of what was there. The old item and
// person are found through their stored ids, so they are taken off before those fields are
// overwritten.
void CDDDlgPalace::ShowItemOnCard(CSpecialItem& item)
{
    if (item.m_nType != m_nShownSpecialItemType)
        ShowItemDetails(m_lstItems.FindByType(m_nShownSpecialItemType), false);
    ShowPersonOnItemCard(m_PersonList.FindByID(m_nPendingPersonID), false);
    // An item without an owner leaves this at -1, so no person is pending afterwards.
    m_nPendingPersonID = -1;
    if (CPerson* pHolder = item.GetOwner())
    {
        ShowPersonOnItemCard(pHolder, true);
        m_nPendingPersonID = pHolder->GetID();
    }
    ShowItemDetails(&item, true);
    m_nShownSpecialItemType = item.m_nType;
    const CTextBlock* pDescription = DLG_GetTextTemplate(item.m_strDescriptionKey.GetText());
    if (CTextBlock* pName = GetTextBlock(ITEM_LIST_CARD_NAME_TEXT))
    {
        pName->SetText(PalaceWiden(item.m_strName.GetText()));
        pName->SetVisible(true);
    }
    // A description longer than the card's box waits behind the details button.
    const bool bFits = TextFitsItemInfoBox(pDescription);
    if (CTextBlock* pText = GetTextBlock(ITEM_LIST_CARD_TEXT))
    {
        // A missing or too long description empties the box, so that the text of the item shown
        // before does not stay on the card.
        pText->SetText(pDescription && bFits ? pDescription->GetTextString() : std::u16string());
        pText->SetVisible(true);
    }
    if (m_pItemDetailsButton)
        m_pItemDetailsButton->SetVisible(!bFits);
}

// Opens the shown item's description as a sub-dialog; without a shown item nothing opens.
void CDDDlgPalace::ShowItemDescription()
{
    CSpecialItem* pItem = m_lstItems.FindByType(m_nShownSpecialItemType);
    if (!pItem)
        return;
    auto* pDialog = CDDDlgClickableImage::ConstructLayout5(
        ITEM_LIST_DESCRIPTION_AT, pItem->m_strDescriptionKey.GetText(),
        GAME_GetEditionPath(ITEM_LIST_DESCRIPTION_PICTURE), ITEM_LIST_DESCRIPTION_TEXT_AT, false);
    if (!pDialog)
        return;
    // The text is laid out anew to the picture's width.
    const CTextBlock* pTemplate = DLG_GetTextTemplate(pItem->m_strDescriptionKey.GetText());
    if (CTextBlock* pText = pDialog->GetTextBlock(0); pText && pTemplate)
        if (const CGameFont* pFont = UI_GetFont(pText->m_nFontID))
        {
            pText->m_nWidth = ITEM_LIST_DESCRIPTION_WIDTH;
            // The wrapping starts from the template's text and not from the block's own, which the
            // dialog may already have broken into lines for another width. It needs the block's
            // font to measure the words.
            pText->SetText(TEXT_Wrap(*pFont, pTemplate->GetTextString(), ITEM_LIST_DESCRIPTION_WIDTH));
        }
    SetSubDialog(pDialog);
}
