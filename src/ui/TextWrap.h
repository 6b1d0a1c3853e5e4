// Wrapping a text to a width in a bitmap font, with a buffer sized for the line breaks the
// wrapping may add (one before every character at most).
#pragma once

#include "platform/WinTypes.h"

#include <string>

class CGameFont;

// The text with carriage returns dropped and line feeds inserted so that lines fit nMaxWidth
// pixels (0: no limit).
std::u16string TEXT_Wrap(const CGameFont& font, const std::u16string& text, int32_t nMaxWidth);
