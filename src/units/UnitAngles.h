// The conversion of the unit code's angles, in degrees, to the radians of the trigonometric
// functions, in double precision.
#pragma once

inline constexpr double RADIANS_PER_DEGREE = 0.017453292519943295;
