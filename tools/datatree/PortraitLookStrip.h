// The small portraits a player points at and presses (the "Mini" and "Tiny" sizes) carry three
// looks side by side, as buttons do: the face as it rests, lit under the pointer, and pressed or
// chosen.
#pragma once

#include "Canvas.h"

// The strip of the looks of a face (PORTRAIT_SMALL_LOOKS of them), as many times its width.
CCanvas DT_PortraitLooks(const CCanvas& face);
