/*
 * Turns a division's numbers into icon cells and screen points for the portraits. The animated
 * markers keep no state here: the caller holds the shown column, the flash counter or the
 * direction and hands it back on the next pass. The bars clamp their result to the picture's cells
 * and answer 0 for a picture without cells.
 */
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

CPoint2i GetBigOrderPictureOffset(int32_t nPortraitWidth, int32_t nPictureWidth, int32_t nPictureHeight)
{
    // A picture 20 high gets y = 63 - 20 - 1 = 42, one row clear of the name; one too large for
    // the space starts at 0.
    return CPoint2i(std::max(0, nPortraitWidth - nPictureWidth),
                    std::max(0, GetPortraitLabelOffset(true).y - nPictureHeight - 1));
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
    // For 50 of 200 units on 11 rows, 0.25 * 10 = 2.5 rounds to 3, which gives row 7.
    return nRows - 1 - static_cast<int32_t>(std::lround(dRatio * (nRows - 1)));
}

int32_t GetMoraleColumn(bool bByMorale, int32_t nMorale, double dMoraleFactor)
{
    // The two scales run opposite ways: a morale of 3200 or more gives 4, a factor of 1.4 or more
    // gives 0.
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
    // Health 250 gives row 10; full health gives 20, which the clamp brings back to 19 or to a
    // shorter picture's last cell.
    if (!bColumns)
        return bHasLeader ? std::clamp(nHealth * 20 / FULL_HEALTH, 0, std::min(nCells, 20) - 1) : 0;
    if (!bHasLeader)
        return nCells - 1;
    return std::clamp((nCells - 1) - (nCells - 1) * nHealth / FULL_HEALTH, 0, nCells - 1);
}

int32_t GetFatigueRow(int32_t nFatigue, int32_t nRows)
{
    if (nRows <= 0)
        return 0;
    // The product is taken in 64 bits so that it cannot overflow; a fatigue of 10000 gives nRows,
    // one past the end, hence the clamp.
    return std::clamp(static_cast<int32_t>(static_cast<int64_t>(nRows) * nFatigue / 10000), 0, nRows - 1);
}

int32_t GetSkillIndicatorColumn(int32_t nTimeLeft, int32_t nFullTime)
{
    // A full time below 14 makes the step 0, which counts as ready and avoids a division by zero.
    // With 1400 the step is 100, and 1050 left gives column 3.
    const int32_t nStep = nFullTime / SKILL_READY_COLUMN;
    if (nTimeLeft <= 0 || nStep <= 0)
        return SKILL_READY_COLUMN;
    return std::clamp((nFullTime - nTimeLeft) / nStep, 0, SKILL_READY_COLUMN);
}

// The returned column must come back as nShown next time, since the flash alternates on it.
int32_t StepSkillIndicator(int32_t nShown, int32_t nColumn, int32_t& nFlash)
{
    if (nColumn != SKILL_READY_COLUMN)
    {
        nFlash = 0;
        return nColumn;
    }
    // The flash starts when the skill becomes ready, not while it stays ready.
    if (nShown != SKILL_READY_COLUMN && nShown != SKILL_FLASH_COLUMN && nFlash == 0)
        nFlash = SKILL_FLASH_PASSES;
    if (nFlash <= 0)
        return nColumn;
    const int32_t nCount = nFlash--;
    // Counts 15, 10 and 5 rest on the ready cell, so the bright one shows at 14, 12, 9, 7, 4 and
    // 2.
    if (nCount % 5 == 0)
        return nColumn;
    return nShown == SKILL_READY_COLUMN ? SKILL_FLASH_COLUMN : SKILL_READY_COLUMN;
}

int32_t StepBackAndForth(int32_t nColumn, int32_t& nDirection, int32_t nColumns)
{
    if (nColumns <= 1)
        return 0;
    if (nDirection == 0)
        nDirection = 1;
    int32_t nNext = nColumn + nDirection;
    // An end cell is not repeated: four columns play 0, 1, 2, 3, 2, 1, 0.
    if (nNext < 0 || nNext >= nColumns)
    {
        nDirection = -nDirection;
        nNext = nColumn + nDirection;
    }
    return std::clamp(nNext, 0, nColumns - 1);
}
int32_t GetOrderPictureIndex(int32_t nOrderType)
{
    switch (nOrderType)
    {
    case 16:
        return 0;
    case 1:
        return 1;
    case 2:
        return 2;
    case 128:
        return 3;
    case 64:
        return 5;
    case 256:
        return 6;
    case 65536:
        return 7;
    default:
        return 4;
    }
}

const char* GetOrderLabelTag(int32_t nOrderType)
{
    static const char* const TAGS[ORDER_PICTURES] = {
        "LOCALTEXT_Yarv_BTTL_DIV_ORDER_MOVE",    "LOCALTEXT_Yarv_BTTL_DIV_ORDER_CHARGE",
        "LOCALTEXT_Yarv_BTTL_DIV_ORDER_ATTACK",  "LOCALTEXT_Yarv_BTTL_DIV_ORDER_STAND_GROUND",
        "LOCALTEXT_Yarv_BTTL_DIV_ORDER_DEFENSE", "LOCALTEXT_Yarv_BTTL_DIV_ORDER_REGROUP",
        "LOCALTEXT_Yarv_BTTL_DIV_ORDER_RETREAT", "LOCALTEXT_Yarv_BTTL_DIV_ORDER_FORMATION"};
    // TAGS must keep the order of the picture indices.
    return TAGS[GetOrderPictureIndex(nOrderType)];
}

int32_t GetEmotionIconSet(bool bHasLeader, int32_t nLeaderEmotionTime, int32_t nLeaderEmotion, int32_t nConfused,
                          int32_t nHatred, int32_t nParalysed)
{
    // While the leader's feeling lasts it hides the division's, even when its kind has no picture.
    if (bHasLeader && nLeaderEmotionTime >= 1)
    {
        switch (nLeaderEmotion)
        {
        case 1:
            return EMOTION_SET_PANIC;
        case 2:
            return EMOTION_SET_HEROIC;
        case 5:
            return EMOTION_SET_HEAL;
        default:
            return 0;
        }
    }
    if (nConfused >= 1)
        return EMOTION_SET_CONFUSED;
    if (nHatred >= 1)
        return EMOTION_SET_HATRED;
    if (nParalysed >= 1)
        return EMOTION_SET_PARALYZE;
    return 0;
}

int32_t StepEmotionColumn(int32_t nColumn, int32_t nColumns)
{
    const int32_t nNext = nColumn + 1;
    // Five columns play 0 to 3 and start again.
    return nNext >= nColumns - 1 || nNext < 0 ? 0 : nNext;
}

bool IsRedCrossOn(bool bGeneralAlive, bool bHasLeader, int32_t nLeaderHealth, double dDanger, bool bFriendArmy,
                  DWORD dwNow)
{
    if (!bGeneralAlive)
        return true;
    // A fallen general has already returned a steady cross; the blink is on at 2500 ms and off at
    // 3500.
    if (!bHasLeader || (dwNow / 1000) % 2 != 0)
        return false;
    if (bFriendArmy)
        return nLeaderHealth < FRIEND_RED_CROSS_HEALTH;
    return nLeaderHealth < RED_CROSS_HEALTH && dDanger > 0.0;
}

CPoint2i GetFriendPortraitPosition(int32_t nCount)
{
    // The count starts at 0: number 8 stands in the second row at (552, 693).
    return CPoint2i(464 + 44 * (nCount % FRIEND_PORTRAITS_PER_ROW), 644 + 49 * (nCount / FRIEND_PORTRAITS_PER_ROW));
}
} // namespace BTTL3D
