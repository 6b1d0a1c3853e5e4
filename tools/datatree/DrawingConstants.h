// Values that several picture builders of the data tree share: the screen the full-screen pictures
// are drawn for, pi for their arcs and turns, and the brass of frames and rims.
#pragma once

#include <cstdint>

inline constexpr int SCREEN_WIDTH = 1024;
inline constexpr int SCREEN_HEIGHT = 768;

inline constexpr float PI = 3.14159265f;

inline constexpr uint32_t BRASS = 0xC8A048;
inline constexpr uint32_t BRASS_DARK = 0x6A5020;
