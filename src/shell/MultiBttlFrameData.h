// The data one peer sends for one network frame of a battle: the frame number, the default random
// stream's call count, the step it was made at, the frame's orders and four values of the battle
// screen's pacing; and the list of such records kept in ascending frame number.
#pragma once

#include "shell/RecordList.h"

#include <list>
#include <memory>

class CMultiBttlFrameData
{
public:
    // Carries its orders in pOrders (owned); null gives a list that keeps them as their bytes.
    explicit CMultiBttlFrameData(std::unique_ptr<CRecordList> pOrders = nullptr);
    ~CMultiBttlFrameData();
    CMultiBttlFrameData(const CMultiBttlFrameData&) = delete;
    CMultiBttlFrameData& operator=(const CMultiBttlFrameData&) = delete;

    // Version 1: version, frame, random-call count, orders, target time between frames, frame
    // processing time, frame length, sent-at step, spare.
    bool Write(CFileStream& stream);
    // Only version 1; another sets the version word to 0 and fails.
    bool Read(CFileStream& stream);
    DWORD GetPackedSize();
    void PackToBuffer(void* pBuffer, DWORD nSize);
    bool UnpackFromBuffer(const void* pBytes, DWORD nSize);

    CRecordList& GetOrders() { return *m_pOrders; }

    int32_t m_nFrameNumber = -1;
    int32_t m_nRandomCallCount = 0;
    int32_t m_nSentAtStep = 0;
    int32_t m_nTargetTimeBetweenFrames = 0;
    int32_t m_nFrameProcessingTime = 0;
    int32_t m_nFrameLength = 0;
    int32_t m_nSpare = -1;
    int32_t m_nVersion = 1;

private:
    std::unique_ptr<CRecordList> m_pOrders;
};

// Frame data records in ascending frame number, owned.
class CMultiBttlFrameDataList
{
public:
    CMultiBttlFrameDataList() = default;
    virtual ~CMultiBttlFrameDataList() = default;

    void Clear() { m_apRecords.clear(); }
    CMultiBttlFrameData* Find(int32_t nFrameNumber) const;
    // Before the first record with a larger frame number; a frame number already present is not
    // inserted and pRecord stays the caller's. True when the list took it.
    bool InsertSorted(std::unique_ptr<CMultiBttlFrameData>& pRecord);
    // Takes the record of that frame out of the list (null when absent).
    std::unique_ptr<CMultiBttlFrameData> Remove(int32_t nFrameNumber);
    // Deletes the record with the smallest frame number.
    void DeleteOldest();
    int32_t GetCount() const { return static_cast<int32_t>(m_apRecords.size()); }
    std::list<std::unique_ptr<CMultiBttlFrameData>>::const_iterator begin() const { return m_apRecords.begin(); }
    std::list<std::unique_ptr<CMultiBttlFrameData>>::const_iterator end() const { return m_apRecords.end(); }

private:
    std::list<std::unique_ptr<CMultiBttlFrameData>> m_apRecords;
};
