// The program's clock set by hand: a test hands TestClock to SYS_SetTimeSource, and the program's
// time is then s_nNow, which the test moves on as it needs.
#pragma once

#include "platform/WinTypes.h"

inline DWORD s_nNow = 0;

inline DWORD TestClock()
{
    return s_nNow;
}
