// The three purple shades that nation-coloured pictures are drawn in (the battle's unit sheets, the
// world map's army symbols, flags and dots) and that the colour conversion table turns into each
// nation colour, and the purple that stands for a nation's base colour, converted the same way.
#pragma once

#include <cstdint>

// As 0xRRGGBB.
inline constexpr uint32_t PURPLE_LIGHT = 0xB040D0;
inline constexpr uint32_t PURPLE_MID = 0x8020A8;
inline constexpr uint32_t PURPLE_DARK = 0x581078;
// As the table keeps colours, red in the low byte (0x00BBGGRR).
inline constexpr int32_t PURPLE_BASE_COLORREF = 0xCC2996;
