// The story-event dialogs the world map queues: a declaration of war, broken treaties, a nation
// that offers to join, a marriage offered, a child come of age. They stand above the world map, so
// their layer registers one builder at start-up, as the command-battle question does; without it
// the world map shows no such dialog and the campaign answers the offers as a computer nation would.
#pragma once

#include "campaign/DiplomacyNotice.h"

#include <string>
#include <vector>

class CCampaignData;
class CCastle;
class CDDDialog;
class CPerson;

enum EWrldEventDialog : int32_t
{
    WRLD_EVENT_WAR_DECLARED,
    WRLD_EVENT_TREATIES_BROKEN,
    WRLD_EVENT_NATION_JOINS,
    WRLD_EVENT_MARRIAGE_OFFER,
    WRLD_EVENT_COMING_OF_AGE,
    // A commander of the player's asks leave to use his tactic ability against a castle; what came
    // of it when the player allowed it.
    WRLD_EVENT_TACTIC_QUESTION,
    WRLD_EVENT_TACTIC_TAKEN,
    WRLD_EVENT_TACTIC_FAILED,
    // A person of the castle the player opened steps forward: an advisor, or a complaint.
    WRLD_EVENT_ADVICE,
    WRLD_EVENT_COMPLAINT,
    // A governor of the player's offers to develop his castle for the cost the capital's gold pays.
    WRLD_EVENT_DEVELOPMENT_QUESTION,
    // What came of the player's answer to an offer (resultKeys, in order).
    WRLD_EVENT_TREATY_RESULT,
    // A guest at one of the player's castles offers his service (pPerson; nGold the capital's gold,
    // -1 where no wage is paid).
    WRLD_EVENT_GUEST_SERVICE,
};

// What the dialog is to show: the notice (war, broken treaties), the offer (marriage), the nation
// that offers to join, or the person come of age.
struct SWrldEventDialogRequest
{
    EWrldEventDialog eKind = WRLD_EVENT_WAR_DECLARED;
    SDiplomacyNotice notice;
    STreatyOffer offer;
    int32_t nJoiningNationID = -1;
    bool bSurrender = false;
    CPerson* pPerson = nullptr;
    CCastle* pCastle = nullptr;
    // A talk: the text over the speaker (the advisor's small talk; -1 the complaint's heading) and
    // what he says (text indices), and the castle he spoke at.
    int32_t nTalkHeadingText = -1;
    int32_t nTalkSpeechText = -1;
    int32_t nTalkCastleID = -1;
    // A development offer: its cost and the capital's gold.
    int32_t nCost = 0;
    int32_t nGold = 0;
    std::vector<std::string> resultKeys;
};

// A question's answer, carried out through the campaign's own operations when the dialog closes.
class CWrldEventAnswer
{
public:
    virtual ~CWrldEventAnswer() = default;
    virtual void ApplyAnswer(CCampaignData& campaign) const = 0;
};

// Null when the campaign holds nothing the request names.
using EventDialogBuilder = CDDDialog* (*)(const SWrldEventDialogRequest& request, CCampaignData& campaign);

void WRLD_RegisterEventDialogBuilder(EventDialogBuilder pBuilder);
EventDialogBuilder WRLD_GetEventDialogBuilder();

// The advice dialog of a person who speaks on the problems given (a castle's advisor, the court's
// advisor on the map or in the palace); null without a builder or a speaker. His tips count as
// given once it is built: they are not offered again, this game or the next.
CDDDialog* WRLD_BuildAdviceDialog(CPerson* pSpeaker, DWORD dwProblems, DWORD dwTopic, int32_t nCastleID,
                                  CCampaignData& campaign);

struct SEventDialogRegistration
{
    explicit SEventDialogRegistration(EventDialogBuilder pBuilder) { WRLD_RegisterEventDialogBuilder(pBuilder); }
};
