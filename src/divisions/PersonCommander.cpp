// The person values that the units of a division read of their commanders.
#include "divisions/PersonCommander.h"

#include "units/CampaignLink.h"

#include "foundation/RandStream.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

namespace
{
// Compared with the person's own luck; luck from items does not count towards it.
constexpr int32_t LUCK_KEEPS_ALIVE = 100;
constexpr int32_t TRAIT_SURVIVES_WOUNDS = 0x08;
constexpr int32_t DEATH_DRAW_LOW = -200;
constexpr int32_t DEATH_DRAW_HIGH = 100;
// The three ITEM_SUM values are the selectors that GetItemBonusSum accepts as nWhich.
constexpr int32_t ITEM_SUM_ATTACK = 0;
constexpr int32_t ITEM_SUM_FEAR = 1;
constexpr int32_t ITEM_SUM_HEALTH = 2;

// The pointer to member lets one loop serve all six item sums of the constructor. Empty entries
// are skipped, and a person without items gets 0.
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

// The item sums and battle bonuses are worked out once here and the getters only read them, so an
// item gained later does not show in this object.
CPersonCommander::CPersonCommander(const CPerson& person)
    : m_Person(person), m_nLeadershipBonus(SumOfItems(person, &CSpecialItem::GetLeadershipBonus)),
      m_nCombatSkillBonus(SumOfItems(person, &CSpecialItem::GetCombatSkillBonus)),
      m_nIntelligenceBonus(SumOfItems(person, &CSpecialItem::GetIntelligenceBonus)),
      m_nSkill0Bonus(SumOfItems(person, &CSpecialItem::GetDivisionSkill0Bonus)),
      m_nSkill4Bonus(SumOfItems(person, &CSpecialItem::GetDivisionSkill4Bonus)),
      m_nLuckBonus(SumOfItems(person, &CSpecialItem::GetLuckBonus)), m_nAttackBonus(person.GetBattleBonus1(0)),
      m_nHealthBonus(person.GetBattleBonus1(1)), m_nFearValue(person.GetBattleBonus3()),
      m_nHealingBonus(person.GetBattleBonus2()), m_nFatigueBonus(person.GetBattleBonus4())
{
}

bool CPersonCommander::RollDeathFromWounds() const
{
    if (m_Person.m_nLuck >= LUCK_KEEPS_ALIVE)
        return false;
    // The draw comes before the trait test, so a person with the trait still uses up a random
    // number; swapping the two would change how many draws are made.
    const int32_t d = MATH_RandomInRange(DEATH_DRAW_LOW, DEATH_DRAW_HIGH, 0, __FILE__, __LINE__);
    if (m_Person.m_dwTraits & TRAIT_SURVIVES_WOUNDS)
        return false;
    // Luck from items helps here: with luck 50 and a bonus of 10, only a draw above 60 is fatal.
    return d > m_Person.m_nLuck + m_nLuckBonus;
}

int32_t CPersonCommander::GetItemBonusSum(int32_t nWhich, int32_t nArg) const
{
    switch (nWhich)
    {
    case ITEM_SUM_ATTACK:
        return m_nAttackBonus;
    case ITEM_SUM_FEAR:
        return m_nFearValue;
    case ITEM_SUM_HEALTH:
        // The only selector that looks at nArg: zero gives the attack bonus instead of the health
        // bonus.
        return nArg != 0 ? m_nHealthBonus : m_nAttackBonus;
    default:
        return 0;
    }
}

// Without a nation or a campaign there are no traits to ask for and the flags are 0.
DWORD CPersonCommander::GetNationAbilityFlags() const
{
    const CNation* pNation = m_Person.GetNation();
    return pNation && m_Person.m_pCampaign ? m_Person.m_pCampaign->GetNationTraits(*pNation) : 0;
}

// Null when the person has no campaign or when its campaign object is not a CCampaignLink, so
// callers have to test the result.
CCampaignLink* CPersonCommander::GetCampaign() const
{
    // The campaign data is both: a person's campaign and the battle's link to it.
    return dynamic_cast<CCampaignLink*>(m_Person.m_pCampaign);
}

int32_t CPersonCommander::GetLeadership() const
{
    // The sum is narrowed to a signed byte and keeps its value only from -128 to 127.
    return static_cast<int8_t>(m_Person.m_nLeadership + m_nLeadershipBonus);
}

// Only types 0 and 4 have an item bonus; an unknown type gives -1, which is not a skill value.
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

// The plain combat skill, the same value as GetCombatSkill(false).
int32_t CPersonCommander::GetVitality() const
{
    return m_Person.m_nCombatSkill;
}

// The plain intelligence, the same value as GetIntelligence(false).
int32_t CPersonCommander::GetFirstQuality() const
{
    return m_Person.m_nIntelligence;
}

int32_t CPersonCommander::GetSecondQuality() const
{
    return m_Person.m_nCharisma;
}

// Uses the same test that lets RollDeathFromWounds return before drawing, so the two must change
// together. Luck 95 with an item bonus of 10 is not immortal here.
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

// The person's own luck, without the item bonus that RollDeathFromWounds adds.
int32_t CPersonCommander::GetLuck() const
{
    return m_Person.m_nLuck;
}

// Asked of the person at each call, unlike the bonuses kept since construction.
int32_t CPersonCommander::GetPopularity() const
{
    return m_Person.GetPopularity();
}
