// The battlefield's cell grid: building it, keeping units and terrain objects registered in the
// cells they touch, and the collecting queries that walk the cells of a rectangle.
#include "battlefield/Battlefield.h"

#include "battlefield/BattlefieldArmy.h"
#include "battlefield/CellRoomStore.h"
#include "battlefield/RectOverlap.h"
#include "foundation/IntSet.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace
{
// Terrain footprints are registered in cells snapped outwards to this step.
constexpr int32_t TERRAIN_SNAP = 16;

// The armies that stand in the relation to the army. Every unit asks for its enemies in reach every
// few steps, and a set made for each question was an allocation for each of its armies: the sets of
// every combination of armies are made once per thread, and the answer is the one of its armies.
const CIntSet& ArmiesOfRelation(const CBattlefieldArmy& army, int32_t nRelation)
{
    constexpr uint32_t COMBINATIONS = 1u << CBattlefield::NUM_ARMIES;
    static thread_local const std::array<CIntSet, COMBINATIONS> s_sets = []
    {
        std::array<CIntSet, COMBINATIONS> sets;
        for (uint32_t nMask = 0; nMask < COMBINATIONS; ++nMask)
            for (int32_t k = 0; k < CBattlefield::NUM_ARMIES; ++k)
                if (nMask & (1u << k))
                    sets[nMask].insert(k);
        return sets;
    }();
    uint32_t nMask = 0;
    for (int32_t k = 0; k < CBattlefield::NUM_ARMIES; ++k)
        if (army.GetRelation(k) == nRelation)
            nMask |= 1u << k;
    return s_sets[nMask];
}

// Whether a cell holds no unit of any army: the wide searches meet mostly empty cells, and the four
// counts taken together cost one test rather than four.
inline bool HasNoUnits(const CBattlefieldCell& cell)
{
    static_assert(CBattlefieldCell::NUM_ARMIES == 4, "the test reads the four army lists");
    return (cell.GetUnitList(0).GetCount() | cell.GetUnitList(1).GetCount() | cell.GetUnitList(2).GetCount() |
            cell.GetUnitList(3).GetCount()) == 0;
}

// Walks the cells of a column-major range already cut to the grid, column by column, and in each
// column only the cells whose bit is set in its words of marks (see m_CellsWithUnits), in row order;
// in each cell the lists of the armies in the mask, in army order. A unit whose rectangle meets rc,
// that does not bear the query's stamp yet and is active takes the stamp and is handed to take: a
// unit in several cells comes once, at its first.
template <class Take>
void TakeNewUnitsInCells(const CBattlefieldCell* pCells, int32_t nRows, const uint64_t* pMarks, int32_t nRowWords,
                         int32_t x0, int32_t x1, int32_t y0, int32_t y1, const CRect2i& rc, uint32_t nArmies,
                         uint64_t nStamp, Take take)
{
    if (y0 > y1)
        return;
    const int32_t w0 = y0 >> 6;
    const int32_t w1 = y1 >> 6;
    const uint64_t nFirstMask = ~uint64_t{0} << (y0 & 63);
    const uint64_t nLastMask = ~uint64_t{0} >> (63 - (y1 & 63));
    for (int32_t x = x0; x <= x1; ++x)
    {
        const CBattlefieldCell* pColumn = &pCells[static_cast<size_t>(x) * nRows];
        const uint64_t* pColumnMarks = &pMarks[static_cast<size_t>(x) * nRowWords];
        for (int32_t w = w0; w <= w1; ++w)
        {
            uint64_t nMarks = pColumnMarks[w];
            if (w == w0)
                nMarks &= nFirstMask;
            if (w == w1)
                nMarks &= nLastMask;
            while (nMarks != 0)
            {
                const int32_t y = (w << 6) + std::countr_zero(nMarks);
                nMarks &= nMarks - 1;
                for (int32_t k = 0; k < CBattlefieldCell::NUM_ARMIES; ++k)
                {
                    if (!(nArmies & (1u << k)))
                        continue;
                    for (CBattlefieldUnit* pUnit : pColumn[y].GetUnitList(k))
                    {
                        if (!Overlaps(pUnit->GetOccupiedRect(), rc) || pUnit->GetQueryStamp() == nStamp ||
                            !pUnit->IsActive())
                            continue;
                        pUnit->SetQueryStamp(nStamp);
                        take(pUnit);
                    }
                }
            }
        }
    }
}

// Whether 16 bytes hold the same four ints, compared as two 64-bit words: every move of every unit
// compares a cell range and a rectangle, and edge by edge that was eight comparisons.
inline bool SameFourInts(const void* a, const void* b)
{
    uint64_t a0, a1, b0, b1;
    std::memcpy(&a0, a, sizeof(a0));
    std::memcpy(&a1, static_cast<const char*>(a) + sizeof(a0), sizeof(a1));
    std::memcpy(&b0, b, sizeof(b0));
    std::memcpy(&b1, static_cast<const char*>(b) + sizeof(b0), sizeof(b1));
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}

inline bool SameRect(const CRect2i& a, const CRect2i& b)
{
    static_assert(sizeof(CRect2i) == 4 * sizeof(int32_t) && std::is_trivially_copyable_v<CRect2i>,
                  "a rectangle is its four edges");
    return SameFourInts(&a, &b);
}

// The remembered range and the asked one: x0, x1, y0 and y1 in a row in both.
inline bool SameRange(const CBattlefieldUnit::SCellSpan& span, const CBattlefield::SCellRange& range)
{
    using TSpan = CBattlefieldUnit::SCellSpan;
    using TRange = CBattlefield::SCellRange;
    static_assert(offsetof(TSpan, y1) - offsetof(TSpan, x0) == 3 * sizeof(int32_t) &&
                      offsetof(TRange, y1) == 3 * sizeof(int32_t) && sizeof(TRange) == 4 * sizeof(int32_t),
                  "the ranges are their four bounds in a row");
    return SameFourInts(reinterpret_cast<const char*>(&span) + offsetof(TSpan, x0), &range);
}

bool IsNowhere(const CRect2i& rc)
{
    return SameRect(
        rc, CRect2i(CBattlefield::NOWHERE, CBattlefield::NOWHERE, CBattlefield::NOWHERE, CBattlefield::NOWHERE));
}

// The cells' lists take their rooms from the thread's store (see CCellRoomStore): about one list in
// five units is in use at the most crowded, and the store is stocked for one in two of the battle's
// units as they take the field.
void StockCellRooms(int32_t nUnits)
{
    if (CCellRoomStore* pStore = CCellRoomStore::ForThread())
        pStore->Stock(static_cast<std::size_t>(std::max(nUnits, 0)) / 2);
}

// The numbers of the grids and of the queries that collect each unit once. Shared by every thread's
// battlefields, so that no two grids or queries anywhere take the same one.
std::atomic<uint32_t> s_nLastGridNumber{0};
std::atomic<uint64_t> s_nLastQueryStamp{0};

} // namespace

void CBattlefield::CreateCellGrid(int32_t nHeight, int32_t nWidth, int32_t nCellSize)
{
    m_Cells.clear();
    m_CellsWithUnits.clear();
    m_nRowWords = 0;
    m_nHeight = nHeight;
    m_nWidth = nWidth;
    m_nCellSize = nCellSize;
    SetCellDivisor(nCellSize);
    m_WorldRect = CRect2i(0, 0, nWidth, nHeight);
    // The first shots of a battle come when its armies meet, after its start: the units a shot's
    // line may meet in one cell have their room before it.
    m_TraceUnits.units.reserve(TRACE_UNITS_ROOM);
    m_TraceUnits.rects.reserve(TRACE_UNITS_ROOM);
    if (nHeight <= 0 || nWidth <= 0 || nCellSize <= 0)
    {
        // No cells: no point lies in the field.
        m_WorldRect = CRect2i();
        m_nColumns = 0;
        m_nRows = 0;
        return;
    }
    // In 64 bits: a side near the int range must not overflow the rounding up.
    m_nColumns = static_cast<int32_t>((int64_t{nWidth} + nCellSize - 1) / nCellSize);
    m_nRows = static_cast<int32_t>((int64_t{nHeight} + nCellSize - 1) / nCellSize);
    m_Cells = std::vector<CBattlefieldCell>(static_cast<size_t>(m_nColumns) * m_nRows);
    m_nRowWords = (m_nRows + 63) / 64;
    m_CellsWithUnits.assign(static_cast<size_t>(m_nColumns) * m_nRowWords, 0);
}

void CBattlefield::RemoveUnitFromCells(int32_t x0, int32_t x1, int32_t y0, int32_t y1, CBattlefieldUnit* pUnit)
{
    // The cells of ForEachCellInRange, in its order.
    for (int32_t x = x0; x <= x1 && x < m_nColumns; ++x)
        for (int32_t y = y0; y <= y1 && y < m_nRows; ++y)
        {
            CBattlefieldCell& cell = m_Cells[static_cast<size_t>(x) * m_nRows + y];
            cell.RemoveUnit(pUnit);
            if (HasNoUnits(cell))
                m_CellsWithUnits[static_cast<size_t>(x) * m_nRowWords + (y >> 6)] &= ~(uint64_t{1} << (y & 63));
        }
}

void CBattlefield::AddUnitToCells(int32_t x0, int32_t x1, int32_t y0, int32_t y1, CBattlefieldUnit* pUnit)
{
    for (int32_t x = x0; x <= x1 && x < m_nColumns; ++x)
        for (int32_t y = y0; y <= y1 && y < m_nRows; ++y)
        {
            m_Cells[static_cast<size_t>(x) * m_nRows + y].AddUnit(pUnit);
            m_CellsWithUnits[static_cast<size_t>(x) * m_nRowWords + (y >> 6)] |= uint64_t{1} << (y & 63);
        }
}

CBattlefieldCell* CBattlefield::GetCell(int32_t i, int32_t j)
{
    if (i < 0 || j < 0 || i >= m_nColumns || j >= m_nRows)
        return nullptr;
    return &m_Cells[static_cast<size_t>(i) * m_nRows + j];
}

const CBattlefieldCell* CBattlefield::GetCell(int32_t i, int32_t j) const
{
    return const_cast<CBattlefield*>(this)->GetCell(i, j);
}

uint32_t CBattlefield::NewGridNumber()
{
    // 0 is no grid's: a unit that never had a range remembers it.
    uint32_t nNumber = s_nLastGridNumber.fetch_add(1, std::memory_order_relaxed) + 1;
    if (nNumber == 0)
        nNumber = s_nLastGridNumber.fetch_add(1, std::memory_order_relaxed) + 1;
    return nNumber;
}

void CBattlefield::SetCellDivisor(int32_t nCellSize)
{
    // The ranges units remember were worked out on the former grid.
    m_nGridNumber = NewGridNumber();
    // For a divisor d of at most 2^l and any x below 2^31: with p = 31 + l and m = ceil(2^p / d),
    // (x * m) >> p is x / d (m d - 2^p is below d, so at most 2^(p - 31)); x m stays below 2^64.
    m_nCellMagic = 0;
    m_nCellMagicShift = 0;
    if (nCellSize <= 0)
        return;
    int32_t l = 0;
    while ((int64_t{1} << l) < nCellSize)
        ++l;
    m_nCellMagicShift = 31 + l;
    const uint64_t nPower = uint64_t{1} << m_nCellMagicShift;
    m_nCellMagic = (nPower + static_cast<uint64_t>(nCellSize) - 1) / static_cast<uint64_t>(nCellSize);
}

void CBattlefield::UpdateUnitCells(const CRect2i& rcNew, CBattlefieldUnit* pUnit)
{
    // A unit leaving the grid takes no range.
    SCellRange rangeNew;
    if (!IsNowhere(rcNew))
        GetCellRange(rcNew, &rangeNew.x0, &rangeNew.x1, &rangeNew.y0, &rangeNew.y1);
    UpdateUnitCellsInRange(rcNew, rangeNew, pUnit);
}

void CBattlefield::UpdateUnitCellsInRange(const CRect2i& rcNew, const SCellRange& rangeNew, CBattlefieldUnit* pUnit)
{
    // Every move of every unit comes here, and most stay in their cells: the range of the place left
    // is the one remembered at the last move while the rectangle and the grid are those it was for.
    CBattlefieldUnit::SCellSpan& span = pUnit->m_CellSpan;
    if (span.nGrid == m_nGridNumber && SameRange(span, rangeNew) && SameRect(span.rcFor, pUnit->GetOccupiedRect()) &&
        !IsNowhere(rcNew))
    {
        span.rcFor = rcNew;
        SetUnitRect(pUnit, rcNew);
        return;
    }
    MoveUnitInCells(rcNew, rangeNew, pUnit);
}

void CBattlefield::MoveUnitInCells(const CRect2i& rcNew, const SCellRange& rangeNew, CBattlefieldUnit* pUnit)
{
    CBattlefieldUnit::SCellSpan& span = pUnit->m_CellSpan;
    // A unit new to the grid: the battle is taking the field.
    if (span.nGrid != m_nGridNumber)
        StockCellRooms(m_UnitList.GetCount());
    const CRect2i& rcOld = pUnit->GetOccupiedRect();
    int32_t x0 = span.x0, x1 = span.x1, y0 = span.y0, y1 = span.y1;
    if (span.nGrid != m_nGridNumber || !SameRect(span.rcFor, rcOld))
        GetCellRange(rcOld, &x0, &x1, &y0, &y1);
    if (IsNowhere(rcNew))
    {
        RemoveUnitFromCells(x0, x1, y0, y1, pUnit);
        // Off the grid the unit holds no place, so that its next registration adds it again.
        SetUnitRect(pUnit, CRect2i());
        return;
    }
    span.x0 = rangeNew.x0;
    span.x1 = rangeNew.x1;
    span.y0 = rangeNew.y0;
    span.y1 = rangeNew.y1;
    span.rcFor = rcNew;
    span.nGrid = m_nGridNumber;
    SetUnitRect(pUnit, rcNew);
    if (x0 == span.x0 && x1 == span.x1 && y0 == span.y0 && y1 == span.y1)
        return;
    RemoveUnitFromCells(x0, x1, y0, y1, pUnit);
    AddUnitToCells(span.x0, span.x1, span.y0, span.y1, pUnit);
}

void CBattlefield::SetUnitRect(CBattlefieldUnit* pUnit, const CRect2i& rc)
{
    pUnit->SetOccupiedRect(rc);
    // A unit of another battlefield's list (or of this one's before a reset) holds an index that
    // is not its place here.
    const auto nIndex = static_cast<size_t>(pUnit->m_nFieldIndex);
    if (nIndex < m_UnitRects.size() && m_UnitList.GetAt(pUnit->m_nFieldIndex) == pUnit)
        m_UnitRects[nIndex] = rc;
}

int32_t CBattlefield::AddTerrainToCells(CBattlefieldTerrain* pTerrain)
{
    const int32_t nKind = pTerrain->IsGateRoof() ? 2 : 1;
    CRect2i bounds = pTerrain->GetFootprintBounds(CBattlefieldTerrain::STATE_BASE, nKind);
    bounds = bounds.GetUnion(pTerrain->GetWalkwayRects().GetBoundingRect());
    bounds.SnapToGrid(TERRAIN_SNAP, true);
    ForEachCell(bounds, [pTerrain](CBattlefieldCell& cell) { cell.AddTerrain(pTerrain); });
    return 1;
}

void CBattlefield::MoveTerrainInCells(const CRect2iList& oldRects, const CRect2iList& newRects,
                                      CBattlefieldTerrain* pTerrain)
{
    for (const CRect2i& rc : oldRects)
        ForEachCell(rc, [pTerrain](CBattlefieldCell& cell) { cell.RemoveTerrain(pTerrain); });
    for (const CRect2i& rc : newRects)
        ForEachCell(rc, [pTerrain](CBattlefieldCell& cell) { cell.AddTerrain(pTerrain); });
}

int32_t CBattlefield::GetTerrainInRect(const CRect2i& rc, CBattlefieldTerrainList* pOut, DWORD dwTypeMask) const
{
    ForEachCell(rc, [&](const CBattlefieldCell& cell) { cell.CollectTerrainInRect(rc, pOut, dwTypeMask); });
    return pOut->GetCount();
}

void CBattlefield::GetBlockingTerrainInRect(const CRect2i& rc, CBattlefieldTerrainList* pOut) const
{
    ForEachCell(rc, [&](const CBattlefieldCell& cell) { cell.CollectBlockingTerrain(rc, pOut); });
}

void CBattlefield::GetUnitsInRectBySide(const CRect2i& rc, CBattlefieldUnitList* pAllied, CBattlefieldUnitList* pOther,
                                        int32_t nArmyIndex) const
{
    // A list that already holds units is searched before each addition, so that a unit held on the
    // other side is still added to its own.
    if (!pAllied->IsEmpty() || !pOther->IsEmpty())
    {
        ForEachCell(rc, [&](const CBattlefieldCell& cell)
                    { cell.CollectUnitsBySide(rc, pAllied, pOther, nArmyIndex, CBattlefieldCell::ANY_KIND); });
        return;
    }
    // Into empty lists (every step's searches, a structure's over a wide square of mostly empty
    // cells) a unit that stands in several cells of the rectangle is kept at its first by the
    // query's stamp, and the cells are walked inline, in ForEachCell's order, over the range cut
    // to the grid once rather than tested cell by cell.
    const uint64_t nStamp = s_nLastQueryStamp.fetch_add(1, std::memory_order_relaxed) + 1;
    int32_t x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    GetCellRange(rc, &x0, &x1, &y0, &y1);
    x1 = std::min(x1, m_nColumns - 1);
    y1 = std::min(y1, m_nRows - 1);
    TakeNewUnitsInCells(m_Cells.data(), m_nRows, m_CellsWithUnits.data(), m_nRowWords, x0, x1, y0, y1, rc,
                        (1u << NUM_ARMIES) - 1, nStamp,
                        [&, pLastArmy = static_cast<const CBattlefieldArmy*>(nullptr),
                         bLastAllied = false](CBattlefieldUnit* pUnit) mutable
                        {
                            // A crowd is mostly of one or two armies: the relation is asked once
                            // for each run of units of the same army.
                            const CBattlefieldArmy* pArmy = pUnit->GetArmy();
                            if (pArmy != pLastArmy)
                            {
                                pLastArmy = pArmy;
                                bLastAllied = pArmy && pArmy->IsAlliedWith(nArmyIndex);
                            }
                            (bLastAllied ? pAllied : pOther)->AddTail(pUnit);
                        });
}

void CBattlefield::GetUnitsInRectOfArmies(const CRect2i& rc, CBattlefieldUnitList* pOut, const CIntSet& armies) const
{
    ForEachCell(rc, [&](const CBattlefieldCell& cell)
                { cell.CollectUnitsOfArmies(rc, pOut, armies, CBattlefieldCell::ANY_KIND); });
}

void CBattlefield::GetArmyUnitsInRect(const CRect2i& rc, int32_t nArmyIndex, CBattlefieldUnitList* pOut) const
{
    if (nArmyIndex < 0 || nArmyIndex >= NUM_ARMIES)
        return;
    // A unit that stands in several cells of the rectangle is collected at its first: each unit the
    // query takes bears its stamp, those already in the answer as well.
    const uint64_t nStamp = s_nLastQueryStamp.fetch_add(1, std::memory_order_relaxed) + 1;
    for (const CBattlefieldUnit* pUnit : *pOut)
        pUnit->SetQueryStamp(nStamp);
    ForEachCell(rc,
                [&](const CBattlefieldCell& cell)
                {
                    for (CBattlefieldUnit* pUnit : cell.GetUnitList(nArmyIndex))
                    {
                        // The rectangle first, inline: most units of a cell lie outside the
                        // rectangle, and the activity is a virtual call.
                        const CRect2i& rcUnit = pUnit->GetOccupiedRect();
                        if (!Overlaps(rcUnit, rc) || pUnit->GetQueryStamp() == nStamp || !pUnit->IsActive())
                            continue;
                        pUnit->SetQueryStamp(nStamp);
                        pOut->AddTail(pUnit);
                    }
                });
}

void CBattlefield::GetAlliedUnitsInRect(const CRect2i& rc, CBattlefieldUnitList* pOut,
                                        const CBattlefieldArmy* pArmy) const
{
    GetUnitsInRectOfArmies(rc, pOut, ArmiesOfRelation(*pArmy, CBattlefieldArmy::RELATION_ALLIED));
}

void CBattlefield::GetEnemyUnitsInRect(const CRect2i& rc, CBattlefieldUnitList* pOut,
                                       const CBattlefieldArmy* pArmy) const
{
    // A shooter battalion's wide square is mostly empty cells: they are walked inline over the range
    // cut to the grid once, the hostile armies kept as bits rather than walked as a set, in the order
    // of the cells and then of the armies. A unit already in the answer or met in an earlier cell
    // bears the query's stamp and is not added again.
    uint32_t nHostile = 0;
    for (int32_t k = 0; k < NUM_ARMIES; ++k)
        if (pArmy->GetRelation(k) == CBattlefieldArmy::RELATION_HOSTILE)
            nHostile |= 1u << k;
    if (nHostile == 0)
        return;
    const uint64_t nStamp = s_nLastQueryStamp.fetch_add(1, std::memory_order_relaxed) + 1;
    for (const CBattlefieldUnit* pUnit : *pOut)
        pUnit->SetQueryStamp(nStamp);
    int32_t x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    GetCellRange(rc, &x0, &x1, &y0, &y1);
    x1 = std::min(x1, m_nColumns - 1);
    y1 = std::min(y1, m_nRows - 1);
    TakeNewUnitsInCells(m_Cells.data(), m_nRows, m_CellsWithUnits.data(), m_nRowWords, x0, x1, y0, y1, rc, nHostile,
                        nStamp, [pOut](CBattlefieldUnit* pUnit) { pOut->AddTail(pUnit); });
}

CBattlefieldTerrain* CBattlefield::GetTerrainAt(const CPoint2i& pt, bool bCurrentState, DWORD dwTypeMask) const
{
    if (!m_WorldRect.Contains(pt))
        return nullptr;
    const CBattlefieldCell* pCell = GetCell(pt.x / m_nCellSize, pt.y / m_nCellSize);
    return pCell ? pCell->GetTerrainAt(pt, bCurrentState, dwTypeMask, false) : nullptr;
}

void CBattlefield::CollectTerrainAt(const CPoint2i& pt, CBattlefieldTerrainList* pOut, bool bCurrentState,
                                    DWORD dwTypeMask) const
{
    if (!m_WorldRect.Contains(pt))
        return;
    if (const CBattlefieldCell* pCell = GetCell(pt.x / m_nCellSize, pt.y / m_nCellSize))
        pCell->CollectTerrainAt(pt, pOut, bCurrentState, dwTypeMask, false);
}
