// The generals' portraits on the battle screen apart from the scene: where the big portraits stand
// and which cells their status icons show (reward stars, the strength bar with the morale grade
// and the leader's health bar) for a division's numbers.
#pragma once

#include "foundation/Point2i.h"
#include "platform/WinTypes.h"

#include <cstdint>

namespace BTTL3D
{
constexpr int32_t PORTRAIT_SPRITE_BASE = 149;
constexpr int32_t PORTRAIT_COUNT = 25;
// A big portrait's image set is the file's image id plus this.
constexpr int32_t PORTRAIT_SET_OFFSET = 318;
constexpr int32_t PORTRAIT_FONT = 30;
constexpr int32_t PORTRAIT_DEPTH = 32667;
// A selected division's portrait stands this much higher.
constexpr int32_t PORTRAIT_RAISE = 15;
// Division numbers beyond this are reserves: their portraits start hidden.
constexpr int32_t PORTRAIT_LAST_SHOWN = 11;
// The icons over a big portrait: sprite bases (plus the division number) and image sets.
constexpr int32_t STAR_ICON_BASE = 22128;
constexpr int32_t STAR_SET_ID = 840;
constexpr int32_t STRENGTH_BAR_BASE = 21693;
constexpr int32_t STRENGTH_BAR_SET_ID = 830;
constexpr int32_t HEALTH_BAR_BASE = 21897;
constexpr int32_t HEALTH_BAR_SET_ID = 834;
constexpr int32_t DEAD_MARKER_BASE = 275;
constexpr int32_t DEAD_MARKER_SET_ID = 859;
// A leader's health that fills the bar.
constexpr int32_t FULL_HEALTH = 500;

// Whether the division number gets a big portrait (18 and 19 never do).
bool HasBigPortrait(int32_t nDivNo);
// The first portrait's left edge and the step to the next, and the portraits' top on a screen of
// the height; bBasic: none of the Yarv, Bexa and Cirn flags.
int32_t GetPortraitStep(bool bBasic);
int32_t GetPortraitTop(bool bBasic, int32_t nScreenHeight);
CPoint2i GetPortraitLabelOffset(bool bBasic);
// The row of the reward stars (one to five stars); -1 for none.
int32_t GetStarRow(int32_t nStars);
// The strength bar's row: a full division row 0, an empty one the last.
int32_t GetStrengthRow(int32_t nUnits, int32_t nFullStrength, int32_t nRows);
// The morale grade's column: by the morale in the Cirn, Bexa and Dolv editions (bByMorale; 0 the
// lowest), by the mean morale factor in the others (0 the highest).
int32_t GetMoraleColumn(bool bByMorale, int32_t nMorale, double dMoraleFactor);
// The health bar's cell. Laid out in columns (the Cirn, Bexa and Dolv editions): full health the
// first, no leader the last; in rows (the others): the row grows with the health, no leader row 0.
int32_t GetHealthCell(bool bColumns, bool bHasLeader, int32_t nHealth, int32_t nCells);
} // namespace BTTL3D
