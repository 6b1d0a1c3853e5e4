// The player chose a person for an army who cannot join it. One line does not say what he is to
// wait for when several reasons hold, so a message lists them all over the army panel.
#include "worldmap/DDModeWrld.h"

#include "foundation/Log.h"
#include "worldmap/WrldNoticeHooks.h"

void CDDModeWrld::ShowCannotJoinReasons(uint32_t nJoinFlags)
{
    ShowArmyOrderStatus("LOCALTEXT_STD_WRLD_ARMY_MANAGEMENT_POPUP_PERSON_CANNOT_JOIN_ARMY");
    const NoticeDialogBuilder pBuilder = WRLD_GetNoticeDialogBuilder();
    if (!pBuilder || !m_pCampaignData || !m_pScene)
        return;
    SWrldNoticeRequest request;
    request.eKind = WRLD_NOTICE_CANNOT_JOIN;
    request.nJoinFlags = nJoinFlags;
    if (CDDDialog* pDialog = pBuilder(request, *m_pCampaignData))
    {
        LOG_Message(200, "CDDModeWrld: the reasons a person cannot join an army (0x%x)\n", nJoinFlags);
        NewDialog(pDialog);
    }
}
