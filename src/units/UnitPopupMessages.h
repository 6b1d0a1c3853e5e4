// The battle's popup messages (CUnitArmy::PostPopupMessage) about a leader's death that the
// unit code posts.
#pragma once

#include <cstdint>

inline constexpr int32_t POPUP_DIVISION_LEADER_KILLED = 44;
inline constexpr int32_t POPUP_GENERAL_KILLED = 45;
