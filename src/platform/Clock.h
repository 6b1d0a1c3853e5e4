// The platform's millisecond clock.
#pragma once

#include "platform/WinTypes.h"

// Milliseconds of a monotonic clock, wrapping after 2^32 ms; only differences are meaningful.
DWORD PLAT_GetMilliseconds();
