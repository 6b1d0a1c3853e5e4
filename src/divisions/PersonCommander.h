// A person who commands a division or one of its battalions, as the fighting code of the units sees
// him: his values read from the person, with the bonuses of the special items he carries where the
// value has them. The division makes one for its general and each of its battalions' leaders and
// keeps them as long as itself; the person must outlive it.
#pragma once

#include "units/UnitOwners.h"

class CPerson;

class CPersonCommander : public CUnitCommander
{
public:
    explicit CPersonCommander(const CPerson& person);

    const CPerson& GetPerson() const { return m_Person; }

    int32_t GetLeadership() const override;
    // -1 for a type outside 0..4.
    int32_t GetDivisionTypeSkill(int32_t nDivisionType) const override;
    int32_t GetCombatSkill(bool bWithItems) const override;
    // The quality the general's deceptions contest.
    int32_t GetIntelligence(bool bWithItems) const;
    // His combat skill stands for how much a blow takes out of him.
    int32_t GetVitality() const override;
    // The division-leader searches rank by intelligence (the quality the deceptions contest) and
    // by charisma.
    int32_t GetFirstQuality() const override;
    int32_t GetSecondQuality() const override;
    // Luck of 100 or more keeps a person alive.
    bool IsImmortal() const override;
    // Luck of 100 or more, or trait 0x08, keeps him alive; otherwise a draw of -200..100 above his
    // luck with items kills him (draws on the default stream unless he is spared outright).
    bool RollDeathFromWounds() const override;
    // What his special items add: fatigue (negative rests), the attack bonus (0) and fear value (1),
    // the item sum that takes an argument (2: with a non-zero argument the health his items add), and
    // the health they give back.
    int32_t GetFatigueBonus() const override { return m_nFatigueBonus; }
    int32_t GetItemBonusSum(int32_t nWhich, int32_t nArg) const override;
    double GetHealingAmount() const override { return static_cast<double>(m_nHealingBonus); }
    // The ability word of his nation in his campaign; 0 without either.
    DWORD GetNationAbilityFlags() const override;
    DWORD GetTraitFlags() const override;
    DWORD GetAbilityFlags() const override;
    int32_t GetPersonID() const override;
    // The campaign he belongs to, as the units ask it; none outside a campaign.
    CCampaignLink* GetCampaign() const override;
    int32_t GetLuck() const override;
    int32_t GetPopularity() const override;

private:
    const CPerson& m_Person;
    int32_t m_nLeadershipBonus = 0;
    int32_t m_nCombatSkillBonus = 0;
    int32_t m_nIntelligenceBonus = 0;
    int32_t m_nSkill0Bonus = 0;
    int32_t m_nSkill4Bonus = 0;
    int32_t m_nLuckBonus = 0;
    // The item sums the battle reads; the pair bonus of two items of the paired categories is in.
    int32_t m_nAttackBonus = 0;
    int32_t m_nHealthBonus = 0;
    int32_t m_nFearValue = 0;
    int32_t m_nHealingBonus = 0;
    int32_t m_nFatigueBonus = 0;
};
