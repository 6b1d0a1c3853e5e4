// How fast a unit goes and how it recovers while it moves in order or works, as several of its
// behaviours share them: gaits as factors of the unit's top speed, and the morale a unit below its
// behaviour's floor regains each think.
#pragma once

inline constexpr double GAIT_MARCH = 0.825;
inline constexpr double GAIT_HURRY = 0.75;
inline constexpr double MORALE_PER_THINK = 2.0;
