// The point of no position (CArmy::NO_POSITION on both axes), which army calls take and answer for
// "none". Defined once for the army tests, whose files are also compiled together.
#pragma once

#include "army/Army.h"
#include "foundation/Point2i.h"

inline const CPoint2i NO_ARMY_POSITION(CArmy::NO_POSITION, CArmy::NO_POSITION);
