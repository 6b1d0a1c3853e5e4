#include "events/DlgJuskEvent.h"

#include "campaign/CampaignData.h"
#include "events/EventDialogParts.h"
#include "shell/EditionPaths.h"

namespace
{
const CPoint2i JUSK_EVENT_AT(213, 171);
const CPoint2i JUSK_EVENT_TEXT_AT(50, 50);
const CPoint2i JUSK_EVENT_SECOND_AT(50, 100);
// A person's portrait stands under the text, on the picture's left.
const CPoint2i JUSK_EVENT_PORTRAIT_AT(50, 120);
} // namespace

CDlgJuskEvent::CDlgJuskEvent(const SStoryEventNotice& notice, CCampaignData& campaign)
    : CDDDlgClickableImage(GAME_GetEditionPath(notice.pPicture), JUSK_EVENT_AT, false), m_Notice(notice)
{
    EVT_AddText(*this, TEXT_MESSAGE, notice.pKey, JUSK_EVENT_TEXT_AT);
    if (notice.pSecondKey)
        EVT_AddText(*this, TEXT_SECOND, notice.pSecondKey, JUSK_EVENT_SECOND_AT);
    m_pPerson = campaign.FindPerson(notice.nPersonID);
    if (m_pPerson)
        EVT_AddMediumPortrait(*this, *m_pPerson, PORTRAIT_SET, JUSK_EVENT_PORTRAIT_AT, false);
}
