// The battle screen turns its flags, structures and projectiles by angles in degrees; this factor,
// in single precision, makes radians of them.
#pragma once

inline constexpr float SCREEN_DEGREES_TO_RADIANS = 0.0174533f;
