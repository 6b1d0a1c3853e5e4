// The path-map file: read by the battle map (versions 1 to 5), written in version 5 by our own
// map builder.
#include "foundation/PathMapInformation.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

#include <algorithm>

namespace
{
constexpr int32_t PATHMAP_VERSION = 5;
constexpr DWORD PAIR_RECORD_BYTES = 4;

bool FailRead(const char* pWhy)
{
    LOG_Message(200, "CPathMapInformation::Read - %s\n", pWhy);
    return false;
}
} // namespace

bool CPathMapInformation::Read(CFileStream& stream)
{
    FreeGrids();
    m_freeZones.RemoveAll();
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion < 1 || nVersion > PATHMAP_VERSION)
        return FailRead("unknown version");
    if (ReadGridSection(stream, nVersion))
        return true;
    FreeGrids();
    return false;
}

bool CPathMapInformation::ReadGridSection(CFileStream& stream, int32_t nVersion)
{
    if (!stream.ReadValue(m_nMapParam) || !stream.ReadValue(m_nCostMode) || !stream.ReadValue(m_bStrictBounds))
        return FailRead("the header is cut short");
    CRect2i valid;
    if (!m_cellSize.Read(stream) || !m_gridSize.Read(stream) || !valid.Read(stream))
        return FailRead("the sizes are cut short");
    if (m_cellSize.cx <= 0 || m_cellSize.cy <= 0 || m_gridSize.cx < 0 || m_gridSize.cy < 0)
        return FailRead("a cell or grid size is not positive");
    // Columns without rows (or rows without columns) hold no cell, but every walk over the grid
    // would still pass each of them.
    if ((m_gridSize.cx == 0) != (m_gridSize.cy == 0))
        return FailRead("the grid has columns without rows or rows without columns");
    const uint64_t nCells = static_cast<uint64_t>(m_gridSize.cx) * static_cast<uint64_t>(m_gridSize.cy);
    // Cells are numbered by int (indices, the nearest-vertex table): a grid beyond that is broken.
    if (nCells > static_cast<uint64_t>(INT32_MAX))
        return FailRead("the grid has more cells than a map can number");

    // The valid cells must lie on the grid, so that every clamped cell can be read.
    valid.left = std::max(valid.left, 0);
    valid.top = std::max(valid.top, 0);
    valid.right = std::min(valid.right, m_gridSize.cx - 1);
    valid.bottom = std::min(valid.bottom, m_gridSize.cy - 1);
    if (nCells && (valid.right < valid.left || valid.bottom < valid.top))
        return FailRead("the valid rectangle lies off the grid");
    m_validCells = valid;

    bool bCostGrid = true;
    if (nVersion >= 3 && !stream.ReadValue(bCostGrid))
        return FailRead("the grid flag is cut short");
    if (bCostGrid)
    {
        if (nCells > STREAM_GetBytesLeft(stream))
            return FailRead("the cost grid does not fit the file");
        m_aCellCost.resize(static_cast<size_t>(nCells));
        if (nCells && !stream.Read(m_aCellCost.data(), static_cast<DWORD>(nCells)))
            return FailRead("the cost grid is cut short");
    }
    if (nVersion == 5 && (!ReadPairGrid(stream, 0) || !ReadPairGrid(stream, 1)))
        return false;

    // The table is laid over this map before it is read, so that its entries are kept; a map of
    // more cells than the file has room for entries cannot keep them, and the table is passed over
    // as an unbound one.
    if (nCells * sizeof(int16_t) <= STREAM_GetBytesLeft(stream))
        m_nearbyVertices.Allocate(this);
    if (!m_nearbyVertices.Read(stream))
        m_nearbyVertices.Free();

    if (!ReadHighTrafficTable(stream, nVersion))
        return false;
    if (nVersion >= 4 && !m_freeZones.Read(stream))
        return FailRead("the free zones cannot be read");
    return true;
}

bool CPathMapInformation::ReadPairGrid(CFileStream& stream, int32_t nGrid)
{
    bool bPresent = false;
    if (!stream.ReadValue(bPresent))
        return FailRead("a pair-grid flag is cut short");
    if (!bPresent)
        return true;
    const uint64_t nCells = static_cast<uint64_t>(m_gridSize.cx) * static_cast<uint64_t>(m_gridSize.cy);
    if (nCells * PAIR_RECORD_BYTES > STREAM_GetBytesLeft(stream))
        return FailRead("a pair grid does not fit the file");
    m_aCellPairs[nGrid].resize(static_cast<size_t>(nCells) * 2);
    if (nCells && !stream.Read(m_aCellPairs[nGrid].data(), static_cast<DWORD>(nCells * PAIR_RECORD_BYTES)))
        return FailRead("a pair grid is cut short");
    return true;
}

bool CPathMapInformation::ReadHighTrafficTable(CFileStream& stream, int32_t nVersion)
{
    if (nVersion < 2)
        return true;
    bool bPresent = true;
    if (nVersion >= 3 && !stream.ReadValue(bPresent))
        return FailRead("the high-traffic flag is cut short");
    if (!bPresent)
        return true;
    const int32_t cx = m_gridSize.cx;
    const int32_t cy = m_gridSize.cy;
    // Every cell takes at least its flag byte (version 2: its lists' counts).
    if (static_cast<uint64_t>(cx) * static_cast<uint64_t>(cy) > STREAM_GetBytesLeft(stream))
        return FailRead("the high-traffic table does not fit the file");
    SHighTrafficTable table;
    table.cellLists.assign(static_cast<size_t>(cx) * cy, -1);
    for (int32_t x = 0; x < cx; ++x)
    {
        for (int32_t y = 0; y < cy; ++y)
        {
            bool bCell = true;
            if (nVersion >= 3 && !stream.ReadValue(bCell))
                return FailRead("the high-traffic table is cut short");
            if (!bCell)
                continue;
            // Each of the cell's lists holds at least its count.
            if (static_cast<uint64_t>(cy) * sizeof(int16_t) > STREAM_GetBytesLeft(stream))
                return FailRead("the high-traffic lists do not fit the file");
            table.cellLists[static_cast<size_t>(x) * cy + y] = static_cast<int32_t>(table.listStarts.size());
            for (int32_t k = 0; k < cy; ++k)
            {
                int16_t nCount = 0;
                if (!stream.ReadValue(nCount) || nCount < 0 ||
                    static_cast<DWORD>(nCount) * sizeof(int16_t) > STREAM_GetBytesLeft(stream))
                    return FailRead("a high-traffic list does not fit the file");
                table.listStarts.push_back(static_cast<uint32_t>(table.values.size()));
                const size_t nAt = table.values.size();
                table.values.resize(nAt + nCount);
                if (nCount && !stream.Read(table.values.data() + nAt, nCount * sizeof(int16_t)))
                    return FailRead("a high-traffic list is cut short");
            }
        }
    }
    // A cell's last list ends where the next cell's first begins; the last of all ends here.
    table.listStarts.push_back(static_cast<uint32_t>(table.values.size()));
    m_highTraffic = std::move(table);
    return true;
}

bool CPathMapInformation::Write(CFileStream& stream) const
{
    stream.WriteValue(PATHMAP_VERSION);
    stream.WriteValue(m_nMapParam);
    stream.WriteValue(m_nCostMode);
    stream.WriteValue(m_bStrictBounds);
    m_cellSize.Write(stream);
    m_gridSize.Write(stream);
    m_validCells.Write(stream);
    stream.WriteValue(HasCostGrid());
    if (HasCostGrid())
        stream.Write(m_aCellCost.data(), static_cast<DWORD>(m_aCellCost.size()));
    for (const auto& pairs : m_aCellPairs)
    {
        stream.WriteValue(!pairs.empty());
        if (!pairs.empty())
            stream.Write(pairs.data(), static_cast<DWORD>(pairs.size() * sizeof(int16_t)));
    }
    m_nearbyVertices.Write(stream);
    WriteHighTrafficTable(stream);
    m_freeZones.Write(stream);
    return true;
}

void CPathMapInformation::WriteHighTrafficTable(CFileStream& stream) const
{
    stream.WriteValue(HasHighTrafficTable());
    if (!HasHighTrafficTable())
        return;
    for (int32_t x = 0; x < m_gridSize.cx; ++x)
    {
        for (int32_t y = 0; y < m_gridSize.cy; ++y)
        {
            const bool bCell = m_highTraffic.cellLists[static_cast<size_t>(x) * m_gridSize.cy + y] >= 0;
            stream.WriteValue(bCell);
            for (int32_t k = 0; bCell && k < m_gridSize.cy; ++k)
            {
                const int16_t* pValues = nullptr;
                const int16_t nCount = static_cast<int16_t>(GetHighTrafficList(x, y, k, &pValues));
                stream.WriteValue(nCount);
                if (nCount)
                    stream.Write(pValues, nCount * sizeof(int16_t));
            }
        }
    }
}
