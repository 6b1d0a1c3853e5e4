// printf-style formatting of UTF-16 text, with the wide rules the program's texts are written in:
// in a wide format "%s" and "%ls" take a UTF-16 string, "%hs" and "%S" a narrow one, "%c" a UTF-16
// unit. Numbers take the narrow rules. "%n" is not supported and writes nothing.
#pragma once

#include "platform/WinTypes.h"

#include <cstdarg>
#include <string>

std::u16string STR_FormatWideV(const WCHAR* pFormat, va_list args);
std::u16string STR_FormatWide(const WCHAR* pFormat, ...);
// Bounded form: always terminates pBuffer; the number of units written, or -1 when the text was cut.
int STR_PrintWide(WCHAR* pBuffer, size_t nBufferChars, const WCHAR* pFormat, ...);

// Length of a zero-terminated UTF-16 text.
size_t STR_WideLength(const WCHAR* pText);
