// The campaign's states, which it owns.
//
// Record: version 1, count, then each state's record.
#pragma once

#include "foundation/FileStream.h"

#include <vector>

class CState;

class CStateList
{
public:
    static constexpr int32_t WRITE_VERSION = 1;

    CStateList() = default;
    CStateList(const CStateList&) = delete;
    CStateList& operator=(const CStateList&) = delete;
    // Deletes the states.
    virtual ~CStateList();

    // Appends what it reads. False, with a log line and nothing appended, on a version other than
    // 1, a count the stream cannot hold or a state that does not read.
    virtual bool Read(CFileStream& stream);
    virtual bool Write(CFileStream& stream);

    // With bDelete the states are deleted too.
    void DeleteAll(bool bDelete);
    void Add(CState* pState);
    int32_t GetCount() const { return static_cast<int32_t>(m_states.size()); }
    std::vector<CState*>::const_iterator begin() const { return m_states.begin(); }
    std::vector<CState*>::const_iterator end() const { return m_states.end(); }

private:
    std::vector<CState*> m_states;
};
