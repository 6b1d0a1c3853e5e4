// Conversions between the program's narrow text (Windows-1252, by our own tables, never the
// locale) and UTF-16.
#pragma once

#include "platform/WinTypes.h"

// Converts a zero-terminated narrow text into a wide buffer of n characters (n = -1: the source's
// length + 1). At most n - 1 characters are converted and position n - 1 is always zero, so the
// result is terminated and a longer text is cut. Returns the units written with the terminator;
// 0 when nothing was done (null pointers, n of 0 or below -1).
int32_t STR_NarrowToWide(WCHAR* pDest, const char* pSource, int32_t n);

// The same the other way; a unit the code page lacks becomes '?' (a surrogate pair one '?').
void STR_WideToNarrow(char* pDest, const WCHAR* pSource, int32_t n);

// "true" or "false", for log lines.
inline const char* STR_BoolToText(bool b)
{
    return b ? "true" : "false";
}
