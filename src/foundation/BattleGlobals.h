// The battle's program-wide values that the units, divisions, armies and weather read as they step:
// the step counter and the wind. Like the random streams and the flag words they are per thread,
// so that two battles can run side by side on two threads of a test (the two peers of a network
// battle); the game runs its battle on its one thread.
#pragma once

#include <cstdint>

// The battle step counter ("frame" in the log texts): 0 when a battle starts, one more per
// simulation step. Orders, network frames, replays and the battle clock count in it.
extern thread_local constinit int32_t g_nFrame;
// The wind offset the battle screen sets and the weather objects drift by.
extern thread_local constinit int32_t g_nWindX;
extern thread_local constinit int32_t g_nWindY;

class CBattlefield;
// The battlefield of the battle that runs on this thread (null when none does); the battle sets it
// at its start and clears it when it goes.
extern thread_local constinit CBattlefield* g_pBattlefield;

// A new battle on this thread: the step counter and the wind back to 0, no current battlefield. The
// battle seeds its random streams itself (a replay's, the host's or the clock's seed), so they are
// left alone.
void BATTLE_ResetGlobals();
