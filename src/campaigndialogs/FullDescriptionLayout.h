// Where a person's full description opens over the dialog that shows its beginning, where its text
// starts in it and the width the text is wrapped to.
#pragma once

#include "foundation/Point2i.h"

#include <cstdint>

inline constexpr CPoint2i FULL_DESCRIPTION_AT(213, 171);
inline constexpr CPoint2i FULL_DESCRIPTION_TEXT_AT(25, 25);
inline constexpr int32_t FULL_DESCRIPTION_WIDTH = 550;
