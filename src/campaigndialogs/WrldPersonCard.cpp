// The world map's person card: the general's information pop-up at (162, 88) with every page and
// no action buttons, browsing the persons the map hands it; and the palace's, with the ruler's
// retirement.
// The campaign dialogs open it themselves (a candidate's card from the successor's choice); that
// use also links this file, and with it the map's registration, into every program with the map.
#include "campaigndialogs/WrldPersonCard.h"

#include "campaigndialogs/DDDlgPersonnelInfo.h"
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "worldmap/WrldPersonCardHook.h"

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
const SPersonnelCardRegistration s_personnelCardRegistration(CAMPAIGNDLG_NewPersonnelCard,
                                                             CAMPAIGNDLG_IsRetirementConfirmed);
} // namespace
