// The figures a nation's diagnosis of its problems takes from the castles and world armies that the
// campaign holds.
#include "campaign/CampaignData.h"

#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "nations/Nation.h"

namespace
{
// The bound is exclusive: a castle holding exactly 500 gold does not count as short.
constexpr int32_t SHORT_OF_GOLD = 500;
} // namespace

void CCampaignData::GetCastleFigures(int32_t nNationID, SNationCastleFigures& out) const
{
    // Earlier contents of out are dropped, so the figures of two nations cannot be gathered in one
    // struct.
    out = SNationCastleFigures();
    for (CCastle* pCastle : m_CastleList)
    {
        if (pCastle->GetNationID() != nNationID)
            continue;
        ++out.nCastles;
        out.nRioting += pCastle->IsRevoltThreatening() ? 1 : 0;
        // The castle's tax does not cover its salaries, and its treasury is nearly empty.
        const bool bShort =
            pCastle->GetTaxIncome(false, 1.0) < pCastle->GetPayroll() && pCastle->m_Resource.m_nGold < SHORT_OF_GOLD;
        out.nShortOfGold += bShort ? 1 : 0;
        out.nCastleArmyStrength += pCastle->m_WorldArmyList.GetTotalStrength(true, true);
        out.nPopulation += pCastle->GetPopulation();
        // The sum stays undivided: 1000 people at order 80 and 3000 at order 40 give 200000, which
        // over nPopulation (4000) is a mean of 50. A nation without castles leaves both at 0, so
        // check before dividing.
        out.dWeightedHappiness += static_cast<double>(pCastle->GetPopulation()) * pCastle->m_nOrder;
    }
}

// An id that matches no world army adds nothing; an id listed twice counts twice.
int64_t CCampaignData::GetArmiesStrength(const CIntList& armyIDs) const
{
    int64_t nTotal = 0;
    for (int32_t nArmyID : armyIDs)
        if (const CWorldArmy* pArmy = m_WorldArmyList.FindByID(nArmyID))
            nTotal += pArmy->GetStrength(true, true);
    return nTotal;
}

int64_t CCampaignData::GetHostileStrengthNear(const CNation& nation, int32_t nCastleID, int32_t nMoveTime) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    if (!pCastle)
        return 0;
    int64_t nTotal = 0;
    for (const CWorldArmy* pArmy : m_WorldArmyList)
    {
        const CNation* pOwner = pArmy->GetNation();
        // An army without a nation passes this test and counts as hostile.
        if (pOwner && !pOwner->IsAtWarWithNation(&nation))
            continue;
        // An army exactly nMoveTime away is left out.
        if (pCastle->GetMoveTimeBetween(pCastle->GetMapPoint(), pArmy->GetPosition(true)) < nMoveTime)
            nTotal += pArmy->GetStrength(true, true);
    }
    return nTotal;
}

// An unknown castle gives 0, the same as one without strength.
int32_t CCampaignData::GetCastleEffectiveStrength(int32_t nCastleID) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    return pCastle ? pCastle->GetEffectiveStrength(0) : 0;
}
