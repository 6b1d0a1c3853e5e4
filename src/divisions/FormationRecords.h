// Every formation list is stored the same way: a version, a count, then its records in order.
// The lists check their own versions (each logs its own way); these write and read the rest.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/StreamLimits.h"

template <class TList> bool FORMATION_WriteRecords(CFileStream& stream, int32_t nVersion, const TList& records)
{
    bool bOk = stream.WriteValue(nVersion);
    bOk &= stream.WriteValue(static_cast<int32_t>(records.size()));
    for (auto* pRecord : records)
        bOk &= pRecord->Write(stream);
    return bOk;
}

// Reads the count and the records that follow it, each made by newRecord(). A record that does
// not read whole is kept (the list owns it) but stops the read: the stream is then at an unknown
// place and what follows would be misread.
template <class TList, class TNew>
bool FORMATION_ReadRecords(CFileStream& stream, TList& records, DWORD nMinBytesEach, const char* pListName,
                           TNew newRecord)
{
    int32_t nCount = 0;
    if (!STREAM_ReadCount(stream, nCount, nMinBytesEach, pListName))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        auto* pRecord = newRecord();
        bool bRead = pRecord->Read(stream);
        records.push_back(pRecord);
        if (!bRead)
            return false;
    }
    return true;
}
