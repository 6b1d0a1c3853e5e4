// The flag bits that several files of the castle code test: of the castle's flag words (m_dwFlags,
// m_dwFlags2) and of the unit flags of an army it raises or that stands in it.
#pragma once

#include "platform/WinTypes.h"

// m_dwFlags: the castle's strategic role is defence.
inline constexpr DWORD FLAG_DEFENSIVE = 1;
// m_dwFlags2: the castle keeps no reserve of soldiers back.
inline constexpr DWORD FLAG2_NO_RESERVE = 0x400;
// CWorldArmy::m_dwUnitFlags: the army is the castle's garrison.
inline constexpr DWORD UNIT_FLAG_GARRISON = 0x10000;
