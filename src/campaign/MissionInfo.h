// What the campaign menu hands the mission briefing: the campaign to play (taken from the start
// list), its id in the list, the game type and, where the campaign menu chose it, the nation. The
// results of a mission battle hand the mission series' campaign back the same way (game type 3).
// The record owns its campaign and its save-slot reference until a screen takes them, so that a
// record deleted on the way (no screen to receive it) takes its campaign with it.
#pragma once

#include "shell/DDInterModeData.h"

class CCampaignData;

// The saved game to load the campaign from when none is given: {-1, file id of the slot's campaign}.
struct SSaveSlotRef
{
    int32_t nUnused = -1;
    int32_t nFileID = -1;
};

class CMissionInfo : public CDDInterModeDataObj
{
public:
    CMissionInfo() = default;
    CMissionInfo(const CMissionInfo&) = delete;
    CMissionInfo& operator=(const CMissionInfo&) = delete;
    ~CMissionInfo() override;

    // Takes the six fields over from the other record; the campaign and the save-slot reference
    // change hands (the other record holds neither afterwards). What this record held is freed.
    void TakeFrom(CMissionInfo& other);
    // Frees the campaign and the save-slot reference.
    void Clear();
    // The campaign, given away to the caller (null afterwards).
    CCampaignData* TakeCampaignData();

    int32_t m_nNationID = -1;
    int32_t m_nReserved = -1;
    CCampaignData* m_pCampaignData = nullptr; // owned
    int32_t m_nGameType = -1;
    SSaveSlotRef* m_pSaveSlotRef = nullptr; // owned
    int32_t m_nCampaignID = -1;
};
