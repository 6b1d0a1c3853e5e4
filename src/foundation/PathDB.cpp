#include "foundation/PathDB.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

#include <algorithm>

namespace
{
constexpr int32_t PATHDB_VERSION = 2;
constexpr DWORD ROUTE_MIN_BYTES = 7; // n, two end cells and one way point
} // namespace

CPathWayPoints::CPathWayPoints(BYTE nCount) : m_nCount(nCount), m_aCells(2u * nCount, 0) {}

void CPathWayPoints::SetCell(BYTE nPosition, const CPoint2i& cell)
{
    if (nPosition >= m_nCount)
        return;
    m_aCells[2u * nPosition] = static_cast<BYTE>(cell.x);
    m_aCells[2u * nPosition + 1] = static_cast<BYTE>(cell.y);
}

CPoint2i CPathWayPoints::GetCell(BYTE nPosition) const
{
    if (nPosition >= m_nCount)
        return CPoint2i();
    return CPoint2i(m_aCells[2u * nPosition], m_aCells[2u * nPosition + 1]);
}

CPathDB::CPathDB(const char* pFileName, const CSize2i& gridSize) : m_gridSize(gridSize)
{
    CFileStream stream;
    if (pFileName && stream.Open(pFileName, "rb"))
    {
        Read(stream);
        stream.Close();
    }
}

void CPathDB::GetPairKey(const CPoint2i& a, const CPoint2i& b, uint32_t* pKey, bool* pReversed) const
{
    const uint32_t nHeight = static_cast<uint32_t>(m_gridSize.cy);
    const uint32_t nCells = static_cast<uint32_t>(m_gridSize.cx) * nHeight;
    const uint32_t nA = static_cast<uint32_t>(a.x) * nHeight + static_cast<uint32_t>(a.y);
    const uint32_t nB = static_cast<uint32_t>(b.x) * nHeight + static_cast<uint32_t>(b.y);
    if (pKey)
        *pKey = std::max(nA, nB) * nCells + std::min(nA, nB);
    if (pReversed)
        *pReversed = nA > nB;
}

void CPathDB::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != PATHDB_VERSION)
        return;
    uint32_t nRoutes = 0;
    if (!stream.ReadValue(nRoutes))
        return;
    // A file cut short keeps the routes before the cut, so the count is not trusted for more
    // than room; every route read takes bytes, so the loop ends with the file.
    m_routes.Reserve(std::min<size_t>(nRoutes, STREAM_GetBytesLeft(stream) / ROUTE_MIN_BYTES));
    for (uint32_t i = 0; i < nRoutes; ++i)
    {
        BYTE n = 0;
        BYTE first[2] = {};
        if (!stream.ReadValue(n) || !stream.Read(first, 2))
            return;
        if (n < 3)
        {
            LOG_Message(200, "CPathDB::Read - route %u has %d cells, fewer than its two ends and a way point\n", i, n);
            return;
        }
        auto pRoute = std::make_unique<CPathWayPoints>(static_cast<BYTE>(n - 2));
        for (BYTE k = 0; k < n - 2; ++k)
        {
            BYTE cell[2] = {};
            if (!stream.Read(cell, 2))
                return;
            pRoute->SetCell(k, CPoint2i(cell[0], cell[1]));
        }
        BYTE last[2] = {};
        if (!stream.Read(last, 2))
            return;
        uint32_t nKey = 0;
        GetPairKey(CPoint2i(first[0], first[1]), CPoint2i(last[0], last[1]), &nKey, &pRoute->m_bStoredReversed);
        m_routeIndex[nKey] = static_cast<uint32_t>(m_routes.GetCount());
        m_routes.Add(std::move(pRoute));
    }
}

bool CPathDB::GetRoute(const CPoint2i& start, const CPoint2i& goal, CPt2iList* pRoute, int32_t* pFlags, bool) const
{
    uint32_t nKey = 0;
    bool bReversed = false;
    GetPairKey(start, goal, &nKey, &bReversed);
    if (bReversed && pFlags)
        *pFlags |= PATHDB_REVERSED;
    auto it = m_routeIndex.find(nKey);
    if (it == m_routeIndex.end() || !pRoute)
        return false;
    const CPathWayPoints& route = m_routes[static_cast<int32_t>(it->second)];
    // Travel the stored order when start is the end it was stored from, else backwards.
    const bool bForward = bReversed == route.m_bStoredReversed;
    const int32_t nCount = route.GetCount();
    for (int32_t k = 0; k < nCount; ++k)
        pRoute->AddTail(route.GetCell(static_cast<BYTE>(bForward ? k : nCount - 1 - k)));
    pRoute->AddTail(goal);
    return true;
}
