// The person tables' columns as sort orders: each column of a table of persons (the army
// management panel's tabs) has a key, and a click on its header sorts by it in the column's
// first-click order (names A to Z, numbers highest first, the group it marks first) or, on the
// next click, the other way round.
#include "persons/PersonList.h"

#include "persons/Person.h"

#include <iterator>

namespace
{
// The ability bits of the keys from FIRST_ABILITY_KEY on.
constexpr int32_t FIRST_ABILITY_KEY = 28;
constexpr int32_t ABILITY_KEY_BITS[] = {0x1,   0x2,   0x10,   0x20,  0x10000, 0x80,  0x100,
                                        0x200, 0x400, 0x1000, 0x800, 0x2000,  0x4000};
constexpr int32_t ABILITY_KEY_COUNT = static_cast<int32_t>(std::size(ABILITY_KEY_BITS));
} // namespace

int32_t CPersonList::GetColumnKeyAbilityBit(int32_t nKey)
{
    const int32_t n = nKey - FIRST_ABILITY_KEY;
    return n >= 0 && n < ABILITY_KEY_COUNT ? ABILITY_KEY_BITS[n] : 0;
}

bool CPersonList::SortByColumnKey(int32_t nKey, bool bFirstClickOrder, CPerson* pRuler, int32_t nYear)
{
    const bool f = bFirstClickOrder;
    if (const int32_t nBit = GetColumnKeyAbilityBit(nKey))
    {
        f ? SortAbilityHoldersFirst(nBit) : SortAbilityHoldersLast(nBit);
        return true;
    }
    // Skills with a division type: keys 13, 14, 15 and 17 stand for the types 1, 0, 4 and 2.
    auto divisionSkill = [&](int32_t nType) { f ? SortByDivisionSkillDesc(nType) : SortByDivisionSkillAsc(nType); };
    switch (nKey)
    {
    case 0:
        f ? SortByNameAsc() : SortByNameDesc();
        return true;
    case 2:
        f ? SortByJobRankDesc() : SortByJobRankAsc();
        return true;
    case 4:
        f ? SortByAgeDesc(nYear) : SortByAgeAsc();
        return true;
    case 5:
        f ? SortByPoliticalSkillDesc() : SortByPoliticalSkillAsc();
        return true;
    case 6:
        f ? SortByPopularityDesc() : SortByPopularityAsc();
        return true;
    case 8:
        f ? SortByLoyaltyDesc() : SortByLoyaltyAsc();
        return true;
    case 9:
        f ? SortByLocationAsc(false) : SortByLocationDesc(false);
        return true;
    case 10:
        SortByRulerFamily(pRuler, f);
        return true;
    case 11:
        f ? SortByStatusHomeFirst() : SortByStatusAwayFirst();
        return true;
    case 12:
        f ? SortByIntelligenceDesc(true) : SortByIntelligenceAsc(true);
        return true;
    case 13:
        divisionSkill(1);
        return true;
    case 14:
        divisionSkill(0);
        return true;
    case 15:
        divisionSkill(4);
        return true;
    case 17:
        divisionSkill(2);
        return true;
    case 18:
        f ? SortByLeadershipDesc(true) : SortByLeadershipAsc(true);
        return true;
    case 19:
        f ? SortByBraveryDesc() : SortByBraveryAsc();
        return true;
    case 20:
        f ? SortByBattleCountDesc() : SortByBattleCountAsc();
        return true;
    case 21:
        f ? SortByFlagCountDesc() : SortByFlagCountAsc();
        return true;
    case 22:
        f ? SortByHeadCountDesc() : SortByHeadCountAsc();
        return true;
    case 26:
        f ? SortByCombatSkillDesc(true) : SortByCombatSkillAsc(true);
        return true;
    case 27:
        f ? SortMarriedFirst() : SortMarriedLast();
        return true;
    case 45:
        f ? SortBySexFemalesFirst() : SortBySexMalesFirst();
        return true;
    default:
        return false;
    }
}
