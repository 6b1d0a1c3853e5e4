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
    // Forgets the division results, the campaign data and the owned persons that SetEqualTo moved to
    // another record.
    void ReleaseMovedRecords();
    // Makes every person the record names outlive the battle that led them (the battle is deleted by
    // the mode change before the results screen reads the record): a person the carried campaign
    // data holds stays the campaign's, and every other one (the persons of a battle without campaign
    // data) is replaced, in the lists and the results alike, by a copy the record owns. Persons the
    // record owns already (the battle's captains handed in) stay as they are. False, with a log
    // line, when a person could not be copied: his entries are then cleared.
    bool KeepPersonsBeyondBattle();
    // Empties the division lists: views of the battle's divisions, which go with the battle.
    void ForgetDivisions();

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
    // Owned: the captains the battle made for its battalions and the copies of persons that no
    // campaign holds; the person lists and the results name them.
    CPersonList m_lstOwnedPersons;
};
