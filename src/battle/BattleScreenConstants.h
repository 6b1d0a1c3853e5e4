// What the parts of the battle screen share: the height of a parked instance, the sprite id of the
// first division order button and an army's last division number.
#pragma once

#include <cstdint>

// A parked instance (a carried thing off the field) stands this far below the field, out of sight.
inline constexpr float PARKED_HEIGHT = -50000.0f;
// The division order buttons are the sprites from this one on.
inline constexpr int32_t DIVISION_BUTTON_FIRST = 123;
// The last division number of an army.
inline constexpr int32_t LAST_DIVISION_NO = 24;
