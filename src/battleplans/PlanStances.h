// The stance code the battle plans read beside the army's own: the wide defence, which shares its
// target picks with the defend stance.
#pragma once

#include <cstdint>

inline constexpr int32_t STANCE_DEFEND_WIDE = 0x800;
