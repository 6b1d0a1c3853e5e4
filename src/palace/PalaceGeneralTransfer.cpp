// Generals sent to another castle from the overview. Each chosen general weighs the move before he
// goes: one who might refuse a lesser castle is put to the player as a warning of his own, and
// nothing moves until the player confirms it. The campaign then sends him, and a general who
// refuses after all rises with what follows him; the palace's session ends on that news so that
// the world map shows the new borders.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgConfirm.h"
#include "palace/PalaceQuestion.h"
#include "persons/Person.h"

#include <algorithm>

bool CDDDlgPalace::TransferGeneral(CCastle* pCastle, CPerson* pPerson, CPerson* pReplaced, bool bWarn, bool bToArmy,
                                   bool bArmyCommander, bool bNotice)
{
    CCampaignData* pCampaign = GetCampaign();
    // Only the government's drops name a replaced person, and they name none.
    if (!pCampaign || !pCastle || !pPerson || pReplaced)
        return false;
    // The government's drop on an army seat: he joins the chosen army and leaves his posts.
    if (bToArmy)
    {
        const bool bJoined =
            pCampaign->SendPersonToArmy(pPerson->GetID(), m_nSelectedArmyID, bArmyCommander) == EPalaceTransfer::Done;
        RefreshPersonCards(*pPerson);
        return bJoined;
    }
    // Where he serves already as a general there is nothing to ask nor to tell; an official sent to
    // his own castle is put down to one of its generals (the government's general seats).
    const bool bAtHome = pPerson->m_nBaseCityID == pCastle->m_nCastleID;
    if (bAtHome && pPerson->GetJob() == PERSON_JOB_GENERAL)
        return false;
    if (bWarn)
    {
        const SPostChangeRisk risk =
            pCampaign->GetPostChangeRisk(pPerson->GetID(), PERSON_JOB_GENERAL, pPerson->GetJob(), pCastle->m_nCastleID);
        if (risk.Any())
        {
            CDDDialog* pWarning =
                PalaceNewRisingWarning(*pCampaign, *pPerson,
                                       risk.bMightRebel ? "LOCALTEXT_STD_CMN_CASTLE_MIGHT_REBEL_DEMOTION_ONLY"
                                                        : "LOCALTEXT_Jusk_CMN_CASTLE_DEMOTION_WARNING",
                                       DLG_ID_GENERAL_WARNING, true);
            m_lstGeneralMoves.push_back({pWarning, pCastle->m_nCastleID, pPerson->GetID(), bNotice});
            m_lstPendingDialogs.push_front(pWarning);
            return false;
        }
    }
    // The news of a rising names the post he held: a rising makes him a ruler.
    const int32_t dwFormerJob = pPerson->GetJob();
    const EPalaceTransfer eResult = bAtHome ? pCampaign->MakeGeneral(pPerson->GetID())
                                            : pCampaign->TransferGeneral(pPerson->GetID(), pCastle->m_nCastleID);
    if (eResult == EPalaceTransfer::Rebelled)
    {
        ShowRisingNews(dwFormerJob, true);
        return false;
    }
    if (eResult != EPalaceTransfer::Done)
        return false;
    if (bNotice)
        ShowPictureMessageNaming("LOCALTEXT_PALACE_TRANSFER_GENERAL_ARRIVED", TRANSFER_NOTICE_RESULT, *pPerson, false);
    return true;
}

bool CDDDlgPalace::HandleTransferWarningClosing(CDDDialog* pChild)
{
    const auto* pConfirm = dynamic_cast<const CDDDlgConfirm*>(pChild);
    if (!pConfirm || pChild->m_nTextID != DLG_ID_GENERAL_WARNING)
        return false;
    const auto it = std::find_if(m_lstGeneralMoves.begin(), m_lstGeneralMoves.end(),
                                 [pChild](const SGeneralMove& move) { return move.pWarning == pChild; });
    if (it == m_lstGeneralMoves.end())
        return true;
    const SGeneralMove move = *it;
    m_lstGeneralMoves.erase(it);
    CCampaignData* pCampaign = GetCampaign();
    // No drops the move; Yes sends him without asking again.
    if (pConfirm->m_bYes && pCampaign)
        TransferGeneral(pCampaign->FindCastle(move.nCastleID), pCampaign->FindPerson(move.nPersonID), nullptr, false,
                        false, false, move.bNotice);
    RefreshPersonList(m_nPersonSortOrder);
    ClearSelection();
    ShowTabPanels(true, true);
    return true;
}
