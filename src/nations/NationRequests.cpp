// The requests that the player's messenger brings to another nation's court: declare war on a third
// nation, join the player's joint attack on it, or ally with it. The court weighs the messenger
// against its own best diplomat, its ruler's liking of both nations and its own wish.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationList.h"

#include "persons/Person.h"
#include "persons/PersonList.h"

#include "foundation/RandStream.h"

#include <algorithm>

namespace
{
// Scores a request as a weighted sum: messenger against court diplomat, requester against third
// nation, plus the court's own wish. PickMessenger also chooses the diplomat who answers for the
// court. The score is not held between 0 and 100, so it can be negative, and -1 also marks an
// unknown kind of request.
constexpr int32_t REQUEST_DECLARE_WAR = 0;
constexpr int32_t REQUEST_JOIN_ATTACK = 1;
constexpr int32_t REQUEST_ALLY = 2;
constexpr int32_t ABILITY_PERSUASION = 0x1000;
constexpr int32_t REFUSAL_OUTWITTED = 0;
constexpr int32_t REFUSAL_NO_WISH_TO_FIGHT = 1;
constexpr int32_t REFUSAL_OTHER = 2;
constexpr int32_t REFUSAL_LIKES_THIRD = 3;

int32_t IntelligenceOf(const CPerson* pPerson)
{
    return pPerson ? pPerson->GetIntelligence(true) : 0;
}

// A ruler's liking of a nation; a nation without a ruler likes nobody in particular.
int32_t AffinityOf(const CPerson* pRuler, const CNation* pNation)
{
    return pRuler && pNation ? pRuler->GetRulerAffinity(pNation->m_nID, -1) : 0;
}
} // namespace

CPerson* CNation::PickMessenger(bool bRulerMayGo, bool bAllowRuler) const
{
    if (!m_pCampaignData)
        return nullptr;
    SNationPersonFilter filter;
    filter.bAliveAtHome = true;
    filter.bOnlyCapital = true;
    CPersonList persons;
    m_pCampaignData->CollectCastlePersons(*this, persons, filter);
    persons.SortByIntelligenceDesc(true);
    if (persons.GetCount() == 0)
        return nullptr;
    if (bAllowRuler)
    {
        // The ruler goes only when the draw is below his boldness: at 60, draws 1 to 59 send him.
        // With bRulerMayGo false no number is drawn.
        if (m_pRuler && bRulerMayGo && MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) < m_pRuler->m_nBoldness)
            return m_pRuler;
        return persons.GetAt(1);
    }
    for (CPerson* pPerson : persons)
        if (pPerson != m_pRuler)
            return pPerson;
    return nullptr;
}

int32_t CNation::GetRequestAcceptanceChance(CNation* pRequester, const CPerson* pMessenger, const CNation* pThird,
                                            int32_t nKind, int32_t* pReason, int32_t nPassed, int32_t* pPassed)
{
    // A wish already fulfilled is certain; this return and the next two leave pReason and pPassed
    // unwritten.
    if (nKind == REQUEST_DECLARE_WAR && pThird && pThird != this && IsAtWarWithNation(pThird))
        return 100;
    if (nKind == REQUEST_ALLY && HasMilitaryTreatyWith(pThird))
        return 100;
    if (nKind != REQUEST_DECLARE_WAR && nKind != REQUEST_JOIN_ATTACK && nKind != REQUEST_ALLY)
        return -1;
    // This may draw a random number, so the same request can score differently when asked twice.
    const CPerson* pDiplomat = PickMessenger(true, true);
    const int32_t a = AffinityOf(m_pRuler, pRequester) - AffinityOf(m_pRuler, pThird);
    int32_t i = IntelligenceOf(pMessenger) - IntelligenceOf(pDiplomat);
    const int32_t f = GetFriendliness(pRequester) - GetFriendliness(pThird);
    int32_t b = 0;
    if (nKind == REQUEST_DECLARE_WAR)
        b = pThird ? GetChanceToDeclareWar(pThird) : 0;
    else if (nKind == REQUEST_JOIN_ATTACK)
    {
        CNation* pOrganizer = pRequester;
        if (pRequester && m_pCampaignData)
            if (CNation* pFound = m_pCampaignData->GetNationList().FindByID(pRequester->m_JointAttack.m_nOrganizerID))
                pOrganizer = pFound;
        if (pOrganizer && pThird && AgreesToJoinAttack(pOrganizer, pThird, nPassed, pPassed))
        {
            // Agreement lifts a messenger's shortfall in intelligence to zero and counts a
            // positive f again through b; a negative f still weighs in the sum.
            i = std::max(i, 0);
            b = std::max(f, 0);
        }
    }
    else
        b = pThird && IsWillingToAlly(pThird) ? 1 : 0;
    // With i = -10, f = 20 and a = 4, an agreed joint attack gives (0 + 20 + 40 + 4) / 2 = 32, a
    // declined one (-30 + 20 + 0 + 4) / 2 = -3.
    int32_t nResult = (3 * i + f + 2 * b + a) / 2;
    if (pMessenger && (pMessenger->GetAbilityFlags() & ABILITY_PERSUASION))
        nResult += 25;
    // The first negative term names the reason, whatever the score; the ruler's affinity in a is
    // not consulted.
    if (pReason)
        *pReason = i < 0   ? REFUSAL_OUTWITTED
                   : f < 0 ? REFUSAL_LIKES_THIRD
                   : b < 0 ? REFUSAL_NO_WISH_TO_FIGHT
                           : REFUSAL_OTHER;
    return nResult;
}
