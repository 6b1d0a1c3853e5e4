// The talk of a castle's visit: when the player opens one of his calm castles under his own hand,
// an advisor may point at a problem of the nation or a discontented person voice a complaint. The
// campaign chooses the speaker and spends his wish to speak; the map shows his words at once.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "shell/OptionsFile.h"
#include "worldmap/WrldEventHooks.h"

namespace
{
const CPoint2i CASTLE_TALK_POSITION(213, 171);
// The kind of talk a castle's visit hands the advisor's choice of words.
constexpr DWORD CASTLE_TALK_VISIT_FLAGS = 2;
} // namespace

bool CDDModeWrld::InvitesCastleTalk(const CCastle& castle) const
{
    return !castle.m_bInRevolt && castle.GetNationID() == GetPlayerNationID() && !castle.IsComputerControlled();
}

bool CDDModeWrld::CheckForCastleTalk(int32_t nCastleID)
{
    if (!m_pCampaignData)
        return false;
    const SCastleTalk talk = m_pCampaignData->ChooseCastleTalk(nCastleID);
    if (talk.eKind == CASTLE_TALK_ADVICE)
        return ShowPersonAdvice(talk.pSpeaker, CASTLE_TALK_POSITION, talk.dwProblems, nCastleID,
                                CASTLE_TALK_VISIT_FLAGS);
    if (talk.eKind == CASTLE_TALK_COMPLAINT)
        return ShowPersonComplaint(talk.pSpeaker, CASTLE_TALK_POSITION, talk.dwTopic, nCastleID);
    return false;
}

bool CDDModeWrld::ShowPersonAdvice(CPerson* pPerson, const CPoint2i& /*position*/, DWORD dwProblems, int32_t nCastleID,
                                   DWORD dwTalkFlags)
{
    CDDDialog* pDialog = m_pCampaignData
                             ? WRLD_BuildAdviceDialog(pPerson, dwProblems, dwTalkFlags, nCastleID, *m_pCampaignData)
                             : nullptr;
    if (!pDialog)
        return false;
    NewDialog(pDialog);
    return true;
}

bool CDDModeWrld::ShowPersonComplaint(CPerson* pPerson, const CPoint2i& /*position*/, DWORD dwTopic,
                                      int32_t /*nCastleID*/)
{
    const EventDialogBuilder pBuilder = WRLD_GetEventDialogBuilder();
    if (!pPerson || !pBuilder || !m_pCampaignData)
        return false;
    SWrldEventDialogRequest request;
    request.eKind = WRLD_EVENT_COMPLAINT;
    request.pPerson = pPerson;
    // Voiced now: his memory keeps the topic, so that he does not raise it again soon.
    request.nTalkSpeechText = pPerson->GetComplaintText(dwTopic);
    CDDDialog* pDialog = pBuilder(request, *m_pCampaignData);
    if (!pDialog)
        return false;
    LOG_Message(200, "CDDModeWrld: person %d complains at his castle\n", pPerson->GetID());
    NewDialog(pDialog);
    return true;
}
