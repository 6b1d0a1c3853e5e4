// The record a nation keeps of each change of its friendliness toward another nation: the cause
// bits, the two nations, the amount asked for and the date. The palace sums them to show the
// reasons of a friendliness; they expire after six months.
//
// List record: version 1, count, the records. Record: version 2, id, cause, the date of the cause
// and of its effect, the keeping nation's id, the other nation's id, amount.
#pragma once

#include "foundation/Date.h"
#include "foundation/FileStream.h"

#include <vector>

class CCauseEffect
{
public:
    static constexpr int32_t WRITE_VERSION = 2;
    // Version, five ints and two dates of the shortest form (version 1: version, year, month).
    static constexpr DWORD MIN_RECORD_BYTES = 6 * 4 + 2 * 12;

    bool Write(CFileStream& stream);
    // Version 2 only; false on any other version or a short stream.
    bool Read(CFileStream& stream);

    // Until a record is written or read it has no version and, like its other values, holds -1.
    int32_t m_nVersion = -1;
    int32_t m_nID = -1;
    // The cause bits of the friendliness change.
    int32_t m_nCause = -1;
    // The date of the change decides when the record expires.
    CDate m_dateCause;
    CDate m_dateEffect;
    int32_t m_nNationID = -1;
    int32_t m_nOtherNationID = -1;
    int32_t m_nAmount = -1;
};

class CCauseEffectList
{
public:
    static constexpr int32_t WRITE_VERSION = 1;

    CCauseEffectList() = default;
    virtual ~CCauseEffectList() = default;

    // Replaces the records with those read. False, keeping the records held, on a version other
    // than 1, a count the stream cannot hold or a record that does not read.
    virtual bool Read(CFileStream& stream);
    virtual bool Write(CFileStream& stream);

    // Appends a record under the next id: the largest id so far plus 1.
    void Add(DWORD dwCause, int32_t nNationID, int32_t nOtherNationID, int32_t nAmount, const CDate& dateCause,
             const CDate& dateEffect);
    // Removes the records whose cause is dated earlier than the date.
    void RemoveEarlierThan(const CDate& date);
    void Clear() { m_records.clear(); }

    int32_t GetCount() const { return static_cast<int32_t>(m_records.size()); }
    const std::vector<CCauseEffect>& GetRecords() const { return m_records; }

private:
    std::vector<CCauseEffect> m_records;
};
