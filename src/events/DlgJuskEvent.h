// The notice of a story event of the Jusk and Yarv editions: the event's picture, its text, a
// second text under it, and the portrait of the person it names.
#pragma once

#include "dialogs/DDDlgClickableImage.h"

#include "campaign/StoryEventNotice.h"

class CCampaignData;

class CDlgJuskEvent : public CDDDlgClickableImage
{
public:
    static constexpr int32_t TEXT_MESSAGE = 100;
    static constexpr int32_t TEXT_SECOND = 101;
    static constexpr int32_t TEXT_CASTLE = 102;
    static constexpr int32_t PORTRAIT_SET = 1;

    CDlgJuskEvent(const SStoryEventNotice& notice, CCampaignData& campaign);
    const SStoryEventNotice& GetNotice() const { return m_Notice; }

private:
    SStoryEventNotice m_Notice;
};
