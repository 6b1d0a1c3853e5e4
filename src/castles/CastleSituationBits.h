// The problem bits of a castle's problem word (CCastle::GetProblemFlags), from which a governor's
// talk picks its subject. The diagnosis sets the supply, reserve, income, salary and the three
// needs of the people; the others come only from the callers.
#pragma once

#include "platform/WinTypes.h"

inline constexpr DWORD CASTLE_SITUATION_ARMY_SUPPLY_TOO_LOW = 0x10;
inline constexpr DWORD CASTLE_SITUATION_ARMY_RESERVE_TOO_LOW = 0x20;
inline constexpr DWORD CASTLE_SITUATION_PERSONNEL_POOR_LOYALTY = 0x40;
inline constexpr DWORD CASTLE_SITUATION_INCOME_TOO_LOW = 0x80;
inline constexpr DWORD CASTLE_SITUATION_NEED_TO_PAY_SALARY = 0x100;
inline constexpr DWORD CASTLE_SITUATION_PEOPLE_NEED_FOOD = 0x200;
inline constexpr DWORD CASTLE_SITUATION_PEOPLE_NEED_ENTERTAINMENT = 0x400;
inline constexpr DWORD CASTLE_SITUATION_PEOPLE_NEED_SPIRITUAL = 0x800;
inline constexpr DWORD CASTLE_SITUATION_CULTURE_TOO_LOW = 0x1000;
inline constexpr DWORD CASTLE_SITUATION_TRADE_TOO_LOW = 0x2000;
