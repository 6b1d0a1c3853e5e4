/*
 * Holds one start function in a function-local static, which other files' static registrars may
 * set before main.
 */
#include "worldmap/WrldSubCampaignHook.h"

namespace
{
SubCampaignStart& SubCampaign()
{
    static SubCampaignStart s_pStart = nullptr;
    return s_pStart;
}
} // namespace

void WRLD_RegisterSubCampaignStart(SubCampaignStart pStart)
{
    SubCampaign() = pStart;
}

SubCampaignStart WRLD_GetSubCampaignStart()
{
    return SubCampaign();
}
