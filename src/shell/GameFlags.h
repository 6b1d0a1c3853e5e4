// Start-up's setting of the program-wide flag words, and the world-map switch beside them.
#pragma once

#include "foundation/FlagWords.h"

// The bits start-up keeps of each word before it sets the program's own.
constexpr DWORD GAME_EDITION_FLAGS_KEEP = 0xFF7CFFFF;
constexpr DWORD GAME_FEATURE_FLAGS_KEEP = 0xFFFFFFF5;

// 1 at start and never cleared; zero would select the second Bexa world map and its file table.
extern BYTE g_bFirstWorldMap;

// Start-up's first step: clears the bits the program decides and sets its own.
void GAME_SetFlagWords();
