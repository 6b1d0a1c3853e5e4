// The ids the person tests give the nations of their CWorldCampaign: the nation of the persons under
// test with its capital, its ruler and a castle of its own besides the capital, and another nation
// with its capital and ruler. They are defined once here because the tests' files are also compiled
// together, where copies of them would collide.
#pragma once

#include <cstdint>

inline constexpr int32_t NATION = 1;
inline constexpr int32_t CAPITAL = 10;
inline constexpr int32_t RULER = 100;
inline constexpr int32_t CASTLE = 11;
inline constexpr int32_t OTHER_NATION = 2;
inline constexpr int32_t OTHER_CAPITAL = 20;
inline constexpr int32_t OTHER_RULER = 200;
