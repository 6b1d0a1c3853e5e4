/*
 * Keeps pointers to jobs beside ids that were read but not yet matched to a job, and moves both to
 * and from a stream. Reading in the id form fills the ids alone, and lookups, count and iteration
 * see those jobs only after ConvertIDsToPointers. Reading whole jobs creates them, while Append
 * and ConvertIDsToPointers share existing pointers, so just one of the lists may delete them.
 */
#include "nations/JobList.h"

#include "nations/Job.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

#include <algorithm>
#include <memory>

namespace
{
// The fewest bytes of a whole job (version 1: version, id, target, success value, type and two
// empty id lists).
constexpr DWORD MIN_JOB_BYTES = 40;
} // namespace

void CJobList::Clear(bool bDelete)
{
    if (bDelete)
        for (CJob* pJob : m_jobs)
            delete pJob;
    m_jobs.clear();
    m_ids.clear();
}

void CJobList::Add(CJob* pJob)
{
    m_jobs.push_back(pJob);
}

// Ids of the other list that are still unresolved are not taken over.
void CJobList::Append(const CJobList& other)
{
    m_jobs.insert(m_jobs.end(), other.m_jobs.begin(), other.m_jobs.end());
}

int32_t CJobList::GetHighestID() const
{
    int32_t nHighest = -1;
    for (const CJob* pJob : m_jobs)
        if (pJob)
            nHighest = std::max(nHighest, pJob->m_nID);
    return nHighest;
}

CJob* CJobList::FindByID(int32_t nID) const
{
    for (CJob* pJob : m_jobs)
        if (pJob && pJob->m_nID == nID)
            return pJob;
    return nullptr;
}

bool CJobList::Write(CFileStream& stream, bool bIDsOnly) const
{
    // Ids not yet resolved are written as they were read.
    const int32_t nCount = static_cast<int32_t>(m_jobs.size() + m_ids.size());
    bool bOk = stream.WriteValue(WRITE_VERSION) && stream.WriteValue(nCount);
    for (CJob* pJob : m_jobs)
        bOk = bOk && (bIDsOnly ? stream.WriteValue(pJob->m_nID) : pJob->Write(stream));
    for (int32_t nID : m_ids)
        bOk = bOk && stream.WriteValue(nID);
    return bOk;
}

bool CJobList::Read(CFileStream& stream, bool bIDsOnly)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != WRITE_VERSION)
    {
        LOG_Message(100, "CJobList::Read - unknown version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    // Checked before anything is allocated for nCount entries. With 100 bytes left, 25 ids would
    // fit but only 2 whole jobs.
    if (!STREAM_ReadCount(stream, nCount, bIDsOnly ? 4 : MIN_JOB_BYTES, "CJobList"))
        return false;
    if (bIDsOnly)
    {
        std::vector<int32_t> ids(static_cast<size_t>(nCount));
        for (int32_t& nID : ids)
            if (!stream.ReadValue(nID))
                return false;
        m_ids.insert(m_ids.end(), ids.begin(), ids.end());
        return true;
    }
    // Holds the new jobs until the last one has read: an early return frees them and leaves m_jobs
    // untouched.
    std::vector<std::unique_ptr<CJob>> read;
    for (int32_t i = 0; i < nCount; ++i)
    {
        read.push_back(std::make_unique<CJob>(-1, static_cast<DWORD>(-1), -1));
        if (!read.back()->Read(stream))
        {
            LOG_Message(100, "CJobList::Read - job %d of %d does not read\n", i + 1, nCount);
            return false;
        }
    }
    for (auto& pJob : read)
        m_jobs.push_back(pJob.release());
    return true;
}

// Jobs go behind those already listed, in id order as read; clearing the ids makes a second call
// add nothing.
void CJobList::ConvertIDsToPointers(const std::map<int32_t, CJob*>& jobs)
{
    for (int32_t nID : m_ids)
    {
        const auto it = jobs.find(nID);
        if (it != jobs.end())
            m_jobs.push_back(it->second);
    }
    m_ids.clear();
}
