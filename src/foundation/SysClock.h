// The millisecond clock that all game timing reads, and the calendar clock that seeds what should
// differ from one run to the next.
#pragma once

#include "platform/WinTypes.h"

// Milliseconds since some start, wrapping after 2^32 ms; game code only takes differences.
DWORD SYS_GetTime();

// Tests and tools replace the clock; null puts the platform clock back.
using SysTimeSource = DWORD (*)();
void SYS_SetTimeSource(SysTimeSource pSource);

// Seconds since 1970 (the calendar's time): a battle fought without a given seed draws its seed
// from it, so each battle differs from the last.
DWORD SYS_GetCalendarSeconds();

// Tests replace the calendar clock to fight the same battle on every run; null puts it back.
void SYS_SetCalendarSource(SysTimeSource pSource);
// Whether the calendar clock is replaced: what draws finer time than its seconds follows it then.
bool SYS_IsCalendarReplaced();

// The second of the minute (0 to 59) of the calendar clock in local time: the screens that seed
// their draws from it (the debriefing, the tournament's battle, the menu) follow a replaced
// calendar too.
int32_t SYS_GetCalendarSecondOfMinute();
