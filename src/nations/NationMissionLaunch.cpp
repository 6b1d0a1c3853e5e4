// An agent sent on a mission at once: the job made and carried out, the capital paying its cost.
// The computer's planner and the player's palace send their agents through the same step; the
// player's missions are checked first, as the planner chooses its targets with those checks done.
#include "nations/Nation.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "nations/Job.h"
#include "persons/Person.h"

#include "foundation/Log.h"

CJob* CNation::SendAgentOnMission(CPerson& agent, DWORD dwMissionType, int32_t nTargetID)
{
    auto* pCampaign = dynamic_cast<CCampaignData*>(m_pCampaignData);
    if (!pCampaign)
        return nullptr;
    CJob* pJob = pCampaign->CreateJob(agent, dwMissionType, nTargetID, -1);
    agent.m_lstJobs.Add(pJob->m_nID);
    pJob->ExecuteMission();
    int32_t nGold = 0;
    if (GetCapitalGold(nGold))
        m_pCampaignData->SetCastleGold(m_nCapitalID, nGold - pJob->m_nCost);
    return pJob;
}

EMissionLaunch CNation::LaunchMission(CPerson& agent, DWORD dwMissionType, int32_t nTargetID, CJob** ppJob)
{
    if (ppJob)
        *ppJob = nullptr;
    auto* pCampaign = dynamic_cast<CCampaignData*>(m_pCampaignData);
    if (!pCampaign || !agent.m_bAlive || agent.GetNationID() != m_nID || !agent.IsNinja())
        return EMissionLaunch::NoAgent;
    const bool bCastleMission = (dwMissionType & NINJA_ACTION_CASTLE_MISSION) != 0;
    const bool bArmyMission = (dwMissionType & NINJA_ACTION_ARMY_MISSION) != 0;
    const CCastle* pCastle = bCastleMission ? pCampaign->FindCastle(nTargetID) : nullptr;
    const CWorldArmy* pArmy = bArmyMission ? pCampaign->FindWorldArmy(nTargetID) : nullptr;
    const int32_t nTargetNation = pCastle ? pCastle->GetNationID() : pArmy ? pArmy->GetNationID() : -1;
    if ((!pCastle && !pArmy) || nTargetNation == m_nID)
        return EMissionLaunch::NoTarget;
    if (!CanAffordMission(dwMissionType))
        return EMissionLaunch::CannotAfford;
    if ((dwMissionType == NINJA_ACTION_CASTLE_SPY && pCastle->IsSpiedOnBy(this)) ||
        (dwMissionType == NINJA_ACTION_ARMY_DELAY && pArmy->m_nDelayTurns != 0))
        return EMissionLaunch::AlreadyDone;
    CJob* pJob = SendAgentOnMission(agent, dwMissionType, nTargetID);
    LOG_Message(200, "CNation::LaunchMission - agent %d, mission 0x%x against %d\n", agent.GetID(),
                static_cast<unsigned>(dwMissionType), nTargetID);
    if (ppJob)
        *ppJob = pJob;
    return EMissionLaunch::Sent;
}
