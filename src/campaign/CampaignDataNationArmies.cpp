// What a nation's army commands ask of the campaign: a castle sending its own armies on their
// way, and an army of the nation's own raised at a castle (its capital).
#include "campaign/CampaignData.h"

#include "campaign/WorldArmy.h"
#include "campaign/WorldArmySupplies.h"

#include "castles/Castle.h"

#include <algorithm>

namespace
{
constexpr int32_t NATIONAL_ARMY_DIVISIONS = 24;
} // namespace

void CCampaignData::DeployCastleArmies(int32_t nCastleID)
{
    if (CCastle* pCastle = m_CastleList.FindByID(nCastleID))
        pCastle->DeployArmies();
}

bool CCampaignData::CanCastleRaiseArmy(int32_t nCastleID, int32_t nArmyTypeCode, double dKeptFraction,
                                       int32_t nReserve) const
{
    const CCastle* pCastle = m_CastleList.FindByID(nCastleID);
    return pCastle && pCastle->CanRaiseArmy(nArmyTypeCode, dKeptFraction, nReserve);
}

CWorldArmy* CCampaignData::RaiseNationalArmy(int32_t nCastleID, int32_t nArmyTypeCode, int32_t nMaxArmies,
                                             int32_t nKeepBack)
{
    CCastle* pCastle = m_CastleList.FindByID(nCastleID);
    if (!pCastle)
        return nullptr;
    CWorldArmy* pArmy =
        pCastle->RaiseArmyOfType(CWorldArmy::KIND_LAND, nArmyTypeCode, nMaxArmies, NATIONAL_ARMY_DIVISIONS, true,
                                 nKeepBack, false, -1, 0, false, false, nullptr);
    if (!pArmy)
        return nullptr;
    pArmy->m_bComputerControlled = pCastle->IsComputerControlled();
    const int32_t nWanted = static_cast<int32_t>(SUPPLY_TURNS_TAKEN * pArmy->GetFoodConsumption(true));
    const int32_t nTaken = std::clamp(nWanted, 0, std::max(pCastle->m_Resource.m_nSupplies, 0));
    pCastle->m_Resource.m_nSupplies -= nTaken;
    pArmy->m_nSupplies += nTaken;
    return pArmy;
}
