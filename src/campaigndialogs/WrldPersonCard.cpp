// The world map's person card: the general's information pop-up at (162, 88) with every page and
// no action buttons, browsing the persons the map hands it.
// The campaign dialogs open it themselves (a candidate's card from the successor's choice); that
// use also links this file, and with it the map's registration, into every program with the map.
#include "campaigndialogs/WrldPersonCard.h"

#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "worldmap/WrldPersonCardHook.h"

CDDDialog* CAMPAIGNDLG_NewPersonCard(CPerson& person, const CPersonList& browse, CCampaignData& campaign)
{
    return new CDDDlgYarvGeneralInfo(CPoint2i(162, 88), &person, browse, &campaign, CDDDlgYarvGeneralInfo::SOptions());
}

namespace
{
const SPersonCardRegistration s_personCardRegistration(CAMPAIGNDLG_NewPersonCard);
} // namespace
