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
// The hostile generals' hidden medium portraits (plus the division number).
constexpr int32_t HOSTILE_PORTRAIT_BASE = 199;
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
constexpr int32_t FATIGUE_BAR_BASE = 23122;
constexpr int32_t FATIGUE_BAR_SET_ID = 983;
constexpr int32_t WOUNDED_MARKER_BASE = 250;
constexpr int32_t WOUNDED_MARKER_SET_ID = 858;
constexpr int32_t SKILL_INDICATOR_BASE = 22407;
constexpr int32_t SKILL_INDICATOR_SET_ID = 857;
constexpr int32_t GRADE_ICON_BASE = 22101;
constexpr int32_t GRADE_SET_ID = 839;
constexpr int32_t MINI_STAR_ICON_BASE = 20877;
constexpr int32_t MINI_STAR_SET_ID = 837;
// The order under the big portrait: a plate with the order's name (label id: number + 68).
constexpr int32_t ORDER_LABEL_BASE = 22381;
constexpr int32_t ORDER_LABEL_SET_ID = 856;
constexpr int32_t ORDER_LABEL_TEXT_BASE = 68;
// The order pictures over the portraits of the editions without the order plate.
constexpr int32_t MINI_ORDER_PICTURE_BASE = 21489;
constexpr int32_t BIG_ORDER_PICTURE_BASE = 22290;
constexpr int32_t MINI_ORDER_SET_FIRST = 254;
constexpr int32_t BIG_ORDER_SET_FIRST = 262;
constexpr int32_t ORDER_PICTURES = 8;
// The red cross of those editions over a portrait whose general is down or in danger.
constexpr int32_t MINI_RED_CROSS_BASE = 21591;
constexpr int32_t BIG_RED_CROSS_BASE = 20748;
constexpr int32_t MINI_RED_CROSS_SET_ID = 831;
constexpr int32_t BIG_RED_CROSS_SET_ID = 832;
constexpr int32_t STRENGTH_FRAME_BASE = 21795;
constexpr int32_t STRENGTH_FRAME_SET_ID = 833;
constexpr int32_t HEALTH_FRAME_BASE = 21999;
constexpr int32_t HEALTH_FRAME_SET_ID = 835;
// The leader's or the division's feeling over the big portrait.
constexpr int32_t EMOTION_ICON_BASE = 23224;
constexpr int32_t EMOTION_SET_CONFUSED = 984;
constexpr int32_t EMOTION_SET_HATRED = 985;
constexpr int32_t EMOTION_SET_HEAL = 986;
constexpr int32_t EMOTION_SET_HEROIC = 987;
constexpr int32_t EMOTION_SET_PANIC = 988;
constexpr int32_t EMOTION_SET_PARALYZE = 989;
// The general's place in his ruler's family: ruler, spouse, child, other member; the mini icons'
// sprite bases and sets, then the big ones'.
constexpr int32_t MINI_RELATION_BASES[4] = {21081, 21183, 21285, 21387};
constexpr int32_t BIG_RELATION_BASES[4] = {22182, 22209, 22236, 22263};
constexpr int32_t MINI_RELATION_SET_FIRST = 846;
constexpr int32_t BIG_RELATION_SET_FIRST = 842;
// The general's own small flag over his big portrait (one edition): sprite and set bases.
constexpr int32_t SMALL_FLAG_BASE = 22317;
constexpr int32_t SMALL_FLAG_SET_BASE = 882;
// The friendly army's mini portraits: sprite base, the set offset from the file's image id, and
// their rows of six.
constexpr int32_t FRIEND_PORTRAIT_BASE = 174;
constexpr int32_t FRIEND_PORTRAIT_SET_OFFSET = 143;
constexpr int32_t FRIEND_PORTRAITS_PER_ROW = 6;
// The blinking red cross: a leader of the player's army below this health while threatened, of
// the friendly army below the other.
constexpr int32_t RED_CROSS_HEALTH = 200;
constexpr int32_t FRIEND_RED_CROSS_HEALTH = 70;
// The skill indicator's cells: 0 to 13 fill up, 14 ready, 15 the flash's bright one.
constexpr int32_t SKILL_READY_COLUMN = 14;
constexpr int32_t SKILL_FLASH_COLUMN = 15;
// The passes the indicator flashes once the skill is ready.
constexpr int32_t SKILL_FLASH_PASSES = 15;
// The generals' battle skills that the indicator follows.
constexpr DWORD SKILL_INDICATOR_MASK = 0x183FF;
// A leader's health that fills the bar.
constexpr int32_t FULL_HEALTH = 500;
// Below this health a threatened leader shows the wounded marker.
constexpr int32_t WOUNDED_HEALTH = 200;

// Whether the division number gets a big portrait (18 and 19 never do).
bool HasBigPortrait(int32_t nDivNo);
// The first portrait's left edge and the step to the next, and the portraits' top on a screen of
// the height; bBasic: none of the Yarv, Bexa and Cirn flags.
int32_t GetPortraitStep(bool bBasic);
int32_t GetPortraitTop(bool bBasic, int32_t nScreenHeight);
CPoint2i GetPortraitLabelOffset(bool bBasic);
// The order picture on a big portrait of the basic panel: in its right edge, just above the name.
CPoint2i GetBigOrderPictureOffset(int32_t nPortraitWidth, int32_t nPictureWidth, int32_t nPictureHeight);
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
// The fatigue bar's row from the fatigue (0 to 10000): fresh row 0.
int32_t GetFatigueRow(int32_t nFatigue, int32_t nRows);
// The skill indicator's column from the recharge time left and the full recharge time.
int32_t GetSkillIndicatorColumn(int32_t nTimeLeft, int32_t nFullTime);
// One refresh of the indicator: the column the recharge gives, flashing when it has just become
// ready. nShown is the column shown so far; nFlash the flash counter, kept between refreshes.
int32_t StepSkillIndicator(int32_t nShown, int32_t nColumn, int32_t& nFlash);
// One pass of a marker that plays its cells back and forth; nDirection (+1 or -1) turns at the ends.
int32_t StepBackAndForth(int32_t nColumn, int32_t& nDirection, int32_t nColumns);
// The order picture (0 Move, 1 Charge, 2 Attack, 3 StandGround, 4 Defense, 5 Regroup, 6 Retreat,
// 7 Formation) of a division's order type; an unknown type shows Defense.
int32_t GetOrderPictureIndex(int32_t nOrderType);
// The text tag of the order plate under the big portrait for the order type.
const char* GetOrderLabelTag(int32_t nOrderType);
// The emotion picture's set over the big portrait: the leader's feeling first (panic, heroic,
// heal; another kind shows none), then the division's confusion, hatred and paralysis; 0 for none.
int32_t GetEmotionIconSet(bool bHasLeader, int32_t nLeaderEmotionTime, int32_t nLeaderEmotion, int32_t nConfused,
                          int32_t nHatred, int32_t nParalysed);
// The next column of a looping emotion picture: columns 0 to columns - 2 play in turn.
int32_t StepEmotionColumn(int32_t nColumn, int32_t nColumns);
// The red cross's state for a division: on without a living general, else blinking in the even
// seconds while its leader is below the health (the friendly army's lower) and, for the player's
// army, threatened.
bool IsRedCrossOn(bool bGeneralAlive, bool bHasLeader, int32_t nLeaderHealth, double dDanger, bool bFriendArmy,
                  DWORD dwNow);
// Where the friendly army's c-th mini portrait stands.
CPoint2i GetFriendPortraitPosition(int32_t nCount);
} // namespace BTTL3D
