/*
 * Saves and loads diplomatic notices and keeps them in lists of raw pointers. Saving uses the
 * newest layout, while loading also takes older notices and skips the fields they lack. Notices
 * enter a list through Add, Read or a new declaration of war, and none of these lets a null in, so
 * the loops dereference without checking.
 */
#include "nations/Treaty.h"

#include "foundation/RecordFields.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

#include <memory>

bool CTreaty::Write(CFileStream& stream)
{
    // A notice loaded as version 1 or 2 becomes version 3 here, so saving changes the object as
    // well as the stream.
    m_nVersion = WRITE_VERSION;
    return CRecordFieldWriter(stream)
        .Values(m_nVersion, m_nReservedA, m_nKind)
        .Record(m_date1)
        .Record(m_date2)
        .Values(m_nReservedB, m_nFromNationID, m_nToNationID)
        .Array(m_anReserved)
        .Values(m_nReason)
        .IsOk();
}

bool CTreaty::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion < OLDEST_VERSION || nVersion > WRITE_VERSION)
    {
        LOG_Message(75, "CTreaty::Read() - unknown version %d\n", nVersion);
        return false;
    }
    m_nVersion = nVersion;
    CRecordFieldReader reader(stream);
    // Reserved A is stored between the version and the kind; reading it for version 2 would
    // swallow the kind and shift every later field.
    if (nVersion >= 3)
        reader.Values(m_nReservedA);
    reader.Values(m_nKind).Record(m_date1).Record(m_date2);
    reader.Values(m_nReservedB, m_nFromNationID, m_nToNationID).Array(m_anReserved);
    if (nVersion >= 2)
        reader.Values(m_nReason);
    return reader.IsOk();
}

bool CTreatyList::Write(CFileStream& stream)
{
    CRecordFieldWriter writer(stream);
    writer.Values(WRITE_VERSION, GetCount());
    for (CTreaty* pTreaty : m_treaties)
        writer.Record(*pTreaty);
    return writer.IsOk();
}

bool CTreatyList::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != WRITE_VERSION)
    {
        LOG_Message(75, "CTreatyList::Read() - unknown version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    if (!STREAM_ReadCount(stream, nCount, CTreaty::MIN_RECORD_BYTES, "CTreatyList"))
        return false;
    // Notices are held here until the last one has been read, so a failure midway frees them and
    // leaves the list as it was.
    std::vector<std::unique_ptr<CTreaty>> read;
    for (int32_t i = 0; i < nCount; ++i)
    {
        read.push_back(std::make_unique<CTreaty>());
        if (!read.back()->Read(stream))
            return false;
    }
    // Ownership passes to the raw pointers, behind whatever the list already held.
    for (std::unique_ptr<CTreaty>& pTreaty : read)
        m_treaties.push_back(pTreaty.release());
    return true;
}

void CTreatyList::DeleteAll(bool bDelete)
{
    // Without the flag the notices stay alive, for when something else still holds them.
    if (bDelete)
        for (CTreaty* pTreaty : m_treaties)
            delete pTreaty;
    m_treaties.clear();
}

void CTreatyList::Add(CTreaty* pTreaty)
{
    if (pTreaty)
        m_treaties.push_back(pTreaty);
}

CTreaty* CTreatyList::AddDeclarationOfWar(int32_t nFromNationID, int32_t nToNationID, int32_t nReason,
                                          bool bTargetIsPlayer)
{
    // The player hears of one declaration per nation and turn; a rebel's is not announced.
    if (nReason == TREATY_REASON_REBEL || !bTargetIsPlayer || HasDeclarationInvolving(nFromNationID))
        return nullptr;
    // The dates and reserved fields keep their defaults. The list keeps the returned pointer too,
    // so the caller must not delete it.
    auto* pTreaty = new CTreaty;
    pTreaty->m_nKind = TREATY_KIND_DECLARE_WAR;
    pTreaty->m_nFromNationID = nFromNationID;
    pTreaty->m_nToNationID = nToNationID;
    pTreaty->m_nReason = nReason;
    m_treaties.push_back(pTreaty);
    return pTreaty;
}

CTreaty* CTreatyList::GetAt(int32_t n) const
{
    if (n < 1 || n > GetCount())
        return nullptr;
    return m_treaties[static_cast<size_t>(n - 1)];
}

bool CTreatyList::HasDeclarationInvolving(int32_t nNationID) const
{
    // Either side counts: a stored declaration from 4 to 1 matches both nation 4 and nation 1,
    // while notices of other kinds are passed over.
    for (const CTreaty* pTreaty : m_treaties)
        if (pTreaty->m_nKind == TREATY_KIND_DECLARE_WAR &&
            (pTreaty->m_nFromNationID == nNationID || pTreaty->m_nToNationID == nNationID))
            return true;
    return false;
}
