// A map from ints to ints that the path map carries; nothing reads or writes it yet, so it offers
// the standard map operations only.
#pragma once

#include <cstdint>
#include <map>

class CMapIntToIntList : public std::map<int32_t, int32_t>
{
public:
    CMapIntToIntList() = default;
    virtual ~CMapIntToIntList() = default;
};
