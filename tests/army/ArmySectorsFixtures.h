// An army without divisions on an empty battlefield of a given size and facing, for the sector grid,
// its tallies and the assessment built on them; and a hand-set tally of one sector.
#pragma once

#include "army/Army.h"
#include "army/ArmyInfo.h"
#include "battlefield/Battlefield.h"
#include "divisions/BattFormation.h"
#include "divisions/DivFormation.h"
#include "divisions/DivInfo.h"
#include "divisions/Division.h"
#include "divisions/FormationSet.h"
#include "persons/Person.h"

#include <memory>
#include <vector>

// The side of the battlefield's cells in the sector tests.
constexpr int32_t SECTOR_TEST_CELL = 100;

class CSectorField
{
public:
    CSectorField(int32_t nWidth, int32_t nHeight, float fFacing)
    {
        m_Field.CreateCellGrid(nHeight, nWidth, SECTOR_TEST_CELL);
        m_Set.m_ArmyFormations.AddTail(new CArmyFormation(1));
        m_Info.m_nArmyFormationID = 1;
        m_Info.m_Orientation.SetAngle(fFacing);
        m_Info.m_ptPosition = CPoint2i(nWidth / 2, nHeight / 2);
        m_pArmy = std::make_unique<CArmy>(0, &m_Field, &m_Set, m_Info, nullptr, false);
        // The grid of exactly this facing, whatever the set-up gave the army.
        m_pArmy->m_Orientation.SetAngle(fFacing);
        m_pArmy->InitSectors();
    }

    CArmy& Army() { return *m_pArmy; }

    // Both copies of a sector's tallies, as a refresh leaves them.
    void SetSector(int32_t nBand, int32_t nRow, int32_t nOwn, int32_t nEnemy)
    {
        const int32_t i = nBand * CArmy::SECTOR_ROWS + nRow;
        m_pArmy->m_aSectorOwnStrength[i] = m_pArmy->m_aSectorOwnStrengthCopy[i] = nOwn;
        m_pArmy->m_aSectorEnemyStrength[i] = m_pArmy->m_aSectorEnemyStrengthCopy[i] = nEnemy;
    }

    // Every sector empty and the totals recounted, as a refresh over an empty field leaves them.
    void ClearTallies()
    {
        for (int32_t b = 0; b < CArmy::SECTOR_BANDS; ++b)
            for (int32_t r = 0; r < CArmy::SECTOR_ROWS; ++r)
                SetSector(b, r, 0, 0);
        RecountTotals();
    }

    void RecountTotals()
    {
        CArmy& army = *m_pArmy;
        army.m_nTotalOwnStrength = army.m_nTotalEnemyStrength = 0;
        for (int32_t i = 0; i < CArmy::SECTOR_COUNT; ++i)
        {
            army.m_nTotalOwnStrength += army.m_aSectorOwnStrength[i];
            army.m_nTotalEnemyStrength += army.m_aSectorEnemyStrength[i];
        }
        army.m_nTotalOwnStrengthCopy = army.m_nTotalOwnStrength;
        army.m_nTotalEnemyStrengthCopy = army.m_nTotalEnemyStrength;
    }

    // A division of the number in the army's list (which then deletes it), with a general of 200
    // troops, standing at the point and entering after nArrival (-1: it has entered).
    CDivision* AddDivision(int32_t nDivNo, CPoint2i position, int32_t nArrival)
    {
        if (!m_Set.m_DivFormations.GetFormation(DIV_FORMATION_ID))
        {
            m_Set.m_BattFormations.AddTail(new CBattFormation(1));
            m_Set.m_DivFormations.AddTail(new CDivFormation(DIV_FORMATION_ID));
        }
        m_Generals.push_back(std::make_unique<CPerson>(true));
        m_Generals.back()->m_nTroops = 200;
        CDivInfo info;
        info.m_pArmy = m_pArmy.get();
        info.m_pGeneral = m_Generals.back().get();
        info.m_pFormation = m_Set.m_DivFormations.GetFormation(DIV_FORMATION_ID);
        info.m_Position = position;
        auto* pDivision = new CDivision(nDivNo, &m_Field, &m_Set, &info, nullptr);
        pDivision->m_nArrivalFrame = nArrival;
        m_pArmy->m_DivList.Add(pDivision);
        return pDivision;
    }

    static constexpr int32_t DIV_FORMATION_ID = 3;
    std::vector<std::unique_ptr<CPerson>> m_Generals;
    CBattlefield m_Field;
    CFormationSet m_Set;
    CArmyInfo m_Info;
    std::unique_ptr<CArmy> m_pArmy;
};
