// Short narrow texts (numbers, amounts) as the wide text a dialog's text block shows.
#pragma once

#include "foundation/StringConversion.h"

#include <string>

// At most 62 characters; the rest is cut.
inline std::u16string Widen(const std::string& text)
{
    WCHAR buffer[64] = {};
    STR_NarrowToWide(buffer, text.c_str(), 63);
    return buffer;
}
