// An officer with the morale ability has lifted his beaten army's morale. The player reads it from
// the officer himself before his army takes heart on the map; another nation's army shows it at
// once, since nobody is told.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "foundation/RandStream.h"
#include "ui/DDDialog.h"
#include "worldmap/WrldNoticeHooks.h"

namespace
{
constexpr int32_t MORALE_BOOST_MESSAGES = 5;
} // namespace

void CDDModeWrld::OnMoraleBoost(CWorldArmy* pArmy, CPerson* pBooster)
{
    if (!pArmy)
        return;
    if (pBooster && pArmy->GetNationID() == GetPlayerNationID())
    {
        SWrldNoticeRequest request;
        request.eKind = WRLD_NOTICE_MORALE_BOOST;
        request.pPerson = pBooster;
        request.nArmyID = pArmy->GetID();
        request.nMessage = MATH_RandomInRange(1, MORALE_BOOST_MESSAGES, 0, __FILE__, __LINE__);
        if (QueueNoticeDialog(request))
            return;
    }
    // Without a notice to wait for, the army takes heart at once.
    StartArmyBattleAnimation(*pArmy);
}

void CDDModeWrld::HandleMoraleBoostClosing(CDDDialog* pDialog)
{
    const auto* pNotice = dynamic_cast<const CWrldMoraleBoostNotice*>(pDialog);
    if (!pNotice || !m_pCampaignData)
        return;
    // The army may have been disbanded or beaten again while the notice waited in the queue.
    if (const CWorldArmy* pArmy = m_pCampaignData->FindWorldArmy(pNotice->GetBoostedArmyID()))
        StartArmyBattleAnimation(*pArmy);
}
