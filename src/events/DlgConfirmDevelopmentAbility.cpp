/*
 * Extends the tactic question with two rows, the cost of developing and the gold at hand, and
 * replaces what a yes does. The base constructor lays out castle, portrait and words from the tags
 * and background given here; the rows are added after it. The cost shown is kept in the dialog and
 * is the one passed to the campaign in ApplyAnswer.
 */
#include "events/DlgConfirmDevelopmentAbility.h"

#include "campaign/CampaignData.h"
#include "events/EventDialogParts.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"

#include <string>

namespace
{
const CPoint2i DEVELOPMENT_COST_LABEL_AT(50, 90);
const CPoint2i DEVELOPMENT_COST_AT(209, 90);
const CPoint2i DEVELOPMENT_GOLD_LABEL_AT(50, 110);
const CPoint2i DEVELOPMENT_GOLD_AT(209, 110);

std::u16string DevelopmentNumber(int32_t nValue)
{
    // The digits and a minus sign are plain ASCII, so widening char by char gives valid UTF-16:
    // 1500 becomes u"1500".
    const std::string text = std::to_string(nValue);
    return std::u16string(text.begin(), text.end());
}
} // namespace

CDlgConfirmDevelopmentAbility::CDlgConfirmDevelopmentAbility(CCastle* pCastle, CPerson* pPerson, int32_t nCost,
                                                             int32_t nGold)
    : CDlgConfirmTacticAbility(pCastle, pPerson,
                               GAME_GetEditionPath("images\\wrld\\wrld_dlg_bkgnd_treatyOfferWithoutBubble.bmp"),
                               "LOCALTEXT_JUSK_DLGCONFIRMDEVABILITY_TARGET_CASTLE", GetWordsTag(pPerson), DIALOG_TYPE),
      m_nCost(nCost), m_nGold(nGold)
{
    EVT_AddText(*this, TEXT_COST_LABEL, "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_RAISE_COST_LABEL",
                DEVELOPMENT_COST_LABEL_AT);
    EVT_AddPlainText(*this, TEXT_COST, DevelopmentNumber(nCost), DEVELOPMENT_COST_AT, EVENT_VALUE_FONT);
    EVT_AddText(*this, TEXT_GOLD_LABEL,
                EVT_IsFlagEdition() ? "LOCALTEXT_STD_WRLD_VISITORDLG_BASICQUESTION_NINJA_PLAYERS_GOLD"
                                    : "LOCALTEXT_JUSK_VISITORDLG_BASICQUESTION_NINJA_PLAYERS_GOLD",
                DEVELOPMENT_GOLD_LABEL_AT);
    EVT_AddPlainText(*this, TEXT_GOLD, DevelopmentNumber(nGold), DEVELOPMENT_GOLD_AT, EVENT_VALUE_FONT);
}

// Static because the constructor calls it for a base argument, before the object's own members
// exist. A null person gets the non-ruler words.
const char* CDlgConfirmDevelopmentAbility::GetWordsTag(const CPerson* pPerson)
{
    return pPerson && pPerson->GetJob() == PERSON_JOB_RULER ? "LOCALTEXT_JUSK_WRLD_SPEC_ABILITY_DEVELOPMENT_RULER"
                                                            : "LOCALTEXT_JUSK_WRLD_SPEC_ABILITY_DEVELOPMENT_NON_RULER";
}

void CDlgConfirmDevelopmentAbility::ApplyAnswer(CCampaignData& campaign) const
{
    // Refused, the governor waits for his next chance; accepted, the capital pays and he builds.
    CPerson* pPerson = m_bYes ? campaign.FindPerson(m_nPersonID) : nullptr;
    // Null covers both a refusal and a person who can no longer be found by his ID; in either case
    // nothing is paid.
    if (pPerson)
        campaign.UseDevelopmentAbility(*pPerson, m_nCost);
}
