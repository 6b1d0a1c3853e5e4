// A list of battalions in insertion order: a division's own battalions, or the battlefield's flat
// list of every battalion of the battle. The list never deletes its battalions unless told to.
#pragma once

#include "foundation/Point2i.h"

#include <vector>

class CBattalion;

class CBattList
{
public:
    CBattList() = default;
    // Frees the list only; the battalions stay.
    virtual ~CBattList() = default;
    CBattList(const CBattList&) = delete;
    CBattList& operator=(const CBattList&) = delete;

    void AddTail(CBattalion* pBattalion);
    // The first battalion with this number; null when there is none, or when it is eliminated and
    // bSkipEliminated is set, or holds a reaction order and bAllowHolding is clear.
    CBattalion* GetBattalion(int32_t nNumber, bool bSkipEliminated, bool bAllowHolding) const;
    int32_t GetCount(bool bSkipEliminated) const;
    // The battalion nearest the point among those strictly closer than nRadius (the first of equal
    // ones); null when none is that close or the radius is negative.
    CBattalion* GetNearestBattalion(const CPoint2i& point, bool bSkipEliminated, int32_t nRadius) const;
    // The nearest battalion that is not eliminated, removed from the list (every entry of it).
    CBattalion* TakeNearestBattalion(const CPoint2i& point, int32_t nRadius);
    // Appends the other list's battalions, in order (no copies).
    void AppendAll(const CBattList& other);
    // With bNotLost the units the battalions have not yet lost, else every unit of their unit
    // lists, the dead ones included.
    int32_t GetUnitCountSum(bool bNotLost) const;
    // The sums of the battalions' combat values, defence values and combat strengths.
    int32_t GetAttackSum() const;
    int32_t GetDefenceSum() const;
    int32_t GetCombatStrengthSum(bool bAliveOnly, bool bSkipEliminated) const;
    // The living units of the battalions, able ones only when asked.
    int32_t GetUnitCountOfKind(bool bAbleOnly) const;
    // Empties the list, deleting the battalions when asked.
    void DeleteAll(bool bDelete);

    std::vector<CBattalion*>::const_iterator begin() const { return m_battalions.begin(); }
    std::vector<CBattalion*>::const_iterator end() const { return m_battalions.end(); }

private:
    std::vector<CBattalion*> m_battalions;
};
