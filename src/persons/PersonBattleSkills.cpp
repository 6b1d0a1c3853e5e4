// The recharge of a person's battle skills: how long each takes, its restart after a use and its
// running down during the battle.
#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

#include <algorithm>

namespace
{
// Skills usable once in a battle.
constexpr int32_t RECHARGE_ONCE = 9999;
// Intelligence above this shortens the recharge.
constexpr int32_t RECHARGE_INTELLIGENCE_BASE = 30;

int32_t IntelligenceWithItems(const CPerson& person)
{
    CSpecialItemList items;
    person.GetSpecialItems(&items);
    int32_t nIntelligence = person.m_nIntelligence;
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if (const CSpecialItem* pItem = items.GetAt(i))
            nIntelligence += pItem->GetIntelligenceBonus();
    return nIntelligence;
}
} // namespace

int32_t CPerson::GetSkillRechargeTime(int32_t nSkillBit) const
{
    const int32_t b = std::max(IntelligenceWithItems(*this) - RECHARGE_INTELLIGENCE_BASE, 0);
    switch (nSkillBit)
    {
    case 0x1:
    case 0x4:
        return RECHARGE_ONCE;
    case 0x2:
        return 220 - 3 * b;
    case 0x8:
    case 0x10:
    case 0x20:
    case 0x40:
    case 0x100:
        return 800 - 6 * b;
    case 0x80:
    case 0x200:
        return 2000 - 12 * b;
    case 0x10000:
        return 3000 - 15 * b;
    default:
        return 0;
    }
}

void CPerson::ResetSkillTimer(int32_t nSkillBit, bool bFull)
{
    const int32_t nTime = GetSkillRechargeTime(nSkillBit);
    m_nSkillTimer2 = bFull ? nTime : static_cast<int32_t>(nTime * (300 - 2 * IntelligenceWithItems(*this)) / 400.0);
    m_nSkillTimer4 = m_nSkillTimer2;
}

void CPerson::AddToSkillTimer2(int32_t nAmount)
{
    m_nSkillTimer2 = std::max(m_nSkillTimer2 + nAmount, 0);
}
