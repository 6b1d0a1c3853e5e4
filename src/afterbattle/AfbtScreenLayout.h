// What the after-battle results screens of every edition share: the OK button's label, the side
// tabs' depth and the totals' columns, the division panels' spacing, the battle statistics' texts
// and the reward medal's question.
#pragma once

#include "foundation/Point2i.h"
#include "platform/WinTypes.h"

#include <cstdint>

inline constexpr int32_t TEXT_OK_LABEL = 1863;
inline constexpr int32_t TAB_DEPTH = 200;
// The totals' columns of the own and the enemy side.
inline constexpr CPoint2i OWN_TOTALS_AT(116, 89);
inline constexpr CPoint2i ENEMY_TOTALS_AT(628, 89);
// The division panels stand three to a row, this far apart.
inline constexpr int32_t PANEL_STEP_X = 336;
inline constexpr int32_t PANEL_STEP_Y = 132;
// The battle statistics: a title, a header, then the captions with their counts.
inline constexpr int32_t TEXT_STATISTICS_HEADER = 1853;
inline constexpr int32_t TEXT_STATISTICS_TITLE = 2422;
inline constexpr int32_t FIRST_STATISTICS_TEXT = 3429;
inline constexpr int32_t STATISTICS_HEADER_TEXT = 3428;
// The question whether a general takes a medal, and the message when none is left.
inline constexpr DWORD QUESTION_STYLE = 0x603;
inline constexpr const char* REWARD_QUESTION = "LOCALTEXT_Jusk_AFBT_CONFIRM_REWARD";
inline constexpr const char* NO_MORE_MEDALS = "LOCALTEXT_STD_AFBT_NO_MORE_MEDALS";
