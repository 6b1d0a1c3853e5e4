// The ruling family and its marriages: who belongs to the family, how many of them are married
// into another nation, and which pair two nations' families could offer each other.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"

#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "persons/PersonList.h"

#include "foundation/RandStream.h"

// Gathers the ruler's living close relatives from the campaign's persons and answers marriage
// questions from that family. CollectRulerFamily filters by its switches, and the tie count, the
// candidate search and the family tie test call it with different settings. A proposal runs from
// AI_ProposeMarriage through ArrangeMarriagePair, which asks FindMarriageCandidate of both nations
// in turn. Without a ruler, campaign data or a capital the family stays empty, so there are no
// ties and no candidates.
void CNation::CollectRulerFamily(bool bIncludeRuler, int32_t /*nUnused*/, CPersonList& out, bool bOtherNations,
                                 bool bChildren, bool bSpouse) const
{
    // The family is counted only for a nation that still holds its capital.
    if (!m_pRuler || !m_pCampaignData || !HasCapital())
        return;
    if (bIncludeRuler)
        out.Add(m_pRuler);
    const CPersonList* pPersons = m_pCampaignData->GetPersons();
    if (!pPersons)
        return;
    const int32_t nYear = m_pCampaignData->GetCurrentDate().GetYear();
    for (CPerson* pPerson : *pPersons)
    {
        if (!pPerson || pPerson == m_pRuler || !pPerson->m_bAlive || !pPerson->IsCloseRelativeOf(*m_pRuler))
            continue;
        // Each switch that is off removes a group: persons of other nations, children, or the
        // ruler's spouse. A relative who is himself a ruler is left out whatever the switches say.
        if ((!bOtherNations && pPerson->m_nNationID != m_nID) || (!bChildren && pPerson->IsChild(true)) ||
            pPerson->IsRuler() || (!bSpouse && pPerson->m_nID == m_pRuler->m_nSpouseID))
            continue;
        out.InsertByAgeDesc(pPerson, nYear);
    }
}

int32_t CNation::CountMarriageTiesWith(const CNation* pOther) const
{
    if (!pOther || !m_pCampaignData)
        return 0;
    CPersonList family;
    // Relatives living in other nations are included, since marriage may have taken them there.
    // The ruler's spouse is left out, so that marriage is looked at from the ruler's side only.
    CollectRulerFamily(true, 0, family, true, false, false);
    int32_t nTies = 0;
    for (const CPerson* pPerson : family)
    {
        const CPerson* pSpouse =
            pPerson->m_nSpouseID != -1 ? m_pCampaignData->FindPerson(pPerson->m_nSpouseID) : nullptr;
        nTies += pSpouse && pSpouse->GetFirstNationID() == pOther->m_nID ? 1 : 0;
    }
    return nTies;
}

// With bMaleOnly false either sex will do; it does not ask for women. pPartner is null while the
// first half of a pair is sought.
CPerson* CNation::FindMarriageCandidate(bool bMaleOnly, const CPerson* pPartner) const
{
    CPersonList family;
    CollectRulerFamily(true, 0, family, false, false, true);
    CPersonList candidates;
    for (CPerson* pPerson : family)
        if ((!bMaleOnly || pPerson->m_bMale) && (pPerson->CheckMarriage(pPartner) & MARRIAGE_ALLOWED))
            candidates.Add(pPerson);
    if (candidates.GetCount() == 0)
        return nullptr;
    // The family gives away its least charming member first.
    candidates.SortByCharismaAsc();
    return candidates.GetAt(1);
}

void CNation::ArrangeMarriagePair(const CNation* pOther, CPersonList& out) const
{
    if (!pOther)
        return;
    const bool bMale = MATH_RandomInRange(1, 2, 0, __FILE__, __LINE__) == 1;
    CPerson* pOwn = FindMarriageCandidate(bMale, nullptr);
    // After a draw of 1 finds no man, this second search admits women too.
    if (!pOwn)
        pOwn = FindMarriageCandidate(!bMale, nullptr);
    if (!pOwn)
        return;
    out.Add(pOwn);
    // The own person is already in the output, so it holds one entry when the other family has no
    // match.
    if (CPerson* pTheirs = pOther->FindMarriageCandidate(false, pOwn))
        out.Add(pTheirs);
}

void CNation::AI_ProposeMarriage(const CNation* pOther, CPersonList& out) const
{
    CPersonList pair;
    ArrangeMarriagePair(pOther, pair);
    // A member without a partner is no proposal.
    if (pair.GetCount() == 2)
        out.Append(&pair);
}

CNation::ERulerFamilyTie CNation::GetRulerFamilyTie(const CPerson& person, const CNation* pNation)
{
    // Tested before pNation, so a ruler of any nation gets this answer, even with a null pNation.
    if (person.GetJob() == PERSON_JOB_RULER)
        return FAMILY_TIE_RULER;
    if (!pNation)
        return FAMILY_TIE_NONE;
    CPersonList family;
    // All switches are on, so that the spouse, children and relatives abroad can be recognised.
    pNation->CollectRulerFamily(false, 0, family, true, true, true);
    const bool bMember = family.FindByID(person.GetID()) != nullptr;
    family.Clear(false);
    if (!bMember)
        return FAMILY_TIE_NONE;
    const CPerson* pRuler = pNation->GetRulerNoCheck();
    if (pRuler && pRuler->m_nSpouseID == person.GetID())
        return FAMILY_TIE_SPOUSE;
    if (pRuler && person.IsChildOf(pRuler->GetID()))
        return FAMILY_TIE_CHILD;
    return FAMILY_TIE_OTHER;
}
