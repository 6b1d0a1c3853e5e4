/*
 * Turns a treaty offer into the yes/no dialog put to the player and hands the answer back to the
 * campaign. Build is the way in: it checks both nations, picks question and background from the
 * treaty kind and the offering ruler's rank, then calls the private constructor, which adds the
 * edition's layout. The dialog keeps its own offer, so ApplyAnswer can name the offer being
 * answered.
 */
#include "campaigndialogs/DlgTreatyOffer.h"

#include "campaign/CampaignData.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"

#include <string>

namespace
{
const CPoint2i OFFER_AT(213, 171);
const CPoint2i OFFER_TEXT_AT(65, 27);
const CPoint2i JUSK_OFFER_AT(200, 122);
const CPoint2i JUSK_OFFER_TEXT_AT(37, 28);
const CPoint2i OFFER_YES_AT(333, 298);
const CPoint2i OFFER_NO_AT(433, 298);
constexpr int32_t HIGHEST_TITLE_RANK = 1;

bool IsJusk()
{
    return GAME_GetEdition() == EDITION_JUSK;
}

bool IsBexaFamily()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_BEXA || edition == EDITION_CIRN || edition == EDITION_DOLV;
}

// The nations are named nation A and nation B, not offering and receiving nation, in these
// editions' questions of these kinds.
bool UsesNeutralTitles(int32_t nType)
{
    // Trade questions follow one edition alone and the other kinds follow the three-edition
    // family, so an edition can use neutral titles for one kind and not for another.
    return nType == TREATY_OFFER_TRADE ? GAME_GetEdition() == EDITION_YARV : IsBexaFamily();
}
} // namespace

// Only the military question depends on the ruler's rank. An unknown kind gives an empty string,
// which Build takes as the sign to create no dialog.
std::string CDlgTreatyOffer::GetQuestionKey(int32_t nType, bool bHighestRuler)
{
    const char* pName = nullptr;
    switch (nType)
    {
    case TREATY_OFFER_MILITARY:
        pName = bHighestRuler ? "WRLD_MILITARY_TREATY_OFFER_PRIME_MINISTER" : "WRLD_MILITARY_TREATY_OFFER";
        break;
    case TREATY_OFFER_POLITICAL:
        pName = "WRLD_POLITICAL_TREATY_OFFER";
        break;
    case TREATY_OFFER_TRADE:
        pName = "WRLD_TRADE_TREATY_OFFER";
        break;
    case TREATY_OFFER_PEACE:
        pName = "WRLD_PEACE_TREATY_OFFER";
        break;
    default:
        return std::string();
    }
    return GAME_MakeTextKey(pName, false);
}

CDlgTreatyOffer* CDlgTreatyOffer::Build(const STreatyOffer& offer, CCampaignData& campaign)
{
    CNation* pOffering = campaign.FindNation(offer.nFromNationID);
    if (!pOffering || !campaign.FindNation(offer.nToNationID))
        return nullptr;
    // A nation without a ruler is accepted: the flag stays false and the ordinary question is
    // asked.
    const CPerson* pRuler = pOffering->GetRulerNoCheck();
    const bool bHighestRuler = pRuler && pRuler->m_nTitleRank == HIGHEST_TITLE_RANK;
    const std::string key = GetQuestionKey(offer.nType, bHighestRuler);
    if (key.empty())
        return nullptr;
    // The rank test has to match the one in GetQuestionKey, so that the prime minister's question
    // and its own background appear together. For a peace offer from a ruler of rank 1 the flag is
    // true, yet the common background is used.
    const char* pBackground = offer.nType == TREATY_OFFER_MILITARY && bHighestRuler
                                  ? "images\\wrld\\wrld_dlg_bkgnd_treatyOfferMilitaryWithCoordAttk.bmp"
                                  : "images\\wrld\\wrld_dlg_bkgnd_treatyOfferWithoutBubble.bmp";
    return new CDlgTreatyOffer(offer, campaign, key.c_str(), pBackground);
}

// The base class is built before m_Offer, so its arguments read the offer parameter and not the
// member. The temporary path string lasts until the base constructor returns.
CDlgTreatyOffer::CDlgTreatyOffer(const STreatyOffer& offer, CCampaignData& campaign, const char* pKey,
                                 const char* pBackground)
    : CDDDlgConfirmTreaty(campaign.FindPerson(offer.nMinisterID), campaign.FindNation(offer.nFromNationID),
                          campaign.FindNation(offer.nToNationID), IsJusk() ? JUSK_OFFER_AT : OFFER_AT,
                          std::string(GAME_GetEditionPath(pBackground)).c_str(),
                          FILE_GetFileName(FILEID_BUTTON_OK_SMALL), FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL),
                          IsJusk() ? JUSK_OFFER_TEXT_AT : OFFER_TEXT_AT, OFFER_YES_AT, OFFER_NO_AT, pKey,
                          UsesNeutralTitles(offer.nType), CONFIRM_FLAGS_YES_NO),
      m_Offer(offer)
{
    m_nDialogID = DIALOG_TYPE;
}

void CDlgTreatyOffer::ApplyAnswer(CCampaignData& campaign) const
{
    campaign.AnswerTreatyOffer(m_Offer, m_bYes != 0);
}
