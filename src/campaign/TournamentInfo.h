// What starts the tournament screen: the tournament's campaign when it comes back from a battle
// (none when the tournament is entered from a menu), the game kind of the screen that sent it,
// the officers named for each side of the next battle, and whether a new tournament is to start
// from the start list even when one is saved. The record owns its campaign until a screen takes
// it, so that a record deleted on the way takes its campaign with it.
#pragma once

#include "foundation/IntList.h"
#include "shell/DDInterModeData.h"

class CBattlefield;
class CCampaignData;

class CTournamentInfo : public CDDInterModeDataObj
{
public:
    CTournamentInfo() = default;
    CTournamentInfo(const CTournamentInfo&) = delete;
    CTournamentInfo& operator=(const CTournamentInfo&) = delete;
    ~CTournamentInfo() override;

    // The scalars, both lists and the restart flag of the other record; its campaign changes hands
    // (the other holds none afterwards), what this record held is freed. The battlefield is only
    // named, never owned.
    void TakeFrom(CTournamentInfo& other);
    // The campaign, given away to the caller (null afterwards).
    CCampaignData* TakeCampaignData();

    CCampaignData* m_pCampaignData = nullptr; // owned
    CBattlefield* m_pBattlefield = nullptr;   // not owned
    int32_t m_nGameKind = -1;
    CIntList m_PlayerPersonIDs;
    CIntList m_EnemyPersonIDs;
    bool m_bRestart = false;
};
