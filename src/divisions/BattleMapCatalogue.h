// Which battle maps this machine holds: a battle set-up that names a map (from a file, a replay or
// the network peer) is taken only when the name is a plain map name of the local terrain folder,
// so that no record can point the battle at another file.
#pragma once

#include "platform/WinTypes.h"

// Characters of a map name, terminator excluded.
constexpr DWORD BATTLE_MAP_NAME_MAX = 63;

// A name of 1 to 63 printable characters without folder separators, drive marks or "..".
bool BATTLE_IsPlainMapName(const char* pName);
// A plain name whose map file ("<terrain folder><name>.ted") is present.
bool BATTLE_IsLocalMapName(const char* pName);
