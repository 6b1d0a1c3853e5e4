// The castles' economy step of a campaign turn, in the order each edition runs it, and the supply
// harvest that comes before it.
#include "castles/CastleList.h"

#include "castles/Castle.h"

#include "foundation/FlagWords.h"

void CCastleList::ProduceSuppliesAll(int32_t nNationID, double dFactor)
{
    for (CCastle* pCastle : m_lstCastles)
        if (IsSelected(*pCastle, nNationID))
            pCastle->ProduceSupplies(dFactor);
}

void CCastleList::ProcessTurn(int32_t nNationID, double dFactor)
{
    const EEdition edition = GAME_GetEdition();
    std::vector<CCastle*> capitals;
    for (CCastle* pCastle : m_lstCastles)
    {
        if (pCastle->m_nSkipTurns > 0)
        {
            --pCastle->m_nSkipTurns;
            continue;
        }
        if (!IsSelected(*pCastle, nNationID))
            continue;
        if (edition == EDITION_BEXA)
        {
            if (pCastle->HasNoDevelopments())
                continue;
            pCastle->ProduceResources();
            if (pCastle->IsCapital())
                capitals.push_back(pCastle);
            else
                pCastle->SendStocksToCapital();
        }
        else if (edition == EDITION_CIRN || edition == EDITION_DOLV)
        {
            pCastle->UpdateWealth(dFactor);
            pCastle->ProduceResources();
        }
        else
        {
            pCastle->UpdateUnrest();
            pCastle->UpdatePhilosophyShares();
            pCastle->HoldOutputFactor();
            pCastle->UpdateOrder();
            pCastle->UpdateWealth(dFactor);
            pCastle->TrainPersons();
            pCastle->DriftGeneralsHonour();
            pCastle->ProduceResources();
        }
    }
    // The capitals share their soldiers out among their generals once every castle has sent its own.
    for (CCastle* pCapital : capitals)
        pCapital->DistributeSoldiersToGenerals(nullptr);
}
