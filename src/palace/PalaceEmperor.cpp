// The visit to the emperor, the Yarv and the flagless palace's last view before the learning: the
// ruler offers a gift of 1000 gold from the capital. The palace only asks and tells; whether the
// emperor receives him, and what his favour becomes, is the nation's own visit (the rule the
// computer nations' visits follow too).
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "shell/FileCatalogue.h"

namespace
{
const CPoint2i EMPEROR_DIALOG_AT(213, 171);
const CPoint2i EMPEROR_PICTURE_TEXT_AT(50, 50);
// The palace's other questions' picture and buttons: the engagement dialog's picture the
// question once had is not in the Yarv edition's catalogue, and a question without its picture
// would float over the map.
const CPoint2i EMPEROR_QUESTION_TEXT_AT(65, 27);
const CPoint2i EMPEROR_YES_AT(333, 298);
const CPoint2i EMPEROR_NO_AT(433, 298);
} // namespace

bool CDDDlgPalace::EnterVisitEmperorTab()
{
    m_nListScrollPos = 0;
    m_lstSelectedRows.clear();
    m_lstSelectedPersonIDs.clear();
    m_PersonList.Clear(false);
    ShowTabPanels(true, true);
    ConfirmVisitEmperor();
    return true;
}

void CDDDlgPalace::ConfirmVisitEmperor()
{
    CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign || !m_pPlayerNation || !m_pCapital)
        return;
    int32_t nGold = 0;
    pCampaign->GetCastleGold(m_pCapital->m_nCastleID, nGold);
    if (nGold < EMPEROR_GIFT)
    {
        ShowEmperorPicture("LOCALTEXT_PALACE_VISITEMPEROR_NO_GOLD", DLG_ID_EMPEROR_NO_GOLD);
        return;
    }
    if (m_pPlayerNation->m_bVisitedEmperor)
    {
        ShowEmperorPicture("LOCALTEXT_PALACE_VISITEMPEROR_ALREADY_VISITED", DLG_ID_EMPEROR_VISITED);
        return;
    }
    auto* pQuestion = new CDDDlgConfirm(
        EMPEROR_DIALOG_AT, FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT), FILE_GetFileName(FILEID_BUTTON_OK_SMALL),
        FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), EMPEROR_QUESTION_TEXT_AT, EMPEROR_YES_AT, EMPEROR_NO_AT,
        "LOCALTEXT_Jusk_PALACE_VISITEMPEROR_CONFIRM_GIVE_GOLD", false, CONFIRM_FLAGS_YES_NO, true);
    pQuestion->m_nTextID = CONFIRM_GIFT_TO_EMPEROR;
    SetSubDialog(pQuestion);
}

void CDDDlgPalace::GiftToEmperor()
{
    if (!m_pPlayerNation)
        return;
    const bool bReceived = m_pPlayerNation->VisitEmperor(EMPEROR_GIFT);
    ShowEmperorPicture(bReceived ? "LOCALTEXT_PALACE_VISITEMPEROR_RECEIVED" : "LOCALTEXT_PALACE_VISITEMPEROR_REFUSED",
                       DLG_ID_EMPEROR_NO_GOLD);
    UpdatePlayersInfo();
}

void CDDDlgPalace::ShowEmperorPicture(const char* pTag, int32_t nID)
{
    CDDDlgClickableImage* pPicture = CDDDlgClickableImage::ConstructLayout5(
        EMPEROR_DIALOG_AT, pTag, FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT), EMPEROR_PICTURE_TEXT_AT, false);
    if (!pPicture)
        return;
    pPicture->m_nTextID = nID;
    if (m_pSubDialog)
        QueueDialog(pPicture);
    else
        SetSubDialog(pPicture);
}

bool CDDDlgPalace::HandleEmperorDialogClosing(CDDDialog* pChild)
{
    const auto* pConfirm = dynamic_cast<const CDDDlgConfirm*>(pChild);
    if (!pConfirm || pChild->m_nTextID != CONFIRM_GIFT_TO_EMPEROR)
        return false;
    if (pConfirm->m_bYes)
        GiftToEmperor();
    return true;
}
