// The mission debriefing (mode 22), the part every edition's debriefing shares: the payload with the
// mission campaign, the random streams seeded afresh unless the payload keeps them, and the way on:
// to the battle preparation with the mission's battle set up, or to the main menu (the campaign is
// then dropped). The edition's screen builds the pictures, the conversation and the set-up.
#pragma once

#include "campaign/DebriefInfo.h"
#include "shell/DDMode.h"

#include <string>

class CDDModeDebrief : public CDDMode
{
public:
    explicit CDDModeDebrief(CDDInterModeData* pRecord);
    ~CDDModeDebrief() override;

    void SignalModeChange(int32_t nMode) override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    void Release() override;
    void* GetEscMenuData() override { return m_Info.m_pCampaignData; }

    virtual void HandleEngagementData() {}
    virtual std::string GetBackgroundPath() = 0;
    virtual std::string GetMissionTerrainName(int32_t nMission) = 0;
    virtual bool IsCastleBattleMission(int32_t nMission) = 0;
    virtual int32_t GetMissionNationID(int32_t nMission) = 0;
    virtual int32_t GetMissionSideNationID(int32_t nMission, bool bAttacking) = 0;

    CCampaignData* GetCampaignData() const { return m_Info.m_pCampaignData; }

    CDebriefInfo m_Info;

protected:
    void DeleteScene();
};
