// A polygon kept as points relative to an origin (the render polygon of the 2-D scenes).
#pragma once

#include "foundation/Point2i.h"

#include <vector>

class CPt2iList;

class CPolygon
{
public:
    static constexpr int32_t EMPTY_ORIGIN = -1000;

    CPolygon() = default;
    // The same origin and the same absolute points.
    CPolygon(const CPolygon& other);
    CPolygon& operator=(const CPolygon& other);
    virtual ~CPolygon() { Clear(); }

    // No points, origin (-1000, -1000).
    void Clear();
    // origin = the given one; the points are stored relative to it, in list order.
    void SetPointsRelative(const CPt2iList& points, const CPoint2i& origin);
    void SetPoints(const CPt2iList& points, const CPoint2i& origin);
    // The list's average point as origin.
    void SetFromList(const CPt2iList& points);

    int32_t GetCount() const { return m_nCount; }
    const CPoint2i& GetOrigin() const { return m_ptOrigin; }
    // The absolute point of that index; an undefined point for an index out of range.
    CPoint2i GetPoint(int32_t nIndex) const;

private:
    int32_t m_nCount = 0;
    CPoint2i m_ptOrigin = CPoint2i(EMPTY_ORIGIN, EMPTY_ORIGIN);
    std::vector<CPoint2i> m_aPoints;
};
