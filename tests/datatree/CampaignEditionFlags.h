// The edition flag words the campaign tests on the data tree play under: the game's own flags
// without the rooted edition bits, with the edition's own flag. Defined once here because the test
// program's files are compiled together.
#pragma once

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

inline constexpr DWORD DOLV_FLAGS = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_DOLV;
inline constexpr DWORD YARV_FLAGS = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV;
// The edition without a flag of its own.
inline constexpr DWORD JUSK_FLAGS = GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED;
