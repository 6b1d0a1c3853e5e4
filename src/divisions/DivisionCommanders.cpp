// The general and the captains of a division as their units and battalions see them.
#include "divisions/Division.h"

#include "divisions/Battalion.h"
#include "persons/Person.h"

namespace
{
bool LeadsABattalion(const CBattList& battalions, const CPerson* pPerson)
{
    for (const CBattalion* pBattalion : battalions)
        if (pBattalion && pBattalion->m_pLeader == pPerson)
            return true;
    return false;
}
} // namespace

const CUnitCommander* CDivision::GetCommanderFor(const CPerson* pPerson) const
{
    // The army's general leads every division: his leadership and his share of the command
    // factor reach them all, not only the division he stands with.
    if (!pPerson)
        return nullptr;
    // The division's own general, asked for on every morale loss, passes without the other tests.
    if (pPerson != m_pGeneral)
    {
        const CPerson* pArmyGeneral = m_pArmy ? m_pArmy->GetGeneral() : nullptr;
        if (pPerson != pArmyGeneral && !LeadsABattalion(m_BattList, pPerson))
            return nullptr;
    }
    for (const std::unique_ptr<CPersonCommander>& pCommander : m_Commanders)
        if (&pCommander->GetPerson() == pPerson)
            return pCommander.get();
    m_Commanders.push_back(std::make_unique<CPersonCommander>(*pPerson));
    return m_Commanders.back().get();
}

bool CDivision::GetCommanderValues(const CPerson* pPerson, int32_t nBattalionType, SCommanderValues* pValues) const
{
    if (!pValues || !GetCommanderFor(pPerson))
        return false;
    *pValues = ReadCommanderValues(*pPerson, nBattalionType);
    return true;
}

SCommanderValues CDivision::ReadCommanderValues(const CPerson& person, int32_t nBattalionType)
{
    const CPersonCommander commander(person);
    // The first attribute table holds the skills and the fighting entries, the second the rating.
    const CTable& first = person.m_tblSkills;
    SCommanderValues values;
    values.m_nLeadershipWithItems = commander.GetLeadership();
    values.m_nLeadershipWithoutItems = person.m_nLeadership;
    values.m_nCombatSkillWithItems = commander.GetCombatSkill(true);
    values.m_nOwnTypeSkillWithItems = commander.GetDivisionTypeSkill(person.m_nUnitType);
    values.m_dAffinity = first.GetUnitKindFactor(nBattalionType);
    values.m_nChanceEntry = first.m_nBattleValue;
    values.m_nConditionEntry = first.m_nTraining;
    values.m_nAttackEntry = first.m_nBaseValue2;
    values.m_nBlockEntry = first.m_nBaseValue3;
    values.m_nBattleRating = person.m_tblAttributes.m_nExperience;
    return values;
}
