// Preparing a campaign before its first turn: the persons' abilities scaled by edition, their
// starting posts and unit types, the scripted starting generals; and the training of the
// computer's persons between tournament rounds.
#include "campaign/CampaignData.h"

#include "campaign/AbilityCap.h"
#include "campaign/DivisionTypeSkill.h"

#include "castles/Castle.h"
#include "castles/CastleCampaign.h"
#include "castles/CastleList.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace
{
// A ceiling only: a luck of 99 comes down to 95, while 60 stays 60.
constexpr int32_t MAX_LUCK = 95;
constexpr int32_t TRAINING_BRAVERY = 300;

// The number list needs no owner because the table below is a namespace-scope constant, so the
// arrays behind its lists live as long as the program. An entry built as a local and kept beyond
// its scope would dangle.
struct SStartingGenerals
{
    int32_t nCastleID;
    std::initializer_list<int32_t> persons;
};
const SStartingGenerals YARV_STARTING_GENERALS[] = {
    {1, {10212, 10211, 10153, 10159, 10262, 10069, 10109, 10077, 10128}},
    {4, {10307, 10324, 10215, 10367, 10313, 10344, 10343}},
    {5, {10366, 10274, 10240}},
    {6, {10092, 10204, 10203}},
    {8, {10129, 10146, 10268, 10321, 10318, 10319}},
};

// Draws from 1 up to nHigh. Callers compare the result with a percentage or subtract 1 to get an
// index, so the lower bound must stay 1.
int32_t DrawPreparation(int32_t nHigh)
{
    return MATH_RandomInRange(1, nHigh, 0, __FILE__, __LINE__);
}

// Scales the skill with a division type, in the table and its backup, each cut to an integer.
void ScaleSkill(CPerson& person, int32_t nType, double dFactor)
{
    // Both copies get the same factor so that they stay in step. A type without an entry in a
    // table is passed over. The cast drops the fraction: 50 at 0.75 gives 37.5 and is stored as
    // 37.
    for (CTable* pTable : {&person.m_tblSkills, &person.m_tblSkillsBackup})
        if (int8_t* pSkill = CAMPAIGN_GetDivisionTypeSkill(*pTable, nType))
            *pSkill = static_cast<int8_t>(*pSkill * dFactor);
}

// Adds one point in the table and in its backup, each capped on its own. The sum is taken as an
// int and cut to MAX_ABILITY before it is narrowed to int8_t.
void RaiseSkill(CPerson& person, int32_t nType)
{
    for (CTable* pTable : {&person.m_tblSkills, &person.m_tblSkillsBackup})
        if (int8_t* pSkill = CAMPAIGN_GetDivisionTypeSkill(*pTable, nType))
            *pSkill = static_cast<int8_t>(std::min(*pSkill + 1, MAX_ABILITY));
}

// The starting post, unit and luck of the editions that start everyone as a general.
void SetStartingGeneral(CPerson& person, int32_t nUnitType)
{
    person.m_nTroops = 1;
    person.m_nUnitType = nUnitType;
    person.m_nLuck = std::min(person.m_nLuck, MAX_LUCK);
    // A ruler keeps his post, so the later clearing of offices, which looks for generals, passes
    // him by.
    if (person.m_dwJob != PERSON_JOB_GENERAL && person.m_dwJob != PERSON_JOB_RULER)
    {
        person.m_dwJob = PERSON_JOB_GENERAL;
        person.MarkChanged();
    }
}

void ScaleForCirn(CPerson& person)
{
    // Type 3 is left at its full value.
    for (int32_t nType : {0, 1, 2, 4})
        ScaleSkill(person, nType, 0.75);
    // Values up to 15 are not scaled, and the fraction is dropped above that: 15 stays 15, 16
    // becomes 14 and 50 becomes 44.
    auto scale = [](int32_t n) { return n > 15 ? static_cast<int32_t>(n * 0.88) : n; };
    person.SetCombatSkill(scale(person.GetCombatSkill(false)));
    person.m_nLeadership = static_cast<int8_t>(scale(person.GetLeadership(false)));
    person.SetIntelligence(scale(person.GetIntelligence(false)));
}

void ScaleForBexa(CPerson& person)
{
    // The search order settles ties, because >= lets equal skills count as highest: with types 1
    // and 2 both at the top, 2 is met first and wins. Type 4 wins only when it beats all the
    // others.
    int32_t nDominant = 3;
    for (int32_t nType : {3, 2, 1, 0, 4})
    {
        bool bHighest = true;
        for (int32_t nOther = 0; nOther <= 4; ++nOther)
            bHighest = bHighest && person.GetDivisionTypeSkill(nType) >= person.GetDivisionTypeSkill(nOther);
        if (bHighest)
        {
            nDominant = nType;
            break;
        }
    }
    // The dominant type must be settled before this loop, which changes the very skills it was
    // chosen by. A skill of 55 becomes 49 in the dominant type and 38 in another.
    for (int32_t nType = 0; nType <= 4; ++nType)
        ScaleSkill(person, nType, nType == nDominant ? 0.9 : 0.7);
    SetStartingGeneral(person, nDominant);
}
} // namespace

// With bStart false, this only trains and transfers persons between rounds and then returns. With
// bStart true, it scales abilities, assigns posts, backs up the tables and finally moves the
// scripted generals, in that order.
void CCampaignData::PrepareNewGame(bool bStart, bool bTransfer)
{
    const EEdition edition = GAME_GetEdition();
    if (!bStart)
    {
        if (edition != EDITION_BEXA)
            for (CPerson* pPerson : CPersonList(m_PersonList))
                if (pPerson && pPerson->m_nNationID != m_nPlayerNationID)
                {
                    // Two independent draws for each person outside the player's nation: 35 in 100
                    // for the general abilities, then 60 in 100 for the division skills. Both
                    // consume random numbers, so swapping them changes the results that follow.
                    TrainPersonAbilitiesRandomly(pPerson, 0, 35);
                    TrainPersonAbilities(pPerson, 0, 60, -1);
                }
        if (bTransfer)
            TransferDefeatedCapitalPersons();
        return;
    }
    switch (edition)
    {
    case EDITION_CIRN:
    case EDITION_DOLV:
        for (CPerson* pPerson : m_PersonList)
            if (pPerson)
                ScaleForCirn(*pPerson);
        break;
    case EDITION_BEXA:
        for (CPerson* pPerson : m_PersonList)
            if (pPerson)
                ScaleForBexa(*pPerson);
        break;
    case EDITION_YARV:
        m_Date.SetYear(CCampaignData::YARV_START_YEAR);
        for (CPerson* pPerson : m_PersonList)
            if (pPerson)
            {
                for (int32_t nType : {0, 1, 2, 4})
                    ScaleSkill(*pPerson, nType, 0.7);
                SetStartingGeneral(*pPerson, 0);
            }
        break;
    default:
        // Other editions leave here, so they get neither the scaling nor the table backup below.
        return;
    }
    // Everyone made a general leaves the nation's offices he held: an office kept by a general
    // would give him his office's job back when the campaign is read again.
    if (edition == EDITION_BEXA || edition == EDITION_YARV)
        for (CPerson* pPerson : CPersonList(m_PersonList))
            if (pPerson && pPerson->m_dwJob == PERSON_JOB_GENERAL)
                RemoveFromNationPosts(*pPerson, pPerson->m_nNationID);
    // Comes after all scaling and job changes, and before the scripted moves to other castles.
    m_PersonList.BackupAllTables();
    if (edition == EDITION_YARV)
        for (const SStartingGenerals& generals : YARV_STARTING_GENERALS)
        {
            // A new list for each castle, since TransferPersonsToCastle empties the one it is
            // given.
            CIntList ids;
            for (int32_t nID : generals.persons)
                ids.Add(nID);
            TransferPersonsToCastle(generals.nCastleID, ids, nullptr);
        }
}

// nThreshold is a percentage: 60 lets draws of 1 to 60 through. An nType of -1 raises types 0, 1,
// 2 and 4; type 3 or an unknown type raises nothing, though the draw has been spent.
void CCampaignData::TrainPersonAbilities(CPerson* pPerson, int32_t, int32_t nThreshold, int32_t nType)
{
    if (!pPerson || DrawPreparation(100) > nThreshold)
        return;
    if (nType == -1)
        for (int32_t nEach : {0, 1, 2, 4})
            RaiseSkill(*pPerson, nEach);
    else if (nType == 0 || nType == 1 || nType == 2 || nType == 4)
        RaiseSkill(*pPerson, nType);
}

void CCampaignData::TrainPersonAbilitiesRandomly(CPerson* pPerson, int32_t, int32_t nThreshold)
{
    if (!pPerson || DrawPreparation(100) > nThreshold)
        return;
    pPerson->m_nRankPoints += TRAINING_BRAVERY;
    // The clamp also lifts a level below zero to at least 1.
    pPerson->m_nLevel = std::clamp(pPerson->m_nLevel + 1, 1, MAX_ABILITY);
    for (int32_t nRaise = 0; nRaise < 2; ++nRaise)
    {
        // Rebuilt for each of the two raises, so an ability that reached the cap in the first is
        // not offered in the second. The same ability may be raised twice.
        std::vector<int32_t> candidates;
        if (pPerson->m_nCombatSkill < MAX_ABILITY)
            candidates.push_back(0);
        if (pPerson->m_nLeadership < MAX_ABILITY)
            candidates.push_back(1);
        if (pPerson->m_nIntelligence < MAX_ABILITY)
            candidates.push_back(2);
        // With all three at the cap, the rank points and level gained above are kept.
        if (candidates.empty())
            return;
        // The draw picks a position, not an ability: with candidates {1, 2}, a draw of 2 gives
        // position 1, which holds 2, the intelligence.
        switch (candidates[static_cast<size_t>(DrawPreparation(static_cast<int32_t>(candidates.size())) - 1)])
        {
        case 0:
            ++pPerson->m_nCombatSkill;
            break;
        case 1:
            ++pPerson->m_nLeadership;
            break;
        default:
            ++pPerson->m_nIntelligence;
            break;
        }
    }
}

// Empties ids in every case; pOut, if given, receives just the persons actually moved.
void CCampaignData::TransferPersonsToCastle(int32_t nCastleID, CIntList& ids, CIntList* pOut)
{
    // The castles are reached through the campaign of a castle of the persons.
    CCastle* pTarget = nullptr;
    for (const CPerson* pPerson : m_PersonList)
    {
        const CCastle* pCastle = pPerson ? pPerson->GetCastle() : nullptr;
        if (pCastle && pCastle->m_pCampaignData)
        {
            // The search ends at the first castle with a campaign, even if the id is not found
            // there. pTarget is then null and each person below is skipped.
            pTarget = pCastle->m_pCampaignData->GetCastleList().FindByID(nCastleID);
            break;
        }
    }
    std::vector<int32_t> queue;
    for (int32_t n = 1, nID = 0; ids.GetAt(n, nID); ++n)
        queue.push_back(nID);
    // The ids were copied to the queue first, so a caller may pass the same list as pOut.
    ids.RemoveAll();
    for (int32_t nID : queue)
    {
        CPerson* pPerson = FindPerson(nID);
        CCastle* pFrom = pPerson ? pPerson->GetCastle() : nullptr;
        if (!pTarget || !pFrom || pFrom == pTarget)
            continue;
        // The job is put back after the move, so whatever the transfer does to it does not last.
        // Only a target that is not a capital then makes the person a general.
        const int32_t nJob = pPerson->m_dwJob;
        pFrom->TransferPerson(pPerson, pTarget, CPoint2i(CCastle::NO_POINT, CCastle::NO_POINT), false, false);
        pPerson->m_dwJob = nJob;
        if (!pTarget->IsCapital())
        {
            pPerson->m_dwJob = PERSON_JOB_GENERAL;
            pPerson->MarkChanged();
        }
        if (pOut)
            pOut->Add(nID);
    }
}
