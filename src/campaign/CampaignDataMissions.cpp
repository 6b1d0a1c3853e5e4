// The missions of a campaign read back from a saved game: the jobs are records, never carried out
// again; what they left on the castles (destroyed towers and gates, the saboteur) is taken from
// them again, and a person's list names only jobs the campaign holds.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "nations/Job.h"
#include "persons/Person.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"

#include <vector>

namespace
{
int32_t GateIndex(DWORD dwPart)
{
    return dwPart == DAMAGE_GATE_1 ? 0 : dwPart == DAMAGE_GATE_2 ? 1 : dwPart == DAMAGE_GATE_3 ? 2 : -1;
}

void ApplyDamage(CCastle& castle, const CJob& job)
{
    constexpr DWORD STRUCTURE_PARTS =
        DAMAGE_TOWER_1 | DAMAGE_TOWER_2 | DAMAGE_TOWER_3 | DAMAGE_GATE_1 | DAMAGE_GATE_2 | DAMAGE_GATE_3;
    const DWORD dwParts = job.m_dwDamageFlags & STRUCTURE_PARTS;
    if (dwParts == 0)
        return;
    SCastleSabotage& sabotage = castle.m_Sabotage;
    sabotage.m_dwDamageFlags |= dwParts;
    for (DWORD dwGate : {DAMAGE_GATE_1, DAMAGE_GATE_2, DAMAGE_GATE_3})
        if ((dwParts & dwGate) != 0)
            sabotage.m_anGateStates[GateIndex(dwGate)] = CASTLE_GATE_DESTROYED;
    // A gate is a saboteur's work; the towers of the great successes name nobody.
    if ((dwParts & (DAMAGE_GATE_1 | DAMAGE_GATE_2 | DAMAGE_GATE_3)) != 0 && GAME_GetEdition() != EDITION_BEXA &&
        !(GAME_GetEdition() == EDITION_DOLV && job.GetResultKind() == JOB_RESULTS_GREAT_SUCCESS))
    {
        sabotage.m_dwSabotageFlags |= CASTLE_SABOTAGED;
        sabotage.m_nSaboteurID = job.m_nAgentID;
    }
}
} // namespace

void CCampaignData::RestoreMissionRecords(const std::map<int32_t, CJob*>& jobs)
{
    for (CJob* pJob : m_JobList)
        if (pJob)
            pJob->m_pCampaignData = this;
    for (CPerson* pPerson : m_PersonList)
    {
        std::vector<int32_t> unknown;
        for (int32_t nJobID : pPerson->m_lstJobs)
            if (jobs.count(nJobID) == 0)
                unknown.push_back(nJobID);
        for (int32_t nJobID : unknown)
        {
            LOG_Message(100, "CCampaignData: person %d names job %d, which the campaign does not hold\n",
                        pPerson->GetID(), nJobID);
            pPerson->m_lstJobs.Remove(nJobID);
        }
    }
    for (CCastle* pCastle : m_CastleList)
        if (pCastle)
            pCastle->m_Sabotage = SCastleSabotage();
    for (const CJob* pJob : m_JobList)
        if (pJob && (pJob->m_dwMissionType & NINJA_ACTION_CASTLE_DAMAGE) != 0)
            if (CCastle* pCastle = FindCastle(pJob->m_nTargetID))
                ApplyDamage(*pCastle, *pJob);
}
