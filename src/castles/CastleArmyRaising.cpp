// Whether a castle should raise another army or has a fleet ready: enough soldiers beyond what it
// keeps back, enough supplies, and for a defensive castle stores deep enough for its armies.
#include "castles/Castle.h"
#include "castles/CastleArithmetic.h"

#include "castles/CastleCampaign.h"
#include "castles/CastleFlagBits.h"
#include "castles/CastleList.h"

#include "foundation/MathHelpers.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
// Decides from stocks, output and leaders whether an army or a fleet can be raised, without
// changing the castle. ShouldRaiseArmy first rules out castles short of supplies, by stricter
// tests for defensive ones, and leaves the last word to CanRaiseArmy with a share and a reserve to
// keep back. HasFleetReady asks CanRaiseFleet in the same way once the harbour is finished.
constexpr int32_t DEVELOPMENT_HARBOUR = 7;

// The share a leader keeps back: his aggressiveness / 1.5, a quarter without a leader.
double KeepShare(const CPerson* pLeader)
{
    return pLeader ? pLeader->GetAggressiveness() / 1.5 : 0.25;
}
} // namespace

bool CCastle::ShouldRaiseArmy(bool bWithReserve, bool bNationLeader) const
{
    if (m_pCampaignData && !m_pCampaignData->GetCastleList().FindByID(m_nTargetID) &&
        GetStrengthRatio(3, nullptr, nullptr) > 3.0)
        return false;
    const CPerson* pLeader = FindBestLeader();
    // Replaces the castle's leader even when nobody is in charge; KeepShare then falls back to a
    // quarter.
    if (bNationLeader && HasCampaignOwner())
        pLeader = m_pCampaignData->GetPersonInCharge(m_nOwnerNationID);
    const double k = KeepShare(pLeader);
    const double r1 = CASTLE_Ratio(GetResourceTotal(1, false, true, true, true), GetResourceCapacity(1, true));
    const double r2 = CASTLE_Ratio(GetResourceTotal(2, false, true, true, true), GetResourceCapacity(2, true));
    const double u = GetFillRatio(CASTLE_CATEGORY_SUPPLIES, false, true);
    const double dOut = GetOutput(CASTLE_CATEGORY_SUPPLIES);
    const int32_t nOut = MATH_Round(dOut + dOut * GetLeaderFactor(m_pGovernor, CASTLE_CATEGORY_SUPPLIES));
    const int32_t nArmies = m_pCampaignData ? m_pCampaignData->GetLandArmyCount(*this) : 0;

    if ((m_dwFlags & FLAG_DEFENSIVE) != 0)
    {
        // The smaller the capacity, the fuller the stores must be and the fewer armies may exist.
        // At 1500 the castle needs half its stores and at most one army; from 3000 on neither
        // matters.
        const int32_t nCapacity = GetResourceCapacity(CASTLE_CATEGORY_SUPPLIES, true);
        if (m_Resource.m_nSupplyThreshold > nOut / 2 || (nCapacity < 1000 && (u < 0.8 || nArmies > 0)) ||
            (nCapacity < 2000 && (u < 0.5 || nArmies > 1)) || (nCapacity < 3000 && (u < 0.3 || nArmies > 2)))
            return false;
        // The light infantry's ratio goes with the light infantry's stock.
        if ((r2 < 0.5 && m_Resource.m_nSoldiers2 < 120) || (r1 < 0.5 && m_Resource.m_nSoldiers0 < 240))
            return false;
        return CanRaiseArmy(m_nArmyTypeCode, k, 0);
    }
    if (m_Resource.m_nSupplyThreshold > nOut / 3)
        return false;
    int64_t nReserve = bWithReserve ? GetReserveSoldiers(0) : 0;
    const bool bCapital = IsCapital();
    if (bCapital && bWithReserve && !bNationLeader)
        if (const CPerson* pRuler = m_pCampaignData->GetNationRuler(m_nOwnerNationID, false))
        {
            // A bolder ruler gives a smaller factor: 75 / 100 is 0.75. A boldness of 0 or less
            // takes the upper bound and avoids the division.
            const float fFactor = pRuler->m_nBoldness > 0
                                      ? std::clamp(75.0f / static_cast<float>(pRuler->m_nBoldness), 0.25f, 1.75f)
                                      : 1.75f;
            nReserve *= MATH_RoundFloat(fFactor);
        }
    // Undoes the division in KeepShare, giving the leader's full aggressiveness, or 0.375 without
    // a leader.
    double dKeep = 1.5 * k;
    const CCastleList* pNationCastles =
        HasCampaignOwner() ? m_pCampaignData->GetNationCastles(m_nOwnerNationID) : nullptr;
    // Here the share falls as armies grow in number: 0.75 with none, 0.5 with two. A capital takes
    // this path only in a nation of fewer than 5 castles.
    if ((m_dwFlags2 & FLAG2_NO_RESERVE) != 0 && (!bCapital || (pNationCastles && pNationCastles->GetCount() < 5)))
        dKeep = 3.0 / (nArmies + 4);
    if (m_Resource.m_nSupplies < GetSupplyNeed())
        return false;
    return CanRaiseArmy(m_nArmyTypeCode, dKeep, CASTLE_ClampToInt(nReserve));
}

bool CCastle::HasFleetReady() const
{
    const CTerritory* pHarbour = FindDevelopment(DEVELOPMENT_HARBOUR);
    return pHarbour && pHarbour->m_nProgress >= 100 && CanRaiseFleet(m_nArmyTypeCode, KeepShare(m_pGovernor), 0);
}
