/*
 * Stores points as offsets from an origin and adds it back on reading: with origin (100, 50) the
 * point (110, 45) is kept as (10, -5). The setters all end in SetPointsRelative, which replaces
 * origin, count and offsets together.
 */
#include "foundation/Polygon.h"

#include "foundation/Pt2iList.h"
#include "foundation/SysHooks.h"

CPolygon::CPolygon(const CPolygon& other)
{
    *this = other;
}

CPolygon& CPolygon::operator=(const CPolygon& other)
{
    if (this == &other)
        return *this;
    CPt2iList absolute;
    for (int32_t i = 0; i < other.m_nCount; ++i)
        absolute.AddTail(other.GetPoint(i));
    // SetPoints subtracts the same origin that GetPoint added, so the stored offsets equal the
    // source's.
    SetPoints(absolute, other.m_ptOrigin);
    return *this;
}

void CPolygon::Clear()
{
    m_aPoints.clear();
    m_nCount = 0;
    m_ptOrigin = CPoint2i(EMPTY_ORIGIN, EMPTY_ORIGIN);
}

void CPolygon::SetPointsRelative(const CPt2iList& points, const CPoint2i& origin)
{
    m_ptOrigin = origin;
    // GetPoint checks its index against this count, so it must match the size of m_aPoints.
    m_nCount = points.GetCount();
    m_aPoints.clear();
    m_aPoints.reserve(m_nCount);
    for (const CPoint2i& p : points)
        m_aPoints.push_back(p - origin);
}

void CPolygon::SetPoints(const CPt2iList& points, const CPoint2i& origin)
{
    m_aPoints.clear();
    SetPointsRelative(points, origin);
}

void CPolygon::SetFromList(const CPt2iList& points)
{
    SetPoints(points, points.GetAverage());
}

CPoint2i CPolygon::GetPoint(int32_t nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nCount)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return CPoint2i();
    }
    return m_aPoints[nIndex] + m_ptOrigin;
}
