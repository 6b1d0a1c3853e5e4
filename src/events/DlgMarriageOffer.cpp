#include "events/DlgMarriageOffer.h"

#include "campaign/CampaignData.h"
#include "dialogs/DialogHelpers.h"
#include "events/EventDialogParts.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"

#include <string>

namespace
{
const CPoint2i MARRIAGE_DIALOG_AT(213, 171);
const CPoint2i MARRIAGE_MESSAGE_AT(65, 27);
const CPoint2i HUSBAND_AT(90, 120);
const CPoint2i WIFE_AT(330, 120);
constexpr int32_t FLAG_OFFSET_Y = 100;

std::string MarriagePicturePath(const char* pRelative)
{
    return GAME_GetEditionPath(pRelative);
}

std::string MarriagePictureFileName(int nFileID)
{
    return FILE_GetFileName(nFileID);
}
} // namespace

CDlgMarriageOffer::CDlgMarriageOffer(const STreatyOffer& offer, CCampaignData& campaign)
    : CDDDlgConfirm(MARRIAGE_DIALOG_AT, MarriagePicturePath("images\\wrld\\dlgMarriageOffer_bkgnd.bmp").c_str(),
                    MarriagePictureFileName(FILEID_BUTTON_OK_SMALL).c_str(),
                    MarriagePictureFileName(FILEID_BUTTON_CANCEL_SMALL).c_str(), MARRIAGE_MESSAGE_AT,
                    CPoint2i(333, 298), CPoint2i(433, 298), "LOCALTEXT_STD_WRLD_MARRIAGE_OFFER", false,
                    CONFIRM_FLAGS_YES_NO, true),
      m_pHusband(campaign.FindPerson(offer.nManID)), m_pWife(campaign.FindPerson(offer.nWomanID)), m_Offer(offer)
{
    m_nDialogID = DIALOG_TYPE;
    if (m_pHusband)
        AddPerson(*m_pHusband, campaign, HUSBAND_AT, 20);
    if (m_pWife)
        AddPerson(*m_pWife, campaign, WIFE_AT, 30);
}

void CDlgMarriageOffer::AddPerson(CPerson& person, CCampaignData& campaign, const CPoint2i& point, int32_t nFirstID)
{
    EVT_AddPortrait(*this, person, nFirstID, point, false, "Small");
    if (const CNation* pNation = campaign.FindNation(person.m_nNationID))
    {
        const CPoint2i flagAt = point + CPoint2i(0, FLAG_OFFSET_Y);
        EVT_AddNationFlag(*this, *pNation, nFirstID + 1, flagAt);
        EVT_AddNationName(*this, nFirstID + 3, *pNation, flagAt + CPoint2i(50, 0));
    }
}

void CDlgMarriageOffer::ApplyAnswer(CCampaignData& campaign) const
{
    campaign.AnswerTreatyOffer(m_Offer, m_bYes != 0);
}
