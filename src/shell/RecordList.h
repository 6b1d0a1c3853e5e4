// A list of records of a higher layer that a network record carries (the orders of a battle frame,
// the generals of an army profile): the record reads and writes it in place without knowing its
// elements.
#pragma once

#include "foundation/FileStream.h"

class CRecordList
{
public:
    virtual ~CRecordList() = default;
    virtual bool Write(CFileStream& stream) = 0;
    // Appends the records read; false on a bad version, count or record.
    virtual bool Read(CFileStream& stream) = 0;
    // Empties the list; with bDelete the records it owns are deleted.
    virtual void Clear(bool bDelete) = 0;
    virtual int32_t GetCount() const = 0;
};
