// Small battlefields for the battlefield's tests: a path grid drawn as text ('#' cannot be
// entered, 'x' is the other blocked byte, '.' is open ground, 'o' passable but not open ground),
// and units, armies and terrain objects that hold plain values.
#pragma once

#include "battlefield/Battlefield.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Side of a path cell in world units, so a row of 20 characters spans 200. The cell grid that
// holds units and terrain has its own side, nGridCell.
constexpr int32_t FIELD_CELL = 10;

// Any character without a case of its own, not just '.', becomes open ground of cost 1.
inline BYTE FieldCost(char c)
{
    switch (c)
    {
    case '#':
        return CPathMapInformation::COST_IMPASSABLE;
    case 'x':
        return CPathMapInformation::COST_BLOCKED;
    case 'o':
        // Dearer than the 1 of open ground but not blocked, for tests that must tell passable from
        // open.
        return 5;
    default:
        return 1;
    }
}

// The path grid of the rows (cells of FIELD_CELL world units, no nearest-passable tables) and a
// cell grid of the given side over the same extent.
inline void MakeField(CBattlefield& field, const std::vector<std::string>& rows, int32_t nGridCell = 20)
{
    // The first row sets the width, so there must be at least one row and the others must be as
    // long. Rows "..#" and "..." give 3 by 2 cells, a world of 30 by 20, with cell (2, 0) closed.
    CBattlePathController& controller = field.GetPathController();
    const int32_t cx = static_cast<int32_t>(rows[0].size());
    const int32_t cy = static_cast<int32_t>(rows.size());
    controller.Init(cx * FIELD_CELL, cy * FIELD_CELL, FIELD_CELL, FIELD_CELL, 1, 0, 0, "", 0.0, 0.0);
    controller.FreePairGrid(0);
    controller.FreePairGrid(1);
    // The row index is y and the character index is x, so the text reads like the map, top row
    // first.
    for (int32_t y = 0; y < cy; ++y)
        for (int32_t x = 0; x < cx; ++x)
            controller.SetCellCost(CPoint2i(x, y), FieldCost(rows[y][x]));
    // The height comes before the width here, the reverse of Init above; swapping them goes
    // unnoticed on square fields only.
    field.CreateCellGrid(cy * FIELD_CELL, cx * FIELD_CELL, nGridCell);
}

// An open field of cx by cy path cells.
inline void MakeOpenField(CBattlefield& field, int32_t cx, int32_t cy, int32_t nGridCell = 20)
{
    // 20 by 20 path cells with the default grid side make a world of 200 by 200 and a grid of 10
    // by 10 cells.
    MakeField(field, std::vector<std::string>(static_cast<size_t>(cy), std::string(static_cast<size_t>(cx), '.')),
              nGridCell);
}

inline CPoint2i CellCentre(int32_t x, int32_t y)
{
    // Cell (3, 0) has its centre at (35, 5).
    return CPoint2i(x * FIELD_CELL + FIELD_CELL / 2, y * FIELD_CELL + FIELD_CELL / 2);
}

class CTestArmy;

// A unit whose answers are public fields: a test sets a field and the battlefield sees it at its
// next call. The place in the cells is separate state: a new unit is in no cell until Enter, and
// assigning m_position or m_rcRelative directly does not move its registration.
class CTestUnit : public CBattlefieldUnit
{
public:
    // Takes the army's index only; m_pArmy stays null unless the unit was made by
    // CTestArmy::AddUnit.
    CTestUnit(CBattlefield* pField, int32_t nArmyIndex, CPoint2i pt = CPoint2i(0, 0))
        : m_pField(pField), m_nArmyIndex(nArmyIndex), m_position(pt)
    {
    }

    CRect2i GetRelativeRect() const override { return m_rcRelative; }
    int32_t GetArmyIndex() const override { return m_nArmyIndex; }
    CBattlefieldArmy* GetArmy() const override { return m_pArmy; }
    bool IsActive() const override { return m_bActive; }
    DWORD GetUnitFlags() const override { return m_dwUnitFlags; }
    DWORD GetStateFlags() const override { return m_dwStateFlags; }
    int32_t GetKindClass() const override { return m_nKindClass; }
    int32_t GetGroundClass() const override { return m_nGroundClass; }
    bool IsGeneral() const override { return m_bGeneral; }
    bool IsDivisionLeader() const override { return m_bDivisionLeader; }
    bool HasLeaderExemption() const override { return m_bExempt; }
    int32_t GetCombatValue() const override { return m_nCombatValue; }
    CBattlefieldTerrain* GetStandingObject() const override { return m_pStanding; }
    CPoint2i GetPosition() const override { return m_position; }
    void SetPosition(const CPoint2i& pt, bool bUpdateCells) override
    {
        // Compared before the position is overwritten. A call with the same position leaves the
        // cells alone, so after a change of m_rcRelative alone Enter is needed.
        const bool bMoved = pt != m_position;
        m_position = pt;
        if (bUpdateCells && bMoved && m_pField)
            m_pField->UpdateUnitCells(m_rcRelative.GetOffsetBy(pt), this);
    }
    CPoint2i GetBattalionPosition() const override { return m_battalionPosition; }

    // Enters the unit at its position, as a unit that joins the battle does.
    void Enter() { m_pField->UpdateUnitCells(m_rcRelative.GetOffsetBy(m_position), this); }

    // Not owned. SetPosition allows null here, but Enter does not.
    CBattlefield* m_pField = nullptr;
    int32_t m_nArmyIndex = 0;
    CPoint2i m_position;
    // Relative to the position: at (39, 34) the unit covers 37 to 41 in x and so stands in two
    // columns of a grid of side 20.
    CRect2i m_rcRelative = CRect2i(-2, -2, 2, 2);
    CBattlefieldArmy* m_pArmy = nullptr;
    // The side and army searches pass over a unit while this is false, though it stays in its
    // cells.
    bool m_bActive = true;
    DWORD m_dwUnitFlags = 0;
    DWORD m_dwStateFlags = 0;
    int32_t m_nKindClass = 0;
    int32_t m_nGroundClass = 1;
    bool m_bGeneral = false;
    bool m_bDivisionLeader = false;
    bool m_bExempt = false;
    // Just a default; tests that check sums set their own values.
    int32_t m_nCombatValue = 14;
    CBattlefieldTerrain* m_pStanding = nullptr;
    CPoint2i m_battalionPosition = CPoint2i(0, 0);
};

// Owns its units, while the cells hold plain pointers to them, so the army has to live as long as
// the field is searched for them.
class CTestArmy : public CBattlefieldArmy
{
public:
    // Allied with itself, hostile to every other index.
    explicit CTestArmy(int32_t nIndex) : m_nIndex(nIndex)
    {
        // Index 0 gets allied, hostile, hostile, hostile. Relations are one-way: to ally two
        // armies, set the entry in both.
        for (int32_t k = 0; k < 4; ++k)
            m_anRelation[k] = k == nIndex ? RELATION_ALLIED : RELATION_HOSTILE;
    }

    int32_t GetArmyIndex() const override { return m_nIndex; }
    // An index outside 0 to 3 gets 0, which does not count as allied.
    int32_t GetRelation(int32_t k) const override { return k >= 0 && k < 4 ? m_anRelation[k] : 0; }
    bool IsLocalHumanArmy() const override { return m_bLocalHuman; }
    bool IsEngaged() const override { return m_bEngaged; }
    float GetAdvantageRatio() const override { return m_fRatio; }
    DWORD GetUnitGroupFlags() const override { return m_dwUnitGroupFlags; }
    CPoint2i GetCheckpoint() const override { return m_checkpoint; }
    void SetCheckpoint(const CPoint2i& pt) override { m_checkpoint = pt; }
    bool HasDivisionCommandedBy(const CPerson* pPerson) const override { return pPerson == m_pCommander; }
    void CollectMembers(std::vector<CDivision*>&, std::vector<CBattalion*>&,
                        std::vector<CBattlefieldUnit*>& units) const override
    {
        // Appends the units, inactive ones too, and leaves the division and battalion lists as
        // they were.
        for (const auto& pUnit : m_units)
            units.push_back(pUnit.get());
    }

    // Gives the unit this army's index and pointer but does not enter it, so that a test can first
    // adjust its fields. The returned pointer stays valid as more units are added.
    CTestUnit* AddUnit(CBattlefield* pField, CPoint2i pt)
    {
        m_units.push_back(std::make_unique<CTestUnit>(pField, m_nIndex, pt));
        m_units.back()->m_pArmy = this;
        return m_units.back().get();
    }

    int32_t m_nIndex = 0;
    int32_t m_anRelation[4] = {};
    bool m_bLocalHuman = false;
    bool m_bEngaged = false;
    float m_fRatio = 0.5f;
    DWORD m_dwUnitGroupFlags = 0;
    CPoint2i m_checkpoint;
    const CPerson* m_pCommander = nullptr;
    std::vector<std::unique_ptr<CTestUnit>> m_units;
};

// Terrain with fixed answers. Footprints are stored by state and kind; the walkways and heights
// are the same in whatever state the object is.
class CTestTerrain : public CBattlefieldTerrain
{
public:
    explicit CTestTerrain(DWORD dwType, CRect2i footprint = CRect2i()) : m_dwType(dwType)
    {
        // The all-zero rectangle means no footprint; such an object gets its rectangles through
        // SetFootprint.
        if (footprint != CRect2i())
        {
            // Registered for the base state only: in another m_nState the object has no footprint
            // unless a test adds one.
            SetFootprint(STATE_BASE, 1, footprint);
            SetFootprint(STATE_BASE, 2, footprint);
        }
    }

    // Adds to the rectangles already there and replaces none, so two calls for one state and kind
    // build a footprint of two parts.
    void SetFootprint(int32_t nState, int32_t nKind, const CRect2i& rc) { m_footprints[{nState, nKind}].AddTail(rc); }

    DWORD GetTypeBits() const override { return m_dwType; }
    int32_t GetCurrentState() const override { return m_nState; }
    void GetFootprintRects(CRect2iList* pOut, int32_t nState, int32_t nKind) const override
    {
        // Looks the pair up without creating it, as the method is const; an unknown pair leaves
        // the caller's list as it was.
        const auto it = m_footprints.find({nState, nKind});
        if (it != m_footprints.end())
            pOut->Append(it->second);
    }
    const CRect2iList& GetWalkwayRects() const override { return m_walkways; }
    bool IsGateRoof() const override { return m_bGateRoof; }
    bool IsClosedGate() const override { return m_bClosedGate; }
    bool IsSiegeStructure() const override { return m_bSiege; }
    bool BlocksLines() const override { return m_bBlocksLines; }
    bool IsOriented() const override { return m_bOriented; }
    COrientation GetFacing() const override { return m_facing; }
    CPoint2i GetPosition() const override { return m_position; }
    // The same height at every point: the argument is ignored.
    double GetHeightAt(const CPoint2i&) const override { return m_dHeightAt; }
    int32_t GetObjectHeight() const override { return m_nObjectHeight; }
    double GetTopHeight() const override { return m_dTopHeight; }
    CPoint2i GetDefensePoint() const override { return m_defensePoint; }
    void SetDefensePoint(const CPoint2i& pt) override { m_defensePoint = pt; }
    CPt2iList& GetDefensePointList() override { return m_defensePoints; }
    const char* GetRecordName() const override { return m_name.c_str(); }
    bool GetWaveListExtent(int32_t nList, CRect2i* pExtent) const override
    {
        const auto it = m_waveExtents.find(nList);
        // Returns false for a list that has no extent set and leaves *pExtent untouched.
        if (it == m_waveExtents.end())
            return false;
        *pExtent = it->second;
        return true;
    }
    bool FootprintsOverlap(const CBattlefieldTerrain& other) const override
    {
        // Compares whole bounds in the base state, not the single rectangles, so an object
        // standing in the gap between two parts of a footprint counts as overlapping.
        return GetFootprintBounds(STATE_BASE, 1).Intersects(other.GetFootprintBounds(STATE_BASE, 1));
    }

    DWORD m_dwType = 0;
    int32_t m_nState = 0;
    std::map<std::pair<int32_t, int32_t>, CRect2iList> m_footprints;
    CRect2iList m_walkways;
    bool m_bGateRoof = false;
    bool m_bClosedGate = false;
    bool m_bSiege = false;
    bool m_bBlocksLines = false;
    bool m_bOriented = false;
    COrientation m_facing;
    CPoint2i m_position = CPoint2i(0, 0);
    double m_dHeightAt = 0.0;
    int32_t m_nObjectHeight = 0;
    double m_dTopHeight = 0.0;
    CPoint2i m_defensePoint = CPoint2i(0, 0);
    CPt2iList m_defensePoints;
    std::string m_name;
    // Keyed by list number; the platform test fills entry 1 to give the field an active area.
    std::map<int32_t, CRect2i> m_waveExtents;
};

// Adds an object to the battlefield (which owns it), enters it in the cells and returns it.
inline CTestTerrain* AddTerrain(CBattlefield& field, std::unique_ptr<CTestTerrain> pObject)
{
    // Released because the field takes over ownership. The footprint and walkways must be set
    // before this, since the cells are chosen from them; FinalizeTerrain is left to the caller.
    CTestTerrain* p = pObject.release();
    field.AddTerrainObject(p);
    field.AddTerrainToCells(p);
    return p;
}

// How many cells hold the unit (each entry counted).
inline int32_t CountUnitEntries(const CBattlefield& field, const CBattlefieldUnit* pUnit)
{
    int32_t n = 0;
    // Walks the whole grid, but in each cell only the list of the unit's own army. A unit across
    // one cell edge counts 2, across a corner 4.
    for (int32_t i = 0; i < field.GetColumnCount(); ++i)
        for (int32_t j = 0; j < field.GetRowCount(); ++j)
            for (const CBattlefieldUnit* p : field.GetCell(i, j)->GetUnitList(pUnit->GetArmyIndex()))
                n += p == pUnit;
    return n;
}

// Whether the unit is in exactly the cells its stored rectangle covers, once each.
inline bool IsRegisteredExactly(const CBattlefield& field, const CBattlefieldUnit* pUnit)
{
    int32_t x0, x1, y0, y1;
    // Checks against the stored rectangle, not the current position. The range includes both ends;
    // an empty one, such as 0 to -1, means that no cell may hold the unit.
    field.GetCellRange(pUnit->GetOccupiedRect(), &x0, &x1, &y0, &y1);
    // Cells outside the range are visited too, to catch an entry left behind by a move.
    for (int32_t i = 0; i < field.GetColumnCount(); ++i)
        for (int32_t j = 0; j < field.GetRowCount(); ++j)
        {
            int32_t n = 0;
            for (const CBattlefieldUnit* p : field.GetCell(i, j)->GetUnitList(pUnit->GetArmyIndex()))
                n += p == pUnit;
            const bool bCovered = i >= x0 && i <= x1 && j >= y0 && j <= y1;
            // A covered cell must hold the unit exactly once, so a double entry fails as a missing
            // one does.
            if (n != (bCovered ? 1 : 0))
                return false;
        }
    return true;
}
