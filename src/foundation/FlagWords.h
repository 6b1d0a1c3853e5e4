// The program's two flag words: the edition flag word (the edition bits and single features) and
// the feature word. Each thread has its own pair, starting at the values the program runs with
// (the Cirn edition), so that code and tests that run before start-up see the running edition and
// two battles on two threads of a test read only their own words; the game itself runs on one
// thread. Tests that need another edition set the words and restore them.
#pragma once

#include "foundation/Edition.h"

// The words the program runs with.
constexpr DWORD GAME_EDITION_FLAGS = 0x14C8204;
constexpr DWORD GAME_FEATURE_FLAGS = 0x35;

// The text variants: one dot at a cut, splitting at any character, no blank inside a person's name.
constexpr DWORD EDITION_FLAG_TEXT_VARIANTS = 0x200;

extern thread_local constinit DWORD g_dwEditionFlags;
extern thread_local constinit DWORD g_dwFeatureFlags;

// The edition the running flag word selects (the common order).
inline EEdition GAME_GetEdition()
{
    return EDITION_FromFlags(g_dwEditionFlags);
}
