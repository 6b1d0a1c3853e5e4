// The general-info pop-up's special-items page: the page of CGeneralInfoItemsPage on this pop-up's
// numbers; only the Yarv edition lets the player drag items there.
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"

CGeneralInfoItemsPage::SLayout CDDDlgYarvGeneralInfo::GetItemsLayout()
{
    CGeneralInfoItemsPage::SLayout layout{};
    layout.nFirstRow = SPRITE_FIRST_ITEM_ROW;
    layout.nFirstSlotBackground = SPRITE_FIRST_SLOT_BACKGROUND;
    layout.nFirstSlot = CGeneralInfoItems::FIRST_SLOT;
    layout.nFirstItem = SPRITE_FIRST_ITEM;
    layout.nDrag = SPRITE_DRAG;
    layout.nSetRow = 50537;
    layout.nSetFirstSlotBackground = 50538;
    layout.nSetFirstItem = 50542;
    layout.nSetEmptySlot = 51043;
    layout.nSlotGap = 10;
    layout.pMaxEquippedTag = "LOCALTEXT_Yarv_GENERAL_INFO_POPUP_MAX_ITEM_TYPE_EQUIPPED";
    layout.pDifferentTypeTag = "LOCALTEXT_Yarv_GENERAL_INFO_POPUP_UNABLE_TO_SWAP_DIFFERENT_ITEM_TYPES";
    layout.bDragsInEveryEdition = false;
    return layout;
}

void CDDDlgYarvGeneralInfo::UpdateItemSlots()
{
    if (!m_pPerson)
        return;
    m_ItemsPage.UpdateSlots(*m_pPerson, m_nCategory == CGeneralInfoPages::PAGE_ITEMS);
    UpdateStats();
}
