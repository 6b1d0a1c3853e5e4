/*
 * Keeps battalion pointers in a vector and answers lookups, nearest searches and totals by walking
 * it from front to back. AddTail and AppendAll fill it, and because AddTail drops null and
 * AppendAll copies only from other such lists, the walks dereference entries without a check.
 * Nothing filters duplicates, so a battalion listed twice is counted twice in the totals.
 */
#include "divisions/BattList.h"

#include "divisions/Battalion.h"
#include "foundation/SysHooks.h"

#include <algorithm>

namespace
{
// The squared distance when both offsets are below the radius (so that it cannot overflow), else
// -1: a point that far is never within the radius.
int64_t SquaredDistanceWithin(const CPoint2i& a, const CPoint2i& b, int32_t nRadius)
{
    // Widened before subtracting, so that coordinates far apart on opposite sides of zero do not
    // overflow 32 bits.
    int64_t dx = int64_t(a.x) - b.x;
    int64_t dy = int64_t(a.y) - b.y;
    if (dx >= nRadius || -dx >= nRadius || dy >= nRadius || -dy >= nRadius)
        return -1;
    // Each offset is below 2^31 here, so each square is below 2^62 and the sum fits.
    return dx * dx + dy * dy;
}
} // namespace

void CBattList::AddTail(CBattalion* pBattalion)
{
    if (pBattalion)
        m_battalions.push_back(pBattalion);
}

// If two entries carry number 2 and the first is eliminated, a call with bSkipEliminated gives
// null even when the second would qualify.
CBattalion* CBattList::GetBattalion(int32_t nNumber, bool bSkipEliminated, bool bAllowHolding) const
{
    for (CBattalion* pBattalion : m_battalions)
    {
        if (pBattalion->m_nBattalionNo != nNumber)
            continue;
        // Only the first battalion of the number is looked at.
        if ((bSkipEliminated && pBattalion->m_bEliminated) || (!bAllowHolding && pBattalion->m_bHolding))
            return nullptr;
        return pBattalion;
    }
    return nullptr;
}

int32_t CBattList::GetCount(bool bSkipEliminated) const
{
    if (!bSkipEliminated)
        return static_cast<int32_t>(m_battalions.size());
    return static_cast<int32_t>(
        std::count_if(m_battalions.begin(), m_battalions.end(), [](CBattalion* p) { return !p->m_bEliminated; }));
}

CBattalion* CBattList::GetNearestBattalion(const CPoint2i& point, bool bSkipEliminated, int32_t nRadius) const
{
    // A radius of 0 passes this check but finds nothing, since the offset test rejects even a zero
    // offset.
    if (nRadius < 0)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return nullptr;
    }
    int64_t nBest = int64_t(nRadius) * nRadius;
    CBattalion* pNearest = nullptr;
    for (CBattalion* pBattalion : m_battalions)
    {
        if (bSkipEliminated && pBattalion->m_bEliminated)
            continue;
        int64_t nDistance = SquaredDistanceWithin(pBattalion->GetPosition(), point, nRadius);
        // The offset test bounds a square, and this comparison narrows it to a circle: with radius
        // 5, offsets 3 and 4 pass the first but give 25, which is not below 25.
        if (nDistance >= 0 && nDistance < nBest)
        {
            nBest = nDistance;
            pNearest = pBattalion;
        }
    }
    return pNearest;
}

CBattalion* CBattList::TakeNearestBattalion(const CPoint2i& point, int32_t nRadius)
{
    CBattalion* pNearest = GetNearestBattalion(point, true, nRadius);
    // Only the pointers go, and the order of the rest is kept; the battalion itself lives on for
    // the caller.
    if (pNearest)
        m_battalions.erase(std::remove(m_battalions.begin(), m_battalions.end(), pNearest), m_battalions.end());
    return pNearest;
}

void CBattList::AppendAll(const CBattList& other)
{
    // A copy first, so that a list may be appended to itself.
    std::vector<CBattalion*> appended = other.m_battalions;
    // A vector may not insert a range of its own elements, hence the separate source.
    m_battalions.insert(m_battalions.end(), appended.begin(), appended.end());
}

int32_t CBattList::GetUnitCountSum(bool bNotLost) const
{
    int64_t nSum = 0;
    for (const CBattalion* pBattalion : m_battalions)
        nSum += bNotLost ? pBattalion->m_nUnitCount : pBattalion->m_Units.GetCount();
    // Summed in 64 bits and limited once at the end, so a total beyond the 32-bit range stops at
    // its limit instead of wrapping.
    return static_cast<int32_t>(std::clamp<int64_t>(nSum, INT32_MIN, INT32_MAX));
}

int32_t CBattList::GetAttackSum() const
{
    int32_t nSum = 0;
    for (const CBattalion* pBattalion : m_battalions)
        nSum += pBattalion->GetTotalCombatValue(true);
    return nSum;
}

int32_t CBattList::GetDefenceSum() const
{
    int32_t nSum = 0;
    for (const CBattalion* pBattalion : m_battalions)
        nSum += pBattalion->GetTotalDefenceValue(true);
    return nSum;
}

int32_t CBattList::GetCombatStrengthSum(bool bAliveOnly, bool bSkipEliminated) const
{
    int32_t nSum = 0;
    for (const CBattalion* pBattalion : m_battalions)
        nSum += pBattalion->GetCombatStrength(bAliveOnly, bSkipEliminated);
    return nSum;
}

// No kind is chosen here: the ground argument is fixed at GROUND_ANY, and only bAbleOnly varies.
int32_t CBattList::GetUnitCountOfKind(bool bAbleOnly) const
{
    int32_t nSum = 0;
    for (const CBattalion* pBattalion : m_battalions)
        nSum += pBattalion->m_Units.GetCount(bAbleOnly, true, CUnitList::GROUND_ANY);
    return nSum;
}

// With bDelete each battalion must be listed once, and pointers to it held elsewhere become
// invalid.
void CBattList::DeleteAll(bool bDelete)
{
    if (bDelete)
        for (CBattalion* pBattalion : m_battalions)
            delete pBattalion;
    m_battalions.clear();
}
