// What starts the mission debriefing: the mission campaign (the debriefing owns it until it hands it
// on), whether the random streams go on as they are (seed mode 2) or are seeded afresh, the slot of
// the battlefield its battle set-up loads, and the officers named for each side of the mission's
// battle. A record deleted on the way takes its campaign with it.
#pragma once

#include "foundation/IntList.h"
#include "shell/DDInterModeData.h"

class CBattlefield;
class CCampaignData;

class CDebriefInfo : public CDDInterModeDataObj
{
public:
    static constexpr int32_t SEED_MODE_KEEP = 2;

    CDebriefInfo() = default;
    explicit CDebriefInfo(CCampaignData* pCampaign) : m_pCampaignData(pCampaign) {}
    CDebriefInfo(const CDebriefInfo&) = delete;
    CDebriefInfo& operator=(const CDebriefInfo&) = delete;
    ~CDebriefInfo() override;

    // The scalars and both lists of the other record; its campaign changes hands.
    void TakeFrom(CDebriefInfo& other);
    CCampaignData* TakeCampaignData();

    CCampaignData* m_pCampaignData = nullptr; // owned
    int32_t m_nSeedMode = -1;
    CBattlefield* m_pBattlefield = nullptr; // not owned
    CIntList m_PlayerPersonIDs;
    CIntList m_EnemyPersonIDs;
};
