// The notices the world map asks for about persons and castles, registered at start-up.
#include "campaign/CampaignData.h"
#include "events/DlgBabyBorn.h"
#include "events/DlgCannotJoinArmy.h"
#include "events/DlgGeneralEvent.h"
#include "events/DlgMoraleBoost.h"
#include "events/DlgPersonDeath.h"
#include "events/DlgRebellion.h"
#include "worldmap/WrldNoticeHooks.h"

namespace
{
// The capture notice is the death notice without a cause.
constexpr int32_t NOTICE_CAPTURE_CAUSE = -1;

CDDDialog* BuildNoticeDialog(const SWrldNoticeRequest& request, CCampaignData& campaign)
{
    switch (request.eKind)
    {
    case WRLD_NOTICE_DEATH:
        return request.pPerson ? new CDlgPersonDeath(request.pPerson, request.nCause, campaign) : nullptr;
    case WRLD_NOTICE_CAPTURED:
        return request.pPerson ? new CDlgPersonDeath(request.pPerson, NOTICE_CAPTURE_CAUSE, campaign) : nullptr;
    case WRLD_NOTICE_REBELLION:
        return campaign.FindCastle(request.rebellion.nCastleID) ? new CDlgRebellion(request.rebellion, campaign)
                                                                : nullptr;
    case WRLD_NOTICE_GENERAL_EVENT:
        return new CDlgGeneralEvent(request.general, campaign);
    case WRLD_NOTICE_BABY_BORN:
        return request.pPerson ? new CDlgBabyBorn(request.pPerson, campaign) : nullptr;
    case WRLD_NOTICE_CANNOT_JOIN:
        return new CDlgCannotJoinArmy(request.nJoinFlags);
    case WRLD_NOTICE_MORALE_BOOST:
        return request.pPerson && campaign.FindWorldArmy(request.nArmyID)
                   ? new CDlgMoraleBoost(request.pPerson, request.nArmyID, request.nMessage)
                   : nullptr;
    }
    return nullptr;
}

SNoticeDialogRegistration s_noticeRegistration(BuildNoticeDialog);
} // namespace
