/*
 * Answers questions about a group of units, and applies changes to it, by walking a vector of unit
 * pointers from front to back. Entries are used without a null check, so a null pointer must not
 * be put into a list. The functions differ in which marks they test (active, alive, eliminated),
 * so two results need not cover the same units. Distances are compared as 64-bit squares, without
 * a root. CollectWithinRadius stores its distances in the units' own sort keys, which InsertSorted
 * reads; a key therefore holds only until the next such pass.
 */
#include "units/UnitList.h"

#include "battlefield/Battlefield.h"
#include "foundation/RandStream.h"
#include "units/HalfOpenRect.h"
#include "units/Unit.h"

#include <algorithm>

namespace
{
// Below 0 on purpose of the tests elsewhere: CUnit::LoseHealth takes nothing more from such a
// unit, and Heal below passes it over.
constexpr int32_t KILLED_HEALTH = -10;

// A filter other than GROUND_LOW and GROUND_WALL, GROUND_ANY included, lets every unit through.
bool PassesGround(const CUnit& unit, int32_t nGroundFilter)
{
    const bool bOnWall = (unit.m_dwState & CUnit::STATE_ON_WALL) != 0;
    if (nGroundFilter == CUnitList::GROUND_LOW)
        return !bOnWall;
    if (nGroundFilter == CUnitList::GROUND_WALL)
        return bOnWall;
    return true;
}

bool IsAccepted(const CUnit& unit, bool bAny, bool bActiveOnly)
{
    if (bAny || unit.m_bActive)
        return true;
    return unit.m_bAlive && !bActiveOnly;
}

int64_t SquaredPointDistance(const CPoint2i& a, const CPoint2i& b)
{
    // Widened before the subtraction, as the square soon leaves 32 bits: 50000 apart on one axis
    // gives 2500000000, above the int32_t limit of 2147483647.
    const int64_t dx = static_cast<int64_t>(a.x) - b.x;
    const int64_t dy = static_cast<int64_t>(a.y) - b.y;
    return dx * dx + dy * dy;
}

// The battalions and divisions count their able units several times a step: the filters are
// decided once, and the loop adds the tests' results without a branch a unit.
int32_t CountAble(const std::vector<CUnit*>& units)
{
    int32_t n = 0;
    // Each unit adds 0 or 1: alive, no regroup delay and not eliminated gives 1 & 1 & 1 = 1, while
    // a delay of 5 gives 1 & 0 & 1 = 0. GetCount repeats these conditions for its ground filters,
    // so the two must change together.
    for (const CUnit* pUnit : units)
        n += static_cast<int32_t>(pUnit->m_bAlive & (pUnit->m_nRegroupDelay == 0) & !pUnit->m_bEliminated);
    return n;
}

int32_t CountAlive(const std::vector<CUnit*>& units)
{
    int32_t n = 0;
    for (const CUnit* pUnit : units)
        n += static_cast<int32_t>(pUnit->m_bAlive);
    return n;
}
} // namespace

CUnitList::CUnitList() = default;

CUnitList::~CUnitList() = default;

bool CUnitList::AddUnique(CUnit* pUnit)
{
    if (Contains(pUnit))
        return false;
    m_lstUnits.push_back(pUnit);
    return true;
}

void CUnitList::Append(const CUnitList& other)
{
    // A vector must not insert a range of its own elements, so appending a list to itself does
    // nothing rather than doubling it.
    if (&other == this)
        return;
    m_lstUnits.insert(m_lstUnits.end(), other.m_lstUnits.begin(), other.m_lstUnits.end());
}

void CUnitList::AppendUnique(const CUnitList& other)
{
    // Every unit of this list is already in it, so the searches could add nothing.
    if (&other == this)
        return;
    // Each call searches the whole list, the units just added included, so a unit that stands
    // twice in other goes in once. The cost grows with the product of the two lengths.
    for (CUnit* pUnit : other.m_lstUnits)
        AddUnique(pUnit);
}

void CUnitList::InsertSorted(CUnit* pUnit)
{
    // The list must already be in key order and the unit's key set before the call. With keys 10,
    // 20, 20, 30 a new 20 goes in just before the 30; with no greater key the unit goes to the
    // end.
    auto it = std::find_if(m_lstUnits.begin(), m_lstUnits.end(),
                           [pUnit](const CUnit* p) { return p->m_nSortKey > pUnit->m_nSortKey; });
    m_lstUnits.insert(it, pUnit);
}

bool CUnitList::Remove(const CUnit* pUnit)
{
    auto it = std::find(m_lstUnits.begin(), m_lstUnits.end(), pUnit);
    if (it == m_lstUnits.end())
        return false;
    // The rest keep their order, and a second entry of the same unit stays in the list.
    m_lstUnits.erase(it);
    return true;
}

void CUnitList::DeleteAll(bool bDeleteUnits)
{
    if (bDeleteUnits)
    {
        // A unit's destructor takes itself out of the lists of others; this list is emptied first
        // so that nothing walks it while its units go.
        std::vector<CUnit*> units;
        units.swap(m_lstUnits);
        // Every entry is deleted, so a unit may stand in the list only once when this is asked
        // for.
        for (CUnit* pUnit : units)
            delete pUnit;
    }
    m_lstUnits.clear();
}

bool CUnitList::Contains(const CUnit* pUnit) const
{
    return std::find(m_lstUnits.begin(), m_lstUnits.end(), pUnit) != m_lstUnits.end();
}

// --- Finding ---

CUnit* CUnitList::GetUnit(int32_t nUnitNo, bool bAny, bool bActiveOnly) const
{
    for (CUnit* pUnit : m_lstUnits)
        if (pUnit->m_nUnitNo == nUnitNo && IsAccepted(*pUnit, bAny, bActiveOnly))
            return pUnit;
    return nullptr;
}

CUnit* CUnitList::FindUnit(int32_t nUnitNo, bool bAny, bool bActiveOnly) const
{
    for (CUnit* pUnit : m_lstUnits)
        if (pUnit->m_nUnitNo2 == nUnitNo && IsAccepted(*pUnit, bAny, bActiveOnly))
            return pUnit;
    return nullptr;
}

// The unit's state is not looked at: a dead or inactive unit with these four numbers is found as
// well.
CUnit* CUnitList::FindUnit(int32_t nArmyNo, int32_t nDivisionNo, int32_t nBattalionNo, int32_t nUnitNo) const
{
    for (CUnit* pUnit : m_lstUnits)
        if (pUnit->m_nArmyNo == nArmyNo && pUnit->m_nDivisionNo == nDivisionNo &&
            pUnit->m_nBattalionNo == nBattalionNo && pUnit->m_nUnitNo == nUnitNo)
            return pUnit;
    return nullptr;
}

CUnit* CUnitList::GetRandomUnit() const
{
    if (m_lstUnits.empty())
        return nullptr;
    // The upper bound is the last index, 4 for a list of five; the check above keeps it from
    // becoming -1.
    const int32_t i = MATH_RandomInRange(0, GetCount() - 1, 0, __FILE__, __LINE__);
    return m_lstUnits[static_cast<size_t>(i)];
}

CUnit* CUnitList::FindDivisionLeader(bool bByFirstQuality, bool bByLeadership, bool bByCombatSkill) const
{
    CUnit* pBest = nullptr;
    for (CUnit* pUnit : m_lstUnits)
    {
        if (!pUnit->m_bActive || pUnit->m_bEliminated || pUnit->m_nUnitNo != 0)
            continue;
        CUnitDivision* pDivision = pUnit->GetDivision();
        // Unit number 0 is not enough: the division must also name this very unit as its leader.
        if (!pDivision || pDivision->FindLeaderUnit() != pUnit)
            continue;
        const CUnitCommander* pCommander = pDivision->GetCommander();
        if (!pCommander)
            continue;
        int32_t nValue;
        // The flags are tried in this order, so the first one set decides when several are; with
        // none set the second quality is taken.
        if (bByFirstQuality)
            nValue = pCommander->GetFirstQuality();
        else if (bByLeadership)
            nValue = pCommander->GetLeadership();
        else if (bByCombatSkill)
            nValue = pCommander->GetCombatSkill(false);
        else
            nValue = pCommander->GetSecondQuality();
        if (nValue > 0)
            pBest = pUnit;
    }
    return pBest;
}

CUnit* CUnitList::GetNearestUnit(const CPoint2i& pt, int32_t nRadius, int32_t nMaxAttackers, bool bNeedFreeLine,
                                 const CRect2i& bounds) const
{
    const bool bBounded = bounds.left != 0 || bounds.top != 0 || bounds.right != 0 || bounds.bottom != 0;
    const int64_t nRadius2 = static_cast<int64_t>(nRadius) * nRadius;
    // Starting at the squared radius, not beyond it, lets a unit standing exactly on the radius
    // count as found.
    int64_t nBest2 = nRadius2;
    CUnit* pBest = nullptr;
    for (CUnit* pUnit : m_lstUnits)
    {
        // Every test is a pure question, so their order changes no choice. The distance comes
        // first: it turns away most units of a long list, and reads only the position's line of
        // the unit, where the leader test and the attacker count read two more (its numbers, at
        // the unit's end, and its attackers, at its start). The line of sight, the dearest, is
        // asked only of a unit nearer than the best so far.
        const int64_t d2 = SquaredPointDistance(pt, pUnit->m_ptPosition);
        // Only a greater distance is refused, so a later unit at the same distance goes on to the
        // other tests and can replace the earlier one.
        if (d2 > nRadius2 || d2 > nBest2)
            continue;
        if (!pUnit->m_bActive)
            continue;
        // With nMaxAttackers 2 the general is passed over from 6 close attackers on, a division
        // leader from 4 and others from 2. A limit of 0 refuses every unit, even one without
        // attackers.
        int32_t nLimit = nMaxAttackers;
        if (pUnit->IsGeneral())
            nLimit = nMaxAttackers * 3;
        else if (pUnit->IsDivisionLeader())
            nLimit = nMaxAttackers * 2;
        if (pUnit->m_lstCloseAttackers.GetCount() >= nLimit)
            continue;
        if (bBounded && !InHalfOpenRect(bounds, pUnit->m_ptPosition))
            continue;
        if (bNeedFreeLine)
        {
            if (pUnit->m_fSighting <= 0.0f)
                continue;
            const int32_t nGround = (pUnit->m_dwState & CUnit::STATE_ON_WALL) ? 2 : 1;
            // A unit without a battlefield has no line to test and counts as seen.
            if (pUnit->m_pBattlefield && pUnit->m_pBattlefield->IsLineBlocked(pt, pUnit->m_ptPosition, nGround, true))
                continue;
        }
        pBest = pUnit;
        nBest2 = d2;
    }
    return pBest;
}

// --- Counting and statistics ---

int32_t CUnitList::GetCount(bool bAbleOnly, bool bAliveOnly, int32_t nGroundFilter) const
{
    if (!bAbleOnly && !bAliveOnly && nGroundFilter == GROUND_ANY)
        return GetCount();
    // At least one of the two flags is set here. When both are, the able count is right for both,
    // since it demands a living unit too.
    if (nGroundFilter == GROUND_ANY)
        return bAbleOnly ? CountAble(m_lstUnits) : CountAlive(m_lstUnits);
    int32_t n = 0;
    for (const CUnit* pUnit : m_lstUnits)
    {
        if (!PassesGround(*pUnit, nGroundFilter))
            continue;
        // With neither flag set, the units on the chosen ground count whether they live or not.
        if (bAbleOnly || bAliveOnly)
        {
            if (!pUnit->m_bAlive)
                continue;
            if (bAbleOnly && (pUnit->m_nRegroupDelay != 0 || pUnit->m_bEliminated))
                continue;
        }
        ++n;
    }
    return n;
}

int32_t CUnitList::CountInRect(const CRect2i& rc) const
{
    int32_t n = 0;
    for (const CUnit* pUnit : m_lstUnits)
        if (pUnit->m_bAlive && InHalfOpenRect(rc, pUnit->m_ptPosition))
            ++n;
    return n;
}

int32_t CUnitList::CountEngaged() const
{
    int32_t n = 0;
    for (const CUnit* pUnit : m_lstUnits)
        if (!pUnit->m_bEliminated && pUnit->m_nCombatLock > 0)
            ++n;
    return n;
}

namespace
{
// Eliminated units are left out of both the sum and the divisor, so they do not pull the average
// down. The sum is kept in 64 bits.
template <class TValue> int32_t AverageOfRemaining(const std::vector<CUnit*>& units, TValue value)
{
    int64_t nSum = 0;
    int32_t n = 0;
    for (const CUnit* pUnit : units)
        if (!pUnit->m_bEliminated)
        {
            nSum += value(*pUnit);
            ++n;
        }
    // Whole-number division drops the fraction: 50, 60 and 65 give 175 / 3 = 58. A list with
    // nobody remaining gives 0 instead of dividing by zero.
    return n ? static_cast<int32_t>(nSum / n) : 0;
}
} // namespace

int32_t CUnitList::GetAverageMorale() const
{
    return AverageOfRemaining(m_lstUnits, [](const CUnit& unit) { return unit.GetMoraleValue(); });
}

int32_t CUnitList::GetAverageHealth() const
{
    return AverageOfRemaining(m_lstUnits, [](const CUnit& unit) { return unit.m_nHealth; });
}

int32_t CUnitList::GetAverageFatigue() const
{
    return AverageOfRemaining(m_lstUnits, [](const CUnit& unit) { return unit.m_nFatigue; });
}

// Sums in floating point instead of using AverageOfRemaining, which would cut the factor to a
// whole number.
double CUnitList::GetAverageCombatFactor() const
{
    double dSum = 0.0;
    int32_t n = 0;
    for (const CUnit* pUnit : m_lstUnits)
        if (!pUnit->m_bEliminated)
        {
            dSum += pUnit->m_fCombatFactor;
            ++n;
        }
    return n ? dSum / n : 0.0;
}

int32_t CUnitList::GetTotalCombatValue(bool bSkipEliminated) const
{
    int32_t nSum = 0;
    for (const CUnit* pUnit : m_lstUnits)
        if (!bSkipEliminated || !pUnit->m_bEliminated)
            nSum += pUnit->GetCombatValue();
    return nSum;
}

int32_t CUnitList::GetTotalDefenceValue(bool bSkipEliminated) const
{
    int32_t nSum = 0;
    for (const CUnit* pUnit : m_lstUnits)
        if (!bSkipEliminated || !pUnit->m_bEliminated)
            nSum += pUnit->m_nBlock;
    return nSum;
}

int32_t CUnitList::GetCombatStrength(bool bAliveOnly, bool bSkipEliminated) const
{
    int32_t nAttack = 0;
    int32_t nDefence = 0;
    for (const CUnit* pUnit : m_lstUnits)
    {
        if (bAliveOnly && (!pUnit->m_bAlive || (bSkipEliminated && pUnit->m_bEliminated)))
            continue;
        if (pUnit->IsShooterKind())
        {
            // A shooter counts by its shot attack, scaled by condition, instead of its combat
            // value and block. A shot attack of 60 at condition 0.5 gives x = 30, which adds 7 to
            // the attack (7.5 cut) and 10 to the defence. The cut is made for each unit, before
            // the sums.
            const double x = pUnit->m_nShotAttack * pUnit->m_fConditionFactor;
            nAttack += static_cast<int32_t>(x * 0.25);
            nDefence += static_cast<int32_t>(x / 3.0);
        }
        else
        {
            nAttack += pUnit->GetCombatValue();
            nDefence += pUnit->m_nBlock;
        }
    }
    // The mean of the two sums, cut to a whole number: the shooter above, alone in the list, gives
    // (7 + 10) / 2 = 8.
    return (nAttack + nDefence) / 2;
}

// --- Group changes ---

void CUnitList::SetEmotion(int32_t nKind, int32_t nTime)
{
    for (CUnit* pUnit : m_lstUnits)
        if (pUnit->m_bActive && !pUnit->m_bEliminated)
            pUnit->SetEmotion(nKind, nTime);
}

void CUnitList::SetEmotionTime(int32_t nTime)
{
    for (CUnit* pUnit : m_lstUnits)
        if (pUnit->m_bActive && !pUnit->m_bEliminated)
            pUnit->m_nEmotionTime = nTime;
}

void CUnitList::ChangeMorale(double dAmount)
{
    for (CUnit* pUnit : m_lstUnits)
        if (pUnit->m_bActive && !pUnit->m_bEliminated)
            pUnit->ChangeMorale(dAmount);
}

// Units at 0 health or below are passed over, so healing does not bring back the dead.
void CUnitList::Heal(double dAmount)
{
    for (CUnit* pUnit : m_lstUnits)
        if (pUnit->m_bActive && pUnit->m_nHealth > 0)
            pUnit->Heal(dAmount);
}

void CUnitList::UpdateCombatFactors()
{
    for (CUnit* pUnit : m_lstUnits)
        if (pUnit->m_bActive)
            pUnit->UpdateCombatFactor();
}

void CUnitList::KillRandomly(int32_t nPercent)
{
    for (CUnit* pUnit : m_lstUnits)
    {
        // Skipped before the draw, so these leaders use up no random number.
        if (pUnit->IsGeneral() || pUnit->IsDivisionLeader())
            continue;
        // From 100 percent on the draw is skipped altogether, so the number of draws taken from
        // the random stream depends on nPercent. At 30 a draw of 1 to 30 kills. Only the health is
        // set here; the unit's marks stay as they are.
        if (nPercent >= 100 || nPercent >= MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__))
            pUnit->m_nHealth = KILLED_HEALTH;
    }
}

// Inactive and dead units are reset too, so no old count is left on any entry.
void CUnitList::ResetTargetedCounts()
{
    for (CUnit* pUnit : m_lstUnits)
        pUnit->m_nTimesTargeted = 0;
}

void CUnitList::ResetClimbMarks()
{
    for (CUnit* pUnit : m_lstUnits)
        pUnit->m_bClimbMark = false;
}

namespace
{
// The lines are those of the battlefield pointer and from the position to the end of the walk's
// fields (see the order of the unit's data), a member of each. Always inline: the compiler takes a
// function of prefetches alone for one without effect and drops its calls.
[[gnu::always_inline]] inline void PrefetchLines(const CUnit& unit)
{
    // The step reads the unit's data from the bases' battlefield pointer and walk memory to the
    // walk's fields: eight lines in a row (see the order of CUnit's data), one member of each.
    __builtin_prefetch(&unit.m_pBattlefield);
    __builtin_prefetch(&unit.m_ptPosition);
    __builtin_prefetch(&unit.m_pArmy);
    __builtin_prefetch(&unit.m_pDivision);
    __builtin_prefetch(&unit.m_vLastStep);
    __builtin_prefetch(&unit.m_nTurnCooldown);
    __builtin_prefetch(&unit.m_nRestFrames);
    __builtin_prefetch(&unit.m_nBlockedFrames);
}
} // namespace

// Gives walks outside this class the same set of lines that ActionAll asks for, so the set is kept
// in one place.
void CUnitList::PrefetchStepLines(const CUnit& unit)
{
    PrefetchLines(unit);
}

// A prefetch is only a hint and changes no result; moving these members within CUnit can cost
// speed here, but not correctness.
void CUnitList::PrefetchAltitudeLines(const CUnit& unit)
{
    // The state, the position and the last one, the ground's altitude and the emotion's time.
    __builtin_prefetch(&unit.m_ptPrevPosition);
    __builtin_prefetch(&unit.m_ptPosition);
    __builtin_prefetch(&unit.m_dwState);
    __builtin_prefetch(&unit.m_fGroundAltitude);
}

void CUnitList::ActionAll()
{
    // By index: a unit's step never adds to or removes from the list it runs from.
    constexpr auto AHEAD = static_cast<std::size_t>(STEP_PREFETCH_AHEAD);
    const std::size_t nCount = m_lstUnits.size();
    for (std::size_t i = 0; i < nCount; ++i)
    {
        // With ten units, step 0 asks for unit 4 and step 5 for unit 9; from step 6 on there is
        // nothing left to ask for. The sum stands on the left because nCount - AHEAD would wrap
        // around for a list shorter than AHEAD.
        if (i + AHEAD < nCount)
            PrefetchLines(*m_lstUnits[i + AHEAD]);
        m_lstUnits[i]->Action();
    }
}

// --- Building other lists ---

void CUnitList::CollectFiltered(CUnitList& out, int32_t nGroundFilter, bool bActiveOnly, int32_t nFlagsAny,
                                int32_t nFlagsNone, int32_t nKind) const
{
    // The caller has to name one of the two grounds; with another value, GROUND_ANY included, out
    // is left as it was.
    if (nGroundFilter != GROUND_LOW && nGroundFilter != GROUND_WALL)
        return;
    const DWORD dwAny = static_cast<DWORD>(nFlagsAny);
    const DWORD dwNone = static_cast<DWORD>(nFlagsNone);
    for (CUnit* pUnit : m_lstUnits)
    {
        if (bActiveOnly && !pUnit->m_bActive)
            continue;
        // A single bit of dwNone in the state is enough to refuse the unit, whatever dwAny says;
        // nKind -1 takes every unit type.
        if ((pUnit->m_dwState & dwNone) != 0 || (nKind != -1 && pUnit->m_nUnitType != nKind))
            continue;
        if (!PassesGround(*pUnit, nGroundFilter))
            continue;
        // One shared bit is enough, and a mask of 0 asks for nothing. With dwAny 6 and dwNone 1,
        // state 2 passes, state 3 is refused above and state 8 here.
        if (dwAny != 0 && (pUnit->m_dwState & dwAny) == 0)
            continue;
        // Adds to what out already holds, without a search for duplicates. out must not be this
        // list, as growing it would invalidate the loop's iterators.
        out.AddTail(pUnit);
    }
}

void CUnitList::CollectWithinRadius(const CPoint2i& pt, int32_t nRadius, CUnitList& out) const
{
    // out must be another list than this one, or the units to search would be gone before the
    // loop.
    out.RemoveAll();
    const int64_t nRadius2 = static_cast<int64_t>(nRadius) * nRadius;
    for (CUnit* pUnit : m_lstUnits)
    {
        if (pUnit->m_bEliminated)
            continue;
        const int64_t d2 = SquaredPointDistance(pt, pUnit->m_ptPosition);
        if (d2 <= nRadius2)
        {
            // The key has 32 bits, so greater squares are capped: 46341 squared is 2147488281,
            // just over the limit. Units that far away share one key and stand in the order of
            // this list. The key must be written before InsertSorted compares it.
            pUnit->m_nSortKey = static_cast<int32_t>(std::min<int64_t>(d2, INT32_MAX));
            out.InsertSorted(pUnit);
        }
    }
}
