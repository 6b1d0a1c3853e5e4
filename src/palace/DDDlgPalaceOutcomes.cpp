// The answers of the palace's child dialogs. Nothing in the palace changes the campaign when a
// button is pressed or a portrait dropped: it asks first, and when the player answers Yes the act
// is carried out here through the campaign's own operation, the result shown, and the lists
// refreshed. A No leaves the campaign as it was and puts away what the question had shown.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DialogHelpers.h"
#include "events/DDDlgClickableImage.h"
#include "events/DlgMarriageOffer.h"
#include "foundation/Log.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "shell/FileCatalogue.h"
#include "shell/TextFitting.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>

namespace
{
const CPoint2i PALACE_QUESTION_AT(213, 171);
const CPoint2i PALACE_QUESTION_TEXT_AT(65, 27);
const CPoint2i PALACE_YES_AT(333, 298);
const CPoint2i PALACE_NO_AT(433, 298);
constexpr int32_t PALACE_RESULT_TEXT_ID = 1001;
constexpr int32_t PALACE_RESULT_LINE_HEIGHT = 40;
// The transfer question's destination line: its label under the question, the name beside it.
constexpr int32_t PALACE_DESTINATION_LABEL_ID = 10;
constexpr int32_t PALACE_DESTINATION_NAME_ID = 11;
constexpr int32_t PALACE_DESTINATION_GAP = 25;
constexpr int32_t PALACE_DESTINATION_NAME_DX = 50;

CDDDlgConfirm* PalaceNewQuestion(const char* pTag, int32_t nID)
{
    auto* pQuestion = new CDDDlgConfirm(PALACE_QUESTION_AT, FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT),
                                        FILE_GetFileName(FILEID_BUTTON_OK_SMALL),
                                        FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), PALACE_QUESTION_TEXT_AT,
                                        PALACE_YES_AT, PALACE_NO_AT, pTag, false, CONFIRM_FLAGS_YES_NO, true);
    pQuestion->m_nTextID = nID;
    return pQuestion;
}

// The texts that tell the player what a marriage brought about.
std::vector<const char*> PalaceMarriageTexts(EMarriageProposal eOutcome)
{
    switch (eOutcome)
    {
    case EMarriageProposal::SameNation:
        return {"LOCALTEXT_PALACE_MARRIAGE_SAME_NATION"};
    case EMarriageProposal::PeaceMade:
        return {"LOCALTEXT_PALACE_MARRIAGE_ACCEPTED", "LOCALTEXT_PALACE_MARRIAGE_PEACE"};
    case EMarriageProposal::AlliesCloser:
        return {"LOCALTEXT_PALACE_MARRIAGE_ACCEPTED", "LOCALTEXT_PALACE_MARRIAGE_CLOSER"};
    case EMarriageProposal::AllianceMade:
        return {"LOCALTEXT_PALACE_MARRIAGE_ACCEPTED", "LOCALTEXT_PALACE_MARRIAGE_ALLIANCE"};
    case EMarriageProposal::Refused:
        return {"LOCALTEXT_PALACE_MARRIAGE_REFUSED"};
    case EMarriageProposal::RefusedWithWar:
        return {"LOCALTEXT_PALACE_MARRIAGE_REFUSED_WAR"};
    case EMarriageProposal::Invalid:
        break;
    }
    return {};
}
} // namespace

HRESULT CDDDlgPalace::HandleDialogClosing(CDDDialog* pChild)
{
    if (pChild == m_pWaitingCard)
        m_pWaitingCard = nullptr;
    if (HandleRetirementClosing(pChild) || HandlePersonnelCardClosing(pChild) || HandlePersonnelResultClosing(pChild) ||
        HandleTransferWarningClosing(pChild) || HandleGoverningDialogClosing(pChild) ||
        HandleRankingDialogClosing(pChild) || HandleEmperorDialogClosing(pChild) || HandleItemGiftClosing(pChild) ||
        HandleHelpClosing(pChild))
    {
        DropDraggedSprite();
        LOG_Message(100, "Exiting CDDDlgPalace::HandleDialogClosing\n");
        return 0;
    }
    const auto* pConfirm = dynamic_cast<const CDDDlgConfirm*>(pChild);
    if (pChild && pChild->m_nDialogID == KIND_CONFIRM && pConfirm)
    {
        const int32_t nID = pChild->m_nTextID;
        if (pConfirm->m_bYes)
        {
            if (nID == DLG_ID_CITY_TRANSFER)
                CarryOutCityTransfer();
            else if (nID == CONFIRM_MARRIAGE)
                CarryOutMarriage();
            else if (nID == CONFIRM_NOTHING_FIRST)
                ConfirmedNothingFirst(nullptr, 0, 0, nullptr);
            else if (nID == CONFIRM_NOTHING_FIRST + 1)
                ConfirmedNothingSecond(nullptr, false, 0, 0, nullptr);
            else if (nID == CONFIRM_NOTHING_LAST)
                ConfirmedNothingThird(nullptr, 0, 0, 0, 0, nullptr);
        }
        else
        {
            HideTempSprites();
            m_lstTransferPersons.Clear(false);
        }
        DropDraggedSprite();
    }
    HandleDiplomacyClosing(pChild);
    LOG_Message(100, "Exiting CDDDlgPalace::HandleDialogClosing\n");
    return 0;
}

void CDDDlgPalace::OpenTransferConfirmation(int32_t nCastleID)
{
    // The chosen generals go, the castle they go to is the one the portrait was dropped on.
    m_lstTransferPersons.Clear(false);
    // Those not free at home (away, with an army, the ruler, an agent) are left out.
    for (int32_t nID : m_lstSelectedPersonIDs)
        if (CPerson* pPerson = m_PersonList.FindByID(nID); pPerson && pPerson->IsAvailableAtHome())
            m_lstTransferPersons.Add(pPerson);
    m_nSelectedCastleID = nCastleID;
    PaintTradeRoutes();
    if (CDDSprite* pRing = GetSprite(CASTLE_RING_BASE + nCastleID))
    {
        pRing->SetVisible(true);
        m_lstTempSpriteIDs.push_back(pRing->m_nID);
    }
    CDDDlgConfirm* pQuestion = PalaceNewQuestion("LOCALTEXT_PALACE_CONFIRM_CITY_TRANSFER", DLG_ID_CITY_TRANSFER);
    AddTransferDestination(*pQuestion);
    SetSubDialog(pQuestion);
}

void CDDDlgPalace::AddTransferDestination(CDDDlgConfirm& question) const
{
    // "To city" and the city's name on one line under the question, whatever its height.
    const CCampaignData* pCampaign = GetCampaign();
    const CCastle* pCastle = pCampaign ? pCampaign->FindCastle(m_nSelectedCastleID) : nullptr;
    CTextBlock* pMessage = question.GetTextBlock(CONFIRM_ID_MESSAGE);
    if (!pCastle || !pMessage)
        return;
    // (The message stands where the question put it, measured from the question's corner.)
    const int32_t nBottom = PALACE_QUESTION_TEXT_AT.y + GAME_GetTextBlockSize(pMessage, -1).cy;
    const CPoint2i labelAt(PALACE_QUESTION_TEXT_AT.x, nBottom + PALACE_DESTINATION_GAP);
    question.NewTextBlock(PALACE_DESTINATION_LABEL_ID,
                          DLG_GetTextTemplate("LOCALTEXT_STD_PALACEMODE_TRANSFER_CITY_LABEL"), labelAt);
    const std::u16string name = CDDModeWrld::GetCastleDisplayName(*pCastle);
    question.NewTextBlockFromText(PALACE_DESTINATION_NAME_ID, 0, name.c_str(),
                                  labelAt + CPoint2i(PALACE_DESTINATION_NAME_DX, 0));
}

void CDDDlgPalace::OpenMarriageConfirmation(int32_t nAskedID, int32_t nProposerID)
{
    CCampaignData* pCampaign = GetCampaign();
    CPerson* pAsked = pCampaign ? pCampaign->FindPerson(nAskedID) : nullptr;
    CPerson* pProposer = pCampaign ? pCampaign->FindPerson(nProposerID) : nullptr;
    if (!pAsked || !pProposer)
        return;
    m_nParam1 = nAskedID;
    m_nParam2 = nProposerID;
    // The couple's portraits and their nations side by side, the man on the left; the answer is
    // the palace's to carry out, not the offer's own.
    CPerson* pMan = pProposer->m_bMale != 0 ? pProposer : pAsked;
    CPerson* pWoman = pMan == pProposer ? pAsked : pProposer;
    auto* pOffer = new CDlgMarriageOffer(pMan, pWoman, *pCampaign, 0, "LOCALTEXT_PALACE_CONFIRM_MARRIAGE",
                                         "images\\wrld\\dlg_marriage_interface.BMP", nullptr);
    pOffer->m_nTextID = CONFIRM_MARRIAGE;
    SetSubDialog(pOffer);
}

void CDDDlgPalace::CarryOutCityTransfer()
{
    CCampaignData* pCampaign = GetCampaign();
    // The campaign sends only generals; the others chosen with them stay where they are. Each
    // general may first be warned of.
    CCastle* pCastle = pCampaign ? pCampaign->FindCastle(m_nSelectedCastleID) : nullptr;
    for (CPerson* pPerson : m_lstTransferPersons)
        if (pCastle && pPerson->GetJob() == PERSON_JOB_GENERAL)
            TransferGeneral(pCastle, pPerson, nullptr, true, false, false, false);
    HideTempSprites();
    m_lstTransferPersons.Clear(false);
    RefreshPersonList(m_nPersonSortOrder);
    ClearSelection();
    ShowTabPanels(true, true);
    if (CDDSprite* pButton = GetSprite(TRANSFER_BUTTON))
        pButton->SetVisible(false);
}

void CDDDlgPalace::CarryOutMarriage()
{
    CCampaignData* pCampaign = GetCampaign();
    CPerson* pAsked = pCampaign ? pCampaign->FindPerson(m_nParam1) : nullptr;
    CPerson* pProposer = pCampaign ? pCampaign->FindPerson(m_nParam2) : nullptr;
    if (!pAsked || !pProposer)
        return;
    const EMarriageProposal eOutcome = pCampaign->ProposeMarriage(pAsked->GetID(), pProposer->GetID());
    if (IsMarriageAccepted(eOutcome))
    {
        ShowSpousePortraits(pProposer, pAsked, false);
        // The editions of the court ranks keep the ruler's family as the marriage list: the new
        // spouse gets his button and the family is listed anew.
        if (!HasMarriageInfoBox())
        {
            if (!GetSprite(PROSPECT_BUTTON_BASE + pAsked->GetID()))
            {
                CPoint2i at(0, 0);
                AddMarriageProspectButton(pAsked, at);
                PrepareMiniPortrait(pAsked);
            }
            CollectRulerFamilyForMarriage(m_pPlayerNation);
        }
    }
    ShowResultPicture(PalaceMarriageTexts(eOutcome));
    RefreshPersonList(m_nPersonSortOrder);
    ShowTabPanels(true, true);
}

void CDDDlgPalace::ShowResultPicture(const std::vector<const char*>& textTags)
{
    if (textTags.empty())
        return;
    auto* pPicture =
        new CDDDlgClickableImage(FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT), PALACE_QUESTION_AT, false);
    for (size_t i = 0; i < textTags.size(); ++i)
        if (const CTextBlock* pText = DLG_GetTextTemplate(textTags[i]))
            pPicture->NewTextBlock(
                PALACE_RESULT_TEXT_ID + static_cast<int32_t>(i), pText,
                CPoint2i(PALACE_QUESTION_TEXT_AT.x,
                         PALACE_QUESTION_TEXT_AT.y + static_cast<int32_t>(i) * PALACE_RESULT_LINE_HEIGHT));
    if (m_pSubDialog)
        QueueDialog(pPicture);
    else
        SetSubDialog(pPicture);
}

void CDDDlgPalace::HideTempSprites()
{
    for (int32_t nID : m_lstTempSpriteIDs)
        if (CDDSprite* pSprite = GetSprite(nID))
            pSprite->SetVisible(false);
    m_lstTempSpriteIDs.clear();
}
