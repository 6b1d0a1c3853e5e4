// The program's clock set by hand: a test hands TestClock to SYS_SetTimeSource, and the program's
// time is then g_dwNow, which the test moves on as it needs.
#pragma once

#include "platform/WinTypes.h"

inline DWORD g_dwNow = 0;

inline DWORD TestClock()
{
    return g_dwNow;
}
