// The persons staying at a castle as its rules see them: the best leader among them, its generals,
// and lists of them by kind.
#include "castles/Castle.h"

#include "castles/CastleCampaign.h"

#include "persons/Person.h"

namespace
{
// A person who can lead the castle: at home, alive, adult and no agent.
bool CanLead(const CPerson* pPerson)
{
    return pPerson && pPerson->IsActiveAdult() && (pPerson->GetJob() & PERSON_JOB_NINJA) == 0;
}

// Whether p takes the lead from the candidate b.
bool Outranks(const CPerson& p, const CPerson& b, const CPerson* pRuler)
{
    // Rank decides first. A lead of more than 10 wins outright and a lower rank loses outright.
    // With ranks of 45 against 30 p wins here, while 38 against 30 leaves the matter to the tests
    // below.
    const int32_t nRankP = p.GetJobRank();
    const int32_t nRankB = b.GetJobRank();
    if (nRankP > nRankB + 10)
        return true;
    if (nRankP < nRankB)
        return false;
    const int32_t nPopularityP = p.GetPopularity();
    const int32_t nPopularityB = b.GetPopularity();
    // Popularity counts only above 200 and with a lead of more than 15 percent: 240 beats 200,
    // whose bar is 230, but 225 does not.
    if (nPopularityP > 200 && nPopularityP > 1.15 * nPopularityB)
        return nPopularityP > nPopularityB;
    // Under a ruler of high honour, a candidate of high honour takes the lead whatever the honour
    // of the one he replaces.
    if (pRuler && pRuler->m_nHonour > 90 && p.m_nHonour > 90)
        return true;
    // Either ground is enough: more political skill, or an ambition lower by more than 10. Two
    // persons can each outrank the other this way, so the order in which they are compared
    // matters.
    return p.m_nPoliticalSkill > b.m_nPoliticalSkill || p.m_nAmbition < b.m_nAmbition - 10;
}
} // namespace

// One pass in list order, each candidate challenging the best so far. AddPresentPerson keeps that
// list sorted by id, which makes the outcome repeatable. The result is null when nobody present
// can lead.
CPerson* CCastle::FindBestLeader() const
{
    const CPerson* pRuler = HasCampaignOwner() ? m_pCampaignData->GetNationRuler(m_nOwnerNationID, false) : nullptr;
    CPerson* pBest = nullptr;
    for (CPerson* pPerson : m_PersonList)
    {
        if (!CanLead(pPerson))
            continue;
        if (!pBest || Outranks(*pPerson, *pBest, pRuler))
            pBest = pPerson;
    }
    return pBest;
}

// Looks only in the list of generals. AddPerson leaves officers of world armies out of it, so a
// general serving in the field may not be found.
bool CCastle::HasGeneral(int32_t nPersonID, bool bActiveOnly) const
{
    const CPerson* pGeneral = m_GeneralList.FindByID(nPersonID);
    return pGeneral && (!bActiveOnly || pGeneral->IsActiveAdult());
}

// Like the other collectors below, this adds to the list without emptying it, so a caller can
// gather several kinds into one list.
void CCastle::CollectVisitors(CPersonList& list) const
{
    for (CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->IsVisitor())
            list.Add(pPerson);
}

// One shared bit is enough to match, so a mask may combine several jobs. A mask of 0 finds nobody.
void CCastle::CollectPersonsByJob(CPersonList& list, int32_t nJobMask) const
{
    for (CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->IsAliveAdult() && (pPerson->GetJob() & nJobMask) != 0)
            list.Add(pPerson);
}

// The job must be exactly the agent's, with no other bit set, and at least one of the asked
// abilities must be present.
void CCastle::CollectNinjas(CPersonList& list, int32_t dwAbilityMask) const
{
    for (CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->GetJob() == PERSON_JOB_NINJA && pPerson->IsNinja() &&
            (pPerson->GetAbilityFlags() & dwAbilityMask) != 0)
            list.Add(pPerson);
}

// The reverse of CollectPersonsByJob: a person with any bit of the mask is left out, and a mask of
// 0 lets every job through.
void CCastle::CollectPersonsWithoutJob(CPersonList& list, int32_t nJobMask) const
{
    for (CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->IsPresentAtCastle(m_nCastleID, false) && (pPerson->GetJob() & nJobMask) == 0)
            list.Add(pPerson);
}

void CCastle::CollectPresentPersonsWithoutJob(CPersonList& list, int32_t nJobMask) const
{
    for (CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->IsPresentAtCastle(m_nCastleID, false) && (pPerson->GetJob() & nJobMask) == 0 &&
            pPerson->m_nAwayState == 0)
            list.Add(pPerson);
}

// The loyalty limit is exclusive: with 50, a loyalty of 50 is left out and 51 is kept. The
// ordinary and outstanding switches affect only those who can be reassigned; others pass them
// whatever their stats.
void CCastle::CollectPersons(CPersonList& list, bool bActiveOnly, bool bWithVisitors, int32_t nMinLoyalty,
                             bool bWithOrdinary, bool bAdultOnly, bool bWithOutstanding) const
{
    for (CPerson* pPerson : m_PersonList)
    {
        if (!pPerson || (bActiveOnly && !pPerson->IsActiveAdult()) || pPerson->m_nLoyalty <= nMinLoyalty)
            continue;
        if (!bWithVisitors && (pPerson->IsVisitor() || pPerson->GetJob() == PERSON_JOB_NINJA))
            continue;
        // Of those who could take another post, the outstanding and the ordinary are asked for apart.
        if (pPerson->CanBeReassigned(false) && !(pPerson->HasStatAbove(90) ? bWithOutstanding : bWithOrdinary))
            continue;
        if (bAdultOnly && !pPerson->IsAdult())
            continue;
        list.Add(pPerson);
    }
}

// Can be repeated for the same person, since both lists are checked by id first. Nation and base
// are compared before they are changed, so CreatePerson, which sets the base itself, causes no
// move here.
void CCastle::AddPerson(CPerson* pPerson)
{
    if (!pPerson)
        return;
    const int32_t nID = pPerson->GetID();
    // An officer of a world army is kept out of the castle's generals, because he already serves
    // with his army.
    if (pPerson->GetJob() == PERSON_JOB_GENERAL && !m_GeneralList.FindByID(nID) &&
        !(m_pCampaignData && m_pCampaignData->IsWorldArmyOfficer(nID)))
        m_GeneralList.AddFront(pPerson);
    if (m_pCampaignData)
        m_pCampaignData->AddCampaignPerson(*pPerson);
    AddPresentPerson(pPerson);
    if (pPerson->m_nNationID != GetNationID())
        pPerson->SetNationID(GetNationID());
    if (pPerson->m_nBaseCityID != m_nCastleID)
        pPerson->MoveToCastle(m_nCastleID, false, false, false);
}

void CCastle::AddPresentPerson(CPerson* pPerson)
{
    if (pPerson && !m_PersonList.FindByID(pPerson->GetID()))
        m_PersonList.InsertSortedByID(pPerson);
}

int32_t CCastle::RemovePerson(CPerson* pPerson, bool bDropJob, bool bLeaveArmies)
{
    if (!pPerson)
        return 0;
    // Located here by his castle: a move has already changed his castle id but not yet the castle.
    if (pPerson->GetCastle() == this)
    {
        // The job is read before RemoveFromPosts, which may change it, and is put back when the
        // caller wants it kept. A ruler is then also registered again as his nation's ruler.
        const int32_t dwJob = pPerson->GetJob();
        pPerson->RemoveFromPosts(bLeaveArmies);
        if (!bDropJob)
        {
            pPerson->m_dwJob = dwJob;
            pPerson->MarkChanged();
            if ((dwJob & PERSON_JOB_RULER) != 0 && m_pCampaignData)
                m_pCampaignData->SetNationRuler(pPerson->m_nNationID, pPerson);
        }
    }
    m_PersonList.Remove(pPerson, false);
    return 0;
}

// Gives up only the two posts held at the castle: the person stays in the list of those present.
void CCastle::ReleaseFromPosts(const CPerson& person)
{
    if (m_pGovernor == &person)
        SetGovernor(-1);
    m_GeneralList.Remove(const_cast<CPerson*>(&person), false);
}
