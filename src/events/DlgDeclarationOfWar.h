// A computer nation declared war on the player: its flag and name, its ruler's portrait, its
// castles, armies, strength and economy, and the ruler's reason in his own words.
#pragma once

#include "dialogs/DDDlgClickableImage.h"

class CCampaignData;
class CNation;
struct SDiplomacyNotice;

class CDlgDeclarationOfWar : public CDDDlgClickableImage
{
public:
    static constexpr int32_t TEXT_REASON = 13;
    static constexpr int32_t TEXT_NATION_TITLE = 2;

    CDlgDeclarationOfWar(const SDiplomacyNotice& notice, CCampaignData& campaign);
    // The text tag of a reason code; an unknown code reads as plain dislike.
    static std::string GetWarReasonKey(int32_t nReason);

    CNation* m_pNation = nullptr;
    int32_t m_nReason = 0;

private:
    void AddFigures(CCampaignData& campaign, const CPoint2i& point);
};
