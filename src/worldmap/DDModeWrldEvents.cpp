// The story events the campaign tells the player on the world map: a nation declared war on him or
// broke its treaties with him, a nation offers to join him, a treaty or a marriage is offered (and
// what came of his answer), a guest offers his service, a child of his nation came of age. Each
// becomes a dialog in the map's queue; an offer's answer goes back to the campaign when its dialog
// closes (HandleDialogClosing).
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "worldmap/WrldCampaignDialogHooks.h"
#include "worldmap/WrldEventHooks.h"

bool CDDModeWrld::QueueEventDialog(const SWrldEventDialogRequest& request)
{
    const EventDialogBuilder pBuilder = WRLD_GetEventDialogBuilder();
    if (!pBuilder || !m_pCampaignData)
        return false;
    CDDDialog* pDialog = pBuilder(request, *m_pCampaignData);
    if (!pDialog)
    {
        LOG_Message(100, "CDDModeWrld::QueueEventDialog - event %d names nothing the campaign holds\n",
                    static_cast<int>(request.eKind));
        return false;
    }
    m_DialogQueue.push_back(pDialog);
    return true;
}

void CDDModeWrld::OnDiplomacyNotice(const SDiplomacyNotice& notice)
{
    // January's rewards of the player's nation: his reward dialog.
    if (notice.nKind == DIPLOMACY_NOTICE_REWARDS_DUE)
    {
        QueueCivilRewardDialog(notice.nNationID, notice.nCount);
        return;
    }
    if (notice.nKind == DIPLOMACY_NOTICE_AGENT_MISSION)
    {
        TellAgentMission(notice.pJob);
        return;
    }
    SWrldEventDialogRequest request;
    request.notice = notice;
    if (notice.nKind == DIPLOMACY_NOTICE_WAR_DECLARED && notice.nOtherNationID == GetPlayerNationID())
        request.eKind = WRLD_EVENT_WAR_DECLARED;
    else if (notice.nKind == DIPLOMACY_NOTICE_TREATIES_BROKEN)
        request.eKind = WRLD_EVENT_TREATIES_BROKEN;
    else
        return;
    // The job a notice may point at lives only as long as the call.
    request.notice.pJob = nullptr;
    QueueEventDialog(request);
}

bool CDDModeWrld::OnTreatyOffer(const STreatyOffer& offer)
{
    // Every offer is put to the player: the marriage in its own dialog, the treaties in the
    // envoy's. Only when no dialog can be built does the campaign answer it itself.
    if (offer.nType == TREATY_OFFER_MARRIAGE)
    {
        SWrldEventDialogRequest request;
        request.eKind = WRLD_EVENT_MARRIAGE_OFFER;
        request.offer = offer;
        return !QueueEventDialog(request);
    }
    SWrldCampaignDialogRequest request;
    request.eKind = WRLD_DIALOG_TREATY_OFFER;
    request.nOwnNationID = offer.nToNationID;
    request.offer = offer;
    return !QueueCampaignDialog(request);
}

void CDDModeWrld::OnTreatyAnswered(const std::vector<std::string>& resultKeys, bool bRelationsChanged)
{
    if (bRelationsChanged)
        UpdateInfluenceMap();
    if (resultKeys.empty())
        return;
    SWrldEventDialogRequest request;
    request.eKind = WRLD_EVENT_TREATY_RESULT;
    request.resultKeys = resultKeys;
    QueueEventDialog(request);
}

void CDDModeWrld::OnGuestOffersService(CPerson* pGuest, int32_t nGold)
{
    SWrldEventDialogRequest request;
    request.eKind = WRLD_EVENT_GUEST_SERVICE;
    request.pPerson = pGuest;
    request.nGold = nGold;
    QueueEventDialog(request);
}

bool CDDModeWrld::OnNationOffersToJoin(int32_t nNationID, bool bSurrender)
{
    SWrldEventDialogRequest request;
    request.eKind = WRLD_EVENT_NATION_JOINS;
    request.nJoiningNationID = nNationID;
    request.bSurrender = bSurrender;
    return !QueueEventDialog(request);
}

void CDDModeWrld::OnPersonComingOfAge(CPerson* pPerson)
{
    if (!pPerson || !m_pCampaignData || !IsComingOfAgeNoticed(*pPerson, *m_pCampaignData))
        return;
    SWrldEventDialogRequest request;
    request.eKind = WRLD_EVENT_COMING_OF_AGE;
    request.pPerson = pPerson;
    QueueEventDialog(request);
}
