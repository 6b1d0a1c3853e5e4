/*
 * Keeps the ids in a vector and goes through a CIntList only for the file record.
 */
#include "battlefield/NodeIdList.h"

#include "foundation/IntList.h"

#include <algorithm>

bool CNodeIdList::Contains(int32_t nId) const
{
    return std::find(m_ids.begin(), m_ids.end(), nId) != m_ids.end();
}

int32_t CNodeIdList::TakeFirst()
{
    if (m_ids.empty())
        return -1;
    const int32_t nId = m_ids.front();
    // The id was copied out first, since the removal overwrites the front: 5, 7, 5 returns 5 and
    // leaves 7.
    m_ids.erase(std::remove(m_ids.begin(), m_ids.end(), nId), m_ids.end());
    return nId;
}

bool CNodeIdList::Write(CFileStream& stream) const
{
    CIntList record;
    for (int32_t nId : m_ids)
        record.AddTail(nId);
    return record.Write(stream);
}

bool CNodeIdList::Read(CFileStream& stream)
{
    CIntList record;
    if (!record.Read(stream))
        return false;
    // Ids already held stay in front of those read.
    for (int32_t nId : record)
        m_ids.push_back(nId);
    return true;
}
