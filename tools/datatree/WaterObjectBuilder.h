// The water object of a map whose lake carries waves (data/battlemaps/maps.txt, waves=yes).
#pragma once

#include "BattleMapGenerator.h"

class CBattlefieldInfo;

// A water object over the lake (inclusive grid cells of a map of that many cells a side),
// appended to the map's stored terrain objects with its place and wave points.
void DT_AddWaterObject(const CRect2i& lakeCells, int32_t nMapCells, CBattlefieldInfo& info);
