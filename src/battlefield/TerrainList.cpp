/*
 * Saves, loads, searches and updates terrain objects by walking one vector of plain pointers in
 * list order, so that order decides which object wins a tie or a first match. Queries that collect
 * append the same pointers to the caller's list, so one object may sit in several lists, and
 * deleting it through one leaves the others with a dangling pointer. The nearest-object queries
 * share one filtered search, and distances are compared as squares throughout.
 */
#include "battlefield/TerrainList.h"

#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/StreamLimits.h"

#include <algorithm>
#include <memory>

namespace
{
// The smallest object record (versions 7 to 9): version, type, id, position, facing.
constexpr DWORD SMALLEST_RECORD = 6 * sizeof(int32_t);
} // namespace

bool CTerrainList::Write(CFileStream& stream) const
{
    bool bOk = stream.WriteValue(VERSION) && stream.WriteValue(GetCount());
    for (const CTerrain* pObject : m_objects)
        bOk = bOk && pObject->Write(stream);
    return bOk;
}

bool CTerrainList::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    int32_t nCount = 0;
    if (!stream.ReadValue(nVersion) || !STREAM_ReadCount(stream, nCount, SMALLEST_RECORD, "terrain objects"))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        // The unique_ptr frees an object whose read fails; release hands a good one over to the
        // list.
        auto pObject = std::make_unique<CTerrain>();
        if (!pObject->Read(stream))
            return false;
        m_objects.push_back(pObject.release());
    }
    return true;
}

void CTerrainList::Append(const CTerrainList& other)
{
    // The other list must not be this one: a vector cannot insert a range of its own elements.
    m_objects.insert(m_objects.end(), other.m_objects.begin(), other.m_objects.end());
}

bool CTerrainList::AddUnique(CTerrain* pObject)
{
    if (std::find(m_objects.begin(), m_objects.end(), pObject) != m_objects.end())
        return false;
    m_objects.push_back(pObject);
    return true;
}

void CTerrainList::Remove(CTerrain* pObject, bool bDelete)
{
    // The change in size shows whether the object was here. One the list does not hold is not
    // deleted, and one held twice loses both entries but is deleted once.
    const auto nBefore = m_objects.size();
    std::erase(m_objects, pObject);
    if (bDelete && nBefore != m_objects.size())
        delete pObject;
}

void CTerrainList::DeleteAll()
{
    // Each object must be held only once here, or it would be deleted twice.
    for (CTerrain* pObject : m_objects)
        delete pObject;
    m_objects.clear();
}

int32_t CTerrainList::GetHighestNumber() const
{
    int32_t nHighest = 0;
    for (const CTerrain* pObject : m_objects)
        nHighest = std::max(nHighest, pObject->m_nID);
    return nHighest;
}

CTerrain* CTerrainList::FindByNumber(int32_t nNumber) const
{
    for (CTerrain* pObject : m_objects)
        if (pObject->m_nID == nNumber)
            return pObject;
    return nullptr;
}

CTerrain* CTerrainList::FindAtPosition(const CPoint2i& pt) const
{
    for (CTerrain* pObject : m_objects)
        if (pObject->GetPosition() == pt)
            return pObject;
    return nullptr;
}

int32_t CTerrainList::CountInRect(const CRect2i& rc) const
{
    int32_t n = 0;
    for (const CTerrain* pObject : m_objects)
        if (rc.Contains(pObject->GetPosition()))
            ++n;
    return n;
}

int32_t CTerrainList::CountFootprintPointsInRect(const CRect2i& rc) const
{
    int32_t n = 0;
    for (const CTerrain* pObject : m_objects)
        n += pObject->m_PointListA.CountInRect(rc);
    return n;
}

CTerrain* CTerrainList::NearestWith(const CPoint2i& pt, uint64_t nMaxDistSquared, DWORD dwRequired,
                                    DWORD dwExcluded) const
{
    CTerrain* pBest = nullptr;
    // The limit is the first distance to beat and the test is strict, so an object exactly at the
    // limit is not found: with a limit of 100, one 10 away is skipped. Among equally near objects
    // the first in the list wins.
    uint64_t nBest = nMaxDistSquared;
    for (CTerrain* pObject : m_objects)
    {
        const DWORD t = pObject->GetTypeBits();
        // One shared bit is enough to exclude or to qualify, and a required mask of 0 lets every
        // type through.
        if ((t & dwExcluded) || (dwRequired && !(t & dwRequired)))
            continue;
        const uint64_t d = MATH_SquaredDistance(pObject->GetPosition(), pt);
        if (d < nBest)
        {
            nBest = d;
            pBest = pObject;
        }
    }
    return pBest;
}

CTerrain* CTerrainList::GetNearestTerrain(const CPoint2i& pt, uint64_t nMaxDistSquared, DWORD dwExcluded) const
{
    return NearestWith(pt, nMaxDistSquared, 0, dwExcluded);
}

CTerrain* CTerrainList::GetNearestSpecialTerrain(const CPoint2i& pt, int32_t nMaxDist, DWORD dwExcluded) const
{
    // A negative distance becomes 0, which finds nothing. Without the clamp, the unsigned square
    // of -5 would wrap to 25 and search as far as 5.
    const uint64_t d = static_cast<uint64_t>(std::max(nMaxDist, 0));
    return NearestWith(pt, d * d, TYPE_SPECIAL, dwExcluded);
}

CTerrain* CTerrainList::GetNearestTerrainWithBit100(const CPoint2i& pt, int32_t nMaxDist, DWORD dwExcluded) const
{
    const uint64_t d = static_cast<uint64_t>(std::max(nMaxDist, 0));
    return NearestWith(pt, d * d, TYPE_TOWER, dwExcluded);
}

void CTerrainList::GetTerrainNear(DWORD dwTypeMask, CTerrainList* pOut, int64_t nMaxDistSquared,
                                  const CPoint2i& pt) const
{
    if (!pOut)
        return;
    // The output must be another list, since appending to the one being walked can invalidate the
    // loop's iterators.
    for (CTerrain* pObject : m_objects)
    {
        if (!(pObject->GetTypeBits() & dwTypeMask))
            continue;
        if (nMaxDistSquared < 0)
        {
            pOut->AddTail(pObject);
            continue;
        }
        const CRect2i bounds = pObject->GetFootprintBounds(false, 1);
        const bool bPoint = bounds.left == bounds.right && bounds.top == bounds.bottom;
        // Large objects are measured from their bounds, not their position, so a long wall counts
        // as near when its closest part is. Bounds without extent fall back to the position.
        const CPoint2i ref = bPoint ? pObject->GetPosition() : bounds.ClampPoint(pt);
        const auto nLimit = static_cast<uint64_t>(nMaxDistSquared);
        // Unlike the nearest-object search, an object exactly at the limit is included here.
        if (MATH_SquaredDistance(pt, ref) <= nLimit || MATH_SquaredDistance(pt, bounds.GetCenter()) <= nLimit)
            pOut->AddTail(pObject);
    }
}

void CTerrainList::CollectByKey(CTerrainList* pOut, int32_t nKey, DWORD dwTypeMask) const
{
    if (!pOut)
        return;
    for (CTerrain* pObject : m_objects)
        if ((pObject->GetTypeBits() & dwTypeMask) && pObject->m_nMapIndex == nKey)
            pOut->AddTail(pObject);
}

void CTerrainList::ClearMarks()
{
    for (CTerrain* pObject : m_objects)
        pObject->m_dwTypeFlags &= ~TYPE_MARK;
}

bool CTerrainList::AnyContains(const CPoint2i& pt) const
{
    for (const CTerrain* pObject : m_objects)
    {
        CRect2iList rects;
        pObject->GetFootprintRects(rects, -1, 1);
        if (rects.ContainsPoint(pt, false))
            return true;
    }
    return false;
}

void CTerrainList::UpdateAll()
{
    // Action must not add to or remove from this list while the loop runs.
    for (CTerrain* pObject : m_objects)
        pObject->Action();
}

void CTerrainList::InsertByDistance(CTerrain* pObject, const CPoint2i& pt, bool bFarthestFirst)
{
    const uint64_t d = MATH_SquaredDistance(pObject->GetPosition(), pt);
    // The list must already be sorted by the same point and direction. The object goes before the
    // first strictly farther (or nearer) one, hence after its equals: nearest first, a 9 put into
    // 4, 9, 25 lands before 25.
    auto it = std::find_if(m_objects.begin(), m_objects.end(),
                           [&](const CTerrain* p)
                           {
                               const uint64_t e = MATH_SquaredDistance(p->GetPosition(), pt);
                               return bFarthestFirst ? e < d : e > d;
                           });
    m_objects.insert(it, pObject);
}

void CTerrainList::SortByDistance(const CPoint2i& pt, bool bFarthestFirst)
{
    // Works from a copy because the list is emptied and rebuilt; objects at equal distance keep
    // their earlier order.
    const std::vector<CTerrain*> entries = m_objects;
    m_objects.clear();
    for (CTerrain* pObject : entries)
        InsertByDistance(pObject, pt, bFarthestFirst);
}
