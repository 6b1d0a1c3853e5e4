// A city taken by force: its new masters decide what becomes of the officials they find there.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "nations/Nation.h"

namespace
{
constexpr int32_t FATE_EXECUTE_OFFICIALS = 1;
} // namespace

void CCampaignData::SettleCapturedPersonnel(CCastle& castle)
{
    CNation* pConqueror = castle.GetNation();
    if (!pConqueror || pConqueror->GetID() == m_nPlayerNationID)
        return;
    if (pConqueror->ChooseCapturedPersonnelFate(castle.m_nCastleID) == FATE_EXECUTE_OFFICIALS)
        castle.PurgeOfficials(true);
    else
        castle.DismissOfficials();
}
