// A person list as a record list, for the records that carry persons without knowing them (the
// army profile of network games): written and read whole, owning the persons it read.
#pragma once

#include "persons/PersonList.h"
#include "shell/RecordList.h"

class CPersonRecordList : public CRecordList
{
public:
    ~CPersonRecordList() override { m_List.Clear(true); }
    bool Write(CFileStream& stream) override { return m_List.Write(stream, false); }
    bool Read(CFileStream& stream) override { return m_List.Read(stream, false); }
    void Clear(bool bDelete) override { m_List.Clear(bDelete); }
    int32_t GetCount() const override { return m_List.GetCount(); }

    CPersonList m_List;
};
