// Where the castles of the campaign's nations lie toward each other: their ids by owner and the
// move time from one castle to another, which the nations' border and neighbour tests read.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"

#include <algorithm>
#include <climits>

namespace
{
// A unit of move cost takes this much move time.
constexpr int64_t MOVE_TIME_PER_COST = 60;
} // namespace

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
