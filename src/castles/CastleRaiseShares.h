// A general who cannot be given his share of the troops an army or a fleet is raised with tries
// smaller ones, each this step of the last, down to the floor.
#pragma once

inline constexpr double SHARE_STEP = 0.75;
inline constexpr double SHARE_FLOOR = 0.05;
