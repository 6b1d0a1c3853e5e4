// A list of points in insertion order (routes, way points, candidate positions) with a reference
// point that is written with the list and orders InsertSortedByRefDistance. Searches are linear.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/PooledAllocator.h"

#include <list>

class CFileStream;
class CRect2i;

class CPt2iList
{
public:
    // The nodes come from the thread's pool: routes are made and dropped many times a step.
    using CPoints = std::list<CPoint2i, CPooledAllocator<CPoint2i>>;
    using const_iterator = CPoints::const_iterator;

    CPt2iList() = default;
    CPt2iList(const CPt2iList& other) = default;
    // Replaces the points with copies of the other list's (the reference point is kept).
    CPt2iList& operator=(const CPt2iList& other);
    virtual ~CPt2iList() = default;

    int32_t GetCount() const { return static_cast<int32_t>(m_lstPoints.size()); }
    bool IsEmpty() const { return m_lstPoints.empty(); }
    void RemoveAll() { m_lstPoints.clear(); }
    const_iterator begin() const { return m_lstPoints.begin(); }
    const_iterator end() const { return m_lstPoints.end(); }

    const CPoint2i& GetRefPoint() const { return m_ptRef; }
    void SetRefPoint(const CPoint2i& point) { m_ptRef = point; }

    void AddTail(const CPoint2i& point) { m_lstPoints.push_back(point); }
    void AddHead(const CPoint2i& point) { m_lstPoints.push_front(point); }
    void Append(const CPt2iList& other);
    void AppendReversed(const CPt2iList& other);
    void Reverse() { m_lstPoints.reverse(); }

    // An undefined point when the list is empty.
    CPoint2i GetFirst() const;
    // (-1000, -1000) when the list is empty.
    CPoint2i GetLast() const;
    // Removes and returns the first point; an undefined point when the list is empty.
    CPoint2i PopFront();
    CPoint2i TakeFirst() { return PopFront(); }
    // The n-th point, 1-based; false when n is out of range.
    bool GetAt(int32_t n, CPoint2i& point) const;

    bool Contains(const CPoint2i& point) const;
    // Removes every equal point.
    void Remove(const CPoint2i& point);
    // Keeps the first of equal points; true when the count changed.
    bool RemoveDuplicates();

    // Integer means truncated toward zero; (0, 0) for an empty list.
    CPoint2i GetAverage() const;
    // Right and bottom edges outside.
    int32_t CountInRect(const CRect2i& rect) const;
    // Smallest squared distance, the first on ties; (0, 0) for an empty list.
    CPoint2i GetClosestPoint(const CPoint2i& point) const;
    // Sum of the rounded distances from the first point to every point that differs from it.
    int32_t SumDistancesFromFirst() const;

    // Inserts before the first point at least as far from the reference, when the point lies
    // within nMaxDistance of the reference.
    void InsertSortedByDistance(const CPoint2i& point, const CPoint2i& reference, int32_t nMaxDistance);
    void InsertAllSortedByDistance(const CPt2iList& other, const CPoint2i& reference, int32_t nMaxDistance);
    // The same against the list's own reference point, without a maximum.
    void InsertSortedByRefDistance(const CPoint2i& point);
    void InsertAllSortedByRefDistance(const CPt2iList& other);

    // Version 1, the reference point, the count, the points.
    bool Write(CFileStream& stream) const;
    // Appends the points read; false on another version or a count the stream cannot hold.
    bool Read(CFileStream& stream);

private:
    void InsertByDistance(const CPoint2i& point, const CPoint2i& reference);

    CPoints m_lstPoints;
    CPoint2i m_ptRef;
};
