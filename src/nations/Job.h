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
//
// Carrying out a mission (JobMission.cpp, JobMissionHandlers.cpp, JobDialogues.cpp): the agent's
// strength is weighed against the defenders' and the target leader's, a success value is drawn
// around that chance, the mission's handler acts on the target, and the agent dies or travels home.
#pragma once

#include "foundation/Date.h"
#include "foundation/FileStream.h"
#include "foundation/IntList.h"
#include "foundation/Point2i.h"
#include "persons/PersonList.h"

#include <string>
#include <vector>

class CCampaignData;
class CCastle;
class CPerson;
class CWorldArmy;

// The mission types: one bit each.
constexpr DWORD NINJA_ACTION_CASTLE_SPY = 0x1;
constexpr DWORD NINJA_ACTION_CASTLE_DAMAGE = 0x2;
constexpr DWORD NINJA_ACTION_CASTLE_RUMOUR = 0x8;
constexpr DWORD NINJA_ACTION_CASTLE_ASSASSINATION = 0x10;
constexpr DWORD NINJA_ACTION_ARMY_DELAY = 0x20;
constexpr DWORD NINJA_ACTION_ARMY_FALSE_NEWS = 0x40;
constexpr DWORD NINJA_ACTION_ARMY_BURN_SUPPLIES = 0x100;
constexpr DWORD NINJA_ACTION_ARMY_ASSASSINATION = 0x200;
constexpr DWORD NINJA_ACTION_CASTLE_INTERFERE = 0x800;
constexpr DWORD NINJA_ACTION_CASTLE_CORRUPTION = 0x1000;
constexpr DWORD NINJA_ACTION_CASTLE_MISSION = 0x181F;
constexpr DWORD NINJA_ACTION_ARMY_MISSION = 0x3E0;

// The result codes; the two killed-person bits are added to a castle assassination's code.
constexpr int32_t JOB_RESULTS_NOT_SET = 1;
constexpr int32_t JOB_RESULTS_GREAT_SUCCESS = 2;
constexpr int32_t JOB_RESULTS_SUCCESS = 4;
constexpr int32_t JOB_RESULTS_SUCCESS_CAUGHT = 8;
constexpr int32_t JOB_RESULTS_FAILURE = 16;
constexpr int32_t JOB_RESULTS_FAILURE_CAUGHT = 32;
constexpr int32_t JOB_MISSION_SUCCEEDED = 14;
constexpr int32_t JOB_RESULTS_CAUGHT = 40;
constexpr int32_t JOB_RESULTS_RULER_KILLED = 0x100000;
constexpr int32_t JOB_RESULTS_GOVERNOR_KILLED = 0x200000;

// What a damage mission destroyed: the castle's towers and gates (the bits of its damage word) or
// part of a stock.
constexpr DWORD DAMAGE_TOWER_1 = 0x40;
constexpr DWORD DAMAGE_TOWER_2 = 0x80;
constexpr DWORD DAMAGE_TOWER_3 = 0x100;
constexpr DWORD DAMAGE_GATE_1 = 0x200;
constexpr DWORD DAMAGE_GATE_2 = 0x400;
constexpr DWORD DAMAGE_GATE_3 = 0x800;
constexpr DWORD DAMAGE_INVENTORY_SUPPLIES = 0x2000;
constexpr DWORD DAMAGE_INVENTORY_HEAVY_INFANTRY = 0x4000;
constexpr DWORD DAMAGE_INVENTORY_LIGHT_INFANTRY = 0x8000;
constexpr DWORD DAMAGE_INVENTORY_ARCHERS = 0x10000;
constexpr DWORD DAMAGE_INVENTORY_CAVALRY = 0x20000;
constexpr DWORD DAMAGE_INVENTORY_RIFLEMEN = 0x40000;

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

    // Carries the mission out once; the job must belong to its campaign and have its id.
    void ExecuteMission();
    // The nation of the target castle or army; -1 without one.
    int32_t GetTargetNationID() const;
    // The result code without its killed-person bits.
    int32_t GetResultKind() const { return m_dwResultType & 0xFF; }

    // The steps of a mission.
    double ComputeBaseChance(const CIntList& attackerIDs, const CIntList& defenderIDs) const;
    double DrawSuccessValue(const CIntList& attackerIDs, const CIntList& defenderIDs) const;
    int32_t ComputeResultType(double dSuccessValue) const;
    int32_t ComputeExperienceGained() const;
    void KillDefendingNinjas();
    void BuildListOfDialogues();
    // The text keys of every line a mission report can show, in both kinds of editions.
    static std::vector<std::string> GetDialogueTextKeys();
    void HandleCastleMissionSpy(int32_t nResult);
    void HandleCastleMissionDamage(int32_t nResult);
    void HandleCastleMissionRumour(int32_t nResult);
    void HandleCastleMissionInterfere(int32_t nResult);
    void HandleCastleMissionCorruption(int32_t nResult);
    void HandleCastleMissionAssassination(int32_t nResult);
    // A great success against a capital brings the agent before the ruler: his attempt decides
    // whether the ruler dies and whether the agent is caught.
    void AttemptOnRuler(CPerson& ruler);
    void HandleArmyMissionDelay(int32_t nResult);
    void HandleArmyMissionFalseNews(int32_t nResult);
    void HandleArmyMissionBurnSupplies(int32_t nResult);
    void HandleArmyMissionAssassination(int32_t nResult);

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
    // The mission's steps that ExecuteMission strings together (JobMission.cpp).
    CPerson* FindAgent() const;
    CCastle* FindTargetCastle() const;
    CWorldArmy* FindTargetArmy() const;
    void CollectDefenders(CCastle* pTargetCastle, CWorldArmy* pTargetArmy, CCastle* pDefendersCapital);
    void CallHandler();
    void GrantExperience(CPerson* pAgent);
    void SendAgentHome(CPerson* pAgent, const CPoint2i& ptFrom);
    double GetSideStrength(const CIntList& ids, bool bDefender) const;
    int32_t GetTargetLeaderStrength() const;
    // The caught rule that ends most handlers: an agent caught in the ninja editions dies.
    void ApplyCaughtRule(int32_t nResult);
};
