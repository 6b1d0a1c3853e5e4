// The campaign's state as far as a battle reads and writes it: the player's nation, the game-flow
// value, the date, the state flags, the persons of the campaign and the last battle's fields. The
// set-up of a campaign battle points to it, a replay stores it, and the after-battle record hands
// it back to the campaign.
//
// Record (version 1): version, player nation id, game-flow value, mission number, state flags,
// campaign flags, the date, the last-battle fields (at a castle as a byte, nation of side B, nation
// of side A, local army on the field as a byte), the person list whole.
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

    // The value is the player's nation id (-1: none yet).
    explicit CCampaignData(int32_t nValue = -1);
    // Deletes the persons of its list.
    virtual ~CCampaignData();
    CCampaignData(const CCampaignData&) = delete;
    CCampaignData& operator=(const CCampaignData&) = delete;

    // Version 1 and every field; false when the stream refused a write.
    bool Write(CFileStream& stream);
    // False, with a log line and the record as it was, on another version, a record cut short or a
    // person list that does not read (its count is checked against what the stream holds).
    bool Read(CFileStream& stream);

    // The first person of the id, null when none.
    CPerson* FindPerson(int32_t nID) const;
    // Takes the person over (the list owns its persons); a null person is ignored.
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
    // The fields after the version, into this (fresh) record.
    bool ReadFields(CFileStream& stream);
    // Every field of the other record; its persons move here, and this record's old ones are deleted.
    void TakeOver(CCampaignData& other);

    CPersonList m_PersonList;
};
