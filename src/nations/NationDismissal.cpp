// A person dismissed from the nation's service on its ruler's order, with the unrest it brings to
// the nation's castles and to the children of a dismissed consort.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"

#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "persons/PersonList.h"

#include <cmath>

namespace
{
// The loyalty limit of a person weighing a rebellion against his dismissal.
constexpr int32_t DISMISSAL_LOYALTY_LIMIT = 100;
// What the children of a dismissed consort lose, and the causes it is recorded under.
constexpr int32_t CHILDREN_SATISFACTION_LOSS = -85;
constexpr int32_t CAUSE_FATHER_DISMISSED = 0x4000;
constexpr int32_t CAUSE_MOTHER_DISMISSED = 0x8000;
} // namespace

int32_t CNation::DismissPerson(CPerson* pPerson, const CPerson* pDismisser)
{
    if (!pPerson || !pPerson->CanBeDismissed())
        return -1;
    // The more popular the dismissed, the more the nation's persons resent it.
    const int32_t nAmount = 5 * static_cast<int32_t>(std::lround(-10.0 * pPerson->GetPopularity() / 5000.0));
    CPersonList persons;
    CollectCastlePersons(persons, SNationPersonFilter());
    for (CPerson* pSubject : persons)
        pSubject->AdjustSatisfaction(nAmount, SATISFACTION_CAUSE_NATION);
    const CPerson* pRuler = GetRuler(false);
    if (pRuler && pRuler->m_nSpouseID == pPerson->GetID())
        for (CPerson* pChild : persons)
            if (pChild->IsChildOf(pPerson->GetID()))
                pChild->AdjustSatisfaction(CHILDREN_SATISFACTION_LOSS,
                                           pPerson->m_bMale ? CAUSE_FATHER_DISMISSED : CAUSE_MOTHER_DISMISSED);
    if (!pPerson->IsVisitor() && pPerson->m_dwJob != PERSON_JOB_NINJA &&
        pPerson->DecideToRebel(nullptr, DISMISSAL_LOYALTY_LIMIT, false, false))
        return 1;
    pPerson->RemoveFromPosts(true);
    if (pPerson->m_dwCategory == 0)
    {
        pPerson->Kill(KILL_CAUSE_NONE, -1, true);
        return 0;
    }
    pPerson->m_dwJob = PERSON_JOB_VISITOR;
    pPerson->MarkChanged();
    if (pDismisser)
        pPerson->GetMemory().AddEnemy(pDismisser->GetID());
    // The nation dismissing him is the nation of his castle.
    if (!pPerson->GetMemory().m_lstFormerNationIDs.Contains(m_nID))
        pPerson->AddFormerNation(m_nID);
    return 0;
}
