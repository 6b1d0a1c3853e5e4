// The special-items tab's mouse: a press on an item of the row or of a slot (with a general picked)
// picks the item up; the release drops it. Dropped on the equipment area a row item is given to the
// general (or exchanged with the item of its slot, when both are of one kind); a slot's item
// dropped on the row is taken back. The giving and taking are the items' own operations, the ones
// every other caller uses; the screen only shows what they decided.
#include "palace/DDDlgPalace.h"

#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DialogHelpers.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"
#include "shell/EditionPaths.h"

#include <cstdio>
#include <iterator>
#include <string>

namespace
{
// Carries one drag from press to release. The press finds the item under the cursor, puts its tiny
// picture on the drag icon, dims the source and records the source's id; the release lets
// DropSpecialItem decide and then hides the icon. The item itself is not stored: it is read back
// from the drag icon's image set, just as a slot's item is read from the slot's set.
// ShowGeneralEquipment lays the general's items out anew after each change, and
// m_pDraggedItemSprite is non-null exactly while a drag is under way.
constexpr int32_t ITEM_DROP_LOOK_NORMAL = 0;
// This column is also the memory of a press: the release handler looks for it to tell which arrow
// was pressed.
constexpr int32_t ITEM_DROP_LOOK_PRESSED = 2;
constexpr int32_t ITEM_DROP_DRAG_DEPTH = 21;
constexpr float ITEM_DROP_SOURCE_ALPHA = 0.25f;
constexpr int32_t ITEM_DROP_PORTRAIT_DEPTH = 2;
const CPoint2i ITEM_DROP_PORTRAIT_AT(623, 530);
const CPoint2i ITEM_DROP_PICTURE_AT(213, 171);
const CPoint2i ITEM_DROP_PICTURE_TEXT_AT(65, 27);
constexpr const char* ITEM_DROP_PICTURE = "images\\wrld\\dlg_bkgnd_default.bmp";
constexpr const char* ITEM_DROP_REFUSED = "LOCALTEXT_Bexa_GENERAL_INFO_POPUP_MAX_ITEM_TYPE_EQUIPPED";
constexpr const char* ITEM_DROP_NO_SWAP = "LOCALTEXT_Bexa_GENERAL_INFO_POPUP_UNABLE_TO_SWAP_DIFFERENT_ITEM_TYPES";
constexpr int32_t ITEM_DROP_PAGE_TAB_FIRST = 7706611;
constexpr int32_t ITEM_DROP_PAGE_TAB_LAST = 7706616;
// One below the first tab, so the tabs 7706611 to 7706616 give the pages 1 to 6.
constexpr int32_t ITEM_DROP_PAGE_TAB_BASE = 7706610;

// The slots an item of a category may take: the first slot's place among the five (-1: the place
// one below the first slot, so that the search covers the first four) and how many the panel shows.
struct SItemDropSlots
{
    int32_t nCategory;
    int32_t nFirstSlot;
    int32_t nMaximum;
};
// Category 17 starts at the first slot, 15 at the third and 14 at the fourth, which shares the
// five slots out as two, one and two.
constexpr SItemDropSlots ITEM_DROP_SLOTS[] = {{17, 0, 2}, {15, 2, 1}, {14, 3, 2}};
constexpr SItemDropSlots ITEM_DROP_OTHER_SLOTS = {0, -1, 5};

// A row icon's id is ITEM_ROW_ICON_BASE plus the item's type, so the press handler can subtract
// the base to find the item.
bool ItemDropIsRowIcon(int32_t nID)
{
    return nID >= CDDDlgPalace::ITEM_ROW_ICON_BASE &&
           nID < CDDDlgPalace::ITEM_ROW_ICON_BASE + CDDDlgPalace::ITEM_TYPE_RANGE;
}

bool ItemDropIsSlot(int32_t nID)
{
    return nID >= CDDDlgPalace::ITEM_SLOT_FIRST && nID <= CDDDlgPalace::ITEM_SLOT_FIRST + CDDDlgPalace::ITEM_SLOT_COUNT;
}

// Edges count as inside.
bool ItemDropInRect(const CPoint2i& point, const CRect2i& rect)
{
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

// The set id tells what a sprite stands for: ITEM_EMPTY_SLOT_SET for a free slot, otherwise a
// size's base plus the item type. Without a sprite or a set it is -1.
int32_t ItemDropSetID(const CDDSprite* pSprite)
{
    return pSprite && pSprite->GetImageSet() ? pSprite->GetImageSet()->GetID() : -1;
}

// The size is copied along with the set, because the sprite would otherwise keep the measures of
// its former picture. With either argument null nothing changes.
void ItemDropSetImage(CDDSprite* pSprite, CDDImageSet* pSet)
{
    if (!pSprite || !pSet)
        return;
    pSprite->m_pImageSet = pSet;
    pSprite->m_nWidth = pSet->GetCellWidth();
    pSprite->m_nHeight = pSet->GetCellHeight();
}

// Undoes the dimming that the press handler puts on the source of a drag.
void ItemDropMakeOpaque(CDDSprite* pSprite)
{
    if (!pSprite)
        return;
    pSprite->SetTranslucent(false, false);
    pSprite->SetAlpha(1.0f);
}

std::u16string ItemDropFormat(const char* pFormat, int32_t n)
{
    // The longest result, "+ " before an eleven-character number, takes 14 bytes with its closing
    // zero.
    char text[32] = {};
    std::snprintf(text, sizeof(text), pFormat, n);
    return PalaceWiden(text);
}
} // namespace

// Answers from what the slots draw at the moment, so ShowGeneralEquipment must have reset them for
// this person. The result -1 means no person, no item or too many of the category; a lack of empty
// slots is not reported that way.
int32_t CDDDlgPalace::FindFreeEquipmentSlot(CPerson* pPerson, CSpecialItem* pItem)
{
    if (!pPerson || !pItem)
        return -1;
    CSpecialItemList sameCategory;
    pPerson->GetSpecialItemsOfType(&sameCategory, pItem->m_nCategory);
    SItemDropSlots slots = ITEM_DROP_OTHER_SLOTS;
    for (const SItemDropSlots& entry : ITEM_DROP_SLOTS)
        if (entry.nCategory == pItem->m_nCategory)
            slots = entry;
    // The comparison is strict because an item being laid out is already among those counted: a
    // second item of category 17 counts 2 against a maximum of 2 and still gets its slot.
    if (sameCategory.GetCount() > slots.nMaximum)
        return -1;
    const int32_t nFirstID = ITEM_SLOT_FIRST + slots.nFirstSlot;
    for (int32_t nID = nFirstID; nID < nFirstID + ITEM_SLOT_COUNT; ++nID)
        if (ItemDropSetID(GetSprite(nID)) == ITEM_EMPTY_SLOT_SET)
            return nID;
    // Reached when no slot in the span is empty. For an item outside the table the span starts one
    // below the first slot, so this id is the fifth slot, the one place the loop did not look at.
    return nFirstID + ITEM_SLOT_COUNT;
}

void CDDDlgPalace::ShowGeneralEquipment(CPerson* pPerson)
{
    if (!pPerson)
        return;
    CSpecialItemList items;
    pPerson->GetSpecialItems(&items);
    CDDImageSet* pEmpty = GetImageSet(ITEM_EMPTY_SLOT_SET);
    // All slots go back to the empty picture before any item is placed, since
    // FindFreeEquipmentSlot knows a free slot by that set. Left as they were, the items of the
    // general shown before would block the places.
    for (int32_t k = 0; k < ITEM_SLOT_COUNT; ++k)
        if (CDDSprite* pSlot = GetSprite(ITEM_SLOT_FIRST + k))
        {
            pSlot->SetVisible(false);
            ItemDropSetImage(pSlot, pEmpty);
            ItemDropMakeOpaque(pSlot);
        }
    for (int32_t i = 0; i < items.GetCount(); ++i)
    {
        CSpecialItem* pItem = items.GetAt(i);
        // Each placed item changes its slot's set, so the next search passes over it. Slots that
        // receive nothing stay hidden.
        if (CDDSprite* pSlot = GetSprite(FindFreeEquipmentSlot(pPerson, pItem)))
        {
            ItemDropSetImage(pSlot, GetImageSet(GetItemMiniImageSet(pItem)));
            pSlot->SetVisible(true);
        }
    }
    ShowGeneralItemStats(pPerson);
}

void CDDDlgPalace::ShowGeneralItemStats(CPerson* pPerson)
{
    if (!pPerson)
        return;
    CDDImageSet* pPortraitSet = GetPortraitSet(*pPerson, MINI_PORTRAIT_SET_BASE, "Mini");
    CDDSprite* pPortrait = GetSprite(ITEM_GENERAL_PORTRAIT);
    // One portrait sprite serves all generals: it is made at the first need, and afterwards just
    // its picture is exchanged.
    if (!pPortrait && pPortraitSet)
        pPortrait = NewSprite2(pPortraitSet, ITEM_GENERAL_PORTRAIT, ITEM_DROP_PORTRAIT_AT.x, ITEM_DROP_PORTRAIT_AT.y,
                               ITEM_DROP_PORTRAIT_DEPTH);
    ItemDropSetImage(pPortrait, pPortraitSet);
    // Must come before the loop below, which hides the zero bonuses that this call turns on.
    ShowSpecialItemTexts(true);
    if (CTextBlock* pName = GetTextBlock(ITEM_FIRST_STAT_TEXT + 1))
        pName->SetText(pPerson->GetLocalizedName());
    CSpecialItemList items;
    pPerson->GetSpecialItems(&items);
    // The rows below the name, in their order: the value and the sum of the items' bonuses.
    struct SRowFigures
    {
        int32_t nValue;
        int32_t nBonus;
    };
    // The order is that of the table's rows after the name: combat, intelligence, political skill,
    // then the LINF, HINF, ARCH and CAV lines.
    SRowFigures figures[] = {{pPerson->GetCombatSkill(false), 0},   {pPerson->GetIntelligence(false), 0},
                             {pPerson->GetLeadership(false), 0},    {pPerson->GetDivisionTypeSkill(1), 0},
                             {pPerson->GetDivisionTypeSkill(0), 0}, {pPerson->GetDivisionTypeSkill(4), 0},
                             {pPerson->GetDivisionTypeSkill(2), 0}};
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if (const CSpecialItem* pItem = items.GetAt(i))
        {
            figures[0].nBonus += pItem->GetCombatSkillBonus();
            figures[1].nBonus += pItem->GetIntelligenceBonus();
            figures[2].nBonus += pItem->GetLeadershipBonus();
            // The number in the getter's name is not the division type: this bonus belongs to the
            // figure read with type 1, and the one of GetDivisionSkill3Bonus to the figure read
            // with type 4.
            figures[3].nBonus += pItem->GetDivisionSkill0Bonus();
            // No item of any kind adds to the heavy infantry or the cavalry.
            figures[5].nBonus += pItem->GetDivisionSkill3Bonus();
        }
    constexpr int32_t STAT_TEXTS_PER_ROW = 3;
    for (int32_t r = 0; r < static_cast<int32_t>(std::size(figures)); ++r)
    {
        // The name row takes two ids and each later row three. For r = 2 the label is 8 past the
        // name's label, 3832857 in the panel's table, so its value is 3832858 and its bonus
        // 3832859.
        const int32_t nLabelID = ITEM_FIRST_STAT_TEXT + 2 + r * STAT_TEXTS_PER_ROW;
        if (CTextBlock* pValue = GetTextBlock(nLabelID + 1))
            pValue->SetText(ItemDropFormat("%d", figures[r].nValue));
        if (CTextBlock* pBonus = GetTextBlock(nLabelID + 2))
        {
            pBonus->SetText(ItemDropFormat("+ %d", figures[r].nBonus));
            pBonus->SetVisible(figures[r].nBonus != 0);
        }
    }
}

// A null item clears the text. An item without a description key, or whose key has no template,
// leaves the present text standing.
void CDDDlgPalace::SetItemDescriptionText(CSpecialItem* pItem)
{
    CTextBlock* pDescription = GetTextBlock(ITEM_DESCRIPTION_TEXT);
    if (!pDescription)
        return;
    if (!pItem)
    {
        pDescription->SetText(u"");
        return;
    }
    const char* pKey = pItem->m_strDescriptionKey.GetText();
    const CTextBlock* pBlock = pKey && *pKey ? DLG_GetTextTemplate(pKey) : nullptr;
    if (!pBlock)
        return;
    pDescription->SetText(pBlock->GetTextString());
    // The font comes with the template, as the block was created empty with font 0.
    pDescription->m_nFontID = pBlock->m_nFontID;
}

void CDDDlgPalace::OnSpecialItemsLButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool bEntered)
{
    // Kept from before the list sees the click, because HandleListAndMapClick may change the pick.
    const int32_t nPickedBefore = m_nPendingPersonID;
    bool bHandled = false;
    HandleListAndMapClick(hWnd, nMessage, wParam, lParam, bHandled, bEntered);
    if (bHandled)
        return;
    const CPoint2i point = DLG_PointOf(lParam);
    // The editions that list the items have no equipment panel: the list takes the press.
    const bool bList = HasItemList();
    if (bList && PressItemList(point))
        return;
    // A general picked in the list shows what he carries.
    if (!bList && m_nPendingPersonID != nPickedBefore && m_nPendingPersonID != -1)
        ShowGeneralEquipment(m_PersonList.FindByID(m_nPendingPersonID));
    CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    if (!pHit)
        return;
    const int32_t nHitID = pHit->m_nID;
    // Without a picked general, or away from the items, a press just clears the description and no
    // drag begins.
    if (!bList && (m_nPendingPersonID == -1 || (!ItemDropIsRowIcon(nHitID) && !ItemDropIsSlot(nHitID))))
        SetItemDescriptionText(nullptr);
    else if (CSpecialItem* pItem =
                 bList ? nullptr
                       : m_lstItems.FindByType(ItemDropIsRowIcon(nHitID) ? nHitID - ITEM_ROW_ICON_BASE
                                                                         : ItemDropSetID(pHit) - ITEM_MINI_SET_BASE);
             pItem && ItemDropSetID(pHit) != ITEM_EMPTY_SLOT_SET)
    {
        CDDSprite* pDrag = GetSprite(ITEM_DRAG_ICON);
        // The drag icon needs the tiny set even when the item comes from a slot with a mini
        // picture, since the drop subtracts the tiny base to identify the item.
        CDDImageSet* pSet = ItemDropIsRowIcon(nHitID) ? pHit->GetImageSet() : GetImageSet(GetItemTinyImageSet(pItem));
        if (!pDrag && pSet)
            pDrag = NewSprite2(pSet, ITEM_DRAG_ICON, 0, 0, ITEM_DROP_DRAG_DEPTH);
        if (pDrag)
        {
            ItemDropSetImage(pDrag, pSet);
            // The icon lies under the cursor, so it is kept out of the hit tests that look for
            // what is beneath it.
            pDrag->m_bNoHitTest = true;
            pDrag->SetPosition(point.x, point.y, false);
            // The id says later whether the item came from the row or from a slot, and so whether
            // the drop is a gift or a return.
            m_nDraggedItemSourceID = nHitID;
            m_pDraggedItemSprite = pDrag;
            SetItemDescriptionText(pItem);
            pHit->SetTranslucent(true, false);
            pHit->SetAlpha(ITEM_DROP_SOURCE_ALPHA);
        }
    }
    if (nHitID >= ITEM_DROP_PAGE_TAB_FIRST && nHitID <= ITEM_DROP_PAGE_TAB_LAST)
    {
        m_nSpreadSheetPage = nHitID - ITEM_DROP_PAGE_TAB_BASE;
        ShowPersonnelPanel(true);
    }
    if (nHitID == LIST_UP_ARROW || nHitID == LIST_DOWN_ARROW || nHitID == ITEM_ROW_LEFT_ARROW ||
        nHitID == ITEM_ROW_RIGHT_ARROW || (nHitID >= ITEM_LIST_UP && nHitID <= ITEM_SORT_BY_OWNER))
        pHit->SetCellColumn(ITEM_DROP_LOOK_PRESSED);
}

void CDDDlgPalace::OnSpecialItemsLButtonUp(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM /*wParam*/, LPARAM lParam)
{
    const CPoint2i point = DLG_PointOf(lParam);
    if (!m_pDraggedItemSprite && ReleaseItemList(point))
        return;
    OnItemSortButtonUp(point);
    for (int32_t nID = ITEM_LIST_UP; nID <= ITEM_SORT_BY_OWNER; ++nID)
        if (CDDSprite* pButton = GetSprite(nID))
            pButton->SetCellColumn(ITEM_DROP_LOOK_NORMAL);
    // The drop runs while the drag icon still holds its picture; the icon is put away at the end
    // of this method.
    if (m_pDraggedItemSprite)
        DropSpecialItem(point);
    if (m_nPendingPersonID != -1)
        ShowTabPanels(true, true);
    const CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    const int32_t nHitID = pHit ? pHit->m_nID : -1;
    for (int32_t nArrow : {ITEM_ROW_LEFT_ARROW, ITEM_ROW_RIGHT_ARROW})
        if (CDDSprite* pArrow = GetSprite(nArrow))
        {
            // A row arrow scrolls when the release falls on the same arrow that was pressed and
            // the icons are not already moving. It returns to its normal look in either case.
            if (nHitID == nArrow && pArrow->m_nColumn == ITEM_DROP_LOOK_PRESSED && !m_bItemIconsScrolling)
            {
                ClipSpriteListToRect(m_lstItemIcons, ITEM_ROW_RECT);
                ScrollItemRow(nArrow == ITEM_ROW_RIGHT_ARROW ? 1 : -1);
            }
            pArrow->SetCellColumn(ITEM_DROP_LOOK_NORMAL);
        }
    // These buttons have had their look reset above, so the place of the release alone decides.
    if (nHitID == ITEM_LIST_UP || nHitID == ITEM_LIST_DOWN)
    {
        m_nItemScrollPos += nHitID == ITEM_LIST_UP ? -1 : 1;
        ScrollItemList();
    }
    // Unlike the row arrows, the person list's arrows act on their pressed look wherever the mouse
    // is released.
    if (CDDSprite* pDown = GetSprite(LIST_DOWN_ARROW); pDown && pDown->m_nColumn == ITEM_DROP_LOOK_PRESSED)
    {
        pDown->SetCellColumn(ITEM_DROP_LOOK_NORMAL);
        ScrollListDown(LIST_PAGE_ROWS);
    }
    if (CDDSprite* pUp = GetSprite(LIST_UP_ARROW); pUp && pUp->m_nColumn == ITEM_DROP_LOOK_PRESSED)
    {
        pUp->SetCellColumn(ITEM_DROP_LOOK_NORMAL);
        ScrollListUp(LIST_PAGE_ROWS);
    }
    HandleSpreadSheetHeadingClick(point);
    if (m_pDraggedItemSprite)
    {
        if (m_nDraggedSpriteDepth != -1)
            m_pDraggedItemSprite->SetDepth(m_nDraggedSpriteDepth);
        m_nDraggedSpriteDepth = -1;
        // The icon is hidden and not destroyed; the next press finds it by its id and gives it a
        // new picture. Clearing the pointer marks the end of the drag.
        m_pDraggedItemSprite->SetVisible(false);
        m_pDraggedItemSprite = nullptr;
    }
}

void CDDDlgPalace::DropSpecialItem(const CPoint2i& point)
{
    if (!m_pDraggedItemSprite)
        return;
    if (HasItemList())
        return DropItemOnPerson(point);
    // The rectangles are tested in the dialog's own coordinates, while the slots below are tested
    // with the unshifted point. With the dialog at (100, 50), a release at (800, 700) becomes
    // (700, 650), inside the equipment area.
    const CPoint2i local = point - GetTopLeft();
    CPerson* pGeneral = m_PersonList.FindByID(m_nPendingPersonID);
    CDDSprite* pSource = GetSprite(m_nDraggedItemSourceID);
    CSpecialItem* pItem = m_lstItems.FindByType(ItemDropSetID(m_pDraggedItemSprite) - ITEM_TINY_SET_BASE);
    // Whatever the drop decides, the picked-up icon or slot is drawn plainly again.
    ItemDropMakeOpaque(pSource);
    auto showPicture = [this](const char* pKey)
    {
        SetSubDialog(CDDDlgClickableImage::ConstructLayout5(
            ITEM_DROP_PICTURE_AT, pKey, GAME_GetEditionPath(ITEM_DROP_PICTURE), ITEM_DROP_PICTURE_TEXT_AT, false));
    };
    if (pGeneral && pItem && ItemDropInRect(local, ITEM_EQUIPMENT_RECT) && ItemDropIsRowIcon(m_nDraggedItemSourceID))
    {
        CDDSprite* pTargetSlot = nullptr;
        // Hidden slots are skipped. As ShowGeneralEquipment shows the filled ones, a release
        // beside them has no target and counts as a plain gift.
        for (int32_t k = 0; k < ITEM_SLOT_COUNT && !pTargetSlot; ++k)
            if (CDDSprite* pSlot = GetSprite(ITEM_SLOT_FIRST + k);
                pSlot && pSlot->IsVisible() && pSlot->ContainsPoint(point, true, false, false))
                pTargetSlot = pSlot;
        CSpecialItem* pTarget =
            pTargetSlot ? m_lstItems.FindByType(ItemDropSetID(pTargetSlot) - ITEM_MINI_SET_BASE) : nullptr;
        // Tested before anything changes hands, so a refused exchange leaves both items where they
        // were.
        if (pTarget && pTarget->m_nCategory != pItem->m_nCategory)
            return showPicture(ITEM_DROP_NO_SWAP);
        if (pTarget)
        {
            // The exchange: the slot's item goes back to the castle, the dragged one takes its
            // place; should the gift still be refused, the general keeps what he had.
            pTarget->ReleaseFromOwner();
            if (!pItem->GiveToPerson(pGeneral, false))
            {
                pTarget->GiveToPerson(pGeneral, false);
                return showPicture(ITEM_DROP_REFUSED);
            }
        }
        else if (FindFreeEquipmentSlot(pGeneral, pItem) == -1 || !pItem->GiveToPerson(pGeneral, false))
            return showPicture(ITEM_DROP_REFUSED);
        // Owners have changed, so both the row and the slots are drawn anew from the items.
        RebuildItemRow();
        ClipSpriteListToRect(m_lstItemIcons, ITEM_ROW_RECT);
        ShowGeneralEquipment(pGeneral);
        return;
    }
    // A slot's item let go over the row is released from its owner. A drop that matches neither
    // case changes no owner.
    if (pGeneral && pItem && ItemDropInRect(local, ITEM_ROW_RECT) && ItemDropIsSlot(m_nDraggedItemSourceID))
    {
        pItem->ReleaseFromOwner();
        RebuildItemRow();
        ClipSpriteListToRect(m_lstItemIcons, ITEM_ROW_RECT);
        ShowGeneralEquipment(pGeneral);
    }
}
