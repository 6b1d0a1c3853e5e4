// A flat battlefield for the movement tests: a path grid drawn as text, owners whose battalion
// knows its units, and units registered in the battlefield's cells.
#pragma once

#include "battlefield/BattlefieldFixtures.h"
#include "units/UnitFixtures.h"

#include <memory>
#include <string>
#include <vector>

class CMoveTestBattalion : public CTestBattalionOfUnits
{
public:
    const CUnitList* GetUnitList() const override { return &m_Units; }
    bool HasChargeFlag() const override { return m_bChargeFlag; }
    void UpdateOrderProgress() override { ++m_nProgressChecks; }
    CPoint2i GetUnitSlotPosition(int32_t nUnitNo) const override { return m_Position + CPoint2i(10 * nUnitNo, 0); }

    CUnitList m_Units;
    bool m_bChargeFlag = false;
    int32_t m_nProgressChecks = 0;
};

struct SMoveField
{
    explicit SMoveField(const std::vector<std::string>& rows)
    {
        army.m_nCivilization = 9;
        division.m_nNo = 1;
        division.m_pArmy = &army;
        battalion.m_nNo = 1;
        battalion.m_pDivision = &division;
        MakeField(field, rows);
        // The route search walks the node graph of the walls.
        CBattlePathController& controller = field.GetPathController();
        controller.m_bWriteProgressFiles = false;
        controller.BuildNodeGraph(false, nullptr, nullptr);
    }
    SMoveField() : SMoveField(std::vector<std::string>(40, std::string(40, '.'))) {}

    // A unit of the battalion standing at the point, entered in the cells, with plain speeds.
    CUnit* AddUnit(int32_t nUnitNo, int32_t nType, CPoint2i pt, CUnitBattalion* pBattalion = nullptr)
    {
        units.push_back(
            std::make_unique<CUnit>(nUnitNo, &field, pt, COrientation(), nType, pBattalion ? pBattalion : &battalion));
        CUnit* pUnit = units.back().get();
        pUnit->m_fMaxSpeed = 4.0;
        pUnit->m_fSpeed = 4.0;
        pUnit->m_fSpeedScale = 1.0;
        pUnit->m_fMorale = 3000.0;
        field.UpdateUnitCells(pUnit->m_rcReach.GetOffsetBy(pt), pUnit);
        if (!pBattalion)
            battalion.m_Units.AddTail(pUnit);
        return pUnit;
    }

    CBattlefield field;
    CTestArmyOfUnits army;
    CTestDivisionOfUnits division;
    CMoveTestBattalion battalion;
    std::vector<std::unique_ptr<CUnit>> units;
};
