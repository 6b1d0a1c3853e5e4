// A nation that has lost its last castle leaves the campaign: its conqueror's reign counts it, its
// persons take the nations of the castles they are in, the other nations forget it (their relations
// and treaty dates with it), and its colour rests before another nation may take it.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
// The colour no nation is given; a nation of it is left out of the colour bookkeeping.
constexpr int32_t UNASSIGNED_COLOR = 10;
constexpr int32_t HIGHEST_COLOR = 17;
// A freed colour rests this many months before another nation may take it.
constexpr DWORD COLOR_REST_MONTHS = 3;
// The policy bit of a computer nation's attack under way.
constexpr DWORD POLICY_ATTACK = 0x80000;
} // namespace

void CCampaignData::ForgetTarget(CNation& nation, int32_t nNationID) const
{
    CNationalIntelligence& intelligence = nation.m_Intelligence;
    if (intelligence.m_nTargetEnemyID == nNationID)
    {
        intelligence.m_nTargetEnemyID = -1;
        // A computer nation gives up its attack and the castle it aimed at.
        if (IsNationComputerControlled(nation.GetID()))
        {
            nation.m_dwPolicyFlags &= ~POLICY_ATTACK;
            nation.m_nTargetCastleID = -1;
            nation.m_nOffensiveTurns = -1;
        }
    }
    if (intelligence.m_nSecondTargetEnemyID == nNationID)
    {
        intelligence.m_nSecondTargetEnemyID = -1;
        nation.m_nSecondTargetCastleID = -1;
    }
}

void CCampaignData::PruneFreedNationColors()
{
    const DWORD dwNow = static_cast<DWORD>(GetMonthStamp());
    CUIntMap kept;
    for (const auto& [dwColor, dwStamp] : m_mapFreedNationColors)
        if (dwNow - dwStamp <= COLOR_REST_MONTHS)
            kept.Set(dwColor, dwStamp);
    m_mapFreedNationColors = kept;
}

void CCampaignData::GetFreeNationColors(CIntSet& out) const
{
    out.clear();
    const DWORD dwNow = static_cast<DWORD>(GetMonthStamp());
    for (int32_t nColor = 0; nColor <= HIGHEST_COLOR; ++nColor)
    {
        DWORD dwStamp = 0;
        const bool bResting =
            m_mapFreedNationColors.Get(static_cast<DWORD>(nColor), dwStamp) && dwNow - dwStamp <= COLOR_REST_MONTHS;
        if (nColor != UNASSIGNED_COLOR && !bResting)
            out.insert(nColor);
    }
}

void CCampaignData::ReassignNationColors()
{
    CUIntMap strengths;
    for (const CNation* pNation : m_NationList)
        strengths.Set(static_cast<DWORD>(pNation->GetID()), static_cast<DWORD>(std::max(0, pNation->GetStrength())));
    PruneFreedNationColors();
    CIntSet freeColors;
    GetFreeNationColors(freeColors);
    m_NationList.AssignColors(strengths, true, freeColors);
}

int32_t CCampaignData::GetMonthStamp() const
{
    return m_Date.GetMonthsSince(CDate());
}

void CCampaignData::RemoveNation(CNation* pNation, CNation* pConqueror)
{
    if (!pNation || !m_NationList.FindByID(pNation->GetID()))
        return;
    const int32_t nNationID = pNation->GetID();
    if (pConqueror)
        if (const CPerson* pRuler = pConqueror->GetRuler(false))
            if (CHistoryRecord* pReign = pRuler->m_lstHistoryRefs.FindLatestForNation(pConqueror->GetID()))
                ++pReign->m_anReign[CHistoryRecord::REIGN_NATIONS_ELIMINATED];
    if (m_nCurrentNationID == nNationID)
    {
        // The turn passes to the nation after it (the first after the last); none when it was alone.
        int32_t nNext = -1;
        for (int32_t i = 1; i <= m_NationList.GetCount(); ++i)
            if (m_NationList.GetAt(i) == pNation && m_NationList.GetCount() > 1)
                nNext = m_NationList.GetAt(i % m_NationList.GetCount() + 1)->GetID();
        m_nCurrentNationID = nNext;
    }
    // A nation leaves when it has lost its last castle; one removed while it still holds a castle
    // leaves that castle to nobody rather than to a nation that is gone.
    for (CCastle* pCastle : m_CastleList)
        if (pCastle->GetNation() == pNation || pCastle->GetNationID() == nNationID)
            pCastle->SetOwner(-1, nullptr);
    for (CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->m_nNationID == nNationID)
        {
            const CCastle* pCastle = FindCastle(pPerson->m_nBaseCityID);
            pPerson->m_nNationID = pCastle ? pCastle->GetNationID() : -1;
            OnPersonNationChanged(*pPerson, nNationID);
        }
    for (CNation* pOther : m_NationList)
    {
        if (pOther == pNation)
            continue;
        for (CIntSet* pSet : {&pOther->m_setAtWar, &pOther->m_setMilitaryTreaties, &pOther->m_setPoliticalTreaties,
                              &pOther->m_setTradeTreaties})
            pSet->erase(nNationID);
        // The dates of treaties with a nation that is gone name nobody: a campaign read from its
        // save drops them, so the campaign played on drops them too.
        for (auto* pDates :
             {&pOther->m_mapMilitaryTreatyDates, &pOther->m_mapPoliticalTreatyDates, &pOther->m_mapTradeTreatyDates})
            pDates->erase(nNationID);
        ForgetTarget(*pOther, nNationID);
    }
    if (pNation->m_nColorIndex != UNASSIGNED_COLOR)
        m_mapFreedNationColors.Set(static_cast<DWORD>(pNation->m_nColorIndex), static_cast<DWORD>(GetMonthStamp()));
    CIntList removed;
    removed.Add(nNationID);
    m_NationList.RemoveByIDs(removed);
    delete pNation;
}
