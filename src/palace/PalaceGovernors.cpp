// Governors appointed from the palace. A person dropped on a castle (or chosen with it and OK) is
// first checked: the castle must be the nation's, the capital is the ruler's own, and nobody is
// appointed where he governs already. Then the player is asked; on Yes the move is weighed: who
// might refuse and rise, who would be demoted. Each risk is put to the player as a warning, and
// only when he confirms it does the campaign carry the appointment out. A rising founds a nation
// and ends the palace's session, so that the world map shows the new borders.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "palace/PalaceQuestion.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "shell/FileCatalogue.h"
#include "worldmap/WrldPortraitQuestionHook.h"

#include <cmath>

namespace
{
const CPoint2i PALACE_GOVERNING_AT(213, 171);
const CPoint2i PALACE_GOVERNING_TEXT_AT(65, 27);
const CPoint2i PALACE_GOVERNING_YES_AT(333, 298);
const CPoint2i PALACE_GOVERNING_NO_AT(433, 298);
constexpr int32_t PALACE_GOVERNING_TEXT_ID = 1001;
constexpr int32_t PALACE_GOVERNING_NAME_TEXT_ID = 1002;
constexpr int32_t PALACE_NAME_LINE_GAP = 10;
constexpr int32_t PALACE_PICTURE_KIND = 3;
// The results whose closing ends the palace's session: a nation was founded.
constexpr int32_t PALACE_RISING_RESULT = 2928;
constexpr int32_t PALACE_APPOINTED_RESULT = 2929;
// The price of a governor's move: gold per turn of the journey and per inhabitant of the city.
constexpr double PALACE_COST_PER_TURN = 5.0;
constexpr double PALACE_COST_PER_INHABITANT = 0.3;
constexpr double PALACE_RULER_COST_FACTOR = 1.5;
constexpr int32_t PALACE_COST_STEP = 100;
// The price's line under the question.
constexpr int32_t PALACE_COST_TEXT_ID = 20;
const CPoint2i PALACE_COST_TEXT_AT(65, 250);
constexpr const char* PALACE_APPOINTMENT_BACKGROUND = "Images\\wrld\\dlgEngageArmy_bkgnd.bmp";
const CPoint2i PALACE_WARNING_TEXT_AT(65, 30);
const CPoint2i PALACE_TRANSFER_WARNING_TEXT_AT(65, 35);
const CPoint2i PALACE_TRANSFER_WARNING_YES_AT(430, 273);
const CPoint2i PALACE_TRANSFER_WARNING_NO_AT(505, 273);

// The warning for a person who might refuse the move: by whether the castle is larger than his own
// and whether the post is below his.
const char* PalaceRisingWarning(const SPostChangeRisk& risk)
{
    if (risk.bLargerCity)
        return risk.bDemotion ? "LOCALTEXT_STD_CMN_CASTLE_GOVERNOR_MIGHT_REBEL_DEMOTION_ONLY"
                              : "LOCALTEXT_STD_CMN_CASTLE_GOVERNOR_MIGHT_REBEL_DEMOTION_AND_DISLIKE_CITY";
    return risk.bDemotion ? "LOCALTEXT_STD_CMN_CASTLE_GOVERNOR_MIGHT_REBEL_DEMOTION_AND_DISLIKE_CITY"
                          : "LOCALTEXT_STD_CMN_CASTLE_FORMER_GOVERNOR_MIGHT_REBEL_DISLIKE_CITY_ONLY";
}

const char* PalaceWarningText(const SPostChangeRisk& risk)
{
    return risk.bMightRebel ? PalaceRisingWarning(risk) : "LOCALTEXT_Jusk_CMN_CASTLE_DEMOTION_WARNING";
}
} // namespace

CDDDialog* PalaceNewYesNo(const char* pTag, int32_t nID)
{
    auto* pQuestion =
        new CDDDlgConfirm(PALACE_GOVERNING_AT, FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT),
                          FILE_GetFileName(FILEID_BUTTON_OK_SMALL), FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL),
                          PALACE_GOVERNING_TEXT_AT, PALACE_GOVERNING_YES_AT, PALACE_GOVERNING_NO_AT, pTag, false,
                          CONFIRM_FLAGS_YES_NO, true);
    pQuestion->m_nTextID = nID;
    return pQuestion;
}

namespace
{
// The palace reads every yes/no question as one kind; its id tells what the answer is about.
CDDDialog* PalaceAsQuestion(CDDDlgConfirm* pQuestion, int32_t nID)
{
    pQuestion->m_nDialogID = CDDDlgPalace::KIND_CONFIRM;
    pQuestion->m_nTextID = nID;
    return pQuestion;
}
} // namespace

CDDDialog* PalaceNewPortraitQuestion(CCampaignData& campaign, CPerson& person, const char* pTag, int32_t nID,
                                     const char* pBackground, int32_t nCost)
{
    SPortraitQuestion question;
    question.eKind = SPortraitQuestion::EKind::PortraitAndCost;
    question.pPerson = &person;
    question.pMessageTag = pTag;
    question.pBackground = pBackground;
    question.position = PALACE_GOVERNING_AT;
    question.ptMessage = PALACE_GOVERNING_TEXT_AT;
    question.ptYes = PALACE_GOVERNING_YES_AT;
    question.ptNo = PALACE_GOVERNING_NO_AT;
    question.nCost = nCost;
    if (PortraitQuestionBuilder pBuilder = WRLD_GetPortraitQuestionBuilder())
        if (CDDDlgConfirm* pQuestion = pBuilder(question, campaign))
            return PalaceAsQuestion(pQuestion, nID);
    CDDDialog* pQuestion = PalaceNewYesNo(pTag, nID);
    if (nCost != -1)
        if (CTextBlock* pCost = pQuestion->NewTextBlock(
                PALACE_COST_TEXT_ID, DLG_GetTextTemplate("LOCALTEXT_Jusk_PALACE_ASSIGN_GOVERNOR_CONFIRM_COST_LABEL"),
                PALACE_COST_TEXT_AT))
            pCost->SetText(pCost->GetTextString() + u" " + PalaceNumber(nCost));
    return pQuestion;
}

CDDDialog* PalaceNewRisingWarning(CCampaignData& campaign, CPerson& person, const char* pTag, int32_t nID,
                                  bool bTransferLayout)
{
    SPortraitQuestion question;
    question.eKind = SPortraitQuestion::EKind::PersonInfo;
    question.pPerson = &person;
    question.pMessageTag = pTag;
    // The default picture: the forecast needs no picture of its own.
    question.pBackground = FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT);
    question.position = PALACE_GOVERNING_AT;
    question.ptMessage = bTransferLayout ? PALACE_TRANSFER_WARNING_TEXT_AT : PALACE_WARNING_TEXT_AT;
    question.ptYes = bTransferLayout ? PALACE_TRANSFER_WARNING_YES_AT : PALACE_GOVERNING_YES_AT;
    question.ptNo = bTransferLayout ? PALACE_TRANSFER_WARNING_NO_AT : PALACE_GOVERNING_NO_AT;
    if (PortraitQuestionBuilder pBuilder = WRLD_GetPortraitQuestionBuilder())
        if (CDDDlgConfirm* pQuestion = pBuilder(question, campaign))
            return PalaceAsQuestion(pQuestion, nID);
    return PalaceNewYesNo(pTag, nID);
}

void CDDDlgPalace::ShowPictureMessage(const char* pTag, int32_t nID, bool bFirst)
{
    ShowPictureMessageWith(pTag, nID, nullptr, bFirst);
}

void CDDDlgPalace::ShowPictureMessageNaming(const char* pTag, int32_t nID, CPerson& person, bool bFirst)
{
    ShowPictureMessageWith(pTag, nID, &person, bFirst);
}

void CDDDlgPalace::ShowPictureMessageWith(const char* pTag, int32_t nID, CPerson* pNamed, bool bFirst)
{
    CDDDialog* pPicture = NewPictureMessage(pTag, nID, pNamed);
    if (!m_pSubDialog)
        SetSubDialog(pPicture);
    else if (bFirst)
        m_lstPendingDialogs.push_front(pPicture);
    else
        m_lstPendingDialogs.push_back(pPicture);
}

CDDDialog* CDDDlgPalace::NewPictureMessage(const char* pTag, int32_t nID, CPerson* pNamed)
{
    auto* pPicture =
        new CDDDlgClickableImage(FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT), PALACE_GOVERNING_AT, false);
    if (const CTextBlock* pText = DLG_GetTextTemplate(pTag))
    {
        pPicture->NewTextBlock(PALACE_GOVERNING_TEXT_ID, pText, PALACE_GOVERNING_TEXT_AT);
        // The name stands at the text's left edge, a little below its box.
        const CPoint2i nameAt(PALACE_GOVERNING_TEXT_AT.x,
                              PALACE_GOVERNING_TEXT_AT.y + pText->m_nHeight + PALACE_NAME_LINE_GAP);
        if (pNamed)
            if (CTextBlock* pName = pPicture->NewTextBlock(PALACE_GOVERNING_NAME_TEXT_ID, pText, nameAt))
                pName->SetText(pNamed->GetLocalizedName());
    }
    pPicture->m_nTextID = nID;
    return pPicture;
}

int32_t CDDDlgPalace::GetGovernorTransferCost(const CPerson* pPerson, const CCastle* pFrom, const CCastle* pTo) const
{
    // The editions of the court ranks appoint without a price; the others pay for the journey and
    // for the size of the city, half again for the ruler, in whole hundreds.
    const EEdition edition = GAME_GetEdition();
    if ((edition != EDITION_YARV && edition != EDITION_JUSK) || !pPerson || !pTo)
        return -1;
    const int32_t nTurns = pFrom ? pFrom->GetMoveTurnsTo(*pFrom, pTo->GetMapPoint()) : 0;
    double dCost = nTurns * PALACE_COST_PER_TURN + pTo->GetPopulation() * PALACE_COST_PER_INHABITANT;
    if (pPerson->IsRuler())
        dCost *= PALACE_RULER_COST_FACTOR;
    return static_cast<int32_t>(std::floor(dCost / PALACE_COST_STEP + 0.5)) * PALACE_COST_STEP;
}

void CDDDlgPalace::AskToAssignGovernor(CPerson* pPerson, CCastle* pCastle, bool /*bFromDrop*/)
{
    if (!pPerson || !pCastle)
        return;
    const bool bRuler = pPerson->IsRuler();
    const bool bCapital = m_pPlayerNation && pCastle->m_nCastleID == m_pPlayerNation->m_nCapitalID;
    if (!m_pPlayerNation || pCastle->GetNationID() != m_pPlayerNation->GetID())
        return ShowPictureMessage("LOCALTEXT_PALACE_GOVERNOR_FOREIGN_CITY", -1, false);
    if (bCapital && !bRuler)
        return ShowPictureMessage("LOCALTEXT_PALACE_GOVERNOR_CAPITAL_IS_THE_RULERS", -1, false);
    if (pCastle->GetGovernor() == pPerson || (bCapital && bRuler))
        return ShowPictureMessage("LOCALTEXT_PALACE_GOVERNOR_ALREADY", -1, false);
    const bool bRulerMove = bRuler || bCapital;
    m_GovernorMove = SGovernorMove();
    m_GovernorMove.nPersonID = pPerson->GetID();
    m_GovernorMove.nCastleID = pCastle->m_nCastleID;
    m_GovernorMove.nCost = GetGovernorTransferCost(pPerson, pPerson->GetCastle(), pCastle);
    CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return;
    SetSubDialog(PalaceNewPortraitQuestion(*pCampaign, *pPerson,
                                           bRulerMove ? "LOCALTEXT_Jusk_PALACE_ASSIGN_GOVERNOR_CONFIRM_MOVE_RULER"
                                                      : "LOCALTEXT_Jusk_PALACE_ASSIGN_GOVERNOR_CONFIRM_MOVE_GOVERNOR",
                                           bRulerMove ? DLG_ID_ASSIGN_GOVERNOR_RULER : DLG_ID_ASSIGN_GOVERNOR,
                                           PALACE_APPOINTMENT_BACKGROUND, m_GovernorMove.nCost));
}

void CDDDlgPalace::CarryOutGovernorAssignment()
{
    CCampaignData* pCampaign = GetCampaign();
    CPerson* pPerson = pCampaign ? pCampaign->FindPerson(m_GovernorMove.nPersonID) : nullptr;
    CCastle* pCastle = pCampaign ? pCampaign->FindCastle(m_GovernorMove.nCastleID) : nullptr;
    // A person on his way somewhere, dead or a child is not appointed.
    if (pPerson && pCastle && pPerson->IsActiveAdult())
    {
        // Where a governor is displaced he stays as a general; else the person leaves his own post.
        if (pCastle->GetGovernor())
            ChangeGovernor(pCastle, pPerson, true, true, PERSON_JOB_GENERAL, pCastle, m_GovernorMove.nCost);
        else
            ChangeGovernor(pCastle, pPerson, true, true, PERSON_JOB_GOVERNOR, pPerson->GetCastle(),
                           m_GovernorMove.nCost);
    }
    RefreshPersonList(m_nPersonSortOrder);
    ClearSelection();
    m_lstPickedCastleIDs.clear();
    ShowTabPanels(true, true);
}

int32_t CDDDlgPalace::ChangeGovernor(CCastle* pCastle, CPerson* pPerson, bool bWarnNew, bool bWarnOld, int32_t nJob,
                                     CCastle* pSource, int32_t nCost)
{
    CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign || !pCastle)
        return 0;
    CPerson* pOld = pCastle->GetGovernor();
    if (pOld == pPerson)
        return 0;
    m_GovernorMove.nCastleID = pCastle->m_nCastleID;
    m_GovernorMove.nPersonID = pPerson ? pPerson->GetID() : -1;
    m_GovernorMove.nJob = nJob;
    m_GovernorMove.nSourceCastleID = pSource ? pSource->m_nCastleID : -1;
    m_GovernorMove.nCost = nCost;
    // The new governor's risk, then the displaced governor's; each warning stops the move until
    // the player confirms it, and is not asked again.
    if (bWarnNew && pPerson)
    {
        const SPostChangeRisk risk =
            pCampaign->GetPostChangeRisk(pPerson->GetID(), PERSON_JOB_GOVERNOR, nJob, pCastle->m_nCastleID);
        if (risk.Any())
        {
            m_GovernorMove.bWarnNew = false;
            m_GovernorMove.bWarnOld = bWarnOld;
            m_lstPendingDialogs.push_front(
                PalaceNewRisingWarning(*pCampaign, *pPerson, PalaceWarningText(risk), DLG_ID_GOVERNOR_WARNING, false));
            return 0;
        }
    }
    if (bWarnOld && pOld)
    {
        const SPostChangeRisk risk =
            pCampaign->GetPostChangeRisk(pOld->GetID(), nJob, PERSON_JOB_GOVERNOR, m_GovernorMove.nSourceCastleID);
        if (risk.Any())
        {
            m_GovernorMove.bWarnNew = false;
            m_GovernorMove.bWarnOld = false;
            m_lstPendingDialogs.push_front(
                PalaceNewRisingWarning(*pCampaign, *pOld, PalaceWarningText(risk), DLG_ID_GOVERNOR_WARNING, false));
            return 0;
        }
    }
    const SGovernorAppointment outcome = pCampaign->AppointGovernor(
        pPerson ? pPerson->GetID() : -1, pCastle->m_nCastleID, nJob, m_GovernorMove.nSourceCastleID, nCost);
    m_GovernorMove = SGovernorMove();
    switch (outcome.eResult)
    {
    case EGovernorAppointment::OldGovernorRebelled:
        ShowPictureMessage("LOCALTEXT_PALACE_GOVERNOR_OLD_ROSE", PALACE_RISING_RESULT, true);
        return CCastle::GOVERNOR_OLD_REFUSED;
    case EGovernorAppointment::NewGovernorRebelled:
        ShowRisingNews(nJob, false);
        return CCastle::GOVERNOR_NEW_REFUSED;
    case EGovernorAppointment::Appointed:
        ShowPictureMessage(pPerson && pPerson->IsRuler() ? "LOCALTEXT_PALACE_GOVERNOR_RULER_APPOINTED"
                                                         : "LOCALTEXT_PALACE_GOVERNOR_APPOINTED",
                           PALACE_APPOINTED_RESULT, false);
        return CCastle::GOVERNOR_REPLACED;
    case EGovernorAppointment::CannotPay:
        ShowPictureMessage("LOCALTEXT_PALACE_GOVERNOR_CANNOT_PAY", -1, false);
        return 0;
    default:
        return 0;
    }
}

void CDDDlgPalace::ShowGoverningPanels(bool bShow)
{
    const int32_t nTab = GetCurrentTab();
    // The overview's table sends generals to a city, the cities tab's appoints its governor.
    if (nTab == PALACE_TAB_CITIES)
        ShowCitiesTabPanel(bShow);
    else
        ShowCityTable(bShow && (nTab == PALACE_TAB_MAIN || nTab == PALACE_TAB_CITY_TRANSFER));
    ShowTechTreePanel(bShow && nTab == PALACE_TAB_TECH_TREE);
    ShowMarriagePanel(bShow && nTab == PALACE_TAB_MARRIAGE);
}

bool CDDDlgPalace::HandleGoverningDialogClosing(CDDDialog* pChild)
{
    if (!pChild)
        return false;
    const int32_t nID = pChild->m_nTextID;
    if (pChild->m_nDialogID == PALACE_PICTURE_KIND && IsRisingNewsID(nID))
    {
        // A nation was founded: the world map redraws the realm when the palace closes.
        m_bCloseRequested = true;
        return true;
    }
    if (auto* pMenu = dynamic_cast<CDDDlgMessageWithOptions*>(pChild);
        pMenu && (nID == MENU_CASTLE_MISSION || nID == MENU_ARMY_MISSION))
    {
        CarryOutCovertMission(pMenu);
        return true;
    }
    const auto* pConfirm = dynamic_cast<const CDDDlgConfirm*>(pChild);
    if (!pConfirm || pChild->m_nDialogID != KIND_CONFIRM)
        return false;
    const bool bYes = pConfirm->m_bYes != 0;
    if (nID == DLG_ID_ASSIGN_GOVERNOR || nID == DLG_ID_ASSIGN_GOVERNOR_RULER)
    {
        if (bYes)
            CarryOutGovernorAssignment();
        else
            m_GovernorMove = SGovernorMove();
        return true;
    }
    if (nID == DLG_ID_GOVERNOR_WARNING)
    {
        CCampaignData* pCampaign = GetCampaign();
        const SGovernorMove move = m_GovernorMove;
        m_GovernorMove = SGovernorMove();
        if (bYes && pCampaign)
            ChangeGovernor(pCampaign->FindCastle(move.nCastleID), pCampaign->FindPerson(move.nPersonID), move.bWarnNew,
                           move.bWarnOld, move.nJob, pCampaign->FindCastle(move.nSourceCastleID), move.nCost);
        RefreshPersonList(m_nPersonSortOrder);
        ShowTabPanels(true, true);
        return true;
    }
    if (GetTechBitOfConfirmation(nID) != -1)
    {
        CarryOutTechLearning(nID, bYes);
        return true;
    }
    return false;
}
