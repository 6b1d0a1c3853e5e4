// What a scripted mission's battle tells its campaign: the battle's start (the missions whose
// script reacts to it), the first army that loses its objective (mission 6: held out or broke),
// and the steps of the game flow that may end the battle by the script. The campaign answers with
// a code that the local army's commander is offered; a battle without a campaign, or of a mission
// with no script, reports nothing.
#include "battle/Battle.h"

#include "army/Army.h"
#include "campaign/CampaignData.h"
#include "campaign/MissionEvent.h"
#include "foundation/Log.h"

#include <algorithm>
#include <array>

namespace
{
constexpr std::array<int32_t, 10> MISSION_EVENTS_AT_START = {2, 5, 6, 8, 9, 14, 15, 17, 26, 30};
constexpr std::array<int32_t, 8> MISSION_EVENTS_OF_FLOW = {1, 8, 9, 13, 14, 15, 24, 30};
constexpr int32_t MISSION_EVENTS_HELD_MISSION = 6;
// The defeat codes of the held mission's armies: broken (0) or held out to the end (1).
constexpr int32_t MISSION_EVENTS_BROKEN = 0;
constexpr int32_t MISSION_EVENTS_HELD_OUT = 1;
constexpr int32_t MISSION_EVENTS_BROKEN_VALUE = -2;
constexpr int32_t MISSION_EVENTS_NOTHING = -1;

bool MissionEventsListHolds(const int32_t* pBegin, const int32_t* pEnd, int32_t nMission)
{
    return std::find(pBegin, pEnd, nMission) != pEnd;
}
} // namespace

CCampaignData* CBattle::GetMissionCampaign() const
{
    return m_BattleInfo.m_pCampaignData;
}

bool CBattle::OfferMissionResult(int32_t nResult)
{
    CArmy* pLocal = GetLocalArmy();
    if (nResult == MISSION_EVENTS_NOTHING || !pLocal)
        return false;
    LOG_Message(200, "CBattle: the mission's script answers %d\n", nResult);
    pLocal->OnObjectCollected(pLocal->GetGeneral(), nResult, 0);
    // The commanders of our battles take the code without a scripted reaction of their own.
    return false;
}

bool CBattle::EvaluateBattleStartMissionEvent()
{
    CCampaignData* pCampaign = GetMissionCampaign();
    if (!pCampaign)
        return true;
    CMissionEvent event;
    const int32_t nMission = pCampaign->m_nMissionNumber;
    if (MissionEventsListHolds(MISSION_EVENTS_AT_START.begin(), MISSION_EVENTS_AT_START.end(), nMission))
    {
        event.m_nMissionNumber = nMission;
        event.m_nValue = 0;
    }
    OfferMissionResult(pCampaign->EvaluateMissionEvent(event));
    return true;
}

bool CBattle::EvaluateBattleEndMissionEvent(int32_t nDefeatCode, int32_t* pResult)
{
    (void)pResult;
    CCampaignData* pCampaign = GetMissionCampaign();
    if (!pCampaign)
        return false;
    CMissionEvent event;
    if (pCampaign->m_nMissionNumber == MISSION_EVENTS_HELD_MISSION)
    {
        event.m_nMissionNumber = MISSION_EVENTS_HELD_MISSION;
        event.m_nTargetID = nDefeatCode;
        if (nDefeatCode == MISSION_EVENTS_BROKEN)
            event.m_nValue = MISSION_EVENTS_BROKEN_VALUE;
        else if (nDefeatCode == MISSION_EVENTS_HELD_OUT && GetLocalArmy())
            event.m_nValue = GetLocalArmy()->GetUnitGroupInfo().m_nFrameLimit;
    }
    return OfferMissionResult(pCampaign->EvaluateMissionEvent(event));
}

bool CBattle::CheckEventEndsBattle()
{
    CCampaignData* pCampaign = GetMissionCampaign();
    if (!pCampaign)
        return false;
    CMissionEvent event;
    const int32_t nStep = pCampaign->m_nMissionNumber;
    if (MissionEventsListHolds(MISSION_EVENTS_OF_FLOW.begin(), MISSION_EVENTS_OF_FLOW.end(), nStep))
        event.m_nMissionNumber = nStep;
    if (!OfferMissionResult(pCampaign->EvaluateMissionEvent(event)))
        return false;
    m_bEndByEvent = true;
    return true;
}
