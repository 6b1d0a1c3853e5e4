// An army without divisions on an empty battlefield of a given size and facing, for the sector grid,
// its tallies and the assessment built on them; and a hand-set tally of one sector.
#pragma once

#include "army/Army.h"
#include "army/ArmyInfo.h"
#include "battlefield/Battlefield.h"
#include "divisions/FormationSet.h"

#include <memory>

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

    CBattlefield m_Field;
    CFormationSet m_Set;
    CArmyInfo m_Info;
    std::unique_ptr<CArmy> m_pArmy;
};
