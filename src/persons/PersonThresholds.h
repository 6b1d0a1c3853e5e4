// The figures several of the person's files read alike: the age from which a person counts as an
// adult, the highest overall rating, and the stat above which a person is notable.
#pragma once

#include <cstdint>

inline constexpr int32_t ADULT_AGE = 15;
inline constexpr int32_t MAX_OVERALL_RATING = 9999;
// A notable person's job is named on the screens (the others are shown by their status), and he
// goes first among the persons of his job rank.
inline constexpr int32_t NOTABLE_THRESHOLD = 90;
