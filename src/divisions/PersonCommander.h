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
    // A struck-down commander is carried off alive.
    bool RollDeathFromWounds() const override { return false; }
    int32_t GetFatigueBonus() const override { return 0; }
    int32_t GetItemBonusSum(int32_t, int32_t) const override { return 0; }
    DWORD GetNationAbilityFlags() const override { return 0; }
    DWORD GetTraitFlags() const override;
    DWORD GetAbilityFlags() const override;
    int32_t GetPersonID() const override;
    int32_t GetLuck() const override;
    int32_t GetPopularity() const override;

private:
    const CPerson& m_Person;
    int32_t m_nLeadershipBonus = 0;
    int32_t m_nCombatSkillBonus = 0;
    int32_t m_nIntelligenceBonus = 0;
    int32_t m_nSkill0Bonus = 0;
    int32_t m_nSkill4Bonus = 0;
};
