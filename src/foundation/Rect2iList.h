// A list of rectangles in insertion order. Also the free-zone file of a battle map (".tfz"): one
// list record, the rectangles of cells inside which any straight line is clear.
#pragma once

#include "foundation/Rect2i.h"

#include <list>

class CFileStream;

class CRect2iList
{
public:
    using const_iterator = std::list<CRect2i>::const_iterator;

    CRect2iList() = default;
    CRect2iList(const CRect2iList& other) = default;
    CRect2iList& operator=(const CRect2iList& other);
    virtual ~CRect2iList() = default;

    int32_t GetCount() const { return static_cast<int32_t>(m_lstRects.size()); }
    bool IsEmpty() const { return m_lstRects.empty(); }
    void RemoveAll() { m_lstRects.clear(); }
    const_iterator begin() const { return m_lstRects.begin(); }
    const_iterator end() const { return m_lstRects.end(); }

    void AddTail(const CRect2i& rect) { m_lstRects.push_back(rect); }
    void Append(const CRect2iList& other);
    // Removes and returns the first rectangle; the all-zero rectangle when the list is empty.
    CRect2i PopFront();

    // A rectangle with all four edges equal is in the list.
    bool ContainsRect(const CRect2i& rect) const;
    // With bInclusive all four edges count, without it right and bottom are outside.
    bool ContainsPoint(const CPoint2i& point, bool bInclusive) const;
    // The clamped point of the rectangle nearest to the point (rounded distance, first on ties);
    // an undefined point for an empty list.
    CPoint2i GetClosestPoint(const CPoint2i& point) const;
    void Offset(const CPoint2i& offset);
    // The union of all rectangles from the all-zero rectangle; single points do not count.
    CRect2i GetBoundingRect() const;

    // Version 1, the count, the rectangle records.
    bool Write(CFileStream& stream) const;
    // Appends what it reads. False on another version, on a count the stream cannot hold (nothing
    // is appended) or at the first rectangle that fails (those before it are kept).
    bool Read(CFileStream& stream);

private:
    std::list<CRect2i> m_lstRects;
};
