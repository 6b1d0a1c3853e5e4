// Two hostile armies on an open field for the tests of the battle plans: army 0 (under test) faces
// north, army 1 south. The sector tallies are set by hand, so that a test chooses the front gap (by
// the height of the field: with no front in the tallies it is nine rows, 9 x height / 12) and which
// band pairs are the stronger, and the battle plans write what they do into the army's record.
#pragma once

#include "../army/AIPlansFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// How much stronger the army is in a band pair (rows 2-9, own over enemy strength): None gives a
// ratio of 0; the others give a ratio just above 1.5, 2.0, 2.5 and 7.0. No sector is strong enough
// to count as a front, so the front gap stays that of the empty tallies.
enum class EPairRatio
{
    None,
    Above15,
    Above20,
    Above25,
    Above70,
};

struct SPlanField : SAIPlansField
{
    SPlanField()
    {
        CRecordingArmy& army = Own();
        army.m_pPlanCallRecord = &calls;
        army.m_pArmyFormationList = &formations.m_ArmyFormations;
        SetGap(1800);
    }

    // The field's height for a front gap of 9 x (height / 12); the gap must be a multiple of 9.
    void SetGap(int32_t nGap)
    {
        field.CreateCellGrid(nGap / 9 * CArmy::SECTOR_ROWS, WIDTH, 500);
        Own().InitSectors();
        ClearTallies();
    }

    void ClearTallies()
    {
        CArmy& army = Own();
        for (int32_t i = 0; i < CArmy::SECTOR_COUNT; ++i)
        {
            army.m_aSectorOwnStrength[i] = army.m_aSectorOwnStrengthCopy[i] = 0;
            army.m_aSectorEnemyStrength[i] = army.m_aSectorEnemyStrengthCopy[i] = 0;
        }
    }

    // Own 200 in row 5 of the pair's first band weighs 300; the enemy there sets the ratio.
    void SetPairRatio(int32_t nFirstBand, EPairRatio ratio)
    {
        static constexpr int32_t ENEMY_FOR_RATIO[] = {0, 186, 135, 114, 39};
        CArmy& army = Own();
        const int32_t i = nFirstBand * CArmy::SECTOR_ROWS + 5;
        army.m_aSectorOwnStrength[i] = army.m_aSectorOwnStrengthCopy[i] = ratio == EPairRatio::None ? 0 : 200;
        army.m_aSectorEnemyStrength[i] = army.m_aSectorEnemyStrengthCopy[i] =
            ENEMY_FOR_RATIO[static_cast<int32_t>(ratio)];
    }

    // Divisions 0..11 of the army in a line across its front, settled and able to advance.
    void AddLine()
    {
        for (int32_t n = 0; n < CArmy::FORMATION_SLOTS; ++n)
            AddDivision(Own(), n, CPoint2i(1000 + 500 * n, HEIGHT - 1000));
    }

    // Ready: the next readiness test answers yes; unready: a division is held.
    void SetReady(bool bReady)
    {
        Own().m_nReadyTimeout = 0;
        for (CDivision* pDivision : Own().m_DivList)
            pDivision->m_nOrderHoldTimer = 0;
        if (!bReady && !Own().m_DivList.IsEmpty())
            Own().m_DivList.GetHead(false)->m_nOrderHoldTimer = 1;
    }

    // An army formation of the list: a root of the id (parent -1) or one derived from the parent.
    CArmyFormation* AddFormation(int32_t nID, int32_t nParentID, int32_t nSizeClass = 4)
    {
        auto* pFormation = new CArmyFormation(nID);
        pFormation->m_nParentID = nParentID;
        pFormation->m_nSizeClass = static_cast<BYTE>(nSizeClass);
        formations.m_ArmyFormations.AddTail(pFormation);
        return pFormation;
    }

    // The calls recorded since the last look, joined by spaces; the record is emptied.
    std::string TakeCalls()
    {
        std::string s;
        for (const std::string& call : calls)
            s += (s.empty() ? "" : " ") + call;
        calls.clear();
        return s;
    }

    std::vector<std::string> calls;
};
