// The Bexa general-info pop-up's special-items page: the page of CGeneralInfoItemsPage on this
// pop-up's numbers, the slots 15 pixels apart, items dragged in every edition.
#include "campaigndialogs/DDDlgBexaGeneralInfo.h"

CGeneralInfoItemsPage::SLayout CDDDlgBexaGeneralInfo::GetItemsLayout()
{
    CGeneralInfoItemsPage::SLayout layout{};
    layout.nFirstRow = SPRITE_FIRST_ITEM_ROW;
    layout.nFirstSlotBackground = SPRITE_FIRST_SLOT_BACKGROUND;
    layout.nFirstSlot = SPRITE_FIRST_SLOT;
    layout.nFirstItem = SPRITE_FIRST_ITEM;
    layout.nDrag = SPRITE_DRAG;
    layout.nSetRow = 50047;
    layout.nSetFirstSlotBackground = 50048;
    layout.nSetFirstItem = 50052;
    layout.nSetEmptySlot = 50553;
    layout.nSlotGap = 15;
    layout.pMaxEquippedTag = "LOCALTEXT_Bexa_GENERAL_INFO_POPUP_MAX_ITEM_TYPE_EQUIPPED";
    layout.pDifferentTypeTag = "LOCALTEXT_Bexa_GENERAL_INFO_POPUP_UNABLE_TO_SWAP_DIFFERENT_ITEM_TYPES";
    layout.bDragsInEveryEdition = true;
    return layout;
}

void CDDDlgBexaGeneralInfo::UpdateItemSlots()
{
    if (!m_pPerson)
        return;
    m_ItemsPage.UpdateSlots(*m_pPerson, m_nCategory == CGeneralInfoPages::PAGE_ITEMS);
    // The items' bonuses show in the stats panel; the floors stay those of the person's showing.
    const auto floors = m_aMinDivisionSkill;
    UpdateStats();
    m_aMinDivisionSkill = floors;
}
