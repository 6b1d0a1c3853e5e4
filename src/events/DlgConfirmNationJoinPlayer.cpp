/*
 * Asks whether a nation may be taken into the player's, worded as a surrender or as a joining, and
 * shows a small card with its flag, name and ruler. The dialog keeps both nations' IDs and no
 * pointer to them, and ApplyAnswer looks the IDs up again when the answer is carried out.
 */
#include "events/DlgConfirmNationJoinPlayer.h"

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
const CPoint2i JOIN_DIALOG_AT(213, 171);
const CPoint2i JOIN_MESSAGE_AT(65, 27);
// The nation's card stands below the question.
const CPoint2i CARD_AT(75, 130);
constexpr int32_t JOIN_FLAG_SET = 20;
constexpr int32_t TEXT_NAME = 21;
constexpr int32_t TEXT_RULER = 22;

std::string Path(const char* pRelative)
{
    return GAME_GetEditionPath(pRelative);
}

// Returns a string of its own, so the OK and cancel names stay separate and alive until the base
// constructor has finished.
std::string FileName(int nFileID)
{
    return FILE_GetFileName(nFileID);
}
} // namespace

CDlgConfirmNationJoinPlayer::CDlgConfirmNationJoinPlayer(CNation* pNation, int32_t nPlayerNationID, bool bSurrender)
    : CDDDlgConfirm(JOIN_DIALOG_AT, Path("images\\wrld\\dlgConfirmNationJoinPlayer_bkgnd.bmp").c_str(),
                    FileName(FILEID_BUTTON_OK_SMALL).c_str(), FileName(FILEID_BUTTON_CANCEL_SMALL).c_str(),
                    JOIN_MESSAGE_AT, CPoint2i(333, 298), CPoint2i(433, 298),
                    bSurrender ? "LOCALTEXT_STD_WRLD_NATION_SURRENDERS_TO_PLAYER"
                               : "LOCALTEXT_STD_WRLD_NATION_JOINS_PLAYER",
                    false, CONFIRM_FLAGS_YES_NO, true),
      m_nNationID(pNation ? pNation->GetID() : -1), m_nPlayerNationID(nPlayerNationID)
{
    m_nDialogID = DIALOG_TYPE;
    // With no nation the question stands without a card and the stored ID stays -1.
    if (!pNation)
        return;
    EVT_AddNationFlag(*this, *pNation, JOIN_FLAG_SET, CARD_AT);
    EVT_AddNationName(*this, TEXT_NAME, *pNation, CARD_AT + CPoint2i(50, 0));
    // Name and ruler share a column 50 px right of the flag, at (125, 130) and (125, 152). A
    // nation without a ruler leaves the lower line out.
    if (CPerson* pRuler = pNation->GetRuler(false))
        EVT_AddPlainText(*this, TEXT_RULER, pRuler->GetLocalizedName(), CARD_AT + CPoint2i(50, 22), EVENT_NAME_FONT);
}

// The annexation takes the player's nation first and the joining one second; swapping them would
// reverse who is absorbed.
void CDlgConfirmNationJoinPlayer::ApplyAnswer(CCampaignData& campaign) const
{
    // The nation may have gone while the question waited.
    if (m_bYes && campaign.FindNation(m_nNationID) && campaign.FindNation(m_nPlayerNationID))
        campaign.ProcessNationAnnexation(m_nPlayerNationID, m_nNationID);
}
