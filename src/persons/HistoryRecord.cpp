/*
 * Saves and loads one history record as a version number followed by its fields in a fixed order.
 * Write puts out the newest layout; Read also takes older ones and stops after the last field that
 * version held, passing the castle counters and the details to two helpers. Nothing in the stream
 * names a field, so the writing and reading orders must change together. Read does not call Reset,
 * so fields an older version lacks keep what the object held before.
 */
#include "persons/HistoryRecord.h"

namespace
{
constexpr int32_t HISTORY_OLDEST_VERSION = 2;
// Version 3 kept the counters of castles 0 to 35 only.
constexpr int32_t VERSION3_CASTLES = 36;
} // namespace

CHistoryRecord::CHistoryRecord()
{
    Reset();
}

void CHistoryRecord::Reset()
{
    m_nID = -1;
    m_nPersonID = -1;
    m_nNationID = -1;
    // Year 0 marks a reign date never set.
    m_dateStart = CDate(0, 0, 1, 0, 0);
    m_dateEnd = CDate(0, 0, 1, 0, 0);
    for (int32_t& n : m_anReign)
        n = 0;
    for (auto& castle : m_anCastleCounters)
        for (int32_t& n : castle)
            n = 0;
    m_Details.m_wstrName.SetText(u"");
    m_Details.m_wstrNameText.SetText(u"");
    m_Details.m_nTitle = 47;
    m_Details.m_nNationFlagID = -1;
    m_Details.m_nNationColorIndex = -1;
    m_Details.m_strNationName.SetText("");
    m_Details.m_strPortrait.SetText("");
    m_Details.m_strExtraText.SetText("");
    m_Details.m_nDeadNationID = -1;
    m_Details.m_nDeadPersonID = -1;
}

bool CHistoryRecord::Write(CFileStream& stream)
{
    // The &= on a bool does not short-circuit, so every write is still attempted after one fails,
    // and a single refusal makes the result false.
    bool bOk = stream.WriteValue(WRITE_VERSION);
    bOk &= stream.WriteValue(m_nID);
    bOk &= stream.WriteValue(m_nPersonID);
    bOk &= stream.WriteValue(m_nNationID);
    bOk &= m_dateStart.Write(stream);
    bOk &= m_dateEnd.Write(stream);
    for (int32_t n : m_anReign)
        bOk &= stream.WriteValue(n);
    for (const auto& castle : m_anCastleCounters)
        for (int32_t n : castle)
            bOk &= stream.WriteValue(n);
    // This order differs from the declaration order in CHistoryDetails; ReadDetails follows this
    // one.
    CHistoryDetails& d = m_Details;
    bOk &= d.m_dateDeath.Write(stream);
    bOk &= stream.WriteValue(d.m_nNationColorIndex);
    bOk &= stream.WriteValue(d.m_nNationFlagID);
    bOk &= stream.WriteValue(d.m_nTitle);
    bOk &= d.m_strNationName.Write(stream);
    bOk &= d.m_strExtraText.Write(stream);
    bOk &= d.m_strPortrait.Write(stream);
    bOk &= d.m_wstrName.Write(stream);
    bOk &= d.m_wstrNameText.Write(stream);
    bOk &= stream.WriteValue(d.m_nDeadNationID);
    bOk &= stream.WriteValue(d.m_nDeadPersonID);
    return bOk;
}

bool CHistoryRecord::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    // A rejected version returns before any member has been touched.
    if (!stream.ReadValue(nVersion) || nVersion < HISTORY_OLDEST_VERSION || nVersion > WRITE_VERSION)
        return false;
    if (!stream.ReadValue(m_nID) || !stream.ReadValue(m_nPersonID) || !stream.ReadValue(m_nNationID) ||
        !m_dateStart.Read(stream) || !m_dateEnd.Read(stream))
        return false;
    for (int32_t& n : m_anReign)
        if (!stream.ReadValue(n))
            return false;
    // A version 2 record ends after the reign values: with 12-byte dates that is 16 + 24 + 88 =
    // 128 bytes.
    if (nVersion == 2)
        return true;
    // Version 3 holds 36 * 3 = 108 counters and later versions 37 * 3 = 111; with version 3 the
    // last castle's counters are left as they were.
    if (!ReadCastleCounters(stream, nVersion == 3 ? VERSION3_CASTLES : CASTLES))
        return false;
    return ReadDetails(stream, nVersion);
}

// nCastles must not exceed CASTLES, as it directly bounds the array index.
bool CHistoryRecord::ReadCastleCounters(CFileStream& stream, int32_t nCastles)
{
    for (int32_t i = 0; i < nCastles; ++i)
        for (int32_t& n : m_anCastleCounters[i])
            if (!stream.ReadValue(n))
                return false;
    return true;
}

bool CHistoryRecord::ReadDetails(CFileStream& stream, int32_t nVersion)
{
    // Version 4 has the counters of all the castles but no details.
    if (nVersion <= 4)
        return true;
    if (nVersion == 5)
    {
        // The older fixed-size details are passed over; the details keep their defaults.
        BYTE block[CHistoryDetails::OLD_BLOCK_BYTES];
        // The bytes must still be consumed, or whatever follows in the stream would be read from
        // the wrong place.
        return stream.Read(block, sizeof(block));
    }
    CHistoryDetails& d = m_Details;
    if (!d.m_dateDeath.Read(stream) || !stream.ReadValue(d.m_nNationColorIndex) ||
        !stream.ReadValue(d.m_nNationFlagID) || !stream.ReadValue(d.m_nTitle) || !d.m_strNationName.Read(stream) ||
        !d.m_strExtraText.Read(stream) || !d.m_strPortrait.Read(stream) || !d.m_wstrName.Read(stream))
        return false;
    // Version 6 ends before the name text and the two ids of the dead person.
    if (nVersion == 6)
        return true;
    return d.m_wstrNameText.Read(stream) && stream.ReadValue(d.m_nDeadNationID) && stream.ReadValue(d.m_nDeadPersonID);
}
