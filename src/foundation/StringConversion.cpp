/*
 * Converts zero-terminated text unit by unit through the code page tables, in both directions. The
 * buffer size given by the caller bounds the output, and -1 stands for a buffer that fits the
 * whole source.
 */
#include "foundation/StringConversion.h"

#include "foundation/CodePage1252.h"
#include "foundation/WideFormat.h"

#include <cstring>

namespace
{
bool IsHighSurrogate(WCHAR w)
{
    return w >= 0xD800 && w <= 0xDBFF;
}
bool IsLowSurrogate(WCHAR w)
{
    return w >= 0xDC00 && w <= 0xDFFF;
}
} // namespace

int32_t STR_NarrowToWide(WCHAR* pDest, const char* pSource, int32_t n)
{
    if (!pDest || !pSource)
        return 0;
    size_t nLength = strlen(pSource);
    size_t nBuffer = n == -1 ? nLength + 1 : static_cast<size_t>(n);
    if (n == 0 || n < -1)
        return 0;
    // One place is kept for the terminator: "abcdef" with n = 4 converts 3 characters and returns
    // 4.
    size_t nConvert = nLength < nBuffer - 1 ? nLength : nBuffer - 1;
    for (size_t i = 0; i < nConvert; ++i)
        pDest[i] = CP1252_ToWide(static_cast<unsigned char>(pSource[i]));
    pDest[nConvert] = 0;
    pDest[nBuffer - 1] = 0;
    return static_cast<int32_t>(nConvert + 1);
}

void STR_WideToNarrow(char* pDest, const WCHAR* pSource, int32_t n)
{
    if (!pDest || !pSource)
        return;
    size_t nLength = STR_WideLength(pSource);
    size_t nBuffer = n == -1 ? nLength + 1 : static_cast<size_t>(n);
    if (n == 0 || n < -1)
        return;
    size_t nOut = 0;
    for (size_t i = 0; i < nLength && nOut < nBuffer - 1; ++i)
    {
        // Reading i + 1 stays within the text, since the last unit is followed by its terminator.
        // Skipping the high half makes the pair yield one output character.
        if (IsHighSurrogate(pSource[i]) && IsLowSurrogate(pSource[i + 1]))
            ++i; // one character outside the code page
        pDest[nOut++] = static_cast<char>(CP1252_FromWide(pSource[i]));
    }
    pDest[nOut] = '\0';
    pDest[nBuffer - 1] = '\0';
}
