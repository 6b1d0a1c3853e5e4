/*
 * Ages, sums and stores what a nation's AI remembers between turns. NewTurn marks and trims the
 * recent lists and drops friendliness changes that have grown too old; SumCauseEffects has no date
 * test of its own and relies on that. Write and Read must keep the same field order, with
 * additions at the end under a higher version.
 */
#include "nations/NationAIData.h"

#include "foundation/RecordFields.h"

#include "foundation/Log.h"

namespace
{
// Appends the turn's mark and drops entries from the front beyond the length.
void AgeRecentList(CIntList& list, int32_t nMaxCount)
{
    // The mark counts toward the length: a full list of 8 grows to 9, nSkip is 1 and the oldest
    // value goes. With nSkip at zero or below, everything stays.
    list.Add(-1);
    CIntList kept;
    int32_t nSkip = list.GetCount() - nMaxCount;
    for (int32_t nValue : list)
        if (nSkip-- <= 0)
            kept.Add(nValue);
    list = kept;
}
} // namespace

CNationAIData::CNationAIData()
{
    Reset();
}

CNationAIData::~CNationAIData()
{
    m_listReservedTreaties.DeleteAll(true);
}

void CNationAIData::NewTurn(const CDate& today)
{
    AgeRecentList(m_listRecentRefusals, MAX_RECENT_REFUSALS);
    AgeRecentList(m_listRecentPeace, MAX_RECENT_PEACE);
    AgeRecentList(m_listRecentTreatyBreaks, MAX_RECENT_TREATY_BREAKS);
    CDate oldest = today;
    for (int32_t i = 0; i < CAUSE_EFFECT_MONTHS; ++i)
        oldest.DecrementMonth();
    m_CauseEffects.RemoveEarlierThan(oldest);
}

int32_t CNationAIData::SumCauseEffects(int32_t, DWORD dwCauseMask, const CDate&, int32_t nNationID) const
{
    // A record that matches several mask bits counts once, and a mask of 0 gives 0.
    int32_t nSum = 0;
    for (const CCauseEffect& record : m_CauseEffects.GetRecords())
        if ((static_cast<DWORD>(record.m_nCause) & dwCauseMask) != 0 && record.m_nOtherNationID == nNationID)
            nSum += record.m_nAmount;
    return nSum;
}

bool CNationAIData::Write(CFileStream& stream)
{
    m_nVersion = WRITE_VERSION;
    return CRecordFieldWriter(stream)
        .Step([this](CFileStream& s) { return CHistoryRecord::Write(s); })
        .Values(m_nVersion)
        .Record(m_listPopulationHistory)
        .Record(m_listRecentRefusals)
        .Record(m_listReserved)
        .Record(m_listRecentPeace)
        .Record(m_listRecentTreatyBreaks)
        .Array(m_anReserved)
        .Record(m_CauseEffects)
        .IsOk();
}

bool CNationAIData::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!CHistoryRecord::Read(stream) || !stream.ReadValue(nVersion))
        return false;
    if (nVersion < 1 || nVersion > WRITE_VERSION)
    {
        LOG_Message(75, "CNationAIData::Read() - unknown version %d\n", nVersion);
        return false;
    }
    // Fields newer than the record's version are left alone: after version 3, the treaty breaks,
    // reserved ints and friendliness changes keep their earlier values.
    m_nVersion = nVersion;
    CRecordFieldReader reader(stream);
    reader.Record(m_listPopulationHistory);
    if (nVersion >= 2)
        reader.Record(m_listRecentRefusals).Record(m_listReserved);
    if (nVersion >= 3)
        reader.Record(m_listRecentPeace);
    if (nVersion >= 4)
        reader.Record(m_listRecentTreatyBreaks);
    if (nVersion >= 5)
        reader.Array(m_anReserved);
    if (nVersion >= 6)
        reader.Record(m_CauseEffects);
    return reader.IsOk();
}
