// What a battle's commanders ask of the campaign they belong to: the commander who takes a special
// item on the battlefield hands it to a nation, and a marker taken raises a mission event.
#include "campaign/CampaignData.h"

#include "foundation/Log.h"
#include "persons/SpecialItem.h"

bool CCampaignData::GiveSpecialItemToNation(int32_t nItemType, int32_t nNation)
{
    CSpecialItem* pItem = m_SpecialItemList.FindByType(nItemType);
    if (!pItem)
        return false;
    // The nation keeps it; no person carries it until one is given it.
    pItem->m_nNationID = nNation;
    pItem->m_nOwnerID = -1;
    return true;
}

int32_t CCampaignData::EvaluateMissionEvent(const CUnitMissionEvent& event)
{
    // No mission of this program's campaigns waits for a marker: the event means nothing (-1), and
    // the division that raised it goes on as before.
    LOG_Message(75, "CCampaignData::EvaluateMissionEvent - mission %d, item %d, phase %d: no result\n",
                event.m_nMission, event.m_nItemType, static_cast<int>(event.m_nPhase));
    return -1;
}
