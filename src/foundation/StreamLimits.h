// Checks that readers of lists and maps make before they trust a count read from a file or message.
#pragma once

#include "foundation/FileStream.h"

// Bytes from the stream's position to its end; 0 when either is unknown.
DWORD STREAM_GetBytesLeft(CFileStream& stream);

// Reads a 4-byte count of elements that take at least nMinBytesEach bytes each. False, with a log
// line naming pWhat, when the count cannot be read, is negative or promises more than is left.
bool STREAM_ReadCount(CFileStream& stream, int32_t& nCount, DWORD nMinBytesEach, const char* pWhat);
