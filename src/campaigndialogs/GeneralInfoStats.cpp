/*
 * Adds up item bonuses for a person and turns skill values into bar rows and short texts. The
 * functions keep no state: the caller feeds a sum from GetItemBonuses into the red bar and the
 * text.
 */
#include "campaigndialogs/GeneralInfoStats.h"

#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

#include <algorithm>

CGeneralInfoStats::Bonuses CGeneralInfoStats::GetItemBonuses(const CPerson& person)
{
    // Starts at zero, so the entries the loop never adds to stay 0.
    Bonuses sums = {};
    CSpecialItemList items;
    person.GetSpecialItems(&items);
    for (int32_t i = 0; i < items.GetCount(); ++i)
    {
        const CSpecialItem* pItem = items.GetAt(i);
        if (!pItem)
            continue;
        sums[BONUS_COMBAT_SKILL] += pItem->GetCombatSkillBonus();
        sums[BONUS_INTELLIGENCE] += pItem->GetIntelligenceBonus();
        sums[BONUS_LEADERSHIP] += pItem->GetLeadershipBonus();
        sums[BONUS_LIGHT_INFANTRY] += pItem->GetDivisionSkill0Bonus();
        sums[BONUS_ARCHERS] += pItem->GetDivisionSkill4Bonus();
    }
    return sums;
}

int32_t CGeneralInfoStats::GetYellowBarRow(int32_t nSkill)
{
    // Five skill points make a row, counted from 0: 73 gives 14 - 1 = 13, and 0 to 9 share row 0.
    return std::min(std::max(nSkill / 5 - 1, 0), BAR_ROWS - 1);
}

int32_t CGeneralInfoStats::GetRedBarRow(int32_t nSkill, int32_t nBonus)
{
    // Multiplies before dividing to keep the integer precision: 73 with a bonus of 10 gives 1660 /
    // 100 - 1 = 15. The upper bound matters here, as a bonus can lift the sum past 100.
    return std::min(std::max((nSkill + nBonus) * BAR_ROWS / 100 - 1, 0), BAR_ROWS - 1);
}

std::u16string CGeneralInfoStats::GetBonusText(int32_t nBonus)
{
    if (nBonus == 0)
        return u"";
    const std::string text = "+ " + std::to_string(nBonus);
    return std::u16string(text.begin(), text.end());
}
