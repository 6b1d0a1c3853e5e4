// The millisecond clock that all game timing reads.
#pragma once

#include "platform/WinTypes.h"

// Milliseconds since some start, wrapping after 2^32 ms; game code only takes differences.
DWORD SYS_GetTime();

// Tests and tools replace the clock; null puts the platform clock back.
using SysTimeSource = DWORD (*)();
void SYS_SetTimeSource(SysTimeSource pSource);
