// The program-wide flag words: which edition runs and which single features are on.
#pragma once

#include "platform/WinTypes.h"

// Edition bits of g_dwEditionFlags; none of the four set is the Jusk edition. Where one edition
// must be chosen they are tested Cirn, Dolv, Bexa, Yarv unless the caller says otherwise.
constexpr DWORD EDITION_FLAG_YARV = 0x100000;
constexpr DWORD EDITION_FLAG_BEXA = 0x200000;
constexpr DWORD EDITION_FLAG_CIRN = 0x400000;
constexpr DWORD EDITION_FLAG_DOLV = 0x2000000;
// Yarv, Bexa or Cirn: own cursors, the frame limiter and the display-mode option.
constexpr DWORD EDITION_MASK_OWN_FEATURES = EDITION_FLAG_YARV | EDITION_FLAG_BEXA | EDITION_FLAG_CIRN;
// Every edition with its own root folder (all but Jusk).
constexpr DWORD EDITION_MASK_ROOTED = EDITION_MASK_OWN_FEATURES | EDITION_FLAG_DOLV;
// The text variants: one dot at a cut, splitting at any character, no blank inside a person's name.
constexpr DWORD EDITION_FLAG_TEXT_VARIANTS = 0x200;

// The words the program runs with (the Cirn edition), and the bits start-up clears and sets.
constexpr DWORD GAME_EDITION_FLAGS = 0x14C8204;
constexpr DWORD GAME_EDITION_FLAGS_KEEP = 0xFF7CFFFF;
constexpr DWORD GAME_FEATURE_FLAGS = 0x35;
constexpr DWORD GAME_FEATURE_FLAGS_KEEP = 0xFFFFFFF5;

// Both words hold the running values from the start, so code and tests that run before start-up
// see the edition the program always runs; tests that need another edition set them and restore.
extern DWORD g_dwEditionFlags;
extern DWORD g_dwFeatureFlags;
// 1 at start and never cleared; zero would select the second Bexa world map and its file table.
extern BYTE g_bFirstWorldMap;

// Start-up's first step: clears the bits the program decides and sets its own.
void GAME_SetFlagWords();
