// The page model of the general-info pop-up: six pages chosen by category buttons (biography,
// division type, generals killed, special abilities, special items, level-up), the switches the
// opener gives, the switches for the person shown, the next page available (with wrap), and
// browsing through the opener's persons (with wrap).
#pragma once

#include <array>
#include <cstdint>

class CPerson;
class CPersonList;

class CGeneralInfoPages
{
public:
    // The page numbers; 0 is no page.
    enum EPage : int32_t
    {
        PAGE_NONE = 0,
        PAGE_BIOGRAPHY = 1,
        PAGE_DIVISION = 2,
        PAGE_GENERALS_KILLED = 3,
        PAGE_ABILITIES = 4,
        PAGE_ITEMS = 5,
        PAGE_LEVEL_UP = 6,
    };
    static constexpr int32_t PAGE_COUNT = 6;
    // The switches, in the opener's order.
    enum ESwitch : int32_t
    {
        SWITCH_BIOGRAPHY,
        SWITCH_DIVISION,
        SWITCH_ABILITIES,
        SWITCH_ITEMS,
        SWITCH_GENERALS_KILLED,
        SWITCH_LEVEL_UP,
    };
    using Switches = std::array<bool, PAGE_COUNT>;

    explicit CGeneralInfoPages(const Switches& allowed);

    // The person may take the level-up page: alive, the page allowed, points to spend.
    bool IsLevelUpAvailable(const CPerson* pPerson) const;
    // The first available page after the given one (after 6 comes 1); the page itself when no other
    // is available, 0 when the opener allowed none.
    int32_t GetNextPage(int32_t nPage, const CPerson* pPerson) const;
    // The switches for the person shown: the pages of a living person's division, abilities and
    // items and the level-up page need him alive.
    void ShowPerson(const CPerson* pPerson);
    // Whether the page's category button is usable for the person shown.
    bool IsPageEnabled(int32_t nPage) const;
    // After browsing onto another person: the level-up page gives way when he has nothing to spend.
    int32_t GetPageAfterBrowsing(int32_t nPage, const CPerson* pPerson) const;

    // The next and previous person of the list by id, with wrap; a person not in the list stands
    // after its last entry. Null for an empty list.
    static CPerson* GetNextPerson(const CPersonList& persons, const CPerson* pPerson);
    static CPerson* GetPreviousPerson(const CPersonList& persons, const CPerson* pPerson);

private:
    // The switch that governs a page.
    static int32_t GetSwitchOfPage(int32_t nPage);

    Switches m_Allowed = {};
    Switches m_Enabled = {};
};
