/*
 * Defines each thread's own battle values; a reset touches only those of the thread that calls it.
 */
#include "foundation/BattleGlobals.h"

thread_local constinit int32_t g_nFrame = 0;
thread_local constinit int32_t g_nWindX = 0;
thread_local constinit int32_t g_nWindY = 0;
thread_local constinit CBattlefield* g_pBattlefield = nullptr;

void BATTLE_ResetGlobals()
{
    g_nFrame = 0;
    g_nWindX = 0;
    g_nWindY = 0;
    g_pBattlefield = nullptr;
}
