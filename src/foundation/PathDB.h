// A precomputed path database: for pairs of grid cells, the way points of a stored route. A path
// map owns one only when it is set up with a database file; cells are stored as bytes, so a
// database covers cells 0 to 255 on each axis.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/Point2i.h"
#include "foundation/Pt2iList.h"
#include "foundation/Size2i.h"

#include <map>
#include <memory>
#include <vector>

// The cells between the two ends of one stored route, in stored order.
class CPathWayPoints
{
public:
    explicit CPathWayPoints(BYTE nCount);
    virtual ~CPathWayPoints() = default;

    void SetCell(BYTE nPosition, const CPoint2i& cell);
    CPoint2i GetCell(BYTE nPosition) const;
    BYTE GetCount() const { return m_nCount; }

    // Whether the route was stored from its higher-indexed end (the pair key forgets the ends).
    bool m_bStoredReversed = false;

private:
    BYTE m_nCount = 0;
    std::vector<BYTE> m_aCells; // x, y per way point
};

// The stored routes in file order.
class CWayPointsSet
{
public:
    virtual ~CWayPointsSet() = default;
    int32_t GetCount() const { return static_cast<int32_t>(m_aRoutes.size()); }
    const CPathWayPoints& operator[](int32_t i) const { return *m_aRoutes[i]; }
    void Add(std::unique_ptr<CPathWayPoints> pRoute) { m_aRoutes.push_back(std::move(pRoute)); }
    void Reserve(size_t n) { m_aRoutes.reserve(n); }

private:
    std::vector<std::unique_ptr<CPathWayPoints>> m_aRoutes;
};

class CPathDB
{
public:
    // Flag or-ed into GetRoute's flags when the pair is asked for against its key's order.
    static constexpr int32_t PATHDB_REVERSED = 4;

    CPathDB(const char* pFileName, const CSize2i& gridSize);
    virtual ~CPathDB() = default;

    void Read(CFileStream& stream);
    void GetPairKey(const CPoint2i& a, const CPoint2i& b, uint32_t* pKey, bool* pReversed) const;
    // The cells after start up to and including goal, in travel order, appended to pRoute.
    bool GetRoute(const CPoint2i& start, const CPoint2i& goal, CPt2iList* pRoute, int32_t* pFlags, bool bUnused) const;
    int32_t GetRouteCount() const { return m_routes.GetCount(); }

private:
    CWayPointsSet m_routes;
    CSize2i m_gridSize;
    std::map<uint32_t, uint32_t> m_routeIndex;
};
