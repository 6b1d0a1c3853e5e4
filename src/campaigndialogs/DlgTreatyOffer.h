// A computer nation's envoy offers the player's nation a treaty (military, political, trade or
// peace): the two nations side by side and the question. The answer goes to the campaign as the
// player's answer to the offer when the dialog closes.
#pragma once

#include "campaign/DiplomacyNotice.h"
#include "campaigndialogs/DDDlgConfirmTreaty.h"
#include "worldmap/WrldEventHooks.h"

#include <string>

class CCampaignData;

class CDlgTreatyOffer : public CDDDlgConfirmTreaty, public CWrldEventAnswer
{
public:
    static constexpr int32_t DIALOG_TYPE = 2;

    // Null when the offer is of no kind the player is asked about or a nation is gone.
    static CDlgTreatyOffer* Build(const STreatyOffer& offer, CCampaignData& campaign);
    // The question's text key for the offer (the edition's own), empty for other kinds; the
    // military offer of a nation whose ruler holds the highest court rank is its prime minister's.
    static std::string GetQuestionKey(int32_t nType, bool bHighestRuler);

    void ApplyAnswer(CCampaignData& campaign) const override;

    STreatyOffer m_Offer;

private:
    CDlgTreatyOffer(const STreatyOffer& offer, CCampaignData& campaign, const char* pKey, const char* pBackground);
};
