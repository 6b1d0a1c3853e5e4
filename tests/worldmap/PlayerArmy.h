// The army the world-map tests give the player: the capital's own army raised as the castle raises
// one (eight divisions of its army code, its best generals leading), under the player's hand.
#pragma once

#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "persons/PersonList.h"

inline CWorldArmy* WORLD_TEST_RaisePlayersArmy(CCastle& capital)
{
    CPersonList ranks;
    capital.SelectGeneralsForArmy(&ranks, true, 24, false, false, 0, nullptr);
    ranks.Clear(false);
    CWorldArmy* pArmy = capital.RaiseArmyOfType(CWorldArmy::KIND_LAND, capital.m_nArmyTypeCode, 8, 24, false, 0, true,
                                                -1, 0, false, false, nullptr);
    if (pArmy)
        pArmy->m_bComputerControlled = false;
    return pArmy;
}
