// A map from unsigned ints to unsigned ints, ordered by unsigned key. Record: version 1, count,
// then the (key, value) pairs ascending by key.
#pragma once

#include "foundation/FileStream.h"

#include <map>

class CUIntMap
{
public:
    CUIntMap();
    CUIntMap(const CUIntMap& other);
    virtual ~CUIntMap();
    // Clears and copies all entries (assigning a map to itself changes nothing).
    CUIntMap& operator=(const CUIntMap& other);

    // The value into nValue; false (nValue untouched) when the key is absent.
    bool Get(DWORD nKey, DWORD& nValue) const;
    // The stored value, null when the key is absent; valid until the entry is removed.
    DWORD* GetPointer(DWORD nKey);
    // Inserts or replaces.
    void Set(DWORD nKey, DWORD nValue) { m_map[nKey] = nValue; }
    // False when the key is absent.
    bool Remove(DWORD nKey) { return m_map.erase(nKey) != 0; }
    void Clear() { m_map.clear(); }
    int32_t GetCount() const { return static_cast<int32_t>(m_map.size()); }

    std::map<DWORD, DWORD>::const_iterator begin() const { return m_map.begin(); }
    std::map<DWORD, DWORD>::const_iterator end() const { return m_map.end(); }

    bool Write(CFileStream& stream) const;
    // Stores each pair read with Set: entries held stay, a key read again takes the value read.
    // False on a version other than 1 or a count the stream cannot hold.
    bool Read(CFileStream& stream);

private:
    std::map<DWORD, DWORD> m_map;
};
