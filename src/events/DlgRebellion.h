// A castle's leader rose against his nation: the castle went over to another nation (the player's,
// an enemy of the player's, or one stranger to him), or the rebel founded a nation of his own.
#pragma once

#include "events/DDDlgClickableImage.h"

#include "campaign/CampaignInterface.h"

#include <string>

class CCampaignData;

class CDlgRebellion : public CDDDlgClickableImage
{
public:
    static constexpr int32_t TEXT_MESSAGE = 100;
    static constexpr int32_t TEXT_NATION = 101;
    static constexpr int32_t TEXT_CITY = 102;
    static constexpr int32_t TEXT_REBEL = 103;

    CDlgRebellion(const SRebellionNotice& notice, CCampaignData& campaign);
    // The message's key: the castle joined the player's nation, an enemy took the player's castle,
    // a castle joined another nation, the player's leader founded a nation, another did.
    static std::string GetMessageKey(const SRebellionNotice& notice, int32_t nPlayerNationID);
    static const char* GetPicture(const SRebellionNotice& notice, int32_t nPlayerNationID);
};
