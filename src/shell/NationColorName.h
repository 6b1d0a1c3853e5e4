// The colour words of the nation colours, used inside picture file names.
#pragma once

constexpr int NUM_NATION_COLORS = 18;

// "red", "orange", ... for colour indices 0 to 17; any other index gives "".
const char* GAME_GetNationColorName(int nColorIndex);
