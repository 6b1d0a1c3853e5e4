// Castle battles of the data tree for behaviour tests: army 0 assaults the castle from the north,
// army 1 holds it from inside the walls. The fixture starts one on a castle map with the armies
// placed as a case asks, and the tests fight it and look at it after every pass.
#pragma once

#include "RealBattle.h"
#include "datatree/SharedTreeTest.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/TerrainUnit.h"
#include "foundation/BattleGlobals.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SCastleMap
{
    const char* szMap;
    int32_t nCells;
    // The side of the wall ring in cells, centred on the map (the generator's layout).
    int32_t nWallCells;
};

inline const SCastleMap C1 = {"C1", 112, 44};
inline const SCastleMap C6 = {"C6", 96, 38};
inline const SCastleMap C10 = {"C10", 96, 34};

class CCastleBattleTest : public CSharedTreeTest
{
protected:
    static constexpr int32_t CELL = 64;
    // The army-group condition by which the holder wins once he has held out so many AI ticks with
    // a flag standing, and is beaten once both his flags fall or his last division is gone.
    static constexpr DWORD GROUP_HOLD_OUT = 0x2;

    void TearDown() override
    {
        g_nFrame = 0;
        CSharedTreeTest::TearDown();
    }

    struct SCastleSetup
    {
        SCastleMap map;
        int32_t nAssailants = 1;
        int32_t nHolders = 1;
        DWORD dwSeed = 1;
        // The holder holds out so many AI ticks (0: no such condition).
        int32_t nHoldTicks = 0;
        // The army of the local human player, who gives his orders himself; -1: none.
        int32_t nLocalArmy = -1;
        // Where the armies stand: the assailants (army 0) a fifth of the map from its north edge or
        // by its south edge, the holder (army 1) inside the walls just north of the middle or by
        // the south edge.
        bool bAssailantsSouth = false;
        bool bHolderSouth = false;
        // The holder stands this far inside the north wall instead (0: as above).
        int32_t nHolderInsideNorthWall = 0;
        // The assailants stand this far from the north edge instead (0: as above).
        int32_t nAssailantsFromNorthEdge = 0;
    };

    // A castle battle with the set-up it was started from (the set-up's persons lead its armies).
    struct SCastleBattle
    {
        CRealBattle battle;
        CBattleInfo setup;

        CBattle& GetBattle() { return battle.GetBattle(); }
        CBattlefield& Field() { return *battle.GetBattle().GetBattlefield(); }
        SRealBattleEnd Fight(int32_t nMaxSteps, const std::function<bool(CBattle&)>& afterPass = {})
        {
            return battle.Fight(nMaxSteps, afterPass);
        }
    };

    // Each army with its first division slots; the set-up may be changed before the start.
    static void MakeCastleSetup(CRealBattle& battle, CBattleInfo& setup, const SCastleSetup& c)
    {
        static thread_local std::string name;
        name = std::string("bttl_data_TerrainData_Cirn_") + c.map.szMap;
        SBattleSetupChoice choice;
        choice.szMap = name.c_str();
        choice.nBattlefieldID = std::stoi(c.map.szMap + 1);
        choice.nMapSize = c.map.nCells * CELL;
        choice.nDivisions = std::max(c.nAssailants, c.nHolders);
        choice.nLocalArmy = c.nLocalArmy;
        battle.GetFixture().Make(choice, setup);
        const int32_t nSize = choice.nMapSize;
        const CPoint2i south(nSize / 2, nSize - 300);
        setup.m_aArmies[1].m_ptPosition = c.bHolderSouth ? south : CPoint2i(nSize / 2, nSize / 2 - 300);
        if (c.nHolderInsideNorthWall > 0)
            setup.m_aArmies[1].m_ptPosition.y = WallRing(c.map).top + c.nHolderInsideNorthWall;
        if (c.nAssailantsFromNorthEdge > 0)
            setup.m_aArmies[0].m_ptPosition.y = c.nAssailantsFromNorthEdge;
        if (c.bAssailantsSouth)
        {
            setup.m_aArmies[0].m_ptPosition = south;
            setup.m_aArmies[0].m_Orientation.SetAngle(0.0f);
        }
        for (int32_t nArmy = 0; nArmy < 2; ++nArmy)
            for (int32_t nSlot = nArmy == 0 ? c.nAssailants : c.nHolders; nSlot < CArmyInfo::DIVISION_SLOTS; ++nSlot)
                setup.m_aArmies[nArmy].m_nGeneralIDs[nSlot] = CArmyInfo::NO_PERSON;
        if (c.nHoldTicks > 0)
        {
            setup.m_aArmies[1].m_UnitGroupInfo.m_dwFlags = GROUP_HOLD_OUT;
            setup.m_aArmies[1].m_UnitGroupInfo.m_nFrameLimit = c.nHoldTicks;
        }
    }

    static bool StartCastleBattle(CRealBattle& battle, CBattleInfo& setup, const SCastleSetup& c)
    {
        MakeCastleSetup(battle, setup, c);
        return battle.Start(setup, c.dwSeed);
    }

    // A castle battle of the case, started, in place of the one started before; the set-up may be
    // changed before the start. A failure to start fails the test and gives null.
    SCastleBattle* StartCastle(const SCastleSetup& c, const std::function<void(CBattleInfo&)>& prepare = {})
    {
        m_pBattle.reset();
        m_pBattle = std::make_unique<SCastleBattle>();
        MakeCastleSetup(m_pBattle->battle, m_pBattle->setup, c);
        if (prepare)
            prepare(m_pBattle->setup);
        if (!m_pBattle->battle.Start(m_pBattle->setup, c.dwSeed))
        {
            ADD_FAILURE() << c.map.szMap << " seed " << c.dwSeed << ": " << m_pBattle->GetBattle().GetStartError();
            return nullptr;
        }
        return m_pBattle.get();
    }

    static CRect2i WallRing(const SCastleMap& map)
    {
        const int32_t nMiddle = map.nCells * CELL / 2;
        const int32_t nHalf = map.nWallCells * CELL / 2;
        return CRect2i(nMiddle - nHalf, nMiddle - nHalf, nMiddle + nHalf, nMiddle + nHalf);
    }

    static std::vector<CTerrain*> Structures(CBattlefield& field, DWORD dwMask)
    {
        std::vector<CTerrain*> found;
        for (CBattlefieldTerrain* pEntry : field.GetTerrainObjects())
            if (auto* pObject = dynamic_cast<CTerrain*>(pEntry); pObject && (pObject->m_dwTypeFlags & dwMask))
                found.push_back(pObject);
        return found;
    }

    static bool IsStanding(const CBattlefieldUnit& unit)
    {
        const auto* pUnit = dynamic_cast<const CTerrainUnit*>(&unit);
        return pUnit && pUnit->IsAlive() && pUnit->GetHealth() > 0 && unit.IsActive();
    }

    // Every standing unit of the army on the field.
    template <class TVisit> static void ForEachStandingUnit(const CBattlefield& field, int32_t nArmy, TVisit visit)
    {
        for (const CBattlefieldUnit* pEntry : field.GetUnitList())
            if (const auto* pUnit = dynamic_cast<const CUnit*>(pEntry);
                pUnit && pUnit->GetArmyIndex() == nArmy && IsStanding(*pUnit))
                visit(*pUnit);
    }

private:
    std::unique_ptr<SCastleBattle> m_pBattle;
};
