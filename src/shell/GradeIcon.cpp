/*
 * Clamps by comparison: value 75 with kind 3 gives row 2, column 4, so no input fails.
 */
#include "shell/GradeIcon.h"

CPoint2i GAME_GetGradeIconCell(int32_t nKind, int32_t nValue)
{
    const int32_t nRow = nValue < 60 ? 4 : nValue < 70 ? 3 : nValue < 80 ? 2 : nValue < 90 ? 1 : 0;
    constexpr int32_t COLUMNS[] = {2, 1, 0, 4, 3};
    const int32_t nColumn = nKind >= 0 && nKind < 5 ? COLUMNS[nKind] : 0;
    return CPoint2i(nColumn, nRow);
}
