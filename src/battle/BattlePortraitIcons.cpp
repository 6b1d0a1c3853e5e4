#include "battle/BattlePortraitIcons.h"

#include <algorithm>
#include <cmath>

namespace BTTL3D
{
bool HasBigPortrait(int32_t nDivNo)
{
    return nDivNo >= 0 && nDivNo < PORTRAIT_COUNT && nDivNo != 18 && nDivNo != 19;
}

int32_t GetPortraitStep(bool bBasic)
{
    return bBasic ? 74 : 84;
}

int32_t GetPortraitTop(bool bBasic, int32_t nScreenHeight)
{
    return nScreenHeight - (bBasic ? 98 : 138);
}

CPoint2i GetPortraitLabelOffset(bool bBasic)
{
    return bBasic ? CPoint2i(4, 63) : CPoint2i(4, 81);
}

int32_t GetStarRow(int32_t nStars)
{
    return nStars < 1 ? -1 : std::min(nStars, 5) - 1;
}

int32_t GetStrengthRow(int32_t nUnits, int32_t nFullStrength, int32_t nRows)
{
    if (nRows <= 0)
        return 0;
    const double dRatio =
        nFullStrength > 0 ? std::min(1.0, static_cast<double>(std::max(nUnits, 0)) / nFullStrength) : 0.0;
    return nRows - 1 - static_cast<int32_t>(std::lround(dRatio * (nRows - 1)));
}

int32_t GetMoraleColumn(bool bByMorale, int32_t nMorale, double dMoraleFactor)
{
    if (bByMorale)
        return std::clamp(nMorale / 800, 0, 4);
    if (dMoraleFactor < 1.0)
        return 4;
    if (dMoraleFactor < 1.2)
        return 3;
    if (dMoraleFactor < 1.3)
        return 2;
    return dMoraleFactor < 1.4 ? 1 : 0;
}

int32_t GetHealthCell(bool bColumns, bool bHasLeader, int32_t nHealth, int32_t nCells)
{
    if (nCells <= 0)
        return 0;
    if (!bColumns)
        return bHasLeader ? std::clamp(nHealth * 20 / FULL_HEALTH, 0, std::min(nCells, 20) - 1) : 0;
    if (!bHasLeader)
        return nCells - 1;
    return std::clamp((nCells - 1) - (nCells - 1) * nHealth / FULL_HEALTH, 0, nCells - 1);
}
} // namespace BTTL3D
