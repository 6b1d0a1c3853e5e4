// What a scripted mission's battle reports to the campaign, and the code the battle reacts to. The
// army's conditions of the mission (its time to hold out) are those the battle was set up with, so
// that "held out to the end" is recognised by the same number.
#include "campaign/CampaignData.h"

#include "campaign/MissionEvent.h"
#include "units/UnitGroupInfo.h"

namespace
{
// A row matches when its mission matches and its one test holds.
enum EMissionEventTest
{
    MISSION_EVENT_VALUE,          // m_nValue equals nValue
    MISSION_EVENT_LOCATION,       // the event's point is the script's marker point
    MISSION_EVENT_HELD_OUT,       // army nTarget reports the time it had to hold out
    MISSION_EVENT_ARMY_VALUE,     // army nTarget reports nValue
    MISSION_EVENT_CHECKPOINT_PASS // a checkpoint event (flag 0x40) of the pass nValue
};

struct SMissionEventRow
{
    int32_t nMission;
    EMissionEventTest eTest;
    int32_t nValue;
    int32_t nTarget;
    int32_t nResult;
};

constexpr int32_t MISSION_EVENT_NO_TARGET = -1;
constexpr DWORD MISSION_EVENT_CHECKPOINT_FLAG = 0x40;
constexpr CPoint2i MISSION_EVENT_MARKER_POINT(5000, 5000);
constexpr int32_t MISSION_EVENT_UNKNOWN = 24;

// First matching row wins, in this order.
constexpr SMissionEventRow MISSION_EVENT_ROWS[] = {
    {1, MISSION_EVENT_VALUE, 0, MISSION_EVENT_NO_TARGET, 0},
    {1, MISSION_EVENT_VALUE, -1, MISSION_EVENT_NO_TARGET, 1},
    {1, MISSION_EVENT_LOCATION, 0, MISSION_EVENT_NO_TARGET, 0},
    {2, MISSION_EVENT_VALUE, 0, MISSION_EVENT_NO_TARGET, 2},
    {5, MISSION_EVENT_VALUE, 0, MISSION_EVENT_NO_TARGET, 3},
    {6, MISSION_EVENT_VALUE, 0, MISSION_EVENT_NO_TARGET, 4},
    {6, MISSION_EVENT_HELD_OUT, 0, 1, 5},
    {6, MISSION_EVENT_ARMY_VALUE, -2, 0, 6},
    {8, MISSION_EVENT_VALUE, 0, MISSION_EVENT_NO_TARGET, 8},
    {8, MISSION_EVENT_VALUE, -1, MISSION_EVENT_NO_TARGET, 9},
    {9, MISSION_EVENT_VALUE, 0, MISSION_EVENT_NO_TARGET, 10},
    {9, MISSION_EVENT_VALUE, -1, MISSION_EVENT_NO_TARGET, 11},
    {13, MISSION_EVENT_VALUE, -1, MISSION_EVENT_NO_TARGET, 12},
    {14, MISSION_EVENT_VALUE, 0, MISSION_EVENT_NO_TARGET, 13},
    {14, MISSION_EVENT_VALUE, -1, MISSION_EVENT_NO_TARGET, 14},
    {15, MISSION_EVENT_VALUE, 0, MISSION_EVENT_NO_TARGET, 15},
    {15, MISSION_EVENT_VALUE, -1, MISSION_EVENT_NO_TARGET, 16},
    {15, MISSION_EVENT_CHECKPOINT_PASS, 1, MISSION_EVENT_NO_TARGET, 17},
    {15, MISSION_EVENT_CHECKPOINT_PASS, 2, MISSION_EVENT_NO_TARGET, 18},
    {17, MISSION_EVENT_VALUE, 0, MISSION_EVENT_NO_TARGET, 19},
    {24, MISSION_EVENT_VALUE, -1, MISSION_EVENT_NO_TARGET, 20},
    {26, MISSION_EVENT_VALUE, 0, MISSION_EVENT_NO_TARGET, 21},
    {30, MISSION_EVENT_VALUE, 0, MISSION_EVENT_NO_TARGET, 22},
    {30, MISSION_EVENT_VALUE, -1, MISSION_EVENT_NO_TARGET, 23},
};

bool MissionEventRowHolds(const SMissionEventRow& row, const CMissionEvent& event, int32_t nHoldOutTime)
{
    switch (row.eTest)
    {
    case MISSION_EVENT_VALUE:
        return event.m_nValue == row.nValue;
    case MISSION_EVENT_LOCATION:
        return event.m_ptLocation == MISSION_EVENT_MARKER_POINT;
    case MISSION_EVENT_HELD_OUT:
        return event.m_nTargetID == row.nTarget && event.m_nValue == nHoldOutTime;
    case MISSION_EVENT_ARMY_VALUE:
        return event.m_nTargetID == row.nTarget && event.m_nValue == row.nValue;
    case MISSION_EVENT_CHECKPOINT_PASS:
        return (event.m_dwFlags & MISSION_EVENT_CHECKPOINT_FLAG) != 0 && event.m_sExtra == row.nValue;
    }
    return false;
}
} // namespace

int32_t CCampaignData::EvaluateMissionEvent(const CMissionEvent& event)
{
    // The army's conditions as its battle was given them: its time to hold out.
    CUnitGroupInfo group;
    SetUpMissionUnitGroup(event.m_nMissionNumber, event.m_nTargetID, group);
    for (const SMissionEventRow& row : MISSION_EVENT_ROWS)
        if (row.nMission == event.m_nMissionNumber && MissionEventRowHolds(row, event, group.m_nFrameLimit))
            return row.nResult;
    return event.m_nEventType == -1 ? -1 : MISSION_EVENT_UNKNOWN;
}
