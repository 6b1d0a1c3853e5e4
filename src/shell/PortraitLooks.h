// A portrait's "Mini" and "Tiny" pictures hold three looks side by side, as a button's picture
// does: resting, under the pointer, pressed or chosen. Every screen loads them as one row of three;
// the other sizes are one picture.
#pragma once

#include <cstdint>
#include <string_view>

constexpr int32_t PORTRAIT_SMALL_LOOKS = 3;

// The looks of a portrait's picture of the size word ("Mini", "Tiny", "Small", ...).
inline int32_t GAME_GetPortraitLooks(std::string_view size)
{
    return size == "Mini" || size == "Tiny" ? PORTRAIT_SMALL_LOOKS : 1;
}
