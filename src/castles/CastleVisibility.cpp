// What a nation knows of a castle: the reports of its agents, and whether it sees the castle at all.
#include "castles/Castle.h"

#include "castles/CastleCampaign.h"
#include "castles/CastleList.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include "foundation/FlagWords.h"

namespace
{
// With this program flag the agents of every castle of the nation report; without it, only those
// at its capital.
constexpr DWORD FLAG_AGENTS_EVERYWHERE = 0x1000000;
// A report is fresh for a year.
constexpr int32_t REPORT_MONTHS = 13;
} // namespace

bool CCastle::IsSpiedOnBy(const CNation* pNation) const
{
    if (!pNation || !m_pCampaignData)
        return false;
    CCastleList castles;
    if ((g_dwEditionFlags & FLAG_AGENTS_EVERYWHERE) != 0)
    {
        if (const CCastleList* pCastles = m_pCampaignData->GetNationCastles(pNation->GetID()))
            castles.AppendAll(*pCastles);
    }
    else if (CCastle* pCapital = m_pCampaignData->GetCastleList().FindByID(pNation->m_nCapitalID))
        castles.Add(pCapital);
    const bool bEverywhere = (g_dwEditionFlags & FLAG_AGENTS_EVERYWHERE) != 0;
    for (const CCastle* pCastle : castles)
        for (const CPerson* pPerson : pCastle->m_PersonList)
            if (pPerson && (!bEverywhere || pPerson->GetLoyalty() >= 0) && pPerson->IsRecruitedLocal() &&
                m_pCampaignData->HasFreshSpyReport(*pPerson, m_nCastleID, REPORT_MONTHS))
                return true;
    return false;
}

bool CCastle::IsVisibleTo(const CNation* pNation) const
{
    if (!pNation)
        return false;
    if (GetNationID() == pNation->GetID())
        return true;
    if (m_pNation && m_pNation->IsMilitaryAlly(pNation))
        return true;
    return IsSpiedOnBy(pNation);
}
