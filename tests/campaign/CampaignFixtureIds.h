// The ids of the two nations of the fixture campaign (CampaignFixture.h), named after them: each
// nation, its capital keep and its ruler, Aldmar's general, and a second castle that tests add to
// Brenn (the fixture has no castle of that id); and the player's capital. The tests of the
// campaign's folder share them, so they are defined once here.
#pragma once

#include <cstdint>

inline constexpr int32_t ALDMAR = 1;
inline constexpr int32_t ALDMAR_KEEP = 101;
inline constexpr int32_t ALDMAR_RULER = 10001;
inline constexpr int32_t ALDMAR_GENERAL = 10003;
inline constexpr int32_t BRENN = 2;
inline constexpr int32_t BRENN_KEEP = 102;
inline constexpr int32_t BRENN_RULER = 10002;
inline constexpr int32_t BRENN_SECOND_CASTLE = 103;
// Aldmar is the player's nation, so its keep is the player's capital.
inline constexpr int32_t PLAYER_CAPITAL = ALDMAR_KEEP;
