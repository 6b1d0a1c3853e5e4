// A new campaign's first steps, before the first turn: the rulers' reigns open on their nations'
// figures as the campaign begins (the start list's records were written when the list was made),
// the persons are prepared for the edition, and the castles produce and spend once, as a round
// opens, so that the first turn finds armies raised and stores filled as any later turn does. The
// land's gates and villages are set where the edition's land has them.
#include "campaign/CampaignData.h"

#include "nations/Nation.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"

void CCampaignData::BeginNewCampaign()
{
    RecordOpeningFigures();
    PrepareNewGame(true, true);
    CreateGateTerritories();
    CreateCastleTerritories();
    // Drawn and judged as a round's opening is: from the campaign's seed, on the nations' picture
    // of the world.
    SeedMonthStreams();
    InformNations();
    AI_MainProductionAndSpending();
}

void CCampaignData::RecordOpeningFigures()
{
    for (const CNation* pNation : m_NationList)
    {
        const CPerson* pRuler = pNation->GetRulerNoCheck();
        CHistoryRecord* pReign = pRuler ? pRuler->m_lstHistoryRefs.FindLatestForNation(pNation->GetID()) : nullptr;
        if (pReign)
            SetReignOpening(*pReign, *pNation, *pRuler);
    }
}
