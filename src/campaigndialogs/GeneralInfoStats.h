// The stats panel of the general-info pop-up: the sums of the bonuses his special items give, the
// rows of the yellow (own skill) and red (with the items) bars of the four division types, and the
// "+ n" texts beside the values that items raise.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class CPerson;

class CGeneralInfoStats
{
public:
    // The sums, in order.
    enum EBonus : int32_t
    {
        BONUS_BRAVERY,
        BONUS_COMBAT_SKILL,
        BONUS_INTELLIGENCE,
        BONUS_LEADERSHIP,
        BONUS_LIGHT_INFANTRY,
        BONUS_HEAVY_INFANTRY,
        BONUS_ARCHERS,
        BONUS_CAVALRY,
        BONUS_COUNT,
    };
    using Bonuses = std::array<int32_t, BONUS_COUNT>;
    static constexpr int32_t BAR_ROWS = 20;

    // The sums of the bonuses of the special items he carries (bravery, heavy infantry and cavalry
    // have none).
    static Bonuses GetItemBonuses(const CPerson& person);
    // The bar row of a stored skill 0..100, and of the skill with an item bonus.
    static int32_t GetYellowBarRow(int32_t nSkill);
    static int32_t GetRedBarRow(int32_t nSkill, int32_t nBonus);
    // "+ n" for a bonus, empty (the text is hidden) for none.
    static std::u16string GetBonusText(int32_t nBonus);
};
