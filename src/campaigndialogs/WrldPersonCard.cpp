// The world map's person card: the general's information pop-up at (162, 88) with every page and
// no action buttons, browsing the persons the map hands it.
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "worldmap/WrldPersonCardHook.h"

namespace
{
CDDDialog* BuildWrldPersonCard(CPerson& person, const CPersonList& browse, CCampaignData& campaign)
{
    return new CDDDlgYarvGeneralInfo(CPoint2i(162, 88), &person, browse, &campaign, CDDDlgYarvGeneralInfo::SOptions());
}

const SPersonCardRegistration s_personCardRegistration(BuildWrldPersonCard);
} // namespace
