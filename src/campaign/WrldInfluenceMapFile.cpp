// The move-cost table files of the influence map, and the diagnostic picture of one city's costs.
//
// Table: version (3 or 4; 4 written), the city count, then per city its cost block and, in version
// 4, its route block. Cost block: version (1 or 2; 2 written), then one cost per cell in index
// order: version 1 as floats rounded half up, version 2 as 16-bit costs. Route block of city i:
// version 3 (written): for j = i .. count - 1 the length n and n cell indices when n > 0; version 2:
// for every j the length n, then n 16-bit values skipped for j < i and n cell indices for j >= i;
// version 1: for every j a point list of world points, turned into cells for j >= i.
#include "campaign/WrldInfluenceMap.h"

#include "ui/MyImage.h"

#include "foundation/Log.h"
#include "foundation/PathMapInformation.h"
#include "foundation/SafeFileWrite.h"
#include "foundation/StreamLimits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// A cost of a float block: rounded half up, and kept within the 16-bit costs (a value that is not
// a number counts as unreached).
uint16_t RoundCost(float fCost)
{
    // Adding a half before the floor turns 2.5 into 3 and 2.4 into 2. The clamp then makes -3 into
    // 0 and 70000 into 65535, which is COST_UNREACHED.
    const double dRounded = std::floor(static_cast<double>(fCost) + 0.5);
    // Must come before the clamp: comparisons with NaN are false, so clamp would hand it on, and
    // converting it to an integer is undefined.
    if (std::isnan(dRounded))
        return CWrldInfluenceMap::COST_UNREACHED;
    return static_cast<uint16_t>(std::clamp(dRounded, 0.0, 65535.0));
}

// Asked before a block is read, so that a damaged length fails here instead of sizing a huge
// buffer. Callers multiply in 64 bits, and a negative size is refused.
bool HasBytesLeft(CFileStream& stream, int64_t nBytes)
{
    return nBytes >= 0 && static_cast<int64_t>(STREAM_GetBytesLeft(stream)) >= nBytes;
}
} // namespace

// The result turns false at the first failed write and stays so, although the remaining blocks are
// still attempted.
bool CWrldInfluenceMap::WriteMoveCostTables(CFileStream& stream)
{
    bool bOk = stream.WriteValue(TABLE_VERSION) & stream.WriteValue(m_nCityCount);
    for (int32_t nCity = 0; nCity < m_nCityCount; ++nCity)
        bOk &= WriteMoveCostArray(stream, nCity) & WriteRoutes(stream, nCity);
    return bOk;
}

bool CWrldInfluenceMap::ReadMoveCostTables(CFileStream& stream)
{
    LOG_Message(25, "Reading MoveCost Table (start)\n");
    int32_t nVersion = 0;
    int32_t nCount = 0;
    bool bOk = stream.ReadValue(nVersion) && (nVersion == 3 || nVersion == 4);
    // Only one of the two messages is logged: the count is read only after the version has been
    // accepted, since the layout of an unknown version cannot be relied on.
    if (!bOk)
        LOG_Message(100, "CWrldInfluenceMap::ReadMoveCostTables - unknown version %d\n", nVersion);
    else if (!stream.ReadValue(nCount) || nCount != m_nCityCount)
    {
        LOG_Message(100, "CWrldInfluenceMap::ReadMoveCostTables - the table holds %d cities, the map %d\n", nCount,
                    m_nCityCount);
        bOk = false;
    }
    // Blocks carry no city id, only their position, so they are read only once the counts agree.
    bOk = bOk && ReadTableBlocks(stream, nVersion);
    // A table read in part would give some cities costs and leave others unreached.
    if (!bOk)
        ClearCostsAndRoutes();
    LOG_Message(25, "Done MoveCost Tables\n");
    return bOk;
}

// Each city's data is put into the map as soon as its block reads. A failure at city 3 therefore
// leaves cities 0 to 2 already replaced, which is why the caller clears everything on false.
// Version 3 has no route blocks, so the routes then keep what they held.
bool CWrldInfluenceMap::ReadTableBlocks(CFileStream& stream, int32_t nVersion)
{
    for (int32_t nCity = 0; nCity < m_nCityCount; ++nCity)
    {
        LOG_Message(25, "Reading MoveCost Table for city #%d\n", nCity);
        if (!ReadMoveCostArray(stream, nCity) || (nVersion == 4 && !ReadRoutes(stream, nCity)))
            return false;
    }
    return true;
}

bool CWrldInfluenceMap::WriteMoveCostArray(CFileStream& stream, int32_t nCity)
{
    if (!IsCity(nCity))
        return false;
    const std::vector<uint16_t>& costs = m_aMoveCost[static_cast<size_t>(nCity)];
    return stream.WriteValue(COST_VERSION) &
           stream.Write(costs.data(), static_cast<DWORD>(costs.size() * sizeof(uint16_t)));
}

bool CWrldInfluenceMap::ReadMoveCostArray(CFileStream& stream, int32_t nCity)
{
    int32_t nCostVersion = 0;
    if (!IsCity(nCity) || !stream.ReadValue(nCostVersion))
        return false;
    // Read into a local array and swapped in only on success, so a block cut short leaves the
    // city's old costs in place.
    std::vector<uint16_t> costs;
    if (!ReadCostValues(stream, nCostVersion, costs))
    {
        LOG_Message(100, "CWrldInfluenceMap::ReadMoveCostArray - the costs of city %d (version %d) do not read\n",
                    nCity, nCostVersion);
        return false;
    }
    m_aMoveCost[static_cast<size_t>(nCity)].swap(costs);
    return true;
}

// The block holds no cell count; its size follows from the grid. For 12 cells, version 2 needs 24
// bytes and version 1 needs 48. A table made for a larger or smaller grid therefore cannot be told
// by a stored size.
bool CWrldInfluenceMap::ReadCostValues(CFileStream& stream, int32_t nCostVersion, std::vector<uint16_t>& costs) const
{
    const size_t nCells = static_cast<size_t>(GetCellCount());
    if (nCostVersion == 2)
    {
        costs.resize(nCells);
        return HasBytesLeft(stream, static_cast<int64_t>(nCells * sizeof(uint16_t))) &&
               stream.Read(costs.data(), static_cast<DWORD>(nCells * sizeof(uint16_t)));
    }
    if (nCostVersion != 1 || !HasBytesLeft(stream, static_cast<int64_t>(nCells * sizeof(float))))
        return false;
    // Floats go through a buffer of their own because each is twice as wide as the cost it
    // becomes.
    std::vector<float> values(nCells);
    if (!stream.Read(values.data(), static_cast<DWORD>(nCells * sizeof(float))))
        return false;
    costs.resize(nCells);
    std::transform(values.begin(), values.end(), costs.begin(), RoundCost);
    return true;
}

bool CWrldInfluenceMap::WriteRoutes(CFileStream& stream, int32_t nCity)
{
    if (!IsCity(nCity))
        return false;
    bool bOk = stream.WriteValue(ROUTE_VERSION);
    // Starts at the city itself, since SetRoute stores nothing for j < i. With three cities, city
    // 1 writes the pairs 1-1 and 1-2.
    for (int32_t j = nCity; j < m_nCityCount; ++j)
    {
        const SRoute& route = m_aRoutes[static_cast<size_t>(nCity)][static_cast<size_t>(j)];
        bOk &= stream.WriteValue(route.nLength);
        // An empty route is its length alone. For others the cell count equals nLength, because
        // SetRoute and the readers set both together.
        if (route.nLength > 0)
            bOk &= stream.Write(route.cells.data(), static_cast<DWORD>(route.cells.size() * sizeof(int32_t)));
    }
    return bOk;
}

bool CWrldInfluenceMap::ReadRoutes(CFileStream& stream, int32_t nCity)
{
    int32_t nVersion = 0;
    if (!IsCity(nCity) || !stream.ReadValue(nVersion))
        return false;
    // Every route of the city is replaced, also those the block does not name.
    std::vector<SRoute> routes(static_cast<size_t>(m_nCityCount));
    if (!ReadRoutesOfVersion(stream, nVersion, nCity, routes))
    {
        LOG_Message(100, "CWrldInfluenceMap::ReadRoutes - the routes of city %d (version %d) do not read\n", nCity,
                    nVersion);
        return false;
    }
    // Reached only when the whole block was read, so a failure keeps the old routes.
    m_aRoutes[static_cast<size_t>(nCity)].swap(routes);
    return true;
}

bool CWrldInfluenceMap::ReadRoutesOfVersion(CFileStream& stream, int32_t nVersion, int32_t nCity,
                                            std::vector<SRoute>& routes) const
{
    if (nVersion < 1 || nVersion > ROUTE_VERSION)
        return false;
    // For city 2 of 4, version 3 holds entries for j = 2 and 3, while versions 1 and 2 hold j = 0
    // to 3.
    for (int32_t j = nVersion == 3 ? nCity : 0; j < m_nCityCount; ++j)
    {
        // A null pointer marks an entry that must be consumed to reach the next one but is not
        // kept.
        SRoute* pRoute = j >= nCity ? &routes[static_cast<size_t>(j)] : nullptr;
        if (nVersion == 1)
        {
            if (!ReadPointRoute(stream, pRoute))
                return false;
            continue;
        }
        int32_t nLength = 0;
        if (!stream.ReadValue(nLength))
            return false;
        // The two kinds of version 2 entry differ in width: a length of 5 is followed by 20 bytes
        // when kept and by 10 bytes when skipped. Taking the wrong width would misplace every
        // later entry.
        if (pRoute)
        {
            if (!ReadRouteCells(stream, nLength, *pRoute))
                return false;
        }
        else if (nLength > 0 && (!HasBytesLeft(stream, 2 * static_cast<int64_t>(nLength)) ||
                                 stream.Skip(2 * nLength) == INVALID_SET_FILE_POINTER))
            return false;
    }
    return true;
}

bool CWrldInfluenceMap::ReadRouteCells(CFileStream& stream, int32_t nLength, SRoute& route) const
{
    route.nLength = nLength;
    route.cells.clear();
    // No cells follow a length of zero or less, so nothing more may be taken from the stream.
    if (nLength <= 0)
        return true;
    if (!HasBytesLeft(stream, 4 * static_cast<int64_t>(nLength)))
        return false;
    route.cells.resize(static_cast<size_t>(nLength));
    if (!stream.Read(route.cells.data(), static_cast<DWORD>(nLength) * 4))
        return false;
    // Indices come straight from the file, so each is checked against this grid before a caller
    // can use it to address a cell.
    return std::all_of(route.cells.begin(), route.cells.end(), [this](int32_t nCell) { return IsCellIndex(nCell); });
}

bool CWrldInfluenceMap::ReadPointRoute(CFileStream& stream, SRoute* pRoute) const
{
    CPt2iList points;
    // The list is read even when it is not wanted, because that moves the stream on to the next
    // entry.
    if (!points.Read(stream))
        return false;
    if (!pRoute)
        return true;
    pRoute->nLength = points.GetCount();
    for (const CPoint2i& point : points)
    {
        // Goes through GetCellIndex so that a point off the grid gives -1 and fails the block,
        // rather than storing an index that belongs to no cell.
        const int32_t nCell = GetCellIndex(m_pPathMap->WorldToCell(point));
        if (nCell < 0)
            return false;
        pRoute->cells.push_back(nCell);
    }
    return true;
}

std::string CWrldInfluenceMap::GetMoveCostTableFileName(int32_t n)
{
    // The fixed text and the longest 32-bit number, sign included, fit into the buffer, so the
    // name is not cut.
    char szName[96] = {};
    snprintf(szName, sizeof(szName), "data\\wrld\\CampaignLong\\wrld_data_MoveCostTable%d.tbl", n);
    return szName;
}

// Logs only a failure to open; ReadMoveCostTables logs the rest and clears the costs and routes
// when the content does not fit.
bool CWrldInfluenceMap::ReadMoveCostTableFile(const char* pPath)
{
    CFileStream stream;
    if (!pPath || !stream.Open(pPath, "rb"))
    {
        LOG_Message(100, "CWrldInfluenceMap - the move-cost table '%s' cannot be opened\n", pPath ? pPath : "");
        return false;
    }
    return ReadMoveCostTables(stream);
}

bool CWrldInfluenceMap::WriteMoveCostTableFile(const char* pPath)
{
    // The lambda's result tells the helper whether the whole table was written.
    return STREAM_WriteSharedFileSafely(pPath, [this](CFileStream& stream) { return WriteMoveCostTables(stream); });
}

bool CWrldInfluenceMap::ReadCityMoveCostFile(const char* pPath, int32_t nCity)
{
    CFileStream stream;
    if (!pPath || !IsCity(nCity) || !stream.Open(pPath, "rb"))
    {
        LOG_Message(100, "CWrldInfluenceMap - the move costs '%s' of city %d cannot be opened\n", pPath ? pPath : "",
                    nCity);
        return false;
    }
    // Costs are swapped in before the routes are read, so false can also mean new costs with the
    // old routes. ClearCity brings the city back to a known state.
    return ReadMoveCostArray(stream, nCity) && ReadRoutes(stream, nCity);
}

bool CWrldInfluenceMap::WriteCityMoveCostFile(const char* pPath, int32_t nCity)
{
    if (!IsCity(nCity))
        return false;
    // The order must match ReadCityMoveCostFile: costs first, then routes, with no table version
    // or city count in front. Routes are not attempted once the costs have failed.
    return STREAM_WriteSharedFileSafely(pPath, [this, nCity](CFileStream& stream)
                                        { return WriteMoveCostArray(stream, nCity) && WriteRoutes(stream, nCity); });
}

bool CWrldInfluenceMap::SaveMoveCostImage(const char* pFile, int32_t nCity, int32_t nMaxCost) const
{
    // The maximum is a divisor below, so zero is refused along with negative values.
    if (!pFile || !IsCity(nCity) || !m_pPathMap || GetCellCount() <= 0 || nMaxCost <= 0)
        return false;
    CMyImage image;
    // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    if (FAILED(image.Create(m_nHeight, m_nWidth, (m_nWidth * 3 + 3) & ~3, IMAGE_FORMAT_B8G8R8)))
        return false;
    const std::vector<uint16_t>& costs = m_aMoveCost[static_cast<size_t>(nCity)];
    for (int32_t y = 0; y < m_nHeight; ++y)
        for (int32_t x = 0; x < m_nWidth; ++x)
        {
            // Multiplied in 64 bits before dividing. With a maximum of 200, cost 50 gives 12750 /
            // 200 = 63; cost 300 would give 382 and is held at 255.
            const int64_t nGreen =
                std::min<int64_t>(costs[static_cast<size_t>(y * m_nWidth + x)] * 255ll / nMaxCost, 255);
            // Multiplying by 256 moves the value into the green byte, so 63 becomes 0x003F00.
            image.SetPixel(x, y, static_cast<DWORD>(nGreen) * 256);
        }
    // Drawn after the costs, which would otherwise paint over the mark. A castle whose map point
    // lies off the grid gets no mark.
    const CPoint2i own = m_pPathMap->WorldToCell(m_aCities[static_cast<size_t>(nCity)].ptMapPoint);
    if (GetCellIndex(own) >= 0)
        image.SetPixel(own.x, own.y, 0x0000FF);
    return SUCCEEDED(image.Save(pFile));
}
