// The reason a nation gives for a war it declares at an ally's call to a joint attack, in the
// foreign-policy step and in the joint attack's treaty alike.
#pragma once

#include <cstdint>

inline constexpr int32_t REASON_ALLY_CALLS_JOINT_ATTACK = 35;
