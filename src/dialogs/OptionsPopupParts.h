// What every options dialog loads under the same ids: the image sets of the pop-up frame, the
// return button, the menu items, the sliders' tracks and handles and the boxes, and the pop-up
// frame's depth below everything it holds.
#pragma once

#include <cstdint>

inline constexpr int32_t kSetPopup = 0;
inline constexpr int32_t kSetReturn = 1;
inline constexpr int32_t kSetMenuItem = 2;
inline constexpr int32_t kSetTrack = 3;
inline constexpr int32_t kSetHandle = 4;
inline constexpr int32_t kSetCheckbox = 7;
inline constexpr int32_t kPopupDepth = 1;
