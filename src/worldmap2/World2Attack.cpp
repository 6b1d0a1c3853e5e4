// The player's attacks on the second world map: his capital's garrison marches on a bordering
// castle, and the battle is reckoned the way the world map reckons the battles it does not fight.
#include "worldmap2/World2Campaign.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "castles/Territory.h"
#include "castles/TerritoryList.h"
#include "nations/Nation.h"
#include "shell/AutoBattleResult.h"
#include "worldmap2/World2Tables.h"

#include <algorithm>

namespace
{
int32_t GarrisonOf(const CCastle& castle)
{
    return castle.m_Resource.GetSoldiers(false, false, 0, -1);
}

// The garrison keeps nLeft of its nBefore soldiers, each kind alike.
void KeepSoldiers(CCastle& castle, int32_t nBefore, int32_t nLeft)
{
    if (nBefore > 0)
        castle.m_Resource.ScaleSoldiers(static_cast<double>(std::max(nLeft, 0)) / nBefore);
}

// The castle whose soldiers hold the territory: its own, or for a field the castle it lies by when
// that castle has the same owner; null when no castle guards it.
CCastle* GuardOf(const CTerritory& territory, const CCampaignData& campaign)
{
    if (CCastle* pCastle = territory.GetCastle())
        return pCastle;
    CCastle* pSecond = territory.m_nSecondCastleID == -1 ? nullptr : campaign.FindCastle(territory.m_nSecondCastleID);
    return pSecond && pSecond->m_nOwnerNationID == territory.m_nNationID ? pSecond : nullptr;
}

bool IsOnMapOfPart(int32_t nTerritoryID, uint32_t dwPart)
{
    const std::vector<SWorld2MapEntry>& map = WORLD2_MapOfPart(dwPart);
    return std::any_of(map.begin(), map.end(),
                       [&](const SWorld2MapEntry& entry) { return entry.nTerritoryID == nTerritoryID; });
}
} // namespace

bool CWorld2Campaign::CanAttack(int32_t nTerritoryID) const
{
    const CNation* pPlayer = GetPlayerNation();
    const CCastle* pCapital = GetCapital();
    const CTerritory* pTarget = m_Campaign.GetTerritoryList().FindByID(nTerritoryID);
    if (!pPlayer || !pCapital || !pTarget || GarrisonOf(*pCapital) <= 0)
        return false;
    if (pTarget->m_bOwnerLocked || pTarget->m_nNationID == pPlayer->GetID() || !pTarget->GetNation())
        return false;
    if (!IsOnMapOfPart(nTerritoryID, m_Campaign.m_dwWorld2Flags))
        return false;
    for (int32_t nNeighbour : WORLD2_Neighbours(nTerritoryID))
    {
        const CTerritory* pNeighbour = m_Campaign.GetTerritoryList().FindByID(nNeighbour);
        if (pNeighbour && pNeighbour->m_nNationID == pPlayer->GetID())
            return true;
    }
    return false;
}

SWorld2AttackResult CWorld2Campaign::Attack(int32_t nTerritoryID)
{
    SWorld2AttackResult result;
    if (!CanAttack(nTerritoryID))
        return result;
    CNation* pPlayer = GetPlayerNation();
    CCastle* pCapital = GetCapital();
    CTerritory* pTarget = m_Campaign.GetTerritoryList().FindByID(nTerritoryID);
    CCastle* pGuard = GuardOf(*pTarget, m_Campaign);
    CNation* pDefender = pTarget->GetNation();
    pPlayer->m_setAtWar.insert(pDefender->GetID());
    pDefender->m_setAtWar.insert(pPlayer->GetID());
    const int32_t nAttackers = GarrisonOf(*pCapital);
    const int32_t nDefenders = pGuard ? GarrisonOf(*pGuard) : 0;
    result.bFought = true;
    result.nAttackersLeft = nAttackers;
    result.bWon = true;
    // Land nobody guards is taken without a fight.
    if (nDefenders > 0)
    {
        GAME_ResolveBattleLosses(nAttackers, nDefenders, 1.0, 1.0, false, &result.nAttackersLeft,
                                 &result.nDefendersLeft, nullptr, nullptr, &result.bWon);
        KeepSoldiers(*pCapital, nAttackers, result.nAttackersLeft);
        KeepSoldiers(*pGuard, nDefenders, result.nDefendersLeft);
    }
    if (result.bWon)
        pTarget->SetOwnerNation(pPlayer->GetID());
    return result;
}
