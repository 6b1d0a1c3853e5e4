// The ids of the route graph's temporary nodes: every route search adds its start and goal and
// takes them away again, so the ids lie in a vector that keeps its room between searches. On file
// it is the record of an int list (version 1, count, the ids).
#pragma once

#include "foundation/FileStream.h"

#include <cstdint>
#include <vector>

class CNodeIdList
{
public:
    void AddTail(int32_t nId) { m_ids.push_back(nId); }
    bool IsEmpty() const { return m_ids.empty(); }
    int32_t GetCount() const { return static_cast<int32_t>(m_ids.size()); }
    bool Contains(int32_t nId) const;
    void RemoveAll() { m_ids.clear(); }
    // Takes the first id out together with any repeats of it; -1 when empty.
    int32_t TakeFirst();

    bool Write(CFileStream& stream) const;
    // Appends the ids read; false, appending nothing, when the record does not read.
    bool Read(CFileStream& stream);

private:
    std::vector<int32_t> m_ids;
};
