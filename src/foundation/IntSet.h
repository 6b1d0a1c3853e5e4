// An ordered set of ints (ascending, signed). Users insert, erase, find and iterate it with the
// standard set operations. Record: version 2 (1 has the same layout), count, values ascending.
#pragma once

#include "foundation/FileStream.h"

#include <set>

class CIntSet : public std::set<int32_t>
{
public:
    CIntSet() = default;
    ~CIntSet() = default;

    bool Contains(int32_t nValue) const { return count(nValue) != 0; }

    bool Write(CFileStream& stream) const;
    // Empties the set, then reads it (a repeated value is held once). False on a version other than
    // 1 or 2 or a count the stream cannot hold.
    bool Read(CFileStream& stream);
};
