// What enemy agents did to a castle: its destroyed towers and gates (the damage word, one bit per
// part), the state of its three gates (3: destroyed), whether it was sabotaged and by whom, and how
// far agents interfere with its affairs (1..3, 0 none). The castle record does not hold it: the
// campaign rebuilds the damage from its saved missions after reading.
#pragma once

#include "platform/WinTypes.h"

constexpr int32_t CASTLE_GATE_COUNT = 3;
constexpr int32_t CASTLE_GATE_DESTROYED = 3;
constexpr DWORD CASTLE_SABOTAGED = 0x2;

struct SCastleSabotage
{
    DWORD m_dwDamageFlags = 0;
    int32_t m_anGateStates[CASTLE_GATE_COUNT] = {};
    DWORD m_dwSabotageFlags = 0;
    int32_t m_nSaboteurID = -1;
    int32_t m_nInterferenceLevel = 0;
};
