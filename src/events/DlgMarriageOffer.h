// A computer nation offers a marriage between one of its people and one of the player's: the two
// persons' pictures and nations' flags, and the question. The answer goes to the campaign as the
// player's answer to the offer.
#pragma once

#include "campaign/DiplomacyNotice.h"
#include "dialogs/DDDlgConfirm.h"
#include "worldmap/WrldEventHooks.h"

class CCampaignData;
class CPerson;

class CDlgMarriageOffer : public CDDDlgConfirm, public CWrldEventAnswer
{
public:
    static constexpr int32_t DIALOG_TYPE = 2;

    CDlgMarriageOffer(const STreatyOffer& offer, CCampaignData& campaign);
    void ApplyAnswer(CCampaignData& campaign) const override;

    CPerson* m_pHusband = nullptr;
    CPerson* m_pWife = nullptr;
    STreatyOffer m_Offer;

private:
    void AddPerson(CPerson& person, CCampaignData& campaign, const CPoint2i& point, int32_t nFirstID);
};
