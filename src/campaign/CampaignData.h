// The campaign's state as far as a battle reads and writes it: the player's nation, the game-flow
// value, the date, the state flags, the persons of the campaign and the last battle's fields. The
// set-up of a campaign battle points to it, a replay stores it, and the after-battle record hands
// it back to the campaign.
//
// Record (version 1): version, player nation id, game-flow value, mission number, state flags,
// campaign flags, the date, the four last-battle fields, the person list whole.
#pragma once

#include "foundation/Date.h"
#include "foundation/FileStream.h"
#include "persons/PersonList.h"

class CPerson;

class CCampaignData
{
public:
    static constexpr int32_t WRITE_VERSION = 1;
    // A bit of the state flags: a battle is being fought.
    static constexpr DWORD STATE_IN_BATTLE = 0x2;

    explicit CCampaignData(int32_t nValue = -1);
    // Deletes the persons of its list.
    virtual ~CCampaignData();
    CCampaignData(const CCampaignData&) = delete;
    CCampaignData& operator=(const CCampaignData&) = delete;

    bool Write(CFileStream& stream);
    // False, the record as it was, on another version or a part that does not read.
    bool Read(CFileStream& stream);

    // The person of the id, null when none.
    CPerson* FindPerson(int32_t nID) const;
    // Takes the person over (the list owns its persons).
    void AddPerson(CPerson* pPerson);
    const CPersonList& GetPersonList() const { return m_PersonList; }

    int32_t m_nPlayerNationID = -1;
    int32_t m_nGameFlowValue = 0;
    int32_t m_nMissionNumber = 0;
    DWORD m_dwStateFlags = 0;
    DWORD m_dwCampaignFlags = 0;
    CDate m_CurrentDate;
    bool m_bLastBattleAtCastle = false;
    bool m_bLastBattleLocalArmyOnField = false;
    int32_t m_nLastBattleNationSideA = -1;
    int32_t m_nLastBattleNationSideB = -1;

private:
    CPersonList m_PersonList;
};
