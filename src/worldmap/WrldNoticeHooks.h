// The notices the world map queues about the campaign's persons and castles: a death, a capture, a
// rebellion, a child born to the ruler and the chance events of the player's nation. Their dialogs
// stand above the world map, so their layer registers one builder at start-up; without it the
// world map shows no notice (the campaign has already carried the event out).
#pragma once

#include "campaign/CampaignInterface.h"

#include <string>
#include <vector>

class CCampaignData;
class CDDDialog;
class CJob;
class CNation;
class CPerson;

enum EWrldNotice : int32_t
{
    WRLD_NOTICE_DEATH,
    WRLD_NOTICE_CAPTURED,
    WRLD_NOTICE_REBELLION,
    WRLD_NOTICE_GENERAL_EVENT,
    WRLD_NOTICE_BABY_BORN,
    WRLD_NOTICE_MORALE_BOOST,
    // A person the player chose for an army who cannot join it: every reason (nJoinFlags).
    WRLD_NOTICE_CANNOT_JOIN,
    WRLD_NOTICE_CAPITAL_MOVED,
    WRLD_NOTICE_NATION_ELIMINATED,
    WRLD_NOTICE_NEW_NATION,
    WRLD_NOTICE_COLOUR_CHANGED,
    WRLD_NOTICE_AGENT_MISSION,
    WRLD_NOTICE_STORY_EVENT,
    WRLD_NOTICE_ASSASSINATION,
    // A story event of the Jusk and Yarv editions: its notice, question or offer (story).
    WRLD_NOTICE_JUSK_EVENT,
    // A ruler's rise at court (pPerson, nOldTitle, nNewTitle; bPlayers for the player's ruler).
    WRLD_NOTICE_TITLE_PROMOTION,
};

struct SWrldNoticeRequest
{
    EWrldNotice eKind = WRLD_NOTICE_DEATH;
    CPerson* pPerson = nullptr;
    // The death's cause (CPerson::Kill).
    int32_t nCause = 0;
    SRebellionNotice rebellion;
    SGeneralEventNotice general;
    // The morale boost: the army whose morale an officer (pPerson) lifted, and which of the
    // boost's messages he says (1 to 5).
    int32_t nArmyID = -1;
    int32_t nMessage = 1;
    // The reasons not to join an army (ARMY_JOIN_* bits).
    uint32_t nJoinFlags = 0;
    SCapitalMovedNotice capital;
    // The nation the notice is about (eliminated, new, recoloured) and the other one (the nation
    // that took it over, the nation the new one rose from); the fall's kind.
    CNation* pNation = nullptr;
    CNation* pOtherNation = nullptr;
    bool bMilitary = false;
    // A computer nation's mission against the player's nation (the campaign keeps the job).
    const CJob* pJob = nullptr;
    // A story event's name and its texts as the player reads them.
    std::u16string storyTitle;
    std::vector<std::u16string> storyTexts;
    // An attempt on the player's ruler: its result bits.
    int32_t nAssassination = 0;
    SStoryEventNotice story;
    int32_t nOldTitle = -1;
    int32_t nNewTitle = -1;
    bool bPlayers = false;
};

// A story event's question as the player answered it: the notice it was asked for, whether he
// said Yes (a special point's question: his first option), and the option he chose (1 or 2; -1
// when he chose none).
class CWrldStoryAnswer
{
public:
    virtual ~CWrldStoryAnswer() = default;
    virtual const SStoryEventNotice& GetStoryNotice() const = 0;
    virtual bool IsAnsweredYes() const = 0;
    virtual int32_t GetChosenOption() const = 0;
};

// The notice of a morale boost: the lifted army takes heart on the map once the player has read
// it (the army's battle picture plays when the notice closes).
class CWrldMoraleBoostNotice
{
public:
    virtual ~CWrldMoraleBoostNotice() = default;
    virtual int32_t GetBoostedArmyID() const = 0;
};

// Null when the campaign holds nothing the request names.
using NoticeDialogBuilder = CDDDialog* (*)(const SWrldNoticeRequest& request, CCampaignData& campaign);

void WRLD_RegisterNoticeDialogBuilder(NoticeDialogBuilder pBuilder);
NoticeDialogBuilder WRLD_GetNoticeDialogBuilder();

struct SNoticeDialogRegistration
{
    explicit SNoticeDialogRegistration(NoticeDialogBuilder pBuilder) { WRLD_RegisterNoticeDialogBuilder(pBuilder); }
};
