// The castle's stance bits in its state flag word, as the persons' advice and talk read them.
#pragma once

#include "platform/WinTypes.h"

inline constexpr DWORD STANCE_ATTACK = 1;
inline constexpr DWORD STANCE_DEFENCE = 2;
inline constexpr DWORD STANCE_FAR_DEFENCE = 4;
