// The general-info pop-up's special-items page: the nation's items in a grid of five to a row that
// scrolls in the list window, the person's five equip slots, and (in the edition that allows it)
// equipping, swapping and taking off items by dragging them between the grid and the slots.
#include "campaign/CampaignData.h"
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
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
#include "ui/TextBlock.h"

#include <algorithm>
#include <string>

namespace
{
const CPoint2i FIRST_ICON_IN_ROW(10, 6);
const CPoint2i SLOTS_AT(250, 300);
const CPoint2i SLOT_INSET(3, 3);
const CPoint2i ITEMS_MESSAGE_AT(212, 290);
const CPoint2i ITEMS_MESSAGE_TEXT_AT(30, 30);
constexpr int32_t ICON_GAP = 10;
constexpr int32_t SLOT_GAP = 10;
constexpr int32_t ROW_DEPTH = 4;
constexpr int32_t SLOT_BACKGROUND_DEPTH = 6;
constexpr int32_t SLOT_DEPTH = 7;
constexpr int32_t DRAG_DEPTH = 21;
constexpr float OWNED_ALPHA = 0.25f;
constexpr int32_t SET_ROW = 50537;
constexpr int32_t SET_FIRST_SLOT_BACKGROUND = 50538;
constexpr int32_t SET_FIRST_ITEM = 50542;
constexpr int32_t SET_EMPTY_SLOT = 51043;
constexpr int32_t LAST_ITEM_SPRITE = CDDDlgYarvGeneralInfo::SPRITE_FIRST_ITEM + CDDDlgYarvGeneralInfo::MAX_ITEM_TYPE;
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

bool IsSlot(int32_t nID)
{
    return nID >= CGeneralInfoItems::FIRST_SLOT && nID < CGeneralInfoItems::FIRST_SLOT + CGeneralInfoItems::SLOT_COUNT;
}

bool IsGridItem(int32_t nID)
{
    return nID >= CDDDlgYarvGeneralInfo::SPRITE_FIRST_ITEM && nID <= LAST_ITEM_SPRITE;
}
} // namespace

void CDDDlgYarvGeneralInfo::CollectItems()
{
    m_Items.clear();
    if (!m_pCampaignData || !m_pPerson)
        return;
    const CSpecialItemList& items = m_pCampaignData->m_SpecialItemList;
    for (int32_t i = 0; i < items.GetCount(); ++i)
    {
        CSpecialItem* pItem = items.GetAt(i);
        // Every item of the nation, worn or not; a type the grid cannot number is left out.
        if (pItem && pItem->m_nNationID == m_pPerson->GetNationID() && pItem->m_nType >= 0 &&
            pItem->m_nType <= MAX_ITEM_TYPE && !FindItem(pItem->m_nType))
            m_Items.push_back(pItem);
    }
}

CSpecialItem* CDDDlgYarvGeneralInfo::FindItem(int32_t nType) const
{
    for (CSpecialItem* pItem : m_Items)
        if (pItem->m_nType == nType)
            return pItem;
    return nullptr;
}

void CDDDlgYarvGeneralInfo::BuildItemsPage()
{
    CollectItems();
    const std::string cmn = "images\\cmn\\";
    CDDImageSet* pRowSet = NewImageSet(GAME_GetEditionPath((cmn + "general_info_popup_specialItemsframe.bmp").c_str()),
                                       SET_ROW, 1, 1, true);
    for (int32_t i = 0; i < 3; ++i)
        NewImageSet(GAME_GetEditionPath((cmn + SLOT_BACKGROUNDS[i]).c_str()), SET_FIRST_SLOT_BACKGROUND + i, 1, 1,
                    false);
    NewImageSet(EditionFormatted("%simages\\cmn\\specialitems\\cmn_specialitems_dummy_invisibleMini.bmp").c_str(),
                SET_EMPTY_SLOT, 1, 3, true);
    const int32_t nRowHeight = pRowSet ? pRowSet->GetCellHeight() : 0;
    const int32_t nRows = CGeneralInfoItems::GetGridRows(static_cast<int32_t>(m_Items.size()));
    for (int32_t r = 0; r < nRows; ++r)
        if (CDDSprite* pRow =
                NewSprite2(pRowSet, SPRITE_FIRST_ITEM_ROW + r, LIST_AT.x, LIST_AT.y + r * nRowHeight, ROW_DEPTH))
            pRow->SetVisible(false);
    int32_t x = FIRST_ICON_IN_ROW.x;
    for (size_t k = 0; k < m_Items.size(); ++k)
    {
        CSpecialItem& item = *m_Items[k];
        if (k % CGeneralInfoItems::ITEMS_PER_ROW == 0)
            x = FIRST_ICON_IN_ROW.x;
        CDDSprite* pRow = GetSprite(SPRITE_FIRST_ITEM_ROW + static_cast<int32_t>(k) / CGeneralInfoItems::ITEMS_PER_ROW);
        CDDImageSet* pSet = NewImageSet(MiniIconPath(item).c_str(), SET_FIRST_ITEM + item.m_nType, 1, 3, true);
        if (CDDSprite* pIcon = NewSlaveSprite2(pRow, pSet, SPRITE_FIRST_ITEM + item.m_nType, x, FIRST_ICON_IN_ROW.y, 1))
        {
            x += pIcon->m_nWidth + ICON_GAP;
            MarkItemOwned(item);
        }
    }
    const CPoint2i origin = GetTopLeft();
    m_rcListWindow = CRect2i(
        origin.x + LIST_AT.x, origin.y + LIST_AT.y, origin.x + LIST_AT.x + (pRowSet ? pRowSet->GetCellWidth() : 0),
        origin.y + LIST_AT.y + CGeneralInfoScroll::GetVisibleRowsOfPage(CGeneralInfoPages::PAGE_ITEMS) * nRowHeight);
    x = SLOTS_AT.x;
    for (int32_t i = 0; i < CGeneralInfoItems::SLOT_COUNT; ++i)
    {
        CDDSprite* pBackground = NewSprite2(GetImageSet(SET_FIRST_SLOT_BACKGROUND + SLOT_BACKGROUND_SET[i]),
                                            SPRITE_FIRST_SLOT_BACKGROUND + i, x, SLOTS_AT.y, SLOT_BACKGROUND_DEPTH);
        if (!pBackground)
            continue;
        pBackground->SetVisible(false);
        if (CDDSprite* pSlot = NewSprite2(GetImageSet(SET_EMPTY_SLOT), CGeneralInfoItems::FIRST_SLOT + i,
                                          x + SLOT_INSET.x, SLOTS_AT.y + SLOT_INSET.y, SLOT_DEPTH))
            pSlot->SetVisible(false);
        const CRect2i rect = pBackground->GetRect();
        if (i == 0)
            m_rcSlots = rect;
        else
            m_rcSlots.SetUnion(CRect2i(m_rcSlots), rect);
        x += pBackground->m_nWidth + SLOT_GAP;
    }
}

void CDDDlgYarvGeneralInfo::MarkItemOwned(const CSpecialItem& item)
{
    if (CDDSprite* pIcon = GetSprite(SPRITE_FIRST_ITEM + item.m_nType))
    {
        pIcon->SetTranslucent(item.HasOwner(), false);
        pIcon->SetAlpha(item.HasOwner() ? OWNED_ALPHA : 1.0f);
    }
}

int32_t CDDDlgYarvGeneralInfo::GetSlotItemType(int32_t nSlot) const
{
    return IsSlot(nSlot) ? m_anSlotItemType[nSlot - CGeneralInfoItems::FIRST_SLOT] : -1;
}

void CDDDlgYarvGeneralInfo::SetSlotItem(int32_t nSlot, const CSpecialItem* pItem)
{
    CDDSprite* pSlot = GetSprite(nSlot);
    if (!IsSlot(nSlot) || !pSlot)
        return;
    m_anSlotItemType[nSlot - CGeneralInfoItems::FIRST_SLOT] = pItem ? pItem->m_nType : -1;
    CDDImageSet* pSet = GetImageSet(pItem ? SET_FIRST_ITEM + pItem->m_nType : SET_EMPTY_SLOT);
    if (pSet)
        pSlot->m_pImageSet = pSet;
    pSlot->SetVisible(pItem != nullptr && m_nCategory == CGeneralInfoPages::PAGE_ITEMS);
}

void CDDDlgYarvGeneralInfo::UpdateItemSlots()
{
    if (!m_pPerson)
        return;
    for (int32_t i = 0; i < CGeneralInfoItems::SLOT_COUNT; ++i)
        SetSlotItem(CGeneralInfoItems::FIRST_SLOT + i, nullptr);
    for (CSpecialItem* pItem : m_Items)
    {
        MarkItemOwned(*pItem);
        if (pItem->m_nOwnerID != m_pPerson->GetID())
            continue;
        bool bEmpty[CGeneralInfoItems::SLOT_COUNT] = {};
        for (int32_t i = 0; i < CGeneralInfoItems::SLOT_COUNT; ++i)
            bEmpty[i] = m_anSlotItemType[i] < 0;
        SetSlotItem(CGeneralInfoItems::GetFreeItemSlot(*m_pPerson, *pItem, bEmpty), pItem);
    }
    UpdateStats();
}

// Rows stand one under the other from the first row shown; nGlide moves them during a scroll.
void CDDDlgYarvGeneralInfo::PlaceItemRows(int32_t nGlide)
{
    const CPoint2i origin = GetTopLeft();
    const bool bShown = m_nCategory == CGeneralInfoPages::PAGE_ITEMS;
    for (int32_t r = 0;; ++r)
    {
        CDDSprite* pRow = GetSprite(SPRITE_FIRST_ITEM_ROW + r);
        if (!pRow)
            break;
        pRow->SetPosition(origin.x + LIST_AT.x, origin.y + LIST_AT.y + m_Scroll.GetRowOffset(r) + nGlide, false);
        const CRect2i rect = pRow->GetRect();
        pRow->SetVisible(bShown && rect.top >= m_rcListWindow.top && rect.bottom <= m_rcListWindow.bottom);
    }
}

void CDDDlgYarvGeneralInfo::ShowItemsPage(bool bShow)
{
    for (int32_t i = 0; i < CGeneralInfoItems::SLOT_COUNT; ++i)
    {
        ShowSprite(SPRITE_FIRST_SLOT_BACKGROUND + i, bShow);
        ShowSprite(CGeneralInfoItems::FIRST_SLOT + i, bShow && m_anSlotItemType[i] >= 0);
    }
    m_Scroll.LayoutRows(m_Scroll.GetFirstRow());
    PlaceItemRows(0);
}

bool CDDDlgYarvGeneralInfo::StartDrag(const CPoint2i& point)
{
    // Only one edition lets the player change the items here; the others only show them.
    if ((g_dwEditionFlags & EDITION_FLAG_YARV) == 0 || m_nCategory != CGeneralInfoPages::PAGE_ITEMS)
        return false;
    const CDDSprite* pSprite = GetSpriteAtPoint(point, true, false, false);
    if (!pSprite || !IsOpaque(pSprite->m_nID) || !(IsGridItem(pSprite->m_nID) || IsSlot(pSprite->m_nID)))
        return false;
    const int32_t nType = IsSlot(pSprite->m_nID) ? GetSlotItemType(pSprite->m_nID) : pSprite->m_nID - SPRITE_FIRST_ITEM;
    if (nType < 0)
        return false;
    delete m_Sprites.Remove(SPRITE_DRAG);
    m_pLastHovered = nullptr;
    CDDSprite* pDrag =
        NewSprite2(pSprite->m_pImageSet, SPRITE_DRAG, point.x - GetTopLeft().x, point.y - GetTopLeft().y, DRAG_DEPTH);
    if (!pDrag)
        return false;
    pDrag->SetVisible(false);
    pDrag->m_bNoHitTest = true;
    m_nDragSource = pSprite->m_nID;
    m_nDragType = nType;
    return true;
}

void CDDDlgYarvGeneralInfo::MoveDrag(const CPoint2i& point)
{
    if (CDDSprite* pDrag = GetSprite(SPRITE_DRAG))
    {
        pDrag->SetPosition(point.x, point.y, true);
        pDrag->SetVisible(true);
    }
}

void CDDDlgYarvGeneralInfo::ShowItemMessage(const char* pTag)
{
    SetSubDialog(new CDDDlgClickableMessage(
        ITEMS_MESSAGE_AT, pTag, GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"), ITEMS_MESSAGE_TEXT_AT));
}

void CDDDlgYarvGeneralInfo::DropOnSlots(const CPoint2i& point, CSpecialItem& item)
{
    for (int32_t nSlot = CGeneralInfoItems::FIRST_SLOT;
         nSlot < CGeneralInfoItems::FIRST_SLOT + CGeneralInfoItems::SLOT_COUNT; ++nSlot)
    {
        const CDDSprite* pSlot = GetSprite(nSlot);
        CSpecialItem* pWorn = FindItem(GetSlotItemType(nSlot));
        if (!pSlot || !pSlot->IsVisible() || !pWorn || !pSlot->GetRect().ContainsInclusive(point))
            continue;
        if (CGeneralInfoItems::Swap(*m_pPerson, item, *pWorn) == CGeneralInfoItems::OUTCOME_DIFFERENT_TYPE)
            ShowItemMessage("LOCALTEXT_Yarv_GENERAL_INFO_POPUP_UNABLE_TO_SWAP_DIFFERENT_ITEM_TYPES");
        UpdateItemSlots();
        return;
    }
    bool bEmpty[CGeneralInfoItems::SLOT_COUNT] = {};
    for (int32_t i = 0; i < CGeneralInfoItems::SLOT_COUNT; ++i)
        bEmpty[i] = m_anSlotItemType[i] < 0;
    if (CGeneralInfoItems::Equip(*m_pPerson, item, bEmpty) == CGeneralInfoItems::OUTCOME_MAX_EQUIPPED)
        ShowItemMessage("LOCALTEXT_Yarv_GENERAL_INFO_POPUP_MAX_ITEM_TYPE_EQUIPPED");
    UpdateItemSlots();
}

void CDDDlgYarvGeneralInfo::OnItemDropped(const CPoint2i& point)
{
    CSpecialItem* pItem = FindItem(m_nDragType);
    if (!pItem || !m_pPerson || m_nCategory != CGeneralInfoPages::PAGE_ITEMS)
        return;
    if (m_rcSlots.ContainsInclusive(point) && IsGridItem(m_nDragSource))
        DropOnSlots(point, *pItem);
    else if (m_rcListWindow.ContainsInclusive(point) && IsSlot(m_nDragSource))
    {
        CGeneralInfoItems::Unequip(*pItem);
        UpdateItemSlots();
    }
}

bool CDDDlgYarvGeneralInfo::DescribeItem(int32_t nSpriteID)
{
    const int32_t nType = IsSlot(nSpriteID)       ? GetSlotItemType(nSpriteID)
                          : IsGridItem(nSpriteID) ? nSpriteID - SPRITE_FIRST_ITEM
                                                  : -1;
    const CSpecialItem* pItem = nType >= 0 ? FindItem(nType) : nullptr;
    CTextBlock* pBox = GetTextBlock(TEXT_DESCRIPTION);
    if (!pItem || !pBox || pItem->m_strDescriptionKey.GetStdString().empty())
        return pItem != nullptr;
    if (const CTextBlock* pTemplate = DLG_GetTextTemplate(pItem->m_strDescriptionKey.GetText()))
    {
        pBox->SetText(pTemplate->GetTextString());
        if ((g_dwEditionFlags & EDITION_FLAG_CIRN) == 0)
            pBox->m_nFontID = pTemplate->m_nFontID;
    }
    return true;
}
