/*
 * Saves and loads the records of friendliness changes and keeps the list in memory. The list
 * writes its version and count and then lets each record write itself; loading runs the same way
 * and checks the version at both levels. Field order in each write must match the read, since
 * nothing in the stream names a field. New records get their id from those already held.
 */
#include "nations/CauseEffectList.h"

#include "foundation/RecordFields.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

#include <algorithm>

bool CCauseEffect::Write(CFileStream& stream)
{
    // The member is set as well, so a record made in memory carries the same version as its saved
    // form.
    m_nVersion = WRITE_VERSION;
    // The dates follow the cause: version, id, cause, the two dates, the two nations, the amount.
    return CRecordFieldWriter(stream)
        .Values(WRITE_VERSION, m_nID, m_nCause)
        .Record(m_dateCause)
        .Record(m_dateEffect)
        .Values(m_nNationID, m_nOtherNationID, m_nAmount)
        .IsOk();
}

bool CCauseEffect::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    // Only the layout of the current version can be read, so the check comes before any other
    // field is taken.
    if (nVersion != WRITE_VERSION)
    {
        LOG_Message(75, "CCauseEffect::Read() - unknown version %d\n", nVersion);
        return false;
    }
    m_nVersion = nVersion;
    return CRecordFieldReader(stream)
        .Values(m_nID, m_nCause)
        .Record(m_dateCause)
        .Record(m_dateEffect)
        .Values(m_nNationID, m_nOtherNationID, m_nAmount)
        .IsOk();
}

bool CCauseEffectList::Write(CFileStream& stream)
{
    CRecordFieldWriter writer(stream);
    writer.Values(WRITE_VERSION, static_cast<int32_t>(m_records.size()));
    for (CCauseEffect& record : m_records)
        writer.Record(record);
    return writer.IsOk();
}

bool CCauseEffectList::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != WRITE_VERSION)
    {
        LOG_Message(75, "CCauseEffectList::Read() - unknown version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    // The smallest record size lets the count be checked against the stream before the vector
    // below is sized from it.
    if (!STREAM_ReadCount(stream, nCount, CCauseEffect::MIN_RECORD_BYTES, "CCauseEffectList"))
        return false;
    // Records go into a local vector first, so a failure halfway leaves the held list as it was.
    std::vector<CCauseEffect> records(static_cast<size_t>(nCount));
    for (CCauseEffect& record : records)
        if (!record.Read(stream))
            return false;
    // A list read into one that holds records comes after them.
    m_records.insert(m_records.end(), records.begin(), records.end());
    return true;
}

void CCauseEffectList::Add(DWORD dwCause, int32_t nNationID, int32_t nOtherNationID, int32_t nAmount,
                           const CDate& dateCause, const CDate& dateEffect)
{
    // Starting from 0 gives the first record of an empty list id 1. With ids 1, 2 and 5 held the
    // next is 6; once 5 is removed, 3 is next.
    int32_t nHighest = 0;
    for (const CCauseEffect& record : m_records)
        nHighest = std::max(nHighest, record.m_nID);
    CCauseEffect record;
    record.m_nID = nHighest + 1;
    record.m_nCause = static_cast<int32_t>(dwCause);
    record.m_nNationID = nNationID;
    record.m_nOtherNationID = nOtherNationID;
    record.m_nAmount = nAmount;
    record.m_dateCause = dateCause;
    record.m_dateEffect = dateEffect;
    m_records.push_back(record);
}

void CCauseEffectList::RemoveEarlierThan(const CDate& date)
{
    std::erase_if(m_records, [&](const CCauseEffect& record) { return record.m_dateCause.IsEarlierThan(date); });
}
