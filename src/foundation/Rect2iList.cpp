/*
 * Keeps rectangles in a std::list and answers point and rectangle queries by walking it from the
 * front, so insertion order decides ties. The edge and clamping rules come from CRect2i. Write and
 * Read share one layout of version, count and records, and Read adds to the present contents, so a
 * caller wanting only the file's rectangles empties the list first.
 */
#include "foundation/Rect2iList.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/StreamLimits.h"
#include "foundation/SysHooks.h"

namespace
{
constexpr int32_t RECT2I_LIST_VERSION = 1;
// Each rectangle record: its version word and four edges.
constexpr DWORD RECT_RECORD_SIZE = 20;
} // namespace

CRect2iList& CRect2iList::operator=(const CRect2iList& other)
{
    if (this != &other)
        m_lstRects = other.m_lstRects;
    return *this;
}

void CRect2iList::Append(const CRect2iList& other)
{
    // The copy's nodes are then moved to the end without further copying; appending a list of 3 to
    // itself gives 6.
    std::list<CRect2i> copy = other.m_lstRects; // other may be this list
    m_lstRects.splice(m_lstRects.end(), copy);
}

CRect2i CRect2iList::PopFront()
{
    SYS_Assert(!m_lstRects.empty(), __FILE__, __LINE__);
    // Tested apart from the assertion, because front() and pop_front() on an empty std::list are
    // undefined.
    if (m_lstRects.empty())
        return CRect2i();
    CRect2i first = m_lstRects.front();
    m_lstRects.pop_front();
    return first;
}

bool CRect2iList::ContainsRect(const CRect2i& rect) const
{
    for (const CRect2i& r : m_lstRects)
        if (r == rect)
            return true;
    return false;
}

bool CRect2iList::ContainsPoint(const CPoint2i& point, bool bInclusive) const
{
    for (const CRect2i& r : m_lstRects)
        if (bInclusive ? r.ContainsInclusive(point) : r.Contains(point))
            return true;
    return false;
}

CPoint2i CRect2iList::GetClosestPoint(const CPoint2i& point) const
{
    CPoint2i best;
    int32_t nBest = 0;
    bool bFound = false;
    for (const CRect2i& r : m_lstRects)
    {
        // ClampPoint includes the right and bottom edges: for (0,0,10,10) and the point (15,5) the
        // candidate is (10,5), at distance 5, a point that Contains would put outside.
        CPoint2i candidate = r.ClampPoint(point);
        int32_t d = MATH_Round(MATH_Distance(candidate.x, candidate.y, point.x, point.y));
        // bFound lets the first rectangle in whatever its distance; after that the strict
        // comparison keeps the earlier of two equal rounded distances.
        if (!bFound || d < nBest)
        {
            best = candidate;
            nBest = d;
            bFound = true;
        }
    }
    return best;
}

void CRect2iList::Offset(const CPoint2i& offset)
{
    for (CRect2i& r : m_lstRects)
        r = r.GetOffsetBy(offset);
}

CRect2i CRect2iList::GetBoundingRect() const
{
    // The all-zero start is a single point and so takes no part: a list holding only (5,5,10,10)
    // gives that rectangle, not one stretched to the origin.
    CRect2i bounds;
    for (const CRect2i& r : m_lstRects)
        bounds.UnionWith(r);
    return bounds;
}

bool CRect2iList::Write(CFileStream& stream) const
{
    bool bOk = stream.WriteValue(RECT2I_LIST_VERSION) && stream.WriteValue(GetCount());
    // After the first failure the remaining rectangles are skipped.
    for (const CRect2i& r : m_lstRects)
        bOk = bOk && r.Write(stream);
    return bOk;
}

bool CRect2iList::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
    {
        LOG_Message(100, "CRect2iList::Read - Error: the version is missing\n");
        return false;
    }
    if (nVersion != RECT2I_LIST_VERSION)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        LOG_Message(100, "CRect2iList::Read - Error: unknown version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    if (!STREAM_ReadCount(stream, nCount, RECT_RECORD_SIZE, "CRect2iList"))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        CRect2i rect;
        if (!rect.Read(stream))
        {
            LOG_Message(100, "CRect2iList::Read - Error: rectangle %d of %d cannot be read\n", i + 1, nCount);
            return false;
        }
        m_lstRects.push_back(rect);
    }
    return true;
}
