// A nation that is about to fall gathers its court in its capital: the ruler governs it, the
// office holders become its generals, and the ruler's consort and their young leave the game.
#include "castles/Castle.h"

#include "castles/CastleCampaign.h"

#include "persons/Person.h"

#include <vector>

namespace
{
// The offices in the order their holders are called in: military, culture, economy, prime
// minister, the second office.
constexpr int32_t GATHERED_OFFICES[] = {4, 5, 3, 1, 2};
constexpr int32_t KILL_CAUSE_NONE = 0;
} // namespace

void CCastle::GatherRulerAndOfficials()
{
    if (!m_pCampaignData)
        return;
    const int32_t nNationID = GetNationID();
    CPerson* pRuler = m_pCampaignData->GetNationRuler(nNationID, false);
    if (pRuler)
    {
        if (m_pGovernor && m_pGovernor != pRuler)
            AssignGeneral(m_pGovernor);
        pRuler->RemoveFromPosts(true);
        pRuler->m_dwJob = PERSON_JOB_GOVERNOR;
        pRuler->MarkChanged();
        SetGovernor(pRuler->m_nID);
    }
    for (int32_t nOffice : GATHERED_OFFICES)
        if (CPerson* pHolder = m_pCampaignData->GetNationOfficeHolder(nNationID, nOffice))
            AssignGeneral(pHolder);
    if (!pRuler)
        return;
    // A death takes the person out of every list: the walk holds ids.
    std::vector<int32_t> leaving;
    for (const CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->m_dwJob == PERSON_JOB_RULER_SPOUSE && pPerson->IsPresentAtCastle(m_nCastleID, false) &&
            (pPerson->m_nID == pRuler->m_nSpouseID || pPerson->IsChildOf(pRuler->m_nID)))
            leaving.push_back(pPerson->m_nID);
    for (int32_t nID : leaving)
        if (CPerson* pPerson = m_PersonList.FindByID(nID))
        {
            m_PersonList.Remove(pPerson, false);
            pPerson->Kill(KILL_CAUSE_NONE, -1, true);
        }
}
