/*
 * Provides a float rectangle with ordering, overlap test, centre and stream storage. The overlap
 * methods assume left <= right and top <= bottom, which Normalize establishes; Intersects is
 * SetIntersection with the result thrown away.
 */
#include "foundation/Rect2f.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/SysHooks.h"
#include "foundation/Vector2d.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int32_t RECT2F_VERSION = 1;
}

void CRect2f::Clear()
{
    bottom = top = right = left = 0.0f;
}

void CRect2f::Set(float fLeft, float fTop, float fRight, float fBottom)
{
    left = fLeft;
    top = fTop;
    right = fRight;
    bottom = fBottom;
}

void CRect2f::Normalize()
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
}

bool CRect2f::SetIntersection(const CRect2f& a, const CRect2f& b)
{
    // The edges are worked out in locals first, so a or b may be this rectangle and a failure
    // changes nothing. Spans 0 to 2 and 2 to 5 meet in a zero-width overlap at 2, which counts.
    float fLeft = std::max(a.left, b.left);
    float fTop = std::max(a.top, b.top);
    float fRight = std::min(a.right, b.right);
    float fBottom = std::min(a.bottom, b.bottom);
    if (fRight < fLeft || fBottom < fTop)
        return false;
    Set(fLeft, fTop, fRight, fBottom);
    return true;
}

bool CRect2f::Intersects(const CRect2f& other) const
{
    CRect2f scratch;
    return scratch.SetIntersection(*this, other);
}

CVector2d CRect2f::GetCenter() const
{
    return CVector2d(static_cast<double>(left + right) * 0.5, static_cast<double>(top + bottom) * 0.5);
}

bool CRect2f::Write(CFileStream& stream) const
{
    return stream.WriteValue(RECT2F_VERSION) && stream.WriteValue(left) && stream.WriteValue(top) &&
           stream.WriteValue(right) && stream.WriteValue(bottom);
}

bool CRect2f::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != RECT2F_VERSION)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        LOG_Message(100, "CRect2f::Read - Error: unknown version %d\n", nVersion);
        return false;
    }
    // The order must match Write, not the member order in the class. A stream that ends early
    // leaves the edges already read in place.
    return stream.ReadValue(left) && stream.ReadValue(top) && stream.ReadValue(right) && stream.ReadValue(bottom);
}
