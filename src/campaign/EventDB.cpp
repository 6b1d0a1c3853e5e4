#include "campaign/EventDB.h"

#include "foundation/Log.h"

namespace
{
constexpr int32_t BLOCK_VERSION = 1;
constexpr int32_t TABLE_PARTS = 4;
} // namespace

void CEventDB::Clear(bool)
{
    m_nEntriesCurrentID = m_nSubEntriesCurrentID = m_nActionsCurrentID = m_nPrecondsCurrentID = -1;
}

bool CEventDB::Write(CFileStream& stream) const
{
    return stream.WriteValue(WRITE_VERSION) && WriteList(stream, m_nEntriesCurrentID) &&
           WriteList(stream, m_nSubEntriesCurrentID) && WriteTable(stream, m_nPrecondsCurrentID) &&
           WriteTable(stream, m_nActionsCurrentID);
}

bool CEventDB::Read(CFileStream& stream)
{
    Clear(true);
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != WRITE_VERSION)
    {
        LOG_Message(100, "CEventDB::Read - unknown version %d\n", nVersion);
        return false;
    }
    const bool bOk =
        ReadEntryList(stream) && ReadSubEntryList(stream) && ReadPrecondTable(stream) && ReadActionTable(stream);
    if (!bOk)
        Clear(true);
    return bOk;
}

bool CEventDB::WriteList(CFileStream& stream, int32_t nCurrentID)
{
    return stream.WriteValue(BLOCK_VERSION) && stream.WriteValue(nCurrentID) && stream.WriteValue(int32_t{0});
}

bool CEventDB::WriteTable(CFileStream& stream, int32_t nCurrentID)
{
    bool bOk = stream.WriteValue(BLOCK_VERSION) && stream.WriteValue(nCurrentID);
    for (int32_t i = 0; i < TABLE_PARTS; ++i)
        bOk = bOk && stream.WriteValue(BLOCK_VERSION) && stream.WriteValue(int32_t{0});
    return bOk;
}

bool CEventDB::ReadList(CFileStream& stream, int32_t& nCurrentID, const char* pWhat)
{
    int32_t nVersion = 0;
    int32_t nCount = 0;
    if (!stream.ReadValue(nVersion) || nVersion != BLOCK_VERSION || !stream.ReadValue(nCurrentID) ||
        !stream.ReadValue(nCount) || nCount != 0)
    {
        LOG_Message(100, "CEventDB::Read - the %s list is not an empty list of version 1\n", pWhat);
        return false;
    }
    return true;
}

bool CEventDB::ReadTable(CFileStream& stream, int32_t& nCurrentID, const char* pWhat)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != BLOCK_VERSION || !stream.ReadValue(nCurrentID))
    {
        LOG_Message(100, "CEventDB::Read - the %s table has no version 1 head\n", pWhat);
        return false;
    }
    for (int32_t i = 0; i < TABLE_PARTS; ++i)
        if (!ReadEmptyBlock(stream, pWhat))
            return false;
    return true;
}

bool CEventDB::ReadEmptyBlock(CFileStream& stream, const char* pWhat)
{
    int32_t nVersion = 0;
    int32_t nCount = 0;
    if (!stream.ReadValue(nVersion) || nVersion != BLOCK_VERSION || !stream.ReadValue(nCount) || nCount != 0)
    {
        LOG_Message(100, "CEventDB::Read - the %s table holds records this build does not read\n", pWhat);
        return false;
    }
    return true;
}
