// A list of divisions: an army's own divisions, the battlefield's flat list of all of them, and the
// many short-lived lists of the battle AI (enemies, flanks, candidates nearest a point). The list
// never owns its divisions: emptying or deleting it, or removing a division, leaves the division
// alive. A division appended twice stands twice; the removals take out every entry of it.
#pragma once

#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "foundation/PooledAllocator.h"
#include "foundation/Rect2i.h"

#include <array>
#include <list>

class CDivision;
class CUnit;
class CUnitList;

class CDivList
{
public:
    // The angle of GetNearestDivision that switches the sector test off.
    static constexpr int32_t NO_SECTOR = 360;

    CDivList() = default;
    // Frees the entries only.
    virtual ~CDivList() = default;
    CDivList(const CDivList&) = delete;
    CDivList& operator=(const CDivList&) = delete;

    // --- Per-frame work ---
    // The step of every division in list order; always true.
    bool Action();
    // Every division's situation check runs at its next think.
    void ResetAICountdowns();

    // --- Lookups ---
    // The first division of the number; null when there is none, or when that one is busy and
    // bSkipBusy is set, or eliminated and bSkipEliminated is set.
    CDivision* GetDivision(int32_t nNumber, bool bSkipEliminated, bool bSkipBusy) const;
    // Counting from 1; null out of range.
    CDivision* GetByIndex(int32_t nIndex) const;
    CDivision* GetHead(bool bRemove);
    CDivision* GetTail() const;
    // All entries, or (bFiltered) those not eliminated whose unit ratio is at least dMinRatio
    // when it is above 0.
    int32_t GetCount(bool bFiltered = false, double dMinRatio = 0.0) const;
    int32_t CountPresent() const;
    bool IsEmpty() const { return m_divisions.empty(); }
    // The largest attack plus defence strength (both recomputed); the first of equal ones.
    CDivision* GetStrongest() const;
    // The first of the highest crowding level among those not eliminated; null when none is above 0.
    CDivision* GetMostCrowded() const;
    int32_t GetStrength(bool bAliveOnly, bool bSkipEliminated) const;
    int32_t GetOffFieldReinforcementStrength() const;
    // The nearest division strictly within nMaxDistance, within nAngle degrees of the facing (360:
    // any direction), of the type (-1: any); the first of equally near ones.
    CDivision* GetNearestDivision(const CPoint2i& point, const COrientation& facing, bool bLivingOnly,
                                  bool bSkipEliminated, int32_t nMaxDistance, int32_t nDivType, int32_t nAngle) const;
    CDivision* GetNearestDivisionTo(const CDivision* pDivision, int32_t nMaxDistance, int32_t nDivType, int32_t nAngle,
                                    bool bLivingOnly = true, bool bSkipEliminated = true) const;
    // Appends the divisions standing in the rectangle (left and top inclusive), in list order.
    void CollectInRect(CDivList& out, const CRect2i& rect, bool bActiveOnly, int32_t nMinUnits) const;
    // Inserts the leader units within the radius into out, nearest first (their sort key becomes the
    // squared distance); the first unit of out, or null.
    CUnit* CollectLeaderUnitsWithinRadius(const CPoint2i& point, int32_t nRadius, CUnitList& out) const;

    // --- Insertions (a null division is ignored) ---
    void Add(CDivision* pDivision);
    void AppendList(const CDivList& other);
    void InsertByKey(CDivision* pDivision);
    void InsertByDistanceValue(CDivision* pDivision);
    // From the farthest to the nearest; a division as near as one already there goes behind it.
    void InsertSortedByDistance(CDivision* pDivision, const CPoint2i& point);
    // Ascending; the new division goes in front of those with the same coordinate.
    void InsertSortedByX(CDivision* pDivision);
    void InsertSortedByY(CDivision* pDivision);
    void SortByX(bool bAscending);
    void SortByY(bool bAscending);

    // --- Removals (the divisions stay alive) ---
    CDivision* Remove(CDivision* pDivision);
    CDivision* RemoveByNumber(int32_t nNumber);
    void RemoveDivs12To17();
    void RemoveDivs18And19();
    void RemoveDivs7And11();
    void RemoveDelayed();
    void RemoveWithoutLivingUnits();
    void RemoveEliminated();
    void RemoveAll(const CDivList& other);
    // Empties the list, the divisions untouched.
    void Clear()
    {
        m_divisions.clear();
        m_bIndexValid = false;
    }
    CDivision* PopNearest(const CPoint2i& point, int32_t nMaxDistance);
    // Division 7, else division 11, else the nearest within 10000.
    CDivision* PopPreferred(const CPoint2i& point);
    // The greatest x (or y); the last of equal ones.
    CDivision* PopMaxX();
    CDivision* PopMaxY();

    // The AI makes and drops short lists of divisions many times a step: their nodes are pooled.
    using CDivisions = std::list<CDivision*, CPooledAllocator<CDivision*>>;

    CDivisions::const_iterator begin() const { return m_divisions.begin(); }
    CDivisions::const_iterator end() const { return m_divisions.end(); }

private:
    // Inserts before the first entry for which goesBefore(entry) holds, else appends.
    template <class TGoesBefore> void InsertBeforeFirst(CDivision* pDivision, TGoesBefore goesBefore);
    template <class TTest> void RemoveIf(TTest test);
    template <class TCoordinate> CDivision* PopMax(TCoordinate coordinate);
    template <class TCoordinate> void SortBy(bool bAscending, TCoordinate coordinate);

    // Division numbers below this are looked up through the index.
    static constexpr int32_t INDEXED_NUMBERS = 32;

    // The first entry of each indexed number, made again at the first look-up after a change.
    void BuildIndex() const;

    CDivisions m_divisions;
    // The army's general is looked up by number on every morale change and rout test: the index
    // spares the walk. A division's number never changes, so only the list's changes stale it.
    mutable std::array<CDivision*, INDEXED_NUMBERS> m_apFirstOfNumber{};
    mutable bool m_bIndexValid = false;
};
