// The map points of the land's ten gates: where a new campaign sets them, and where a battle near
// one is fought on the gate's own field.
#pragma once

#include "foundation/Point2i.h"

inline const CPoint2i CAMPAIGN_GATE_POINTS[] = {{1598, 3558}, {2078, 4160}, {2155, 3918}, {2437, 3358}, {4659, 3078},
                                                {4533, 3240}, {4956, 3076}, {5318, 3638}, {6290, 3238}, {6640, 2959}};
