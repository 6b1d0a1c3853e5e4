/*
 * Keeps an ordered list of division pointers and offers searches, sorted insertion, sorting,
 * filtered removal and taking out one chosen division. Nothing here deletes a division; removing
 * only drops the pointer. Lookup by number goes through an array built on demand, so each change
 * to the list or its order marks that array stale. Distances are compared as 64-bit squares,
 * without roots. The sorted insertions expect a list already in their order, and the sort keys
 * they read must be set beforehand.
 */
#include "divisions/DivList.h"

#include "battlefield/Battlefield.h"
#include "divisions/Division.h"
#include "divisions/LeaderReach.h"
#include "foundation/MathHelpers.h"
#include "foundation/Vector2d.h"
#include "units/Unit.h"
#include "units/UnitList.h"

#include <algorithm>
#include <vector>

namespace
{
// PopPreferred looks no farther than this (squared).
constexpr uint64_t PREFERRED_REACH_SQUARED = 100000000;
// PopPreferred takes these division numbers first, in this order.
constexpr int32_t PREFERRED_FIRST = 7;
constexpr int32_t PREFERRED_SECOND = 11;
// PopMaxX and PopMaxY start below every battlefield coordinate.
constexpr int32_t POP_MAX_START = -10000;

int32_t GetX(const CDivision* pDivision)
{
    return pDivision->GetPosition().x;
}

int32_t GetY(const CDivision* pDivision)
{
    return pDivision->GetPosition().y;
}
} // namespace

bool CDivList::Action()
{
    // A division's step may not change this list, but it may be the army's: walk a copy.
    const std::vector<CDivision*> divisions(m_divisions.begin(), m_divisions.end());
    // A division taken off the list during the walk still gets its step, so it must not be deleted
    // before the walk ends.
    for (CDivision* pDivision : divisions)
        pDivision->Action();
    return true;
}

void CDivList::ResetAICountdowns()
{
    for (CDivision* pDivision : m_divisions)
        pDivision->m_nAICountdown = 0;
}

CDivision* CDivList::GetDivision(int32_t nNumber, bool bSkipEliminated, bool bSkipBusy) const
{
    CDivision* pFound = nullptr;
    if (nNumber >= 0 && nNumber < INDEXED_NUMBERS)
    {
        // The index is right only while listed divisions keep their numbers, as a change of
        // m_nDivNo does not mark it stale.
        if (!m_bIndexValid)
            BuildIndex();
        pFound = m_apFirstOfNumber[static_cast<size_t>(nNumber)];
    }
    else
    {
        auto it = std::find_if(m_divisions.begin(), m_divisions.end(),
                               [nNumber](const CDivision* p) { return p->m_nDivNo == nNumber; });
        pFound = it == m_divisions.end() ? nullptr : *it;
    }
    // The filters judge only the first division with the number; if it fails, a later one with the
    // same number is not tried.
    if (!pFound || (bSkipBusy && pFound->m_bBusy) || (bSkipEliminated && pFound->m_bEliminated))
        return nullptr;
    return pFound;
}

void CDivList::BuildIndex() const
{
    m_apFirstOfNumber.fill(nullptr);
    for (CDivision* pDivision : m_divisions)
    {
        const int32_t nNumber = pDivision->m_nDivNo;
        // Only an empty slot is filled, so the first in list order wins, as in the search for
        // numbers outside the index.
        if (nNumber >= 0 && nNumber < INDEXED_NUMBERS && !m_apFirstOfNumber[static_cast<size_t>(nNumber)])
            m_apFirstOfNumber[static_cast<size_t>(nNumber)] = pDivision;
    }
    m_bIndexValid = true;
}

CDivision* CDivList::GetByIndex(int32_t nIndex) const
{
    // Positions count from 1; 0 and anything past the end give null.
    if (nIndex < 1 || nIndex > static_cast<int32_t>(m_divisions.size()))
        return nullptr;
    return *std::next(m_divisions.begin(), nIndex - 1);
}

CDivision* CDivList::GetHead(bool bRemove)
{
    if (m_divisions.empty())
        return nullptr;
    CDivision* pDivision = m_divisions.front();
    if (bRemove)
    {
        m_divisions.pop_front();
        m_bIndexValid = false;
    }
    return pDivision;
}

CDivision* CDivList::GetTail() const
{
    return m_divisions.empty() ? nullptr : m_divisions.back();
}

int32_t CDivList::GetCount(bool bFiltered, double dMinRatio) const
{
    if (!bFiltered)
        return static_cast<int32_t>(m_divisions.size());
    // A ratio of 0 or less turns the strength test off, and without bFiltered the ratio is ignored
    // altogether.
    return static_cast<int32_t>(std::count_if(
        m_divisions.begin(), m_divisions.end(),
        [&](CDivision* pDivision)
        { return !pDivision->m_bEliminated && (dMinRatio <= 0.0 || pDivision->GetStrengthRatio(true) >= dMinRatio); }));
}

int32_t CDivList::CountPresent() const
{
    return static_cast<int32_t>(std::count_if(m_divisions.begin(), m_divisions.end(),
                                              [](CDivision* pDivision) {
                                                  return !pDivision->m_bEliminated &&
                                                         pDivision->m_nArrivalFrame == CDivision::ARRIVAL_PRESENT;
                                              }));
}

CDivision* CDivList::GetStrongest() const
{
    CDivision* pBest = nullptr;
    int32_t nBest = 0;
    for (CDivision* pDivision : m_divisions)
    {
        const int32_t nStrength = pDivision->UpdateStrength() + pDivision->UpdateDefenceStrength();
        // The first division is taken whatever its strength, so only an empty list gives null;
        // equal strengths keep the earlier one.
        if (!pBest || nStrength > nBest)
        {
            pBest = pDivision;
            nBest = nStrength;
        }
    }
    return pBest;
}

CDivision* CDivList::GetMostCrowded() const
{
    CDivision* pBest = nullptr;
    int32_t nBest = 0;
    // A level must exceed 0 to count, so null means that no remaining division is crowded.
    for (CDivision* pDivision : m_divisions)
        if (!pDivision->m_bEliminated && pDivision->m_nCrowdingLevel > nBest)
        {
            pBest = pDivision;
            nBest = pDivision->m_nCrowdingLevel;
        }
    return pBest;
}

int32_t CDivList::GetStrength(bool bAliveOnly, bool bSkipEliminated) const
{
    int32_t nSum = 0;
    for (CDivision* pDivision : m_divisions)
        nSum += pDivision->GetStrength(bAliveOnly, bSkipEliminated);
    return nSum;
}

int32_t CDivList::GetOffFieldReinforcementStrength() const
{
    int32_t nSum = 0;
    for (CDivision* pDivision : m_divisions)
    {
        if (pDivision->m_nDivNo < CDivision::FIRST_REINFORCEMENT_NO ||
            pDivision->m_nArrivalFrame != CDivision::ARRIVAL_PRESENT || !pDivision->m_pBattlefield)
            continue;
        // Only divisions that are present in time but still stand outside the world rectangle add
        // their strength.
        if (!pDivision->m_pBattlefield->GetWorldRect().Contains(pDivision->GetPosition()))
            nSum += pDivision->GetStrength(true, false);
    }
    return nSum;
}

CDivision* CDivList::GetNearestDivision(const CPoint2i& point, const COrientation& facing, bool bLivingOnly,
                                        bool bSkipEliminated, int32_t nMaxDistance, int32_t nDivType,
                                        int32_t nAngle) const
{
    // Widened before multiplying: 50000 squared is 2500000000, more than an int32_t holds.
    uint64_t nBest = static_cast<uint64_t>(static_cast<int64_t>(nMaxDistance) * nMaxDistance);
    CDivision* pResult = nullptr;
    for (CDivision* pDivision : m_divisions)
    {
        if ((bLivingOnly && !pDivision->m_bHasLivingBattalions) || (bSkipEliminated && pDivision->m_bEliminated) ||
            (nDivType != -1 && nDivType != pDivision->m_nDivType))
            continue;
        const CPoint2i position = pDivision->GetPosition();
        // NO_SECTOR or more switches the direction test off, and facing is then not read.
        // Otherwise a difference equal to nAngle still passes.
        if (nAngle < NO_SECTOR)
        {
            const CVector2d toDivision(CPoint2i(position.x - point.x, position.y - point.y));
            if (toDivision.GetOrientation(8).GetAngleDifference(facing) > nAngle)
                continue;
        }
        const uint64_t nDistance = MATH_SquaredDistance(point, position);
        // The strict comparison leaves out a division exactly nMaxDistance away, and of two
        // equally near the earlier stays.
        if (nDistance < nBest)
        {
            nBest = nDistance;
            pResult = pDivision;
        }
    }
    return pResult;
}

CDivision* CDivList::GetNearestDivisionTo(const CDivision* pDivision, int32_t nMaxDistance, int32_t nDivType,
                                          int32_t nAngle, bool bLivingOnly, bool bSkipEliminated) const
{
    if (!pDivision)
        return nullptr;
    // pDivision is not left out of the search: if it stands in this list, it is a candidate at
    // distance 0.
    return GetNearestDivision(pDivision->GetPosition(), pDivision->GetOrientation(), bLivingOnly, bSkipEliminated,
                              nMaxDistance, nDivType, nAngle);
}

// out keeps what it held and gets the matches appended in list order; it must not be this list,
// which is being walked.
void CDivList::CollectInRect(CDivList& out, const CRect2i& rect, bool bActiveOnly, int32_t nMinUnits) const
{
    for (CDivision* pDivision : m_divisions)
    {
        if (!rect.Contains(pDivision->GetPosition()))
            continue;
        if (bActiveOnly && (!pDivision->m_bHasLivingBattalions || pDivision->m_bEliminated))
            continue;
        if (nMinUnits > 0 && pDivision->GetCurrentUnitCount() < nMinUnits)
            continue;
        out.Add(pDivision);
    }
}

uint64_t LeaderReachOf(int32_t nRadius)
{
    return static_cast<uint64_t>(static_cast<int64_t>(nRadius) * nRadius);
}

void InsertLeaderWithinReach(const CDivision& division, const CPoint2i& point, uint64_t nReach, CUnitList& out)
{
    CUnit* pLeader = division.GetLeaderUnit(false, true, true);
    if (!pLeader)
        return;
    const uint64_t nDistance = MATH_SquaredDistance(point, pLeader->GetPosition());
    // A leader exactly on the radius is kept, unlike a division at the limit in
    // GetNearestDivision.
    if (nDistance > nReach)
        return;
    // The key is set before the unit goes into the sorted list. Squares past INT32_MAX share one
    // key, so beyond a distance of about 46340 leaders are no longer told apart.
    pLeader->m_nSortKey = static_cast<int32_t>(std::min<uint64_t>(nDistance, INT32_MAX));
    out.InsertSorted(pLeader);
}

CUnit* CDivList::CollectLeaderUnitsWithinRadius(const CPoint2i& point, int32_t nRadius, CUnitList& out) const
{
    const uint64_t nReach = LeaderReachOf(nRadius);
    for (CDivision* pDivision : m_divisions)
        InsertLeaderWithinReach(*pDivision, point, nReach, out);
    // The result is the first entry of out, so units already in out before the call take part.
    return out.IsEmpty() ? nullptr : out.GetAt(0);
}

template <class TGoesBefore> void CDivList::InsertBeforeFirst(CDivision* pDivision, TGoesBefore goesBefore)
{
    if (!pDivision)
        return;
    // The new division goes in front of the first one the test accepts, or at the end when there
    // is none. The callers' tests read pDivision only when run, after the null check above.
    m_divisions.insert(std::find_if(m_divisions.begin(), m_divisions.end(), goesBefore), pDivision);
    m_bIndexValid = false;
}

void CDivList::Add(CDivision* pDivision)
{
    if (!pDivision)
        return;
    m_divisions.push_back(pDivision);
    m_bIndexValid = false;
}

void CDivList::AppendList(const CDivList& other)
{
    if (&other != this)
    {
        // The battle AI copies lists many times a step: no copy of the other list is needed.
        for (CDivision* pDivision : other.m_divisions)
            Add(pDivision);
        return;
    }
    // Through a copy, so that a list may be appended to itself.
    const std::vector<CDivision*> divisions(other.m_divisions.begin(), other.m_divisions.end());
    for (CDivision* pDivision : divisions)
        Add(pDivision);
}

void CDivList::InsertByKey(CDivision* pDivision)
{
    // Ascending, with the newcomer ahead of its equals: 5 put into 3, 5, 9 lands between 3 and the
    // old 5.
    InsertBeforeFirst(pDivision, [&](CDivision* p) { return p->m_nSortKey >= pDivision->m_nSortKey; });
}

void CDivList::InsertByDistanceValue(CDivision* pDivision)
{
    InsertBeforeFirst(pDivision, [&](CDivision* p) { return p->m_nSortDistance >= pDivision->m_nSortDistance; });
}

void CDivList::InsertSortedByDistance(CDivision* pDivision, const CPoint2i& point)
{
    // Checked here too, because the position is read before InsertBeforeFirst sees the pointer.
    if (!pDivision)
        return;
    const uint64_t nDistance = MATH_SquaredDistance(point, pDivision->GetPosition());
    // Farthest first: a squared distance of 400 put into 900, 400, 100 lands after the old 400 and
    // before 100.
    InsertBeforeFirst(pDivision,
                      [&](CDivision* p) { return MATH_SquaredDistance(point, p->GetPosition()) < nDistance; });
}

void CDivList::InsertSortedByX(CDivision* pDivision)
{
    InsertBeforeFirst(pDivision, [&](CDivision* p) { return GetX(p) >= GetX(pDivision); });
}

void CDivList::InsertSortedByY(CDivision* pDivision)
{
    InsertBeforeFirst(pDivision, [&](CDivision* p) { return GetY(p) >= GetY(pDivision); });
}

template <class TCoordinate> void CDivList::SortBy(bool bAscending, TCoordinate coordinate)
{
    // Inserting each in front of the first with the same or a greater coordinate is what makes
    // ascending sorting reverse equal ones and descending sorting keep them.
    CDivisions sorted;
    for (CDivision* pDivision : m_divisions)
        sorted.insert(std::find_if(sorted.begin(), sorted.end(),
                                   [&](CDivision* p) { return coordinate(p) >= coordinate(pDivision); }),
                      pDivision);
    m_divisions.clear();
    // With A, B, C at 10, 20, 10 the sorted list is C, A, B. Ascending keeps that; descending
    // pushes each to the front and yields B, A, C.
    for (CDivision* pDivision : sorted)
    {
        if (bAscending)
            m_divisions.push_back(pDivision);
        else
            m_divisions.push_front(pDivision);
    }
    m_bIndexValid = false;
}

void CDivList::SortByX(bool bAscending)
{
    SortBy(bAscending, GetX);
}

void CDivList::SortByY(bool bAscending)
{
    SortBy(bAscending, GetY);
}

template <class TTest> void CDivList::RemoveIf(TTest test)
{
    // Collected first, then removed: the test may read other divisions of the list.
    std::vector<CDivision*> doomed;
    for (CDivision* pDivision : m_divisions)
        if (test(pDivision))
            doomed.push_back(pDivision);
    // remove drops every occurrence of the pointer, so a division listed twice goes entirely.
    for (CDivision* pDivision : doomed)
        m_divisions.remove(pDivision);
    m_bIndexValid = false;
}

// Returns its argument even when the list did not hold it.
CDivision* CDivList::Remove(CDivision* pDivision)
{
    m_divisions.remove(pDivision);
    m_bIndexValid = false;
    return pDivision;
}

CDivision* CDivList::RemoveByNumber(int32_t nNumber)
{
    auto it = std::find_if(m_divisions.begin(), m_divisions.end(),
                           [&](CDivision* pDivision) { return pDivision->m_nDivNo == nNumber; });
    if (it == m_divisions.end())
        return nullptr;
    return Remove(*it);
}

void CDivList::RemoveDivs12To17()
{
    // A number the list lacks is skipped; of several different divisions with one number only the
    // first goes.
    for (int32_t n = 12; n <= 17; ++n)
        RemoveByNumber(n);
}

void CDivList::RemoveDivs18And19()
{
    RemoveByNumber(18);
    RemoveByNumber(19);
}

void CDivList::RemoveDivs7And11()
{
    RemoveByNumber(7);
    RemoveByNumber(11);
}

void CDivList::RemoveDelayed()
{
    RemoveIf([](CDivision* p) { return p->m_nArrivalFrame != CDivision::ARRIVAL_PRESENT; });
}

void CDivList::RemoveWithoutLivingUnits()
{
    RemoveIf([](CDivision* p) { return !p->m_bHasLivingBattalions; });
}

void CDivList::RemoveEliminated()
{
    RemoveIf([](CDivision* p) { return p->m_bEliminated; });
}

void CDivList::RemoveAll(const CDivList& other)
{
    // Through a copy, so that a list passed to itself ends up empty instead of being changed while
    // it is walked.
    const std::vector<CDivision*> divisions(other.m_divisions.begin(), other.m_divisions.end());
    for (CDivision* pDivision : divisions)
        m_divisions.remove(pDivision);
    m_bIndexValid = false;
}

CDivision* CDivList::PopNearest(const CPoint2i& point, int32_t nMaxDistance)
{
    // The facing is a filler, as NO_SECTOR keeps it from being read; the type -1 admits all
    // division types.
    CDivision* pDivision = GetNearestDivision(point, COrientation(), true, true, nMaxDistance, -1, NO_SECTOR);
    if (pDivision)
        Remove(pDivision);
    return pDivision;
}

CDivision* CDivList::PopPreferred(const CPoint2i& point)
{
    CDivision* pFirst = nullptr;
    CDivision* pSecond = nullptr;
    CDivision* pNearest = nullptr;
    // The start value is 10000 squared and limits only the nearest pick; numbers 7 and 11 are
    // taken at any distance.
    uint64_t nBest = PREFERRED_REACH_SQUARED;
    for (CDivision* pDivision : m_divisions)
    {
        // A later division with the same number replaces an earlier one, the reverse of
        // GetDivision.
        if (pDivision->m_nDivNo == PREFERRED_FIRST)
            pFirst = pDivision;
        if (pDivision->m_nDivNo == PREFERRED_SECOND)
            pSecond = pDivision;
        const uint64_t nDistance = MATH_SquaredDistance(point, pDivision->GetPosition());
        if (nDistance < nBest)
        {
            nBest = nDistance;
            pNearest = pDivision;
        }
    }
    CDivision* pPick = pFirst ? pFirst : (pSecond ? pSecond : pNearest);
    if (pPick)
        Remove(pPick);
    return pPick;
}

template <class TCoordinate> CDivision* CDivList::PopMax(TCoordinate coordinate)
{
    CDivision* pBest = nullptr;
    int32_t nBest = POP_MAX_START;
    // On equal coordinates the later division wins, because of the >=. A coordinate below -10000
    // would not be picked.
    for (CDivision* pDivision : m_divisions)
        if (coordinate(pDivision) >= nBest)
        {
            nBest = coordinate(pDivision);
            pBest = pDivision;
        }
    if (pBest)
        Remove(pBest);
    return pBest;
}

CDivision* CDivList::PopMaxX()
{
    return PopMax(GetX);
}

CDivision* CDivList::PopMaxY()
{
    return PopMax(GetY);
}
