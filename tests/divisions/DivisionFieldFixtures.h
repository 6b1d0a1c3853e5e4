// A division of real battalions and units on a test field (open, or drawn as rows with '#' walls),
// its army, and the step of a small battle: the division's step, then every battalion's, then every
// unit's. Orders reach the division through its army as every order does.
#pragma once

#include "NeutralOwners.h"
#include "battlefield/Battlefield.h"
#include "battlefield/BattlefieldFixtures.h"
#include "divisions/BattFormation.h"
#include "divisions/Battalion.h"
#include "divisions/BattalionInfo.h"
#include "divisions/DivFormation.h"
#include "divisions/DivInfo.h"
#include "divisions/DivList.h"
#include "divisions/Division.h"
#include "divisions/DivisionOwners.h"
#include "divisions/FormationSet.h"
#include "foundation/BattleGlobals.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "support/TempFolder.h"
#include "units/Unit.h"
#include "units/UnitList.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Facings of the field's divisions and orders, in sixteenths of a turn.
inline constexpr int32_t NORTH = 0;
inline constexpr int32_t EAST = 4;

// The distance between two points, rounded to a whole number.
inline int32_t Distance(const CPoint2i& a, const CPoint2i& b)
{
    return static_cast<int32_t>(std::lround(MATH_Distance(a.x, a.y, b.x, b.y)));
}

// 400 x 400 path cells of 10: a wall from x 2000 to 2050 running down from y 1500 to the bottom
// edge, so that the way east along y 2000 turns round its top end.
inline std::vector<std::string> WallFieldRows()
{
    std::vector<std::string> rows(400, std::string(400, '.'));
    for (size_t y = 150; y < 400; ++y)
        for (size_t x = 200; x < 205; ++x)
            rows[y][x] = '#';
    return rows;
}

class CFieldDivisionArmy : public CNeutralDivisionArmy
{
public:
    CFieldDivisionArmy(int32_t nIndex, const COrientation& facing) : m_nIndex(nIndex), m_Facing(facing) {}
    int32_t GetArmyIndex() const override { return m_nIndex; }
    int32_t GetRelation(int32_t nArmyIndex) const override
    {
        return nArmyIndex == m_nIndex ? RELATION_ALLIED : RELATION_HOSTILE;
    }
    bool IsEngaged() const override { return true; }
    bool HasSetupFlag() const override { return m_bSetupFlag; }
    COrientation GetArmyFacing() const override { return m_Facing; }
    // Steady troops, as in the battalions' battles.
    double GetMoraleBonus() const override { return 1000.0; }
    void CollectMembers(std::vector<CDivision*>& divisions, std::vector<CBattalion*>& battalions,
                        std::vector<CBattlefieldUnit*>& units) const override
    {
        for (CDivision* pDivision : m_Divisions)
            pDivision->CollectMembers(divisions, battalions, units);
    }

    int32_t m_nIndex;
    COrientation m_Facing;
    bool m_bSetupFlag = false;
    std::vector<CDivision*> m_Divisions;
};

struct SDivisionField
{
    static constexpr int32_t FORMATION_ID = 8;
    static constexpr int32_t CHILD_ID = 9;
    static constexpr int32_t BATT_FORMATION_ID = 1;
    static constexpr int32_t CELL_SIZE = 50;

    // An open field of cells x cells path cells, or the field the rows draw; the division of the
    // number stands at the position facing the sixteenth given, its army facing the same way.
    SDivisionField(int32_t nCells, CPoint2i position, int32_t nFacing16, const std::vector<std::string>& rows = {},
                   int32_t nDivNo = 1)
    {
        MATH_SeedRandomStream(0, 7);
        g_nFrame = 0;
        if (rows.empty())
            MakeOpenField(field, nCells, nCells, CELL_SIZE);
        else
        {
            MakeField(field, rows, CELL_SIZE);
            // Routes round the walls run over the node graph.
            field.GetPathController().BuildNodeGraph(false, nullptr, nullptr);
        }
        pArmy = new CFieldDivisionArmy(0, COrientation(16, nFacing16));
        AddFormations();
        CDivInfo info;
        info.m_pFormation = formations.m_DivFormations.GetFormation(FORMATION_ID);
        info.m_Position = position;
        info.m_Facing = COrientation(16, nFacing16);
        info.m_pArmy = pArmy;
        division = std::make_unique<CDivision>(nDivNo, &field, &formations, &info, nullptr);
        pArmy->m_Divisions.push_back(division.get());
    }
    ~SDivisionField()
    {
        if (!bDeployed)
            delete pArmy;
        g_nFrame = 0;
    }
    SDivisionField(const SDivisionField&) = delete;
    SDivisionField& operator=(const SDivisionField&) = delete;

    // Battalions 0, 1 ... of type 0 with the unit counts given, at their slots around the division.
    void AddBattalions(std::initializer_list<int32_t> unitCounts)
    {
        int32_t i = 0;
        for (int32_t nUnits : unitCounts)
        {
            CBattalionInfo info;
            info.m_ptPosition =
                division->m_Position + division->m_pFormation->GetSlotOffset(i, division->m_Facing, 1.0f);
            info.m_Orientation = division->m_Facing;
            info.m_nFormationID = BATT_FORMATION_ID;
            info.m_pDivision = division.get();
            info.m_nBattalionType = 0;
            info.m_nUnitCount = nUnits;
            auto* pBattalion = new CBattalion(i, &field, &formations, info);
            for (CUnit* pUnit : pBattalion->m_Units)
            {
                pUnit->SetAnimationRanges();
                pUnit->m_fMorale = 1000.0;
                units.AddTail(pUnit);
            }
            division->m_BattList.AddTail(pBattalion);
            ++division->m_nBattalionCount;
            ++i;
        }
        division->m_Position = division->ComputePosition();
    }

    // Puts the army on the field (which then owns it); once, after the battalions are added.
    void Deploy()
    {
        field.AddArmy(pArmy);
        bDeployed = true;
    }

    // An order as the player or the battle AI gives it.
    void Order(int32_t nType, CPoint2i target, int32_t nFacing16 = 0)
    {
        pArmy->IssueDivisionOrder(
            division.get(), new COrder(__LINE__, __FILE__, nType, target, FORMATION_ID, COrientation(16, nFacing16)),
            true, true, false, false);
    }

    // One step of the battle: the division, its battalions, their units.
    void Step()
    {
        division->Action();
        for (CBattalion* pBattalion : division->m_BattList)
            pBattalion->Action();
        units.ActionAll();
        ++g_nFrame;
    }

    CBattalion& Battalion(int32_t i) const { return *division->m_BattList.GetBattalion(i, true, true); }

    // The node graph's files are written here; removed last.
    CTempFolder folder;
    // Destroyed after the division: the units leave its cells as they go.
    CBattlefield field;
    CFormationSet formations;
    CFieldDivisionArmy* pArmy = nullptr; // owned by the field once deployed
    std::unique_ptr<CDivision> division;
    CUnitList units;
    bool bDeployed = false;

private:
    // Formation 8 places battalions 0-3 in a line with one behind; its child 9 in a column.
    void AddFormations()
    {
        auto* pFormation = new CDivFormation(FORMATION_ID);
        const CPoint2i slots[CDivFormation::SLOT_COUNT] = {{0, 0}, {-200, 0}, {200, 0}, {0, 200}};
        auto* pChild = new CDivFormation(CHILD_ID);
        pChild->m_nParentID = FORMATION_ID;
        for (int32_t i = 0; i < CDivFormation::SLOT_COUNT; ++i)
        {
            pFormation->m_aptSlot[i] = slots[i];
            pFormation->m_anSlotValue[i] = BATT_FORMATION_ID;
            pChild->m_aptSlot[i] = CPoint2i(0, 100 * i);
            pChild->m_anSlotValue[i] = BATT_FORMATION_ID;
        }
        formations.m_DivFormations.AddTail(pFormation);
        formations.m_DivFormations.AddTail(pChild);
        formations.m_DivFormations.RebuildChildLists();
        auto* pBattFormation = new CBattFormation(BATT_FORMATION_ID);
        for (int32_t i = 0; i < CBattFormation::SLOT_COUNT; ++i)
            pBattFormation->m_aptSlot[i] = CPoint2i((i % 5 - 2) * 24, (i / 5) * 24);
        formations.m_BattFormations.AddTail(pBattFormation);
    }
};
