// The special-items page of the general-info pop-ups (the Yarv family's and the Bexa edition's): the
// nation's items in a grid of five to a row that scrolls in the list window, the person's five
// equip slots, and equipping, swapping and taking off items by dragging them between the grid and
// the slots (the rules of CGeneralInfoItems). The pop-ups differ in the page's numbers, the gap
// between the slots, the refusals' texts and when a drag may start; the page builds its sprites
// in the pop-up that holds it.
#pragma once

#include "campaigndialogs/GeneralInfoItems.h"
#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <vector>

class CCampaignData;
class CDDDialog;
class CGeneralInfoScroll;
class CPerson;
class CSpecialItem;
class CTextBlock;

class CGeneralInfoItemsPage
{
public:
    // Item types the grid can number.
    static constexpr int32_t MAX_ITEM_TYPE = 500;

    struct SLayout
    {
        // Sprites: the grid's first row, the first slot background, the first equip slot, the
        // item of type 0 on the grid, the dragged item.
        int32_t nFirstRow;
        int32_t nFirstSlotBackground;
        int32_t nFirstSlot;
        int32_t nFirstItem;
        int32_t nDrag;
        // Picture sets: the grid's row, the first slot background, the item of type 0, the empty
        // slot.
        int32_t nSetRow;
        int32_t nSetFirstSlotBackground;
        int32_t nSetFirstItem;
        int32_t nSetEmptySlot;
        int32_t nSlotGap;
        const char* pMaxEquippedTag;
        const char* pDifferentTypeTag;
        // Whether the player may drag items in every edition (else in the Yarv edition only).
        bool bDragsInEveryEdition;
    };

    CGeneralInfoItemsPage(CDDDialog& dialog, const SLayout& layout) : m_Dialog(dialog), m_Layout(layout) {}

    // The nation's items of the person, their grid and the slots.
    void Build(const CCampaignData* pCampaign, const CPerson* pPerson);
    int32_t GetRowCount() const { return CGeneralInfoItems::GetGridRows(static_cast<int32_t>(m_Items.size())); }
    int32_t GetRowHeight() const;
    const std::vector<CSpecialItem*>& GetItems() const { return m_Items; }
    // The page shown or hidden: slot backgrounds, the person's items in their slots, the rows.
    void Show(bool bShow, CGeneralInfoScroll& scroll);
    // The rows one under the other from the first row shown, nGlide pixels along in a scroll;
    // only those whole in the list window are shown, and only on the page.
    void PlaceRows(int32_t nGlide, const CGeneralInfoScroll& scroll, bool bShown);
    // The person's worn items into their slots, the others' marked as owned.
    void UpdateSlots(const CPerson& person, bool bShown);

    // A press on an item of the grid or a slot on the page starts a drag.
    bool StartDrag(const CPoint2i& point, bool bShown);
    void MoveDrag(const CPoint2i& point);
    // The release of a drag: the item equipped, swapped or taken off. True when a drag ended (the
    // slots then show the outcome).
    bool EndDrag(const CPoint2i& point, CPerson* pPerson, bool bShown);
    // The description of the item under the cursor into the box, with the template's font but in
    // the given editions; false when none is there.
    bool Describe(int32_t nSpriteID, CTextBlock* pBox, DWORD dwOwnFontEditions) const;

private:
    void Collect(const CCampaignData* pCampaign, const CPerson* pPerson);
    CSpecialItem* FindItem(int32_t nType) const;
    void MarkOwned(const CSpecialItem& item);
    bool IsSlot(int32_t nID) const;
    bool IsGridItem(int32_t nID) const;
    int32_t GetSlotItemType(int32_t nSlot) const;
    void SetSlotItem(int32_t nSlot, const CSpecialItem* pItem, bool bShown);
    void Drop(const CPoint2i& point, CPerson& person);
    void DropOnSlots(const CPoint2i& point, CPerson& person, CSpecialItem& item);
    void ShowMessage(const char* pTag);

    CDDDialog& m_Dialog;
    SLayout m_Layout;
    std::vector<CSpecialItem*> m_Items;
    int32_t m_anSlotItemType[CGeneralInfoItems::SLOT_COUNT] = {-1, -1, -1, -1, -1};
    CRect2i m_rcSlots;
    CRect2i m_rcListWindow;
    int32_t m_nDragSource = -1;
    int32_t m_nDragType = -1;
};
