// The records that lead into the world map. A screen that asks for the world map puts one of them
// into its hand-over record: how the map is entered (a new campaign, back from a battle, a saved
// campaign to load, a campaign to continue) and what that entry needs. The world map copies the
// record into its own and the hand-over record is deleted with the original.
//
// The campaign a record carries is not the record's to keep: the world map that takes it over owns
// it from then on. Until a screen takes it, though, the record that its builder made owner frees it,
// so that a record no screen takes (the game closing while the change is pending) loses nothing.
#pragma once

#include "foundation/IntList.h"
#include "shell/DDInterModeData.h"
#include "worldmap/WorldBattleResult.h"

class CCampaignData;

// One campaign pointer, as the new-campaign and continue entries carry it.
struct SCampaignHolder
{
    CCampaignData* m_pCampaign = nullptr;
};

// A saved campaign to load: the first value is always -1, the second the file id of the save.
struct SLoadRequest
{
    int32_t m_nValue1 = -1;
    int32_t m_nFileID = -1;
};

class CWorldInfo : public CDDInterModeDataObj
{
public:
    static constexpr int32_t TYPE_NONE = 0;
    static constexpr int32_t TYPE_NEW_CAMPAIGN = 1;
    static constexpr int32_t TYPE_AFTER_BATTLE = 2;
    static constexpr int32_t TYPE_LOAD = 3;
    static constexpr int32_t TYPE_CONTINUE = 4;

    CWorldInfo() = default;
    ~CWorldInfo() override;
    CWorldInfo(const CWorldInfo&) = delete;
    CWorldInfo& operator=(const CWorldInfo&) = delete;

    // The builders' records, owning the campaign they carry until a screen takes it.
    static CWorldInfo* NewCampaign(CCampaignData* pCampaign, int32_t nCampaignID);
    static CWorldInfo* AfterBattle(CCampaignData* pCampaign, CWorldBattleResult* pResult);
    static CWorldInfo* LoadCampaign(int32_t nFileID, int32_t nCampaignID);
    static CWorldInfo* ContinueCampaign(CCampaignData* pCampaign, int32_t nCampaignID);

    // Deletes what the record owns but never a campaign it does not own; the type becomes 0, the
    // campaign id and campaign pointer stay.
    void Clear();
    // A deep copy of the source's entry; the campaign is shared, never owned by the copy.
    void CopyFrom(const CWorldInfo& source);
    // The campaign of the entry (new, continued or fought in), null for the others.
    CCampaignData* GetCampaign() const;
    // The screen that copied the record takes the campaign over: the record no longer frees it.
    void DisownCampaign() { m_bOwnsCampaign = false; }

    int32_t m_nType = TYPE_NONE;
    int32_t m_nCampaignID = -1;
    SCampaignHolder* m_pNewCampaign = nullptr;
    CWorldBattleResult* m_pBattleResult = nullptr;
    SLoadRequest* m_pLoadRequest = nullptr;
    SCampaignHolder* m_pContinueCampaign = nullptr;
    CCampaignData* m_pCampaign = nullptr;

private:
    bool m_bOwnsCampaign = false;
};

// The record that leads into the second world map: carried values its screen reads by type (2 and
// 5 with a campaign, 3 with a battle's result, 4 a saved campaign to load).
class CWorld2Info : public CDDInterModeDataObj
{
public:
    CWorld2Info() = default;
    ~CWorld2Info() override;
    CWorld2Info(const CWorld2Info&) = delete;
    CWorld2Info& operator=(const CWorld2Info&) = delete;

    // Deletes the owned records; the type becomes 1, which no screen acts on.
    void Clear();
    // A deep copy; a sub-record the source lacks is not made.
    void CopyFrom(const CWorld2Info& source);

    CCampaignData* m_pCampaign = nullptr;
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = -1;
    CIntList m_IntList1;
    CIntList m_IntList2;
    BYTE m_bFlag = 0;
    int32_t m_nStartValue = 0;
    int32_t m_nType = 0;
    int32_t* m_pIntValue = nullptr;
    CWorldBattleResult* m_pBattleResult = nullptr;
    SLoadRequest* m_pLoadRequest = nullptr;
};
