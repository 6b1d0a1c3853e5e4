/*
 * Holds the story-event dialog builder and uses it to turn a speaker's chosen subject into an
 * advice dialog.
 */
#include "worldmap/WrldEventHooks.h"

#include "persons/Person.h"
#include "shell/OptionsFile.h"

namespace
{
EventDialogBuilder& Builder()
{
    static EventDialogBuilder s_pBuilder = nullptr;
    return s_pBuilder;
}
} // namespace

void WRLD_RegisterEventDialogBuilder(EventDialogBuilder pBuilder)
{
    Builder() = pBuilder;
}

EventDialogBuilder WRLD_GetEventDialogBuilder()
{
    return Builder();
}

CDDDialog* WRLD_BuildAdviceDialog(CPerson* pSpeaker, DWORD dwProblems, DWORD dwTopic, int32_t nCastleID,
                                  CCampaignData& campaign)
{
    const EventDialogBuilder pBuilder = WRLD_GetEventDialogBuilder();
    // Checked before a subject is selected, so nothing is asked of the speaker when no dialog can
    // follow.
    if (!pSpeaker || !pBuilder)
        return nullptr;
    // Heading and speech are both looked up by this one subject, which keeps them matched.
    const DWORD dwSubject = pSpeaker->SelectTalkSubject(dwProblems, dwTopic);
    SWrldEventDialogRequest request;
    request.eKind = WRLD_EVENT_ADVICE;
    request.pPerson = pSpeaker;
    request.nTalkHeadingText = pSpeaker->GetSmallTalkText(dwSubject, dwTopic);
    request.nTalkSpeechText = pSpeaker->GetAdviceTalkText(dwSubject, dwTopic);
    request.nTalkCastleID = nCastleID;
    CDDDialog* pDialog = pBuilder(request, campaign);
    // The builder may return null, and then the options file is not written.
    if (pDialog)
        GAME_WriteOptions();
    return pDialog;
}
