// One mission of a person (the agent) against a castle or a world army of another nation: spying,
// damage, rumours, interference, corruption, assassination, or delaying, misleading, burning the
// supplies of or killing the marshal of an army. The campaign's job list owns every job ever made;
// a person's own job list names his jobs by id. This file holds the record as it is stored; the
// carrying out of a mission is the mission rules' part.
//
// Record (written as version 11, read from 1 to 11): version, id, target id, success value (double),
// mission type, the agents' ids, the defenders' ids (both person-list records of ids in versions 1
// to 6, int lists from 7), [9] agent id, [3] the dialogue lines (from 8 an int list of text
// indexes; 3 to 7 a string list, dropped), [3] date, [4] damage flags, [5] defenders killed, [6]
// experience gained, [10] result type, [11] cost. A field first stored in version n is in the
// records of version n on; the others keep the constructor's values.
#pragma once

#include "foundation/Date.h"
#include "foundation/FileStream.h"
#include "foundation/IntList.h"
#include "persons/PersonList.h"

class CCampaignData;

class CJob
{
public:
    static constexpr int32_t WRITE_VERSION = 11;
    static constexpr int32_t OLDEST_VERSION = 1;
    static constexpr DWORD RESULT_NOT_SET = 1;

    // The agent's person id, the mission type bit and the target's id; (-1, -1, -1) for a reader.
    CJob(int32_t nAgentID, DWORD dwMissionType, int32_t nTargetID);
    CJob(const CJob&) = delete;
    CJob& operator=(const CJob&) = delete;

    // False, with a log line, on a version outside 1..11 (nothing more is read and the job keeps
    // its values) or a record cut short.
    bool Read(CFileStream& stream);
    // Version 11; false when the stream refused a write.
    bool Write(CFileStream& stream);

    int32_t m_nID = -1;
    int32_t m_nTargetID = -1;
    double m_dSuccessValue = -1.0;
    CPersonList m_listOldAttackers;
    CPersonList m_listOldDefenders;
    CIntList m_listAttackerIDs;
    CIntList m_listDefenderIDs;
    DWORD m_dwMissionType = 0;
    DWORD m_dwDamageFlags = 0;
    int32_t m_dwResultType = RESULT_NOT_SET;
    // The owning campaign; not stored.
    CCampaignData* m_pCampaignData = nullptr;
    int32_t m_nAgentID = -1;
    CIntList m_listDialogueTextIDs;
    CDate m_dateExecuted;
    int32_t m_nDefendersKilled = 0;
    int32_t m_nExperienceGained = 0;
    bool m_bAttackingNinjaKilled = false;
    int32_t m_nCost = 0;

private:
    bool ReadFields(CFileStream& stream, int32_t nVersion);
};
