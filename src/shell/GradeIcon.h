// The grade icon shown beside a general: one picture of columns by division type and rows by his
// skill with it, read by every screen that shows a general (portraits, the battle's HUD, the
// person dialogs).
#pragma once

#include "foundation/Point2i.h"

#include <cstdint>

// The cell {column, row} of a grade icon of a kind at a value: kinds 0, 1, 3 and 4 have columns of
// their own and every other kind shares the first; the row falls one step for every ten points
// below 90, down to the last row below 60.
CPoint2i GAME_GetGradeIconCell(int32_t nKind, int32_t nValue);
