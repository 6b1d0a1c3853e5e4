/*
 * Rebuilds both flag words from kept and fixed bits; repeating it changes nothing.
 */
#include "shell/GameFlags.h"

BYTE g_bFirstWorldMap = 1;

void GAME_SetFlagWords()
{
    // The mask clears bits 16, 17 and 23 first.
    g_dwEditionFlags = (g_dwEditionFlags & GAME_EDITION_FLAGS_KEEP) | GAME_EDITION_FLAGS;
    g_dwFeatureFlags = (g_dwFeatureFlags & GAME_FEATURE_FLAGS_KEEP) | GAME_FEATURE_FLAGS;
}
