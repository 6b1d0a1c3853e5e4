// The person rules applied over a list: strength totals, the satisfaction passes, wounds and
// followers, and the choice of a commander for a unit type.
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonList.h"

#include <algorithm>
#include <vector>

namespace
{
// Both CountAbleToLead and PickCommanderForUnitType pass this share to CanLeadUnitType, so a
// change moves the count and the choice together.
constexpr double LEAD_SHARE = 0.7;
} // namespace

// Each living person counts with the unit type he has now. The sum goes back to a whole number
// after every addition, so fractions never build up: two strengths of 10.6 give 10 and then 20,
// not 21.
int32_t CPersonList::GetTotalStrength() const
{
    int32_t nTotal = 0;
    for (const CPerson* pPerson : m_entries)
        if (pPerson && pPerson->m_bAlive)
            nTotal = static_cast<int32_t>(nTotal + pPerson->GetUnitTypeStrength(pPerson->m_nUnitType, -1));
    return nTotal;
}

// Adds each person's strength in all five unit types, whatever type he has now, and does not test
// m_bAlive as GetTotalStrength does. Each strength is cut to a whole number before it is added, so
// five strengths of 2.9 make 10.
int32_t CPersonList::GetMilitaryPower() const
{
    int32_t nTotal = 0;
    for (const CPerson* pPerson : m_entries)
        for (int32_t nType : {1, 0, 2, 4, 3})
            if (pPerson)
                nTotal += static_cast<int32_t>(pPerson->GetUnitTypeStrength(nType, -1));
    return nTotal;
}

// The general's rank and being alive are asked for in either mode; bPresentOnly adds the
// IsActiveAdult test on top.
int32_t CPersonList::GetTotalTroopsOfType(int32_t nUnitType, bool bPresentOnly) const
{
    int32_t nTotal = 0;
    for (const CPerson* pPerson : m_entries)
        if (pPerson && pPerson->m_bAlive && (!bPresentOnly || pPerson->IsActiveAdult()) && pPerson->HasGeneralRank())
            nTotal += pPerson->GetUnitTroopCount(nUnitType);
    return nTotal;
}

int32_t CPersonList::CountAbleToLead(int32_t nUnitType, bool bFlag) const
{
    int32_t nCount = 0;
    // The flag is the minimum troops the lead test asks: one troop when set.
    for (const CPerson* pPerson : m_entries)
        if (pPerson && pPerson->m_bAlive && pPerson->CanLeadUnitType(nUnitType, LEAD_SHARE, bFlag ? 1 : 0))
            ++nCount;
    return nCount;
}

void CPersonList::AdjustSatisfactionAll(int32_t nAmount, int32_t nCause) const
{
    if (nAmount == 0)
        return;
    for (CPerson* pPerson : m_entries)
        if (pPerson)
            pPerson->AdjustSatisfaction(nAmount, nCause);
}

// The comparison is strict: with a threshold of 50 a popularity of 49 is adjusted and one of 50 is
// left alone.
void CPersonList::AdjustSatisfactionBelowPopularity(int32_t nAmount, int32_t nThreshold, int32_t nCause) const
{
    if (nAmount == 0)
        return;
    for (CPerson* pPerson : m_entries)
        if (pPerson && pPerson->m_nPopularity < nThreshold)
            pPerson->AdjustSatisfaction(nAmount, nCause);
}

void CPersonList::ChooseBestUnitTypeAll() const
{
    for (CPerson* pPerson : m_entries)
        if (pPerson)
            pPerson->ChooseBestUnitType();
}

bool CPersonList::ApplyDamageToAll(double dFraction, int32_t nMode) const
{
    // A death deletes the person and may delete his consort too: the pass keeps ids and finds each
    // person of a campaign that keeps a person list again before wounding him.
    struct SEntry
    {
        CPerson* pPerson;
        CPersonCampaign* pCampaign;
        int32_t nID;
    };
    std::vector<SEntry> entries;
    // Id and campaign are copied for everybody before the first wound, because neither m_entries
    // nor the person himself may be read once a death has deleted somebody.
    for (CPerson* pPerson : m_entries)
        if (pPerson)
            entries.push_back({pPerson, pPerson->m_pCampaign, pPerson->m_nID});
    bool bAny = false;
    for (const SEntry& entry : entries)
    {
        const bool bListed = entry.pCampaign && entry.pCampaign->GetPersons();
        // A person deleted earlier in the pass is no longer found by his id and is skipped.
        // Without a person list there is nothing to look in, so the stored pointer is used as it
        // is.
        CPerson* pPerson = bListed ? entry.pCampaign->FindPerson(entry.nID) : entry.pPerson;
        if (pPerson && pPerson->TakeDamage(dFraction, nMode != 0))
            bAny = true;
    }
    return bAny;
}

// Without a leader the first entry takes the role, and the result tells the caller who it was. It
// is null when the list is empty or its first entry is null. A leader given by the caller need not
// be in the list.
CPerson* CPersonList::MakeFollowersOf(CPerson* pLeader) const
{
    if (!pLeader)
        pLeader = m_entries.empty() ? nullptr : m_entries.front();
    if (!pLeader)
        return nullptr;
    for (CPerson* pPerson : m_entries)
        if (pPerson && pPerson != pLeader)
            pLeader->MakeFollower(pPerson);
    return pLeader;
}

// Adds to what pOut already holds, so pOut should be empty or already ordered strongest first for
// this unit type. It must be another list than this one, since an insertion would invalidate the
// running loop.
void CPersonList::CollectOfUnitTypeByStrength(CPersonList* pOut, int32_t nUnitType) const
{
    if (!pOut)
        return;
    for (CPerson* pPerson : m_entries)
        if (pPerson && pPerson->m_nUnitType == nUnitType)
            pOut->InsertByUnitTypeStrength(pPerson, nUnitType);
}

CPerson* CPersonList::PickCommanderForUnitType(int32_t nUnitType, int32_t nMinTroops, bool bPreferSameType) const
{
    std::vector<CPerson*> persons;
    for (CPerson* pPerson : m_entries)
        if (pPerson)
            persons.push_back(pPerson);
    if (persons.empty())
        return nullptr;
    auto canLead = [&](const CPerson* p) { return p->CanLeadUnitType(nUnitType, LEAD_SHARE, true); };
    // The candidate is the first person able to lead the type, or the last person of the list if
    // nobody is, so that there is always somebody to start from.
    auto itCandidate = std::find_if(persons.begin(), persons.end(), canLead);
    if (itCandidate == persons.end())
        itCandidate = persons.end() - 1;
    if (bPreferSameType)
    {
        CPersonList ranked;
        // Only persons after the candidate are ranked, by combat skill without items. If the
        // candidate is the last one, the ranking stays empty and the choice falls through to the
        // strength comparison below.
        for (auto it = itCandidate + 1; it != persons.end(); ++it)
            if ((*it)->m_nUnitType == nUnitType && (*it)->GetUnitTroopCount(nUnitType) >= nMinTroops)
                ranked.InsertByCombatSkillDesc(*it, false);
        if (ranked.GetCount() > 0)
            return ranked.GetAt(1);
    }
    CPerson* pChoice = *itCandidate;
    // The strongest person able to lead wins, and on equal strength the later one, because of the
    // >=. If nobody can lead, the loop changes nothing and the last person stays the choice,
    // subject to the troop minimum.
    for (CPerson* pPerson : persons)
        if (canLead(pPerson) &&
            pPerson->GetUnitTypeStrength(nUnitType, 1) >= pChoice->GetUnitTypeStrength(nUnitType, 1))
            pChoice = pPerson;
    if (pChoice->GetUnitTroopCount(nUnitType) < nMinTroops)
        return nullptr;
    // The mark is set only here, after the troop minimum is met; a return of null leaves every
    // person unmarked.
    pChoice->m_bAssigned = true;
    return pChoice;
}
