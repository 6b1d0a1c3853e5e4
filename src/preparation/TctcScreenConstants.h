// What the parts of the tactics screen share: the network game's type number, the attack times
// with their buttons' labels, the cast-fog button's image set and the alpha of a dimmed button.
#pragma once

#include <cstdint>

inline constexpr int32_t GAME_TYPE_NETWORK = 2;
// The attack times; the labels are dawn, morning and afternoon, in this order.
inline constexpr int32_t TIME_DAWN = 0;
inline constexpr int32_t TIME_MORNING = 1;
inline constexpr int32_t TIME_AFTERNOON = 3;
inline constexpr const char* const ATTACK_TIME_TAGS[] = {"LOCALTEXT_Bexa_TCTC_BUTTON_LABEL_ATTACK_TIME_DAWN",
                                                         "LOCALTEXT_Bexa_TCTC_BUTTON_LABEL_ATTACK_TIME_MORNING",
                                                         "LOCALTEXT_Bexa_TCTC_BUTTON_LABEL_ATTACK_TIME_AFTER_NOON"};
inline constexpr int32_t SET_CAST_FOG = 2143;
inline constexpr float DIM_ALPHA = 0.4f;
