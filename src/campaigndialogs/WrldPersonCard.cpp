// The world map's person card: the general's information pop-up at (162, 88) with every page and
// no action buttons, browsing the persons the map hands it; and the palace's, with the ruler's
// retirement.
// The campaign dialogs open it themselves (a candidate's card from the successor's choice); that
// use also links this file, and with it the map's registration, into every program with the map.
#include "campaigndialogs/WrldPersonCard.h"

#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "worldmap/WrldPersonCardHook.h"

CDDDialog* CAMPAIGNDLG_NewPersonCard(CPerson& person, const CPersonList& browse, CCampaignData& campaign)
{
    return new CDDDlgYarvGeneralInfo(CPoint2i(162, 88), &person, browse, &campaign, CDDDlgYarvGeneralInfo::SOptions());
}

CDDDialog* CAMPAIGNDLG_NewPersonnelCard(CPerson& person, const CPersonList& browse, CCampaignData& campaign)
{
    // The palace opens it for the player's own persons only: the pop-up shows the retirement to
    // the ruler. Dismissal and execution wait for the palace to refresh its lists after them.
    CDDDlgYarvGeneralInfo::SOptions options;
    options.bRetireButton = true;
    return new CDDDlgYarvGeneralInfo(CPoint2i(162, 88), &person, browse, &campaign, options);
}

bool CAMPAIGNDLG_IsRetirementConfirmed(const CDDDialog& card)
{
    const auto* pInfo = dynamic_cast<const CDDDlgYarvGeneralInfo*>(&card);
    return pInfo && pInfo->GetOutcome().bRetire;
}

namespace
{
const SPersonCardRegistration s_personCardRegistration(CAMPAIGNDLG_NewPersonCard);
const SPersonnelCardRegistration s_personnelCardRegistration(CAMPAIGNDLG_NewPersonnelCard,
                                                             CAMPAIGNDLG_IsRetirementConfirmed);
} // namespace
