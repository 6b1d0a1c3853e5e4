/*
 * Holds a lobby player's record and the list of such records, and packs both to and from a stream.
 * The list stores plain pointers, so several lists can refer to one record; the flag given at
 * construction decides whether the destructor deletes them. A list is packed as a version and a
 * count followed by each player's own versioned record.
 */
#include "shell/MultiPlayerInfo.h"

#include "foundation/Log.h"
#include "foundation/RecordPacking.h"
#include "foundation/StreamLimits.h"

namespace
{
// A version-1 player record: version, id, value, side, colour, flag, order key, army, use count.
constexpr DWORD MIN_PLAYER_RECORD_SIZE = 8 * 4 + 1;
} // namespace

CMultiPlayerInfo::CMultiPlayerInfo() = default;

CMultiPlayerInfo::~CMultiPlayerInfo() = default;

bool CMultiPlayerInfo::Write(CFileStream& stream)
{
    return stream.WriteValue<int32_t>(2) && stream.WriteValue(m_dpnid) && stream.WriteValue(m_nValue) &&
           stream.WriteValue(m_nSide) && stream.WriteValue(m_nColour) && stream.WriteValue(m_bFlag) &&
           stream.WriteValue(m_nOrderKey) && stream.WriteValue(m_nArmy) && stream.WriteValue(m_nUseCount) &&
           stream.WriteValue(m_nNation);
}

bool CMultiPlayerInfo::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || (nVersion != 1 && nVersion != 2))
    {
        m_nVersion = 0;
        LOG_Message(100, "CMultiPlayerInfo::Read - unknown version %d\n", nVersion);
        return false;
    }
    m_nVersion = nVersion;
    if (!stream.ReadValue(m_dpnid) || !stream.ReadValue(m_nValue) || !stream.ReadValue(m_nSide) ||
        !stream.ReadValue(m_nColour) || !stream.ReadValue(m_bFlag) || !stream.ReadValue(m_nOrderKey) ||
        !stream.ReadValue(m_nArmy) || !stream.ReadValue(m_nUseCount))
        return false;
    // A version-1 record ends before the nation, so m_nNation keeps the value it had, 12 in a new
    // record.
    return nVersion == 1 || stream.ReadValue(m_nNation);
}

void CMultiPlayerInfo::CopyFrom(const CMultiPlayerInfo& other)
{
    // The army, the use count and the session information keep the target's own values.
    m_dpnid = other.m_dpnid;
    m_nValue = other.m_nValue;
    m_nSide = other.m_nSide;
    m_nColour = other.m_nColour;
    m_bFlag = other.m_bFlag;
    m_nOrderKey = other.m_nOrderKey;
    m_nNation = other.m_nNation;
}

void CMultiPlayerInfo::SetPlayerInfo(const SDPNPlayerInfo* pInfo)
{
    // The old copy is dropped first, so a null pInfo leaves no name, no data and flags of 0.
    m_bHasPlayerInfo = pInfo != nullptr;
    m_playerName.clear();
    m_playerData.clear();
    m_dwPlayerFlags = 0;
    if (!pInfo)
        return;
    if (pInfo->pwszName)
        m_playerName = pInfo->pwszName;
    if (pInfo->pvData && pInfo->dwDataSize)
    {
        const BYTE* p = static_cast<const BYTE*>(pInfo->pvData);
        // The bytes are copied, as the name is, so pInfo need not outlive the call.
        m_playerData.assign(p, p + pInfo->dwDataSize);
    }
    m_dwPlayerFlags = pInfo->dwPlayerFlags;
}

CMultiPlayerInfoList::~CMultiPlayerInfoList()
{
    Clear(m_bOwnsRecords);
}

void CMultiPlayerInfoList::Clear(bool bDelete)
{
    // Pointers may be shared with other lists, for instance through AppendAll; after deleting
    // here, those lists must not use them again.
    if (bDelete)
        for (CMultiPlayerInfo* pRecord : m_apRecords)
            delete pRecord;
    m_apRecords.clear();
}

void CMultiPlayerInfoList::InsertSorted(CMultiPlayerInfo* pRecord)
{
    if (!pRecord)
        return;
    auto it = m_apRecords.begin();
    // Passing equal keys puts a new record with key 2 behind the 2s already in a list of 1, 2, 2,
    // 5.
    while (it != m_apRecords.end() && (*it)->m_nOrderKey <= pRecord->m_nOrderKey)
        ++it;
    m_apRecords.insert(it, pRecord);
}

void CMultiPlayerInfoList::AppendAll(const CMultiPlayerInfoList& other)
{
    // The pointers go to the back in the other list's order, without comparing keys; both lists
    // then refer to the same records.
    for (CMultiPlayerInfo* pRecord : other.m_apRecords)
        m_apRecords.push_back(pRecord);
}

bool CMultiPlayerInfoList::Remove(CMultiPlayerInfo* pRecord)
{
    // Matches by address, not by player id, and leaves the record to the caller.
    for (auto it = m_apRecords.begin(); it != m_apRecords.end(); ++it)
        if (*it == pRecord)
        {
            m_apRecords.erase(it);
            return true;
        }
    return false;
}

bool CMultiPlayerInfoList::Write(CFileStream& stream)
{
    bool bOk = stream.WriteValue<int32_t>(1) && stream.WriteValue(static_cast<int32_t>(m_apRecords.size()));
    // After a failed write bOk stays false and the remaining records are skipped.
    for (CMultiPlayerInfo* pRecord : m_apRecords)
        bOk = bOk && pRecord->Write(stream);
    return bOk;
}

bool CMultiPlayerInfoList::Read(CFileStream& stream)
{
    int32_t nVersion = 0, nCount = 0;
    if (!stream.ReadValue(nVersion) || nVersion != 1)
    {
        m_nVersion = 0;
        LOG_Message(100, "CMultiPlayerInfoList::Read - unknown version %d\n", nVersion);
        return false;
    }
    m_nVersion = nVersion;
    // The size passed is that of the shorter, version-1 record: eight 4-byte values and a 1-byte
    // flag, 33 bytes.
    if (!STREAM_ReadCount(stream, nCount, MIN_PLAYER_RECORD_SIZE, "CMultiPlayerInfoList"))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        // Held by the unique_ptr until it is read whole, so a failed read frees this record; those
        // read before it stay in the list. Records are appended in stream order, without sorting.
        auto pRecord = std::make_unique<CMultiPlayerInfo>();
        if (!pRecord->Read(stream))
            return false;
        m_apRecords.push_back(pRecord.release());
    }
    return true;
}

DWORD CMultiPlayerInfoList::GetPackedSize()
{
    return STREAM_GetPackedSize(*this);
}

void CMultiPlayerInfoList::PackToBuffer(void* pBuffer, DWORD nSize)
{
    STREAM_PackToBuffer(*this, pBuffer, nSize);
}

bool CMultiPlayerInfoList::UnpackFromBuffer(const void* pBytes, DWORD nSize)
{
    return STREAM_UnpackFromBuffer(*this, pBytes, nSize);
}
