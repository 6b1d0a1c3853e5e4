// The problem bits of a nation's situation word (CNationalIntelligence::m_dwSituationFlags). Its
// low bits grade the nation's strength (ENationStrengthBand); the problem diagnosis raises and
// withdraws the bits below, and the advisors' talk picks its subject from them.
#pragma once

#include "platform/WinTypes.h"

inline constexpr DWORD NATION_SITUATION_CAPITAL_IN_DANGER = 0x800;
inline constexpr DWORD NATION_SITUATION_MANY_RIOTS = 0x1000;
// Read by the talk; no diagnosis of ours raises it.
inline constexpr DWORD NATION_SITUATION_ARMY_LOW_SUPPLY = 0x2000;
inline constexpr DWORD NATION_SITUATION_PERSONNEL_POOR_LOYALTY = 0x4000;
inline constexpr DWORD NATION_SITUATION_INCOME_TOO_LOW = 0x8000;
inline constexpr DWORD NATION_SITUATION_LOCAL_ARMY_WEAK = 0x10000;
inline constexpr DWORD NATION_SITUATION_CENTRAL_ARMY_WEAK = 0x20000;
// Read by the talk; no diagnosis of ours raises it.
inline constexpr DWORD NATION_SITUATION_PARTY_TOO_POWERFUL = 0x40000;
// Read by the talk; no diagnosis of ours raises it.
inline constexpr DWORD NATION_SITUATION_PARTY_HAS_CONFLICT = 0x80000;
inline constexpr DWORD NATION_SITUATION_PEOPLE_UNHAPPY = 0x100000;
inline constexpr DWORD NATION_SITUATION_RULER_LOW_POPULARITY = 0x200000;
inline constexpr DWORD NATION_SITUATION_RULER_SURROUNDED_BY_TRAITOR = 0x400000;
// Read by the talk; no diagnosis of ours raises it.
inline constexpr DWORD NATION_SITUATION_RULER_NO_SUCCESSOR = 0x800000;
inline constexpr DWORD NATION_SITUATION_HAVE_ALLIES = 0x2000000;
inline constexpr DWORD NATION_SITUATION_HAVE_ONLY_POTENTIAL_ALLIES = 0x4000000;
inline constexpr DWORD NATION_SITUATION_HAVE_MARRIAGE_CANDIDATE = 0x8000000;
// An ally always stands at the military-treaty level toward the nation, so the diagnosis only
// ever withdraws this bit; the advice still reads it.
inline constexpr DWORD NATION_SITUATION_ALLIES_ALLIED_WITH_ENEMY = 0x10000000;
inline constexpr DWORD NATION_SITUATION_HAVE_POTENTIAL_COMMON_ENEMY = 0x20000000;
inline constexpr DWORD NATION_SITUATION_ALLIES_AT_WAR = 0x40000000;
