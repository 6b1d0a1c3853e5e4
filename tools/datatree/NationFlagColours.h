// The colours of the nation colour indexes, as 0xRRGGBB, as the banners and the units' flags show
// them; and the colour of each flag number. A sample nation's flag number is its id, and every
// picture of its flag (the world map's, the dialogs', the palace's, the results') wears the colour
// its source gives the nation, the one the map shows it in; a flag of no sample nation takes the
// colour of its own number.
#pragma once

#include "BuildContext.h"

#include "shell/NationColorName.h"

#include <cstdint>
#include <map>

inline constexpr uint32_t NATION_RGB[NUM_NATION_COLORS] = {0xC02020, 0xE07820, 0xE0C820, 0x20A890, 0x2040C0, 0x7030A0,
                                                           0xE070B0, 0x7A4A20, 0x20C8E0, 0x202020, 0xF0F0F0, 0x30A030,
                                                           0x4A5A2A, 0x30C0B0, 0x9A3A20, 0x7A9A6A, 0xD8C8A0, 0xA0C0E0};

// Flag number -> colour index, from the campaigns' source.
std::map<int, int> DT_ReadFlagColours(const CBuildContext& context);
// The colour of a flag number.
uint32_t DT_FlagRgb(const std::map<int, int>& colours, int nFlag);
