// Who leads and who serves in a castle's new world army: its commander from the ruler, the nation's
// offices or the governor, and its generals by leadership, with the best kept back at home.
#include "castles/Castle.h"

#include "castles/CastleCampaign.h"
#include "castles/CastleFlagBits.h"
#include "castles/CastleList.h"
#include "castles/CastlePersonLists.h"

#include "persons/Person.h"

namespace
{
constexpr int32_t OFFICE_MILITARY = 4;
constexpr int32_t OFFICE_COUNT = 5;

// Either skill is enough, and the limit is strict: 81 counts, 80 does not.
bool IsBest(const CPerson& person)
{
    return person.GetLeadership(true) > 80 || person.GetIntelligence(true) > 80;
}

// Everyone who passes IsBest passes this too, so callers test IsBest first.
bool IsGood(const CPerson& person)
{
    return person.GetLeadership(true) > 60 || person.GetIntelligence(true) > 60;
}

// How many of the best and of the good generals stay at home.
struct SKeptBack
{
    int32_t nBest = 0;
    int32_t nGood = 0;
    bool Any() const { return nBest > 0 || nGood > 0; }
    // Whether the person stays; a kept one counts off his quota.
    bool Keeps(const CPerson& person)
    {
        if (IsBest(person) && nBest > 0)
            return --nBest, true;
        // One of the best whose own quota is used up falls through to here and takes a place from
        // the good ones' quota.
        if (IsGood(person) && nGood > 0)
            return --nGood, true;
        return false;
    }
};
} // namespace

// For a single leader a strict choice is tried first; if it finds nobody, or more are wanted, a
// wider pool with a lower limit follows. A governor with leadership 70 fails the first limit of 75
// but passes the second of 60.
void CCastle::SelectArmyLeader(CPersonList* pOut, int32_t nCount, bool bUseNationOffices, bool bAnyAbility) const
{
    if (!pOut || !m_pCampaignData)
        return;
    const int32_t nNationID = GetNationID();
    CPerson* pRuler = m_pCampaignData->GetNationRuler(nNationID, false);
    const bool bOffices = bUseNationOffices && IsCapital();
    // Tests for null as well, so the lookups below may come back empty. Officers already serving
    // in a world army are not free.
    const auto bFree = [&](const CPerson* p) { return p && !m_pCampaignData->IsWorldArmyOfficer(p->GetID()); };
    if (nCount == 1)
    {
        CPerson* pTaken = nullptr;
        if (bOffices)
        {
            CPerson* pMilitary = m_pCampaignData->GetNationOfficeHolder(nNationID, OFFICE_MILITARY);
            const CCastleList* pCastles = m_pCampaignData->GetNationCastles(nNationID);
            // The office holder and the ruler are barred here only if they command a world army;
            // bFree, used further down, also bars those who merely serve in one.
            if (pMilitary && pMilitary->GetLeadership(true) > 75 &&
                !m_pCampaignData->IsWorldArmyCommander(pMilitary->GetID()))
                pTaken = pMilitary;
            else if (pRuler && pRuler->GetLeadership(true) > 80 && pCastles && pCastles->GetCount() < 25 &&
                     !m_pCampaignData->IsWorldArmyCommander(pRuler->GetID()))
                pTaken = pRuler;
        }
        if (!pTaken)
        {
            // In the capital the ruler stands where the governor stands in other castles.
            CPerson* pCandidate = IsCapital() ? pRuler : m_pGovernor;
            if (bFree(pCandidate) && (bAnyAbility || pCandidate->GetLeadership(true) > 75) &&
                pCandidate->IsActiveAdult())
                pTaken = pCandidate;
        }
        if (pTaken)
        {
            pOut->Add(pTaken);
            return;
        }
    }
    CPersonList candidates;
    if (bOffices)
    {
        candidates.Add(pRuler);
        for (int32_t nOffice = 1; nOffice <= OFFICE_COUNT; ++nOffice)
            candidates.Add(m_pCampaignData->GetNationOfficeHolder(nNationID, nOffice));
    }
    // One person may enter the pool twice, as an office holder and as governor, and entries may be
    // null; the loop below filters out both.
    candidates.Add(m_pGovernor);
    for (CPerson* pPerson : candidates)
        if (bFree(pPerson) && (bAnyAbility || pPerson->GetLeadership(true) >= 60) && pPerson->IsActiveAdult() &&
            !CASTLE_ListHolds(*pOut, pPerson))
            pOut->Add(pPerson);
    // People who were in pOut on entry count towards nCount too.
    while (pOut->GetCount() > nCount && pOut->GetCount() > 0)
        pOut->Remove(pOut->GetAt(1), false);
}

void CCastle::SelectGeneralsForArmy(CPersonList* pOut, bool bActiveOnly, int32_t nMaxCount, bool bKeepBest,
                                    bool bSkipWeakWomen, int32_t dwExcludedJobs, const CIntList* pRequiredIDs)
{
    if (!pOut)
        return;
    // Works on a copy, so taking out the required people leaves the castle's own list as it is.
    CPersonList sorted(m_GeneralList);
    CPersonList order;
    for (int32_t i = 1; pRequiredIDs && i <= pRequiredIDs->GetCount(); ++i)
    {
        int32_t nID = -1;
        pRequiredIDs->GetAt(i, nID);
        if (CPerson* pRequired = sorted.FindByID(nID))
        {
            sorted.Remove(pRequired, false);
            order.Add(pRequired);
        }
    }
    // Required people have left the list by now: they keep their given order ahead of the sorted
    // rest and do not count towards the quotas.
    sorted.SortByLeadershipDesc(true);
    int32_t nBest = 0;
    int32_t nGood = 0;
    for (const CPerson* pPerson : sorted)
    {
        if (IsBest(*pPerson))
            ++nBest;
        else if (IsGood(*pPerson))
            ++nGood;
    }
    const bool bDefensive = (m_dwFlags & FLAG_DEFENSIVE) != 0;
    // Fractions are cut off: of 5 best generals 0.7 * 5 = 3.5 keeps 3 at home, or 1 with the
    // defensive flag (1.5).
    SKeptBack kept{static_cast<int32_t>((bDefensive ? 0.3 : 0.7) * nBest),
                   static_cast<int32_t>((bDefensive ? 0.4 : 0.6) * nGood)};
    for (CPerson* pPerson : sorted)
        order.Add(pPerson);
    // Nobody is kept back until someone with leadership of at least 80 has been chosen, so the
    // army gets a strong general first. If nobody reaches 80, the quotas go unused.
    bool bKeeping = false;
    for (CPerson* pPerson : order)
    {
        if (!pPerson || (bSkipWeakWomen && !pPerson->m_bMale && pPerson->m_nCombatSkill < 40) ||
            (pPerson->GetJob() & dwExcludedJobs) != 0 || (bActiveOnly && !pPerson->IsActiveAdult()))
            continue;
        if (bKeepBest && bKeeping && kept.Any() && kept.Keeps(*pPerson))
            continue;
        // A maximum of -1 means no limit; otherwise people already in pOut use up places.
        if (CASTLE_ListHolds(*pOut, pPerson) || (nMaxCount != -1 && pOut->GetCount() >= nMaxCount))
            continue;
        pOut->Add(pPerson);
        bKeeping |= pPerson->GetLeadership(true) >= 80;
    }
    // Too few at home: new titled generals make up the number.
    while (nMaxCount != -1 && pOut->GetCount() < nMaxCount)
    {
        // If creation fails the list stays short, so callers cannot count on getting nMaxCount
        // people.
        CPerson* pNew = CreatePerson(-1, PERSON_JOB_GENERAL, 0.0);
        if (!pNew)
            break;
        pOut->Add(pNew);
    }
}
