// Persons coming to a castle to serve it.
#include "castles/Castle.h"

#include "persons/Person.h"
#include "persons/PersonCampaign.h"

namespace
{
bool Holds(const CPersonList& list, const CPerson* pPerson)
{
    for (const CPerson* pEntry : list)
        if (pEntry == pPerson)
            return true;
    return false;
}
} // namespace

void CCastle::AssignGeneral(CPerson* pPerson)
{
    if (!pPerson || Holds(m_GeneralList, pPerson))
        return;
    // A person of another castle leaves its lists first: a person is present in one castle only.
    CCastle* pFrom = pPerson->GetCastle();
    if (pFrom && pFrom != this)
    {
        pFrom->m_GeneralList.Remove(pPerson, false);
        pFrom->m_PersonList.Remove(pPerson, false);
        if (pFrom->m_pGovernor == pPerson)
            pFrom->SetGovernor(-1);
    }
    if (m_pGovernor == pPerson)
        SetGovernor(-1);
    pPerson->m_nBaseCityID = m_nCastleID;
    pPerson->SetBaseCity(this);
    pPerson->m_dwJob = PERSON_JOB_GENERAL;
    pPerson->MarkChanged();
    if (!Holds(m_PersonList, pPerson))
        m_PersonList.Add(pPerson);
    m_GeneralList.Add(pPerson);
}
