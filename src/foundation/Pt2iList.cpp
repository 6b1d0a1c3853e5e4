/*
 * Edits, searches and stores a std::list of integer points together with one reference point. Both
 * kinds of sorted insertion end in InsertByDistance, which finds the place by a walk from the head
 * and so depends on the points already being ordered for the same reference. The methods that take
 * a second list also work when given the list itself, since they copy the points first or test for
 * that case. Write and Read follow one sequence, and Read adds to the points already held.
 */
#include "foundation/Pt2iList.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/Rect2i.h"
#include "foundation/StreamLimits.h"
#include "foundation/SysHooks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace
{
constexpr int32_t PT2I_LIST_VERSION = 1;
constexpr DWORD POINT_RECORD_SIZE = 8;

// Squared distances of battlefield points pass 2^31; those of a damaged file pass 2^63.
uint64_t SquaredDistance(const CPoint2i& a, const CPoint2i& b)
{
    return MATH_SquaredDistance(a, b);
}
} // namespace

CPt2iList& CPt2iList::operator=(const CPt2iList& other)
{
    if (this != &other)
        m_lstPoints = other.m_lstPoints;
    return *this;
}

void CPt2iList::Append(const CPt2iList& other)
{
    // std::list does not allow a range of its own elements to be inserted into itself, so a
    // self-append copies first and splices the copy: (A, B) becomes (A, B, A, B).
    if (this == &other)
    {
        CPoints copy = other.m_lstPoints;
        m_lstPoints.splice(m_lstPoints.end(), copy);
        return;
    }
    m_lstPoints.insert(m_lstPoints.end(), other.m_lstPoints.begin(), other.m_lstPoints.end());
}

void CPt2iList::AppendReversed(const CPt2iList& other)
{
    // The reversed copy is complete before the splice, so a list appended to itself gives A, B, B,
    // A. The splice then moves the nodes without copying the points again.
    CPoints copy(other.m_lstPoints.rbegin(), other.m_lstPoints.rend());
    m_lstPoints.splice(m_lstPoints.end(), copy);
}

CPoint2i CPt2iList::GetFirst() const
{
    // Only this accessor asserts on an empty list; GetLast and PopFront take emptiness as a normal
    // case. The fallback is still needed because front() on an empty list is undefined.
    SYS_Assert(!m_lstPoints.empty(), __FILE__, __LINE__);
    return m_lstPoints.empty() ? CPoint2i() : m_lstPoints.front();
}

CPoint2i CPt2iList::GetLast() const
{
    return m_lstPoints.empty() ? CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT) : m_lstPoints.back();
}

CPoint2i CPt2iList::PopFront()
{
    if (m_lstPoints.empty())
        return CPoint2i();
    CPoint2i first = m_lstPoints.front();
    m_lstPoints.pop_front();
    return first;
}

bool CPt2iList::GetAt(int32_t n, CPoint2i& point) const
{
    if (n <= 0)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return false;
    }
    // Running past the end is a quiet false, so a caller may count n up from 1 until it fails; n
    // of 0 or less is a caller's error. In both cases the output point stays untouched.
    if (n > GetCount())
        return false;
    point = *std::next(m_lstPoints.begin(), n - 1);
    return true;
}

bool CPt2iList::Contains(const CPoint2i& point) const
{
    for (const CPoint2i& p : m_lstPoints)
        if (p == point)
            return true;
    return false;
}

void CPt2iList::Remove(const CPoint2i& point)
{
    CPoint2i copy = point; // the point may live in this list
    m_lstPoints.remove(copy);
}

bool CPt2iList::RemoveDuplicates()
{
    size_t nBefore = m_lstPoints.size();
    for (auto it = m_lstPoints.begin(); it != m_lstPoints.end(); ++it)
    {
        // Compares each kept point with all later ones, which takes quadratic time but keeps the
        // order: A, B, A, C, B becomes A, B, C. Erasing from a std::list invalidates only the
        // erased node, so the outer iterator stays usable.
        auto later = std::next(it);
        while (later != m_lstPoints.end())
        {
            if (*later == *it)
                later = m_lstPoints.erase(later);
            else
                ++later;
        }
    }
    return m_lstPoints.size() != nBefore;
}

CPoint2i CPt2iList::GetAverage() const
{
    if (m_lstPoints.empty())
        return CPoint2i(0, 0);
    int64_t nSumX = 0;
    int64_t nSumY = 0;
    for (const CPoint2i& p : m_lstPoints)
    {
        nSumX += p.x;
        nSumY += p.y;
    }
    // The count is made signed because dividing a negative sum by an unsigned size would convert
    // the sum to a huge positive number. For x values -3 and 0 the result is -3 / 2 = -1.
    int64_t nCount = static_cast<int64_t>(m_lstPoints.size());
    return CPoint2i(static_cast<int32_t>(nSumX / nCount), static_cast<int32_t>(nSumY / nCount));
}

int32_t CPt2iList::CountInRect(const CRect2i& rect) const
{
    int32_t nCount = 0;
    for (const CPoint2i& p : m_lstPoints)
        if (rect.Contains(p))
            ++nCount;
    return nCount;
}

CPoint2i CPt2iList::GetClosestPoint(const CPoint2i& point) const
{
    if (m_lstPoints.empty())
        return CPoint2i(0, 0);
    const CPoint2i* pBest = &m_lstPoints.front();
    uint64_t nBest = SquaredDistance(*pBest, point);
    for (const CPoint2i& p : m_lstPoints)
    {
        uint64_t d = SquaredDistance(p, point);
        if (d < nBest)
        {
            nBest = d;
            pBest = &p;
        }
    }
    return *pBest;
}

int32_t CPt2iList::SumDistancesFromFirst() const
{
    if (m_lstPoints.empty())
        return 0;
    const CPoint2i& first = m_lstPoints.front();
    int64_t nSum = 0;
    // Distances are measured from the first point, not along the route: (0,0), (3,4), (6,8) gives
    // 5 + 10 = 15. The cap after each addition keeps the final cast in range.
    for (const CPoint2i& p : m_lstPoints)
        if (p != first)
            nSum = std::min<int64_t>(nSum + MATH_RoundedDistance(first, p), INT32_MAX);
    return static_cast<int32_t>(nSum);
}

void CPt2iList::InsertByDistance(const CPoint2i& point, const CPoint2i& reference)
{
    uint64_t d = SquaredDistance(point, reference);
    // Stops at the first point that is not nearer, so a new point goes ahead of those at equal
    // distance: squared distances 1, 4, 9 with a new 4 place it second.
    auto it = m_lstPoints.begin();
    while (it != m_lstPoints.end() && SquaredDistance(*it, reference) < d)
        ++it;
    m_lstPoints.insert(it, point);
}

void CPt2iList::InsertSortedByDistance(const CPoint2i& point, const CPoint2i& reference, int32_t nMaxDistance)
{
    // Widening before abs lets INT32_MIN become 2^31, whose square 2^62 still fits. A negative
    // maximum counts by its magnitude, and the limit is inclusive: with 5, a point at offset (3,4)
    // passes as 25 <= 25.
    const uint64_t nMax = static_cast<uint64_t>(std::abs(static_cast<int64_t>(nMaxDistance)));
    if (SquaredDistance(point, reference) <= nMax * nMax)
        InsertByDistance(point, reference);
}

void CPt2iList::InsertAllSortedByDistance(const CPt2iList& other, const CPoint2i& reference, int32_t nMaxDistance)
{
    CPoints copy = other.m_lstPoints; // other may be this list
    for (const CPoint2i& p : copy)
        InsertSortedByDistance(p, reference, nMaxDistance);
}

void CPt2iList::InsertSortedByRefDistance(const CPoint2i& point)
{
    // Setting another reference point does not reorder the points already held, so it has to be
    // set before the first sorted insertion.
    InsertByDistance(point, m_ptRef);
}

void CPt2iList::InsertAllSortedByRefDistance(const CPt2iList& other)
{
    // The copy fixes the set of points before the list grows; passing this same list adds each of
    // its points once more.
    CPoints copy = other.m_lstPoints;
    for (const CPoint2i& p : copy)
        InsertSortedByRefDistance(p);
}

bool CPt2iList::Write(CFileStream& stream) const
{
    bool bOk = stream.WriteValue(PT2I_LIST_VERSION) && m_ptRef.Write(stream) && stream.WriteValue(GetCount());
    // After the first failed write the short circuit skips the remaining points.
    for (const CPoint2i& p : m_lstPoints)
        bOk = bOk && p.Write(stream);
    return bOk;
}

bool CPt2iList::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != PT2I_LIST_VERSION)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        LOG_Message(100, "CPt2iList::Read - Error: unknown version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    // The record size lets the count be checked against the stream before the loop trusts it. A
    // failure after this leaves the new reference point and the points read so far in the list.
    if (!m_ptRef.Read(stream) || !STREAM_ReadCount(stream, nCount, POINT_RECORD_SIZE, "CPt2iList"))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        CPoint2i point;
        if (!point.Read(stream))
            return false;
        m_lstPoints.push_back(point);
    }
    return true;
}
