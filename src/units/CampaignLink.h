// What a battle unit asks of the campaign its commander belongs to: the mission being played, the
// special items of the campaign, and the evaluation of what happened on the battlefield. The
// campaign implements it; outside a campaign a commander has none and nothing is asked.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>

// A mission event raised by a unit that took a marker: the fields the unit fills, the rest at their
// defaults.
struct CUnitMissionEvent
{
    int32_t m_nMission = 0;
    int32_t m_nItemType = 0;
    DWORD m_dwFlags = 0;
    // 1 for the first checkpoint, 2 for the second; 0 for a special item.
    int16_t m_nPhase = 0;
};

class CCampaignLink
{
public:
    virtual ~CCampaignLink() = default;

    virtual int32_t GetMissionNumber() const = 0;
    // Gives the first special item of the type in the campaign's list to the nation; false when the
    // list holds none of the type.
    virtual bool GiveSpecialItemToNation(int32_t nItemType, int32_t nNation) = 0;
    // The campaign's result code for the event.
    virtual int32_t EvaluateMissionEvent(const CUnitMissionEvent& event) = 0;
};
