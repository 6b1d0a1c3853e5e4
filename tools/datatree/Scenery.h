// The painted scenery the front-end pictures share: a dusk sky over hills and a walled castle,
// the game's title lettering, and framed panels.
#pragma once

#include "Canvas.h"

// The sky, sun glow, far mountains, hills and the castle on its hill. fLight 0..1 brightens the
// scene (the intro movie fades it in); fSunHeight moves the sun (0 at the horizon, 1 high).
void DT_PaintLandscape(CCanvas& canvas, float fLight, float fSunHeight);
// "CIRN" in gold with the crest above it, centred on cx; y is the lettering's baseline.
void DT_PaintTitle(CCanvas& canvas, int cx, int y, float fOpacity);
// A dark, translucent panel with a gold border.
void DT_PaintPanel(CCanvas& canvas, int x0, int y0, int x1, int y1, float fOpacity);
// A parchment sheet with a bronze frame.
void DT_PaintParchment(CCanvas& canvas, int x0, int y0, int x1, int y1);
// The text styles of the pictures.
STextStyle DT_TitleStyle(int pixelSize);
STextStyle DT_BodyStyle(int pixelSize, bool bBold);
