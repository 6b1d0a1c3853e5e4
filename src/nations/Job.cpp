/*
 * Stores a job as a versioned record and loads records of older versions. Write puts out the
 * newest layout only; Read checks the version and leaves the rest to ReadFields, which takes each
 * field only if that version has it.
 */
#include "nations/Job.h"

#include "foundation/RecordFields.h"

#include "foundation/Log.h"
#include "foundation/StringLists.h"

CJob::CJob(int32_t nAgentID, DWORD dwMissionType, int32_t nTargetID)
    : m_nTargetID(nTargetID), m_dwMissionType(dwMissionType), m_nAgentID(nAgentID)
{
}

bool CJob::Write(CFileStream& stream)
{
    CRecordFieldWriter out(stream);
    // The order of fields here must match ReadFields, since the record carries no field names.
    out.Values(WRITE_VERSION, m_nID, m_nTargetID, m_dSuccessValue, m_dwMissionType);
    out.Record(m_listAttackerIDs).Record(m_listDefenderIDs).Values(m_nAgentID).Record(m_listDialogueTextIDs);
    out.Record(m_dateExecuted)
        .Values(m_dwDamageFlags, m_nDefendersKilled, m_nExperienceGained, m_dwResultType, m_nCost);
    return out.IsOk();
}

bool CJob::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion < OLDEST_VERSION || nVersion > WRITE_VERSION)
    {
        LOG_Message(100, "CJob::Read - unknown version %d\n", nVersion);
        return false;
    }
    // After a failure the job may already hold the fields read before the cut.
    if (!ReadFields(stream, nVersion))
    {
        LOG_Message(100, "CJob::Read - job record of version %d cut short\n", nVersion);
        return false;
    }
    return true;
}

bool CJob::ReadFields(CFileStream& stream, int32_t nVersion)
{
    // A version 8 record, for example, has int lists of ids, no agent id, then dialogue indexes,
    // date, damage flags, defenders killed and experience; result type and cost keep their
    // defaults.
    CRecordFieldReader in(stream);
    in.Values(m_nID, m_nTargetID, m_dSuccessValue, m_dwMissionType);
    // Up to version 6 the agents and defenders were person lists of ids (the same bytes).
    if (nVersion <= 6)
        in.Step([this](CFileStream& s) { return m_listOldAttackers.Read(s, true); })
            .Step([this](CFileStream& s) { return m_listOldDefenders.Read(s, true); });
    else
        in.Record(m_listAttackerIDs).Record(m_listDefenderIDs);
    if (nVersion >= 9)
        in.Values(m_nAgentID);
    if (nVersion >= 8)
        in.Record(m_listDialogueTextIDs);
    else if (nVersion >= 3)
        in.Step(
            [](CFileStream& s)
            {
                // The old lines are read only to move the stream on to the date.
                CMyStringList dropped;
                return dropped.Read(s);
            });
    if (nVersion >= 3)
        in.Record(m_dateExecuted);
    if (nVersion >= 4)
        in.Values(m_dwDamageFlags);
    if (nVersion >= 5)
        in.Values(m_nDefendersKilled);
    if (nVersion >= 6)
        in.Values(m_nExperienceGained);
    if (nVersion >= 10)
        in.Values(m_dwResultType);
    if (nVersion >= 11)
        in.Values(m_nCost);
    return in.IsOk();
}
