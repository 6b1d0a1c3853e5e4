// What the castle assault and the castle defence share: the strength below which a division is
// left out, the flag-word bit of the AI's hold, the situation bit of a division that fled once and
// the facing code of the army's own facing.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>

// Divisions weaker than this share of their starting strength are left out.
inline constexpr double MIN_STRENGTH_RATIO = 0.35;
// The flag-word bit of a division the AI holds.
inline constexpr DWORD FLAG_AI_HOLD = 0x4000;
// The situation bit of a division whose units mostly fled once.
inline constexpr DWORD SITUATION_FLED = 0x100;
// The facing code of the army's own facing.
inline constexpr int32_t FACING_ARMY = 0;
