// Where the castles of the campaign's nations lie toward each other: their ids by owner and the
// move time from one castle to another, which the nations' border and neighbour tests read.
#include "campaign/CampaignData.h"

#include "campaign/MoveTimes.h"
#include "campaign/WorldArmy.h"

#include "castles/Castle.h"

#include <algorithm>
#include <climits>

void CCampaignData::CollectCastleIDsOf(int32_t nNationID, CIntList& out) const
{
    for (const CCastle* pCastle : m_CastleList)
        if (pCastle->GetNationID() == nNationID)
            out.Add(pCastle->m_nCastleID);
}

int32_t CCampaignData::GetMoveTimeBetweenCastles(int32_t nFromCastleID, int32_t nToCastleID) const
{
    const CCastle* pFrom = FindCastle(nFromCastleID);
    const CCastle* pTo = FindCastle(nToCastleID);
    if (!pFrom || !pTo)
        return INT_MAX;
    const CPoint2i cell = m_PathMapInfo.WorldToCell(pTo->GetMapPoint());
    const int64_t nTime = int64_t{m_InfluenceMap.GetMoveCost(nFromCastleID, cell)} * MOVE_TIME_PER_COST;
    return static_cast<int32_t>(std::min<int64_t>(nTime, INT_MAX));
}

int32_t CCampaignData::GetTotalCampaignPopulation() const
{
    int32_t nTotal = 0;
    for (const CCastle* pCastle : m_CastleList)
        nTotal += pCastle->GetPopulation();
    return nTotal;
}

int32_t CCampaignData::FindNearestCastleOf(int32_t nNationID, const CPoint2i& point) const
{
    const CPoint2i cell = m_PathMapInfo.WorldToCell(point);
    int32_t nBestID = -1;
    int64_t nBest = 0;
    for (const CCastle* pCastle : m_CastleList)
    {
        if (pCastle->GetNationID() != nNationID)
            continue;
        const int64_t nTime = int64_t{m_InfluenceMap.GetMoveCost(pCastle->m_nCastleID, cell)} * MOVE_TIME_PER_COST;
        if (nBestID == -1 || nTime < nBest)
        {
            nBestID = pCastle->m_nCastleID;
            nBest = nTime;
        }
    }
    return nBestID;
}

bool CCampaignData::HasArmyNear(int32_t nNationID, int32_t nCastleID, int32_t nMoveTime) const
{
    if (!FindCastle(nCastleID))
        return false;
    for (const CWorldArmy* pArmy : m_WorldArmyList)
    {
        // The army stands for the owner of its base castle, as the campaign counts armies.
        const CCastle* pBase = FindCastle(pArmy->m_nBaseCastleID);
        if (!pBase || pBase->GetNationID() != nNationID)
            continue;
        const CPoint2i cell = m_PathMapInfo.WorldToCell(pArmy->GetPosition(true));
        if (int64_t{m_InfluenceMap.GetMoveCost(nCastleID, cell)} * MOVE_TIME_PER_COST < nMoveTime)
            return true;
    }
    return false;
}
