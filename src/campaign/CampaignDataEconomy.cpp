// The campaign's economy as the world map runs it each round: first every castle harvests its
// supplies (and, where the edition taxes the harvest, fills the treasuries), then every castle
// takes its economy step (wealth, soldiers) and its buildings go on, and every capital collects
// its nation's tax into the treasury; and at the end of each nation's turn its armies eat, draw
// food from their castles and the land, and lose heart.
#include "campaign/CampaignData.h"

#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"

#include <vector>

namespace
{
constexpr double PRODUCTION_FACTOR = 1.0;
constexpr double SEEK_SUPPLY_TURNS = 3.0;
constexpr double SEEK_CASTLE_SUPPLY_TURNS = 2.0;

// Only the Yarv and Jusk editions let stored supplies spoil.
bool SuppliesSpoil()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_YARV || edition == EDITION_JUSK;
}
} // namespace

void CCampaignData::ProcessCastlesEconomy()
{
    m_CastleList.ProduceSuppliesAll(-1, PRODUCTION_FACTOR);
    m_CastleList.ProcessTurn(-1, PRODUCTION_FACTOR);
    for (CCastle* pCastle : m_CastleList)
        pCastle->UpdateDevelopments();
    CollectNationalTaxes();
}

void CCampaignData::CollectNationalTaxes()
{
    for (CNation* pNation : m_NationList)
    {
        const CCastle* pCapital = pNation ? pNation->GetCapital() : nullptr;
        if (!pCapital)
            continue;
        const int32_t nBefore = pCapital->m_Resource.m_nGold;
        pNation->CollectNationalTax();
        AddNationIncome(pNation->m_nID, pCapital->m_Resource.m_nGold - nBefore, nBefore);
    }
}

void CCampaignData::ProcessNationSupplies(int32_t nNationID)
{
    for (CCastle* pCastle : m_CastleList)
        if (nNationID == -1 || pCastle->GetNationID() == nNationID)
            pCastle->m_Resource.m_nSupplyThreshold = 0;
    // The nation's armies as they stand before any of them eats.
    std::vector<CWorldArmy*> armies;
    for (CWorldArmy* pArmy : m_WorldArmyList)
        if (pArmy && (nNationID == -1 || pArmy->GetNationID() == nNationID))
            armies.push_back(pArmy);
    for (CWorldArmy* pArmy : armies)
    {
        pArmy->ConsumeSupplies();
        pArmy->ResupplyFromCastle(pArmy->GetBaseCastle());
    }
    for (CWorldArmy* pArmy : armies)
    {
        pArmy->SeekSupplies(SEEK_SUPPLY_TURNS, false);
        pArmy->SeekCastleSupplies(SEEK_CASTLE_SUPPLY_TURNS, nullptr);
    }
    // Every army of the campaign loses heart at each nation's turn, whosever it is.
    for (CWorldArmy* pArmy : m_WorldArmyList)
        if (pArmy)
            pArmy->DecayMorale();
    if (!SuppliesSpoil())
        return;
    for (CCastle* pCastle : m_CastleList)
        if (nNationID == -1 || pCastle->GetNationID() == nNationID)
            pCastle->SpoilSupplies();
}
