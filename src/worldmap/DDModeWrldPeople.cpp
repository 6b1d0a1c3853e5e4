// The world map's persons step of the month: the campaign's own (every grown person's month, the
// talks the notable persons of the player's nation ask for); the map shows its marks from them.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"

void CDDModeWrld::AI_MainPeople()
{
    if (m_pCampaignData)
        m_pCampaignData->AI_MainPeople();
}
