// A person's full description, opened over the dialog that shows its beginning: where it opens,
// where its text starts in it and the width the text is wrapped to; and the dialog itself.
#pragma once

#include "foundation/Point2i.h"

#include <cstdint>

class CDDDialog;

inline constexpr CPoint2i FULL_DESCRIPTION_AT(213, 171);
inline constexpr CPoint2i FULL_DESCRIPTION_TEXT_AT(25, 25);
inline constexpr int32_t FULL_DESCRIPTION_WIDTH = 550;

// The clickable message of the description's local-text tag on the background picture, its text
// wrapped to the page's width.
CDDDialog* CAMPAIGNDLG_NewFullDescription(const char* pKey, const char* pBackground);
