// A list of unit pointers, kept by the battlefield, battalions, divisions, armies and units. It
// owns nothing unless told to: the lists of an object's attackers only point at their units. Besides
// holding units it answers what battalions, divisions, the army and the battle screen ask of a group
// of units: counts, finding by number, the nearest unit, averages and sums, and group-wide changes.
// It keeps its entries in insertion order in a vector, so that adding and removing during a step
// reuse the capacity already there instead of allocating.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CBattlefield;
class CUnit;

class CUnitList
{
public:
    using const_iterator = std::vector<CUnit*>::const_iterator;
    // The ground filters: any unit, units not on a wall, units on a wall.
    static constexpr int32_t GROUND_ANY = -1;
    static constexpr int32_t GROUND_LOW = 1;
    static constexpr int32_t GROUND_WALL = 2;

    CUnitList();
    CUnitList(const CUnitList& other) = default;
    CUnitList& operator=(const CUnitList& other) = default;
    virtual ~CUnitList();

    // --- Membership ---
    // Appends without looking for the unit: a unit may be in the list twice.
    void AddTail(CUnit* pUnit) { m_lstUnits.push_back(pUnit); }
    // Adds the unit when it is not in the list yet; true when added.
    bool AddUnique(CUnit* pUnit);
    void Append(const CUnitList& other);
    void AppendUnique(const CUnitList& other);
    // Inserts before the first unit of a greater sort key (equal keys keep their arrival order).
    void InsertSorted(CUnit* pUnit);
    // Removes the first entry of the unit; false when it is not there.
    bool Remove(const CUnit* pUnit);
    // Empties the list without deleting the units.
    void RemoveAll() { m_lstUnits.clear(); }
    // Makes room for this many units at once: a list that fills as armies close in then grows
    // (and allocates) in the middle of a battle only when it passes the room given.
    void Reserve(int32_t nCount)
    {
        if (nCount > 0)
            m_lstUnits.reserve(static_cast<std::size_t>(nCount));
    }
    // Asks the processor for the list's own fields and for its room, to be written, as far as the
    // list is filled now (at least a line): a list about to be emptied and filled again with about
    // as many units, long after its last use, has them far in memory.
    [[gnu::always_inline]] void PrefetchForRefill() const
    {
        constexpr std::size_t LINE = 64;
        __builtin_prefetch(&m_lstUnits, 1);
        const char* const pRoom = reinterpret_cast<const char*>(m_lstUnits.data());
        const std::size_t nBytes = m_lstUnits.size() * sizeof(CUnit*);
        for (std::size_t i = 0; i == 0 || i < nBytes; i += LINE)
            __builtin_prefetch(pRoom + i, 1);
    }
    // With bDeleteUnits the units are deleted first (only their owner, the battalion, does that).
    void DeleteAll(bool bDeleteUnits);
    bool Contains(const CUnit* pUnit) const;
    // Every entry, living or not.
    int32_t GetCount() const { return static_cast<int32_t>(m_lstUnits.size()); }
    bool IsEmpty() const { return m_lstUnits.empty(); }
    CUnit* GetAt(int32_t i) const { return m_lstUnits[static_cast<std::size_t>(i)]; }
    const_iterator begin() const { return m_lstUnits.begin(); }
    const_iterator end() const { return m_lstUnits.end(); }

    // --- Finding ---
    // The first unit of the number (GetUnit: m_nUnitNo, FindUnit: its second copy) that is accepted:
    // with bAny every one; else an active unit, or an inactive living one unless bActiveOnly.
    CUnit* GetUnit(int32_t nUnitNo, bool bAny, bool bActiveOnly) const;
    CUnit* FindUnit(int32_t nUnitNo, bool bAny, bool bActiveOnly) const;
    // The unit of the four numbers, or null.
    CUnit* FindUnit(int32_t nArmyNo, int32_t nDivisionNo, int32_t nBattalionNo, int32_t nUnitNo) const;
    // A unit drawn on the default stream; null (no draw) for an empty list.
    CUnit* GetRandomUnit() const;
    CUnit* FindDivisionLeader(bool bByFirstQuality, bool bByLeadership, bool bByCombatSkill) const;
    // The nearest active unit within the radius whose close attackers leave room (the general three
    // times, a division leader twice nMaxAttackers), seen from the point when bNeedFreeLine, inside
    // the bounds unless they are all 0; among equally near units the later one in the list.
    CUnit* GetNearestUnit(const CPoint2i& pt, int32_t nRadius, int32_t nMaxAttackers, bool bNeedFreeLine,
                          const CRect2i& bounds) const;

    // --- Counting and statistics ---
    int32_t GetCount(bool bAbleOnly, bool bAliveOnly, int32_t nGroundFilter) const;
    int32_t CountInRect(const CRect2i& rc) const;
    int32_t CountEngaged() const;
    int32_t GetAverageMorale() const;
    int32_t GetAverageHealth() const;
    int32_t GetAverageFatigue() const;
    double GetAverageCombatFactor() const;
    int32_t GetTotalCombatValue(bool bSkipEliminated) const;
    int32_t GetTotalDefenceValue(bool bSkipEliminated) const;
    int32_t GetCombatStrength(bool bAliveOnly, bool bSkipEliminated) const;

    // --- Group changes ---
    void SetEmotion(int32_t nKind, int32_t nTime);
    void SetEmotionTime(int32_t nTime);
    void ChangeMorale(double dAmount);
    void Heal(double dAmount);
    void UpdateCombatFactors();
    void KillRandomly(int32_t nPercent);
    void ResetTargetedCounts();
    void ResetClimbMarks();
    // One simulation step of every unit, in list order.
    void ActionAll();
    // Asks the processor for the lines of the unit that its step reads. A battle of several thousand
    // units outgrows the cache: the walks of the units' steps ask for them this many units ahead.
    static void PrefetchStepLines(const CUnit& unit);
    // The same for the lines the altitude and emotion pass reads of a unit that has not moved.
    static void PrefetchAltitudeLines(const CUnit& unit);
    static constexpr int32_t STEP_PREFETCH_AHEAD = 4;

    // --- Building other lists ---
    void CollectFiltered(CUnitList& out, int32_t nGroundFilter, bool bActiveOnly, int32_t nFlagsAny, int32_t nFlagsNone,
                         int32_t nKind) const;
    void CollectUnits(CUnitList& out, int32_t nGroundFilter, bool bActiveOnly, int32_t nFlagsAny, int32_t nFlagsNone,
                      int32_t nKind) const
    {
        CollectFiltered(out, nGroundFilter, bActiveOnly, nFlagsAny, nFlagsNone, nKind);
    }
    // Empties out, then inserts every unit not eliminated within the radius, nearest first (the
    // squared distance goes into the unit's sort key).
    void CollectWithinRadius(const CPoint2i& pt, int32_t nRadius, CUnitList& out) const;

    // --- The same questions of every unit on a battlefield, asked of its cell grid ---
    // Each unit is met once, in the cell that holds its position; only the cells the rectangle or
    // the radius covers are visited. Among equally near units the one of the highest army,
    // division, battalion and unit numbers wins, as the later one in the battlefield's list does.
    static int32_t CountInRectOnField(const CBattlefield& field, const CRect2i& rc);
    static CUnit* GetNearestUnitOnField(const CBattlefield& field, const CPoint2i& pt, int32_t nRadius,
                                        int32_t nMaxAttackers, bool bNeedFreeLine, const CRect2i& bounds);

    // The nearest living unit within the radius of an army hostile to the unit's, or null.
    static CUnit* GetNearestEnemyOnField(const CBattlefield& field, const CUnit& unit, int32_t nRadius);

private:
    std::vector<CUnit*> m_lstUnits;
};
