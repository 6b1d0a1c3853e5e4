// The campaign's end: when it ends (the player's nation fell, his ruler died, or he united the
// land), whose reign it judges, who may continue it, and the successor who does.
#include "campaign/CampaignData.h"

#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"

namespace
{
// Where a successor called to the capital is said to come from: nowhere on the map.
constexpr int32_t CAMPAIGN_END_NO_POINT = -1000;
// The new ruler wins over a third of his predecessor's following; the old ruler keeps three tenths.
constexpr int32_t CAMPAIGN_END_POPULARITY_SHARE = 3;
constexpr double CAMPAIGN_END_OLD_RULER_LOSS = -0.7;
constexpr int32_t CAMPAIGN_END_SATISFACTION_LOSS = -20;

void CampaignEndTrim(CPersonList& list, int32_t nKept)
{
    list.SortByPopularityAsc();
    // The least popular go first (the list counts from 1).
    for (int32_t nExcess = list.GetCount() - nKept; nExcess > 0; --nExcess)
        list.Remove(list.GetAt(1), false);
}
} // namespace

CCampaignData::ECampaignEnd CCampaignData::CheckCampaignEnd() const
{
    const int32_t nPlayer = m_nPlayerNationID;
    bool bPlayerCastle = false;
    for (const CCastle* pCastle : m_CastleList)
        bPlayerCastle = bPlayerCastle || pCastle->GetNationID() == nPlayer;
    if (!bPlayerCastle)
        return ECampaignEnd::NationFell;
    // A choice of successor on the map keeps the campaign going until the player has made it.
    if (m_nFallenPlayerPersonID != -1 && !HasPendingSuccession())
        return ECampaignEnd::RulerDied;
    if (!DoesAnyOtherNationHold(nPlayer))
        return ECampaignEnd::LandUnited;
    return ECampaignEnd::None;
}

bool CCampaignData::DoesAnyOtherNationHold(int32_t nNationID) const
{
    // A castle without a lord is not the nation's yet: the land is not united while one stands.
    for (const CCastle* pCastle : m_CastleList)
        if (pCastle->GetNationID() != nNationID)
            return true;
    const auto isOther = [nNationID](int32_t nOwner) { return nOwner != -1 && nOwner != nNationID; };
    for (const CWorldArmy* pArmy : m_WorldArmyList)
        if (isOther(pArmy->GetNationID()))
            return true;
    return false;
}

CPerson* CCampaignData::FindFinalRuler() const
{
    if (m_nFallenPlayerPersonID != -1)
        return FindPerson(m_nFallenPlayerPersonID);
    const CNation* pNation = FindNation(m_nPlayerNationID);
    return pNation ? pNation->GetRulerNoCheck() : nullptr;
}

bool CCampaignData::ReleaseFallenPlayerRuler()
{
    if (m_nFallenPlayerPersonID == -1)
        return false;
    CPerson* pFallen = FindPerson(m_nFallenPlayerPersonID);
    m_nFallenPlayerPersonID = -1;
    if (pFallen)
        DeletePerson(*pFallen);
    return true;
}

void CCampaignData::CollectCampaignEndSuccessors(const CPerson& finalRuler, const SCampaignEndSuccessorRules& rules,
                                                 CPersonList& out) const
{
    out.Clear(false);
    // A nation taken over has nobody left to continue it.
    if (finalRuler.m_nKillCause == KILL_CAUSE_TAKEOVER)
        return;
    const CNation* pNation = FindNation(finalRuler.GetNationID());
    if (!pNation)
        return;
    // The heirs are the final ruler's own family, not that of whoever holds the throne for the
    // while after his death (the nation's rule may have crowned a stranger).
    for (CPerson* pPerson : m_PersonList)
    {
        const bool bSpouse = finalRuler.m_nSpouseID != -1 && pPerson->GetID() == finalRuler.m_nSpouseID;
        const bool bFamily = pPerson == &finalRuler ? rules.bRulerIncluded && finalRuler.m_bAlive
                                                    : pPerson->IsCloseRelativeOf(finalRuler);
        if (bFamily && pPerson->m_bAlive && pPerson->GetNationID() == pNation->GetID() && !pPerson->IsChild(true) &&
            (!bSpouse || rules.bSpouseIncluded) && (rules.bEveryone || pPerson->m_bMale))
            out.Add(pPerson);
    }
    CampaignEndTrim(out, rules.nKept);
    if (out.GetCount() > 0 || !rules.bCapitalFallback)
        return;
    SNationPersonFilter filter;
    filter.bAliveAtHome = true;
    filter.bOnlyCapital = true;
    CPersonList court;
    pNation->CollectCastlePersons(court, filter);
    court.Remove(const_cast<CPerson*>(&finalRuler), false);
    CampaignEndTrim(court, rules.nKept);
    for (CPerson* pPerson : court)
        out.Add(pPerson);
}

bool CCampaignData::ContinueWithSuccessor(CPerson& successor, bool bCourtReacts)
{
    CNation* pNation = FindNation(m_nPlayerNationID);
    CCastle* pCapital = pNation ? pNation->GetCapital() : nullptr;
    if (!pCapital || !successor.m_bAlive || FindPerson(successor.GetID()) != &successor ||
        successor.GetID() == m_nFallenPlayerPersonID)
    {
        LOG_Message(100, "CCampaignData::ContinueWithSuccessor - person %d cannot continue the campaign\n",
                    successor.GetID());
        return false;
    }
    ReleaseFallenPlayerRuler();
    VerifyIntegrity();
    // With the final ruler dead, this is the ruler the nation found in his place.
    CPerson* pOldRuler = pNation->GetRulerNoCheck();
    if (pOldRuler && pOldRuler != &successor)
    {
        pOldRuler->RemoveFromPosts(true);
        if (pOldRuler->m_bAlive)
            pCapital->AssignGeneral(pOldRuler);
    }
    successor.RemoveFromPosts(true);
    if (CCastle* pCastle = successor.GetCastle(); pCastle && pCastle != pCapital)
    {
        const int32_t dwJob = successor.m_dwJob;
        pCastle->TransferPerson(&successor, pCapital, CPoint2i(CAMPAIGN_END_NO_POINT, CAMPAIGN_END_NO_POINT), false,
                                true);
        successor.m_dwJob = dwJob;
        successor.m_nAwayState = 0;
    }
    successor.m_dwJob = PERSON_JOB_RULER;
    SetNationRuler(m_nPlayerNationID, &successor);
    if (bCourtReacts && pOldRuler && pOldRuler != &successor)
    {
        successor.AdjustPopularity(pOldRuler->GetPopularity() / CAMPAIGN_END_POPULARITY_SHARE, POPULARITY_CAUSE_EVENT,
                                   __FILE__, __LINE__);
        pOldRuler->ScalePopularity(CAMPAIGN_END_OLD_RULER_LOSS, POPULARITY_CAUSE_EVENT, __FILE__, __LINE__);
        SNationPersonFilter everyone;
        CPersonList persons;
        pNation->CollectCastlePersons(persons, everyone);
        persons.AdjustSatisfactionAll(CAMPAIGN_END_SATISFACTION_LOSS, SATISFACTION_CAUSE_EVENT);
    }
    VerifyIntegrity();
    return true;
}

bool CCampaignData::CloseReign(CPerson& ruler)
{
    const CNation* pNation = FindNation(m_nPlayerNationID);
    CHistoryRecord* pReign = ruler.m_lstHistoryRefs.FindLatestForNation(m_nPlayerNationID);
    if (!pNation || !pReign)
        return false;
    pReign->m_dateEnd = m_Date;
    pReign->m_anReign[CHistoryRecord::REIGN_CASTLE_VALUE_AT_END] = MATH_Round(pNation->GetCastleValueRatio() * 100);
    pReign->m_anReign[CHistoryRecord::REIGN_ECONOMY_AT_END] = MATH_Round(pNation->GetEconomyRating() * 100);
    pReign->m_anReign[CHistoryRecord::REIGN_HAPPINESS_AT_END] = MATH_Round(pNation->GetHappinessRating() * 100);
    pReign->m_anReign[CHistoryRecord::REIGN_POPULATION_AT_END] = pNation->GetPopulation();
    return true;
}
