// What a scripted mission sets up before its battle, besides the generals it places: the soldiers
// of the capitals of the nations taking part, and the battle conditions of the mission's armies
// (who must hold out, who races the clock, whose loss of a named leader ends the battle). The
// tables are the mission campaign's scenario data.
#include "campaign/CampaignData.h"
#include "campaign/MissionEvent.h"

#include "castles/Castle.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "shell/EditionPaths.h"

namespace
{
constexpr int32_t MISSION_SETUP_FIRST = 1;
constexpr int32_t MISSION_SETUP_LAST = 30;
// Highest army index that SetUpMissionUnitGroup accepts, so indexes 0 to 3 can be given
// conditions.
constexpr int32_t MISSION_SETUP_LAST_ARMY_INDEX = 3;
// Sizes every soldier array below; the position in an array is the kind passed to AddResource, so
// the order of the numbers matters.
constexpr int32_t MISSION_SETUP_SOLDIER_KINDS = 4;
// The easy difficulty's flag: the player's capital gets more soldiers.
constexpr DWORD MISSION_SETUP_EASY_FLAG = 0x8;

// The battle-condition bits: no checks of its own, hold out for a time, race the clock, keep the
// named leader alive.
constexpr DWORD MISSION_SETUP_NO_CHECKS = 0x1;
constexpr DWORD MISSION_SETUP_HOLD_OUT = 0x2;
constexpr DWORD MISSION_SETUP_TIME_LIMIT = 0x4;
// Not part of GetMissionUnitGroupMask, so an army with only this bit is never given a default
// time.
constexpr DWORD MISSION_SETUP_OBJECTIVE = 0x40;
constexpr int32_t MISSION_SETUP_DEFAULT_TIME = 300;

// One army's conditions in one mission. Each mission and army pair has at most one row in the
// table; if there were two, the flags would be combined and the later time would win.
struct SMissionCondition
{
    int32_t nMission;
    int32_t nArmyIndex;
    DWORD dwFlags;
    // -1 leaves the group's own time limit as it was.
    int32_t nTime;
    // -1: no army is named as the one to drive off.
    int32_t nDrivenOff;
};
// The times here also decide how a battle is reported: EvaluateMissionEvent sets up the same group
// again and compares. In mission 6 army 1 must hold out for 200, so an event from army 1 with the
// value 200 gives code 5. Changing the 200 moves both sides together.
constexpr SMissionCondition MISSION_SETUP_CONDITIONS[] = {
    {1, 0, MISSION_SETUP_NO_CHECKS, -1, -1},    {6, 0, MISSION_SETUP_NO_CHECKS, -1, -1},
    {6, 1, MISSION_SETUP_HOLD_OUT, 200, 0},     {15, 1, MISSION_SETUP_OBJECTIVE, -1, -1},
    {17, 0, MISSION_SETUP_TIME_LIMIT, 300, -1}, {27, 0, MISSION_SETUP_TIME_LIMIT, 300, -1},
    {24, 1, MISSION_SETUP_HOLD_OUT, 600, -1},
};

constexpr int32_t MISSION_SETUP_REINFORCED_MISSION = 6;
constexpr int32_t MISSION_SETUP_REINFORCED_PHASE = 8;
// GetMissionArmyPersonIDs names the same officer for mission 6 through a constant of its own, so a
// change here does not reach it.
constexpr int32_t MISSION_SETUP_REINFORCEMENT = 10283;

// Soldiers a mission adds to a nation's capital, by kind 0-3. A row may hold only when the
// mission fought last was (or was not) a given one.
enum EMissionLastRule : int32_t
{
    MISSION_LAST_ANY,
    MISSION_LAST_IS,
    MISSION_LAST_IS_NOT,
};
// Soldiers for one nation in one mission. Every row that holds is added, so two rows for the same
// mission and nation must exclude each other, as the paired "is" and "is not" rows do by sharing
// one nLast.
struct SMissionSoldiers
{
    int32_t nMission;
    int32_t nNationID;
    EMissionLastRule eRule;
    int32_t nLast;
    int32_t anSoldiers[MISSION_SETUP_SOLDIER_KINDS];
};
// The paired rows follow the branches of the mission chain. Mission 26 can be reached from 27 or
// straight from 25: after 27 nation 8 gets 240 of kind 2, after 25 it gets 800. Mission 28 differs
// in the same way, depending on whether 29 was fought just before it.
constexpr SMissionSoldiers MISSION_SETUP_SOLDIERS[] = {
    {2, 1, MISSION_LAST_ANY, 0, {100, 440, 40, 160}},   {2, 3, MISSION_LAST_ANY, 0, {100, 300, 20, 200}},
    {3, 1, MISSION_LAST_ANY, 0, {40, 200, 60, 40}},     {3, 2, MISSION_LAST_ANY, 0, {200, 300, 0, 100}},
    {4, 1, MISSION_LAST_ANY, 0, {40, 200, 40, 40}},     {4, 3, MISSION_LAST_ANY, 0, {200, 300, 120, 300}},
    {5, 1, MISSION_LAST_ANY, 0, {40, 100, 40, 40}},     {5, 2, MISSION_LAST_ANY, 0, {200, 300, 40, 100}},
    {6, 1, MISSION_LAST_ANY, 0, {80, 80, 40, 80}},      {6, 8, MISSION_LAST_ANY, 0, {200, 300, 40, 100}},
    {7, 1, MISSION_LAST_ANY, 0, {50, 150, 20, 100}},    {7, 8, MISSION_LAST_ANY, 0, {200, 300, 40, 100}},
    {8, 3, MISSION_LAST_ANY, 0, {200, 300, 40, 300}},   {9, 1, MISSION_LAST_ANY, 0, {40, 40, 20, 0}},
    {9, 4, MISSION_LAST_ANY, 0, {200, 300, 40, 100}},   {10, 1, MISSION_LAST_ANY, 0, {40, 300, 40, 40}},
    {10, 2, MISSION_LAST_ANY, 0, {200, 300, 40, 100}},  {11, 1, MISSION_LAST_ANY, 0, {40, 160, 20, 40}},
    {11, 8, MISSION_LAST_ANY, 0, {200, 300, 120, 100}}, {12, 4, MISSION_LAST_ANY, 0, {200, 500, 120, 200}},
    {13, 1, MISSION_LAST_ANY, 0, {40, 360, 80, 40}},    {13, 8, MISSION_LAST_ANY, 0, {200, 500, 100, 120}},
    {14, 1, MISSION_LAST_ANY, 0, {40, 200, 40, 40}},    {14, 8, MISSION_LAST_ANY, 0, {200, 300, 160, 200}},
    {15, 8, MISSION_LAST_ANY, 0, {200, 400, 120, 160}}, {16, 1, MISSION_LAST_ANY, 0, {40, 100, 20, 40}},
    {16, 8, MISSION_LAST_ANY, 0, {200, 300, 40, 100}},  {17, 1, MISSION_LAST_ANY, 0, {100, 200, 40, 40}},
    {17, 6, MISSION_LAST_ANY, 0, {200, 300, 40, 100}},  {18, 1, MISSION_LAST_ANY, 0, {20, 80, 40, 40}},
    {18, 6, MISSION_LAST_ANY, 0, {200, 300, 40, 100}},  {19, 1, MISSION_LAST_ANY, 0, {200, 400, 80, 40}},
    {19, 8, MISSION_LAST_ANY, 0, {200, 300, 40, 100}},  {20, 1, MISSION_LAST_ANY, 0, {40, 200, 0, 40}},
    {20, 8, MISSION_LAST_ANY, 0, {200, 300, 120, 100}}, {21, 1, MISSION_LAST_ANY, 0, {40, 160, 80, 40}},
    {21, 8, MISSION_LAST_ANY, 0, {200, 300, 80, 100}},  {22, 1, MISSION_LAST_ANY, 0, {20, 60, 0, 20}},
    {22, 8, MISSION_LAST_ANY, 0, {200, 300, 40, 100}},  {23, 1, MISSION_LAST_ANY, 0, {20, 60, 0, 20}},
    {23, 8, MISSION_LAST_ANY, 0, {200, 300, 80, 100}},  {24, 1, MISSION_LAST_ANY, 0, {0, 80, 0, 80}},
    {24, 6, MISSION_LAST_ANY, 0, {200, 400, 120, 200}}, {25, 1, MISSION_LAST_ANY, 0, {80, 200, 80, 40}},
    {25, 8, MISSION_LAST_ANY, 0, {200, 300, 80, 200}},  {26, 1, MISSION_LAST_ANY, 0, {60, 300, 40, 40}},
    {26, 8, MISSION_LAST_IS, 27, {200, 300, 240, 100}}, {26, 8, MISSION_LAST_IS_NOT, 27, {200, 300, 800, 100}},
    {27, 1, MISSION_LAST_ANY, 0, {100, 100, 0, 100}},   {27, 8, MISSION_LAST_ANY, 0, {100, 300, 40, 200}},
    {28, 1, MISSION_LAST_IS, 29, {100, 400, 200, 200}}, {28, 1, MISSION_LAST_IS_NOT, 29, {40, 100, 40, 100}},
    {28, 8, MISSION_LAST_IS, 29, {200, 500, 300, 300}}, {28, 8, MISSION_LAST_IS_NOT, 29, {100, 300, 40, 300}},
    {29, 1, MISSION_LAST_ANY, 0, {100, 100, 0, 100}},   {29, 8, MISSION_LAST_ANY, 0, {100, 300, 40, 200}},
    {30, 1, MISSION_LAST_ANY, 0, {100, 100, 40, 100}},  {30, 8, MISSION_LAST_ANY, 0, {100, 300, 40, 400}},
};

// A campaign begun at a later mission: the capitals start from a stock of their own.
constexpr int32_t MISSION_SETUP_LATE_START[MISSION_SETUP_SOLDIER_KINDS] = {200, 800, 20, 300};
// Start stock of a nation that has one of its own; nations not listed here take
// MISSION_SETUP_OTHER_START.
struct SMissionStartStock
{
    int32_t nNationID;
    int32_t anSoldiers[MISSION_SETUP_SOLDIER_KINDS];
};
constexpr SMissionStartStock MISSION_SETUP_START_STOCKS[] = {
    {1, {80, 200, 0, 200}},
    {3, {200, 2000, 120, 240}},
    {7, {160, 2000, 80, 25}},
};
constexpr int32_t MISSION_SETUP_OTHER_START[MISSION_SETUP_SOLDIER_KINDS] = {160, 2000, 80, 800};
constexpr int32_t MISSION_SETUP_EASY_BONUS[MISSION_SETUP_SOLDIER_KINDS] = {100, 200, 40, 80};

// nLast is the mission fought last, or -1 when none was. With -1 an "is not" row holds and an "is"
// row does not.
bool MissionSetUpRowHolds(const SMissionSoldiers& row, int32_t nMission, int32_t nNationID, int32_t nLast)
{
    if (row.nMission != nMission || row.nNationID != nNationID)
        return false;
    switch (row.eRule)
    {
    case MISSION_LAST_IS:
        return nLast == row.nLast;
    case MISSION_LAST_IS_NOT:
        return nLast != row.nLast;
    default:
        return true;
    }
}

// Adds to what the capital already holds. The parameter is a reference to an array of exactly
// four, so an array of another length does not compile.
void MissionSetUpAdd(CCastle& capital, const int32_t (&anSoldiers)[MISSION_SETUP_SOLDIER_KINDS])
{
    for (int32_t nKind = 0; nKind < MISSION_SETUP_SOLDIER_KINDS; ++nKind)
        capital.AddResource(anSoldiers[nKind], nKind, false);
}
} // namespace

CMissionEvent::CMissionEvent() = default;
CMissionEvent::~CMissionEvent() = default;

const char* GetMissionNameKey(int32_t nMission)
{
    return GAME_GetMissionNameTag(nMission);
}

// The conditions that need a time. SetUpMissionUnitGroup uses the mask to find groups that still
// lack one.
DWORD GetMissionUnitGroupMask()
{
    return MISSION_SETUP_HOLD_OUT | MISSION_SETUP_TIME_LIMIT;
}

void CCampaignData::SetUpMissionCastles(int32_t nMission, bool bWon)
{
    AddMissionSoldiers(nMission, bWon);
}

// The steps for each capital must keep their order: the mission's rows, then the fresh start that
// clears the stock, then the easy bonus. For nation 1 in a campaign begun at mission 5, the late
// start {200, 800, 20, 300} and its own {80, 200, 0, 200} add up to {280, 1000, 20, 500}; the easy
// bonus, if it applies, raises that to {380, 1200, 60, 580}.
void CCampaignData::AddMissionSoldiers(int32_t nMission, bool)
{
    const bool bMissionEdition = (g_dwEditionFlags & EDITION_FLAG_YARV) != 0;
    for (CNation* pNation : m_NationList)
    {
        CCastle* pCapital = pNation ? pNation->GetCapital() : nullptr;
        // A null entry in the nation list ends up here too. The test comes before the edition
        // check, so the message is logged in every edition.
        if (!pCapital)
        {
            LOG_Message(50, "CCampaignData::AddMissionSoldiers- a nation without a capital is left out\n");
            continue;
        }
        if (!bMissionEdition)
            continue;
        const int32_t nNationID = pNation->GetID();
        for (const SMissionSoldiers& row : MISSION_SETUP_SOLDIERS)
            if (MissionSetUpRowHolds(row, nMission, nNationID, m_nLastMissionNumber))
                MissionSetUpAdd(*pCapital, row.anSoldiers);
        // Clearing the stock also drops what the rows above have just added, so the rows count
        // only once a mission has been fought.
        if (m_nLastMissionNumber == -1)
        {
            // No mission fought yet: the capital's stock is the one the campaign starts this
            // mission with, whatever it held.
            pCapital->m_Resource.ScaleSoldiers(0.0);
            // A campaign begun at the first mission gets the nation's start stock alone.
            if (nMission != MISSION_SETUP_FIRST)
                MissionSetUpAdd(*pCapital, MISSION_SETUP_LATE_START);
            // Points at the table entry instead of copying it; the default stays when no row names
            // the nation.
            const int32_t(*pStart)[MISSION_SETUP_SOLDIER_KINDS] = &MISSION_SETUP_OTHER_START;
            for (const SMissionStartStock& stock : MISSION_SETUP_START_STOCKS)
                if (stock.nNationID == nNationID)
                    pStart = &stock.anSoldiers;
            MissionSetUpAdd(*pCapital, *pStart);
        }
        // Comes after the clearing so that a fresh start keeps the bonus. It is added again at
        // every mission set up.
        if ((g_dwEditionFlags & MISSION_SETUP_EASY_FLAG) != 0 && nNationID == m_nPlayerNationID)
            MissionSetUpAdd(*pCapital, MISSION_SETUP_EASY_BONUS);
    }
}

// Adds the mission's conditions to whatever the group already carries. EvaluateMissionEvent also
// calls it, with the event's target as the army index; a negative index matches no row and gets
// just the defaults at the end.
void CCampaignData::SetUpMissionUnitGroup(int32_t nMission, int32_t nArmyIndex, CUnitGroupInfo& group)
{
    // Above the last index the group is left untouched, without even the default flag.
    if (nArmyIndex > MISSION_SETUP_LAST_ARMY_INDEX)
        return;
    if ((g_dwEditionFlags & EDITION_FLAG_YARV) != 0 && nMission >= MISSION_SETUP_FIRST &&
        nMission <= MISSION_SETUP_LAST)
        for (const SMissionCondition& c : MISSION_SETUP_CONDITIONS)
        {
            if (c.nMission != nMission || c.nArmyIndex != nArmyIndex)
                continue;
            // Combined with the flags already set, so conditions the caller gave the group stay in
            // force.
            group.m_dwFlags |= c.dwFlags;
            if (c.nTime != -1)
                group.m_nFrameLimit = c.nTime;
            if (c.nDrivenOff != -1)
                group.m_lstDivisions.Add(c.nDrivenOff);
        }
    // Reached in every edition and for any mission number, so an accepted army never leaves with
    // empty flags.
    if (group.m_dwFlags == 0)
        group.m_dwFlags = MISSION_SETUP_NO_CHECKS;
    // The timed rows in the table all bring their own time, so the 300 serves groups that arrived
    // with a timed flag already set and no limit.
    if ((group.m_dwFlags & GetMissionUnitGroupMask()) != 0 && group.m_nFrameLimit == -1)
        group.m_nFrameLimit = MISSION_SETUP_DEFAULT_TIME;
}

// Returns null when nobody joins. Otherwise the list is newly allocated and not kept here, so the
// caller has to delete it.
CIntList* CCampaignData::GetMissionReinforcementIDs(int32_t nMission, int32_t nPhase)
{
    if (nMission != MISSION_SETUP_REINFORCED_MISSION || nPhase != MISSION_SETUP_REINFORCED_PHASE)
        return nullptr;
    auto* pIDs = new CIntList;
    pIDs->Add(MISSION_SETUP_REINFORCEMENT);
    return pIDs;
}

// Makes the person ruler of the nation, or picks a successor in the capital when the ID finds
// nobody. Both failing exits come before the first change, so false means that nation and persons
// are as they were.
bool CCampaignData::InstallRuler(int32_t nPersonID, int32_t nNationID)
{
    CNation* pNation = FindNation(nNationID);
    if (!pNation)
        return false;
    CCastle* pCapital = pNation->GetCapital();
    CPerson* pRuler = FindPerson(nPersonID);
    // Without a capital there is nowhere to look for a successor, and the call fails.
    if (!pRuler && pCapital)
    {
        CPersonList candidates;
        pCapital->CollectPersons(candidates, false, false, -1, true, false, true);
        candidates.SortByLeadershipAsc(false);
        // Takes the first in the sorted order who is not already a ruler.
        for (int32_t i = 0; i < candidates.GetCount() && !pRuler; ++i)
            if (CPerson* pCandidate = candidates.GetAt(i); pCandidate && !pCandidate->IsRuler())
                pRuler = pCandidate;
    }
    if (!pRuler)
        return false;
    CPerson* pOldRuler = pNation->GetRuler(false);
    // Skipped when the person already rules, so that he is not made a general of his own castle.
    if (pOldRuler && pOldRuler != pRuler)
    {
        pOldRuler->RemoveFromPosts(false);
        pOldRuler->m_dwJob = PERSON_JOB_GENERAL;
        pOldRuler->MarkChanged();
        if (CCastle* pHome = pOldRuler->GetCastle())
            pHome->AssignGeneral(pOldRuler);
    }
    // Done before his castle is read and before the move, so he gives up his old posts where he
    // held them.
    pRuler->RemoveFromPosts(false);
    // The successor takes over the title rank of the ruler he replaces; without a predecessor he
    // keeps his own.
    if (pOldRuler && pOldRuler != pRuler)
        pRuler->m_nTitleRank = pOldRuler->m_nTitleRank;
    CCastle* pHome = pRuler->GetCastle();
    if (pCapital && pHome && pHome != pCapital)
    {
        // The job is saved and written back after the transfer, so whatever the move does to it
        // does not last.
        const int32_t dwJob = pRuler->m_dwJob;
        pHome->TransferPerson(pRuler, pCapital, CPoint2i(CCastle::NO_POINT, CCastle::NO_POINT), true, false);
        pRuler->m_dwJob = dwJob;
        pRuler->MarkChanged();
    }
    // Comes last, when the old ruler has stepped down and the new one has been sent to the
    // capital.
    SetNationRuler(nNationID, pRuler);
    return true;
}
