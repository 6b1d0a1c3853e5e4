/*
 * Carries a battle's outcome from the after-battle record to the campaign in two independent
 * steps: one call copies the values and rebuilds both commander lists, the other stores what was
 * decided about the captives. Neither touches the other's fields, so filling an object again keeps
 * its earlier killed and hired lists.
 */
#include "worldmap/WorldBattleResult.h"

#include "divisions/AfbtInfo.h"

namespace
{
void AddOnce(CIntList& list, int32_t nID)
{
    if (nID != -1 && !list.Contains(nID))
        list.Add(nID);
}
} // namespace

void CWorldBattleResult::FillFromAfbtInfo(const CAfbtInfo& info)
{
    m_bVictory = info.m_bVictory;
    m_nOwnCommanderID = info.m_nOwnCommanderID;
    m_lstOwnSideCommanderIDs.Clear();
    m_lstEnemySideCommanderIDs.Clear();
    // The own commander leads the list even when he is unknown (-1): the world map looks for him first.
    m_lstOwnSideCommanderIDs.Add(info.m_nOwnCommanderID);
    m_mapArmyStrength = info.m_mapArmyStrength;
    m_mapArmySoldiers = info.m_mapArmySoldiers;
    for (int32_t k = 0; k < CAfbtInfo::SLOTS; ++k)
    {
        // With own commander 7 and ally slots 7, -1 and 9, the own side's list ends as 7, 9.
        AddOnce(m_lstOwnSideCommanderIDs, info.m_aAllyCommanderIDs[k]);
        AddOnce(m_lstEnemySideCommanderIDs, info.m_aEnemyCommanderIDs[k]);
    }
    m_nPersonListFileID = info.m_nPersonListFileID;
    m_nEngagementParam1 = info.m_nEngagementParam1;
    m_nCastleID = info.m_nCastleID;
    m_nEngagementParam2 = info.m_nEngagementParam2;
    m_nEngagementParam3 = info.m_nEngagementParam3;
}

void CWorldBattleResult::SetCaptiveDecisions(const CIntList& killed, const CIntList& hired)
{
    m_lstKilledCaptiveIDs = killed;
    m_lstHiredCaptiveIDs = hired;
}
