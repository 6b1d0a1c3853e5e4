/*
 * Bounds a count by the bytes that remain in the stream, so that a damaged count is refused before
 * a reader loops over it.
 */
#include "foundation/StreamLimits.h"

#include "foundation/Log.h"

DWORD STREAM_GetBytesLeft(CFileStream& stream)
{
    DWORD nSize = stream.GetSize();
    DWORD nPosition = stream.GetPosition();
    // A position past the end would wrap the unsigned subtraction to a huge remainder.
    if (nSize == 0xFFFFFFFFu || nPosition == INVALID_SET_FILE_POINTER || nPosition > nSize)
        return 0;
    return nSize - nPosition;
}

bool STREAM_ReadCount(CFileStream& stream, int32_t& nCount, DWORD nMinBytesEach, const char* pWhat)
{
    // Callers see 0 after any failure.
    nCount = 0;
    int32_t nRead = 0;
    if (!stream.ReadValue(nRead))
    {
        LOG_Message(75, "%s::Read() - the count is missing\n", pWhat);
        return false;
    }
    // 64 bits keep the product exact: 300,000,000 elements of 20 bytes need 6,000,000,000, which
    // 32 bits would wrap to 1,705,032,704.
    uint64_t nNeeded = static_cast<uint64_t>(nRead < 0 ? 0 : nRead) * nMinBytesEach;
    if (nRead < 0 || nNeeded > STREAM_GetBytesLeft(stream))
    {
        LOG_Message(75, "%s::Read() - invalid count %d\n", pWhat, nRead);
        return false;
    }
    nCount = nRead;
    return true;
}
