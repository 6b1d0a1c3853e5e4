// A side's strength, food for the march, losses and morale, and the strength order (see
// WorldArmyList.h).
#include "campaign/WorldArmyList.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace
{
// A morale change never needs to exceed the whole range of morale.
constexpr double MORALE_RANGE = 100.0;
constexpr double WINNER_MORALE_PER_RATIO = 2.0;
constexpr double LOSER_MORALE_OVER_RATIO = -10.0;
} // namespace

int32_t CWorldArmyList::GetTotalStrength(bool bMorale, bool bLeader) const
{
    int64_t nTotal = 0;
    for (const CWorldArmy* pArmy : m_armies)
        nTotal += pArmy->GetStrength(bMorale, bLeader);
    return static_cast<int32_t>(std::min<int64_t>(nTotal, INT_MAX));
}

int32_t CWorldArmyList::GetTotalMarchSupplyNeed() const
{
    int64_t nTotal = 0;
    for (const CWorldArmy* pArmy : m_armies)
        nTotal += pArmy->GetMarchSupplyNeed();
    return static_cast<int32_t>(std::clamp<int64_t>(nTotal, INT_MIN, INT_MAX));
}

bool CWorldArmyList::TakeLossesAll(double dFraction, int32_t nArg)
{
    // A wound that kills takes the officer out of his army, and the last one the army with him:
    // each army of a campaign's list is found again by its id before it is wounded.
    struct SEntry
    {
        CWorldArmy* pArmy;
        CCampaignData* pCampaign;
        int32_t nID;
    };
    std::vector<SEntry> entries;
    for (CWorldArmy* pArmy : m_armies)
    {
        CCampaignData* pCampaign = pArmy->m_pCampaignData;
        const bool bListed = pCampaign && pCampaign->m_WorldArmyList.Contains(pArmy);
        entries.push_back({pArmy, bListed ? pCampaign : nullptr, pArmy->m_nArmyID});
    }
    auto find = [](const SEntry& entry)
    { return entry.pCampaign ? entry.pCampaign->m_WorldArmyList.FindByID(entry.nID) : entry.pArmy; };
    bool bAny = false;
    for (const SEntry& entry : entries)
        if (CWorldArmy* pArmy = find(entry); pArmy && pArmy->TakeLosses(dFraction, nArg))
            bAny = true;
    m_armies.clear();
    for (const SEntry& entry : entries)
        if (CWorldArmy* pArmy = find(entry))
            m_armies.push_back(pArmy);
    return bAny;
}

void CWorldArmyList::AdjustMoraleAfterBattle(double dRatio, bool bWon)
{
    double dChange = -MORALE_RANGE;
    if (bWon)
        dChange = WINNER_MORALE_PER_RATIO * dRatio;
    else if (dRatio > 0.0)
        dChange = LOSER_MORALE_OVER_RATIO / dRatio;
    const auto nChange = static_cast<int32_t>(std::clamp(dChange, -MORALE_RANGE, MORALE_RANGE));
    for (CWorldArmy* pArmy : m_armies)
        pArmy->AddMorale(nChange);
}

void CWorldArmyList::InsertSortedByStrength(CWorldArmy* pArmy)
{
    if (!pArmy)
        return;
    const int32_t nStrength = pArmy->GetStrength(true, true);
    const auto weaker =
        std::find_if(m_armies.begin(), m_armies.end(),
                     [nStrength](const CWorldArmy* pListed) { return pListed->GetStrength(true, true) < nStrength; });
    m_armies.insert(weaker, pArmy);
}

void CWorldArmyList::SortByStrength()
{
    std::vector<CWorldArmy*> copy;
    copy.swap(m_armies);
    for (CWorldArmy* pArmy : copy)
        InsertSortedByStrength(pArmy);
}
