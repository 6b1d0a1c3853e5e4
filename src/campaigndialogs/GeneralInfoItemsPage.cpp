/*
 * Builds the grid and slot sprites of the items page and turns a mouse drag into an equip, swap or
 * unequip. Build collects the items and creates the sprites, UpdateSlots derives the slots'
 * contents from the items' owners, and StartDrag, MoveDrag and EndDrag carry one drag through a
 * temporary sprite. Sprite ids carry the data: a grid icon's id is the first item id plus the
 * item's type, and a slot's id gives its index in m_anSlotItemType. A drop changes the items
 * alone, so UpdateSlots has to run after EndDrag returns true for the page to show the result.
 */
#include "campaigndialogs/GeneralInfoItemsPage.h"

#include "campaign/CampaignData.h"
#include "campaigndialogs/GeneralInfoPages.h"
#include "campaigndialogs/GeneralInfoScroll.h"
#include "campaigndialogs/PicturePaths.h"
#include "campaigndialogs/YarvGeneralInfoLayout.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"
#include "platform/File.h"
#include "platform/PathResolver.h"
#include "shell/EditionPaths.h"
#include "ui/DDDialog.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
const CPoint2i FIRST_ICON_IN_ROW(10, 6);
const CPoint2i SLOTS_AT(250, 300);
const CPoint2i SLOT_INSET(3, 3);
const CPoint2i ITEMS_MESSAGE_AT(212, 290);
const CPoint2i ITEMS_MESSAGE_TEXT_AT(30, 30);
constexpr int32_t ICON_GAP = 10;
constexpr int32_t ROW_DEPTH = 4;
constexpr int32_t SLOT_BACKGROUND_DEPTH = 6;
constexpr int32_t SLOT_DEPTH = 7;
constexpr int32_t DRAG_DEPTH = 21;
// Set by MarkOwned together with the translucent flag; the flag, not this value, is what StartDrag
// tests.
constexpr float OWNED_ALPHA = 0.25f;
// The slot backgrounds' pictures (weapon, horse, book) for the five slots.
constexpr int32_t SLOT_BACKGROUND_SET[CGeneralInfoItems::SLOT_COUNT] = {0, 0, 1, 2, 2};
constexpr const char* SLOT_BACKGROUNDS[] = {"general_info_popup_specialItem_slot_weapon.bmp",
                                            "general_info_popup_specialItem_slot_horse.bmp",
                                            "general_info_popup_specialItem_slot_book.bmp"};

// The item's small icon: its own picture's "Mini" size, or the stand-in item's.
std::string MiniIconPath(CSpecialItem& item)
{
    std::string path = item.GetIconFileName();
    const size_t nDot = path.rfind('.');
    if (!path.empty() && nDot != std::string::npos)
    {
        path.insert(nDot, "Mini");
        if (PLAT_FileExists(PLAT_ResolvePath(path.c_str()).c_str()))
            return path;
    }
    return EditionFormatted("%simages\\cmn\\specialitems\\cmn_specialitems_Dummy001Mini.bmp");
}

// Translucency doubles as the "already owned" mark on grid icons, so this test is what keeps an
// owned item from being dragged out of the grid. Its picture in an equip slot is a separate sprite
// that MarkOwned leaves alone.
bool IsOpaqueSprite(const CDDSprite* pSprite)
{
    return pSprite && pSprite->IsVisible() && !pSprite->IsTranslucent();
}
} // namespace

bool CGeneralInfoItemsPage::IsSlot(int32_t nID) const
{
    return nID >= m_Layout.nFirstSlot && nID < m_Layout.nFirstSlot + CGeneralInfoItems::SLOT_COUNT;
}

bool CGeneralInfoItemsPage::IsGridItem(int32_t nID) const
{
    // The upper bound is inclusive, unlike that of the slots: types 0 to 500 take 501 ids, which
    // the layout's other sprite ids must stay clear of.
    return nID >= m_Layout.nFirstItem && nID <= m_Layout.nFirstItem + MAX_ITEM_TYPE;
}

// Refills m_Items with the campaign's own pointers. The page does not own them, so they are good
// only while the campaign's items live. Of several items of one type the first in the list is
// kept, since sprite and picture set ids are derived from the type and would collide.
void CGeneralInfoItemsPage::Collect(const CCampaignData* pCampaign, const CPerson* pPerson)
{
    m_Items.clear();
    if (!pCampaign || !pPerson)
        return;
    const CSpecialItemList& items = pCampaign->m_SpecialItemList;
    for (int32_t i = 0; i < items.GetCount(); ++i)
    {
        CSpecialItem* pItem = items.GetAt(i);
        // Every item of the nation, worn or not; a type the grid cannot number is left out.
        if (pItem && pItem->m_nNationID == pPerson->GetNationID() && pItem->m_nType >= 0 &&
            pItem->m_nType <= MAX_ITEM_TYPE && !FindItem(pItem->m_nType))
            m_Items.push_back(pItem);
    }
}

// A type of -1 finds nothing, because Collect admits no negative type; callers rely on this for
// empty slots and for no drag.
CSpecialItem* CGeneralInfoItemsPage::FindItem(int32_t nType) const
{
    for (CSpecialItem* pItem : m_Items)
        if (pItem->m_nType == nType)
            return pItem;
    return nullptr;
}

int32_t CGeneralInfoItemsPage::GetRowHeight() const
{
    const CDDSprite* pRow = m_Dialog.GetSprite(m_Layout.nFirstRow);
    return pRow ? pRow->m_nHeight : 0;
}

void CGeneralInfoItemsPage::Build(const CCampaignData* pCampaign, const CPerson* pPerson)
{
    Collect(pCampaign, pPerson);
    const std::string cmn = "images\\cmn\\";
    CDDImageSet* pRowSet = m_Dialog.NewImageSet(
        GAME_GetEditionPath((cmn + "general_info_popup_specialItemsframe.bmp").c_str()), m_Layout.nSetRow, 1, 1, true);
    for (int32_t i = 0; i < 3; ++i)
        m_Dialog.NewImageSet(GAME_GetEditionPath((cmn + SLOT_BACKGROUNDS[i]).c_str()),
                             m_Layout.nSetFirstSlotBackground + i, 1, 1, false);
    m_Dialog.NewImageSet(
        EditionFormatted("%simages\\cmn\\specialitems\\cmn_specialitems_dummy_invisibleMini.bmp").c_str(),
        m_Layout.nSetEmptySlot, 1, 3, true);
    // Rows come before icons because each icon is created as a slave of its row's sprite. Seven
    // items need (7 + 4) / 5 = 2 rows, and the item at index 6 goes into row 6 / 5 = 1, the second
    // one. Rows start hidden until PlaceRows shows them.
    const int32_t nRowHeight = pRowSet ? pRowSet->GetCellHeight() : 0;
    for (int32_t r = 0; r < GetRowCount(); ++r)
        if (CDDSprite* pRow =
                m_Dialog.NewSprite2(pRowSet, m_Layout.nFirstRow + r, LIST_AT.x, LIST_AT.y + r * nRowHeight, ROW_DEPTH))
            pRow->SetVisible(false);
    int32_t x = FIRST_ICON_IN_ROW.x;
    for (size_t k = 0; k < m_Items.size(); ++k)
    {
        CSpecialItem& item = *m_Items[k];
        if (k % CGeneralInfoItems::ITEMS_PER_ROW == 0)
            x = FIRST_ICON_IN_ROW.x;
        CDDSprite* pRow =
            m_Dialog.GetSprite(m_Layout.nFirstRow + static_cast<int32_t>(k) / CGeneralInfoItems::ITEMS_PER_ROW);
        CDDImageSet* pSet =
            m_Dialog.NewImageSet(MiniIconPath(item).c_str(), m_Layout.nSetFirstItem + item.m_nType, 1, 3, true);
        if (CDDSprite* pIcon =
                m_Dialog.NewSlaveSprite2(pRow, pSet, m_Layout.nFirstItem + item.m_nType, x, FIRST_ICON_IN_ROW.y, 1))
        {
            // x moves on by the icon's real width, so icons of different widths keep an even gap;
            // an icon that could not be created leaves no hole.
            x += pIcon->m_nWidth + ICON_GAP;
            MarkOwned(item);
        }
    }
    const CPoint2i origin = m_Dialog.GetTopLeft();
    // The window is kept with the dialog's origin added, the same coordinates that PlaceRows
    // compares row rectangles in and Drop tests the mouse point in. Its height is a whole number
    // of rows.
    m_rcListWindow = CRect2i(
        origin.x + LIST_AT.x, origin.y + LIST_AT.y, origin.x + LIST_AT.x + (pRowSet ? pRowSet->GetCellWidth() : 0),
        origin.y + LIST_AT.y + CGeneralInfoScroll::GetVisibleRowsOfPage(CGeneralInfoPages::PAGE_ITEMS) * nRowHeight);
    x = SLOTS_AT.x;
    for (int32_t i = 0; i < CGeneralInfoItems::SLOT_COUNT; ++i)
    {
        CDDSprite* pBackground =
            m_Dialog.NewSprite2(m_Dialog.GetImageSet(m_Layout.nSetFirstSlotBackground + SLOT_BACKGROUND_SET[i]),
                                m_Layout.nFirstSlotBackground + i, x, SLOTS_AT.y, SLOT_BACKGROUND_DEPTH);
        if (!pBackground)
            continue;
        pBackground->SetVisible(false);
        if (CDDSprite* pSlot =
                m_Dialog.NewSprite2(m_Dialog.GetImageSet(m_Layout.nSetEmptySlot), m_Layout.nFirstSlot + i,
                                    x + SLOT_INSET.x, SLOTS_AT.y + SLOT_INSET.y, SLOT_DEPTH))
            pSlot->SetVisible(false);
        const CRect2i rect = pBackground->GetRect();
        // m_rcSlots grows to enclose all the backgrounds, gaps between them included, so a drop
        // between two slots still counts as a drop on the slots.
        if (i == 0)
            m_rcSlots = rect;
        else
            m_rcSlots.SetUnion(CRect2i(m_rcSlots), rect);
        x += pBackground->m_nWidth + m_Layout.nSlotGap;
    }
}

void CGeneralInfoItemsPage::MarkOwned(const CSpecialItem& item)
{
    if (CDDSprite* pIcon = m_Dialog.GetSprite(m_Layout.nFirstItem + item.m_nType))
    {
        pIcon->SetTranslucent(item.HasOwner(), false);
        pIcon->SetAlpha(item.HasOwner() ? OWNED_ALPHA : 1.0f);
    }
}

int32_t CGeneralInfoItemsPage::GetSlotItemType(int32_t nSlot) const
{
    return IsSlot(nSlot) ? m_anSlotItemType[nSlot - m_Layout.nFirstSlot] : -1;
}

void CGeneralInfoItemsPage::SetSlotItem(int32_t nSlot, const CSpecialItem* pItem, bool bShown)
{
    CDDSprite* pSlot = m_Dialog.GetSprite(nSlot);
    // The range check also absorbs the answers of GetFreeItemSlot that name no slot: 572, one past
    // the last, becomes nFirstSlot + 5 and is ignored here, as is whatever -1 turns into.
    if (!IsSlot(nSlot) || !pSlot)
        return;
    m_anSlotItemType[nSlot - m_Layout.nFirstSlot] = pItem ? pItem->m_nType : -1;
    CDDImageSet* pSet = m_Dialog.GetImageSet(pItem ? m_Layout.nSetFirstItem + pItem->m_nType : m_Layout.nSetEmptySlot);
    // The old picture stays when the set is missing, so the sprite is not left with a null one.
    if (pSet)
        pSlot->m_pImageSet = pSet;
    pSlot->SetVisible(pItem != nullptr && bShown);
}

// Rebuilds the slots from scratch out of the items' owner ids. Worn items fill their slots in the
// order of m_Items, not where the player dropped them.
void CGeneralInfoItemsPage::UpdateSlots(const CPerson& person, bool bShown)
{
    for (int32_t i = 0; i < CGeneralInfoItems::SLOT_COUNT; ++i)
        SetSlotItem(m_Layout.nFirstSlot + i, nullptr, bShown);
    for (CSpecialItem* pItem : m_Items)
    {
        MarkOwned(*pItem);
        if (pItem->m_nOwnerID != person.GetID())
            continue;
        // Recomputed for each item, since the previous pass may have filled a slot: the first
        // weapon takes slot 0, and the second then finds it taken and goes to slot 1.
        bool bEmpty[CGeneralInfoItems::SLOT_COUNT] = {};
        for (int32_t i = 0; i < CGeneralInfoItems::SLOT_COUNT; ++i)
            bEmpty[i] = m_anSlotItemType[i] < 0;
        // The rules number the slots from their own first slot.
        const int32_t nSlot = CGeneralInfoItems::GetFreeItemSlot(person, *pItem, bEmpty);
        SetSlotItem(nSlot - CGeneralInfoItems::FIRST_SLOT + m_Layout.nFirstSlot, pItem, bShown);
    }
}

void CGeneralInfoItemsPage::PlaceRows(int32_t nGlide, const CGeneralInfoScroll& scroll, bool bShown)
{
    const CPoint2i origin = m_Dialog.GetTopLeft();
    // The rows have consecutive ids, and the first id without a sprite ends the loop.
    for (int32_t r = 0;; ++r)
    {
        CDDSprite* pRow = m_Dialog.GetSprite(m_Layout.nFirstRow + r);
        if (!pRow)
            break;
        pRow->SetPosition(origin.x + LIST_AT.x, origin.y + LIST_AT.y + scroll.GetRowOffset(r) + nGlide, false);
        const CRect2i rect = pRow->GetRect();
        // A row cut by the window's edge is hidden whole: with the window's top at 100, a row
        // gliding to 90 disappears until it is back at 100 or below.
        pRow->SetVisible(bShown && rect.top >= m_rcListWindow.top && rect.bottom <= m_rcListWindow.bottom);
    }
}

void CGeneralInfoItemsPage::Show(bool bShow, CGeneralInfoScroll& scroll)
{
    for (int32_t i = 0; i < CGeneralInfoItems::SLOT_COUNT; ++i)
    {
        if (CDDSprite* pBackground = m_Dialog.GetSprite(m_Layout.nFirstSlotBackground + i))
            pBackground->SetVisible(bShow);
        if (CDDSprite* pSlot = m_Dialog.GetSprite(m_Layout.nFirstSlot + i))
            pSlot->SetVisible(bShow && m_anSlotItemType[i] >= 0);
    }
    // The row offsets are laid out anew before PlaceRows reads them; the first row shown is kept,
    // so the page returns at its old scroll position.
    scroll.LayoutRows(scroll.GetFirstRow());
    PlaceRows(0, scroll, bShow);
}

bool CGeneralInfoItemsPage::StartDrag(const CPoint2i& point, bool bShown)
{
    // The Yarv pop-up lets the player change the items in its own edition only; the others there
    // only show them.
    if (!bShown || (!m_Layout.bDragsInEveryEdition && (g_dwEditionFlags & EDITION_FLAG_YARV) == 0))
        return false;
    const CDDSprite* pSprite = m_Dialog.GetSpriteAtPoint(point, true, false, false);
    if (!IsOpaqueSprite(pSprite) || !(IsGridItem(pSprite->m_nID) || IsSlot(pSprite->m_nID)))
        return false;
    // An empty slot yields -1 here, which ends the attempt before any drag state changes.
    const int32_t nType =
        IsSlot(pSprite->m_nID) ? GetSlotItemType(pSprite->m_nID) : pSprite->m_nID - m_Layout.nFirstItem;
    if (nType < 0)
        return false;
    // A drag sprite left from before would share the new one's id, so it goes first. Remove hands
    // the sprite over to be deleted, and m_pLastHovered is cleared because it might still point to
    // it.
    delete m_Dialog.m_Sprites.Remove(m_Layout.nDrag);
    m_Dialog.m_pLastHovered = nullptr;
    const CPoint2i origin = m_Dialog.GetTopLeft();
    // NewSprite2 takes a position relative to the dialog, hence the subtraction; SetPosition in
    // MoveDrag gets the point as it is.
    CDDSprite* pDrag =
        m_Dialog.NewSprite2(pSprite->m_pImageSet, m_Layout.nDrag, point.x - origin.x, point.y - origin.y, DRAG_DEPTH);
    if (!pDrag)
        return false;
    // Hidden until the first MoveDrag, so a press without movement shows nothing. Leaving it out
    // of hit tests lets the sprites beneath the cursor still be found.
    pDrag->SetVisible(false);
    pDrag->m_bNoHitTest = true;
    m_nDragSource = pSprite->m_nID;
    m_nDragType = nType;
    return true;
}

void CGeneralInfoItemsPage::MoveDrag(const CPoint2i& point)
{
    if (CDDSprite* pDrag = m_Dialog.GetSprite(m_Layout.nDrag))
    {
        pDrag->SetPosition(point.x, point.y, true);
        pDrag->SetVisible(true);
    }
}

void CGeneralInfoItemsPage::ShowMessage(const char* pTag)
{
    m_Dialog.SetSubDialog(new CDDDlgClickableMessage(
        ITEMS_MESSAGE_AT, pTag, GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"), ITEMS_MESSAGE_TEXT_AT));
}

// Looks first for an occupied slot under the point and swaps with its item; an empty slot or a gap
// falls through to Equip. The exact empty slot does not matter, as UpdateSlots picks the place by
// category.
void CGeneralInfoItemsPage::DropOnSlots(const CPoint2i& point, CPerson& person, CSpecialItem& item)
{
    for (int32_t nSlot = m_Layout.nFirstSlot; nSlot < m_Layout.nFirstSlot + CGeneralInfoItems::SLOT_COUNT; ++nSlot)
    {
        const CDDSprite* pSlot = m_Dialog.GetSprite(nSlot);
        CSpecialItem* pWorn = FindItem(GetSlotItemType(nSlot));
        if (!pSlot || !pSlot->IsVisible() || !pWorn || !pSlot->GetRect().ContainsInclusive(point))
            continue;
        if (CGeneralInfoItems::Swap(person, item, *pWorn) == CGeneralInfoItems::OUTCOME_DIFFERENT_TYPE)
            ShowMessage(m_Layout.pDifferentTypeTag);
        // Leaves after any swap attempt, even a refused or failed one, so that it never turns into
        // an equip.
        return;
    }
    bool bEmpty[CGeneralInfoItems::SLOT_COUNT] = {};
    for (int32_t i = 0; i < CGeneralInfoItems::SLOT_COUNT; ++i)
        bEmpty[i] = m_anSlotItemType[i] < 0;
    if (CGeneralInfoItems::Equip(person, item, bEmpty) == CGeneralInfoItems::OUTCOME_MAX_EQUIPPED)
        ShowMessage(m_Layout.pMaxEquippedTag);
}

void CGeneralInfoItemsPage::Drop(const CPoint2i& point, CPerson& person)
{
    CSpecialItem* pItem = FindItem(m_nDragType);
    if (!pItem)
        return;
    // The source decides as much as the target: grid to slots equips or swaps, slot to list window
    // takes off. Slot to slot and grid to grid change nothing.
    if (m_rcSlots.ContainsInclusive(point) && IsGridItem(m_nDragSource))
        DropOnSlots(point, person, *pItem);
    else if (m_rcListWindow.ContainsInclusive(point) && IsSlot(m_nDragSource))
        CGeneralInfoItems::Unequip(*pItem);
}

bool CGeneralInfoItemsPage::EndDrag(const CPoint2i& point, CPerson* pPerson, bool bShown)
{
    // The drag sprite's existence is the sign that a drag is under way.
    if (!m_Dialog.GetSprite(m_Layout.nDrag))
        return false;
    // Drop reads m_nDragSource and m_nDragType, so it must run before they are reset below.
    // Without a person, or with the page hidden, the drag is still cleaned up but no item changes.
    if (pPerson && bShown)
        Drop(point, *pPerson);
    delete m_Dialog.m_Sprites.Remove(m_Layout.nDrag);
    m_Dialog.m_pLastHovered = nullptr;
    m_nDragSource = -1;
    m_nDragType = -1;
    return true;
}

bool CGeneralInfoItemsPage::Describe(int32_t nSpriteID, CTextBlock* pBox, DWORD dwOwnFontEditions) const
{
    const int32_t nType = IsSlot(nSpriteID)       ? GetSlotItemType(nSpriteID)
                          : IsGridItem(nSpriteID) ? nSpriteID - m_Layout.nFirstItem
                                                  : -1;
    const CSpecialItem* pItem = nType >= 0 ? FindItem(nType) : nullptr;
    // An item without a description, or a call without a box, still returns true when the item
    // exists; the box is then left untouched.
    if (!pItem || !pBox || pItem->m_strDescriptionKey.GetStdString().empty())
        return pItem != nullptr;
    if (const CTextBlock* pTemplate = DLG_GetTextTemplate(pItem->m_strDescriptionKey.GetText()))
    {
        pBox->SetText(pTemplate->GetTextString());
        // dwOwnFontEditions is a bit mask: if the running edition has one of its bits, the box
        // keeps its own font.
        if ((g_dwEditionFlags & dwOwnFontEditions) == 0)
            pBox->m_nFontID = pTemplate->m_nFontID;
    }
    return true;
}
