// The special-items page's rules: the person's five equip slots (two weapons, a horse, two books),
// the free slot an item would take, and equipping, swapping and unequipping, each done through the
// item's own operations so that the campaign's item list holds the outcome at once.
#pragma once

#include <cstdint>

class CPerson;
class CSpecialItem;

class CGeneralInfoItems
{
public:
    // The equip categories.
    static constexpr int32_t CATEGORY_WEAPON = 17;
    static constexpr int32_t CATEGORY_HORSE = 15;
    static constexpr int32_t CATEGORY_BOOK = 14;
    // The equip slots' sprites: weapons, horse, books.
    static constexpr int32_t FIRST_SLOT = 567;
    static constexpr int32_t SLOT_COUNT = 5;
    static constexpr int32_t ITEMS_PER_ROW = 5;

    // What a drop did; the two refusals show their message.
    enum EOutcome : int32_t
    {
        OUTCOME_NOTHING,
        OUTCOME_EQUIPPED,
        OUTCOME_SWAPPED,
        OUTCOME_UNEQUIPPED,
        OUTCOME_MAX_EQUIPPED,  // "LOCALTEXT_Yarv_GENERAL_INFO_POPUP_MAX_ITEM_TYPE_EQUIPPED"
        OUTCOME_DIFFERENT_TYPE // "LOCALTEXT_Yarv_GENERAL_INFO_POPUP_UNABLE_TO_SWAP_DIFFERENT_ITEM_TYPES"
    };

    // The first slot of a category and how many it has; -1 and 0 for an item that is not worn.
    static int32_t GetFirstSlotOfCategory(int32_t nCategory);
    static int32_t GetSlotLimit(int32_t nCategory);
    // The slot the item would take among the slots that are empty (bEmpty[i] for slot FIRST_SLOT +
    // i): -1 when the person already holds more of its category than the category's slots, the id
    // after the last slot when none of the category's slots from its first on is empty.
    static int32_t GetFreeItemSlot(const CPerson& person, const CSpecialItem& item, const bool (&bEmpty)[SLOT_COUNT]);

    // An item dropped on the free space of the slots: given to the person when a slot and his
    // limits allow it.
    static EOutcome Equip(CPerson& person, CSpecialItem& item, const bool (&bEmpty)[SLOT_COUNT]);
    // An item dropped on a slot holding another: the same category swaps them (the old one back to
    // the nation, unowned), another category changes nothing.
    static EOutcome Swap(CPerson& person, CSpecialItem& item, CSpecialItem& worn);
    // A worn item dropped on the grid: back to the nation, unowned.
    static EOutcome Unequip(CSpecialItem& worn);
    // The grid's rows for a number of offered items, five to a row.
    static int32_t GetGridRows(int32_t nItems) { return (nItems + ITEMS_PER_ROW - 1) / ITEMS_PER_ROW; }
};
