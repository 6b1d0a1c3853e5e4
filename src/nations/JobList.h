// An ordered list of jobs. The campaign's list holds every job of the campaign whole and owns them;
// a person's list names his jobs by id until the campaign resolves them.
//
// Record: version 1, count, then the jobs whole or their ids.
#pragma once

#include "foundation/FileStream.h"

#include <map>
#include <vector>

class CJob;

class CJobList
{
public:
    static constexpr int32_t WRITE_VERSION = 1;

    CJobList() = default;
    CJobList(const CJobList&) = delete;
    CJobList& operator=(const CJobList&) = delete;
    // Frees the list only: the owner deletes the jobs with Clear(true).
    ~CJobList() = default;

    // With bDelete the jobs are deleted too.
    void Clear(bool bDelete);
    void Add(CJob* pJob);
    void Append(const CJobList& other);
    // The largest job id; -1 for an empty list, so that the first job gets 0.
    int32_t GetHighestID() const;
    CJob* FindByID(int32_t nID) const;
    int32_t GetCount() const { return static_cast<int32_t>(m_jobs.size()); }
    std::vector<CJob*>::const_iterator begin() const { return m_jobs.begin(); }
    std::vector<CJob*>::const_iterator end() const { return m_jobs.end(); }

    bool Write(CFileStream& stream, bool bIDsOnly) const;
    // Appends what it reads. False, with a log line and nothing appended, on a version other than 1,
    // a count the stream cannot hold or a job that does not read.
    bool Read(CFileStream& stream, bool bIDsOnly);
    // The ids read in the id form become the jobs of the map; ids without a job are dropped.
    void ConvertIDsToPointers(const std::map<int32_t, CJob*>& jobs);
    const std::vector<int32_t>& GetIDs() const { return m_ids; }

private:
    std::vector<CJob*> m_jobs;
    std::vector<int32_t> m_ids;
};
