/*
 * Keeps unsigned pairs in an ordered map and moves them to and from a stream as a versioned
 * record. Write and Read must agree on the order of version, count, keys and values. Read goes
 * through Set and does not clear first, so a caller wanting only the record's contents calls Clear
 * before it.
 */
#include "foundation/UIntMap.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"
#include "foundation/SysHooks.h"

namespace
{
constexpr int32_t UINT_MAP_VERSION = 1;
}

CUIntMap::CUIntMap() = default;

CUIntMap::CUIntMap(const CUIntMap& other) : m_map(other.m_map) {}

CUIntMap::~CUIntMap() = default;

CUIntMap& CUIntMap::operator=(const CUIntMap& other)
{
    if (this != &other)
        m_map = other.m_map;
    return *this;
}

bool CUIntMap::Get(DWORD nKey, DWORD& nValue) const
{
    auto it = m_map.find(nKey);
    if (it == m_map.end())
        return false;
    nValue = it->second;
    return true;
}

DWORD* CUIntMap::GetPointer(DWORD nKey)
{
    auto it = m_map.find(nKey);
    // Points into the map itself, so writing through it changes the entry without a call to Set.
    return it == m_map.end() ? nullptr : &it->second;
}

bool CUIntMap::Write(CFileStream& stream) const
{
    stream.WriteValue(UINT_MAP_VERSION);
    stream.WriteValue(GetCount());
    for (const auto& [nKey, nValue] : m_map)
    {
        stream.WriteValue(nKey);
        stream.WriteValue(nValue);
    }
    return true;
}

bool CUIntMap::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    stream.ReadValue(nVersion);
    if (nVersion != UINT_MAP_VERSION)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        LOG_Message(75, "CUIntMap::Read() - invalid version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    // A pair takes two DWORDs, 8 bytes, so a count of 3 needs 24 more bytes in the stream.
    if (!STREAM_ReadCount(stream, nCount, 2 * sizeof(DWORD), "CUIntMap"))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        DWORD nKey = 0;
        DWORD nValue = 0;
        stream.ReadValue(nKey);
        stream.ReadValue(nValue);
        Set(nKey, nValue);
    }
    return true;
}
