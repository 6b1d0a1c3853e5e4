// An integer rectangle. It contains its left and top edges but not its right and bottom ones;
// top <= bottom and left <= right are expected but not enforced (Normalize restores them).
// Built, written and printed as left, top, right, bottom. A plain value of four ints without
// virtual members: every unit and cell holds rectangles that the step reads many times.
#pragma once

#include "foundation/Point2i.h"
#include "platform/WinTypes.h"

class CFileStream;

class CRect2i
{
public:
    constexpr CRect2i() = default;
    constexpr CRect2i(int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom)
        : bottom(nBottom), top(nTop), right(nRight), left(nLeft)
    {
    }
    constexpr CRect2i(const CPoint2i& topLeft, const CPoint2i& bottomRight)
        : bottom(bottomRight.y), top(topLeft.y), right(bottomRight.x), left(topLeft.x)
    {
    }
    constexpr explicit CRect2i(const RECT& rect)
        : bottom(rect.bottom), top(rect.top), right(rect.right), left(rect.left)
    {
    }
    constexpr CRect2i(const CRect2i& other) = default;
    constexpr CRect2i& operator=(const CRect2i& other) = default;

    static constexpr CRect2i CRect2iFromEdges(int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom)
    {
        return CRect2i(nLeft, nTop, nRight, nBottom);
    }
    static constexpr CRect2i CRect2iFromPoints(const CPoint2i& topLeft, const CPoint2i& bottomRight)
    {
        return CRect2i(topLeft, bottomRight);
    }
    static constexpr CRect2i CRect2iFromWinRect(const RECT& rect) { return CRect2i(rect); }
    // The corners as given, without reordering.
    void SetFromCorners(const CPoint2i& topLeft, const CPoint2i& bottomRight) { *this = CRect2i(topLeft, bottomRight); }

    // All four edges equal.
    bool operator==(const CRect2i& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    bool operator!=(const CRect2i& other) const { return !(*this == other); }

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    CPoint2i GetTopLeft() const { return CPoint2i(left, top); }
    CPoint2i GetBottomRight() const { return CPoint2i(right, bottom); }
    // Arithmetic shift: halves round toward minus infinity.
    CPoint2i GetCenter() const;
    void CenterOn(const CPoint2i& point);
    // Inline: every move of every unit offsets its rectangle to the new place.
    CRect2i GetOffsetBy(const CPoint2i& offset) const
    {
        return CRect2i(left + offset.x, top + offset.y, right + offset.x, bottom + offset.y);
    }

    // Right and bottom edges outside. Inline, as the two below: the step tests points and
    // rectangles of every unit.
    bool Contains(const CPoint2i& point) const
    {
        return left <= point.x && point.x < right && top <= point.y && point.y < bottom;
    }
    // All four edges inside.
    bool ContainsInclusive(const CPoint2i& point) const
    {
        return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
    }

    void Normalize();
    void Inflate(int32_t dx, int32_t dy);
    void Deflate(int32_t dx, int32_t dy);
    void InflateSides(int32_t nLeft, int32_t nRight, int32_t nTop, int32_t nBottom);

    // x into [left, right] and y into [top, bottom], edges included.
    CPoint2i ClampPoint(const CPoint2i& point) const;
    // Into the rectangle shrunk by the margin; when the margins overlap the lower bound wins.
    CPoint2i ClampPointWithMargin(const CPoint2i& point, int32_t nMargin) const;

    // This = the overlap; false (this unchanged) when there is none. Touching edges overlap.
    bool SetIntersection(const CRect2i& a, const CRect2i& b);
    bool Intersects(const CRect2i& other) const;
    // The overlap, or the all-zero rectangle.
    CRect2i GetIntersection(const CRect2i& other) const;
    void IntersectWith(const CRect2i& other);

    // This = the bounding rectangle; a single-point rectangle takes no part. False only when both
    // are single points (this = a).
    bool SetUnion(const CRect2i& a, const CRect2i& b);
    void UnionWith(const CRect2i& other);
    CRect2i GetUnion(const CRect2i& other) const;

    // Left and right outwards to multiples of the step; bYDown chooses which of top and bottom is
    // the low edge.
    void SnapToGrid(int32_t nStep, bool bYDown);

    // "(l:%d,t:%d,r:%d,b:%d)" in one shared buffer that the next call overwrites.
    const char* ToString() const;

    // Version 1, left, top, right, bottom; the reader fails on another version.
    bool Write(CFileStream& stream) const;
    bool Read(CFileStream& stream);

    // The member order the system keeps.
    int32_t bottom = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t left = 0;
};
