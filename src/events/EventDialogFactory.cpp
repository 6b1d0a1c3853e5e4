// The story-event dialogs the world map asks for, registered at start-up.
#include "campaign/CampaignData.h"
#include "dialogs/DDDlgClickableImage.h"
#include "events/DlgBreakTreaty.h"
#include "events/DlgCastleTakenByTacticAbility.h"
#include "events/DlgCastleTalk.h"
#include "events/DlgComingOfAge.h"
#include "events/DlgConfirmDevelopmentAbility.h"
#include "events/DlgConfirmNationJoinPlayer.h"
#include "events/DlgConfirmTacticAbility.h"
#include "events/DlgDeclarationOfWar.h"
#include "events/DlgMarriageOffer.h"
#include "events/DlgNonVendorVisitor.h"
#include "events/DlgTacticAbilityFailure.h"
#include "shell/EditionPaths.h"
#include "worldmap/WrldEventHooks.h"

namespace
{
const CPoint2i TREATY_RESULT_AT(213, 171);
const CPoint2i TREATY_RESULT_TEXT_AT(65, 27);

// No keys means there is nothing to tell, and the caller gets null instead of an empty dialog.
CDDDialog* BuildTreatyResult(const std::vector<std::string>& keys)
{
    if (keys.empty())
        return nullptr;
    CDDDlgClickableImage* pDialog = CDDDlgClickableImage::ConstructLayout6(
        GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"), TREATY_RESULT_AT, keys, TREATY_RESULT_TEXT_AT);
    // The name is a text key set after construction, and only if the layout was made.
    if (pDialog)
        pDialog->m_strName = GAME_MakeTextKey("PALACE_MARRIAGEMODE_MARRIAGE_SUCCESSFUL", false);
    return pDialog;
}

// Turns a request into the dialog for its kind. Each kind reads its own fields of the request, and
// a case whose nation, person or castle is required checks it first and returns null when it is
// missing. Callers must therefore expect null as a normal answer. A dialog that is returned was
// made for the caller, and nothing here keeps a pointer to it.
CDDDialog* BuildEventDialog(const SWrldEventDialogRequest& request, CCampaignData& campaign)
{
    switch (request.eKind)
    {
    case WRLD_EVENT_WAR_DECLARED:
        // The nation is looked up only to prove that it exists; the dialog gets the notice and the
        // campaign, not the pointer.
        return campaign.FindNation(request.notice.nNationID) ? new CDlgDeclarationOfWar(request.notice, campaign)
                                                             : nullptr;
    case WRLD_EVENT_TREATIES_BROKEN:
        if (CNation* pNation = campaign.FindNation(request.notice.nNationID))
            return new CDlgBreakTreaty(pNation, request.notice.kinds);
        return nullptr;
    case WRLD_EVENT_NATION_JOINS:
        if (CNation* pNation = campaign.FindNation(request.nJoiningNationID))
            return new CDlgConfirmNationJoinPlayer(pNation, campaign.m_nPlayerNationID, request.bSurrender);
        return nullptr;
    case WRLD_EVENT_MARRIAGE_OFFER:
        // Both partners must still be found in the campaign; one missing person is enough to drop
        // the offer.
        if (campaign.FindPerson(request.offer.nManID) && campaign.FindPerson(request.offer.nWomanID))
            return new CDlgMarriageOffer(request.offer, campaign);
        return nullptr;
    case WRLD_EVENT_COMING_OF_AGE:
        return request.pPerson ? new CDlgComingOfAge(request.pPerson, campaign) : nullptr;
    case WRLD_EVENT_TACTIC_QUESTION:
        // The question needs both the officer and the castle.
        return request.pPerson && request.pCastle ? new CDlgConfirmTacticAbility(request.pCastle, request.pPerson)
                                                  : nullptr;
    case WRLD_EVENT_TACTIC_TAKEN:
        // Only the castle is required here; the person is passed on even when he is null.
        return request.pCastle ? new CDlgCastleTakenByTacticAbility(request.pCastle, request.pPerson) : nullptr;
    case WRLD_EVENT_TACTIC_FAILED:
        // The request's result is not consulted: this path reports lost soldiers whatever
        // happened, so the dialog's death and delay texts do not come up through it.
        return request.pPerson
                   ? new CDlgTacticAbilityFailure(request.pPerson, CDlgTacticAbilityFailure::RESULT_LOST_SOLDIERS)
                   : nullptr;
    case WRLD_EVENT_ADVICE:
        return request.pPerson ? CDlgCastleTalk::BuildAdvice(*request.pPerson, request.nTalkHeadingText,
                                                             request.nTalkSpeechText, request.nTalkCastleID)
                               : nullptr;
    case WRLD_EVENT_COMPLAINT:
        return request.pPerson ? CDlgCastleTalk::BuildComplaint(*request.pPerson, request.nTalkSpeechText) : nullptr;
    case WRLD_EVENT_DEVELOPMENT_QUESTION:
        // The cost and the gold at hand are passed on as they stand; no comparison of the two is
        // made here.
        return request.pPerson && request.pCastle
                   ? new CDlgConfirmDevelopmentAbility(request.pCastle, request.pPerson, request.nCost, request.nGold)
                   : nullptr;
    case WRLD_EVENT_GUEST_SERVICE:
        // Where no wage is paid the dialog has the roll-over buttons.
        return request.pPerson ? new CDlgNonVendorVisitor(request.pPerson, request.nGold,
                                                          request.nGold == CDlgNonVendorVisitor::NO_GOLD)
                               : nullptr;
    case WRLD_EVENT_TREATY_RESULT:
        // The only kind that goes through a helper of this file, which makes its own check for an
        // empty list.
        return BuildTreatyResult(request.resultKeys);
    }
    // A kind without a case ends here. The switch has no default, so a new kind needs its own case
    // or it yields null.
    return nullptr;
}

// Constructing this object hands the builder over. Everything else here has internal linkage, so
// without it no other code could reach BuildEventDialog.
SEventDialogRegistration s_registration(BuildEventDialog);
} // namespace
