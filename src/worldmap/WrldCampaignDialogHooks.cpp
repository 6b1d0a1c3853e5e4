/*
 * Holds the single campaign dialog builder in one shared slot, null until registration and
 * overwritten by each later one.
 */
#include "worldmap/WrldCampaignDialogHooks.h"

namespace
{
CampaignDialogBuilder& CampaignDialogBuilderSlot()
{
    static CampaignDialogBuilder s_pBuilder = nullptr;
    return s_pBuilder;
}
} // namespace

void WRLD_RegisterCampaignDialogBuilder(CampaignDialogBuilder pBuilder)
{
    CampaignDialogBuilderSlot() = pBuilder;
}

CampaignDialogBuilder WRLD_GetCampaignDialogBuilder()
{
    return CampaignDialogBuilderSlot();
}
