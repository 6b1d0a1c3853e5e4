// What becomes of a castle's persons when it changes hands: all put to death, the officials put to
// death and the others upset, the officials demoted to generals, or all of them dismissed. Killing a person deletes
// him, so each walk holds ids and finds each person again before it acts.
#include "castles/Castle.h"

#include "castles/CastleCampaign.h"

#include "persons/Person.h"
#include "persons/PersonCauses.h"

#include <vector>

namespace
{
std::vector<int32_t> PersonIDs(const CPersonList& list)
{
    std::vector<int32_t> ids;
    for (const CPerson* pPerson : list)
        if (pPerson)
            ids.push_back(pPerson->GetID());
    return ids;
}

// The person leaves the castle's list before he dies, so that no walk meets him once he is deleted.
void KillCaptive(CPersonList& persons, CPerson& person, bool bNotify)
{
    persons.Remove(&person, false);
    person.Kill(KILL_CAUSE_CAPTIVE, -1, bNotify);
}

bool IsOfficial(const CPerson& person)
{
    return (person.GetJob() & PERSON_JOB_MASK_OFFICIALS_AND_RULER) != 0;
}
} // namespace

void CCastle::KillAllPersons(bool bNotify)
{
    for (int32_t nID : PersonIDs(m_PersonList))
        if (CPerson* pPerson = m_PersonList.FindByID(nID))
            KillCaptive(m_PersonList, *pPerson, bNotify);
}

void CCastle::PurgeOfficials(bool bNotify)
{
    for (int32_t nID : PersonIDs(m_PersonList))
    {
        CPerson* pPerson = m_PersonList.FindByID(nID);
        if (!pPerson)
            continue;
        if (IsOfficial(*pPerson))
            KillCaptive(m_PersonList, *pPerson, bNotify);
        else
            pPerson->AdjustSatisfaction(-25, SATISFACTION_CAUSE_EVENT);
    }
}

void CCastle::DemoteOfficials()
{
    for (int32_t nID : PersonIDs(m_PersonList))
    {
        CPerson* pPerson = m_PersonList.FindByID(nID);
        if (!pPerson || !IsOfficial(*pPerson))
            continue;
        pPerson->RemoveFromPosts(true);
        pPerson->m_dwJob = PERSON_JOB_GENERAL;
        pPerson->MarkChanged();
    }
}

void CCastle::DismissOfficials()
{
    for (int32_t nID : PersonIDs(m_PersonList))
    {
        CPerson* pPerson = m_PersonList.FindByID(nID);
        if (!pPerson)
            continue;
        if (pPerson->IsRuler())
            ReplaceGovernor(pPerson, PERSON_JOB_RULER, PERSON_JOB_GENERAL, this);
        // The change of governor may have sent persons away: each is looked up again.
        pPerson = m_PersonList.FindByID(nID);
        if (pPerson)
            pPerson->AdjustSatisfaction(IsOfficial(*pPerson) ? -10 : -5, SATISFACTION_CAUSE_EVENT);
    }
}
