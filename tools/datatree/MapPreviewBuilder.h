// The preparation screen's picture of each battle map (512 pixels a side), drawn from the map the
// generator made.
#pragma once

#include "BattleMapGenerator.h"

#include <string>

// Where the preparation screen looks for the map's picture: "images\tctc\tctc_<map name>.bmp" in
// the edition's folder.
std::string DT_MapPreviewPath(const SBattleMapSource& source);
// Draws the generated map's picture and writes it; false when it cannot be written.
bool DT_WriteMapPreview(CBattlefieldInfo& info, const SBattleMapSource& source, const std::string& path);
