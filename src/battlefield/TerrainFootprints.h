// Reading a terrain object's footprint rectangles without copying them: the cell collision test
// reads them for every terrain object of every cell a moving unit covers, every step, and a copy
// of the list cost a list node for every rectangle.
#pragma once

#include "foundation/Rect2iList.h"

#include <cstdint>

class CBattlefieldTerrain;

// The rectangles GetFootprintRects appends to an empty list for the state and kind: a terrain
// object of the map hands out the list its state keeps, any other object (and the cases where
// the object makes a new rectangle) fills the scratch list. Valid until the scratch list or the
// object changes.
const CRect2iList& TERRAIN_ReadFootprintRects(const CBattlefieldTerrain& terrain, int32_t nState, int32_t nKind,
                                              CRect2iList* pScratch);
// The list a terrain object of the map keeps for the state and kind, when it hands one out as it
// is; null when the rectangles must be made (TERRAIN_ReadFootprintRects then fills its scratch).
const CRect2iList* TERRAIN_FindStateFootprintRects(const CBattlefieldTerrain& terrain, int32_t nState, int32_t nKind);
