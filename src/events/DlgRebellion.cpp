#include "events/DlgRebellion.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "events/EventDialogParts.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"

namespace
{
const CPoint2i REBELLION_AT(213, 171);
constexpr int32_t REBELLION_STAMP_SET = 9;
constexpr int32_t REBELLION_PORTRAIT_SET = 1;
constexpr int32_t REBELLION_FLAG_SET = 13;

bool RebellionJoinsPlayer(const SRebellionNotice& notice, int32_t nPlayerNationID)
{
    return !notice.bFoundedNation && notice.nNationID == nPlayerNationID;
}
} // namespace

CDlgRebellion::CDlgRebellion(const SRebellionNotice& notice, CCampaignData& campaign)
    : CDDDlgClickableImage(GAME_GetEditionPath(GetPicture(notice, campaign.m_nPlayerNationID)), REBELLION_AT, true)
{
    m_pPerson = campaign.FindPerson(notice.nRebelID);
    AddStamp(REBELLION_STAMP_SET);
    EVT_AddText(*this, TEXT_MESSAGE, GetMessageKey(notice, campaign.m_nPlayerNationID), CPoint2i(65, 27));
    if (m_pPerson)
    {
        EVT_AddMediumPortrait(*this, *m_pPerson, REBELLION_PORTRAIT_SET, CPoint2i(36, 65), false);
        EVT_AddPlainText(*this, TEXT_REBEL, m_pPerson->GetLocalizedName(), CPoint2i(281, 150), EVENT_NAME_FONT);
    }
    if (const CCastle* pCastle = campaign.FindCastle(notice.nCastleID))
        EVT_AddCityName(*this, TEXT_CITY, *pCastle, CPoint2i(281, 175));
    // A nation that could not be founded leaves its name out; the notice is shown all the same.
    if (const CNation* pNation = campaign.FindNation(notice.nNationID))
    {
        EVT_AddNationName(*this, TEXT_NATION, *pNation, CPoint2i(331, 205));
        EVT_AddNationFlag(*this, *pNation, REBELLION_FLAG_SET, CPoint2i(281, 200));
    }
}

std::string CDlgRebellion::GetMessageKey(const SRebellionNotice& notice, int32_t nPlayerNationID)
{
    const bool bPlayersLeader = notice.nFormerNationID == nPlayerNationID;
    if (notice.bFoundedNation)
        return bPlayersLeader ? "LOCALTEXT_STD_WRLD_REBELLIONDLG_MSG_DEFECT_TO_NEW_NATION"
                              : "LOCALTEXT_STD_WRLD_REBELLIONDLG_MSG";
    if (RebellionJoinsPlayer(notice, nPlayerNationID))
        return "LOCALTEXT_STD_WRLD_REBELLIONDLG_MSG_JOIN_US";
    return bPlayersLeader ? "LOCALTEXT_STD_WRLD_REBELLIONDLG_MSG_DEFECT_TO_ENEMY"
                          : "LOCALTEXT_STD_WRLD_REBELLIONDLG_MSG_JOIN";
}

const char* CDlgRebellion::GetPicture(const SRebellionNotice& notice, int32_t nPlayerNationID)
{
    return RebellionJoinsPlayer(notice, nPlayerNationID) ? "images\\wrld\\dlgEventWithOptions_bkgndRiseNationJoinUs.bmp"
                                                         : "images\\wrld\\dlgEventWithOptions_bkgndRiseNation.bmp";
}
