// The armies of a list by nation, relation, ground and place (see WorldArmyList.h).
#include "campaign/WorldArmyList.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"

#include "foundation/MathHelpers.h"
#include "foundation/Pt2iList.h"

#include <algorithm>
#include <vector>

bool CWorldArmyList::ContainsNation(int32_t nNationID) const
{
    return std::any_of(m_armies.begin(), m_armies.end(),
                       [nNationID](const CWorldArmy* pArmy) { return pArmy->GetNationID() == nNationID; });
}

// Adds to whatever pOut already holds. The mask bits combine: 33 (1 + 32) takes the armies of
// nations at war with pNation and its own.
void CWorldArmyList::CollectByRelation(CWorldArmyList* pOut, int32_t nMask, const CNation* pNation, int32_t nKind) const
{
    if (!pOut || !pNation)
        return;
    // A copy: the output may be this list.
    for (CWorldArmy* pArmy : std::vector<CWorldArmy*>(m_armies))
        if ((nKind == -1 || pArmy->m_nKind == nKind) && pArmy->MatchesRelation(pNation, nMask, nullptr))
            pOut->Add(pArmy);
}

void CWorldArmyList::CollectInRange(CWorldArmyList* pOut, int32_t nMask, const CNation* pNation, int32_t nKind,
                                    int32_t nMaxTime, const CPoint2i& pt) const
{
    // Filtering by relation first limits the move time queries to armies that match. The separate
    // list also lets pOut be this list.
    CWorldArmyList related;
    CollectByRelation(&related, nMask, pNation, nKind);
    if (!pOut)
        return;
    // The campaign pointer is tested first because the move time is asked of it. With a limit of
    // 10, a time of 9 is in range and 10 is not.
    for (CWorldArmy* pArmy : related)
        if (pArmy->m_pCampaignData &&
            pArmy->m_pCampaignData->GetMoveTimeBetween(pt, pArmy->GetPosition(true)) < nMaxTime)
            pOut->Add(pArmy);
}

void CWorldArmyList::CollectOnWater(CWorldArmyList* pOut) const
{
    if (!pOut)
        return;
    // Copied because Add could reallocate this very vector when pOut is this list.
    for (CWorldArmy* pArmy : std::vector<CWorldArmy*>(m_armies))
        if (pArmy->IsOnWater())
            pOut->Add(pArmy);
}

void CWorldArmyList::CollectPositions(CPt2iList* pOut, bool bRaw) const
{
    if (!pOut)
        return;
    for (const CWorldArmy* pArmy : m_armies)
        pOut->AddTail(pArmy->GetPosition(bRaw));
    // Points that were in pOut before the call are thinned out too, and armies sharing a point
    // leave one entry, so the points cannot be matched to armies by index.
    pOut->RemoveDuplicates();
}

CWorldArmy* CWorldArmyList::FindNearestByRelation(const CPoint2i& pt, int32_t nMask, const CNation* pNation,
                                                  int32_t nKind) const
{
    CWorldArmyList candidates;
    CollectByRelation(&candidates, nMask, pNation, nKind);
    CWorldArmy* pNearest = nullptr;
    uint64_t nBest = 0;
    for (CWorldArmy* pArmy : candidates)
    {
        // Squared distances order the same way as distances, so no root is needed. Offsets (3,4)
        // and (5,0) both give 25, and the strict comparison below keeps the earlier army. nBest
        // means nothing until pNearest is set.
        const uint64_t nDistance = MATH_SquaredDistance(pt, pArmy->GetPosition(true));
        if (!pNearest || nDistance < nBest)
        {
            pNearest = pArmy;
            nBest = nDistance;
        }
    }
    return pNearest;
}

CWorldArmy* CWorldArmyList::FindNearestTo(const CWorldArmy* pArmy, int32_t nMask, int32_t nKind) const
{
    if (!pArmy)
        return nullptr;
    // An army without a nation passes null on, which yields no candidates and so null. If pArmy is
    // listed and matches the mask, its own distance of 0 cannot be beaten.
    return FindNearestByRelation(pArmy->GetPosition(true), nMask, pArmy->GetNation(), nKind);
}
