/*
 * Packs one peer's frame record to and from a stream and keeps such records in a sorted list.
 * Write and Read walk the same fields in the same order, and the buffer methods hand the record
 * itself to the shared packing helpers. The list owns its records: InsertSorted moves one in,
 * Remove moves one out to the caller, and DeleteOldest relies on the order InsertSorted keeps.
 */
#include "shell/MultiBttlFrameData.h"

#include "foundation/Log.h"
#include "foundation/RecordPacking.h"
#include "shell/PackedOrderList.h"

CMultiBttlFrameData::CMultiBttlFrameData(std::unique_ptr<CRecordList> pOrders) : m_pOrders(std::move(pOrders))
{
    // m_pOrders is never null after this, which the destructor, Write, Read and GetOrders rely on.
    if (!m_pOrders)
        m_pOrders = std::make_unique<CPackedOrderList>();
}

CMultiBttlFrameData::~CMultiBttlFrameData()
{
    m_pOrders->Clear(true);
}

bool CMultiBttlFrameData::Write(CFileStream& stream)
{
    // The version is the constant 1, not m_nVersion, which a failed Read may have set to 0. The
    // chain stops at the first failed write.
    return stream.WriteValue<int32_t>(1) && stream.WriteValue(m_nFrameNumber) &&
           stream.WriteValue(m_nRandomCallCount) && m_pOrders->Write(stream) &&
           stream.WriteValue(m_nTargetTimeBetweenFrames) && stream.WriteValue(m_nFrameProcessingTime) &&
           stream.WriteValue(m_nFrameLength) && stream.WriteValue(m_nSentAtStep) && stream.WriteValue(m_nSpare);
}

bool CMultiBttlFrameData::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != 1)
    {
        m_nVersion = 0;
        LOG_Message(100, "CMultiBttlFrameData::Read - unknown version %d\n", nVersion);
        return false;
    }
    m_nVersion = nVersion;
    // Must match the order in Write. A failure midway leaves the fields already read changed.
    return stream.ReadValue(m_nFrameNumber) && stream.ReadValue(m_nRandomCallCount) && m_pOrders->Read(stream) &&
           stream.ReadValue(m_nTargetTimeBetweenFrames) && stream.ReadValue(m_nFrameProcessingTime) &&
           stream.ReadValue(m_nFrameLength) && stream.ReadValue(m_nSentAtStep) && stream.ReadValue(m_nSpare);
}

DWORD CMultiBttlFrameData::GetPackedSize()
{
    return STREAM_GetPackedSize(*this);
}

void CMultiBttlFrameData::PackToBuffer(void* pBuffer, DWORD nSize)
{
    STREAM_PackToBuffer(*this, pBuffer, nSize);
}

bool CMultiBttlFrameData::UnpackFromBuffer(const void* pBytes, DWORD nSize)
{
    return STREAM_UnpackFromBuffer(*this, pBytes, nSize);
}

CMultiBttlFrameData* CMultiBttlFrameDataList::Find(int32_t nFrameNumber) const
{
    for (const auto& pRecord : m_apRecords)
        if (pRecord->m_nFrameNumber == nFrameNumber)
            return pRecord.get();
    return nullptr;
}

bool CMultiBttlFrameDataList::InsertSorted(std::unique_ptr<CMultiBttlFrameData>& pRecord)
{
    if (!pRecord || Find(pRecord->m_nFrameNumber))
        return false;
    auto it = m_apRecords.begin();
    // With frames 3, 5 and 9 in the list, frame 7 passes 3 and 5 and goes in before 9.
    while (it != m_apRecords.end() && (*it)->m_nFrameNumber <= pRecord->m_nFrameNumber)
        ++it;
    m_apRecords.insert(it, std::move(pRecord));
    return true;
}

std::unique_ptr<CMultiBttlFrameData> CMultiBttlFrameDataList::Remove(int32_t nFrameNumber)
{
    for (auto it = m_apRecords.begin(); it != m_apRecords.end(); ++it)
        if ((*it)->m_nFrameNumber == nFrameNumber)
        {
            // Moved out first, since erase destroys the list's pointer and would delete the record
            // with it.
            std::unique_ptr<CMultiBttlFrameData> pRecord = std::move(*it);
            m_apRecords.erase(it);
            return pRecord;
        }
    return nullptr;
}

void CMultiBttlFrameDataList::DeleteOldest()
{
    if (!m_apRecords.empty())
        m_apRecords.pop_front();
}
