// The campaign dialogs the world map opens, registered for it: the treaty negotiation with
// another nation, its envoy the player's prime minister; the choice of the player's ruler's
// successor; January's civil rewards; a computer nation's treaty offer to the player.
#include "campaign/CampaignData.h"
#include "campaigndialogs/DDDlgPopularityReward.h"
#include "campaigndialogs/DDDlgSuccessorSel.h"
#include "campaigndialogs/DDDlgTreaties.h"
#include "campaigndialogs/DlgCapturedCityPersonnelQuestion.h"
#include "campaigndialogs/DlgTreatyOffer.h"
#include "nations/Nation.h"
#include "shell/EditionPaths.h"
#include "ui/LocalTextManager.h"
#include "worldmap/WrldCampaignDialogHooks.h"

namespace
{
// Returns a new dialog for the request's kind, or null when there is nothing to show. The player's
// nation must be found first, even for kinds that never use it afterwards.
CDDDialog* BuildWrldCampaignDialog(const SWrldCampaignDialogRequest& request, CCampaignData& campaign)
{
    CNation* pOwn = campaign.FindNation(request.nOwnNationID);
    if (!pOwn)
        return nullptr;
    switch (request.eKind)
    {
    case WRLD_DIALOG_TREATIES:
    {
        CNation* pOther = campaign.FindNation(request.nOtherNationID);
        // A nation cannot negotiate with itself, so a request naming the player's nation twice
        // gets no dialog.
        if (!pOther || pOther == pOwn)
            return nullptr;
        CPerson* pEnvoy = campaign.FindPerson(request.nNegotiatorID);
        auto* pDialog = new CDDDlgTreaties(campaign, pOwn, pOther, pEnvoy ? pEnvoy : pOwn->GetPrimeMinister(true));
        // Nothing to propose: no dialog at all.
        if (pDialog->m_bCloseRequested)
        {
            // Whether there is anything to propose is known only once the dialog is built. The
            // caller gets null and could not free it, so it is deleted here.
            delete pDialog;
            return nullptr;
        }
        return pDialog;
    }
    case WRLD_DIALOG_SUCCESSOR:
    {
        CPersonList candidates;
        // Ids that no longer lead to a person are skipped; if none is left, no dialog opens.
        for (int32_t nID : request.candidateIDs)
            if (CPerson* pPerson = campaign.FindPerson(nID))
                candidates.Add(pPerson);
        return candidates.GetCount() > 0 ? new CDDDlgSuccessorSel(candidates, campaign) : nullptr;
    }
    case WRLD_DIALOG_CAPTURED_PERSONNEL:
    {
        if (!campaign.FindCastle(request.nCastleID))
            return nullptr;
        CIntList options;
        // The options keep the order of the keys. Without a text manager each entry is -1, so the
        // list still has three entries.
        for (const char* pOption :
             {"WRLD_CAPTURED_CITY_PERSONNEL_OPTION_KILL", "WRLD_CAPTURED_CITY_PERSONNEL_OPTION_KEEP_GOV",
              "WRLD_CAPTURED_CITY_PERSONNEL_OPTION_DO_NOTHING"})
            options.Add(g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(GAME_MakeTextKey(pOption, false)) : -1);
        return new CDlgCapturedCityPersonnelQuestion(request.nCastleID, campaign.FindPerson(request.nPersonID),
                                                     &options);
    }
    case WRLD_DIALOG_TREATY_OFFER:
        return CDlgTreatyOffer::Build(request.offer, campaign);
    case WRLD_DIALOG_CIVIL_REWARD:
    {
        // Governors and office holders share one list; a nation with neither gets no dialog.
        CPersonList persons;
        pOwn->CollectGovernors(persons);
        pOwn->CollectOfficeHolders(true, persons);
        return persons.GetCount() > 0 ? new CDDDlgPopularityReward(*pOwn, request.nRewards, persons) : nullptr;
    }
    }
    return nullptr;
}

// Constructing this static object registers the builder, so no explicit call is needed here.
const SCampaignDialogRegistration s_campaignDialogRegistration(BuildWrldCampaignDialog);
} // namespace
