// The persons as a scripted mission finds them. The skills with the four division types the
// missions' generals lead (heavy and light foot, horse, bow), each held with the companion value
// beside it, are what the missions scale and grow: the first mission's armies are green, a
// campaign begun at a later mission has grown up to it, and between missions the player's officers
// in the field and every enemy learn.
#include "campaign/CampaignData.h"

#include "campaign/DivisionTypeSkill.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int32_t MISSION_PERSONS_FIRST = 1;
constexpr int32_t MISSION_PERSONS_LAST = 30;
constexpr int32_t MISSION_PERSONS_MAX_SKILL = 99;
constexpr int32_t MISSION_PERSONS_NATION = 1;
constexpr double MISSION_PERSONS_FIRST_FACTOR = 0.7;
constexpr int32_t MISSION_PERSONS_DIVISION_TYPES[] = {0, 1, 2, 4};
// The missions between which the player's officers in the field learn.
constexpr int32_t MISSION_PERSONS_LEARNING[] = {2, 4, 6, 7, 8, 10, 14, 16, 18, 20, 22, 24, 26};
constexpr int32_t MISSION_PERSONS_OWN_CHANCE = 100;
constexpr int32_t MISSION_PERSONS_ENEMY_CHANCE = 50;
constexpr int32_t MISSION_PERSONS_ENEMY_SPECIALITY_CHANCE = 80;

// The missions grow every division type's skill but the rifle's.
int8_t* MissionSkillOf(CTable& table, int32_t nType)
{
    return nType == 3 ? nullptr : CAMPAIGN_GetDivisionTypeSkill(table, nType);
}

// Both values of the skill rise by one, at most to 99; false when the skill has no room.
bool RaiseMissionSkill(CPerson& person, int32_t nType)
{
    const int8_t* pCurrent = MissionSkillOf(person.m_tblSkills, nType);
    if (!pCurrent || *pCurrent >= MISSION_PERSONS_MAX_SKILL)
        return false;
    for (CTable* pTable : {&person.m_tblSkills, &person.m_tblSkillsBackup})
        if (int8_t* pSkill = MissionSkillOf(*pTable, nType))
            *pSkill = static_cast<int8_t>(std::min<int32_t>(*pSkill + 1, MISSION_PERSONS_MAX_SKILL));
    return true;
}

void ScaleMissionSkills(CPerson& person, double dFactor)
{
    for (CTable* pTable : {&person.m_tblSkills, &person.m_tblSkillsBackup})
        for (int32_t nType : MISSION_PERSONS_DIVISION_TYPES)
            if (int8_t* pSkill = MissionSkillOf(*pTable, nType))
                *pSkill = static_cast<int8_t>(*pSkill * dFactor);
}

int32_t DrawMissionPersons(int32_t nHigh)
{
    return MATH_RandomInRange(1, nHigh, 0, __FILE__, __LINE__);
}
} // namespace

bool CCampaignData::GrowPersonAbilities(CPerson* pPerson, int32_t /*nStep*/, int32_t nChance)
{
    if (!pPerson || DrawMissionPersons(100) > nChance)
        return false;
    std::vector<int32_t> candidates;
    for (int32_t nType : MISSION_PERSONS_DIVISION_TYPES)
        if (*MissionSkillOf(pPerson->m_tblSkills, nType) < MISSION_PERSONS_MAX_SKILL)
            candidates.push_back(nType);
    if (candidates.empty())
        return false;
    const size_t nPick = static_cast<size_t>(DrawMissionPersons(static_cast<int32_t>(candidates.size())) - 1);
    return RaiseMissionSkill(*pPerson, candidates[nPick]);
}

bool CCampaignData::GrowPersonSpeciality(CPerson* pPerson, int32_t /*nMission*/, int32_t nChance, int32_t nTrainingKind)
{
    if (!pPerson || DrawMissionPersons(100) > nChance)
        return false;
    return RaiseMissionSkill(*pPerson, nTrainingKind);
}

void CCampaignData::PrepareMissionPersons(int32_t nMission)
{
    if (nMission < MISSION_PERSONS_FIRST || nMission > MISSION_PERSONS_LAST)
        return;
    if (nMission == MISSION_PERSONS_FIRST)
    {
        for (CPerson* pPerson : m_PersonList)
            if (pPerson)
                ScaleMissionSkills(*pPerson, MISSION_PERSONS_FIRST_FACTOR);
        m_PersonList.BackupAllTables();
        return;
    }
    if (m_nLastMissionNumber == -1)
    {
        // Begun at this mission: everyone has grown through the missions before it.
        const double dFactor = 0.7 + 0.3 * nMission / 30;
        for (CPerson* pPerson : m_PersonList)
        {
            if (!pPerson)
                continue;
            for (int32_t nStep = 2; nStep <= nMission; nStep += 2)
                GrowPersonAbilities(pPerson, nStep, 100);
            ScaleMissionSkills(*pPerson, dFactor);
        }
        m_PersonList.BackupAllTables();
        return;
    }
    const CNation* pOwn = FindNation(MISSION_PERSONS_NATION);
    const CCastle* pOwnCapital = pOwn ? pOwn->GetCapital() : nullptr;
    const int32_t nOwnCapital = pOwnCapital ? pOwn->m_nCapitalID : -1;
    const bool bOwnLearn = std::find(std::begin(MISSION_PERSONS_LEARNING), std::end(MISSION_PERSONS_LEARNING),
                                     nMission) != std::end(MISSION_PERSONS_LEARNING);
    for (CPerson* pPerson : m_PersonList)
    {
        if (!pPerson)
            continue;
        if (pPerson->GetNationID() != MISSION_PERSONS_NATION)
        {
            GrowPersonAbilities(pPerson, nMission, MISSION_PERSONS_ENEMY_CHANCE);
            GrowPersonSpeciality(pPerson, nMission, MISSION_PERSONS_ENEMY_SPECIALITY_CHANCE, pPerson->GetUnitType());
        }
        else if (bOwnLearn && pPerson->m_nBaseCityID != nOwnCapital)
        {
            GrowPersonAbilities(pPerson, nMission, MISSION_PERSONS_OWN_CHANCE);
            GrowPersonSpeciality(pPerson, nMission, MISSION_PERSONS_OWN_CHANCE, pPerson->GetUnitType());
        }
    }
}
