// A nation that has lost its last castle leaves the campaign: its conqueror's reign counts it, its
// persons take the nations of the castles they are in, the other nations forget it, and its colour
// rests before another nation may take it.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"

namespace
{
// The colour no nation is given; a nation of it is left out of the colour bookkeeping.
constexpr int32_t UNASSIGNED_COLOR = 10;
} // namespace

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
    for (CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->m_nNationID == nNationID)
        {
            const CCastle* pCastle = FindCastle(pPerson->m_nBaseCityID);
            pPerson->m_nNationID = pCastle ? pCastle->GetNationID() : -1;
        }
    for (CNation* pOther : m_NationList)
    {
        if (pOther == pNation)
            continue;
        for (CIntSet* pSet : {&pOther->m_setAtWar, &pOther->m_setMilitaryTreaties, &pOther->m_setPoliticalTreaties,
                              &pOther->m_setTradeTreaties})
            pSet->erase(nNationID);
    }
    if (pNation->m_nColorIndex != UNASSIGNED_COLOR)
        m_mapFreedNationColors.Set(static_cast<DWORD>(pNation->m_nColorIndex), static_cast<DWORD>(GetMonthStamp()));
    CIntList removed;
    removed.Add(nNationID);
    m_NationList.RemoveByIDs(removed);
    delete pNation;
}
