// The player's messenger missions: refused before a job is made, else made and run at once.
#include "campaign/MessengerMission.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "persons/Person.h"

EMessengerMissionRefusal CMessengerMission::Check(const CPerson* pMessenger, DWORD dwMission, int32_t nTargetID) const
{
    if (!pMessenger || !pMessenger->m_bAlive)
        return EMessengerMissionRefusal::Missing;
    if ((dwMission & NINJA_ACTION_CASTLE_MISSION) != 0)
    {
        const CCastle* pCastle = m_Campaign.FindCastle(nTargetID);
        if (!pCastle)
            return EMessengerMissionRefusal::Missing;
        const CNation* pOwn = m_Campaign.FindNation(pMessenger->GetNationID());
        if (dwMission == NINJA_ACTION_CASTLE_SPY && pOwn && pCastle->IsSpiedOnBy(pOwn))
            return EMessengerMissionRefusal::AlreadySpiedOn;
        return EMessengerMissionRefusal::None;
    }
    const CWorldArmy* pArmy = m_Campaign.FindWorldArmy(nTargetID);
    if (!pArmy)
        return EMessengerMissionRefusal::Missing;
    if (dwMission == NINJA_ACTION_ARMY_DELAY && pArmy->m_nDelayTurns != 0)
        return EMessengerMissionRefusal::AlreadyDelayed;
    return EMessengerMissionRefusal::None;
}

CJob* CMessengerMission::Send(CPerson* pMessenger, DWORD dwMission, int32_t nTargetID,
                              EMessengerMissionRefusal* pRefusal)
{
    const EMessengerMissionRefusal eRefusal = Check(pMessenger, dwMission, nTargetID);
    if (pRefusal)
        *pRefusal = eRefusal;
    if (eRefusal != EMessengerMissionRefusal::None)
        return nullptr;
    CJob* pJob = m_Campaign.NewJob(*pMessenger, dwMission, nTargetID, -1);
    pMessenger->m_lstJobs.Add(pJob->m_nID);
    pJob->ExecuteMission();
    return pJob;
}
