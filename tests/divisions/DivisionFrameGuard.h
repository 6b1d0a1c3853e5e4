// Puts the battle's frame counter back to zero when a division test that steps it ends, so that the
// next test starts on the first frame.
#pragma once

#include "foundation/BattleGlobals.h"

struct SFrameGuard
{
    ~SFrameGuard() { g_nFrame = 0; }
};
