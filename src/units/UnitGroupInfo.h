// The unit-group record: flags, a frame limit, division indices, points and values that a battle
// army reads from its set-up record or from a campaign army. Record: version 2, flags, frame limit,
// the division list, the point list, the value list; version 1 has no value list.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/IntList.h"
#include "foundation/Pt2iList.h"

class CUnitGroupInfo
{
public:
    static constexpr int32_t WRITE_VERSION = 2;

    CUnitGroupInfo();
    CUnitGroupInfo(const CUnitGroupInfo& other);
    virtual ~CUnitGroupInfo();
    // Copies all five members.
    CUnitGroupInfo& operator=(const CUnitGroupInfo& other);

    bool Write(CFileStream& stream) const;
    // Versions 1 and 2; the lists append what they read. False, the record unchanged, on another
    // version or a record cut short.
    bool Read(CFileStream& stream);

    DWORD m_dwFlags = 0;
    CIntList m_lstValues;
    int32_t m_nFrameLimit = -1;
    CIntList m_lstDivisions;
    CPt2iList m_lstPoints;
};
