// The orders a battle's network frame carries, as live order records: the frame data reads and
// writes them in place, and the lockstep moves them between the battle's lists and the frames.
#pragma once

#include "shell/RecordList.h"
#include "units/OrderInformation.h"

class CFrameOrderList : public CRecordList
{
public:
    bool Write(CFileStream& stream) override { return m_Records.Write(stream); }
    bool Read(CFileStream& stream) override { return m_Records.Read(stream); }
    void Clear(bool bDelete) override { m_Records.DeleteAll(bDelete); }
    int32_t GetCount() const override { return m_Records.GetCount(); }

    COrderInfoList& GetRecords() { return m_Records; }

private:
    COrderInfoList m_Records;
};
