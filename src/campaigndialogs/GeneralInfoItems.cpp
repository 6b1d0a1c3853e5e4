/*
 * Turns an item's category into a first slot and a limit, and moves items between owners through
 * GiveToPerson and ReleaseFromOwner. Equip needs just the sign of GetFreeItemSlot, while the items
 * page uses the number itself to place worn items. No state is kept here: the caller passes in
 * which slots are empty.
 */
#include "campaigndialogs/GeneralInfoItems.h"

#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

int32_t CGeneralInfoItems::GetFirstSlotOfCategory(int32_t nCategory)
{
    switch (nCategory)
    {
    case CATEGORY_WEAPON:
        return FIRST_SLOT;
    case CATEGORY_HORSE:
        return FIRST_SLOT + 2;
    case CATEGORY_BOOK:
        return FIRST_SLOT + 3;
    default:
        return -1;
    }
}

int32_t CGeneralInfoItems::GetSlotLimit(int32_t nCategory)
{
    switch (nCategory)
    {
    case CATEGORY_WEAPON:
    case CATEGORY_BOOK:
        return 2;
    case CATEGORY_HORSE:
        return 1;
    default:
        return 0;
    }
}

int32_t CGeneralInfoItems::GetFreeItemSlot(const CPerson& person, const CSpecialItem& item,
                                           const bool (&bEmpty)[SLOT_COUNT])
{
    const int32_t nFirst = GetFirstSlotOfCategory(item.m_nCategory);
    if (nFirst < 0)
        return -1;
    CSpecialItemList held;
    person.GetSpecialItemsOfType(&held, item.m_nCategory);
    // A count equal to the limit passes, because the page also asks for items already worn: with
    // two weapons held, each must still find its slot. Three weapons give -1.
    if (held.GetCount() > GetSlotLimit(item.m_nCategory))
        return -1;
    for (int32_t nSlot = nFirst; nSlot < FIRST_SLOT + SLOT_COUNT; ++nSlot)
        if (bEmpty[nSlot - FIRST_SLOT])
            return nSlot;
    return FIRST_SLOT + SLOT_COUNT;
}

CGeneralInfoItems::EOutcome CGeneralInfoItems::Equip(CPerson& person, CSpecialItem& item,
                                                     const bool (&bEmpty)[SLOT_COUNT])
{
    if (GetFreeItemSlot(person, item, bEmpty) < 0 || !item.GiveToPerson(&person, false))
        return OUTCOME_MAX_EQUIPPED;
    return OUTCOME_EQUIPPED;
}

CGeneralInfoItems::EOutcome CGeneralInfoItems::Swap(CPerson& person, CSpecialItem& item, CSpecialItem& worn)
{
    if (worn.m_nCategory != item.m_nCategory)
        return OUTCOME_DIFFERENT_TYPE;
    // The worn item leaves first, so the person holds one fewer of the category when the new one
    // is offered.
    worn.ReleaseFromOwner();
    if (item.GiveToPerson(&person, false))
        return OUTCOME_SWAPPED;
    // The new item cannot be his (another owner holds it): the old one goes back to him.
    worn.GiveToPerson(&person, false);
    return OUTCOME_NOTHING;
}

CGeneralInfoItems::EOutcome CGeneralInfoItems::Unequip(CSpecialItem& worn)
{
    return worn.ReleaseFromOwner() ? OUTCOME_UNEQUIPPED : OUTCOME_NOTHING;
}
