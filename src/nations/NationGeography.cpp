// How the castles of two nations lie toward each other: bordering, near, threatened or at the
// mercy of the other, and the nations collected by relation and distance. Castles are walked in
// the campaign's order, which decides the near test (see IsNearButNotBordering).
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationList.h"

#include <algorithm>
#include <climits>

namespace
{
CIntList CastleIDsOf(const CNationCampaign& campaign, int32_t nNationID)
{
    CIntList ids;
    campaign.CollectCastleIDsOf(nNationID, ids);
    return ids;
}
} // namespace

int32_t CNation::GetMinMoveTimeTo(const CNation* pOther) const
{
    if (!pOther || !m_pCampaignData)
        return INT_MAX;
    const CIntList theirs = CastleIDsOf(*m_pCampaignData, pOther->m_nID);
    int32_t nMin = INT_MAX;
    for (int32_t nOwn : CastleIDsOf(*m_pCampaignData, m_nID))
        for (int32_t nTheirs : theirs)
            nMin = std::min(nMin, m_pCampaignData->GetMoveTimeBetweenCastles(nOwn, nTheirs));
    return nMin;
}

bool CNation::IsBordering(const CNation* pOther) const
{
    return GetMinMoveTimeTo(pOther) < BORDER_MOVE_TIME;
}

bool CNation::IsNearButNotBordering(const CNation* pOther, int32_t nLimit) const
{
    if (!pOther || !m_pCampaignData)
        return false;
    const CIntList own = CastleIDsOf(*m_pCampaignData, m_nID);
    if (own.IsEmpty())
        return true;
    const CIntList theirs = CastleIDsOf(*m_pCampaignData, pOther->m_nID);
    // One minimum for the whole walk: once the first castle found the other within the limit,
    // later castles only have to keep their distance.
    int32_t nMin = INT_MAX;
    for (int32_t nOwn : own)
    {
        for (int32_t nTheirs : theirs)
        {
            const int32_t nTime = m_pCampaignData->GetMoveTimeBetweenCastles(nOwn, nTheirs);
            if (nTime < NEAR_MIN_MOVE_TIME)
                return false;
            nMin = std::min(nMin, nTime);
        }
        if (nMin > nLimit)
            return false;
    }
    return true;
}

bool CNation::IsThreatenedBy(const CNation* pOther, int32_t nLimit) const
{
    return pOther && int64_t{2} * GetStrength() < pOther->GetStrength() && GetMinMoveTimeTo(pOther) < nLimit;
}

bool CNation::CanOverwhelm(const CNation* pOther, int32_t nLimit) const
{
    return pOther && int64_t{3} * pOther->GetStrength() < GetStrength() && GetMinMoveTimeTo(pOther) < nLimit;
}

void CNation::CollectNeighbourNations(CNationList& out, int32_t nRelationMask) const
{
    if (!m_pCampaignData)
        return;
    const CIntList own = CastleIDsOf(*m_pCampaignData, m_nID);
    for (CNation* pNation : m_pCampaignData->GetNationList())
    {
        // The castles' filter asks how the neighbour stands toward this nation, not the reverse.
        if (pNation == this || (pNation->GetRelationFlag(this) & nRelationMask) == 0)
            continue;
        const CIntList theirs = CastleIDsOf(*m_pCampaignData, pNation->m_nID);
        const bool bNeighbour =
            std::any_of(theirs.begin(), theirs.end(),
                        [&](int32_t nTheirs)
                        {
                            return std::any_of(own.begin(), own.end(),
                                               [&](int32_t nOwn) {
                                                   return m_pCampaignData->GetMoveTimeBetweenCastles(nOwn, nTheirs) <=
                                                          BORDER_MOVE_TIME;
                                               });
                        });
        if (bNeighbour)
            out.Add(pNation);
    }
}

void CNation::CollectNearNations(CNationList& out, int32_t nRelationMask, int32_t nLimit) const
{
    if (!m_pCampaignData)
        return;
    for (CNation* pNation : m_pCampaignData->GetNationList())
        if ((GetRelationFlag(pNation) & nRelationMask) != 0 && IsNearButNotBordering(pNation, nLimit))
            out.Add(pNation);
}

void CNation::CollectBorderingNations(CNationList& out, int32_t nRelationMask) const
{
    if (!m_pCampaignData)
        return;
    for (CNation* pNation : m_pCampaignData->GetNationList())
        if ((GetRelationFlag(pNation) & nRelationMask) != 0 && IsBordering(pNation))
            out.Add(pNation);
}
