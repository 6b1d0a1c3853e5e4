// The road from the first world map to the second in the Bexa edition. The first map's campaign is
// kept in the automatic save slot, from which the load dialog opens it again; the second map gets a
// new sub-campaign, and the first-map switch is cleared so that the mode factory builds the second
// map for mode 6 (the second map sets it again when the sub-campaign ends, as the Bexa main menu's
// W does).
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "dialogs/SaveSlotFiles.h"
#include "foundation/Edition.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "shell/GameFlags.h"
#include "shell/ModeNumbers.h"
#include "worldmap/WrldSubCampaignHook.h"

bool CDDModeWrld::SetOutForSubCampaign()
{
    const SubCampaignStart pStart = WRLD_GetSubCampaignStart();
    if (!pStart || GAME_GetEdition() != EDITION_BEXA || !m_pCampaignData || !m_pInterModeData ||
        IsModeChangePending() || m_pDialog || m_pMovingArmy)
        return false;
    // The campaign is left only once it is safe on disk: the player comes back to it by the load
    // dialog.
    if (!SaveCampaign(CSaveSlotFiles::AUTO_SAVE_SLOT, CSavedGameSlotInfo::AUTO_SAVE_NAME))
    {
        LOG_Message(100, "CDDModeWrld::SetOutForSubCampaign - the campaign could not be saved; the map stays\n");
        return false;
    }
    int32_t nTreasury = 0;
    if (const CNation* pNation = m_pCampaignData->FindNation(GetPlayerNationID()))
        m_pCampaignData->GetCastleGold(pNation->m_nCapitalID, nTreasury);
    HandOver(pStart(nTreasury));
    g_bFirstWorldMap = 0;
    LOG_Message(100, "CDDModeWrld::SetOutForSubCampaign - the first campaign is saved; on to the sub-campaign\n");
    SignalModeChange(MODE_WRLD);
    return true;
}
