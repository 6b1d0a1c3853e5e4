/*
 * Turns a nation colour index into its word by a bounds-checked look-up in a constant table, whose
 * order alone decides which index gets which word.
 */
#include "shell/NationColorName.h"

namespace
{
const char* const NATION_COLOR_NAMES[NUM_NATION_COLORS] = {
    "red",   "orange", "yellow", "green_cyan", "blue",      "purple",    "pink",        "brown", "cyan",
    "black", "white",  "green",  "army_green", "turquoise", "rusty_red", "faded_green", "beige", "pale_blue",
};
} // namespace

const char* GAME_GetNationColorName(int nColorIndex)
{
    if (nColorIndex < 0 || nColorIndex >= NUM_NATION_COLORS)
        return "";
    return NATION_COLOR_NAMES[nColorIndex];
}
