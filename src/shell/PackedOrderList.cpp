/*
 * Carries order records as raw bytes and checks only their three version words. Add is the one way
 * into the list, so records from a caller and from a stream pass the same check, and Write can put
 * the stored bytes out unchanged behind a version and a count.
 */
#include "shell/PackedOrderList.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

#include <cstring>

namespace
{
int32_t ReadInt(const CPackedOrderList::SRecord& record, size_t nOffset)
{
    int32_t n = 0;
    // Copied rather than cast, as a byte array promises no alignment for an int32_t.
    memcpy(&n, record.data() + nOffset, 4);
    return n;
}
} // namespace

bool CPackedOrderList::HasKnownVersions(const CPackedOrderList::SRecord& record)
{
    // Record version at 0, order version at 16, facing version at 20.
    return ReadInt(record, 0) == 1 && ReadInt(record, 16) == 3 && ReadInt(record, 20) == 2;
}

bool CPackedOrderList::Add(const SRecord& record)
{
    if (!HasKnownVersions(record))
        return false;
    m_aRecords.push_back(record);
    return true;
}

bool CPackedOrderList::Write(CFileStream& stream)
{
    bool bOk = stream.WriteValue<int32_t>(1) && stream.WriteValue(static_cast<int32_t>(m_aRecords.size()));
    for (const SRecord& record : m_aRecords)
        bOk = bOk && stream.Write(record.data(), ORDER_RECORD_SIZE);
    return bOk;
}

bool CPackedOrderList::Read(CFileStream& stream)
{
    int32_t nVersion = 0, nCount = 0;
    if (!stream.ReadValue(nVersion) || nVersion != 1)
    {
        LOG_Message(100, "COrderInfoList::Read - unknown version %d\n", nVersion);
        return false;
    }
    if (!STREAM_ReadCount(stream, nCount, ORDER_RECORD_SIZE, "COrderInfoList"))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        SRecord record;
        // Records taken before a bad one stay in the list: if record 2 fails, 0 and 1 remain.
        if (!stream.Read(record.data(), ORDER_RECORD_SIZE) || !Add(record))
        {
            LOG_Message(100, "COrderInfoList::Read - bad order record %d\n", i);
            return false;
        }
    }
    return true;
}
