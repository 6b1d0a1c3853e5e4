// What starts the story-event screen: the mission campaign (owned until a screen takes it) and a
// second value that is carried but not read.
#pragma once

#include "shell/DDInterModeData.h"

#include <cstdint>

class CCampaignData;

class CEventInfo : public CDDInterModeDataObj
{
public:
    CEventInfo() = default;
    explicit CEventInfo(CCampaignData* pCampaign) : m_pCampaignData(pCampaign) {}
    CEventInfo(const CEventInfo&) = delete;
    CEventInfo& operator=(const CEventInfo&) = delete;
    ~CEventInfo() override;

    // Both values of the other record; its campaign changes hands.
    void TakeFrom(CEventInfo& other);
    CCampaignData* TakeCampaignData();

    CCampaignData* m_pCampaignData = nullptr; // owned
    int32_t m_nValue = -1;
};
