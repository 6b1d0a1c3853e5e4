// What a mission battle reports to its campaign when something of the mission's script happens:
// the mission (copied from the campaign by the battle), the kind of event, where, which army and
// what value. A value record passed by copy; the campaign's evaluation of mission events gives the
// fields beyond the first two their meaning.
#pragma once

#include "foundation/Point2i.h"
#include "platform/WinTypes.h"

#include <cstdint>

class CMissionEvent
{
public:
    CMissionEvent();
    ~CMissionEvent();

    int32_t m_nMissionNumber = -1;
    int32_t m_nEventType = -1;
    CPoint2i m_ptLocation;
    int32_t m_nIndex = -1;
    // The index 0-3 of the battle army concerned.
    int32_t m_nTargetID = -1;
    int32_t m_nValue = -100;
    DWORD m_dwFlags = 0;
    BYTE m_bFlag = 0;
    int16_t m_sExtra = -1;
};

// The text key of a mission's name: "LOCALTEXT_Yarv_MISSION01_NAME" to "..._MISSION30_NAME" for
// missions 1 to 30, the empty text for any other number.
const char* GetMissionNameKey(int32_t nMission);
// The flag bits of an army's battle conditions by which the battle screen tells a mission army that
// must hold out or race the clock.
DWORD GetMissionUnitGroupMask();
