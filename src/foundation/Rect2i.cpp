/*
 * Implements an integer rectangle: moving, resizing, clamping points, intersection, union, grid
 * snapping and stream storage. The in-place and value-returning forms of intersection and union
 * all go through SetIntersection and SetUnion, so edge rules are decided there. Resizing does not
 * reorder edges, while the overlap code expects left <= right and top <= bottom; Normalize
 * restores that.
 */
#include "foundation/Rect2i.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/SysHooks.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace
{
constexpr int32_t RECT_VERSION = 1;

bool IsSinglePoint(const CRect2i& rect)
{
    // Such a rectangle counts as empty for SetUnion; one with zero width but some height does not.
    return rect.left == rect.right && rect.top == rect.bottom;
}
} // namespace

CPoint2i CRect2i::GetCenter() const
{
    // The shift rounds down on both sides of zero, where division would round toward it: edges -3
    // and 0 give -2, not -1.
    return CPoint2i((left + right) >> 1, (top + bottom) >> 1);
}

void CRect2i::CenterOn(const CPoint2i& point)
{
    // Both edges of an axis move by the same offset, so the size is kept even when the centre was
    // rounded. Edges 0 and 5 have centre 2; centring on 10 moves them to 8 and 13.
    CPoint2i centre = GetCenter();
    int32_t dx = point.x - centre.x;
    int32_t dy = point.y - centre.y;
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
}

void CRect2i::Normalize()
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
}

void CRect2i::Inflate(int32_t dx, int32_t dy)
{
    left -= dx;
    right += dx;
    top -= dy;
    bottom += dy;
}

void CRect2i::Deflate(int32_t dx, int32_t dy)
{
    // Too large an amount crosses the edges: 0 to 4 deflated by 3 becomes 3 to 1, and Normalize
    // would then make it 1 to 3 rather than empty.
    left += dx;
    right -= dx;
    top += dy;
    bottom -= dy;
}

void CRect2i::InflateSides(int32_t nLeft, int32_t nRight, int32_t nTop, int32_t nBottom)
{
    left -= nLeft;
    right += nRight;
    top -= nTop;
    bottom += nBottom;
}

CPoint2i CRect2i::ClampPoint(const CPoint2i& point) const
{
    CPoint2i result = point;
    // The right and bottom edges themselves are allowed results here.
    if (result.x < left)
        result.x = left;
    else if (result.x > right)
        result.x = right;
    if (result.y < top)
        result.y = top;
    else if (result.y > bottom)
        result.y = bottom;
    return result;
}

CPoint2i CRect2i::ClampPointWithMargin(const CPoint2i& point, int32_t nMargin) const
{
    CPoint2i result = point;
    // The far edge is applied first so that the left and top win when the margins overlap. With
    // edges 0 and 10 and margin 6, x = 5 is first pulled to 4 and then raised to 6.
    if (result.x >= right - nMargin)
        result.x = right - nMargin;
    if (result.x < left + nMargin)
        result.x = left + nMargin;
    if (result.y >= bottom - nMargin)
        result.y = bottom - nMargin;
    if (result.y < top + nMargin)
        result.y = top + nMargin;
    return result;
}

bool CRect2i::SetIntersection(const CRect2i& a, const CRect2i& b)
{
    int32_t nLeft = std::max(a.left, b.left);
    int32_t nTop = std::max(a.top, b.top);
    int32_t nRight = std::min(a.right, b.right);
    int32_t nBottom = std::min(a.bottom, b.bottom);
    // Only a real gap fails; rectangles that share just an edge or corner give a result of zero
    // width or height.
    if (nRight < nLeft || nBottom < nTop)
        return false;
    *this = CRect2i(nLeft, nTop, nRight, nBottom);
    return true;
}

bool CRect2i::Intersects(const CRect2i& other) const
{
    CRect2i scratch;
    return scratch.SetIntersection(*this, other);
}

CRect2i CRect2i::GetIntersection(const CRect2i& other) const
{
    CRect2i result;
    // No overlap yields a default rectangle, which IntersectWith then stores over the old edges;
    // SetIntersection alone would have kept them.
    if (!result.SetIntersection(*this, other))
        return CRect2i();
    return result;
}

void CRect2i::IntersectWith(const CRect2i& other)
{
    *this = GetIntersection(other);
}

bool CRect2i::SetUnion(const CRect2i& a, const CRect2i& b)
{
    // A single point adds nothing to the union, even when it lies outside the other rectangle: the
    // point (3,3) joined with 0 to 2 leaves 0 to 2. Two single points give a copy of the first and
    // false.
    bool bAPoint = IsSinglePoint(a);
    bool bBPoint = IsSinglePoint(b);
    if (bAPoint && bBPoint)
    {
        *this = a;
        return false;
    }
    if (bAPoint)
    {
        *this = b;
        return true;
    }
    if (bBPoint)
    {
        *this = a;
        return true;
    }
    *this = CRect2i(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom));
    return true;
}

void CRect2i::UnionWith(const CRect2i& other)
{
    CRect2i a = *this;
    SetUnion(a, other);
}

CRect2i CRect2i::GetUnion(const CRect2i& other) const
{
    CRect2i result;
    result.SetUnion(*this, other);
    return result;
}

void CRect2i::SnapToGrid(int32_t nStep, bool bYDown)
{
    // Edges move outward so the snapped rectangle covers the old one: with step 10, 3 to 17
    // becomes 0 to 20. The flag tells which vertical edge has the smaller value; the wrong choice
    // would round both inward.
    left = MATH_RoundDownToMultiple(left, nStep);
    right = MATH_RoundUpToMultiple(right, nStep);
    if (bYDown)
    {
        top = MATH_RoundDownToMultiple(top, nStep);
        bottom = MATH_RoundUpToMultiple(bottom, nStep);
    }
    else
    {
        bottom = MATH_RoundDownToMultiple(bottom, nStep);
        top = MATH_RoundUpToMultiple(top, nStep);
    }
}

const char* CRect2i::ToString() const
{
    // Four numbers of up to 11 characters and the punctuation.
    thread_local char s_szText[80];
    // The buffer is shared by all calls on a thread, so a second call overwrites the first text;
    // two rectangles in one message need a copy of the first.
    snprintf(s_szText, sizeof(s_szText), "(l:%d,t:%d,r:%d,b:%d)", left, top, right, bottom);
    return s_szText;
}

bool CRect2i::Write(CFileStream& stream) const
{
    return stream.WriteValue(RECT_VERSION) && stream.WriteValue(left) && stream.WriteValue(top) &&
           stream.WriteValue(right) && stream.WriteValue(bottom);
}

bool CRect2i::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != RECT_VERSION)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        LOG_Message(100, "CRect2i::Read - Error: unknown version %d\n", nVersion);
        return false;
    }
    // Reads the edges in the order Write stores them. On a short stream the edges already read
    // keep their new values, so a false result means the rectangle must not be used as it stands.
    return stream.ReadValue(left) && stream.ReadValue(top) && stream.ReadValue(right) && stream.ReadValue(bottom);
}
