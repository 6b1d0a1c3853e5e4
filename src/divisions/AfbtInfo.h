// The record a finished battle hands to the after-battle screen: who won, the results, persons and
// divisions of every army seen from the local side (own army, up to four allied and four enemy
// slots, filled in the battlefield's army order), which general led which division, the values the
// world map put into the set-up, and the campaign data. Built once by the battle, copied once by the
// after-battle screen; never stored or sent.
#pragma once

#include "divisions/BattleResults.h"
#include "divisions/DivList.h"
#include "foundation/UIntMap.h"
#include "persons/PersonList.h"
#include "shell/DDInterModeData.h"
#include "shell/MultiSetupInfo.h"

class CCampaignData;

class CAfbtInfo : public CDDInterModeDataObj
{
public:
    static constexpr int32_t SLOTS = 4;
    static constexpr int32_t DIVISIONS = 25;

    CAfbtInfo();
    ~CAfbtInfo() override;
    CAfbtInfo(const CAfbtInfo&) = delete;
    CAfbtInfo& operator=(const CAfbtInfo&) = delete;

    // Copies every member in the order of the hand-over; the results' division records and the
    // campaign data move with the pointers (the copy owns them from then on, the source must be
    // discarded without destroying them: see ReleaseMovedRecords).
    void SetEqualTo(CAfbtInfo& other);
    // Forgets the division results and the campaign data that SetEqualTo moved to another record.
    void ReleaseMovedRecords();

    BYTE m_bVictory = 0;
    int32_t m_nPersonListFileID = -1;
    int32_t m_nOwnCommanderID = -1;
    int32_t m_nGameType = -1;
    int32_t m_aAllyCommanderIDs[SLOTS] = {-1, -1, -1, -1};
    int32_t m_aEnemyCommanderIDs[SLOTS] = {-1, -1, -1, -1};
    CBattleResultsArmy m_OwnResults;
    CBattleResultsArmy m_aAllyResults[SLOTS];
    CBattleResultsArmy m_aEnemyResults[SLOTS];
    CPersonList m_OwnPersons;
    CPersonList m_aAllyPersons[SLOTS];
    CPersonList m_aEnemyPersons[SLOTS];
    int32_t m_aOwnDivGeneralIDs[DIVISIONS];
    int32_t m_aAllyDivGeneralIDs[SLOTS][DIVISIONS];
    int32_t m_aEnemyDivGeneralIDs[SLOTS][DIVISIONS];
    CDivList m_OwnDivisions;
    CDivList m_aAllyDivisions[SLOTS];
    CDivList m_aEnemyDivisions[SLOTS];
    int32_t m_nEngagementParam1 = 0;
    int32_t m_nCastleID = -1;
    int32_t m_nEngagementParam2 = -1;
    int32_t m_nEngagementParam3 = 0;
    CUIntMap m_mapArmyStrength;
    CUIntMap m_mapArmySoldiers;
    int32_t m_nWorldArmyExtra = -1;
    CMultiSetupInfo m_MultiSetupInfo;
    int32_t m_aNationColor[SLOTS] = {};
    int32_t m_aLordID[SLOTS] = {-1, -1, -1, -1};
    // Owned.
    CCampaignData* m_pCampaignData = nullptr;
};
