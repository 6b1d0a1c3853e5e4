// Records that travel as bytes (over the network) are packed and unpacked in memory, with exactly
// the bytes their file format gives: the record's Write into a memory stream, its Read from one.
#pragma once

#include "foundation/FileStream.h"

#include <cstring>

template <class TRecord> DWORD STREAM_GetPackedSize(TRecord& record)
{
    CFileStream stream;
    stream.OpenMemoryForWrite();
    record.Write(stream);
    return static_cast<DWORD>(stream.GetMemory().size());
}

// Copies the first nSize bytes of the written record into pBuffer (fewer when it is shorter).
template <class TRecord> void STREAM_PackToBuffer(TRecord& record, void* pBuffer, DWORD nSize)
{
    if (!pBuffer)
        return;
    CFileStream stream;
    stream.OpenMemoryForWrite();
    record.Write(stream);
    const std::vector<BYTE>& bytes = stream.GetMemory();
    size_t nCopy = nSize < bytes.size() ? nSize : bytes.size();
    if (nCopy)
        memcpy(pBuffer, bytes.data(), nCopy);
}

// Reads the record from nSize bytes; the record's Read result (false on short or bad bytes).
template <class TRecord> bool STREAM_UnpackFromBuffer(TRecord& record, const void* pBuffer, DWORD nSize)
{
    CFileStream stream;
    if (!stream.OpenMemoryForRead(pBuffer, nSize))
        return false;
    return record.Read(stream);
}
