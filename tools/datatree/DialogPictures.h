// What the campaign dialogs' picture builders share: saving a picture drawn by code into the tree,
// and the bevelled button plates of their button sheets.
#pragma once

#include "Canvas.h"

#include <cstdint>
#include <functional>
#include <string>

class CBuildContext;

// The key colour of colour-keyed pictures, and the gold of their frames.
SColor DT_DialogKeyColour();
SColor DT_DialogGold();
// The soft edges of shapes drawn on a keyed picture blend the key colour into it: a pixel more key
// than picture becomes key, the others lose the key's tint to a dark brown, so that no pink rim
// shows around the picture over the map.
void DT_KeyTheEdges(CCanvas& c);
// Draws the picture on a blank (or key-coloured) canvas and saves it, unless it is up to date. A
// colour-keyed picture keeps its top-left pixel in the key colour, which the loader takes as its key.
void DT_BuildDialogPicture(CBuildContext& context, const std::string& treePath, int width, int height,
                           const std::function<void(CCanvas&)>& paint, bool bKeyed);
// Plates side by side, one per cell of the sheet: normal, then lighter (highlighted), then sunken
// (pressed) when there are three; with two cells the second is the pressed one.
void DT_PaintDialogPlates(CCanvas& canvas, uint32_t base, int nCells);
