// A city taken by force: its new masters decide what becomes of the officials they find there.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "persons/Person.h"

namespace
{
constexpr int32_t FATE_EXECUTE_OFFICIALS = 1;
constexpr int32_t PLAYER_CONQUEST_VIRTUE = 1;
} // namespace

void CCampaignData::SettleCapturedPersonnel(CCastle& castle)
{
    CNation* pConqueror = castle.GetNation();
    if (!pConqueror)
        return;
    if (pConqueror->GetID() == m_nPlayerNationID)
    {
        // The player's conquest in the editions of the Bexa family sends the city's officials from
        // their posts, and his ruler gains a name for mercy; elsewhere the player is asked.
        if ((g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) == 0)
            return;
        castle.DemoteOfficials();
        if (CPerson* pRuler = pConqueror->m_pRuler)
            pRuler->AdjustVirtue(PLAYER_CONQUEST_VIRTUE);
        return;
    }
    if (pConqueror->ChooseCapturedPersonnelFate(castle.m_nCastleID) == FATE_EXECUTE_OFFICIALS)
        castle.PurgeOfficials(true);
    else
        castle.DismissOfficials();
}
