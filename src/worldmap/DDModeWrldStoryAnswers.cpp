// The player's answers to the story questions of the Jusk and Yarv editions: the screen passes the
// question and the answer on to the campaign, which carries it out and tells the answer's notice.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "worldmap/WrldCampaignDialogHooks.h"
#include "worldmap/WrldNoticeHooks.h"

// The kind of notice is tested first and the group second, and the order of the branches matters.
// A question of group CLAN_EVENT_CATEGORY_NONE takes both its answers through one call with a
// yes/no value, so it must be caught before the Yes and No branches, whose switches have no case
// for that group and would drop it. A notice of another kind changes nothing. The campaign must be
// set, as it is used here unchecked.
void CDDModeWrld::HandleStoryAnswer(const CWrldStoryAnswer& answer)
{
    const SStoryEventNotice& notice = answer.GetStoryNotice();
    // The chosen option itself is handed on here, not a yes or no as in the other branches.
    if (notice.eShow == STORY_SHOW_CHEAT_QUESTION)
        m_pCampaignData->HandleSpecialCheatAnswer(notice.nBit, answer.GetChosenOption(), notice.nArmyID);
    else if (notice.eShow == STORY_SHOW_QUESTION && notice.nGroup == CLAN_EVENT_CATEGORY_NONE)
        m_pCampaignData->AnswerJuskQuestion(notice.pKey, answer.IsAnsweredYes(), notice.nPersonID);
    else if (notice.eShow == STORY_SHOW_QUESTION && answer.IsAnsweredYes())
        HandleEventDlgConfirmClosingAnwerWasYes(answer);
    else if (notice.eShow == STORY_SHOW_QUESTION)
        HandleEventDlgConfirmClosingAnwerWasNo(answer);
}

// A No reaches the campaign in two steps: the group picks a handler, and the handler passes its
// category and the notice's key to AnswerEventQuestionNo.
void CDDModeWrld::HandleEventDlgConfirmClosingAnwerWasNo(const CWrldStoryAnswer& answer)
{
    LOG_Message(100, "Entering CDDModeWrld::HandleEventDlgConfirmClosingAnwerWasNo()\n");
    switch (answer.GetStoryNotice().nGroup)
    {
    case CLAN_EVENT_CATEGORY_GENERAL:
        HandleEventDlgConfirmClosingGeneralAnwerWasNo(answer);
        break;
    case CLAN_EVENT_CATEGORY_VAROSA:
        HandleEventDlgConfirmClosingVarosaClanAnwerWasNo(answer);
        break;
    case CLAN_EVENT_CATEGORY_HESK:
        HandleEventDlgConfirmClosingHeskClanAnwerWasNo(answer);
        break;
    case CLAN_EVENT_CATEGORY_ULVRETH:
        HandleEventDlgConfirmClosingUlvrethClanAnwerWasNo(answer);
        break;
    // A group without a case leaves the campaign as it is; both log lines are still written.
    default:
        break;
    }
    LOG_Message(100, "Exiting CDDModeWrld::HandleEventDlgConfirmClosingAnwerWasNo()\n");
}

// The category is fixed in the handler and not read from the notice, so this may be called only
// for a notice of the general group. The same holds for the clan handlers, each with its own
// category.
void CDDModeWrld::HandleEventDlgConfirmClosingGeneralAnwerWasNo(const CWrldStoryAnswer& answer)
{
    m_pCampaignData->AnswerEventQuestionNo(CLAN_EVENT_CATEGORY_GENERAL, answer.GetStoryNotice().pKey);
}

void CDDModeWrld::HandleEventDlgConfirmClosingVarosaClanAnwerWasNo(const CWrldStoryAnswer& answer)
{
    m_pCampaignData->AnswerEventQuestionNo(CLAN_EVENT_CATEGORY_VAROSA, answer.GetStoryNotice().pKey);
}

void CDDModeWrld::HandleEventDlgConfirmClosingHeskClanAnwerWasNo(const CWrldStoryAnswer& answer)
{
    m_pCampaignData->AnswerEventQuestionNo(CLAN_EVENT_CATEGORY_HESK, answer.GetStoryNotice().pKey);
}

void CDDModeWrld::HandleEventDlgConfirmClosingUlvrethClanAnwerWasNo(const CWrldStoryAnswer& answer)
{
    m_pCampaignData->AnswerEventQuestionNo(CLAN_EVENT_CATEGORY_ULVRETH, answer.GetStoryNotice().pKey);
}

// The counterpart for Yes goes through AnswerEventQuestionYes. A Yes to an Ulvreth question ends
// in the default case and changes nothing, while a No to it is passed on.
void CDDModeWrld::HandleEventDlgConfirmClosingAnwerWasYes(const CWrldStoryAnswer& answer)
{
    LOG_Message(100, "Entering CDDModeWrld::HandleEventDlgConfirmClosingAnwerWasYes()\n");
    switch (answer.GetStoryNotice().nGroup)
    {
    case CLAN_EVENT_CATEGORY_GENERAL:
        HandleEventDlgConfirmClosingGeneralAnwerWasYes(answer);
        break;
    case CLAN_EVENT_CATEGORY_VAROSA:
        HandleEventDlgConfirmClosingVarosaClanAnwerWasYes(answer);
        break;
    case CLAN_EVENT_CATEGORY_HESK:
        HandleEventDlgConfirmClosingHeskClanAnwerWasYes(answer);
        break;
    default:
        // The second clan's questions have no Yes of their own.
        break;
    }
    LOG_Message(100, "Exiting CDDModeWrld::HandleEventDlgConfirmClosingAnwerWasYes()\n");
}

void CDDModeWrld::HandleEventDlgConfirmClosingGeneralAnwerWasYes(const CWrldStoryAnswer& answer)
{
    m_pCampaignData->AnswerEventQuestionYes(CLAN_EVENT_CATEGORY_GENERAL, answer.GetStoryNotice().pKey);
}

void CDDModeWrld::HandleEventDlgConfirmClosingVarosaClanAnwerWasYes(const CWrldStoryAnswer& answer)
{
    m_pCampaignData->AnswerEventQuestionYes(CLAN_EVENT_CATEGORY_VAROSA, answer.GetStoryNotice().pKey);
}

void CDDModeWrld::HandleEventDlgConfirmClosingHeskClanAnwerWasYes(const CWrldStoryAnswer& answer)
{
    m_pCampaignData->AnswerEventQuestionYes(CLAN_EVENT_CATEGORY_HESK, answer.GetStoryNotice().pKey);
}

// The dialog is appended to the queue and not opened here. The request names castle and conqueror
// by their IDs, and the builder gets the campaign along with it.
void CDDModeWrld::AskCapturedPersonnel(CCastle* pCastle, CPerson* pConqueror)
{
    const CampaignDialogBuilder pBuilder = WRLD_GetCampaignDialogBuilder();
    // This must stay ahead of the request, which reads the castle's ID and hands over the campaign
    // by reference.
    if (!pBuilder || !pCastle || !m_pCampaignData)
        return;
    SWrldCampaignDialogRequest request;
    request.eKind = WRLD_DIALOG_CAPTURED_PERSONNEL;
    request.nOwnNationID = GetPlayerNationID();
    request.nCastleID = pCastle->m_nCastleID;
    // The conqueror may be null; -1 then stands for nobody.
    request.nPersonID = pConqueror ? pConqueror->GetID() : -1;
    // The builder may return null, and a null dialog must not enter the queue.
    if (CDDDialog* pDialog = pBuilder(request, *m_pCampaignData))
        m_DialogQueue.push_back(pDialog);
}
