/*
 * Holds one 16-bit vertex index per cell of a path map and moves the table to and from a stream.
 * Allocate sizes the entries from the map and binds the table; Read needs that binding to keep
 * what it reads, and otherwise only moves the stream past the record. Read never resizes a bound
 * table to suit the file.
 */
#include "foundation/NearbyVertexTable.h"

#include "foundation/Log.h"
#include "foundation/PathMapInformation.h"
#include "foundation/StreamLimits.h"
#include "foundation/SysHooks.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr int32_t NEARBY_TABLE_VERSION = 2;

// 0 for a grid of more cells than a table can count.
int32_t CellCount(const CPathMapInformation& map)
{
    // Multiplied in 64 bits, because 65536 x 65536 cells would not fit in 32.
    const int64_t nCells = static_cast<int64_t>(map.GetGridSize().cx) * map.GetGridSize().cy;
    return nCells < 0 || nCells > INT32_MAX ? 0 : static_cast<int32_t>(nCells);
}
} // namespace

void CNearbyVertexTable::Allocate(CPathMapInformation* pOwner)
{
    SYS_Assert(m_aEntries.empty() && pOwner, __FILE__, __LINE__);
    if (!pOwner)
        return;
    // The map is borrowed: Free only forgets the pointer.
    m_pOwner = pOwner;
    m_aEntries.assign(static_cast<size_t>(std::max(0, CellCount(*pOwner))), -1);
}

void CNearbyVertexTable::Free()
{
    m_aEntries.clear();
    m_aEntries.shrink_to_fit();
    m_pOwner = nullptr;
}

int16_t CNearbyVertexTable::GetEntry(int32_t nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return -1;
    return m_aEntries[nIndex];
}

void CNearbyVertexTable::SetEntry(int32_t nIndex, int16_t nVertex)
{
    if (nIndex >= 0 && nIndex < GetCount())
        m_aEntries[nIndex] = nVertex;
}

bool CNearbyVertexTable::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || (nVersion != 1 && nVersion != NEARBY_TABLE_VERSION))
        return false;
    // Version 2 puts a presence flag before the count; a version 1 record goes straight to the
    // count.
    if (nVersion == NEARBY_TABLE_VERSION)
    {
        bool bPresent = false;
        if (!stream.ReadValue(bPresent) || !bPresent)
            return false;
    }
    int32_t nCount = 0;
    if (!STREAM_ReadCount(stream, nCount, sizeof(int16_t), "CNearbyVertexTable::Read"))
        return false;
    if (!IsBound())
    {
        // Nothing to lay the entries over: pass them by.
        stream.Skip(nCount * static_cast<LONG>(sizeof(int16_t)));
        return true;
    }
    // An index stands for a cell of this map, so a table of another size cannot be used. Its
    // entries are still skipped, leaving the stream after the record.
    if (nCount != GetCount())
    {
        LOG_Message(200, "CNearbyVertexTable::Read - %d entries for a map of %d cells\n", nCount, GetCount());
        stream.Skip(nCount * static_cast<LONG>(sizeof(int16_t)));
        return false;
    }
    // Read into a local vector first, so that a record cut short leaves the present entries
    // untouched.
    std::vector<int16_t> entries(static_cast<size_t>(nCount));
    if (nCount && !stream.Read(entries.data(), static_cast<DWORD>(nCount * sizeof(int16_t))))
    {
        LOG_Message(200, "CNearbyVertexTable::Read - the entries are cut short\n");
        return false;
    }
    m_aEntries = std::move(entries);
    return true;
}

bool CNearbyVertexTable::Write(CFileStream& stream) const
{
    stream.WriteValue(NEARBY_TABLE_VERSION);
    stream.WriteValue(IsBound());
    // An unbound table ends after its false flag, with no count, which is where Read stops as
    // well.
    if (!IsBound())
        return true;
    stream.WriteValue(GetCount());
    if (!m_aEntries.empty())
        stream.Write(m_aEntries.data(), static_cast<DWORD>(m_aEntries.size() * sizeof(int16_t)));
    return true;
}
