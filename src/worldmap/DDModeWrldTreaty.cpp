// The campaign dialogs the world map opens: N on a castle of another nation opens the treaty
// negotiation with that nation, and the death of the player's ruler queues the choice of his
// successor. The campaign dialogs' layer builds them; the dialogs ask, the campaign decides.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "foundation/Log.h"
#include "worldmap/WrldCampaignDialogHooks.h"

bool CDDModeWrld::OpenTreatyNegotiationAtSelectedCastle()
{
    const CCastle* pCastle = m_pCampaignData ? m_pCampaignData->FindCastle(m_nSelectedCastleID) : nullptr;
    return pCastle && OpenTreatyNegotiation(pCastle->GetNationID());
}

bool CDDModeWrld::OpenTreatyNegotiation(int32_t nOtherNationID)
{
    const int32_t nOwnID = GetPlayerNationID();
    // Envoys travel in the player's turn only, and to another nation.
    if (!m_pCampaignData || m_pDialog || m_bEndTurnRequested || nOtherNationID == nOwnID ||
        !m_pCampaignData->FindNation(nOtherNationID) || !m_pCampaignData->FindNation(nOwnID))
        return false;
    const CampaignDialogBuilder pBuilder = WRLD_GetCampaignDialogBuilder();
    if (!pBuilder)
        return false;
    SWrldCampaignDialogRequest request;
    request.eKind = WRLD_DIALOG_TREATIES;
    request.nOwnNationID = nOwnID;
    request.nOtherNationID = nOtherNationID;
    CDDDialog* pDialog = pBuilder(request, *m_pCampaignData);
    if (!pDialog)
    {
        LOG_Message(100, "CDDModeWrld::OpenTreatyNegotiation - nothing to negotiate with nation %d\n", nOtherNationID);
        return false;
    }
    NewDialog(pDialog);
    return true;
}

bool CDDModeWrld::QueueCampaignDialog(const SWrldCampaignDialogRequest& request)
{
    const CampaignDialogBuilder pBuilder = WRLD_GetCampaignDialogBuilder();
    CDDDialog* pDialog = pBuilder && m_pCampaignData ? pBuilder(request, *m_pCampaignData) : nullptr;
    if (!pDialog)
        return false;
    m_DialogQueue.push_back(pDialog);
    return true;
}

bool CDDModeWrld::OnSuccessorChoice(int32_t nNationID, int32_t nFormerRulerID, const std::vector<int32_t>& candidateIDs)
{
    SWrldCampaignDialogRequest request;
    request.eKind = WRLD_DIALOG_SUCCESSOR;
    request.nOwnNationID = nNationID;
    request.nFormerRulerID = nFormerRulerID;
    request.candidateIDs = candidateIDs;
    return QueueCampaignDialog(request);
}

bool CDDModeWrld::QueueCivilRewardDialog(int32_t nNationID, int32_t nRewards)
{
    if (nNationID != GetPlayerNationID() || nRewards <= 0)
        return false;
    SWrldCampaignDialogRequest request;
    request.eKind = WRLD_DIALOG_CIVIL_REWARD;
    request.nOwnNationID = nNationID;
    request.nRewards = nRewards;
    return QueueCampaignDialog(request);
}
