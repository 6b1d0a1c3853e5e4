// What the parts of the general-info pop-up share: the depths of its pages' panels and of the
// texts above them, and where a page's content (its list, rows or text) starts.
#pragma once

#include "foundation/Point2i.h"

#include <cstdint>

inline constexpr int32_t PAGE_DEPTH = 7;
inline constexpr int32_t LABEL_DEPTH = 20;
inline constexpr CPoint2i LIST_AT(240, 76);
