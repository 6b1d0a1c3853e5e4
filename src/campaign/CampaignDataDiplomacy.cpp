// The campaign's diplomacy operations, as the world map and the headless month call them: the
// rules are the diplomacy turn's and the joining's.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/NationDiplomacyTurn.h"
#include "campaign/NationJoining.h"
#include "campaign/PlayerTreatyAnswer.h"

#include "nations/Nation.h"

// Thin entry points that build a short-lived rules object around this campaign for each call and
// pass the work on, so no diplomacy state is kept here between calls.
void CCampaignData::AI_MainNations(int32_t nNationID)
{
    CNationDiplomacyTurn(*this).AI_MainNations(nNationID);
}

void CCampaignData::AI_CheckForArmiesInNationsTerritory(int32_t nNationID)
{
    CNationDiplomacyTurn(*this).AI_CheckForArmiesInNationsTerritory(nNationID);
}

void CCampaignData::AnswerTreatyOffer(const STreatyOffer& offer, bool bAccepted)
{
    const STreatyAnswerOutcome outcome = CPlayerTreatyAnswer(*this).Answer(offer, bAccepted);
    // The answer has already been carried out by now; the interface, if there is one, only hears
    // the result.
    if (CCampaignInterface* pInterface = GetCampaignInterface())
        pInterface->OnTreatyAnswered(outcome.resultKeys, outcome.bRelationsChanged);
}

void CCampaignData::AI_MainNationsWantingToJoinOthers()
{
    CNationJoining(*this).AI_MainNationsWantingToJoinOthers();
}

void CCampaignData::ProcessNationAnnexation(int32_t nAnnexingID, int32_t nAnnexedID)
{
    CNation* pAnnexing = FindNation(nAnnexingID);
    CNation* pAnnexed = FindNation(nAnnexedID);
    // Both IDs must name existing nations, otherwise nothing happens. The annexing nation goes
    // first; swapping the arguments would reverse who absorbs whom.
    if (pAnnexing && pAnnexed)
        CNationJoining(*this).ProcessNationAnnexation(*pAnnexing, *pAnnexed);
}
