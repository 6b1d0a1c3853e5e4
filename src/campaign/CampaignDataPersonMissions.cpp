// What the persons ask of the campaign: a mission as their lists show it, the castles a visitor
// may wander to, and whether an office of a nation places a person.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonMission.h"

bool CCampaignData::GetMission(int32_t nJobID, SPersonMission& out) const
{
    const CJob* pJob = m_JobList.FindByID(nJobID);
    if (!pJob)
        return false;
    out.dwMissionType = pJob->m_dwMissionType;
    out.dwResultType = static_cast<DWORD>(pJob->m_dwResultType);
    out.dateExecuted = pJob->m_dateExecuted;
    return true;
}

void CCampaignData::CollectCastlesWithinMoveTime(int32_t nCastleID, int32_t nMoveTime, std::vector<int32_t>& out) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    if (!pCastle)
        return;
    CCastleList inReach;
    m_CastleList.CollectWithinMoveTime(pCastle->m_ptMapPosition, &inReach, 0, nMoveTime, -1);
    for (const CCastle* pInReach : inReach)
        out.push_back(pInReach->m_nCastleID);
}

bool CCampaignData::IsNationOfficeHolder(int32_t nNationID, int32_t nPersonID) const
{
    const CNation* pNation = FindNation(nNationID);
    return pNation && pNation->IsOfficeHolder(nPersonID);
}

void CCampaignData::CheckPersonsJobPlaces() const
{
    for (const CPerson* pPerson : m_PersonList)
        if (pPerson)
            pPerson->IsJobFlagValid();
}
