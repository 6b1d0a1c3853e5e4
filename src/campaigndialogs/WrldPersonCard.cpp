// The world map's person card: the general's information pop-up at (162, 88) with every page and
// no action buttons, browsing the persons the map hands it; and the palace's, with the ruler's
// retirement.
// The campaign dialogs open it themselves (a candidate's card from the successor's choice); that
// use also links this file, and with it the map's registration, into every program with the map.
#include "campaigndialogs/WrldPersonCard.h"

#include "campaign/CampaignData.h"
#include "campaigndialogs/DDDlgConfirmWithPersonInfo.h"
#include "campaigndialogs/DDDlgPersonnelInfo.h"
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "events/DDDlgConfirmWithPortrait.h"
#include "persons/Person.h"
#include "shell/FileCatalogue.h"
#include "worldmap/WrldPersonCardHook.h"
#include "worldmap/WrldPortraitQuestionHook.h"

CDDDialog* CAMPAIGNDLG_NewPersonCard(CPerson& person, const CPersonList& browse, CCampaignData& campaign)
{
    return new CDDDlgYarvGeneralInfo(CPoint2i(162, 88), &person, browse, &campaign, CDDDlgYarvGeneralInfo::SOptions());
}

CDDDialog* CAMPAIGNDLG_NewPersonnelCard(CPerson& person, const CPersonList& browse, CCampaignData& campaign)
{
    // The palace opens it for the player's own persons only: the pop-up shows the retirement to
    // the ruler, dismissal and execution to the others; the palace reads what came of them.
    CDDDlgYarvGeneralInfo::SOptions options;
    options.bRetireButton = true;
    options.bFireButton = true;
    options.bExecuteButton = true;
    return new CDDDlgYarvGeneralInfo(CPoint2i(162, 88), &person, browse, &campaign, options);
}

CDDDialog* CAMPAIGNDLG_NewForeignPersonCard(CPerson& person, const CPersonList& browse, CCampaignData& campaign,
                                            bool bSpiedOn)
{
    // No actions and no detail pages: the player neither commands nor knows another nation's man.
    CDDDlgYarvGeneralInfo::SOptions options;
    options.pages = {};
    options.pages[CGeneralInfoPages::SWITCH_BIOGRAPHY] = true;
    options.pages[CGeneralInfoPages::SWITCH_GENERALS_KILLED] = bSpiedOn;
    return new CDDDlgYarvGeneralInfo(CPoint2i(162, 88), &person, browse, &campaign, options);
}

CDDDlgConfirm* CAMPAIGNDLG_NewPortraitQuestion(const SPortraitQuestion& question, CCampaignData& campaign)
{
    if (!question.pPerson)
        return nullptr;
    if (question.eKind == SPortraitQuestion::EKind::PortraitAndCost)
        return new CDDDlgConfirmWithPortrait(question.pPerson, question.position, CPoint2i(36, 65),
                                             question.pBackground, question.ptMessage, question.ptYes, question.ptNo,
                                             question.pMessageTag, question.nCost, CONFIRM_FLAGS_YES_NO, true, false,
                                             false);
    if (question.eKind == SPortraitQuestion::EKind::Card)
    {
        CDDDlgConfirmWithPortrait::SCard card;
        card.ptPanel = question.ptCard;
        card.pPanelPicture = question.pCardPicture;
        card.pCardTag = question.pCardTag;
        card.pTarget = question.pTarget;
        card.ptTargetPortrait = question.ptTarget;
        return new CDDDlgConfirmWithPortrait(question.pPerson, question.position, CPoint2i(36, 65),
                                             question.pBackground, question.ptMessage, question.ptYes, question.ptNo,
                                             question.pMessageTag, card, CONFIRM_FLAGS_YES_NO, true, false, false);
    }
    // The forecast weighs the governors of his nation's castles.
    CCastleList castles;
    for (CCastle* pCastle : campaign.GetCastleList())
        if (pCastle->GetNationID() == question.pPerson->GetNationID())
            castles.Add(pCastle);
    return new CDDDlgConfirmWithPersonInfo(
        question.pPerson, castles, question.position, question.pBackground, FILE_GetFileName(FILEID_BUTTON_OK_SMALL),
        FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), question.ptMessage, question.ptYes, question.ptNo,
        question.pMessageTag, false, CONFIRM_FLAGS_YES_NO, true, false);
}

bool CAMPAIGNDLG_IsRetirementConfirmed(const CDDDialog& card)
{
    const auto* pInfo = dynamic_cast<const CDDDlgYarvGeneralInfo*>(&card);
    return pInfo && pInfo->GetOutcome().bRetire;
}

SPersonnelCardOutcome CAMPAIGNDLG_ReadPersonnelOutcome(const CDDDialog& card)
{
    SPersonnelCardOutcome outcome;
    if (const auto* pInfo = dynamic_cast<const CDDDlgYarvGeneralInfo*>(&card))
    {
        const SGeneralInfoOutcome& acts = pInfo->GetOutcome();
        outcome.nKind = CDDDlgYarvGeneralInfo::DIALOG_TYPE;
        outcome.bFired = acts.bFired;
        outcome.bExecuted = acts.bExecuted;
        outcome.bFled = acts.bSentAway;
        outcome.bRebelled = acts.bRebelled;
    }
    else if (const auto* pCard = dynamic_cast<const CDDDlgPersonnelInfo*>(&card))
    {
        outcome.nKind = CDDDlgPersonnelInfo::DIALOG_TYPE;
        outcome.bFired = pCard->m_bFired;
        outcome.bExecuted = pCard->m_bExecuted;
        outcome.bFled = pCard->m_bFled;
        outcome.bRebelled = pCard->m_bRebelled;
    }
    return outcome;
}

namespace
{
const SPersonnelOutcomeRegistration s_personnelOutcomeRegistration(CAMPAIGNDLG_ReadPersonnelOutcome);
const SPersonCardRegistration s_personCardRegistration(CAMPAIGNDLG_NewPersonCard);
const SPortraitQuestionRegistration s_portraitQuestionRegistration(CAMPAIGNDLG_NewPortraitQuestion);
const SForeignPersonCardRegistration s_foreignPersonCardRegistration(CAMPAIGNDLG_NewForeignPersonCard);
const SPersonnelCardRegistration s_personnelCardRegistration(CAMPAIGNDLG_NewPersonnelCard,
                                                             CAMPAIGNDLG_IsRetirementConfirmed);
} // namespace
