// The person values that the units of a division read of their commanders.
#include "divisions/PersonCommander.h"

#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

namespace
{
constexpr int32_t LUCK_KEEPS_ALIVE = 100;

int32_t SumOfItems(const CPerson& person, int32_t (CSpecialItem::*pBonus)() const)
{
    CSpecialItemList items;
    person.GetSpecialItems(&items);
    int32_t nSum = 0;
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if (const CSpecialItem* pItem = items.GetAt(i))
            nSum += (pItem->*pBonus)();
    return nSum;
}
} // namespace

CPersonCommander::CPersonCommander(const CPerson& person)
    : m_Person(person), m_nLeadershipBonus(SumOfItems(person, &CSpecialItem::GetLeadershipBonus)),
      m_nCombatSkillBonus(SumOfItems(person, &CSpecialItem::GetCombatSkillBonus)),
      m_nIntelligenceBonus(SumOfItems(person, &CSpecialItem::GetIntelligenceBonus)),
      m_nSkill0Bonus(SumOfItems(person, &CSpecialItem::GetDivisionSkill0Bonus)),
      m_nSkill4Bonus(SumOfItems(person, &CSpecialItem::GetDivisionSkill4Bonus))
{
}

int32_t CPersonCommander::GetLeadership() const
{
    return static_cast<int8_t>(m_Person.m_nLeadership + m_nLeadershipBonus);
}

int32_t CPersonCommander::GetDivisionTypeSkill(int32_t nDivisionType) const
{
    const CTable& skills = m_Person.m_tblSkills;
    switch (nDivisionType)
    {
    case 0:
        return skills.m_nSkillHeavyInfantry + m_nSkill0Bonus;
    case 1:
        return skills.m_nSkillLightInfantry;
    case 2:
        return skills.m_nSkillCavalry;
    case 3:
        return skills.m_nSkillRifle;
    case 4:
        return skills.m_nSkillArcher + m_nSkill4Bonus;
    default:
        return -1;
    }
}

int32_t CPersonCommander::GetCombatSkill(bool bWithItems) const
{
    return m_Person.m_nCombatSkill + (bWithItems ? m_nCombatSkillBonus : 0);
}

int32_t CPersonCommander::GetIntelligence(bool bWithItems) const
{
    return m_Person.m_nIntelligence + (bWithItems ? m_nIntelligenceBonus : 0);
}

int32_t CPersonCommander::GetVitality() const
{
    return m_Person.m_nCombatSkill;
}

int32_t CPersonCommander::GetFirstQuality() const
{
    return m_Person.m_nIntelligence;
}

int32_t CPersonCommander::GetSecondQuality() const
{
    return m_Person.m_nCharisma;
}

bool CPersonCommander::IsImmortal() const
{
    return m_Person.m_nLuck >= LUCK_KEEPS_ALIVE;
}

DWORD CPersonCommander::GetTraitFlags() const
{
    return static_cast<DWORD>(m_Person.m_dwTraits);
}

DWORD CPersonCommander::GetAbilityFlags() const
{
    return static_cast<DWORD>(m_Person.m_dwAbilities);
}

int32_t CPersonCommander::GetPersonID() const
{
    return m_Person.m_nID;
}

int32_t CPersonCommander::GetLuck() const
{
    return m_Person.m_nLuck;
}

int32_t CPersonCommander::GetPopularity() const
{
    return m_Person.GetPopularity();
}
