// The ANSI code page of the program's narrow text (Windows-1252), by our own tables.
#pragma once

#include "platform/WinTypes.h"

WCHAR CP1252_ToWide(unsigned char c);
// The narrow character of a UTF-16 unit; '?' when the code page has none.
unsigned char CP1252_FromWide(WCHAR w);
