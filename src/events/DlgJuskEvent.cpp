/*
 * Lays out a story notice from the picture and text keys it carries, adding the optional parts
 * just where the notice supplies them. The constructor does all the work and keeps its own copy of
 * the notice, which GetNotice hands out for as long as the dialog lives.
 */
#include "events/DlgJuskEvent.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "events/EventDialogParts.h"
#include "shell/EditionPaths.h"

namespace
{
const CPoint2i JUSK_EVENT_AT(213, 171);
const CPoint2i JUSK_EVENT_TEXT_AT(50, 50);
const CPoint2i JUSK_EVENT_SECOND_AT(50, 100);
// The castle the second text names stands after it.
const CPoint2i JUSK_EVENT_CASTLE_AT(150, 100);
// A person's portrait stands under the text, on the picture's left.
const CPoint2i JUSK_EVENT_PORTRAIT_AT(50, 120);
} // namespace

CDlgJuskEvent::CDlgJuskEvent(const SStoryEventNotice& notice, CCampaignData& campaign)
    : CDDDlgClickableImage(GAME_GetEditionPath(notice.pPicture), JUSK_EVENT_AT, false), m_Notice(notice)
{
    EVT_AddText(*this, TEXT_MESSAGE, notice.pKey, JUSK_EVENT_TEXT_AT);
    if (notice.pSecondKey)
        EVT_AddText(*this, TEXT_SECOND, notice.pSecondKey, JUSK_EVENT_SECOND_AT);
    // The castle's name completes the second text, so without that text the castle is not even
    // looked up.
    if (const CCastle* pCastle = notice.pSecondKey ? campaign.FindCastle(notice.nCastleID) : nullptr)
        EVT_AddCityName(*this, TEXT_CASTLE, *pCastle, JUSK_EVENT_CASTLE_AT);
    m_pPerson = campaign.FindPerson(notice.nPersonID);
    // A notice whose id finds no person simply has no portrait.
    if (m_pPerson)
        EVT_AddMediumPortrait(*this, *m_pPerson, PORTRAIT_SET, JUSK_EVENT_PORTRAIT_AT, false);
}
