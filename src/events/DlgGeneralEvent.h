// The notices of the player's nation's chance events: a disloyal general went over to the strongest
// enemy (his portrait and his words), a citizen presented a special item, a daughter married abroad
// sent one (the item's name, and the daughter's portrait).
#pragma once

#include "dialogs/DDDlgClickableImage.h"

#include "campaign/CampaignInterface.h"

class CCampaignData;

class CDlgGeneralEvent : public CDDDlgClickableImage
{
public:
    static constexpr int32_t TEXT_MESSAGE = 100;
    static constexpr int32_t TEXT_SPEECH = 101;
    static constexpr int32_t TEXT_ITEM = 102;
    static constexpr int32_t TEXT_NAME = 103;

    CDlgGeneralEvent(const SGeneralEventNotice& notice, CCampaignData& campaign);
    EGeneralEvent GetKind() const { return m_eKind; }
    static const char* GetPicture(EGeneralEvent eKind);
    static const char* GetMessageKey(EGeneralEvent eKind);

private:
    EGeneralEvent m_eKind;
};
