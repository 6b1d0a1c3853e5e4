// The palace's appointments to the ministries, and the execution of a person, with the unrest each
// brings to the nation's castles.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"

#include "persons/HistoryRecord.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "persons/PersonList.h"

#include <cmath>

namespace
{
// Results of the Appoint methods, next to a plain 0 for a missing person. ExecutePerson returns
// numbers on a scale of its own, so the two must not be compared.
constexpr int32_t APPOINTED = 1;
constexpr int32_t MINISTER2_REBELLED = 64;
constexpr int32_t MINISTER_REBELLED = 8;
constexpr int32_t PRIME_MINISTER_REFUSED = 4;
// The loyalty limit of a person weighing a rebellion against an appointment or an execution.
constexpr int32_t LOYALTY_LIMIT = 100;
// The reign statistic of the persons put to death.
constexpr int32_t REIGN_EXECUTIONS = 0;
} // namespace

void CNation::LowerHappiness(int32_t nAmount)
{
    if (m_pCampaignData)
        m_pCampaignData->LowerHappiness(m_nID, nAmount);
}

// Shared by the three Replace methods, which record the office holder afterwards. The new job is
// written last, once the person is out of the old posts.
void CNation::BringToOffice(CPerson& person, int32_t dwPreviousJob, int32_t dwNewJob)
{
    if (person.m_nBaseCityID != m_nCapitalID && m_pCampaignData)
    {
        m_pCampaignData->TransferPerson(person, m_nCapitalID);
        // The transfer comes first and the previous job is put back after it, so RemoveFromPosts
        // runs with that job in place, whatever the transfer left there. A person already based in
        // the capital skips this and keeps the current job until then.
        person.m_dwJob = dwPreviousJob;
        person.MarkChanged();
    }
    person.RemoveFromPosts(true);
    person.m_dwJob = dwNewJob;
    person.MarkChanged();
}

int32_t CNation::AppointMinister2(CPerson* pPerson, int32_t dwPreviousJob)
{
    if (!pPerson)
        return 0;
    if (pPerson->DecideToRebelOverJobChange(PERSON_JOB_MINISTER_OF_OFFICE2, dwPreviousJob, m_nCapitalID, false,
                                            LOYALTY_LIMIT))
    {
        // A rebellion costs as much happiness as a successful appointment here, and returns before
        // the office changes hands.
        LowerHappiness(5);
        return MINISTER2_REBELLED;
    }
    ReplaceMinister2(pPerson, dwPreviousJob);
    LowerHappiness(5);
    return APPOINTED;
}

int32_t CNation::AppointPrimeMinister(CPerson* pPerson, int32_t dwPreviousJob, int32_t, int32_t)
{
    if (!pPerson)
        return 0;
    // The highest office after the ruler's: a refusal shakes the nation more than a minister's.
    if (pPerson->DecideToRebelOverJobChange(PERSON_JOB_PRIME_MINISTER, dwPreviousJob, m_nCapitalID, false,
                                            LOYALTY_LIMIT))
    {
        LowerHappiness(15);
        return PRIME_MINISTER_REFUSED;
    }
    ReplacePrimeMinister(pPerson, dwPreviousJob);
    LowerHappiness(5);
    return APPOINTED;
}

int32_t CNation::AppointMinister(CPerson* pPerson, int32_t dwPreviousJob, int32_t dwNewJob, int32_t, int32_t)
{
    if (!pPerson)
    {
        // Unlike the other two appointments, a null person counts as done: it costs the usual 3
        // and returns APPOINTED, but no office is set here.
        LowerHappiness(3);
        return APPOINTED;
    }
    if (pPerson->DecideToRebelOverJobChange(dwNewJob, dwPreviousJob, m_nCapitalID, false, LOYALTY_LIMIT))
    {
        LowerHappiness(10);
        return MINISTER_REBELLED;
    }
    ReplaceMinister(pPerson, dwNewJob, dwPreviousJob);
    LowerHappiness(3);
    return APPOINTED;
}

void CNation::ReplaceMinister(CPerson* pPerson, int32_t dwOfficeJob, int32_t dwPreviousJob)
{
    if (!pPerson)
        return;
    BringToOffice(*pPerson, dwPreviousJob, dwOfficeJob);
    // The first matching bit wins, so one call fills at most one office. A job with none of these
    // bits still moves the person and sets the job.
    if ((dwOfficeJob & PERSON_JOB_MINISTER4) != 0)
        SetMinister4ByID(pPerson->m_nID);
    else if ((dwOfficeJob & PERSON_JOB_MINISTER3) != 0)
        SetMinister3ByID(pPerson->m_nID);
    else if ((dwOfficeJob & PERSON_JOB_MINISTER5) != 0)
        SetMinister5ByID(pPerson->m_nID);
}

void CNation::ReplaceMinister2(CPerson* pPerson, int32_t dwPreviousJob)
{
    if (!pPerson)
        return;
    BringToOffice(*pPerson, dwPreviousJob, PERSON_JOB_MINISTER2);
    SetMinister2ByID(pPerson->m_nID);
}

void CNation::ReplacePrimeMinister(CPerson* pPerson, int32_t dwPreviousJob)
{
    if (!pPerson)
        return;
    BringToOffice(*pPerson, dwPreviousJob, PERSON_JOB_PRIME_MINISTER);
    SetPrimeMinister(pPerson);
}

// Returns -1 with nothing changed if the person is null or cannot be dismissed, 2 if the person
// decides to rebel, 1 for a ninja and 0 for an ordinary execution.
int32_t CNation::ExecutePerson(CPerson* pPerson, int32_t)
{
    if (!pPerson || !pPerson->CanBeDismissed())
        return -1;
    // The more popular the condemned, the more the nation's persons resent it.
    const int32_t nAmount = 5 * static_cast<int32_t>(std::floor(-10.0 * pPerson->GetPopularity() / 5000.0));
    // The amount falls in steps of 5, rounded away from zero: popularity 1200 gives floor(-2.4) =
    // -3, hence -15, while popularity 0 gives 0. It is applied before the rebellion decision, so
    // the resentment stays even when the execution does not happen.
    CPersonList persons;
    CollectCastlePersons(persons, SNationPersonFilter());
    for (CPerson* pSubject : persons)
        pSubject->AdjustSatisfaction(nAmount, SATISFACTION_CAUSE_NATION);
    if (pPerson->DecideToRebel(nullptr, LOYALTY_LIMIT, false, false))
        return 2;
    if (pPerson->m_dwJob == PERSON_JOB_NINJA)
    {
        pPerson->RemoveFromPosts(true);
        // Only a ninja of category 0 dies; another one loses the post and lives on as a visitor.
        // Neither is counted in the reign's executions.
        if (pPerson->m_dwCategory == 0)
            pPerson->Kill(KILL_CAUSE_NONE, -1, true);
        else
        {
            pPerson->m_dwJob = PERSON_JOB_VISITOR;
            pPerson->MarkChanged();
        }
        return 1;
    }
    // The ruler is fetched before the kill, so the execution is counted for whoever ruled when it
    // was ordered. Without a ruler or a reign record for this nation the count is skipped, and the
    // result is still 0.
    CPerson* pRuler = GetRuler(false);
    pPerson->Kill(KILL_CAUSE_FORMER_RULER, -1, true);
    if (CHistoryRecord* pReign = pRuler ? pRuler->m_lstHistoryRefs.FindLatestForNation(m_nID) : nullptr)
        ++pReign->m_anReign[REIGN_EXECUTIONS];
    return 0;
}
