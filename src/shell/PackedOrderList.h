// The orders of one battle frame as they travel: version 1, a count and that many order records of
// 57 bytes (record version 1, order version 3, facing version 2), kept as their bytes. The battle
// gives frame data its own order list; this one serves where the orders are only carried.
#pragma once

#include "shell/RecordList.h"

#include <array>
#include <vector>

constexpr DWORD ORDER_RECORD_SIZE = 57;

class CPackedOrderList : public CRecordList
{
public:
    using SRecord = std::array<BYTE, ORDER_RECORD_SIZE>;

    bool Write(CFileStream& stream) override;
    bool Read(CFileStream& stream) override;
    void Clear(bool /*bDelete*/) override { m_aRecords.clear(); }
    int32_t GetCount() const override { return static_cast<int32_t>(m_aRecords.size()); }

    // False when the record's versions are not the ones written.
    bool Add(const SRecord& record);
    const std::vector<SRecord>& GetRecords() const { return m_aRecords; }
    static bool HasKnownVersions(const SRecord& record);

private:
    std::vector<SRecord> m_aRecords;
};
